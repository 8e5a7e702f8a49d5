// Words, the dictionaries of the system (hunspell-en-us, hunspell-de-de), the
// user's own words and the options of the spell check.
#include "proofing/SpellChecker.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace folivo;
using namespace folivo::test;
using namespace Qt::StringLiterals;

namespace {

// Cuts the spans from FindWords back out of the text, so that a test compares words in their order
// instead of offsets.
QStringList words(const QString &text)
{
    QStringList out;
    for (const WordSpan &w : FindWords(text))
        out << text.mid(w.start, w.length);
    return out;
}

// Tests that open a dictionary from here do it in an ASSERT, so they stop at once where its
// package is not installed.
const QStringList kSystem{u"/usr/share/hunspell/"_s};

} // namespace

TEST(SpellWords, wordsOfProse)
{
    EXPECT_EQ(words(u"Don't stop, it's 2026!"_s), (QStringList{u"Don't"_s, u"stop"_s, u"it's"_s}));
    // 0x7F separates words just like a tab: it is the line separator inside stored notes.
    // Apostrophes around a word are quotation marks and fall away, while the one inside Don't
    // stays.
    EXPECT_EQ(words(u"one\ttwo\u007Fthree  'quoted'"_s),
              (QStringList{u"one"_s, u"two"_s, u"three"_s, u"quoted"_s}));
    EXPECT_EQ(words(u"Straße über abc123 x-ray"_s),
              (QStringList{u"Straße"_s, u"über"_s, u"abc123"_s, u"x"_s, u"ray"_s}));
}

TEST(SpellWords, addressesAndLinksAreNoWords)
{
    EXPECT_EQ(words(u"see https://exmple.org/wrds or mial@hots.de and www.exmple.org"_s),
              (QStringList{u"see"_s, u"or"_s, u"and"_s}));
    // The C++ escapes stand for C:\Dokumnte and \\Stak¦trm. The ¦ does not end the link, otherwise
    // trm would come out as a word.
    EXPECT_EQ(words(u"file:/hom/usr/notz.txt C:\\Dokumnte \\\\Stak¦trm end"_s), (QStringList{u"end"_s}));
}

TEST(SpellWords, nextWordStartsAtOrAfterPosition)
{
    const QString text = u"alpha beta gamma"_s;
    EXPECT_EQ(NextWord(text, 0), (WordSpan{0, 5}));
    EXPECT_EQ(NextWord(text, 5), (WordSpan{6, 4}));
    // Position 7 lies inside beta (6 to 9). The rest of that word is not returned; the search goes
    // on to gamma at 11.
    EXPECT_EQ(NextWord(text, 7), (WordSpan{11, 5}));
    // 16 is the length of the text; a length of 0 says that no word is left.
    EXPECT_EQ(NextWord(text, 16).length, 0);
}

TEST(SpellChecker, englishFindsBothMistakesWithTheirCorrections)
{
    SpellChecker checker;
    ASSERT_TRUE(checker.open(u"en_US"_s, kSystem));
    const QString text = u"Thsi is a tset"_s;
    const WordSpan first = checker.nextMisspelt(text, 0);
    EXPECT_EQ(first, (WordSpan{0, 4}));
    EXPECT_TRUE(checker.suggestions(u"Thsi"_s).contains(u"This"_s));
    const WordSpan second = checker.nextMisspelt(text, first.start + first.length);
    EXPECT_EQ(second, (WordSpan{10, 4}));
    EXPECT_TRUE(checker.suggestions(u"tset"_s).contains(u"test"_s));
    EXPECT_EQ(checker.nextMisspelt(text, 14).length, 0);
    EXPECT_EQ(checker.nextMisspelt(text, 0, 8).length, 4); // "Thsi" lies before the end
    EXPECT_EQ(checker.nextMisspelt(text, 4, 12).length, 0); // "tset" does not end before it
}

TEST(SpellChecker, optionsLeaveCapitalsAndDigitsUnchecked)
{
    SpellChecker checker;
    ASSERT_TRUE(checker.open(u"en_US"_s, kSystem));
    // Without a call of setOptions, words in capitals and words with digits are passed over.
    EXPECT_FALSE(checker.isMisspelt(u"XQZW"_s));
    EXPECT_FALSE(checker.isMisspelt(u"wrdz42"_s));
    checker.setOptions(false, false);
    EXPECT_TRUE(checker.isMisspelt(u"XQZW"_s));
    EXPECT_TRUE(checker.isMisspelt(u"wrdz42"_s));
    EXPECT_FALSE(checker.isMisspelt(u"HOUSE"_s));
}

TEST(SpellChecker, germanDictionaryKnowsGermanWords)
{
    SpellChecker english;
    ASSERT_TRUE(english.open(u"en_US"_s, kSystem));
    SpellChecker german;
    ASSERT_TRUE(german.open(u"de_DE"_s, kSystem));
    EXPECT_TRUE(english.isMisspelt(u"Straße"_s));
    EXPECT_FALSE(german.isMisspelt(u"Straße"_s));
    EXPECT_FALSE(german.isMisspelt(u"Rechtschreibung"_s));
    EXPECT_TRUE(german.isMisspelt(u"Rechtschriebung"_s));
    EXPECT_TRUE(german.suggestions(u"Rechtschriebung"_s).contains(u"Rechtschreibung"_s));
}

