// The Hebrew calendar against days everyone can look up (new years, festivals,
// historical dates), against a second, independently written formulation of the
// new-year rules, and day by day over the whole civil range of the calendar.

#include "dates/HebrewCalendar.h"

#include <QCalendar>
#include <QDate>
#include <gtest/gtest.h>

#include <ostream>

using namespace Qt::StringLiterals;
using namespace folivo;

namespace folivo {
void PrintTo(const HebrewDateFields &h, std::ostream *os)
{
    *os << h.day << '.' << h.month << '.' << h.year << (h.leap ? " leap" : " common");
}
} // namespace folivo

namespace {

struct KnownDay {
    QDate civil;
    int year;
    int month;
    int day;
    const char *what;
};

HebrewDateFields fields(int year, int month, int day)
{
    return {year, month, day, IsHebrewLeapYear(year)};
}

void expectBothWays(const KnownDay &k)
{
    SCOPED_TRACE(k.what);
    SCOPED_TRACE(k.civil.toString(Qt::ISODate).toStdString());
    EXPECT_EQ(HebrewDate(k.civil), fields(k.year, k.month, k.day));
    EXPECT_EQ(HebrewToCivil(k.year, k.month, k.day), k.civil);
}

} // namespace

TEST(HebrewCalendar, dayNumbers_countFromFirstOfJanuaryOfYearOne)
{
    EXPECT_EQ(DayNumber(QDate(1, 1, 1)), 1);
    EXPECT_EQ(DayNumber(QDate(1899, 12, 30)), 693594);
    EXPECT_EQ(DateOfDayNumber(693594), QDate(1899, 12, 30));
}

TEST(HebrewCalendar, knownDays_convertBothWays)
{
    const KnownDay days[] = {
        {QDate(2024, 10, 3), 5785, Tishri, 1, "Rosh Hashanah 5785"},
        {QDate(2024, 10, 2), 5784, Elul, 29, "eve of Rosh Hashanah 5785"},
        {QDate(2024, 10, 12), 5785, Tishri, 10, "Yom Kippur 5785"},
        {QDate(2024, 3, 24), 5784, Adar, 14, "Purim 5784 (Adar II)"},
        {QDate(2025, 4, 13), 5785, Nisan, 15, "Passover 5785"},
        {QDate(2024, 4, 23), 5784, Nisan, 15, "Passover 5784"},
        {QDate(2024, 6, 12), 5784, Sivan, 6, "Shavuot 5784"},
        {QDate(2024, 8, 13), 5784, Av, 9, "9 Av 5784"},
        {QDate(2022, 8, 6), 5782, Av, 9, "9 Av 5782, a Saturday"},
        {QDate(2023, 12, 8), 5784, Kislev, 25, "Hanukkah 5784"},
        {QDate(2023, 12, 22), 5784, Tevet, 10, "10 Tevet 5784"},
        {QDate(2024, 12, 26), 5785, Kislev, 25, "Hanukkah 5785"},
        {QDate(2026, 12, 14), 5787, Tevet, 4, "4 Tevet 5787"},
        // around 1 January
        {QDate(2024, 12, 31), 5785, Kislev, 30, "31 Dec 2024"},
        {QDate(2025, 1, 1), 5785, Tevet, 1, "1 Jan 2025"},
        {QDate(1999, 12, 31), 5760, Tevet, 22, "31 Dec 1999"},
        {QDate(2000, 1, 1), 5760, Tevet, 23, "1 Jan 2000"},
        {QDate(2024, 1, 1), 5784, Tevet, 20, "1 Jan 2024"},
        // the last century and before
        {QDate(1939, 9, 14), 5700, Tishri, 1, "Rosh Hashanah 5700"},
        {QDate(1948, 5, 14), 5708, Iyar, 5, "Israel's independence"},
        {QDate(1967, 6, 7), 5727, Iyar, 28, "Jerusalem day"},
        {QDate(1973, 10, 6), 5734, Tishri, 10, "Yom Kippur 5734"},
        {QDate(1860, 5, 2), 5620, Iyar, 10, "a birthday of 1860"},
    };
    for (const KnownDay &k : days)
        expectBothWays(k);
}

