// The filter as plain data: listed notes, descriptions, the filter history, the
// links made from a search and the type-ahead.
#include "notes/FilterEngine.h"

#include <gtest/gtest.h>

using namespace folivo;
using namespace Qt::StringLiterals;

namespace {
// The broken bar U+00A6 that parts the terms. The functions get it as an argument while the
// expected strings spell it out, so a change here alone makes the tests fail.
const QString kDelim = QStringLiteral("\u00A6");
}

TEST(FilterEngine, listedNotes_filterOffListsAll_onListsFlagged)
{
    // With the filter off the flags give only the number of notes: four characters list rows 0 to
    // 3, whatever they say.
    EXPECT_EQ(ListedNotes("0101", false), (QList<int>{0, 1, 2, 3}));
    EXPECT_EQ(ListedNotes("0101", true), (QList<int>{1, 3}));
    EXPECT_EQ(ListedNotes("0000", true), QList<int>{});
    EXPECT_EQ(ListedNotes("", false), QList<int>{});
}

TEST(FilterEngine, invertFlags_flipsAndTurnsAnythingElseIntoOne)
{
    // The x is neither 0 nor 1 and ends as 1, just like a 0, so 1, 0, x, 0 become 0, 1, 1, 1 in
    // place.
    QByteArray flags("10x0");
    InvertFlags(flags);
    EXPECT_EQ(flags, QByteArray("0111"));
}

TEST(FilterEngine, describeFilter_eachPlaceAndInverted)
{
    const QString date = QStringLiteral("16.12.2026  -  ");
    // The texts are those expected in the menu bar, the list header and the status bar. At most
    // one of them carries the terms, but the header has date and count in every row, even with the
    // filter off.
    struct Case {
        bool on, inverted;
        FilterPlace place;
        QString menu, header, status;
    } cases[] = {
        {false, false, FilterPlace::StatusBar, {}, date + u"12 Notes"_s, {}},
        {true, false, FilterPlace::MenuBar, u"( apple \u00A6 pear )"_s, date + u"12 Notes"_s, {}},
        {true, true, FilterPlace::MenuBar, u"inverted ( apple \u00A6 pear )"_s, date + u"12 Notes"_s, {}},
        {true, false, FilterPlace::ListHeader, {}, date + u"12 Notes:  ( apple \u00A6 pear )"_s, {}},
        {true, true, FilterPlace::ListHeader, {}, date + u"12 Notes:  inverted ( apple \u00A6 pear )"_s, {}},
        {true, false, FilterPlace::StatusBar, {}, date + u"12 Notes"_s, u" ( apple \u00A6 pear )"_s},
        {true, true, FilterPlace::StatusBar, {}, date + u"12 Notes"_s, u" inverted ( apple \u00A6 pear )"_s},
    };
    for (const Case &c : cases) {
        const FilterDisplay d = DescribeFilter(c.on, c.inverted, c.place, QStringLiteral("12"),
                                               QStringLiteral("apple \u00A6 pear"), date);
        EXPECT_EQ(d.menuBar, c.menu);
        EXPECT_EQ(d.listHeader, c.header);
        EXPECT_EQ(d.statusText, c.status);
        // The status bar is free for hints exactly when no filter text stands there, so also while
        // the terms are shown in the menu bar or the list header.
        EXPECT_EQ(d.statusIsHint, c.status.isEmpty());
    }
}

TEST(FilterEngine, historyEntry_joinsTermsWithTheDelimiterAlone)
{
    EXPECT_TRUE(IsAndFilter(QStringLiteral("apple \u00A6 pear"), kDelim));
    EXPECT_FALSE(IsAndFilter(QStringLiteral("apple"), kDelim));
    EXPECT_FALSE(IsAndFilter(kFilterManually, kDelim));
    // The blanks around each delimiter go, and three blanks part the stack name from the terms.
    EXPECT_EQ(FilterHistoryEntry(QStringLiteral("Home"), QStringLiteral("apple \u00A6 pear \u00A6 fig"), kDelim),
              QStringLiteral("Home   apple\u00A6pear\u00A6fig"));
    QString stack, terms;
    // Only the first three blanks separate: the terms hold three more, and these must come back
    // untouched.
    SplitFilterHistoryEntry(QStringLiteral("Home   a\u00A6b   c"), stack, terms);
    EXPECT_EQ(stack, QStringLiteral("Home"));
    EXPECT_EQ(terms, QStringLiteral("a\u00A6b   c"));
}

