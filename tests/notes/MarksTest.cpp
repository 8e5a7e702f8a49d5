// Bookmarks, the alarm rule and update dates in the text of notes.
#include "notes/Marks.h"

#include <gtest/gtest.h>

using namespace folivo;

namespace {

// Every '~' becomes U+007F, the line break inside a note, so no case can hold a real tilde.
QString s(const char *text) { return QString::fromUtf8(text).replace(u'~', QChar(0x7F)); }

struct DueCase {
    int year, month, day; // today
    const char *note;     // '~' stands for a line break
    bool due;
};

// GoogleTest finds this operator through the namespace of DueCase and prints a failed case with
// it; without it the message would show the raw bytes of the struct.
std::ostream &operator<<(std::ostream &out, const DueCase &c)
{
    return out << c.day << "." << c.month << "." << c.year << " '" << c.note << "'";
}

class DueRule : public ::testing::TestWithParam<DueCase> {};

} // namespace

// Each case runs with the default settings, under which "**" starts an alarm date and "|**|" is
// the alarm tag. Today comes from the case, so no result depends on the clock of the machine.
TEST_P(DueRule, decidesByTheFirstAlarmMark)
{
    const DueCase &c = GetParam();
    EXPECT_EQ(IsDue(s(c.note), MarkSettings(), QDate(c.year, c.month, c.day)), c.due);
}

// Parts missing from a date are filled in from today: on 14 December 2025 "**15." stands for 15
// December 2025 and is not yet due, while "**13." is. The closing dot counts, since "**13" alone
// is not due. A day that the calendar lacks, such as 31.02.2025, never makes a note due, and a
// date equal to today does.
INSTANTIATE_TEST_SUITE_P(
    Cases, DueRule,
    ::testing::Values(
        // around today, 14 December 2025
        DueCase{2025, 12, 14, "Call **14.12.2025 now~", true},
        DueCase{2025, 12, 14, "Call **13.12.2025~", true},
        DueCase{2025, 12, 14, "Call **15.12.2025~", false},
        DueCase{2025, 12, 14, "Call **15.12.~", false},
        DueCase{2025, 12, 14, "Call **14.12.~", true},
        DueCase{2025, 12, 14, "Call **13.~", true},
        DueCase{2025, 12, 14, "Call **15.~", false},
        DueCase{2025, 12, 14, "Call **13~", false},
        DueCase{2025, 12, 14, "Call **1.1~", true},
        DueCase{2025, 12, 14, "Call **24.12~", true},
        DueCase{2025, 12, 14, "Call **31.02.2025~", false},
        DueCase{2025, 12, 14, "Call **10/12/2025~", true},
        DueCase{2025, 12, 14, "Call **10-12-2025\tlater", true},
        DueCase{2025, 12, 14, "Call **14.12.2026~", false},
        DueCase{2025, 12, 14, "Call **14.12.24~", true}, // the year 24
        // dates at the very end of a note, without a closing line break
        DueCase{2025, 12, 14, "Call~**14.12.2025", true},
        DueCase{2025, 12, 14, "Call~**15.12.2025", false},
        DueCase{2025, 12, 14, "Call **", false},
        // garbage after the mark
        DueCase{2025, 12, 14, "Call **soon~", false},
        DueCase{2025, 12, 14, "Call **14.12.2025!!~", true},  // year no number: this year
        DueCase{2025, 12, 14, "Call **15.12.2025xyz~", false},
        DueCase{2025, 12, 14, "Call **99.99.9999~", false},
        // only the first marker counts
        DueCase{2025, 12, 14, "**20.12.2025 and **01.01.2020~", false},
        DueCase{2025, 12, 14, "**01.01.2020 and **20.12.2025~", true},
        // the alarm tag makes any note with the marker due
        DueCase{2025, 12, 14, "Call **31.12.2099 |**|~", true},
        DueCase{2025, 12, 14, "Call ** |x|~", false},
        DueCase{2025, 12, 14, "Call ** |**|x|~", true},
        DueCase{2025, 12, 14, "Call |**|~", true},
        DueCase{2025, 12, 14, "No marker at all |x|~", false},
        // tomorrow and month ends
        DueCase{2026, 1, 31, "**31.~", true},
        DueCase{2026, 1, 31, "**1.2.~", false},
        DueCase{2026, 1, 31, "**1.2.2026~", false},
        DueCase{2026, 2, 28, "**28.~", true},
        DueCase{2026, 2, 28, "**29.~", false}, // no 29 February 2026
        DueCase{2026, 2, 28, "**1.3.~", false},
        DueCase{2024, 2, 29, "**29.~", true},
        DueCase{2025, 12, 31, "**31.12.~", true},
        DueCase{2025, 12, 31, "**1.1.2026~", false},
        DueCase{2025, 12, 31, "**1.1.~", true}, // 1 January of this year
        DueCase{2026, 1, 1, "**31.12.2025~", true},
        DueCase{2026, 1, 1, "**2.1.~", false},
        DueCase{2026, 4, 30, "**31.~", false}, // no 31 April
        DueCase{2026, 5, 31, "**31.~", true}));