// Rosh Hashanah of 5760 to 5791: each row gives 1 Tishri, the day before is
// 29 Elul of the year before, and the row after gives the year's length. The
// column says which rule moved the new year away from the day of its molad.
TEST(HebrewCalendar, newYears_fallOnTheirDaysAndYearsHaveTheirLengths)
{
    struct NewYear {
        int year;
        QDate firstDay;
        int length;
        const char *rule;
    };
    const NewYear years[] = {
        {5760, QDate(1999, 9, 11), 385, "molad after noon"},
        {5761, QDate(2000, 9, 30), 353, "after noon, then not on Sunday"},
        {5762, QDate(2001, 9, 18), 354, "none"},
        {5763, QDate(2002, 9, 7), 385, "none"},
        {5764, QDate(2003, 9, 27), 355, "not on Friday"},
        {5765, QDate(2004, 9, 16), 383, "after noon, then not on Wednesday"},
        {5766, QDate(2005, 10, 4), 354, "Monday molad late after a leap year"},
        {5767, QDate(2006, 9, 23), 355, "none"},
        {5768, QDate(2007, 9, 13), 383, "not on Wednesday"},
        {5769, QDate(2008, 9, 30), 354, "none"},
        {5770, QDate(2009, 9, 19), 355, "none"},
        {5771, QDate(2010, 9, 9), 385, "none"},
        {5772, QDate(2011, 9, 29), 354, "after noon, then not on Wednesday"},
        {5773, QDate(2012, 9, 17), 353, "not on Sunday"},
        {5774, QDate(2013, 9, 5), 385, "none"},
        {5775, QDate(2014, 9, 25), 354, "not on Wednesday"},
        {5776, QDate(2015, 9, 14), 385, "molad after noon"},
        {5777, QDate(2016, 10, 3), 353, "after noon, then not on Sunday"},
        {5778, QDate(2017, 9, 21), 354, "none"},
        {5779, QDate(2018, 9, 10), 385, "none"},
        {5780, QDate(2019, 9, 30), 355, "not on Sunday"},
        {5781, QDate(2020, 9, 19), 353, "after noon, then not on Friday"},
        {5782, QDate(2021, 9, 7), 384, "none"},
        {5783, QDate(2022, 9, 26), 355, "none"},
        {5784, QDate(2023, 9, 16), 383, "not on Friday"},
        {5785, QDate(2024, 10, 3), 355, "none"},
        {5786, QDate(2025, 9, 23), 354, "molad after noon"},
        {5787, QDate(2026, 9, 12), 385, "none"},
        {5788, QDate(2027, 10, 2), 355, "not on Friday"},
        {5789, QDate(2028, 9, 21), 354, "Tuesday molad late in a common year"},
        {5790, QDate(2029, 9, 10), 383, "after noon, then not on Sunday"},
        {5791, QDate(2030, 9, 28), 355, "not on Friday"},
    };
    for (const NewYear &n : years) {
        SCOPED_TRACE(n.year);
        SCOPED_TRACE(n.rule);
        EXPECT_EQ(HebrewDate(n.firstDay), fields(n.year, Tishri, 1));
        EXPECT_EQ(HebrewDate(n.firstDay.addDays(-1)), fields(n.year - 1, Elul, 29));
        EXPECT_EQ(HebrewToCivil(n.year, Tishri, 1), n.firstDay);
        EXPECT_EQ(HebrewYearEve(n.year), DayNumber(n.firstDay) - 1);
        EXPECT_EQ(HebrewYearLength(n.year), n.length);
        EXPECT_EQ(IsHebrewLeapYear(n.year), n.length > 355);
        EXPECT_EQ(HebrewDate(n.firstDay).leap, n.length > 355);
        // the last day of the year is 29 Elul, length - 1 days later
        const QDate lastDay = n.firstDay.addDays(n.length - 1);
        EXPECT_EQ(HebrewDate(lastDay), fields(n.year, Elul, 29));
        EXPECT_EQ(HebrewDate(lastDay.addDays(1)), fields(n.year + 1, Tishri, 1));
    }
}

