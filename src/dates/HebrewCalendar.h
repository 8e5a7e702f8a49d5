#pragma once
// The Hebrew calendar: conversion of a civil day to the Hebrew date and back,
// the leap-year and new-year rules, month lengths, and the two ways a Hebrew
// date is written (Latin letters, and Hebrew letters with Hebrew numerals).
// Shared by the note manager (placeholders, year calendars) and yomano.
//
// Day numbers count civil days of the proleptic Gregorian calendar from
// 1 January of year 1, that day being 1 (30 December 1899 is 693594). The
// Hebrew day is not shifted at nightfall: only the civil date counts.
// The calendar begins on 1 Tishri of year 1 (7 October 3761 BC, Julian); days
// before it are counted back into year 0 and below, which nothing shows.

#include <QDate>
#include <QString>

namespace folivo {

// Hebrew month numbers: the same 13 slots in leap and common years; month 6
// (Adar I) is empty in a common year and month 7 is then plain Adar.
enum HebrewMonth : int {
    Tishri = 1,
    Cheshvan = 2,
    Kislev = 3,
    Tevet = 4,
    Shvat = 5,
    AdarI = 6,
    Adar = 7, // Adar II in a leap year
    Nisan = 8,
    Iyar = 9,
    Sivan = 10,
    Tammuz = 11,
    Av = 12,
    Elul = 13,
};

// One Hebrew date; leap says whether its year has 13 months.
struct HebrewDateFields {
    int year = 0;
    int month = 0;
    int day = 0;
    bool leap = false;

    friend bool operator==(const HebrewDateFields &, const HebrewDateFields &) = default;
};

// Civil date <-> day number. QDate does the civil arithmetic.
qint64 DayNumber(QDate date);
QDate DateOfDayNumber(qint64 dayNumber);

// True when the Hebrew year has 13 months: (7 * year + 1) mod 19 < 7.
bool IsHebrewLeapYear(int year);

// Days from the Hebrew epoch to the new year (1 Tishri) of the year, after the
// postponements. HebrewYearStart(y) - 1373429 is the day number of 29 Elul of
// year y - 1, the last day before the year begins.
qint64 HebrewYearStart(int year);

// Day number of the last day of the year before (the day before 1 Tishri).
qint64 HebrewYearEve(int year);

// Days in the Hebrew year: 353, 354, 355 (common) or 383, 384, 385 (leap).
int HebrewYearLength(int year);

// Days in a month of the year (0 for Adar I in a common year and for numbers
// outside 1..13).
int HebrewMonthLength(int year, int month);

// The Hebrew date of a civil day.
HebrewDateFields HebrewDate(qint64 dayNumber);
HebrewDateFields HebrewDate(QDate date);

// The civil day of a Hebrew date; an invalid QDate when the month or the day
// does not exist in that year (e.g. 30 Kislev in a deficient year).
QDate HebrewToCivil(int year, int month, int day);

// Month names as the program writes them.
QString HebrewMonthNameLatin(int month, bool leap);
QString HebrewMonthNameHebrew(int month, bool leap);

// Hebrew numerals: a day of the month (1..30, "?" otherwise) and a year with
// its thousands left out ("??" for the hundreds outside 5500..5999).
QString HebrewDayNumeral(int day);
QString HebrewYearNumeral(int year);

// "01. Tishri 5785" for 3 October 2024.
QString HebrewDateLatin(QDate date);
// The day and the year in Hebrew numerals with the Hebrew month name between
// them; 3 October 2024 gives  א' תשרי תשפ"ה  (in logical order).
QString HebrewDateHebrew(QDate date);

} // namespace folivo
