// The year calendars: the day lines and their sections, the anniversaries with
// their moves in the Hebrew year, "{{#}}", and the Hebrew days of whole calendars
// checked against ICU's Hebrew calendar.
#include "dates/YearCalendar.h"

#include "dates/HebrewCalendar.h"

#include <QDate>
#include <QRegularExpression>

#include <unicode/ucal.h>

#include <gtest/gtest.h>

#include <map>

using namespace folivo;
using namespace Qt::StringLiterals;

namespace {

CalendarOptions english(int year)
{
    CalendarOptions o;
    o.year = year;
    o.delimiter = u"--"_s;
    o.locale = QLocale(QLocale::English, QLocale::UnitedStates);
    return o;
}

QString monthly(int year, const QStringList &fileLines, bool sunday = false)
{
    const HebrewYearFlags flags = HebrewFlagsOfCivilYear(year);
    CalendarOptions o = english(year);
    o.weekStartsSunday = sunday;
    return MonthlyCalendar(o, YearAnniversaries(fileLines, year, flags), flags);
}

// For each day "MMDD" of the calendar, the anniversary texts shown below it.
std::map<QString, QStringList> entriesByDay(const QString &calendar, int year)
{
    std::map<QString, QStringList> out;
    QDate day(year, 1, 1);
    QString key;
    bool started = false;
    for (const QString &line : calendar.split(u"\r\n"_s)) {
        if (line.size() >= 3 && line.at(0).isDigit() && line.at(2) == u'\t') {
            if (started)
                day = day.addDays(1);
            started = true;
            EXPECT_EQ(line.left(2).toInt(), day.day()) << line.toStdString();
            key = day.toString(u"MMdd"_s);
            out[key];
        } else if (line.startsWith(u"\t\t"_s)) {
            out[key] << line.mid(2);
        }
    }
    return out;
}

// The Hebrew month (1 Tishri .. 13 Elul, 6 Adar I) and day of a civil day by ICU.
std::pair<int, int> icuHebrew(QDate date)
{
    UErrorCode status = U_ZERO_ERROR;
    UCalendar *cal = ucal_open(u"UTC", -1, "en@calendar=hebrew", UCAL_DEFAULT, &status);
    EXPECT_TRUE(U_SUCCESS(status));
    ucal_setMillis(cal, double(QDateTime(date, QTime(12, 0), Qt::UTC).toMSecsSinceEpoch()), &status);
    const int month = ucal_get(cal, UCAL_MONTH, &status) + 1; // ICU counts Tishri as 0, Adar I as 5
    const int day = ucal_get(cal, UCAL_DATE, &status);
    ucal_close(cal);
    EXPECT_TRUE(U_SUCCESS(status));
    return {month, day};
}

QString mmdd(int month, int day) { return u"%1%2"_s.arg(month, 2, 10, QLatin1Char('0')).arg(day, 2, 10, QLatin1Char('0')); }

} // namespace

TEST(YearCalendar, dayLines_andMonthHeadings)
{
    const QString text = monthly(2025, {});
    EXPECT_TRUE(text.startsWith(u"January 2025\r\n\r\n01\tWed\t\r\n02\tThu\t\r\n"_s));
    EXPECT_TRUE(text.contains(u"31\tFri\t\r\n--\r\nFebruary 2025\r\n\r\n01\tSat\t\r\n"_s));
    EXPECT_TRUE(text.endsWith(u"31\tWed\t\r\n"_s));
    EXPECT_EQ(text.count(u"\r\n--\r\n"_s), 11);
}