TEST(HebrewCalendar, cheshvanAndKislev_followTheYearLength)
{
    struct Lengths {
        int year;
        int yearLength;
        int cheshvan;
        int kislev;
        int adarI;
    };
    const Lengths years[] = {
        {5781, 353, 29, 29, 0},  {5786, 354, 29, 30, 0},  {5785, 355, 30, 30, 0},
        {5784, 383, 29, 29, 30}, {5782, 384, 29, 30, 30}, {5787, 385, 30, 30, 30},
    };
    for (const Lengths &l : years) {
        SCOPED_TRACE(l.year);
        ASSERT_EQ(HebrewYearLength(l.year), l.yearLength);
        EXPECT_EQ(HebrewMonthLength(l.year, Cheshvan), l.cheshvan);
        EXPECT_EQ(HebrewMonthLength(l.year, Kislev), l.kislev);
        EXPECT_EQ(HebrewMonthLength(l.year, AdarI), l.adarI);
        int sum = 0;
        for (int month = Tishri; month <= Elul; ++month)
            sum += HebrewMonthLength(l.year, month);
        EXPECT_EQ(sum, l.yearLength);
        // the first day after a short Cheshvan or Kislev is the first of the next month
        const QDate endOfKislev = HebrewToCivil(l.year, Kislev, l.kislev);
        EXPECT_EQ(HebrewDate(endOfKislev.addDays(1)), fields(l.year, Tevet, 1));
        const QDate endOfCheshvan = HebrewToCivil(l.year, Cheshvan, l.cheshvan);
        EXPECT_EQ(HebrewDate(endOfCheshvan.addDays(1)), fields(l.year, Kislev, 1));
    }
    EXPECT_FALSE(HebrewToCivil(5784, Kislev, 30).isValid());
    EXPECT_FALSE(HebrewToCivil(5785, Cheshvan, 31).isValid());
    EXPECT_EQ(HebrewToCivil(5785, Cheshvan, 30), QDate(2024, 12, 1));
    EXPECT_FALSE(HebrewToCivil(5785, 0, 1).isValid());
    EXPECT_FALSE(HebrewToCivil(5785, 14, 1).isValid());
    EXPECT_FALSE(HebrewToCivil(5785, Tishri, 0).isValid());
}

TEST(HebrewCalendar, adarMonths_inLeapAndCommonYears)
{
    // 5784 has 13 months: Adar I (30 days) and Adar II (29 days)
    const KnownDay leap[] = {
        {QDate(2024, 2, 9), 5784, Shvat, 30, "30 Shvat 5784"},
        {QDate(2024, 2, 10), 5784, AdarI, 1, "1 Adar I 5784"},
        {QDate(2024, 2, 23), 5784, AdarI, 14, "Purim Katan 5784"},
        {QDate(2024, 3, 10), 5784, AdarI, 30, "30 Adar I 5784"},
        {QDate(2024, 3, 11), 5784, Adar, 1, "1 Adar II 5784"},
        {QDate(2024, 4, 8), 5784, Adar, 29, "29 Adar II 5784"},
        {QDate(2024, 4, 9), 5784, Nisan, 1, "1 Nisan 5784"},
    };
    for (const KnownDay &k : leap)
        expectBothWays(k);

    // 5785 has 12 months: Shvat is followed by Adar
    const KnownDay common[] = {
        {QDate(2025, 2, 28), 5785, Shvat, 30, "30 Shvat 5785"},
        {QDate(2025, 3, 1), 5785, Adar, 1, "1 Adar 5785"},
        {QDate(2025, 3, 14), 5785, Adar, 14, "Purim 5785"},
        {QDate(2025, 3, 29), 5785, Adar, 29, "29 Adar 5785"},
        {QDate(2025, 3, 30), 5785, Nisan, 1, "1 Nisan 5785"},
    };
    for (const KnownDay &k : common)
        expectBothWays(k);
    EXPECT_EQ(HebrewMonthLength(5785, AdarI), 0);
    EXPECT_FALSE(HebrewToCivil(5785, AdarI, 1).isValid());

    EXPECT_EQ(HebrewMonthNameLatin(AdarI, true), u"Adar I"_s);
    EXPECT_EQ(HebrewMonthNameLatin(Adar, true), u"Adar II"_s);
    EXPECT_EQ(HebrewMonthNameLatin(Adar, false), u"Adar"_s);
}

