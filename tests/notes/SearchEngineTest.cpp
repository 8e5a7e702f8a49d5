// Flags from search terms, the number search and the auto reduction.
#include "notes/LowerCase.h"
#include "notes/SearchEngine.h"

#include <gtest/gtest.h>

using namespace folivo;

namespace {

// With the parenthesis this is an ordinary function name, not the u8 prefix of a string literal. A
// '~' in the text becomes U+007F, the line break of the notes.
QString u8(const char *text) { return QString::fromUtf8(text).replace(u'~', QChar(0x7F)); }
QStringList notesOf(std::initializer_list<const char *> texts)
{
    QStringList out;
    for (const char *t : texts)
        out << u8(t);
    return out;
}

} // namespace

TEST(ApplySearchTerms, ignoresCase_andFindsPartsOfWords)
{
    const QStringList notes = notesOf({"APPLE pie~", "Apple~", "pineapple~", "pear~", "Äpfel~"});
    // The array must already hold one flag per note when the search is called.
    QByteArray flags(notes.size(), '0');
    LowerCaseCache cache;
    EXPECT_EQ(ApplySearchTerms(notes, flags, {u8("apple")}, cache), 3);
    EXPECT_EQ(flags, QByteArray("11100"));
    // The second search starts afresh: the three flags of "apple" are cleared and not added to.
    // "Äpfel" is found by "äpfel", so ignoring case goes beyond the ASCII letters.
    EXPECT_EQ(ApplySearchTerms(notes, flags, {u8("äpfel")}, cache), 1);
    EXPECT_EQ(flags, QByteArray("00001"));
}

TEST(ApplySearchTerms, termAcrossALineBreak_doesNotMatch)
{
    const QStringList notes = notesOf({"first line ends in a~b begins the second~", "ab~"});
    QByteArray flags(notes.size(), '0');
    LowerCaseCache cache;
    // In the first note the break stands between "a" and "b" as a character of its own, so "ab"
    // occurs only in the second note.
    EXPECT_EQ(ApplySearchTerms(notes, flags, {u8("ab")}, cache), 1);
    EXPECT_EQ(flags, QByteArray("01"));
}

TEST(ApplySearchTerms, everyTermMustOccur_blanksAndMarkersCountAsCharacters)
{
    const QStringList notes = notesOf({"red green blue~", "red blue~", "green~|work|~", "red|work|~"});
    QByteArray flags(notes.size(), '0');
    LowerCaseCache cache;
    // Both terms must be in the same note, in any place: "red green blue" and "red blue" have
    // them, "red|work|" lacks "blue".
    EXPECT_EQ(ApplySearchTerms(notes, flags, {u8("red"), u8("blue")}, cache), 2);
    EXPECT_EQ(flags, QByteArray("1100"));
    EXPECT_EQ(ApplySearchTerms(notes, flags, {u8("|work|")}, cache), 2);
    EXPECT_EQ(flags, QByteArray("0011"));
    // The term is not cut at its blank. "d g" is found where "red" meets "green", and nowhere
    // else.
    EXPECT_EQ(ApplySearchTerms(notes, flags, {u8("d g")}, cache), 1);
    EXPECT_EQ(flags, QByteArray("1000"));
}

TEST(ApplySearchTerms, noTermOrMoreThan20_changesNoFlag)
{
    const QStringList notes = notesOf({"a", "b"});
    QByteArray flags("10");
    LowerCaseCache cache;
    // -1 says that no search took place, unlike 0 for a search without a hit, and the flags of the
    // last search stay valid.
    EXPECT_EQ(ApplySearchTerms(notes, flags, {}, cache), -1);
    QStringList terms;
    for (int i = 0; i < 21; ++i)
        terms << u8("b");
    EXPECT_EQ(ApplySearchTerms(notes, flags, terms, cache), -1);
    EXPECT_EQ(flags, QByteArray("10"));
    terms.removeLast();
    // Twenty terms are still allowed, and repeating the same term does no harm: "b" is found in
    // the second note alone.
    EXPECT_EQ(ApplySearchTerms(notes, flags, terms, cache), 1);
    EXPECT_EQ(flags, QByteArray("01"));
}

TEST(ApplySearchTerms, editedNote_isSearchedInItsNewText)
{
    QStringList notes = notesOf({"apple", "pear"});
    QByteArray flags(2, '0');
    LowerCaseCache cache;
    EXPECT_EQ(ApplySearchTerms(notes, flags, {u8("pear")}, cache), 1);
    notes[0] = u8("PEAR too");
    // The cache still holds the lower case text of "apple" from the first search. It must notice
    // that the note has changed, or the count would stay at 1.
    EXPECT_EQ(ApplySearchTerms(notes, flags, {u8("pear")}, cache), 2);
}

TEST(ApplySearchTerms, longTermAndBlankTerm)
{
    const QString longTerm(10000, QLatin1Char('q'));
    QStringList notes = {QString(10001, QLatin1Char('Q')), u8("short"), u8("   ")};
    QByteArray flags(3, '0');
    LowerCaseCache cache;
    EXPECT_EQ(ApplySearchTerms(notes, flags, {longTerm}, cache), 1);
    EXPECT_EQ(flags, QByteArray("100"));
    // Three blanks are a real term and are looked for as they stand; trimming them would leave no
    // term and give -1.
    EXPECT_EQ(ApplySearchTerms(notes, flags, {u8("   ")}, cache), 1);
    EXPECT_EQ(flags, QByteArray("001"));
}

TEST(NumberSearch, ignoresTheCharactersOfTheSetting_notSlashes)
{
    const QStringList notes = notesOf({"Tel. 089 12-34 56~", "089.123.456", "089/123456", "0891234567", "no number"});
    QByteArray flags(notes.size(), '0');
    const QString number = DigitsOf(u8("089 123 456"));
    EXPECT_EQ(number, u8("089123456"));
    // The characters of the setting are skipped in the notes, so "089 12-34 56" reads as
    // 089123456. The slash is not among them and breaks up the third number. "0891234567" counts
    // because the number may be part of a longer one.
    EXPECT_EQ(ApplyNumberSearch(notes, flags, number, u8("* .-,")), 3);
    EXPECT_EQ(flags, QByteArray("11010"));
    EXPECT_EQ(DigitsOf(u8("no digit")), QString());
}

TEST(AutoReduceTerm, dropsCharactersUntilFound)
{
    const QStringList notes = notesOf({"My GARDEN~", "meeting"});
    LowerCaseCache cache;
    // Characters are dropped from the end, one at a time: "gardenxyz", "gardenxy", "gardenx", and
    // then "garden", which is found without regard to case.
    EXPECT_EQ(AutoReduceTerm(notes, u8("gardenxyz"), cache), u8("garden"));
    EXPECT_EQ(AutoReduceTerm(notes, u8("meeting"), cache), u8("meeting"));
    // When no beginning of the term is found, nothing is left and the result is empty.
    EXPECT_EQ(AutoReduceTerm(notes, u8("xyz"), cache), QString());
    // a piece that would only be found across two notes is not kept
    EXPECT_EQ(AutoReduceTerm(notes, u8("garden~me"), cache), u8("garden~"));
}
