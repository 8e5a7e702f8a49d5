/*
 * Shows a calendar beside three clickable texts for the chosen day. The calendar's selected date
 * is the one place where the day is stored: a mouse choice changes it directly, while a key goes
 * through the event filter to handleKey, which works out the new day and passes it to choose. Each
 * change ends in refreshPanels, which derives the texts anew, and a click on a text copies it as
 * shown.
 */
#include "yomano/ui/TForm1.h"

#include "dates/HebrewCalendar.h"
#include "yomano/ui/ClickPanel.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace folivo::yomano {

namespace {

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

ClickPanel *makePanel(QWidget *parent, const QString &name, int pixelSize)
{
    auto *panel = new ClickPanel(parent);
    panel->setObjectName(name);
    QFont font = panel->font();
    font.setBold(true);
    font.setPixelSize(pixelSize);
    panel->setFont(font);
    return panel;
}

// Shortens the day to fit the target month: 31 May moved to April becomes 30 April. The result is
// invalid for year 0, which QDate does not have; choose() drops such a day.
QDate keepDayInMonth(int year, int month, int day)
{
    // The limit is 28 whatever the year, so 29 February 2024 plus one year gives 28 February 2025.
    // The former day is not remembered: 31 January goes to 28 February and then to 28 March.
    if (month == 2 && day > 28)
        day = 28;
    if (day == 31 && (month == 4 || month == 6 || month == 9 || month == 11))
        day = 30;
    return QDate(year, month, day);
}

} // namespace

// The window hints name a title, a system menu and a close button but no minimise or maximise
// button, which suits the fixed size set below.
TForm1::TForm1(QDate today, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(u"TForm1"_s);
    setWindowTitle(u"  Yomano 1.2"_s + QString(37, u' ') + u"(Esc to exit)"_s);

    MonthCalendar1 = new QCalendarWidget(this);
    MonthCalendar1->setObjectName(u"MonthCalendar1"_s);
    MonthCalendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // Every day the calendar offers has a Hebrew date.
    MonthCalendar1->setMinimumDate(HebrewToCivil(1, Tishri, 1));

    Label6 = makeLabel(this, u"Label6"_s, u"Click to copy to the clipboard:"_s);
    Panel1 = makePanel(this, u"Panel1"_s, 15);
    Panel2 = makePanel(this, u"Panel2"_s, 15);
    TntPanel1 = makePanel(this, u"TntPanel1"_s, 17);
    Label1 = makeLabel(this, u"Label1"_s, u"Left / Right                  Day (+/-)  "_s);
    Label2 = makeLabel(this, u"Label2"_s, u"Up / Down              Week (+/-)"_s);
    Label3 = makeLabel(this, u"Label3"_s, u"PgUp / PgDn        Month (+/-)"_s);
    Label4 = makeLabel(this, u"Label4"_s, u"Home / End             Year (+/-)"_s);
    Label5 = makeLabel(this, u"Label5"_s, u"(The Hebrew day begins at nightfall !)"_s);

    auto *texts = new QVBoxLayout;
    texts->addWidget(Label6);
    texts->addWidget(Panel1);
    texts->addWidget(Panel2);
    texts->addWidget(TntPanel1);
    texts->addSpacing(6);
    texts->addWidget(Label1);
    texts->addWidget(Label2);
    texts->addWidget(Label3);
    texts->addWidget(Label4);
    texts->addSpacing(6);
    texts->addWidget(Label5);
    texts->addStretch();

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSizeConstraint(QLayout::SetFixedSize); // the window fits its contents
    layout->addWidget(MonthCalendar1);
    layout->addLayout(texts);

    connect(MonthCalendar1, &QCalendarWidget::selectionChanged, this, &TForm1::refreshPanels);
    connect(Panel1, &ClickPanel::clicked, this, [this] { copyPanel(Panel1); });
    connect(Panel2, &ClickPanel::clicked, this, [this] { copyPanel(Panel2); });
    connect(TntPanel1, &ClickPanel::clicked, this, [this] { copyPanel(TntPanel1); });

    // The keys belong to the window, whichever control has the focus: the
    // calendar must not see them first, as it gives them other meanings.
    installEventFilter(this);
    // The search is recursive, so it also reaches the calendar's inner widgets, but it finds just
    // those that exist now. Widgets added to the window must therefore be created above this loop.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);

    MonthCalendar1->setSelectedDate(today);
    // Needed because the calendar starts on the current date: when today is that same date, the
    // line above changes nothing, no signal comes and the panels would stay empty.
    refreshPanels();
    MonthCalendar1->setFocus();
    centreOnScreen();
}

