// The placeholder grammar: dates and times in any format, the running and the
// daily counter with number formats, the Hebrew date, and texts that must not
// make the expansion run away.
#include "dates/HebrewCalendar.h"
#include "editor/Placeholders.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace folivo;
using namespace Qt::StringLiterals;

namespace {

// Hour, minute and second have one digit each, so padded and unpadded formats differ: hh gives 09,
// h gives 9. The 42 milliseconds show the padding of zzz to 042.
const QDateTime kNow(QDate(2026, 12, 16), QTime(9, 5, 7, 42)); // a Wednesday

// One expansion: the text and both counters before it, then the expected text and both counters
// after it.
struct Case {
    const char16_t *text;
    int counter;
    int daily;
    const char16_t *expected;
    int counterAfter;
    int dailyAfter;
};

class PlaceholderCases : public ::testing::TestWithParam<Case> {};

} // namespace

TEST_P(PlaceholderCases, expandsAndAdvancesTheCounters)
{
    const Case &c = GetParam();
    // The expansion changes the counters in place, so one object carries the start values in and
    // the results out.
    PlaceholderCounters counters{c.counter, c.daily};
    EXPECT_EQ(ExpandPlaceholders(QString::fromUtf16(c.text), kNow, counters), QString::fromUtf16(c.expected));
    EXPECT_EQ(counters.Counter, c.counterAfter);
    EXPECT_EQ(counters.DailyCounter, c.dailyAfter);
}

// A counter is raised first and then written, so 7 gives 8; a "%" anywhere between the braces
// selects the daily one. Past its maximum a counter restarts at 0. A placeholder ends at the first
// "}}": "{{a {{0}}" is one pattern, "a {{0". In "a{{{{0}}}}b" the first reading leaves "a{{44}}b"
// and the second copies 44. In "{{'{{0}'}'}}" the first reading raises 5 to 6 but writes only the
// quoted "{{0}}", which the second turns into 7.
INSTANTIATE_TEST_SUITE_P(
    Grammar, PlaceholderCases,
    ::testing::Values(
        // counters
        Case{u"{{0}}", 7, 0, u"8", 8, 0}, Case{u"{{0000}}", 7, 0, u"0008", 8, 0},
        Case{u"{{000}}", 41, 0, u"042", 42, 0}, Case{u"{{%00}}", 7, 2, u"03", 7, 3},
        Case{u"{{%00}}", 7, 0, u"01", 7, 1}, Case{u"{{0%0%}}", 0, 8, u"09", 0, 9},
        Case{u"{{dd.mm.yyyy}} {{0}} {{0}}", 4, 0, u"16.12.2026 5 6", 6, 0},
        Case{u"No.{{0}}/{{%0}}/{{0}}", 1, 1, u"No.2/2/3", 3, 2},
        Case{u"{{#,##0}}", 1233, 0, u"1,234", 1234, 0},
        Case{u"<B{{0}}x>", 99, 0, u"<B100x>", 100, 0},
        // the running counter stays in its range, the daily one in 32 bits
        Case{u"{{0}}", kCounterMax, 0, u"0", 0, 0}, Case{u"{{0}}", -3, 0, u"0", 0, 0},
        Case{u"{{%0}}", 0, 2147483647, u"0", 0, 0},
        // dates and times
        Case{u"*{{dd.mm.yyyy}} |", 0, 0, u"*16.12.2026 |", 0, 0}, Case{u"{{hh:nn}}", 0, 0, u"09:05", 0, 0},
        Case{u"{{h:n:s}}", 0, 0, u"9:5:7", 0, 0}, Case{u"{{hh:mm:ss.zzz}}", 0, 0, u"09:05:07.042", 0, 0},
        Case{u"{{d.m.yy}}", 0, 0, u"16.12.26", 0, 0}, Case{u"{{DD.MM.YYYY}}", 0, 0, u"16.12.2026", 0, 0},
        Case{u"{{dddd}}, {{d mmmm}}", 0, 0, u"Wednesday, 16 December", 0, 0},
        Case{u"{{ddd mmm}}", 0, 0, u"Wed Dec", 0, 0}, Case{u"{{dd/mm/yyyy}}", 0, 0, u"16/12/2026", 0, 0},
        Case{u"{{h:nn am/pm}} {{h AM/PM}} {{h a/p}}", 0, 0, u"9:05 am 9 AM 9 a", 0, 0},
        Case{u"{{'day' d \"of\" m}}", 0, 0, u"day 16 of 12", 0, 0},
        Case{u"{{Bug}}", 0, 0, u"Bug", 0, 0}, // no specifier: copied
        Case{u"{{}}", 3, 3, u"", 3, 3},
        // texts that are no placeholders
        Case{u"no braces", 1, 1, u"no braces", 1, 1}, Case{u"{{0 only opens", 1, 1, u"{{0 only opens", 1, 1},
        Case{u"only closes 0}}", 1, 1, u"only closes 0}}", 1, 1},
        Case{u"}} before {{0}}", 1, 1, u"}} before 2", 2, 1}, Case{u"{{a {{0}} b", 1, 1, u"a {{2 b", 2, 1},
        Case{u"{{0}}}", 0, 0, u"1}", 1, 0},
        // braces a replacement leaves are read again, as many times as the text opens braces
        Case{u"a{{{{0}}}}b", 43, 0, u"a44b", 44, 0}, Case{u"{{'{{0}'}'}}", 5, 0, u"7", 7, 0},
        Case{u"{{'{{'}}0}}", 3, 0, u"4", 4, 0}));

