// Sorting the stack by text, number or date after a symbol, deleting duplicates,
// and the comparison filter.
#include "notes/Compare.h"
#include "notes/LooseDate.h"
#include "notes/StackSort.h"

#include "store/StackFile.h"
#include "store/StackState.h"

#include <gtest/gtest.h>

using namespace folivo;
using namespace Qt::StringLiterals;

namespace {

// Notes go in as plain string lists, pass through a StackState and come back in a new order, as a
// shorter list or as a string of '0' and '1' flags. Sorting and comparison take the same kinds of
// key (text, number, date), looked for after an optional symbol, and both get this date reader as
// an argument. It has a fixed format and a fixed day, so no result depends on when the tests run.
// Some tests ask SortKey, NumericSortKey or CompareKey directly, to pin down the text that a
// single note or number yields.
const LooseDateReader kReadDate = [](const QString &text, bool fill) {
    return ParseLooseDate(text, fill, u"dd.mm.yyyy"_s, QDate(2026, 12, 16));
};

// The bar stands for the line break inside a note, so a text passed through here can't hold a real
// bar.
QString N(const char *text)
{
    QString s = QString::fromUtf8(text);
    s.replace(u'|', kNoteBreak);
    return s;
}

// The flags start as '1' to prove that sorting clears them: they belong to positions, and after a
// new order they would mark other notes.
QStringList sorted(const QStringList &notes, const SortOptions &options)
{
    StackState s;
    s.load(notes);
    s.FilterFlags.fill('1');
    SortStack(s, options, kReadDate);
    EXPECT_EQ(s.FilterFlags, QByteArray(notes.size(), '0'));
    return s.NoteLines;
}

// The depth is a text, like the symbol; left empty, it doesn't shorten the key.
SortOptions options(KeyKind kind, const QString &symbol, bool ascending, const QString &depth = {})
{
    SortOptions o;
    o.kind = kind;
    o.symbol = symbol;
    o.ascending = ascending;
    o.depth = depth;
    return o;
}

} // namespace

TEST(StackSort, alphanumeric_readsABookmarkedNoteAfterItsMarker)
{
    // The leading '+' is skipped, so "Beta" lands between the other two. Case doesn't decide
    // either, since by character codes "alpha" would come after "Gamma".
    const QStringList result = sorted({u"+Beta"_s, u"alpha"_s, u"Gamma"_s}, options(KeyKind::Alphanumeric, {}, true));
    EXPECT_EQ(result, QStringList({u"alpha"_s, u"+Beta"_s, u"Gamma"_s}));
    EXPECT_EQ(sorted({u"+Beta"_s, u"alpha"_s, u"Gamma"_s}, options(KeyKind::Alphanumeric, {}, false)),
              QStringList({u"Gamma"_s, u"+Beta"_s, u"alpha"_s}));
}

TEST(StackSort, alphanumeric_afterASymbol_withinTheDepth)
{
    // keys "b", "a", "c...": the depth of 1 makes "ab" and "a" equal, stack order stays
    const QStringList notes = {u"x #b"_s, u"y #ab"_s, u"z #a"_s, u"no symbol"_s};
    EXPECT_EQ(sorted(notes, options(KeyKind::Alphanumeric, u"#"_s, true, u"1"_s)),
              QStringList({u"y #ab"_s, u"z #a"_s, u"x #b"_s, u"no symbol"_s}));
    // the key stops before the first line break
    EXPECT_EQ(SortKey(N("#ab|cd"), options(KeyKind::Alphanumeric, u"#"_s, true), kReadDate), u"ab"_s);
    // A tab in the key counts as a blank.
    EXPECT_EQ(SortKey(u"a\tb"_s, options(KeyKind::Alphanumeric, {}, true), kReadDate), u"a b"_s);
}