TEST(YearCalendar, anniversaries_table)
{
    const struct {
        const char *what;
        int year;
        QString line;
        QString shownOn; // "MMDD" of the civil day; empty: nowhere
        QString text;
    } cases[] = {
        {"29 February in a common year", 2025, u"0229|Leap day"_s, u"0228"_s, u"Leap day"_s},
        {"29 February in a leap year", 2024, u"0229|Leap day"_s, u"0229"_s, u"Leap day"_s},
        {"years since the year the text starts with", 2025, u"0315|1980 Birthday ({{#}})"_s, u"0315"_s,
         u"1980 Birthday (45)"_s},
        {"no year at the start: {{#}} stays", 2025, u"0315|Born 1980 ({{#}})"_s, u"0315"_s, u"Born 1980 ({{#}})"_s},
        // 9 Av 5782 was Saturday 6 August 2022: the entry moves to Sunday
        {"9 Av on a Saturday", 2022, u"*1209|Fast"_s, u"0807"_s, u"Fast"_s},
        {"9 Av on a weekday", 2023, u"*1209|Fast"_s, u"0727"_s, u"Fast"_s},
        {"17 Tammuz when 9 Av is a Saturday", 2022, u"*1117|Fast"_s, u"0717"_s, u"Fast"_s},
        // Kislev 5784 had 29 days: 1 Tevet was 13 December 2023
        {"30 Kislev in a 29-day Kislev", 2023, u"*0330|Eighth light"_s, u"1213"_s, u"Eighth light"_s},
        {"1 Tevet in a 29-day Kislev", 2023, u"*0401|One"_s, u"1214"_s, u"One"_s},
        {"2 Tevet in a 29-day Kislev", 2023, u"*0402|Two"_s, u"1215"_s, u"Two"_s},
        // Kislev 5785 had 30 days: 30 Kislev was 31 December 2024
        {"30 Kislev in a 30-day Kislev", 2024, u"*0330|Eighth light"_s, u"1231"_s, u"Eighth light"_s},
        {"Adar I in a common Hebrew year goes to Adar", 2025, u"*0610|Adar"_s, u"0310"_s, u"Adar"_s},
        {"Adar I in a leap year", 2024, u"*0610|Adar"_s, u"0219"_s, u"Adar"_s},
        {"a fixed Hebrew entry does not move", 2022, u"\u00B01209|Fixed"_s, u"0806"_s, u"Fixed"_s},
        {"Hebrew years since", 2024, u"*0101|5780 New year ({{#}})"_s, u"1003"_s, u"5780 New year (5)"_s},
        // 27 Nisan 5785 was a Thursday, 5784 a Sunday (5 May 2024): the entry stays
        {"27 Nisan on a Sunday stays", 2024, u"*0827|Remember"_s, u"0505"_s, u"Remember"_s},
        // 27 Nisan 5781 was a Friday (9 April 2021): the entry moves to Thursday
        {"27 Nisan on a Friday moves back", 2021, u"*0827|Remember"_s, u"0408"_s, u"Remember"_s},
        {"a comment", 2025, u"; 0315|no"_s, QString(), QString()},
        {"a line without bar", 2025, u"0315 no"_s, QString(), QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const auto days = entriesByDay(monthly(c.year, {c.line}), c.year);
        ASSERT_EQ(days.size(), size_t(QDate(c.year, 1, 1).daysInYear()));
        for (const auto &[day, texts] : days) {
            if (day == c.shownOn)
                EXPECT_EQ(texts, QStringList(c.text)) << day.toStdString();
            else
                EXPECT_TRUE(texts.isEmpty()) << day.toStdString() << ": " << texts.join(u", "_s).toStdString();
        }
    }
}

TEST(YearCalendar, entriesOfADay_keepTheSortedOrderOfTheFile)
{
    const auto days = entriesByDay(monthly(2025, {u"0101|b second"_s, u"0101|A first"_s, u"0101|c third"_s}), 2025);
    EXPECT_EQ(days.at(u"0101"_s), QStringList({u"A first"_s, u"b second"_s, u"c third"_s}));
}

TEST(YearCalendar, monthly_separatorBeforeEveryFirstDayOfAWeekThatDoesNotStartAMonth)
{
    for (const bool sunday : {false, true}) {
        SCOPED_TRACE(sunday);
        const QStringList lines = monthly(2025, {}, sunday).split(u"\r\n"_s);
        const QString weekStart = sunday ? u"Sun"_s : u"Mon"_s;
        int separators = 0;
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            const QString &next = lines.at(i + 1);
            const bool startsWeek = next.size() > 3 && next.mid(3, 3) == weekStart;
            if (lines.at(i) == u"\t----"_s) {
                ++separators;
                EXPECT_TRUE(startsWeek) << next.toStdString();
                EXPECT_FALSE(next.startsWith(u"01\t"_s));
            } else if (startsWeek) {
                EXPECT_TRUE(next.startsWith(u"01\t"_s)) << "no separator before " << next.toStdString();
            }
        }
        // 2025 has 52 Mondays, 2 of them (September, December) on the first; 52 Sundays, 1 (June) on the first
        EXPECT_EQ(separators, sunday ? 51 : 50);
    }
}

