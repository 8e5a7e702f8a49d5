#include "dates/HebrewCalendar.h"

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace folivo {

namespace {

// Julian day of the day before 1 January of year 1 (proleptic Gregorian).
constexpr qint64 julianDayOfDayZero = 1721425;

// HebrewYearStart counts from a point two days before day number 1 of the
// Hebrew epoch; this brings it onto the civil day numbers.
constexpr qint64 yearStartToDayNumber = 1373429;

// Letters of the Hebrew block, by their values as numerals.
constexpr char16_t unitLetters[10] = {0, u'\u05D0', u'\u05D1', u'\u05D2', u'\u05D3',
                                      u'\u05D4', u'\u05D5', u'\u05D6', u'\u05D7', u'\u05D8'};
constexpr char16_t tensLetters[10] = {0, u'\u05D9', u'\u05DB', u'\u05DC', u'\u05DE',
                                      u'\u05E0', u'\u05E1', u'\u05E2', u'\u05E4', u'\u05E6'};

// Division rounded down. For years from 1 on every quantity below is positive
// and this is the plain truncating division; rounding down also keeps the
// years before the epoch in order, so that days before it still convert.
constexpr qint64 floorDiv(qint64 a, qint64 b)
{
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

constexpr qint64 floorMod(qint64 a, qint64 b)
{
    return a - b * floorDiv(a, b);
}

} // namespace

qint64 DayNumber(QDate date)
{
    return date.toJulianDay() - julianDayOfDayZero;
}

QDate DateOfDayNumber(qint64 dayNumber)
{
    return QDate::fromJulianDay(dayNumber + julianDayOfDayZero);
}

bool IsHebrewLeapYear(int year)
{
    return floorMod(7 * qint64(year) + 1, 19) < 7;
}

qint64 HebrewYearStart(int year)
{
    // Months from the epoch to the molad of Tishri, then the molad itself in
    // hours and parts (1080 parts to the hour).
    const qint64 before = qint64(year) - 1;
    const qint64 cycles = floorDiv(before, 19);
    const qint64 inCycle = floorMod(before, 19);
    const qint64 months = 235 * cycles + 12 * inCycle + (7 * inCycle + 1) / 19;
    const qint64 parts = 204 + 793 * floorMod(months, 1080);
    const qint64 hours = 5 + 12 * months + 793 * floorDiv(months, 1080) + parts / 1080;
    qint64 day = 1 + 29 * months + floorDiv(hours, 24);
    const qint64 conjunction = 1080 * floorMod(hours, 24) + parts % 1080;
    const qint64 weekday = floorMod(day, 7);

    // A molad at or after noon, a Tuesday molad late enough in a common year
    // (else the year would have 356 days) and a Monday molad late enough after
    // a leap year (else that year would have 382 days) move the new year by a day.
    if (conjunction >= 19440
        || (weekday == 2 && conjunction >= 9924 && !IsHebrewLeapYear(year))
        || (weekday == 1 && conjunction >= 16789 && IsHebrewLeapYear(year - 1)))
        ++day;
    // The new year never falls on a Sunday, Wednesday or Friday.
    const qint64 newYearWeekday = floorMod(day, 7);
    if (newYearWeekday == 0 || newYearWeekday == 3 || newYearWeekday == 5)
        ++day;
    return day;
}

qint64 HebrewYearEve(int year)
{
    return HebrewYearStart(year) - yearStartToDayNumber;
}

int HebrewYearLength(int year)
{
    return int(HebrewYearStart(year + 1) - HebrewYearStart(year));
}

namespace {

int monthLength(int month, int yearLength)
{
    switch (month) {
    case Tishri: case Shvat: case Nisan: case Sivan: case Av:
        return 30;
    case Tevet: case Adar: case Iyar: case Tammuz: case Elul:
        return 29;
    case Cheshvan:
        return yearLength % 10 == 5 ? 30 : 29;
    case Kislev:
        return yearLength % 10 == 3 ? 29 : 30;
    case AdarI:
        return yearLength > 355 ? 30 : 0;
    default:
        return 0;
    }
}

} // namespace

int HebrewMonthLength(int year, int month)
{
    return monthLength(month, HebrewYearLength(year));
}

HebrewDateFields HebrewDate(qint64 dayNumber)
{
    // First guess from the mean civil year; it is right or one year short. The
    // loops keep the result right even where the guess drifts further.
    int year = int(std::ceil(double(dayNumber) / 365.2422)) + 3760;
    while (HebrewYearEve(year + 1) < dayNumber)
        ++year;
    while (HebrewYearEve(year) >= dayNumber)
        --year;

    const qint64 start = HebrewYearEve(year);
    const int length = int(HebrewYearEve(year + 1) - start);

    HebrewDateFields result;
    result.year = year;
    result.leap = length > 355;
    int day = int(dayNumber - start); // 1 for 1 Tishri
    int month = Tishri;
    while (monthLength(month, length) < day) {
        day -= monthLength(month, length);
        ++month;
    }
    result.month = month;
    result.day = day;
    return result;
}

HebrewDateFields HebrewDate(QDate date)
{
    return HebrewDate(DayNumber(date));
}

QDate HebrewToCivil(int year, int month, int day)
{
    const qint64 start = HebrewYearEve(year);
    const int length = int(HebrewYearEve(year + 1) - start);
    if (month < Tishri || month > Elul || day < 1 || day > monthLength(month, length))
        return {};
    qint64 dayNumber = start + day;
    for (int m = Tishri; m < month; ++m)
        dayNumber += monthLength(m, length);
    return DateOfDayNumber(dayNumber);
}

QString HebrewMonthNameLatin(int month, bool leap)
{
    static const std::array<QString, 13> names = {
        u"Tishri"_s, u"Cheshvan"_s, u"Kislev"_s, u"Tevet"_s, u"Shvat"_s, u"Adar I"_s, u"Adar"_s,
        u"Nisan"_s, u"Iyar"_s,  u"Sivan"_s, u"Tammuz"_s, u"Av"_s, u"Elul"_s,
    };
    if (month < Tishri || month > Elul)
        return {};
    if (month == Adar && leap)
        return u"Adar II"_s;
    return names[month - 1];
}

QString HebrewMonthNameHebrew(int month, bool leap)
{
    static const std::array<QString, 13> names = {
        u"\u05EA\u05E9\u05E8\u05D9"_s,              // Tishri
        u"\u05D7\u05E9\u05D5\u05DF"_s,              // Cheshvan
        u"\u05DB\u05E1\u05DC\u05D5"_s,              // Kislev
        u"\u05D8\u05D1\u05EA"_s,                    // Tevet
        u"\u05E9\u05D1\u05D8"_s,                    // Shvat
        u"\u05D0\u05D3\u05E8 \u05D0'"_s,            // Adar I
        u"\u05D0\u05D3\u05E8"_s,                    // Adar
        u"\u05E0\u05D9\u05E1\u05DF"_s,              // Nisan
        u"\u05D0\u05D9\u05D9\u05E8"_s,              // Iyar
        u"\u05E1\u05D9\u05D5\u05DF"_s,              // Sivan
        u"\u05EA\u05DE\u05D5\u05D6"_s,              // Tammuz
        u"\u05D0\u05D1"_s,                          // Av
        u"\u05D0\u05DC\u05D5\u05DC"_s,              // Elul
    };
    if (month < Tishri || month > Elul)
        return {};
    if (month == Adar && leap)
        return u"\u05D0\u05D3\u05E8 \u05D1'"_s; // Adar II
    return names[month - 1];
}

QString HebrewDayNumeral(int day)
{
    if (day < 1 || day > 30)
        return u"?"_s;
    const int tens = day / 10;
    const int units = day % 10;
    // A single letter takes an apostrophe after it, two letters a double quote
    // between them; 15 and 16 are written 9+6 and 9+7, never with the letters
    // of the divine name.
    if (units == 0)
        return QString(QChar(tensLetters[tens])) + u'\'';
    if (tens == 0)
        return QString(QChar(unitLetters[units])) + u'\'';
    if (day == 15 || day == 16)
        return QString(QChar(unitLetters[9])) + u'"' + QChar(unitLetters[day - 9]);
    return QString(QChar(tensLetters[tens])) + u'"' + QChar(unitLetters[units]);
}

QString HebrewYearNumeral(int year)
{
    QString numeral;
    switch (year >= 5500 && year <= 5999 ? year / 100 % 10 : -1) {
    case 9: numeral = u"\u05EA\u05EA\u05E7"_s; break; // 900
    case 8: numeral = u"\u05EA\u05EA"_s; break;       // 800
    case 7: numeral = u"\u05EA\u05E9"_s; break;       // 700
    case 6: numeral = u"\u05EA\u05E8"_s; break;       // 600
    case 5: numeral = u"\u05EA\u05E7"_s; break;       // 500
    default: numeral = u"??"_s; break;
    }
    const int lastTwo = int(floorMod(year, 100));
    if (lastTwo == 15 || lastTwo == 16) {
        numeral += QChar(unitLetters[9]);
        numeral += QChar(unitLetters[lastTwo - 9]);
    } else {
        if (lastTwo / 10)
            numeral += QChar(tensLetters[lastTwo / 10]);
        if (lastTwo % 10)
            numeral += QChar(unitLetters[lastTwo % 10]);
    }
    numeral.insert(numeral.size() - 1, u'"');
    return numeral;
}

QString HebrewDateLatin(QDate date)
{
    const HebrewDateFields h = HebrewDate(date);
    return u"%1. %2 %3"_s.arg(h.day, 2, 10, QLatin1Char('0'))
        .arg(HebrewMonthNameLatin(h.month, h.leap))
        .arg(h.year);
}

QString HebrewDateHebrew(QDate date)
{
    const HebrewDateFields h = HebrewDate(date);
    return HebrewDayNumeral(h.day) + u' ' + HebrewMonthNameHebrew(h.month, h.leap) + u' '
        + HebrewYearNumeral(h.year);
}

} // namespace folivo
