// Counting hits over stack files, the kept texts and bad stack files.
#include "notes/GlobalSearch.h"
#include "store/StackFile.h"
#include "support/TempFolder.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;

namespace {

// Lets the tests write ~ for U+007F, the character that ends a note's title. It applies to notes
// and terms alike, so neither can hold a real tilde.
QString u8(const char *text) { return QString::fromUtf8(text).replace(u'~', QChar(0x7F)); }

class GlobalSearchEngineTest : public testing::Test {
protected:
    // The assertion needs a function without a result, and when it fails it leaves only this
    // helper: the calling test runs on.
    void stack(const char *name, std::initializer_list<const char *> notes)
    {
        QStringList list;
        for (const char *n : notes)
            list << u8(n);
        ASSERT_TRUE(WriteStackFile(folder.file(u8(name) + QStringLiteral(".fvs")), list));
    }
    // Turns a count into one line, with hits before notes: "A 2/3" means that two of the three
    // notes in A match. A stack the engine skips has no entry in it.
    QString counts(const QStringList &names, const QStringList &terms)
    {
        QStringList out;
        for (const GlobalStackCount &c : engine.count(folder.path(), names, terms))
            out << QStringLiteral("%1 %2/%3").arg(c.name).arg(c.hits).arg(c.notes);
        return out.join(QStringLiteral(", "));
    }
    // Declared before the engine and therefore destroyed after it, so the files outlive an engine
    // that may still be at work on them.
    TempFolder folder;
    GlobalSearchEngine engine;
};

} // namespace

TEST_F(GlobalSearchEngineTest, countsNotesWithEveryTerm_perStack)
{
    stack("A", {"Apple pie~", "APPLE and pear~", "plum~"});
    stack("B", {"pineapple~", "pear~"});
    stack("C", {"nothing~"});
    const QStringList names = {u8("A"), u8("B"), u8("C")};
    // A term also matches inside a word, so pineapple gives B its one hit.
    EXPECT_EQ(counts(names, {u8("apple")}), u8("A 2/3, B 1/2, C 0/1"));
    // All terms must be in the same note, in any order. In A only "APPLE and pear" has both; B has
    // them in two different notes and gets 0.
    EXPECT_EQ(counts(names, {u8("Pear"), u8("apple")}), u8("A 1/3, B 0/2, C 0/1"));
    // a term never spans two notes or two lines of a note
    EXPECT_EQ(counts(names, {u8("pie~apple")}), u8("A 0/3, B 0/2, C 0/1"));
    EXPECT_EQ(counts(names, {u8("pie\napple")}), u8("A 0/3, B 0/2, C 0/1"));
    // The title end is part of the searched text: each note here ends with it, so each one is a
    // hit.
    EXPECT_EQ(counts(names, {u8("~")}), u8("A 3/3, B 2/2, C 1/1"));
}

TEST_F(GlobalSearchEngineTest, repeatedSearch_readsNoFile_changedFileIsReadAgain)
{
    stack("A", {"apple~"});
    stack("B", {"pear~"});
    const QStringList names = {u8("A"), u8("B")};
    counts(names, {u8("apple")});
    // filesRead speaks of the latest count alone: 2 here, and 0 after the next search, which is
    // answered from the kept texts even though its term is new.
    EXPECT_EQ(engine.filesRead(), 2);
    EXPECT_EQ(counts(names, {u8("pear")}), u8("A 0/1, B 1/1"));
    EXPECT_EQ(engine.filesRead(), 0);

    // same size, written at once: the new file is still noticed
    stack("A", {"pearl~"});
    EXPECT_EQ(counts(names, {u8("pear")}), u8("A 1/1, B 1/1"));
    // Only A is read again; B is still counted from its kept text.
    EXPECT_EQ(engine.namesRead(), QStringList{u8("A")});
}