TEST(YearCalendar, weekly_sectionsWithWeekNumbersAndMonthSeparators)
{
    const HebrewYearFlags flags = HebrewFlagsOfCivilYear(2026);
    CalendarOptions o = english(2026);
    o.weekNumbers = true;
    const QString text = WeeklyCalendar(o, {}, flags);
    // 1 January 2026 is a Thursday in ISO week 1
    EXPECT_TRUE(text.startsWith(u"W 1 - January 2026\r\n\r\n01\tThu\t\r\n"_s));
    EXPECT_TRUE(text.contains(u"04\tSun\t\r\n--\r\nW 2 - January 2026\r\n\r\n05\tMon\t\r\n"_s));
    // 1 February 2026 is a Sunday: a separator line, not a new section
    EXPECT_TRUE(text.contains(u"31\tSat\t\r\n\t----\r\n01\tSun\t\r\n"_s));
    // 28 December 2026 is in week 53
    EXPECT_TRUE(text.contains(u"--\r\nW 53 - December 2026\r\n\r\n28\tMon\t\r\n"_s));
    EXPECT_EQ(text.count(u"--\r\nW "_s), 52);

    o.weekNumbers = false;
    o.weekStartsSunday = true;
    const QString plain = WeeklyCalendar(o, {}, flags);
    EXPECT_TRUE(plain.startsWith(u"January 2026\r\n\r\n01\tThu\t\r\n"_s));
    EXPECT_TRUE(plain.contains(u"03\tSat\t\r\n--\r\nJanuary 2026\r\n\r\n04\tSun\t\r\n"_s));
    EXPECT_FALSE(plain.contains(u"W "_s));
}

TEST(YearCalendar, hebrewDaysOfWholeCalendars_matchIcu)
{
    // an entry for every Hebrew day that is never moved; each civil day must show
    // the one of its Hebrew day
    QStringList everyDay;
    for (int month = 1; month <= 13; ++month)
        for (int day = 1; day <= 30; ++day)
            everyDay << u"\u00B0"_s + mmdd(month, day) + u"|"_s + mmdd(month, day);
    for (const int year : {2023, 2024, 2025, 2026}) {
        SCOPED_TRACE(year);
        const HebrewYearFlags flags = HebrewFlagsOfCivilYear(year);
        const auto days = entriesByDay(monthly(year, everyDay), year);
        ASSERT_EQ(days.size(), size_t(QDate(year, 1, 1).daysInYear()));
        int checked = 0;
        for (const auto &[day, texts] : days) {
            const QDate date(year, day.left(2).toInt(), day.mid(2).toInt());
            const auto [month, hday] = icuHebrew(date);
            const QString expected = mmdd(month, hday);
            // the two entries the calendar leaves aside in some years
            if ((flags.kislevFull && expected == u"0714"_s) || (!flags.kislevFull && expected == u"0401"_s)) {
                EXPECT_TRUE(texts.isEmpty());
                continue;
            }
            EXPECT_EQ(texts, QStringList(expected)) << date.toString(Qt::ISODate).toStdString();
            ++checked;
        }
        EXPECT_GE(checked, 364);
    }
}