TEST(Marks, otherMarkersAndFormat)
{
    // All three settings differ from the defaults, so a marker or date order fixed in the code
    // would fail here.
    MarkSettings marks;
    marks.alarm = QStringLiteral("!");
    marks.tag = QStringLiteral("#");
    marks.dateFormat = QStringLiteral("yyyy-mm-dd");
    const QDate today(2025, 12, 14);
    EXPECT_TRUE(IsDue(QStringLiteral("x !2025-12-14"), marks, today));
    EXPECT_FALSE(IsDue(QStringLiteral("x !2025-12-15"), marks, today));
    // The year 2099 cannot make this note due. The tag "#!#" does: it is the alarm marker between
    // two tag characters, put together from these settings.
    EXPECT_TRUE(IsDue(QStringLiteral("x !2099 #!#"), marks, today));
    // The date text ends at the line break, so the "y" of the next line is not part of it.
    EXPECT_EQ(AlarmDateText(s("x !2025-12-15~y"), marks), QStringLiteral("2025-12-15"));
}

TEST(Marks, alarmFlags_andCount)
{
    const QStringList notes{s("a **1.12.2025~"), s("b~"), s("c **1.1.2030~"), s("d |**|~")};
    bool any = false;
    const QDate today(2025, 12, 14);
    // One character per note, in list order: 1.12.2025 has passed (1), no marker (0), 1.1.2030 is
    // still to come (0), the alarm tag (1).
    EXPECT_EQ(AlarmFlags(notes, MarkSettings(), today, &any), QByteArray("1001"));
    EXPECT_TRUE(any);
    // The count must agree with the number of '1' flags above.
    EXPECT_EQ(CountDue(notes, MarkSettings(), today), 2);
    // `any` still holds true from the first call, so the check below also proves that the function
    // writes false and does not merely leave the variable alone.
    EXPECT_EQ(AlarmFlags({s("a~"), s("b |x|~")}, MarkSettings(), today, &any), QByteArray("00"));
    EXPECT_FALSE(any);
}

namespace {

// `bookmarked` is the text expected after adding. An empty `bmt` means that a bookmark consists of
// the leading marker alone.
struct BookmarkCase {
    const char *bmt;
    const char *note;
    const char *bookmarked;
};

class BookmarkToggle : public ::testing::TestWithParam<BookmarkCase> {};

} // namespace

// The steps build on each other: the note that AddBookmark changed is the input of RemoveBookmark,
// and the result must equal the starting text character for character.
TEST_P(BookmarkToggle, addThenRemove_givesBackTheNote)
{
    const BookmarkCase &c = GetParam();
    MarkSettings marks;
    marks.bookmarkTag = QString::fromUtf8(c.bmt);
    QString note = s(c.note);
    EXPECT_TRUE(AddBookmark(note, marks));
    EXPECT_EQ(note, s(c.bookmarked));
    EXPECT_TRUE(IsBookmarked(note, marks));
    EXPECT_TRUE(RemoveBookmark(note, marks));
    EXPECT_EQ(note, s(c.note));
    EXPECT_FALSE(IsBookmarked(note, marks));
}

// The marker goes before the first character, the tag to the front of the tag area: "Title |x|"
// with "&" becomes "+Title |&|x|". A single "|" at the end of the line already counts as a tag
// area and becomes "|&|".
INSTANTIATE_TEST_SUITE_P(Cases, BookmarkToggle,
                         ::testing::Values(BookmarkCase{"", "Title |x|~", "+Title |x|~"},
                                           BookmarkCase{"&", "Title |x|~", "+Title |&|x|~"},
                                           BookmarkCase{"&", "Title~", "+Title~"}, // no tag area
                                           BookmarkCase{"&", "Title |~", "+Title |&|~"},
                                           // the tag's text elsewhere: no bookmark tag
                                           BookmarkCase{"&", "Tom & Jerry |x|~", "+Tom & Jerry |x|~"},
                                           BookmarkCase{"fav", "Title |a|b|~", "+Title |fav|a|b|~"}));