QDate TForm1::chosenDay() const
{
    return MonthCalendar1->selectedDate();
}

// Carries the month over year ends in either direction, also for steps beyond twelve. From 15
// January 2026, -1 gives month 0, which becomes month 12 of 2025.
QDate TForm1::stepMonth(QDate day, int months)
{
    int year = day.year();
    int month = day.month() + months;
    while (month < 1) {
        month += 12;
        --year;
    }
    while (month > 12) {
        month -= 12;
        ++year;
    }
    return keepDayInMonth(year, month, day.day());
}

QDate TForm1::stepYear(QDate day, int years)
{
    return keepDayInMonth(day.year() + years, day.month(), day.day());
}

// The day is refused rather than adjusted, since the calendar itself would move a date outside its
// range to the nearest limit.
void TForm1::choose(QDate day)
{
    // Outside the calendar's range (or before year 1) the chosen day stays.
    if (!day.isValid() || day < MonthCalendar1->minimumDate() || day > MonthCalendar1->maximumDate())
        return;
    MonthCalendar1->setSelectedDate(day);
    refreshPanels();
}

void TForm1::refreshPanels()
{
    const QDate day = chosenDay();
    // The civil date follows the user's default locale, so its form differs between systems.
    Panel1->setText(QLocale().toString(day, QLocale::ShortFormat));
    Panel2->setText(HebrewDateLatin(day));
    TntPanel1->setText(HebrewDateHebrew(day));
}

void TForm1::copyPanel(const ClickPanel *panel)
{
    QGuiApplication::clipboard()->setText(panel->text());
    // The beep is the sole sign that the copy was made.
    QApplication::beep();
}

// Returns true for a key it knows even when choose() refused the new day, so that the calendar
// does not act on the key at the edge of the range.
bool TForm1::handleKey(int key)
{
    const QDate day = chosenDay();
    switch (key) {
    case Qt::Key_Escape:
        // Closing the last window also ends the event loop, and with it the program.
        close();
        return true;
    case Qt::Key_Left: choose(day.addDays(-1)); return true;
    case Qt::Key_Right: choose(day.addDays(1)); return true;
    case Qt::Key_Up: choose(day.addDays(-7)); return true;
    case Qt::Key_Down: choose(day.addDays(7)); return true;
    case Qt::Key_PageUp: choose(stepMonth(day, 1)); return true;
    case Qt::Key_PageDown: choose(stepMonth(day, -1)); return true;
    case Qt::Key_End: choose(stepYear(day, 1)); return true;
    case Qt::Key_Home: choose(stepYear(day, -1)); return true;
    default:
        return false;
    }
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Keys of the numeric pad carry an extra modifier, which is masked out so that its arrows
        // work too. Combinations with Shift, Ctrl or Alt are left to the focused control.
        const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
        // Returning true stops the event here, so it does not travel on to a parent, where the
        // same filter would step a second time.
        if (modifiers == Qt::NoModifier && handleKey(key->key()))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::centreOnScreen()
{
    // The size must be settled first, as the offset is taken from it: with the screen's centre at
    // (960, 520) and the window's own at (200, 150), the window moves to (760, 370).
    adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

} // namespace folivo::yomano
