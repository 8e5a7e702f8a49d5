#pragma once
// A whole civil year as the text of one note: one line per day with the user's
// anniversaries below it, in sections per month or per week that are separated
// by the note delimiter, so that the note can later be split into one note per
// section.
//
// Anniversary lines (from "Anniversaries.fvl"):
//   MMDD|text    a civil day
//   *MMDD|text   a Hebrew day (month numbers 1 Tishri .. 13 Elul), moved the
//                way the Hebrew calendar moves its days in the year
//   °MMDD|text   a Hebrew day that is never moved
// A text that starts with a four-digit year has every "{{#}}" replaced by the
// number of years since then.

#include "dates/HebrewYearFlags.h"

#include <QLocale>
#include <QString>
#include <QStringList>

namespace folivo {

// The lines of the anniversaries file that take part, sorted without case, each
// moved by the first rule of the year that applies: Adar I entries to Adar in a
// common Hebrew year, 9 Av and 17 Tammuz a day later when 9 Av is a Sabbath, the
// days after a short Kislev one day on, 27 Nisan and 4 Iyar next to a Sabbath,
// and 29 February to 28 February in a common civil year.
QStringList YearAnniversaries(QStringList fileLines, int year, const HebrewYearFlags &flags);

struct CalendarOptions {
    int year = 0;
    bool weekStartsSunday = false; // else Monday
    bool weekNumbers = false;      // weekly calendar: "W <ISO week> - " before the heading
    QString delimiter;             // the note delimiter between sections
    QLocale locale;                // month and weekday names
};

// One section per month: a separator line before each first day of a week that
// is not the first of its month.
QString MonthlyCalendar(const CalendarOptions &options, const QStringList &anniversaries, const HebrewYearFlags &flags);
// One section per week: a separator line before each first of a month that does
// not start a week.
QString WeeklyCalendar(const CalendarOptions &options, const QStringList &anniversaries, const HebrewYearFlags &flags);

} // namespace folivo
