// The text of the list editor split into entries, and the line order of its sort.
#include "lists/ListText.h"

#include <gtest/gtest.h>

using namespace folivo;

// A line end closes an entry and doesn't open a new one: "a\n" is one entry and "\n" is one empty
// entry, while empty text gives no entry at all. U+2029 and U+2028 split like "\n", but U+007F and
// U+00A0 stay inside the entry.
TEST(ListTextTest, splitIntoEntries_finalLineEndMakesNoEmptyEntry)
{
    const struct {
        QString text;
        QStringList entries;
    } cases[] = {
        {QString(), {}},
        {QStringLiteral("a"), {QStringLiteral("a")}},
        {QStringLiteral("a\n"), {QStringLiteral("a")}},
        {QStringLiteral("\n"), {QString()}},
        {QStringLiteral("a\n\nb"), {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {QStringLiteral("a\u2029b\u2028c"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        {QStringLiteral("x\u007Fy\u00A0z"), {QStringLiteral("x\u007Fy\u00A0z")}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SplitListText(c.text), c.entries) << c.text.toStdString();
}

TEST(ListTextTest, lineOrder_headThenNumberThenTail)
{
    // All three heads are equal once case is ignored, so the number decides: 9 comes before 10,
    // though as text "10" would come first. The two lines with 9 are then ordered by their tails,
    // the empty one before "b".
    QStringList lines{QStringLiteral("Item 10"), QStringLiteral("item 9"), QStringLiteral("Item 9b")};
    SortLines(lines, true);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("item 9"), QStringLiteral("Item 9b"), QStringLiteral("Item 10")}));

    // The head outranks the number, so "b2" stays behind "a10" although 2 is less than 10.
    QStringList mixed{QStringLiteral("b2"), QStringLiteral("a10"), QStringLiteral("a9")};
    SortLines(mixed, true);
    EXPECT_EQ(mixed, (QStringList{QStringLiteral("a9"), QStringLiteral("a10"), QStringLiteral("b2")}));
    SortLines(mixed, false);
    EXPECT_EQ(mixed, (QStringList{QStringLiteral("b2"), QStringLiteral("a10"), QStringLiteral("a9")}));
}

TEST(ListTextTest, lineOrder_cases)
{
    const struct {
        const char16_t *a;
        const char16_t *b;
        int order;
    } cases[] = {
        {u"abc", u"ABC", 0},          // upper-cased
        {u"abc", u"abc0", 0},         // no digit counts as number 0
        {u"x007", u"x7", 0},          // the number, not its digits
        {u"x99999999999999999999", u"x100000000000000000000", -1}, // longer than any integer
        {u"a_", u"aa", 1},            // upper-cased: "_" comes after "A"
        {u"a 2", u"a10", 1},          // the head decides first: "a" before "a "
        {u"", u"a", -1},
        {u"n1z", u"n1a", 1},          // the tail last
    };
    for (const auto &c : cases) {
        const QString a = QString::fromUtf16(c.a);
        const QString b = QString::fromUtf16(c.b);
        const int order = CompareLineOrder(a, b);
        // Only the sign is compared, because the comparison may return any positive or negative
        // value.
        EXPECT_EQ((order > 0) - (order < 0), c.order) << a.toStdString() << " / " << b.toStdString();
        // Swapping the two lines must flip the sign, and 0 must stay 0; a sort can't rely on an
        // order without this.
        const int back = CompareLineOrder(b, a);
        EXPECT_EQ((back > 0) - (back < 0), -c.order) << b.toStdString() << " / " << a.toStdString();
    }
}

TEST(ListTextTest, sort_keepsOrderOfEqualLines)
{
    QStringList lines{QStringLiteral("b"), QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("B")};
    SortLines(lines, true);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("B")}));
    // The input is now the ascending result A, a, b, B. Equal lines must keep that order when
    // descending too, giving b, B, A, a; simply reversing the list would give B, b, a, A.
    SortLines(lines, false);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("a")}));
}

TEST(ListTextTest, sort_agreesWithTheLineOrderOfEachPair)
{
    using namespace Qt::StringLiterals;
    // No string occurs twice here, even where two compare as equal, because the check below finds
    // each line's first position with indexOf.
    const QStringList lines{u"abc"_s, u"x7"_s, u"ABC"_s, u"a 2"_s, u"x100000000000000000000"_s, u"abc0"_s,
                            u"a_"_s, u"x007"_s, u""_s, u"n1z"_s, u"aa"_s, u"a10"_s, u"n1a"_s, u"x99999999999999999999"_s,
                            u"\u00DFtra\u00DFe"_s, u"Zebra 3"_s, u"zebra 03"_s};
    for (const bool ascending : {true, false}) {
        QStringList sorted = lines;
        SortLines(sorted, ascending);
        // Each neighbouring pair is checked against CompareLineOrder, so a sort that orders by its
        // own means must still agree with the comparison of two lines.
        for (qsizetype i = 1; i < sorted.size(); ++i) {
            const int order = CompareLineOrder(sorted.at(i - 1), sorted.at(i));
            EXPECT_TRUE(ascending ? order <= 0 : order >= 0) << sorted.at(i - 1).toStdString() << " / "
                                                             << sorted.at(i).toStdString();
            if (order == 0) { // equal lines keep their order
                EXPECT_LT(lines.indexOf(sorted.at(i - 1)), lines.indexOf(sorted.at(i)));
            }
        }
    }
}