TEST(PlaceholdersTest, hebrewDateInEitherLettersWhateverTheCase)
{
    PlaceholderCounters counters{4, 4};
    const QDate today = kNow.date();
    EXPECT_EQ(ExpandPlaceholders(u"{{hebl}}"_s, kNow, counters), HebrewDateLatin(today));
    EXPECT_EQ(ExpandPlaceholders(u"{{HebL}}"_s, kNow, counters), HebrewDateLatin(today));
    EXPECT_EQ(ExpandPlaceholders(u"<{{HEBU}}>"_s, kNow, counters), u"<"_s + HebrewDateHebrew(today) + u">"_s);
    // The checks above compare with the same function the expansion may use, so one date is also
    // pinned to a fixed text.
    EXPECT_EQ(HebrewDateLatin(today), u"06. Tevet 5787"_s);
    // only the whole text between the braces names the Hebrew date
    EXPECT_NE(ExpandPlaceholders(u"{{hebl }}"_s, kNow, counters), HebrewDateLatin(today));
    // Hebrew dates and date formats leave both counters alone.
    EXPECT_EQ(counters.Counter, 4);
    EXPECT_EQ(counters.DailyCounter, 4);
}

TEST(PlaceholdersTest, localeFormatsOfDateAndTime)
{
    // The expected texts come from the system's own locale, so the test does not depend on the
    // language of the machine.
    const QLocale locale = QLocale::system();
    PlaceholderCounters counters;
    EXPECT_EQ(ExpandPlaceholders(u"{{ddddd}}"_s, kNow, counters), locale.toString(kNow.date(), QLocale::ShortFormat));
    EXPECT_EQ(ExpandPlaceholders(u"{{dddddd}}"_s, kNow, counters), locale.toString(kNow.date(), QLocale::LongFormat));
    EXPECT_EQ(ExpandPlaceholders(u"{{t}}"_s, kNow, counters), locale.toString(kNow.time(), QLocale::ShortFormat));
    // The long time has no fixed expected text, so the test only looks for the seconds, 07, and
    // uses the result again for "c", which is short date, blank and long time.
    const QString longTime = ExpandPlaceholders(u"{{tt}}"_s, kNow, counters);
    EXPECT_TRUE(longTime.contains(u"07"_s)) << longTime.toStdString(); // with the seconds
    EXPECT_EQ(ExpandPlaceholders(u"{{c}}"_s, kNow, counters),
              locale.toString(kNow.date(), QLocale::ShortFormat) + u' ' + longTime);
    // A time after noon is needed for the pm text; the ampm marker also switches to 12 hours, so
    // 21 becomes 9.
    const QDateTime evening(kNow.date(), QTime(21, 30));
    EXPECT_EQ(ExpandPlaceholders(u"{{h:nn ampm}}"_s, evening, counters), u"9:30 "_s + locale.pmText());
}

namespace {

// A pattern, the value to format and the expected text.
struct NumberCase {
    const char16_t *pattern;
    qint64 value;
    const char16_t *expected;
};

class NumberPatternCases : public ::testing::TestWithParam<NumberCase> {};

} // namespace

TEST_P(NumberPatternCases, formatsLikeThePattern)
{
    const NumberCase &c = GetParam();
    EXPECT_EQ(FormatNumberPattern(QString::fromUtf16(c.pattern), c.value), QString::fromUtf16(c.expected));
}

// "0" forces a digit and "#" drops an unneeded one, except behind a "0": "0#" turns 5 into 05. A
// comma anywhere turns on grouping. Surplus digits go in front of the first slot, so "00-00"
// writes 123456 as 1234-56. Semicolons separate the sections for positive, negative and zero; an
// empty or absent section falls back to the first, so "0;;'none'" still gives -5. An unclosed
// quote runs to the end of the pattern.
INSTANTIATE_TEST_SUITE_P(
    Patterns, NumberPatternCases,
    ::testing::Values(NumberCase{u"0", 8, u"8"}, NumberCase{u"0", 12345, u"12345"},
                      NumberCase{u"0000", 8, u"0008"}, NumberCase{u"#", 0, u""}, NumberCase{u"0", 0, u"0"},
                      NumberCase{u"#0", 0, u"0"}, NumberCase{u"0#", 5, u"05"},
                      NumberCase{u"#,##0", 1234567, u"1,234,567"}, NumberCase{u"#,##0", 999, u"999"},
                      NumberCase{u"0,", 1000, u"1,000"}, NumberCase{u"###,###,##0", 0, u"0"},
                      NumberCase{u"0.00", 8, u"8.00"}, NumberCase{u"0.##", 8, u"8"}, NumberCase{u".0", 8, u"8.0"},
                      NumberCase{u"00-00", 5, u"00-05"}, NumberCase{u"00-00", 123456, u"1234-56"},
                      NumberCase{u"'No. '000", 7, u"No. 007"}, NumberCase{u"\"#\"0", 7, u"#7"},
                      NumberCase{u"0 'a;b'", 7, u"7 a;b"}, NumberCase{u"0", -5, u"-5"},
                      NumberCase{u"0;(0)", -5, u"(5)"}, NumberCase{u"0;(0);'none'", 0, u"none"},
                      NumberCase{u"0;;'none'", -5, u"-5"}, NumberCase{u"0;(0)", 0, u"0"},
                      NumberCase{u"'x'", 7, u"x"}, NumberCase{u"0 'open", 7, u"7 open"}));
