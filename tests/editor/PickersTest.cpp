// The picker logic: the delivered text of an entry, the clipboard history and
// the calendar's date steps.
#include "editor/Pickers.h"

#include <gtest/gtest.h>

using namespace folivo;
using namespace Qt::StringLiterals;

TEST(CalendarSteps, monthAndYearStepsKeepTheDayWhereTheMonthHasIt)
{
    struct Case {
        QDate from;
        CalendarStep step;
        QDate to;
    };
    // If the target month lacks the day, the date moves back to the month's end: 31 March becomes
    // 30 April. February always yields 28 here. Day and week steps simply count days across month
    // and year limits, so 3 March less 7 days is 24 February.
    const Case cases[] = {
        {QDate(2026, 1, 31), CalendarStep::NextMonth, QDate(2026, 2, 28)},
        {QDate(2024, 1, 31), CalendarStep::NextMonth, QDate(2024, 2, 28)}, // also in a leap year
        {QDate(2024, 2, 29), CalendarStep::PreviousYear, QDate(2023, 2, 28)},
        {QDate(2026, 3, 31), CalendarStep::NextMonth, QDate(2026, 4, 30)},
        {QDate(2026, 12, 31), CalendarStep::NextMonth, QDate(2027, 1, 31)},
        {QDate(2026, 1, 15), CalendarStep::PreviousMonth, QDate(2025, 12, 15)},
        {QDate(2026, 5, 31), CalendarStep::NextYear, QDate(2027, 5, 31)},
        {QDate(2026, 12, 31), CalendarStep::NextDay, QDate(2027, 1, 1)},
        {QDate(2026, 3, 3), CalendarStep::PreviousWeek, QDate(2026, 2, 24)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(StepCalendarDate(c.from, c.step), c.to) << c.from.toString(Qt::ISODate).toStdString();
}

TEST(ClipboardHistoryTest, addOnAFullHistory_dropsTheOldestOrTheEqualEntry)
{
    ClipboardHistory h;
    h.reset(2); // at least 5
    ASSERT_EQ(h.size(), 5);
    for (const char *text : {"1", "2", "3", "4", "5", "6"})
        h.add(QString::fromLatin1(text));
    // Six texts went into five slots, so "1", the oldest, is gone.
    EXPECT_EQ(h.entries(), (QStringList{u"6"_s, u"5"_s, u"4"_s, u"3"_s, u"2"_s}));
    // The equal entry leaves its place in the middle and only the entries above it shift down;
    // nothing is dropped although the history is full.
    h.add(u"4"_s);
    EXPECT_EQ(h.entries(), (QStringList{u"4"_s, u"6"_s, u"5"_s, u"3"_s, u"2"_s}));
    h.add(u"2"_s); // the last entry itself
    EXPECT_EQ(h.entries(), (QStringList{u"2"_s, u"4"_s, u"6"_s, u"5"_s, u"3"_s}));
}

TEST(ClipboardHistoryTest, emptyText_isIgnored_andLineBreaksAreStoredAsDel)
{
    ClipboardHistory h;
    h.reset(5);
    h.add(QString());
    // An ignored text must not mark the history as changed.
    EXPECT_FALSE(h.changed);
    h.add(u"a\r\nb\nc"_s);
    // "\r\n" counts as one break, so it leaves a single U+007F.
    EXPECT_EQ(h.at(0), u"a\u007Fb\u007Fc"_s);
    EXPECT_TRUE(h.changed);
}
