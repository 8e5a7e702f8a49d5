// Loose dates as users type them after an alarm marker: field orders of the date
// format, two- and four-digit years, missing parts filled from today, impossible
// dates.
#include "notes/LooseDate.h"

#include <gtest/gtest.h>

using namespace folivo;

namespace {

struct LooseCase {
    const char *format;
    const char *text;
    bool fill;
    const char *expected;
};

std::ostream &operator<<(std::ostream &out, const LooseCase &c)
{
    return out << c.format << " '" << c.text << "' fill=" << c.fill;
}

// today is 14 December 2025 throughout
const QDate kToday(2025, 12, 14);

class LooseDateTable : public ::testing::TestWithParam<LooseCase> {};

} // namespace

TEST_P(LooseDateTable, readsTheDateOrNothing)
{
    const LooseCase &c = GetParam();
    EXPECT_EQ(ParseLooseDate(QString::fromUtf8(c.text), c.fill, QString::fromUtf8(c.format), kToday),
              QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LooseDateTable,
    ::testing::Values(
        // day, month, year
        LooseCase{"dd.mm.yyyy", "24.12.2025", false, "20251224"},
        LooseCase{"dd.mm.yyyy", "1.2.2026", false, "20260201"},
        LooseCase{"dd.mm.yyyy", "10/12/2025", true, "20251210"},
        LooseCase{"dd.mm.yyyy", "10-12-2025", true, "20251210"},
        LooseCase{"dd.mm.yyyy", "24.12.", true, "20251224"},
        LooseCase{"dd.mm.yyyy", "24.12.", false, ""},
        LooseCase{"dd.mm.yyyy", "13.", true, "20251213"},
        LooseCase{"dd.mm.yyyy", "13.", false, ""},
        LooseCase{"dd.mm.yyyy", "13", true, ""},   // a lone number is the year, the day is 0
        LooseCase{"dd.mm.yyyy", "24.12", true, "00121224"}, // the year 12, this month
        LooseCase{"dd.mm.yyyy", "1.1", true, "00011201"},
        LooseCase{"dd.mm.yyyy", "24.12.24", false, "00241224"}, // two-digit year stays
        LooseCase{"dd.mm.yyyy", "24.12.0024", false, "00241224"},
        LooseCase{"dd.mm.yyyy", "31.02.2025", true, ""},
        LooseCase{"dd.mm.yyyy", "29.02.2024", false, "20240229"},
        LooseCase{"dd.mm.yyyy", "29.02.2025", false, ""},
        LooseCase{"dd.mm.yyyy", "31.04.2025", true, ""},
        LooseCase{"dd.mm.yyyy", "32.12.2025", true, ""},
        LooseCase{"dd.mm.yyyy", "0.12.2025", true, ""},
        LooseCase{"dd.mm.yyyy", "15.13.2025", true, ""},
        LooseCase{"dd.mm.yyyy", "", true, ""},
        LooseCase{"dd.mm.yyyy", "abc", true, ""},
        LooseCase{"dd.mm.yyyy", ".24.12.2025", true, ""}, // leading separator: day 0
        // garbage after the year makes the third field no number: this year
        LooseCase{"dd.mm.yyyy", "24.12.2025xyz", true, "20251224"},
        LooseCase{"dd.mm.yyyy", "24.12.2025!", false, ""},
        LooseCase{"dd.mm.yyyy", "24.11.99999", false, ""},      // no year of five digits
        LooseCase{"dd.mm.yyyy", "24.11.99999999999", true, "20251124"}, // too big: no number
        LooseCase{"dd.mm.yyyy", "24..2025", true, "20251224"},  // the empty month is this month
        // month, day, year
        LooseCase{"mm/dd/yyyy", "12/24/2025", false, "20251224"},
        LooseCase{"MM/DD/YY", "2/29/2024", false, "20240229"},
        LooseCase{"m/d/yy", "12/24/", true, "20251224"},
        // year, month, day
        LooseCase{"yyyy-mm-dd", "2025-12-24", false, "20251224"},
        LooseCase{"yyyymmdd", "2025.1.5", false, "20250105"},
        LooseCase{"yyyy-mm-dd", "2025-12-", true, ""}, // the day is never filled
        // a format without all three letters reads nothing
        LooseCase{"dd.mm", "24.12.2025", true, ""},
        LooseCase{"hh:nn", "24.12.2025", true, ""}));

TEST(LooseDate, fieldOrderFollowsFirstAppearance)
{
    EXPECT_EQ(DateFieldOrder(QStringLiteral("dd.mm.yyyy")), QStringLiteral("dmy"));
    EXPECT_EQ(DateFieldOrder(QStringLiteral("yyyy-MM-dd")), QStringLiteral("ymd"));
    EXPECT_EQ(DateFieldOrder(QStringLiteral("dddd, d. mmmm yyyy")), QStringLiteral("dmy"));
    EXPECT_EQ(DateFieldOrder(QStringLiteral("mm/yyyy")), QString());
}
