// Counting hits over stack files, the kept texts and bad stack files.
#include "notes/GlobalSearch.h"
#include "store/StackFile.h"
#include "support/TempFolder.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;

namespace {

QString u8(const char *text) { return QString::fromUtf8(text).replace(u'~', QChar(0x7F)); }

class GlobalSearchEngineTest : public testing::Test {
protected:
    void stack(const char *name, std::initializer_list<const char *> notes)
    {
        QStringList list;
        for (const char *n : notes)
            list << u8(n);
        ASSERT_TRUE(WriteStackFile(folder.file(u8(name) + QStringLiteral(".fvs")), list));
    }
    QString counts(const QStringList &names, const QStringList &terms)
    {
        QStringList out;
        for (const GlobalStackCount &c : engine.count(folder.path(), names, terms))
            out << QStringLiteral("%1 %2/%3").arg(c.name).arg(c.hits).arg(c.notes);
        return out.join(QStringLiteral(", "));
    }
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
    EXPECT_EQ(counts(names, {u8("apple")}), u8("A 2/3, B 1/2, C 0/1"));
    EXPECT_EQ(counts(names, {u8("Pear"), u8("apple")}), u8("A 1/3, B 0/2, C 0/1"));
    // a term never spans two notes or two lines of a note
    EXPECT_EQ(counts(names, {u8("pie~apple")}), u8("A 0/3, B 0/2, C 0/1"));
    EXPECT_EQ(counts(names, {u8("pie\napple")}), u8("A 0/3, B 0/2, C 0/1"));
    EXPECT_EQ(counts(names, {u8("~")}), u8("A 3/3, B 2/2, C 1/1"));
}

TEST_F(GlobalSearchEngineTest, repeatedSearch_readsNoFile_changedFileIsReadAgain)
{
    stack("A", {"apple~"});
    stack("B", {"pear~"});
    const QStringList names = {u8("A"), u8("B")};
    counts(names, {u8("apple")});
    EXPECT_EQ(engine.filesRead(), 2);
    EXPECT_EQ(counts(names, {u8("pear")}), u8("A 0/1, B 1/1"));
    EXPECT_EQ(engine.filesRead(), 0);

    // same size, written at once: the new file is still noticed
    stack("A", {"pearl~"});
    EXPECT_EQ(counts(names, {u8("pear")}), u8("A 1/1, B 1/1"));
    EXPECT_EQ(engine.namesRead(), QStringList{u8("A")});
}

TEST_F(GlobalSearchEngineTest, missingUnreadableOrGarbageStacks_areSkippedOrHarmless)
{
    stack("A", {"apple~"});
    stack("Locked", {"apple~"});
    stack("C", {"apple~"});
    QFile::setPermissions(folder.file(QStringLiteral("Locked.fvs")), QFileDevice::Permissions());
    QFile garbage(folder.file(QStringLiteral("Garbage.fvs")));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    QByteArray bytes;
    for (int i = 0; i < 70000; ++i)
        bytes.append(char((i * 7919) % 256));
    garbage.write(bytes);
    garbage.close();
    QDir().mkpath(folder.file(QStringLiteral("Folder.fvs")));

    const QStringList names = {u8("A"), u8("Gone"), u8("Locked"), u8("Garbage"), u8("Folder"), u8("C")};
    const QList<GlobalStackCount> result = engine.count(folder.path(), names, {u8("apple")});
    QStringList found;
    for (const GlobalStackCount &c : result) {
        if (c.hits > 0)
            found << c.name;
    }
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
        for (int n = 0; n <= s * 3; ++n)
            notes << (n % 3 == 0 ? QStringLiteral("Garden %1").arg(n) : QStringLiteral("meeting %1").arg(n));
        ASSERT_TRUE(WriteStackFile(folder.file(name + QStringLiteral(".fvs")), notes));
        names << name;
    }
    engine.setThreadCount(1);
    const QString one = counts(names, {u8("garden")});
    engine.clearCache();
    engine.setThreadCount(4);
    EXPECT_EQ(counts(names, {u8("garden")}), one);
    EXPECT_EQ(one.count(u8("/")), 9);
}

TEST_F(GlobalSearchEngineTest, blankAndLongTerms)
{
    stack("A", {"a  b~", "ab~"});
    EXPECT_EQ(counts({u8("A")}, {u8("  ")}), u8("A 1/2"));
    EXPECT_EQ(counts({u8("A")}, {QString(10000, QLatin1Char('a'))}), u8("A 0/2"));
}

TEST_F(GlobalSearchEngineTest, countWith_passesTheNotesOfEachStack)
{
    stack("A", {"x", "y", "x"});
    const QList<GlobalStackCount> result = engine.countWith(
        folder.path(), {u8("A"), u8("Gone")}, [](const QStringList &notes) { return int(notes.count(u8("x"))); });
    ASSERT_EQ(result.size(), 1);
    EXPECT_EQ(result.first().hits, 2);
    EXPECT_EQ(result.first().notes, 3);
    EXPECT_EQ(engine.skipped(), QStringList{u8("Gone")});
}

TEST_F(GlobalSearchEngineTest, everyLineEndAndEncoding_countsAsTheStackReaderSplitsNotes)
{
    const auto le = [](const QString &text) {
        QByteArray b("\xff\xfe", 2);
        for (const QChar c : text) {
            b.append(char(c.unicode() & 0xFF));
            b.append(char(c.unicode() >> 8));
        }
        return b;
    };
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
    const QStringList terms = {u8("apple"), u8("i̇stanbul"), u8(""), u8("apple t"), u8("e\tapple"), u8("nul")};
    int k = 0;
    for (const QByteArray &bytes : files) {
        const QString name = QStringLiteral("F%1").arg(k++);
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
    EXPECT_EQ(engine.filesRead(), 0);
}
