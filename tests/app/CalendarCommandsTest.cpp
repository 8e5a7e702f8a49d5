// The monthly and weekly calendars in the real main window: the questions, the
// anniversaries file of the program folder, the new note at the top of the
// stack, "Week starts on sunday ?" and the answers that do nothing.
#include "dates/ui/CalendarCommands.h"

#include "support/MainWindowHarness.h"

#include <QAction>

#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;
using namespace Qt::StringLiterals;

namespace {

const QString kDel = QString(QChar(0x7F));

class CalendarCommandsTest : public ::testing::Test {
protected:
    TForm1 &start(const QStringList &anniversaries = {}, const QString &ini = QString())
    {
        h.notFirstRun(ini);
        h.writeStack(u"Home"_s, {u"old"_s + kDel});
        writeBytes(h.data() + u"Stacks.fvl"_s, stackBytes({u"Home"_s + kDel + kDel + u"1"_s}));
        if (!anniversaries.isEmpty())
            writeBytes(h.home() + u"Anniversaries.fvl"_s, stackBytes(anniversaries));
        TForm1 &f = h.start();
        // the calendar's lines end in a tab, which auto correction would take on leaving the editor
        f.settings.setFlag(u"Local"_s, u"auk"_s, false);
        QApplication::setActiveWindow(&f);
        h.dialogs.clear();
        return f;
    }
    MainWindowHarness h;
};

TEST_F(CalendarCommandsTest, monthly_newNoteAtTheTopWithTheAnniversaries)
{
    TForm1 &f = start({u"0315|1980 Birthday ({{#}})"_s, u"; 0316|a comment"_s, u"*0101|New year"_s});
    h.dialogs.answer(u"2025"_s);
    ASSERT_TRUE(f.trigger(u"miMonth"_s));
    ASSERT_EQ(h.dialogs.shown.size(), 1);
    EXPECT_EQ(h.dialogs.shown[0].kind, 9);
    EXPECT_EQ(h.dialogs.shown[0].text, u"Create calendar for ?"_s);
    EXPECT_EQ(h.dialogs.shown[0].defaultText, u"2026"_s); // the year of the clock
    ASSERT_EQ(f.stack.count(), 2);
    EXPECT_EQ(h.titles().first(), u"January 2025"_s);
    const QString note = f.stack.NoteLines.first();
    EXPECT_TRUE(note.contains(u"15\tSat\t"_s + kDel + u"\t\t1980 Birthday (45)"_s + kDel)) << qPrintable(note);
    EXPECT_FALSE(note.contains(u"a comment"_s));
    // 1 Tishri 5786 was 23 September 2025
    EXPECT_TRUE(note.contains(u"23\tTue\t"_s + kDel + u"\t\tNew year"_s + kDel));
    EXPECT_TRUE(note.contains(kDel + u"--"_s + kDel + u"February 2025"_s + kDel + kDel + u"01\tSat"_s));
    EXPECT_EQ(note.count(kDel + u"--"_s + kDel), 11);
    EXPECT_EQ(f.stack.NoteLines.at(1), u"old"_s + kDel);
    EXPECT_TRUE(f.stack.modified);
}

TEST_F(CalendarCommandsTest, weekly_withAndWithoutWeekNumbers_weekStartsOnSunday)
{
    TForm1 &f = start();
    QAction *sunday = f.action(u"WeekSunday"_s);
    ASSERT_TRUE(sunday);
    EXPECT_FALSE(sunday->isChecked());
    ASSERT_TRUE(f.trigger(u"WeekSunday"_s));
    EXPECT_TRUE(sunday->isChecked());
    EXPECT_TRUE(f.settings.flag(u"Local"_s, u"wek"_s));

    h.dialogs.answer(u"2026"_s);
    h.dialogs.answer(u"1"_s);
    ASSERT_TRUE(f.trigger(u"miWeek"_s));
    ASSERT_EQ(h.dialogs.shown.size(), 2);
    EXPECT_EQ(h.dialogs.shown[1].kind, 4);
    EXPECT_EQ(h.dialogs.shown[1].text, u"With calendar weeks No. ?"_s);
    EXPECT_EQ(h.titles().first(), u"W 1 - January 2026"_s);
    // weeks start on Sunday: 4 January 2026 (ISO week 1) opens the second section
    EXPECT_TRUE(f.stack.NoteLines.first().contains(u"03\tSat\t"_s + kDel + u"--"_s + kDel + u"W 1 - January 2026"_s
                                                   + kDel + kDel + u"04\tSun"_s));

    h.dialogs.answer(u"2026"_s);
    h.dialogs.answer(u"2"_s);
    ASSERT_TRUE(f.trigger(u"miWeek"_s));
    EXPECT_EQ(h.titles().first(), u"January 2026"_s);
    EXPECT_EQ(f.stack.count(), 3);
}

TEST_F(CalendarCommandsTest, weekStartsOnSunday_isReadFromTheSettings)
{
    TForm1 &f = start({}, u"[Local]\r\nwek=1\r\n"_s);
    EXPECT_TRUE(f.action(u"WeekSunday"_s)->isChecked());
}

TEST_F(CalendarCommandsTest, answersThatDoNothing)
{
    TForm1 &f = start();
    const struct {
        const char *command;
        QStringList answers;
    } cases[] = {
        {"miMonth", {u"999"_s}},          // three digits
        {"miMonth", {u"20255"_s}},        // five digits
        {"miMonth", {u"20x5"_s}},
        {"miMonth", {kCancelledInput}},
        {"miWeek", {u"2025"_s, u"0"_s}},  // Esc at the week numbers question
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command);
        for (const QString &a : c.answers)
            h.dialogs.answer(a);
        ASSERT_TRUE(f.trigger(QString::fromLatin1(c.command)));
        EXPECT_EQ(f.stack.count(), 1);
        EXPECT_TRUE(h.dialogs.answers.isEmpty());
    }
    EXPECT_FALSE(f.stack.modified);
}

} // namespace