TEST(StackSort, numeric_defaultDescendingBoxGivesSmallestFirst)
{
    const QStringList notes = {u"a #10"_s, u"b #9"_s, u"c #-2"_s};
    // The numeric keys run against the numbers, so ascending = false gives -2, 9, 10. That 9 comes
    // before 10 also shows that values are compared and not digits, as "10" would come before "9"
    // in a text order.
    EXPECT_EQ(sorted(notes, options(KeyKind::Numeric, u"#"_s, false)),
              QStringList({u"c #-2"_s, u"b #9"_s, u"a #10"_s}));
    EXPECT_EQ(sorted(notes, options(KeyKind::Numeric, u"#"_s, true)),
              QStringList({u"a #10"_s, u"b #9"_s, u"c #-2"_s}));
}

TEST(StackSort, numericKeys_haveOneLengthAndReverseOrder)
{
    // The key is 9999999999 minus the value, padded with zeros to a fixed width so that comparing
    // texts equals comparing numbers. For 12.5 that gives 9999999986.5, for -2 it gives
    // 10000000001; the bigger number has the smaller key.
    EXPECT_EQ(NumericSortKey(0), u"009999999999.0000000000000"_s);
    EXPECT_EQ(NumericSortKey(-2), u"010000000001.0000000000000"_s);
    EXPECT_EQ(NumericSortKey(12.5), u"009999999986.5000000000000"_s);
    // no number, or a text that is not one, counts as 0
    const SortOptions o = options(KeyKind::Numeric, u"#"_s, false);
    EXPECT_EQ(SortKey(u"#abc"_s, o, kReadDate), NumericSortKey(0));
    EXPECT_EQ(SortKey(u"#1.2.3"_s, o, kReadDate), NumericSortKey(0));
    // The number may stand behind other words, and what follows it is ignored.
    EXPECT_EQ(SortKey(u"#price 7.5 EUR"_s, o, kReadDate), NumericSortKey(7.5));
    // the depth limits where the number is looked for
    EXPECT_EQ(SortKey(u"#12345"_s, options(KeyKind::Numeric, u"#"_s, false, u"2"_s), kReadDate), NumericSortKey(12));
}

TEST(StackSort, byDate_descendingPutsNotesWithoutDateLast)
{
    const QStringList notes = {u"x *15.01.2024 later"_s, u"no date"_s, u"y *01.02.2024"_s};
    // Date keys are written year first, 20240201 and 20240115, so their text order is the order of
    // the days.
    EXPECT_EQ(sorted(notes, options(KeyKind::Date, u"*"_s, false)),
              QStringList({u"y *01.02.2024"_s, u"x *15.01.2024 later"_s, u"no date"_s}));
    EXPECT_EQ(SortKey(u"x *15.01.2024 later"_s, options(KeyKind::Date, u"*"_s, false), kReadDate), u"20240115"_s);
    // A letter stuck to the short form 1.2.2024 makes it unreadable and the key empty. The full
    // form 01.02.2024 is still read with letters behind it, as the last check shows.
    EXPECT_EQ(SortKey(N("*1.2.2024x|next"), options(KeyKind::Date, u"*"_s, false), kReadDate), QString());
    // After a readable date the key ends at the blank; neither "x" nor the next line gets into it.
    EXPECT_EQ(SortKey(N("*01.02.2024 x|next"), options(KeyKind::Date, u"*"_s, false), kReadDate), u"20240201"_s);
    // what follows the date inside the same word stays part of the key
    EXPECT_EQ(SortKey(u"*01.02.2024abc"_s, options(KeyKind::Date, u"*"_s, false), kReadDate), u"20240201abc"_s);
}

TEST(StackSort, deleteDuplicates_ignoresCase_keepsTheFirst_andSorts)
{
    StackState s;
    s.load({u"b"_s, u"A"_s, u"c"_s, u"a"_s, u"B"_s});
    s.FilterFlags = "10101";
    // The result is the number of deleted notes, here "a" and "B". The first spelling of each text
    // stays, "A" and "b", and the rest is sorted.
    EXPECT_EQ(DeleteDuplicates(s), 2);
    EXPECT_EQ(s.NoteLines, QStringList({u"A"_s, u"b"_s, u"c"_s}));
    EXPECT_EQ(s.FilterFlags, "000");

    // Umlauts fold like other letters, so three notes become one. "Ärger" stands before "zebra",
    // though by character codes it would come after it.
    s.load({u"Ärger"_s, u"zebra"_s, u"ärger"_s, u"ÄRGER"_s});
    EXPECT_EQ(DeleteDuplicates(s), 2);
    EXPECT_EQ(s.NoteLines, QStringList({u"Ärger"_s, u"zebra"_s}));
}