TEST(FilterEngine, historyPush_entryAtPositionThreeMovesToTopAndKeepsTheRest)
{
    FilterHistory h(6);
    h.load({u"e0"_s, u"e1"_s, u"e2"_s, u"E3"_s, u"e4"_s, u"e5"_s});
    // e3 finds E3 without regard to case and the new spelling wins. e0 to e2 move down one place,
    // while e4 and e5 stay where they were.
    EXPECT_TRUE(h.push(u"e3"_s));
    EXPECT_EQ(h.entries(), (QStringList{u"e3"_s, u"e0"_s, u"e1"_s, u"e2"_s, u"e4"_s, u"e5"_s}));
    EXPECT_TRUE(h.changed);
}

TEST(FilterEngine, historyPush_sameAsFirstIgnoringCaseChangesNothing_newOneDropsTheLast)
{
    FilterHistory h(5);
    // Six entries for five places: load cuts off the last.
    h.load({u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"ignored"_s});
    EXPECT_EQ(h.entries().last(), u"e"_s);
    // The result of push tells whether the list changed. A equals the first entry a, so nothing
    // moves and changed stays false.
    EXPECT_FALSE(h.push(u"A"_s));
    EXPECT_FALSE(h.changed);
    EXPECT_TRUE(h.push(u"new"_s));
    EXPECT_EQ(h.entries(), (QStringList{u"new"_s, u"a"_s, u"b"_s, u"c"_s, u"d"_s}));
}

TEST(FilterEngine, historyKeepsAtLeastFivePlaces_andFreePlacesAreNotListed)
{
    // A size below five is raised to five. After one push four places are still free, and nonEmpty
    // leaves them out.
    FilterHistory h(2);
    EXPECT_EQ(h.size(), 5);
    h.push(u"x"_s);
    EXPECT_EQ(h.nonEmpty(), QStringList{u"x"_s});
}

TEST(FilterEngine, links_searchLinkReplacesBlanksAndTabs_quickLinkKeepsThem)
{
    const QStringList terms{u"red apple"_s, u"a\tb"_s};
    // The stack name is lower-cased after two backslashes. The blank in a term becomes the degree
    // sign, but the tab becomes the delimiter, so the second term reads as two.
    EXPECT_EQ(SearchLinkText(u"MyStack"_s, terms, kDelim, u"\u00B0"_s),
              u"\\\\mystack\u00A6red\u00B0apple\u00A6a\u00A6b"_s);
    EXPECT_EQ(QuickLinkText(u"MyStack"_s, terms, kDelim), u"\\\\mystack\u00A6red apple\u00A6a\tb"_s);
}

TEST(FilterEngine, appendUniqueEntry_ignoresCase)
{
    QStringList list{u"\\\\home\u00A6Apple"_s};
    EXPECT_FALSE(AppendUniqueEntry(list, u"\\\\HOME\u00A6apple"_s));
    EXPECT_TRUE(AppendUniqueEntry(list, u"\\\\home\u00A6pear"_s));
    EXPECT_EQ(list.size(), 2);
}

TEST(FilterEngine, typeAhead_wrapsAndStopsAtTheSelectedRow)
{
    const QStringList titles{u"apple"_s, u"Banana"_s, u"cherry"_s, u"avocado"_s, u""_s};
    const auto titleOf = [&](int r) { return titles.at(r); };
    // The search begins below the selected row: from apple in row 0 it passes Banana and cherry
    // and stops at avocado in row 3.
    EXPECT_EQ(TypeAheadRow(5, 0, QLatin1Char('a'), titleOf), 3);
    EXPECT_EQ(TypeAheadRow(5, 3, QLatin1Char('a'), titleOf), 0); // wraps
    EXPECT_EQ(TypeAheadRow(5, 3, QLatin1Char('B'), titleOf), 1); // without case
    EXPECT_EQ(TypeAheadRow(5, 2, QLatin1Char('c'), titleOf), -1); // only itself
    EXPECT_EQ(TypeAheadRow(5, 0, QLatin1Char('z'), titleOf), -1);
    EXPECT_EQ(TypeAheadRow(0, -1, QLatin1Char('a'), titleOf), -1);
    // A blank matches no title here, not even the empty one in row 4.
    EXPECT_EQ(TypeAheadRow(5, 0, QLatin1Char(' '), titleOf), -1);
}