TEST_F(GlobalSearchEngineTest, missingUnreadableOrGarbageStacks_areSkippedOrHarmless)
{
    stack("A", {"apple~"});
    stack("Locked", {"apple~"});
    stack("C", {"apple~"});
    // Takes away every permission, so opening the file fails for an ordinary user.
    QFile::setPermissions(folder.file(QStringLiteral("Locked.fvs")), QFileDevice::Permissions());
    QFile garbage(folder.file(QStringLiteral("Garbage.fvs")));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    QByteArray bytes;
    // A fixed pattern instead of random bytes, so each run sees the same garbage. The factor is
    // odd, so all 256 byte values occur.
    for (int i = 0; i < 70000; ++i)
        bytes.append(char((i * 7919) % 256));
    garbage.write(bytes);
    garbage.close();
    // A folder under the name of a stack file: the path exists, yet there is no file to read.
    QDir().mkpath(folder.file(QStringLiteral("Folder.fvs")));

    const QStringList names = {u8("A"), u8("Gone"), u8("Locked"), u8("Garbage"), u8("Folder"), u8("C")};
    const QList<GlobalStackCount> result = engine.count(folder.path(), names, {u8("apple")});
    QStringList found;
    for (const GlobalStackCount &c : result) {
        if (c.hits > 0)
            found << c.name;
    }
    // A and C stand before and after the bad stacks, so one bad stack must not end the search.
    // Nothing is expected of Garbage, whose bytes may or may not be taken for notes.
    EXPECT_TRUE(found.contains(u8("A")));
    EXPECT_TRUE(found.contains(u8("C")));
    EXPECT_FALSE(found.contains(u8("Gone")));
    EXPECT_TRUE(engine.skipped().contains(u8("Gone")));
    EXPECT_TRUE(engine.skipped().contains(u8("Folder")));
    if (::geteuid() != 0) { // root reads any file
        EXPECT_TRUE(engine.skipped().contains(u8("Locked")));
    }
    QFile::setPermissions(folder.file(QStringLiteral("Locked.fvs")), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(GlobalSearchEngineTest, oneThreadOrMany_sameCounts)
{
    QStringList names;
    for (int s = 0; s < 9; ++s) {
        const QString name = QStringLiteral("S%1").arg(s);
        QStringList notes;
        // Stack s gets 3s + 1 notes, and every third one is a Garden note. S2 has seven notes with
        // hits at 0, 3 and 6, which gives "S2 3/7".
        for (int n = 0; n <= s * 3; ++n)
            notes << (n % 3 == 0 ? QStringLiteral("Garden %1").arg(n) : QStringLiteral("meeting %1").arg(n));
        ASSERT_TRUE(WriteStackFile(folder.file(name + QStringLiteral(".fvs")), notes));
        names << name;
    }
    engine.setThreadCount(1);
    const QString one = counts(names, {u8("garden")});
    // Without this the second search could be answered from the kept texts and the four threads
    // would have no file to read.
    engine.clearCache();
    engine.setThreadCount(4);
    EXPECT_EQ(counts(names, {u8("garden")}), one);
    // One slash for each stack: this rules out that the two results are equal only because both
    // are empty.
    EXPECT_EQ(one.count(u8("/")), 9);
}

TEST_F(GlobalSearchEngineTest, blankAndLongTerms)
{
    stack("A", {"a  b~", "ab~"});
    // Blanks are not trimmed from a term: two of them match only the note that has two in a row.
    EXPECT_EQ(counts({u8("A")}, {u8("  ")}), u8("A 1/2"));
    // A term far longer than any note must simply give no hit.
    EXPECT_EQ(counts({u8("A")}, {QString(10000, QLatin1Char('a'))}), u8("A 0/2"));
}

TEST_F(GlobalSearchEngineTest, countWith_passesTheNotesOfEachStack)
{
    stack("A", {"x", "y", "x"});
    // What the function returns becomes the hits of the stack: x stands twice in the list of three
    // notes. The missing stack gets no entry in the result, only its name in skipped.
    const QList<GlobalStackCount> result = engine.countWith(
        folder.path(), {u8("A"), u8("Gone")}, [](const QStringList &notes) { return int(notes.count(u8("x"))); });
    ASSERT_EQ(result.size(), 1);
    EXPECT_EQ(result.first().hits, 2);
    EXPECT_EQ(result.first().notes, 3);
    EXPECT_EQ(engine.skipped(), QStringList{u8("Gone")});
}

TEST_F(GlobalSearchEngineTest, everyLineEndAndEncoding_countsAsTheStackReaderSplitsNotes)
{
    // Builds a UTF-16 file by hand, the mark FF FE first and then the low byte of each unit before
    // the high one, so that line ends and stray characters reach the disk unchanged.
    const auto le = [](const QString &text) {
        QByteArray b("\xff\xfe", 2);
        for (const QChar c : text) {
            b.append(char(c.unicode() & 0xFF));
            b.append(char(c.unicode() >> 8));
        }
        return b;
    };
    // Mixes CR LF, CR, LF, U+2028, an empty line and a last line without an end. Which of them end
    // a note is not stated here: ReadStackFile decides, and the engine has to agree.
    const QString text = u8("Apple one\r\napple two\rAPPLE three\nfour\u2028five apple\r\n\u2028six\tapple\r\n\r\n"
                            "İstanbul apple\r\nlast apple without line end");
    const QList<QByteArray> files = {
        le(text),
        le(text + u8("\r\n")),
        le(u8("apple before nul\r\nmore apple") + QChar(0) + u8("\r\napple after nul")),
        le(text) + QByteArray("x"), // a lone last byte
        QByteArray("\xef\xbb\xbf") + text.toUtf8(),
        QByteArray("Apple in 1252 \xc4pfel\r\napple\r\n"),
        QByteArray(),
    };
    // These must be in lower case already, since the expected count lowers the note but not the
    // term. İ becomes two characters in lower case, an i and a combining dot. The empty term is
    // found in every note.
    const QStringList terms = {u8("apple"), u8("i̇stanbul"), u8(""), u8("apple t"), u8("e\tapple"), u8("nul")};
    int k = 0;
    for (const QByteArray &bytes : files) {
        const QString name = QStringLiteral("F%1").arg(k++);
        // Each content gets a file name of its own, so no text kept from the file before can
        // answer for it.
        writeBytes(folder.file(name + QStringLiteral(".fvs")), bytes);
        QStringList notes;
        ASSERT_TRUE(ReadStackFile(folder.file(name + QStringLiteral(".fvs")), notes));
        for (const QString &term : terms) {
            int expected = 0;
            for (const QString &note : notes)
                expected += note.toLower().contains(term);
            const QList<GlobalStackCount> got = engine.count(folder.path(), {name}, {term});
            ASSERT_EQ(got.size(), 1);
            EXPECT_EQ(got.first().notes, notes.size()) << name.toStdString();
            EXPECT_EQ(got.first().hits, expected) << name.toStdString() << " term " << term.toStdString();
        }
    }
}

TEST_F(GlobalSearchEngineTest, cacheBudget_keepsTheFirstStacks_andStillCountsAll)
{
    stack("A", {"apple one~", "apple two~"});
    stack("B", {"apple three~"});
    const QStringList names = {u8("A"), u8("B")};
    // One byte is too little for any stack, so nothing is kept and the second search has to read
    // both files again, with the same counts.
    engine.setCacheBudget(1);
    EXPECT_EQ(counts(names, {u8("apple")}), u8("A 2/2, B 1/1"));
    EXPECT_EQ(engine.cachedBytes(), 0);
    EXPECT_EQ(counts(names, {u8("apple")}), u8("A 2/2, B 1/1"));
    EXPECT_EQ(engine.filesRead(), 2);

    engine.setCacheBudget(1 << 20);
    counts(names, {u8("apple")});
    EXPECT_GT(engine.cachedBytes(), 0);
    // a search over A alone keeps B's text
    counts({u8("A")}, {u8("one")});
    counts(names, {u8("apple")});
    // Both stacks are still answered from memory, though the search before named only A.
    EXPECT_EQ(engine.filesRead(), 0);
}

// Letters whose lower case is tricky, searched straight in the file (the first
// search), in the copies kept (the repeated one) and through the stack reader
// (a file in UTF-8): every way finds what the lower-cased notes hold.
TEST_F(GlobalSearchEngineTest, trickyLetters_sameHitsInTheFileInTheCopiesAndThroughTheReader)
{
    // Lower case can change the length of a text or make two letters one: İ turns into two
    // characters, the Kelvin sign into a plain k. The Deseret letters and the smile take two
    // UTF-16 units each, and the lone surrogate is half of such a pair.
    const QStringList notes = {
        u8("Straße STRASSE Größe~"),
        u8("GROẞE with a capital sharp s~"),
        u8("İstanbul and Iğdır~"),
        u8("ıspanak dotless~"),
        u8("ΣΊΣΥΦΟΣ σίσυφος ς~"),
        u8("Kelvin \u212A and Ångström \u212B and Ohm \u2126~"),
        u8("µ micro and ÿ Ÿ~"),
        u8("ap~ple split by the title end~"),
        u8("Deseret \U00010400\U00010401 and a smile \U0001F600~"),
        QString(u8("lone ") + QChar(0xD800) + u8(" high surrogate~")),
        u8("plain ascii apple\tpie~"),
        u8("Москва книга 東京 ラーメン שלום~"),
        u8("ÀÉÎÕÜ Æ Ø Þ × ÷~"),
    };
    // Some terms have capitals, so count must lower them itself. Neighbours are also searched as
    // pairs further down, so the order of this list decides which terms are combined.
    const QStringList terms = {u8("ss"),  u8("ß"),        u8("STRASSE"),  u8("größe"),   u8("i"),
                               u8("İ"),   u8("i̇stanbul"), u8("istanbul"), u8("ı"),       u8("σ"),
                               u8("ς"),   u8("σίσυφοσ"),  u8("k"),        u8("å"),       u8("ω"),
                               u8("µ"),   u8("μ"),        u8("ÿ"),        u8("ap~ple"),  u8("ap"),
                               u8("apple"), u8("e\tp"),    u8("𐐨"),        u8("𐐀𐐁"),      QString(QChar(0xD800)),
                               u8("😀"),  u8("москва"),   u8("東京"),     u8("àéîõü"),   u8("×"),
                               u8("÷"),   u8("þ"),        u8("~"),        u8("")};
    ASSERT_TRUE(WriteStackFile(folder.file(QStringLiteral("T.fvs")), notes));
    QByteArray asUtf8("\xef\xbb\xbf");
    for (const QString &n : notes)
        asUtf8 += n.toUtf8() + "\r\n";
    writeBytes(folder.file(QStringLiteral("U.fvs")), asUtf8);
    QStringList read;
    ASSERT_TRUE(ReadStackFile(folder.file(QStringLiteral("T.fvs")), read));
    // Proves that T holds the notes unchanged, the lone surrogate included, so the expected hits
    // of T can be taken from the list above.
    ASSERT_EQ(read, notes);
    QStringList readUtf8; // the lone surrogate does not survive UTF-8
    ASSERT_TRUE(ReadStackFile(folder.file(QStringLiteral("U.fvs")), readUtf8));

    // The plain rule the engine is measured against: a note is a hit when its lower-cased text
    // contains every lower-cased term. The parameter hides the outer list, so the same rule serves
    // both files.
    const auto expectedIn = [&](const QStringList &notes, const QStringList &ts) {
        int hits = 0;
        for (const QString &note : notes) {
            bool all = true;
            for (const QString &t : ts)
                all &= note.toLower().contains(t.toLower());
            hits += all;
        }
        return hits;
    };
    QList<QStringList> searches;
    for (const QString &t : terms)
        searches.append({t});
    // Steps by two, so each term is in one pair: ss with ß, STRASSE with größe, and at the end the
    // title end with the empty term.
    for (int i = 0; i + 1 < terms.size(); i += 2)
        searches.append({terms.at(i), terms.at(i + 1)});
    searches.append({u8("straße"), u8("größe"), u8("~")});

    for (const QStringList &ts : searches) {
        // Forces the next count back to the files, as the 2 files read confirm. The repeated one
        // must read none, so it really tests the kept copies.
        engine.clearCache();
        const QList<GlobalStackCount> first = engine.count(folder.path(), {u8("T"), u8("U")}, ts);
        EXPECT_EQ(engine.filesRead(), 2);
        const QList<GlobalStackCount> repeated = engine.count(folder.path(), {u8("T"), u8("U")}, ts);
        EXPECT_EQ(engine.filesRead(), 0);
        ASSERT_EQ(first.size(), 2);
        ASSERT_EQ(repeated.size(), 2);
        const int want = expectedIn(notes, ts);
        const int wantUtf8 = expectedIn(readUtf8, ts);
        const std::string what = ts.join(u8(" AND ")).toStdString();
        EXPECT_EQ(first.at(0).hits, want) << "in the file: " << what;
        EXPECT_EQ(first.at(1).hits, wantUtf8) << "through the reader: " << what;
        EXPECT_EQ(repeated.at(0).hits, want) << "in the copies: " << what;
        EXPECT_EQ(repeated.at(1).hits, wantUtf8) << "in the copies of the UTF-8 file: " << what;
        EXPECT_EQ(first.at(0).notes, notes.size());
        EXPECT_EQ(repeated.at(0).notes, notes.size());

        // CountNotesInStackText gets its terms in lower case, while count above took them as
        // typed.
        QStringList lowered;
        for (const QString &t : ts)
            lowered << t.toLower();
        const QString joined = notes.join(u8("\r\n"));
        EXPECT_EQ(CountNotesInStackText(joined, lowered).hits, want) << what;
    }
}

// A note of every length around the width of the vector compares, with the
// term at every place: the search in place misses no hit at a boundary.
TEST_F(GlobalSearchEngineTest, termAtEveryPlaceOfNotesOfEveryLength_isFound)
{
    for (int length = 1; length <= 40; ++length) {
        QStringList notes;
        // Lengths 1 and 2 have no room for the three letters. The text is then empty, and both
        // counts must be 0. Length 40 has 38 places and so 114 notes.
        for (int at = 0; at + 3 <= length; ++at) {
            QString note(length, QLatin1Char('x'));
            // Mixed case with one letter beyond ASCII, while the search below uses abç: each hit
            // depends on case folding at that very place.
            note.replace(at, 3, u8("AbÇ"));
            notes << note;
            notes << note + u8("\u0416"); // a Cyrillic letter, outside Latin-1
            notes << note + QChar(0x130); // U+0130: the whole note is lower-cased first
        }
        const QString text = notes.join(u8("\r\n"));
        const DirectCount c = CountNotesInStackText(text, {u8("abç")});
        EXPECT_EQ(c.notes, notes.size()) << length;
        EXPECT_EQ(c.hits, notes.size()) << length;
        // Shares its first two letters with the text at every place, so a match that checks only
        // the start of the term would show up here.
        EXPECT_EQ(CountNotesInStackText(text, {u8("abd")}).hits, 0) << length;
    }
}

TEST_F(GlobalSearchEngineTest, clearingOrEndingWhileCopiesAreMade_isSafe)
{
    QStringList names;
    // Six stacks of 3000 notes give the engine enough to copy that it may still be busy when it is
    // cleared or destroyed.
    for (int s = 0; s < 6; ++s) {
        QStringList notes;
        for (int n = 0; n < 3000; ++n)
            notes << QStringLiteral("Garden note %1 of stack %2~").arg(n).arg(s);
        ASSERT_TRUE(WriteStackFile(folder.file(QStringLiteral("S%1.fvs").arg(s)), notes));
        names << QStringLiteral("S%1").arg(s);
    }
    {
        GlobalSearchEngine other;
        EXPECT_EQ(other.count(folder.path(), names, {u8("garden")}).size(), 6);
    } // ends while it may still copy
    EXPECT_EQ(engine.count(folder.path(), names, {u8("note 2999")}).size(), 6);
    // May come while copies of the search above are still being made; none of them may be left in
    // the cache afterwards.
    engine.clearCache();
    EXPECT_EQ(engine.cachedBytes(), 0);
    engine.setKeepCopies(false);
    // Only S5 contains the term, in all its notes. The other stacks read "0/3000", which the
    // searched text with its leading blank does not match, so exactly one is found.
    EXPECT_EQ(counts(names, {u8("stack 5")}).count(u8(" 3000/3000")), 1);
    EXPECT_EQ(engine.cachedBytes(), 0);
    // The cache was cleared and keeping is switched off, so all six files had to be read.
    EXPECT_EQ(engine.filesRead(), 6);
}