TEST(SpellChecker, ownWordsAreKnownAgainFromTheFile)
{
    TempFolder folder;
    const QString file = folder.file(u"me_sp.txt"_s);
    {
        // The block ends this checker before the file is read, so the second one can know the
        // words from the disk alone.
        SpellChecker checker;
        ASSERT_TRUE(checker.open(u"en_US"_s, kSystem));
        checker.setPersonalFile(file);
        EXPECT_TRUE(checker.isMisspelt(u"folivo"_s));
        ASSERT_TRUE(checker.addWord(u"folivo"_s));
        ASSERT_TRUE(checker.addWord(u"Grüßle"_s));
        EXPECT_FALSE(checker.isMisspelt(u"folivo"_s));
    }
    // UTF-8 without a byte order mark, one word per line in the order added, each ended by a line
    // feed. C3 BC is ü, C3 9F is ß.
    EXPECT_EQ(readBytes(file), QByteArray("folivo\nGr\xc3\xbc\xc3\x9f" "le\n"));
    SpellChecker again;
    ASSERT_TRUE(again.open(u"en_US"_s, kSystem));
    // With capitals checked, FOLIVO below must be found through the own word folivo; under the
    // default options it would pass unchecked.
    again.setOptions(false, false);
    again.setPersonalFile(file);
    EXPECT_FALSE(again.isMisspelt(u"folivo"_s));
    EXPECT_FALSE(again.isMisspelt(u"Folivo"_s)); // at the start of a sentence
    EXPECT_FALSE(again.isMisspelt(u"FOLIVO"_s));
    EXPECT_FALSE(again.isMisspelt(u"Grüßle"_s));
    ASSERT_TRUE(again.removeWord(u"folivo"_s));
    EXPECT_TRUE(again.isMisspelt(u"folivo"_s));
    // removeWord also takes the word out of the file, otherwise the next checker to read it would
    // know the word again.
    EXPECT_EQ(ReadPersonalWords(file), (QStringList{u"Grüßle"_s}));
}

TEST(SpellChecker, ignoreAllLastsForTheSession)
{
    SpellChecker checker;
    ASSERT_TRUE(checker.open(u"en_US"_s, kSystem));
    EXPECT_TRUE(checker.isMisspelt(u"tset"_s));
    const int before = checker.revision();
    checker.ignoreAll(u"tset"_s);
    EXPECT_NE(checker.revision(), before);
    EXPECT_FALSE(checker.isMisspelt(u"tset"_s));
}

TEST(SpellChecker, missingDictionaryIsReportedAndMarksNothing)
{
    TempFolder empty;
    SpellChecker checker;
    EXPECT_FALSE(checker.open(u"en_US"_s, {empty.path()}));
    EXPECT_FALSE(checker.isOpen());
    // Without a dictionary no word counts as misspelt, otherwise a whole text would be marked.
    EXPECT_FALSE(checker.isMisspelt(u"tset"_s));
    EXPECT_EQ(DictionaryPackage(u"de_DE"_s), u"hunspell-de-de"_s);
    EXPECT_EQ(DictionaryPackage(u"en_US"_s), u"hunspell-en-us"_s);
}

TEST(SpellChecker, dictionaryInProgramSpellFolderWins)
{
    TempFolder home;
    QDir().mkpath(home.file(u"Spell"_s));
    writeBytes(home.file(u"Spell/en_US.aff"_s), "SET UTF-8\n");
    writeBytes(home.file(u"Spell/en_US.dic"_s), "1\nfrobnicate\n");
    const QStringList folders = DictionaryFolders(home.path());
    EXPECT_EQ(folders.value(0), home.file(u"Spell/"_s));
    SpellChecker checker;
    ASSERT_TRUE(checker.open(u"en_US"_s, folders));
    EXPECT_FALSE(checker.isMisspelt(u"frobnicate"_s));
    // house is missing from the one-word dictionary, so an unknown house proves that the system's
    // en_US was not opened instead.
    EXPECT_TRUE(checker.isMisspelt(u"house"_s));
}

TEST(SpellOptionsFile, readsWhatWasWrittenAndDefaultsWhenMissing)
{
    TempFolder folder;
    const QString path = folder.file(u"Spell.cfg"_s);
    EXPECT_EQ(ReadSpellOptions(path), SpellOptions{});
    // Default options leave the language open and the second argument decides; a chosen language,
    // as in the last check, wins over it.
    EXPECT_EQ(SpellLanguage(SpellOptions{}, false), u"en_US"_s);
    EXPECT_EQ(SpellLanguage(SpellOptions{}, true), u"de_DE"_s);
    // The two flags differ, so reading them back in the wrong order would fail the comparison.
    const SpellOptions chosen{u"de_DE"_s, false, true};
    ASSERT_TRUE(WriteSpellOptions(path, chosen));
    EXPECT_EQ(ReadSpellOptions(path), chosen);
    EXPECT_EQ(SpellLanguage(chosen, false), u"de_DE"_s);
}
