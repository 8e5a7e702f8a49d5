// The flags the year calendars use, for civil years whose Hebrew days are known:
// 9 Av 5782 and 5779 were Saturdays (the fast was kept on Sunday), Kislev had
// 29 days in 5781 and 5784, and 27 Nisan fell on a Sunday in 5784 and on a
// Friday in 5785 and 5781 (so the day of remembrance moved).

#include "dates/HebrewYearFlags.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace folivo;

namespace folivo {
void PrintTo(const HebrewYearFlags &f, std::ostream *os)
{
    *os << "{leap " << f.hebrewLeap << ", 9 Av Saturday " << f.avNinthOnSaturday
        << ", Kislev full " << f.kislevFull << ", 27 Nisan weekday " << f.nisan27Weekday << '}';
}
} // namespace folivo

TEST(HebrewYearFlags, knownYears)
{
    const struct {
        int year;
        HebrewYearFlags flags;
    } cases[] = {
        // 1 Feb 2019 in 5779 (leap); 9 Av = Sat 10 Aug; Kislev 5780 has 30 days; 27 Nisan Thursday
        {2019, {true, true, true, 0}},
        // 5780 common; 9 Av Thursday; Kislev 5781 has 29 days; 27 Nisan Tuesday
        {2020, {false, false, false, 0}},
        // 5781 common; 9 Av Sunday; Kislev 5782 has 30 days; 27 Nisan Friday
        {2021, {false, false, true, 5}},
        // 5782 leap; 9 Av = Sat 6 Aug; Kislev 5783 has 30 days; 27 Nisan Thursday
        {2022, {true, true, true, 0}},
        // 5783 common; 9 Av Thursday; Kislev 5784 has 29 days; 27 Nisan Tuesday
        {2023, {false, false, false, 0}},
        // 5784 leap; 9 Av Tuesday; Kislev 5785 has 30 days; 27 Nisan Sunday
        {2024, {true, false, true, 7}},
        // 5785 common; 9 Av Sunday; Kislev 5786 has 30 days; 27 Nisan Friday
        {2025, {false, false, true, 5}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HebrewFlagsOfCivilYear(c.year), c.flags) << c.year;
}