TEST(StackSort, deleteDuplicates_keepsNotesThatDifferOnlyInLineBreaks)
{
    StackState s;
    // Ignoring the line break would make all three equal; just the true repeat may go. The checks
    // below leave the order of the remaining two open.
    s.load({N("one|two"), u"onetwo"_s, N("one|two")});
    EXPECT_EQ(DeleteDuplicates(s), 1);
    EXPECT_EQ(s.count(), 2);
    EXPECT_TRUE(s.NoteLines.contains(N("one|two")));
    EXPECT_TRUE(s.NoteLines.contains(u"onetwo"_s));
}

// ---- comparison

namespace {

// Gives one flag for each note in stack order, '1' for a match.
QByteArray flagsOf(const QStringList &notes, const CompareOptions &o)
{
    StackState s;
    s.load(notes);
    SetCompareFlags(s, o, kReadDate);
    return s.FilterFlags;
}

// With greaterOrEqual false the comparison asks for less than the value.
CompareOptions compare(KeyKind kind, const QString &symbol, bool greaterOrEqual, const QString &value)
{
    CompareOptions o;
    o.kind = kind;
    o.symbol = symbol;
    o.greaterOrEqual = greaterOrEqual;
    o.value = value;
    return o;
}

} // namespace

TEST(Compare, numeric)
{
    const QStringList notes = {u"price 12.50"_s, u"price 9"_s, u"no number"_s};
    // A note without a number matches in neither direction. In sorting it counts as 0, which would
    // make it less than 10 here.
    EXPECT_EQ(flagsOf(notes, compare(KeyKind::Numeric, {}, true, u"10"_s)), "100");
    EXPECT_EQ(flagsOf(notes, compare(KeyKind::Numeric, {}, false, u"10"_s)), "010");
}

TEST(Compare, alphanumeric_missingSymbolMatchesOnlyLessThan)
{
    const QStringList notes = {u"Name: Miller"_s, u"Name: adams"_s, u"nothing"_s};
    // "Miller" reaches "m" although its capital has a lower character code. The note without the
    // symbol is never greater or equal, but it does count as less.
    EXPECT_EQ(flagsOf(notes, compare(KeyKind::Alphanumeric, u": "_s, true, u"m"_s)), "100");
    EXPECT_EQ(flagsOf(notes, compare(KeyKind::Alphanumeric, u": "_s, false, u"m"_s)), "011");
}

TEST(Compare, keyIsAsLongAsTheFirstLine_andMayRunOn)
{
    CompareOptions o = compare(KeyKind::Alphanumeric, u"#"_s, true, u"x"_s);
    // The first line "ab#cd" has five characters, so the key is five characters long too. It
    // starts behind the '#' and therefore runs over the break: "cd", the break, "ef".
    EXPECT_EQ(CompareKey(N("ab#cd|ef\tgh"), o), N("cd|ef"));
    o.symbol.clear();
    // Without a symbol the key starts at the title; the bookmark sign is left out and the tab
    // becomes a blank.
    EXPECT_EQ(CompareKey(N("+Bookmarked\ttitle|body"), o), u"Bookmarked title"_s);
}

TEST(Compare, byDate)
{
    // The 31st of February doesn't exist, so that note is treated like the one without a date and
    // gets '0' in both directions.
    const QStringList notes = {u"*15.01.2024"_s, u"*01.02.2024"_s, u"*31.02.2024"_s, u"none"_s};
    EXPECT_EQ(flagsOf(notes, compare(KeyKind::Date, u"*"_s, true, u"20.01.2024"_s)), "0100");
    EXPECT_EQ(flagsOf(notes, compare(KeyKind::Date, u"*"_s, false, u"20.01.2024"_s)), "1000");
}