// The first day of the calendar is Monday, 7 October 3761 BC of the Julian calendar.
TEST(HebrewCalendar, epoch_isFirstOfTishriOfYearOne)
{
    const QDate epoch(-3761, 10, 7, QCalendar(QCalendar::System::Julian));
    ASSERT_TRUE(epoch.isValid());
    EXPECT_EQ(epoch.dayOfWeek(), 1);
    EXPECT_EQ(HebrewDate(epoch), fields(1, Tishri, 1));
    EXPECT_EQ(HebrewToCivil(1, Tishri, 1), epoch);
    EXPECT_EQ(HebrewDate(epoch.addDays(400)).year, 2);
    // the day before still converts, into year 0, and its texts stay whole
    EXPECT_EQ(HebrewDate(epoch.addDays(-1)), fields(0, Elul, 29));
    EXPECT_EQ(HebrewYearNumeral(0), u"?\"?"_s);
    EXPECT_EQ(HebrewYearNumeral(-1), u"??צ\"ט"_s);
}

namespace {

// A second formulation of the new-year rules, written apart from the program's:
// it counts parts (25920 to the day) from the epoch's molad, keeps the new year
// off Sunday, Wednesday and Friday, and then enforces the allowed year lengths
// (no 356-day common year, no 382-day leap year) instead of naming the Tuesday
// and Monday postponements. Gives the day number of 1 Tishri.
qint64 floorDiv(qint64 a, qint64 b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

qint64 elapsedDays(qint64 year)
{
    const qint64 months = floorDiv(235 * year - 234, 19);
    const qint64 parts = 12084 + 13753 * months;
    const qint64 days = 29 * months + floorDiv(parts, 25920);
    return (3 * (days + 1)) % 7 < 3 ? days + 1 : days;
}

qint64 newYearDayNumber(qint64 year)
{
    const qint64 before = elapsedDays(year - 1);
    const qint64 now = elapsedDays(year);
    const qint64 after = elapsedDays(year + 1);
    qint64 correction = 0;
    if (after - now == 356)
        correction = 2;
    else if (now - before == 382)
        correction = 1;
    return -1373427 + now + correction;
}

} // namespace

TEST(HebrewCalendar, newYears_agreeWithMoladCountForEveryYear)
{
    int lengthsSeen[386] = {};
    for (int year = 2; year <= 65534; ++year) {
        ASSERT_EQ(HebrewYearEve(year) + 1, newYearDayNumber(year)) << "year " << year;
        const int length = HebrewYearLength(year);
        ASSERT_TRUE(length == 353 || length == 354 || length == 355 || length == 383
                    || length == 384 || length == 385)
            << "year " << year << " has " << length << " days";
        ASSERT_EQ(IsHebrewLeapYear(year), length > 355) << "year " << year;
        ++lengthsSeen[length];
    }
    for (int length : {353, 354, 355, 383, 384, 385})
        EXPECT_GT(lengthsSeen[length], 0) << length;
}

// Over the whole civil range, 1 January 1 to 31 December 9999 (Hebrew years
// 3761 to 13760), every next civil day is the next Hebrew day, and converting
// back gives the same civil day.
TEST(HebrewCalendar, everyDay_isTheNextHebrewDay)
{
    const qint64 first = DayNumber(QDate(1, 1, 1));
    const qint64 last = DayNumber(QDate(9999, 12, 31));
    HebrewDateFields previous = HebrewDate(first);
    int previousMonthLength = HebrewMonthLength(previous.year, previous.month);
    for (qint64 n = first + 1; n <= last; ++n) {
        const HebrewDateFields h = HebrewDate(n);
        HebrewDateFields expected = previous;
        if (previous.day < previousMonthLength) {
            ++expected.day;
        } else if (previous.month < Elul) {
            expected.day = 1;
            expected.month = previous.month + 1;
            if (expected.month == AdarI && !previous.leap)
                expected.month = Adar;
        } else {
            expected = fields(previous.year + 1, Tishri, 1);
        }
        ASSERT_EQ(h, expected) << "after " << DateOfDayNumber(n - 1).toString(Qt::ISODate).toStdString();
        ASSERT_EQ(HebrewToCivil(h.year, h.month, h.day), DateOfDayNumber(n)) << n;
        if (h.month != previous.month)
            previousMonthLength = HebrewMonthLength(h.year, h.month);
        previous = h;
    }
    EXPECT_EQ(previous.year, 13760);
}

// The new year never falls on Sunday, Wednesday or Friday, and Passover never
// on Monday, Wednesday or Friday.
TEST(HebrewCalendar, newYearAndPassover_keepTheirWeekdays)
{
    for (int year = 3761; year <= 13760; ++year) {
        const int newYear = HebrewToCivil(year, Tishri, 1).dayOfWeek();
        ASSERT_TRUE(newYear == 1 || newYear == 2 || newYear == 4 || newYear == 6) << year;
        const int passover = HebrewToCivil(year, Nisan, 15).dayOfWeek();
        ASSERT_TRUE(passover == 2 || passover == 4 || passover == 6 || passover == 7) << year;
    }
}

TEST(HebrewCalendar, latinText)
{
    const struct {
        QDate date;
        QString text;
    } cases[] = {
        {QDate(2024, 10, 3), u"01. Tishri 5785"_s},
        {QDate(2024, 10, 2), u"29. Elul 5784"_s},
        {QDate(2024, 11, 1), u"30. Tishri 5785"_s},
        {QDate(2024, 11, 2), u"01. Cheshvan 5785"_s},
        {QDate(2024, 12, 31), u"30. Kislev 5785"_s},
        {QDate(2000, 1, 1), u"23. Tevet 5760"_s},
        {QDate(2024, 2, 9), u"30. Shvat 5784"_s},
        {QDate(2024, 2, 23), u"14. Adar I 5784"_s},
        {QDate(2024, 3, 24), u"14. Adar II 5784"_s},
        {QDate(2025, 3, 14), u"14. Adar 5785"_s},
        {QDate(2025, 4, 13), u"15. Nisan 5785"_s},
        {QDate(1948, 5, 14), u"05. Iyar 5708"_s},
        {QDate(2024, 6, 12), u"06. Sivan 5784"_s},
        {QDate(2024, 7, 23), u"17. Tammuz 5784"_s},
        {QDate(2024, 8, 13), u"09. Av 5784"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HebrewDateLatin(c.date), c.text) << c.date.toString(Qt::ISODate).toStdString();
}

TEST(HebrewCalendar, hebrewText)
{
    const struct {
        QDate date;
        QString text;
    } cases[] = {
        {QDate(2024, 10, 3), u"א' תשרי תשפ\"ה"_s},
        {QDate(2024, 10, 2), u"כ\"ט אלול תשפ\"ד"_s},
        {QDate(2024, 11, 2), u"א' חשון תשפ\"ה"_s},
        {QDate(2024, 12, 31), u"ל' כסלו תשפ\"ה"_s},
        {QDate(2026, 12, 14), u"ד' טבת תשפ\"ז"_s},
        {QDate(2000, 1, 1), u"כ\"ג טבת תש\"ס"_s},
        {QDate(2024, 2, 9), u"ל' שבט תשפ\"ד"_s},
        {QDate(2024, 2, 23), u"י\"ד אדר א' תשפ\"ד"_s},
        {QDate(2024, 3, 24), u"י\"ד אדר ב' תשפ\"ד"_s},
        {QDate(2025, 3, 14), u"י\"ד אדר תשפ\"ה"_s},
        {QDate(2025, 4, 13), u"ט\"ו ניסן תשפ\"ה"_s},
        {QDate(2025, 4, 14), u"ט\"ז ניסן תשפ\"ה"_s},
        {QDate(1948, 5, 14), u"ה' אייר תש\"ח"_s},
        {QDate(2024, 6, 12), u"ו' סיון תשפ\"ד"_s},
        {QDate(2024, 7, 23), u"י\"ז תמוז תשפ\"ד"_s},
        {QDate(2024, 8, 13), u"ט' אב תשפ\"ד"_s},
        {QDate(2023, 9, 25), u"י' תשרי תשפ\"ד"_s},
        {QDate(1955, 9, 17), u"א' תשרי תשט\"ז"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HebrewDateHebrew(c.date), c.text) << c.date.toString(Qt::ISODate).toStdString();
}

TEST(HebrewCalendar, dayNumerals)
{
    const QString expected[] = {
        u"?"_s,
        u"א'"_s,    u"ב'"_s,    u"ג'"_s,    u"ד'"_s,    u"ה'"_s,
        u"ו'"_s,    u"ז'"_s,    u"ח'"_s,    u"ט'"_s,    u"י'"_s,
        u"י\"א"_s,  u"י\"ב"_s,  u"י\"ג"_s,  u"י\"ד"_s,  u"ט\"ו"_s,
        u"ט\"ז"_s,  u"י\"ז"_s,  u"י\"ח"_s,  u"י\"ט"_s,  u"כ'"_s,
        u"כ\"א"_s,  u"כ\"ב"_s,  u"כ\"ג"_s,  u"כ\"ד"_s,  u"כ\"ה"_s,
        u"כ\"ו"_s,  u"כ\"ז"_s,  u"כ\"ח"_s,  u"כ\"ט"_s,  u"ל'"_s,
        u"?"_s,
    };
    for (int day = 0; day <= 31; ++day)
        EXPECT_EQ(HebrewDayNumeral(day), expected[day]) << day;
    EXPECT_EQ(HebrewDayNumeral(-1), u"?"_s);
}

TEST(HebrewCalendar, yearNumerals)
{
    const struct {
        int year;
        QString text;
    } cases[] = {
        {5785, u"תשפ\"ה"_s}, {5780, u"תש\"פ"_s},   {5716, u"תשט\"ז"_s}, {5715, u"תשט\"ו"_s},
        {5800, u"ת\"ת"_s},   {5500, u"ת\"ק"_s},    {5600, u"ת\"ר"_s},   {5700, u"ת\"ש"_s},
        {5999, u"תתקצ\"ט"_s}, {5901, u"תתק\"א"_s}, {5910, u"תתק\"י"_s}, {5611, u"תרי\"א"_s},
        {5760, u"תש\"ס"_s},   {5708, u"תש\"ח"_s},
        // outside 5500..5999 the hundreds are unknown
        {5499, u"??צ\"ט"_s}, {6000, u"?\"?"_s},    {3761, u"??ס\"א"_s}, {6015, u"??ט\"ו"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HebrewYearNumeral(c.year), c.text) << c.year;
}
