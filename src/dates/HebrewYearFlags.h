#pragma once
// What the year calendars need to know about the Hebrew years that meet a civil
// year, to move Hebrew anniversaries the way the calendar moves its days: an
// empty Adar I, 9 Av on a Sabbath, a short Kislev, 27 Nisan next to a Sabbath.

#include <QtGlobal>

namespace folivo {

struct HebrewYearFlags {
    // The Hebrew year in which 1 February falls has 13 months.
    bool hebrewLeap = false;
    // 9 Av falls on a Saturday in the summer of the year.
    bool avNinthOnSaturday = false;
    // Kislev of the autumn of the year has 30 days.
    bool kislevFull = false;
    // Weekday of 27 Nisan in the spring when it is a Friday (5) or a Sunday (7),
    // else 0. Numbers as QDate::dayOfWeek.
    int nisan27Weekday = 0;

    friend bool operator==(const HebrewYearFlags &, const HebrewYearFlags &) = default;
};

// The flags for a civil year. Each is looked for among the 100 days that start
// on 1 February, 1 June, 1 November and 1 April of that year.
HebrewYearFlags HebrewFlagsOfCivilYear(int year);

} // namespace folivo