TEST(Marks, removeBookmark_keepsTagsThatOnlyBeginWithItsName)
{
    MarkSettings marks;
    marks.bookmarkTag = QStringLiteral("&");
    // The tag "&x" begins with the bookmark tag but is another tag. Only a whole "&" between two
    // bars may be removed, so just the leading "+" goes.
    QString note = QStringLiteral("+Title |&x|y|");
    EXPECT_TRUE(RemoveBookmark(note, marks));
    EXPECT_EQ(note, QStringLiteral("Title |&x|y|"));
    // a note without the marker loses only the bookmark tag
    note = QStringLiteral("Title |x|&|");
    // The bookmark tag stands last here. "&" goes together with one of its bars, so that "|x|&|"
    // closes up to "|x|", and the result is true although there was no marker to remove.
    EXPECT_TRUE(RemoveBookmark(note, marks));
    EXPECT_EQ(note, QStringLiteral("Title |x|"));
    note = QStringLiteral("Title");
    // With neither marker nor tag there is nothing to take away, which the return value reports.
    EXPECT_FALSE(RemoveBookmark(note, marks));
}

TEST(Marks, bookmarkFlags)
{
    // The marker counts only as the very first character. "b+" has it at the end and " +c" after a
    // blank, so both give '0', while a note of nothing but "+" is bookmarked.
    EXPECT_EQ(BookmarkFlags({QStringLiteral("+a"), QStringLiteral("b+"), QStringLiteral(" +c"), QStringLiteral("+")},
                            MarkSettings()),
              QByteArray("1001"));
}

namespace {

// `found` is the expected return value: whether the note has the mark at all.
struct UpdateCase {
    const char *format;
    const char *note;
    const char *expected;
    bool found;
};

class UpdateDate : public ::testing::TestWithParam<UpdateCase> {};

} // namespace

TEST_P(UpdateDate, renewsOnlyTheFirstDate)
{
    const UpdateCase &c = GetParam();
    QString note = s(c.note);
    EXPECT_EQ(RenewUpdateDate(note, QStringLiteral("^"), QString::fromUtf8(c.format), QDate(2025, 12, 14)), c.found);
    EXPECT_EQ(note, s(c.expected));
}

// What follows the mark is replaced up to the next blank, tab, line break or closing bracket,
// whether it was a date or not: "^old]x}" keeps "]x}". If such a character follows at once, the
// date is inserted: "^ [x]" becomes "^14.12.2025 [x]". An old date in another format is replaced
// just the same, and a second mark keeps its text.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpdateDate,
    ::testing::Values(UpdateCase{"dd.mm.yyyy", "Note (^01.01.2020) end~", "Note (^14.12.2025) end~", true},
                      UpdateCase{"dd.mm.yyyy", "Note ^ [x]~", "Note ^14.12.2025 [x]~", true},
                      UpdateCase{"dd.mm.yyyy", "Note ^~", "Note ^14.12.2025~", true},
                      UpdateCase{"dd.mm.yyyy", "Note ^", "Note ^14.12.2025", true},
                      UpdateCase{"dd.mm.yyyy", "<^1.1.20> and ^1.1.20~", "<^14.12.2025> and ^1.1.20~", true},
                      UpdateCase{"dd.mm.yyyy", "^old]x}~", "^14.12.2025]x}~", true},
                      UpdateCase{"dd.mm.yyyy", "^garbage\tend", "^14.12.2025\tend", true},
                      UpdateCase{"yyyy-mm-dd", "x ^01.01.2020~", "x ^2025-12-14~", true},
                      UpdateCase{"dd.mm.yyyy", "no mark~", "no mark~", false}));

TEST(UpdateDate, replacesTheWordAfterTheMark)
{
    const QString del = QString(QChar(0x7F));
    const QDate today(2026, 12, 16);
    // The note is taken by value because RenewUpdateDate changes its argument in place; the lambda
    // hands back the changed copy, so each check fits on one line.
    const auto renewed = [&](QString note) {
        RenewUpdateDate(note, QStringLiteral("^"), QStringLiteral("dd.mm.yyyy"), today);
        return note;
    };
    EXPECT_EQ(renewed(QStringLiteral("Note (^old) end") + del), QStringLiteral("Note (^16.12.2026) end") + del);
    EXPECT_EQ(renewed(QStringLiteral("x ^ y") + del), QStringLiteral("x ^16.12.2026 y") + del);
    EXPECT_EQ(renewed(QStringLiteral("x ^01.01.2020") + del), QStringLiteral("x ^16.12.2026") + del);
    EXPECT_EQ(renewed(QStringLiteral("no mark") + del), QStringLiteral("no mark") + del);
    // The mark is the last character of the note, with no text and no break behind it, so the date
    // is simply appended.
    EXPECT_EQ(renewed(QStringLiteral("end^")), QStringLiteral("end^16.12.2026"));
}
