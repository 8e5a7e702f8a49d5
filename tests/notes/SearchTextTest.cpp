// Finding terms, lower-casing and splitting a selection into terms.
#include "notes/LowerCase.h"
#include "notes/SearchEngine.h"
#include "notes/SearchText.h"

#include <gtest/gtest.h>

using namespace folivo;

namespace {

QString u8(const char *text) { return QString::fromUtf8(text); }

// The plain search any fast finder must agree with.
qsizetype naiveFind(const QString &text, const QString &term, qsizetype from)
{
    for (qsizetype i = from; i + term.size() <= text.size(); ++i) {
        if (QStringView(text).sliced(i, term.size()) == term)
            return i;
    }
    return -1;
}

} // namespace

TEST(SearchText, findTerm_agreesWithPlainSearchAtEveryPlace)
{
    // terms at the start, across the 8-character blocks, at the very end, and
    // near misses that share first and last character
    const QString text = u8("abcdefghijabcXefgh garden gardXn gardengarden ünïcode\x7f" "end");
    const QStringList terms = {u8("a"), u8("ab"), u8("abc"), u8("garden"), u8("gardengarden"), u8("n gardXn g"),
                               u8("end"), u8("d"), u8("\x7f" "e"), u8("ünï"), u8("zz"), u8("abcdefghijabcXefgh garden"),
                               u8("gardXen")};
    for (const QString &term : terms) {
        for (qsizetype from = 0; from <= text.size(); ++from)
            ASSERT_EQ(FindTerm(text, term, from), naiveFind(text, term, from))
                << term.toStdString() << " from " << from;
    }
}

TEST(SearchText, findTerm_termLongerThanText_isNotFound)
{
    EXPECT_EQ(FindTerm(u"abc", u"abcd"), -1);
    EXPECT_EQ(FindTerm(u"", u"a"), -1);
    EXPECT_EQ(FindTerm(u"abc", u""), 0);
}

TEST(SearchText, findTerm_termOf10000Characters)
{
    const QString term(10000, QLatin1Char('x'));
    const QString text = QString(5000, QLatin1Char('x')) + QLatin1Char('y') + QString(10000, QLatin1Char('x'));
    EXPECT_EQ(FindTerm(text, term), 5001);
    EXPECT_EQ(FindTerm(text.left(14000), term), -1);
}

TEST(LowerCase, lowerCaseText_equalsQtForEveryCharacter)
{
    // every character of the BMP, in blocks that mix ASCII and others, plus a
    // character beyond the BMP and the one with a two-character lower case
    QString all;
    for (char32_t c = 0; c < 0x10000; ++c) {
        if (c < 0xD800 || c > 0xDFFF)
            all += QChar(char16_t(c));
    }
    for (qsizetype at = 0; at < all.size(); at += 997) {
        const QString piece = all.mid(at, 997);
        ASSERT_EQ(LowerCaseText(piece), piece.toLower()) << "block at " << at;
    }
    const QString special = u8("ABC\u0130DEF \U0001040E Zürich ÄÖÜ ΣΑΣ");
    EXPECT_EQ(LowerCaseText(special), special.toLower());
    EXPECT_EQ(LowerCaseText(u8("APPLE Pineapple")), u8("apple pineapple"));
}

TEST(LowerCaseCache, renewsOnlyTheNoteThatChanged)
{
    QStringList notes = {u8("Apple"), u8("PEAR"), u8("Plum")};
    LowerCaseCache cache;
    cache.refresh(notes);
    EXPECT_EQ(cache.madeCount(), 3);
    cache.resetMadeCount();

    notes[1] = u8("GRAPE"); // an edit that nobody reported
    EXPECT_EQ(cache.lower(notes, 1), u8("grape"));
    notes[2].append(u8("S"));
    EXPECT_EQ(cache.lower(notes, 2), u8("plums"));
    EXPECT_EQ(cache.lower(notes, 0), u8("apple"));
    EXPECT_EQ(cache.madeCount(), 2);
}

TEST(LowerCaseCache, insertRemoveAndMove_keepTheOtherCopies)
{
    QStringList notes = {u8("A"), u8("B"), u8("C"), u8("D")};
    LowerCaseCache cache;
    cache.refresh(notes);
    cache.resetMadeCount();

    notes.insert(1, u8("NEW"));
    cache.noteInserted(1);
    notes.removeAt(3); // C
    cache.noteRemoved(3);
    notes.move(0, 3);
    cache.noteMoved(0, 3);
    cache.refresh(notes);
    EXPECT_EQ(cache.madeCount(), 1); // only the inserted note
    for (int i = 0; i < notes.size(); ++i)
        EXPECT_EQ(cache.lower(notes, i), notes.at(i).toLower());

    // a wrong report costs a renewal, never a stale copy
    cache.noteMoved(0, 2);
    for (int i = 0; i < notes.size(); ++i)
        EXPECT_EQ(cache.lower(notes, i), notes.at(i).toLower());
}

struct SplitCase {
    const char *text;
    const char *terms;
};

class SplitIntoTermsTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitIntoTermsTest, givesTermsJoinedByTheLinkDelimiter)
{
    EXPECT_EQ(SplitIntoTerms(u8(GetParam().text)), u8(GetParam().terms));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitIntoTermsTest,
    testing::Values(SplitCase{"red, green (blue.", "red¦green¦blue"},
                    SplitCase{"  one\r\ntwo\tthree  ", "one¦two¦three"},
                    // all 27 fixed delimiters
                    SplitCase{"a\rb\nc\td e!f,g.h;i:j(k)l[m]n{o}p+q-r=s*t/u\\v|w\"x»y«z'ä?ö",
                              "a¦b¦c¦d¦e¦f¦g¦h¦i¦j¦k¦l¦m¦n¦o¦p¦q¦r¦s¦t¦u¦v¦w¦x¦y¦z¦ä¦ö"},
                    // the marker characters: _ ° < ~ ^ and the link delimiter itself
                    SplitCase{"a_b°c<d~e^f¦g", "a¦b¦c¦d¦e¦f¦g"},
                    SplitCase{"¦¦apple¦¦¦pear¦", "apple¦pear"},
                    // only delimiters, only blanks, nothing
                    SplitCase{" ,.;:!?()[]{}¦", ""}, SplitCase{"      ", ""}, SplitCase{"", ""},
                    SplitCase{"one", "one"}, SplitCase{"e-mail: x@y.org", "e¦mail¦x@y¦org"}));

TEST(SplitIntoTerms, markerSettingsAreDelimitersToo)
{
    SearchMarkers markers;
    markers.tag = u8("#");
    markers.lnk = u8("§");
    markers.dlm = u8("%&");
    EXPECT_EQ(SplitIntoTerms(u8("a#b§c%d&e f"), markers), u8("a§b§c§d§e§f"));
    // "|" is one of the fixed delimiters whatever the tag symbol is
    EXPECT_EQ(SplitIntoTerms(u8("a|b"), markers), u8("a§b"));
}

TEST(SplitIntoTerms, longTextWithoutDelimiter_staysWhole)
{
    const QString text(10000, QLatin1Char('k'));
    EXPECT_EQ(SplitIntoTerms(text), text);
}
