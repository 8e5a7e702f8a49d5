// The yomano window on a real X server: what the panels show, what a click
// copies, and where each key moves the chosen day.

#include "dates/HebrewCalendar.h"
#include "yomano/ui/ClickPanel.h"
#include "yomano/ui/TForm1.h"

#include <QApplication>
#include <QCalendar>
#include <QCalendarWidget>
#include <QClipboard>
#include <QLocale>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using folivo::yomano::ClickPanel;
using folivo::yomano::TForm1;

namespace {

// Gives gtest a readable date such as 2024-10-03 for its failure messages.
std::string iso(QDate d)
{
    return d.toString(Qt::ISODate).toStdString();
}

// The grid of days inside the calendar, which has the focus while the window is used.
QTableView *dayGrid(TForm1 &window)
{
    // ASSERT_NE needs a function that returns void, so a missing grid is only recorded here and a
    // null pointer can still reach the caller.
    auto *grid = window.MonthCalendar1->findChild<QTableView *>();
    EXPECT_NE(grid, nullptr);
    return grid;
}

} // namespace

TEST(YomanoWindow, start_showsTheDayInAllThreePanels)
{
    TForm1 window(QDate(2024, 10, 3));
    window.show();
    EXPECT_EQ(window.windowTitle(), u"  Yomano 1.2                                     (Esc to exit)"_s);
    EXPECT_EQ(window.chosenDay(), QDate(2024, 10, 3));
    EXPECT_EQ(window.MonthCalendar1->selectedDate(), QDate(2024, 10, 3));
    // The expected text comes from the default locale, as the short date format differs from one
    // machine to the next.
    EXPECT_EQ(window.Panel1->text(), QLocale().toString(QDate(2024, 10, 3), QLocale::ShortFormat));
    // 3 October 2024 is the first day of 5785. The Latin form pads the day to two digits; the
    // Hebrew form leaves out the thousands of the year, so its letters add up to 400 + 300 + 80 +
    // 5 = 785.
    EXPECT_EQ(window.Panel2->text(), u"01. Tishri 5785"_s);
    EXPECT_EQ(window.TntPanel1->text(), u"א' תשרי תשפ\"ה"_s);
    EXPECT_EQ(window.Label6->text(), u"Click to copy to the clipboard:"_s);
    EXPECT_EQ(window.Label5->text(), u"(The Hebrew day begins at nightfall !)"_s);
    EXPECT_TRUE(window.Panel2->font().bold());
    EXPECT_EQ(window.Panel2->font().pixelSize(), 15);
    EXPECT_EQ(window.TntPanel1->font().pixelSize(), 17);
}

TEST(YomanoWindow, clickOnEachPanel_putsExactlyItsTextOnTheClipboard)
{
    TForm1 window(QDate(2025, 4, 14));
    window.show();
    // The Hebrew day 16 is written as 9 + 7 (tet, zayin) and not as 10 + 6, so this date also
    // covers that special spelling.
    const struct {
        ClickPanel *panel;
        QString text;
    } panels[] = {
        {window.Panel1, QLocale().toString(QDate(2025, 4, 14), QLocale::ShortFormat)},
        {window.Panel2, u"16. Nisan 5785"_s},
        {window.TntPanel1, u"ט\"ז ניסן תשפ\"ה"_s},
    };
    QClipboard *clipboard = QGuiApplication::clipboard();
    for (const auto &p : panels) {
        SCOPED_TRACE(p.panel->objectName().toStdString());
        // Other text is put there first, so that a click that copies nothing cannot pass on what
        // an earlier round left behind.
        clipboard->setText(u"something else"_s);
        QTest::mouseClick(p.panel, Qt::LeftButton);
        EXPECT_EQ(clipboard->text(), p.text);
    }
    // a right click copies nothing
    clipboard->setText(u"something else"_s);
    QTest::mouseClick(window.Panel2, Qt::RightButton);
    EXPECT_EQ(clipboard->text(), u"something else"_s);
}

