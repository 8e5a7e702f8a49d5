// The recovery journal: the changes between two states of the notes, written
// and read back, a journal damaged at its end, and the writer thread.
#include "store/RecoveryJournal.h"
#include "support/TempFolder.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace folivo;
using folivo::test::readBytes;
using folivo::test::TempFolder;

namespace {

// One note per letter, so a short word stands for a whole stack. An empty string gives no notes at
// all, not one empty note.
QStringList notesOf(const char *letters)
{
    QStringList out;
    for (const char *c = letters; *c; ++c)
        out << QString(QLatin1Char(*c));
    return out;
}

} // namespace

TEST(RecoveryJournal, changesReplayToTheSameNotes)
{
    // Changes in the middle, at both ends and at several places at once, emptying and filling a
    // stack, a move, a reversal, equal notes, and no change.
    struct Case {
        const char *before;
        const char *after;
    } cases[] = {{"abcdef", "abXdef"},  {"abcdef", "Xbcdeg"}, {"abcdef", "abcdefg"}, {"abcdef", "Zabcdef"},
                 {"abcdef", "abdef"},   {"abcdef", ""},       {"", "xyz"},           {"abcdef", "bcdefa"},
                 {"abcdef", "fedcba"}, {"aaaa", "aaa"},      {"abcdef", "abcdef"}};
    for (const Case &c : cases) {
        const QStringList before = notesOf(c.before);
        const QStringList after = notesOf(c.after);
        // How the difference is cut into splices is left open. Only the outcome counts: replayed
        // over the old notes, they must give the new ones.
        const QList<JournalSplice> splices = DiffNotes(before, after);
        if (before == after) {
            EXPECT_TRUE(splices.isEmpty()) << c.before;
        }

        // A journal is its header followed directly by its records. The header carries the base,
        // which ties the journal to one saved state, and the lock note of the writer.
        QByteArray bytes = JournalHeader({123, 456}, CurrentLockNote());
        for (const JournalSplice &s : splices)
            bytes += JournalRecord(s);
        const std::optional<JournalContent> journal = ReadJournal(bytes);
        ASSERT_TRUE(journal.has_value()) << c.before << " -> " << c.after;
        EXPECT_FALSE(journal->damaged);
        EXPECT_EQ(journal->base, (JournalBase{123, 456}));
        EXPECT_EQ(journal->writer, CurrentLockNote());
        EXPECT_EQ(journal->changes, splices.size());
        EXPECT_EQ(ReplayJournal(before, *journal), after) << c.before << " -> " << c.after;
    }
}

// A journal cut anywhere in its last record, or with a byte of it changed,
// gives back every change before that record.
TEST(RecoveryJournal, damageAtTheEndKeepsEverythingBefore)
{
    const QStringList base = notesOf("abc");
    const QByteArray header = JournalHeader({6, 0}, CurrentLockNote());
    // At index 0, one note is taken out and one put in, so "a" is replaced. The text mixes a
    // Hebrew letter with a character outside the 16-bit range, which QString holds as two units.
    const QByteArray first = JournalRecord(JournalSplice{0, 1, {QStringLiteral("A\u05D0\U0001F600")}});
    const QByteArray second = JournalRecord(JournalEditor{true, -1, QStringLiteral("a new note")});
    const QStringList afterFirst = {QStringLiteral("A\u05D0\U0001F600"), QStringLiteral("b"), QStringLiteral("c")};
    ASSERT_EQ(ReplayJournal(base, *ReadJournal(header + first + second)),
              QStringList{QStringLiteral("a new note")} + afterFirst);
    // Starts at 1 because a cut of 0 leaves header and first record whole, which is no damage.
    // Every longer piece short of the full record must set the flag and still replay the first
    // change.
    for (qsizetype cut = 1; cut < second.size(); ++cut) {
        const std::optional<JournalContent> journal = ReadJournal(header + first + second.left(cut));
        ASSERT_TRUE(journal.has_value());
        EXPECT_TRUE(journal->damaged) << cut;
        EXPECT_EQ(ReplayJournal(base, *journal), afterFirst) << cut;
    }
    QByteArray flipped = header + first + second;
    // Flips one bit inside the second record. The length stays right, so the damage can be noticed
    // only from the content.
    flipped[flipped.size() - 7] = char(flipped.at(flipped.size() - 7) ^ 0x20);
    EXPECT_EQ(ReplayJournal(base, *ReadJournal(flipped)), afterFirst);
    // a header that is not whole is no journal
    EXPECT_FALSE(ReadJournal(header.left(header.size() - 1)).has_value());
    EXPECT_FALSE(ReadJournal(QByteArray("garbage")).has_value());
}

TEST(RecoveryJournal, editorNoteReplacesItsNoteOrGoesOnTop)
{
    JournalContent journal;
    // The index decides where the editor's text goes: 1 replaces "b" in "abc", while -1 stands for
    // a note not yet in the stack and puts it on top.
    journal.editor = {true, 1, QStringLiteral("edited")};
    EXPECT_EQ(ReplayJournal(notesOf("abc"), journal),
              (QStringList{QStringLiteral("a"), QStringLiteral("edited"), QStringLiteral("c")}));
    journal.editor = {true, -1, QStringLiteral("new")};
    EXPECT_EQ(ReplayJournal(notesOf("ab"), journal), (QStringList{QStringLiteral("new"), QStringLiteral("a"), QStringLiteral("b")}));
    // a splice that does not fit ends the replay
    journal.editor = {};
    // Index 5 lies outside a stack of two notes. The second splice would fit and remove "a", but
    // it was made for the state after the first one, so it must not be applied either.
    journal.splices = {{5, 1, {}}, {0, 1, {}}};
    EXPECT_EQ(ReplayJournal(notesOf("ab"), journal), notesOf("ab"));
}

TEST(RecoveryJournal, writerAppendsInOrderAndRemoves)
{
    TempFolder dir;
    const QString path = dir.file(QStringLiteral("Home.fvs.fvj"));
    JournalWriter writer;
    // The file is written on another thread, so it may be read only after wait() returns. The
    // comma after each number keeps the pieces apart: a lost or swapped one shows in the
    // comparison.
    writer.start(path, QByteArray("head"));
    for (int i = 0; i < 100; ++i)
        writer.append(QByteArray::number(i) + ',');
    writer.wait();
    QByteArray expected("head");
    for (int i = 0; i < 100; ++i)
        expected += QByteArray::number(i) + ',';
    EXPECT_EQ(readBytes(path), expected);
    // The removal also goes through the writer, so it needs its own wait() before the file can be
    // expected to be gone.
    writer.remove();
    writer.wait();
    EXPECT_FALSE(QFile::exists(path));
}
