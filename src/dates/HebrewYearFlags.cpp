/*
 * Walks the civil days one at a time through HebrewDate until a wanted Hebrew date turns up. The
 * three searches are independent of each other, and a flag whose search finds nothing keeps its
 * default.
 */
#include "dates/HebrewYearFlags.h"

#include "dates/HebrewCalendar.h"

#include <QDate>

namespace folivo {

namespace {

// Wide enough for the drift of Hebrew dates against the civil year: from 1 June the last day tried
// is 8 September.
constexpr int searchDays = 100;

} // namespace

HebrewYearFlags HebrewFlagsOfCivilYear(int year)
{
    HebrewYearFlags flags;
    flags.hebrewLeap = HebrewDate(QDate(year, 2, 1)).leap;

    const QDate june(year, 6, 1);
    for (int i = 0; i < searchDays; ++i) {
        const QDate day = june.addDays(i);
        const HebrewDateFields h = HebrewDate(day);
        if (h.month == Av && h.day == 9 && day.dayOfWeek() == Qt::Saturday) {
            flags.avNinthOnSaturday = true;
            break;
        }
    }

    const QDate november(year, 11, 1);
    for (int i = 0; i < searchDays; ++i) {
        const HebrewDateFields h = HebrewDate(november.addDays(i));
        // A Kislev of 29 days has no day 30, so the search then runs out.
        if (h.month == Kislev && h.day == 30) {
            flags.kislevFull = true;
            break;
        }
    }

    const QDate april(year, 4, 1);
    for (int i = 0; i < searchDays; ++i) {
        const QDate day = april.addDays(i);
        const HebrewDateFields h = HebrewDate(day);
        if (h.month == Nisan && h.day == 27
            && (day.dayOfWeek() == Qt::Friday || day.dayOfWeek() == Qt::Sunday)) {
            flags.nisan27Weekday = day.dayOfWeek();
            break;
        }
    }
    return flags;
}

} // namespace folivo