TEST(YomanoWindow, keys_moveTheChosenDay)
{
    // Steps by month or year keep the day number and cut it to the length of the target month: 31
    // March goes to 30 April. February counts as 28 days here even in a leap year, so both 29 and
    // 31 January 2024 land on 28 February. Arrow keys move by real days, across month and year
    // ends.
    const struct {
        QDate from;
        Qt::Key key;
        QDate to;
    } cases[] = {
        {QDate(2024, 10, 3), Qt::Key_Right, QDate(2024, 10, 4)},
        {QDate(2024, 10, 3), Qt::Key_Left, QDate(2024, 10, 2)},
        {QDate(2025, 1, 1), Qt::Key_Left, QDate(2024, 12, 31)},
        {QDate(2024, 10, 3), Qt::Key_Down, QDate(2024, 10, 10)},
        {QDate(2024, 10, 3), Qt::Key_Up, QDate(2024, 9, 26)},
        {QDate(2024, 3, 1), Qt::Key_Up, QDate(2024, 2, 23)},
        // PgUp is a month forward, PgDn a month back
        {QDate(2024, 10, 3), Qt::Key_PageUp, QDate(2024, 11, 3)},
        {QDate(2024, 10, 3), Qt::Key_PageDown, QDate(2024, 9, 3)},
        {QDate(2024, 1, 31), Qt::Key_PageUp, QDate(2024, 2, 28)},
        {QDate(2024, 1, 29), Qt::Key_PageUp, QDate(2024, 2, 28)},
        {QDate(2024, 3, 31), Qt::Key_PageUp, QDate(2024, 4, 30)},
        {QDate(2024, 3, 31), Qt::Key_PageDown, QDate(2024, 2, 28)},
        {QDate(2024, 1, 15), Qt::Key_PageDown, QDate(2023, 12, 15)},
        {QDate(2024, 12, 15), Qt::Key_PageUp, QDate(2025, 1, 15)},
        {QDate(2024, 8, 31), Qt::Key_PageUp, QDate(2024, 9, 30)},
        {QDate(2024, 10, 31), Qt::Key_PageDown, QDate(2024, 9, 30)},
        // End is a year forward, Home a year back
        {QDate(2024, 10, 3), Qt::Key_End, QDate(2025, 10, 3)},
        {QDate(2024, 10, 3), Qt::Key_Home, QDate(2023, 10, 3)},
        {QDate(2024, 2, 29), Qt::Key_Home, QDate(2023, 2, 28)},
        {QDate(2024, 2, 29), Qt::Key_End, QDate(2025, 2, 28)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(iso(c.from) + " key " + std::to_string(c.key));
        // Each case gets a window of its own, so no chosen day carries over from the case before.
        TForm1 window(c.from);
        window.show();
        // The key goes to the grid, as it does in use. The calendar widget has its own meaning for
        // these keys, with PgUp going a month back, so the window's meaning has to win over it.
        QTest::keyClick(dayGrid(window), c.key);
        EXPECT_EQ(window.chosenDay(), c.to) << iso(window.chosenDay());
        EXPECT_EQ(window.MonthCalendar1->selectedDate(), c.to);
        EXPECT_EQ(window.Panel1->text(), QLocale().toString(c.to, QLocale::ShortFormat));
    }
}

// After every key the panels name the calendar's day.
TEST(YomanoWindow, panels_followTheCalendar)
{
    // The three keys build on each other: 23 March 2024 goes to 24 March, then to 24 March 2025,
    // then to 24 February 2025. The year 5784 is a leap year with two Adars, so the month is named
    // Adar II; 5785 has one and shows plain Adar.
    TForm1 window(QDate(2024, 3, 23));
    window.show();
    QTest::keyClick(dayGrid(window), Qt::Key_Right);
    EXPECT_EQ(window.Panel2->text(), u"14. Adar II 5784"_s);
    EXPECT_EQ(window.TntPanel1->text(), u"י\"ד אדר ב' תשפ\"ד"_s);
    QTest::keyClick(dayGrid(window), Qt::Key_End);
    EXPECT_EQ(window.chosenDay(), QDate(2025, 3, 24));
    EXPECT_EQ(window.Panel2->text(), u"24. Adar 5785"_s);
    EXPECT_EQ(window.TntPanel1->text(), u"כ\"ד אדר תשפ\"ה"_s);
    QTest::keyClick(dayGrid(window), Qt::Key_PageDown);
    EXPECT_EQ(window.chosenDay(), QDate(2025, 2, 24));
    EXPECT_EQ(window.Panel2->text(), u"26. Shvat 5785"_s);
}

TEST(YomanoWindow, clickOnADay_choosesIt)
{
    TForm1 window(QDate(2024, 10, 3));
    window.show();
    QTableView *grid = dayGrid(window);
    // dayGrid() does not stop the test when it finds nothing, so this must, before the grid is
    // used below.
    ASSERT_NE(grid, nullptr);
    // find the cell that shows the 24th of the shown month
    QModelIndex cell;
    // Rows 0 and 1 are passed over: the first holds the names of the days, and the first week can
    // show days of the month before. The break leaves only the inner loop; the check for a valid
    // cell ends the outer one.
    for (int row = 0; row < grid->model()->rowCount() && !cell.isValid(); ++row)
        for (int column = 0; column < grid->model()->columnCount(); ++column) {
            const QModelIndex index = grid->model()->index(row, column);
            if (row > 1 && index.data().toString() == u"24"_s) {
                cell = index;
                break;
            }
        }
    ASSERT_TRUE(cell.isValid());
    // An item view takes mouse events on its viewport, and visualRect() is given in the viewport's
    // coordinates.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    EXPECT_EQ(window.chosenDay(), QDate(2024, 10, 24));
    // The 24th is 21 days after 3 October, which is 1 Tishri, hence 22 Tishri.
    EXPECT_EQ(window.Panel2->text(), u"22. Tishri 5785"_s);
    EXPECT_EQ(window.TntPanel1->text(), u"כ\"ב תשרי תשפ\"ה"_s);
}

TEST(YomanoWindow, escape_closesTheWindow)
{
    TForm1 window(QDate(2024, 10, 3));
    window.show();
    // Without this check, a window that was never shown would pass the test below.
    ASSERT_TRUE(window.isVisible());
    QTest::keyClick(dayGrid(window), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

TEST(YomanoWindow, keysAtTheEndsOfTheCalendar_keepTheChosenDay)
{
    TForm1 window(QDate(2024, 10, 3));
    const QDate last = window.MonthCalendar1->maximumDate();
    // Selecting in the calendar also moves the window's chosen day. A year further on lies beyond
    // the maximum, and the key must then leave the day as it is.
    window.MonthCalendar1->setSelectedDate(last);
    window.show();
    QTest::keyClick(dayGrid(window), Qt::Key_End);
    EXPECT_EQ(window.chosenDay(), last);
    EXPECT_EQ(window.Panel2->text(), folivo::HebrewDateLatin(last));
}

// The calendar begins with the Hebrew calendar, so every day it offers has a Hebrew date.
TEST(YomanoWindow, calendarBeginsOnTheFirstHebrewDay)
{
    TForm1 window(QDate(2024, 10, 3));
    const QDate first = window.MonthCalendar1->minimumDate();
    // QDate has no year 0, so -3761 is 3761 BCE. The date is given in the Julian calendar and
    // compares equal to the same day in any other.
    EXPECT_EQ(first, QDate(-3761, 10, 7, QCalendar(QCalendar::System::Julian)));
    window.MonthCalendar1->setSelectedDate(first);
    window.show();
    // Left would go one day and Home one year before the minimum, so neither may move the day, and
    // the panel still shows the first day of year 1.
    QTest::keyClick(dayGrid(window), Qt::Key_Left);
    QTest::keyClick(dayGrid(window), Qt::Key_Home);
    EXPECT_EQ(window.chosenDay(), first);
    EXPECT_EQ(window.Panel2->text(), u"01. Tishri 1"_s);
}
