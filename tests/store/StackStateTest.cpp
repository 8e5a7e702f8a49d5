// The file steps of the open stack: reading for opening, taking a read file
// (with the lock between program instances), saving, and the lock checks.
#include "store/StackState.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace folivo;
using folivo::test::readBytes;
using folivo::test::stackBytes;
using folivo::test::TempFolder;
using folivo::test::writeBytes;

namespace {

// Ends the notes of one test to show that this control character comes through reading unchanged,
// as part of the note.
const QString kDel = QString(QChar(0x7F));

// GoogleTest builds a new fixture object for each test, so each one starts with empty folders of
// its own and a state that has no stack open yet. Both folders lie in the same temporary folder:
// "Data/" is the one the rules call the data folder, and "Other/" is a place outside it.
class StackStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // path() ends in "/", and data and other have to end in it too: names are appended to them
        // directly, and StackFolder is compared with data as it stands.
        data = folder.path() + QStringLiteral("Data/");
        other = folder.path() + QStringLiteral("Other/");
        QDir().mkpath(data);
        QDir().mkpath(other);
    }
    // Puts the file on disk and returns its path without opening it, so a test can set up files
    // that the state knows nothing about.
    QString stack(const QString &dir, const QString &name, const QStringList &notes)
    {
        const QString path = dir + name + QStringLiteral(".fvs");
        writeBytes(path, stackBytes(notes));
        return path;
    }
    // As the cases of StackLockTest show, mode 0 locks nothing, mode 1 locks a stack outside the
    // data folder while the list is shown, and mode 2 locks stacks in both places.
    StackLockRules rules(int mode, bool listShown = true) const { return {mode, data, listShown}; }
    // Opens path as the open stack, as the window does.
    StackOpened open(const QString &path, const StackLockRules &r)
    {
        // Reading is static and fills only this local object; the state changes in Adopt, which
        // takes the read over by move.
        StackFileRead read;
        QString error;
        // EXPECT and not ASSERT, because the ASSERT macros need a function that returns void.
        // Adopt therefore runs even after a failed read, and the test goes on with the failure
        // recorded.
        EXPECT_TRUE(StackState::ReadForOpening(path, read, &error)) << error.toStdString();
        return state.Adopt(std::move(read), r);
    }

    // Declared first and so destroyed last: the folder is still there when the state goes.
    TempFolder folder;
    QString data;
    QString other;
    StackState state;
};

TEST_F(StackStateTest, adopt_takesNameFolderNotesAndClearFlags)
{
    const QString path = stack(data, QStringLiteral("Work"), {QStringLiteral("a") + kDel, QStringLiteral("b") + kDel});
    const StackOpened opened = open(path, rules(0));
    EXPECT_FALSE(opened.created);
    EXPECT_EQ(state.StackName, QStringLiteral("Work"));
    EXPECT_EQ(state.StackFolder, data);
    EXPECT_EQ(state.stackPath(), path);
    EXPECT_EQ(state.NoteLines, (QStringList{QStringLiteral("a") + kDel, QStringLiteral("b") + kDel}));
    // One character "0" for each note, so two notes give "00".
    EXPECT_EQ(state.FilterFlags, QByteArray("00"));
}

TEST_F(StackStateTest, adopt_fileNameThatIsNoCleanName_isSavedBackToTheSameFile)
{
    const QString path = stack(other, QStringLiteral("my notes"), {QStringLiteral("x")});
    open(path, rules(0));
    // The shown name loses the blank and gets a capital, so folder, name and ".fvs" put together
    // would give "Mynotes.fvs", which is not the file that was opened. Saving must hold on to the
    // path of the file itself, and the last check proves that no second file appeared under the
    // shown name.
    EXPECT_EQ(state.StackName, QStringLiteral("Mynotes"));
    state.NoteLines = {QStringLiteral("y")};
    QString error;
    ASSERT_TRUE(state.Save(rules(0), &error)) << error.toStdString();
    EXPECT_EQ(readBytes(path), stackBytes({QStringLiteral("y")}));
    EXPECT_FALSE(QFile::exists(other + QStringLiteral("Mynotes.fvs")));
}

TEST_F(StackStateTest, readFailure_leavesTheOpenStackAsItWas)
{
    open(stack(data, QStringLiteral("Home"), {QStringLiteral("kept")}), rules(0));
    // A folder under the file's name exists but cannot be read as a file. Just leaving the file
    // out would not do here, since a missing file counts as a successful read.
    QDir().mkpath(data + QStringLiteral("Dir.fvs"));
    StackFileRead read;
    QString error;
    EXPECT_FALSE(StackState::ReadForOpening(data + QStringLiteral("Dir.fvs"), read, &error));
    EXPECT_FALSE(error.isEmpty());
    // The failed read had no state to change, and Adopt was not called. This split into two steps
    // is what keeps the open stack when another one fails to open.
    EXPECT_EQ(state.StackName, QStringLiteral("Home"));
    EXPECT_EQ(state.NoteLines, QStringList{QStringLiteral("kept")});
}

TEST_F(StackStateTest, adopt_missingFile_isCreatedEmpty)
{
    // A missing file is no read error: open() expects the read to succeed, and the creation and
    // its possible error are reported apart from that, in the result of Adopt.
    const StackOpened opened = open(data + QStringLiteral("New.fvs"), rules(0));
    EXPECT_TRUE(opened.created);
    EXPECT_TRUE(opened.createError.isEmpty());
    EXPECT_TRUE(QFile::exists(data + QStringLiteral("New.fvs")));
    EXPECT_EQ(state.count(), 0);
}

// Whether the stack just opened is locked, and whether the stack open before
// (locked by us) got its lock lifted, for each lock mode and place.
struct LockCase {
    // Becomes the end of the test's name, so it has to be unique in the table and made of letters,
    // digits and underscores.
    const char *name;
    int mode;
    bool inDataFolder;
    // Decides, together with the place, whether a stack is temporary: one outside the data folder
    // is temporary only while the list is shown.
    bool listShown;
    bool newLocked;
    bool previousUnlocked;
};

class StackLockTest : public StackStateTest, public ::testing::WithParamInterface<LockCase> { };

TEST_P(StackLockTest, adopt_locksByTheRules_andLiftsThePreviousLock)
{
    const LockCase c = GetParam();
    const QString previous = stack(data, QStringLiteral("Home"), {QStringLiteral("h")});
    open(previous, rules(c.mode, c.listShown));
    // In modes 0 and 1 opening Home leaves it unlocked, as it lies in the data folder. The lock
    // set by hand gives every case the same start, a previous stack that is locked.
    SetFileLock(previous); // as if we had locked it

    const QString next = stack(c.inDataFolder ? data : other, QStringLiteral("Next"), {QStringLiteral("n")});
    // Opening the next stack does both things under test: it locks the new file if the rules ask
    // for it and lifts the lock of the one open before.
    open(next, rules(c.mode, c.listShown));
    EXPECT_EQ(IsWriteProtected(next), c.newLocked);
    EXPECT_EQ(!IsWriteProtected(previous), c.previousUnlocked);
    // Being temporary does not depend on the lock mode: "offTemporary" is temporary and yet stays
    // unlocked.
    EXPECT_EQ(state.IsTemporary(rules(c.mode, c.listShown)), !c.inDataFolder && c.listShown);
}

// In "temporaryOnly_listHidden" the next stack lies outside the data folder, but with the list
// hidden it is not temporary, so mode 1 leaves it unlocked. Home still loses its lock, because any
// mode other than 0 lifts the previous one. In mode 0 locks are not touched at all, so the one set
// by hand on Home stays.
INSTANTIATE_TEST_SUITE_P(Rules, StackLockTest,
                         ::testing::Values(LockCase{"off", 0, true, true, false, false},
                                           LockCase{"offTemporary", 0, false, true, false, false},
                                           LockCase{"temporaryOnly_dataStack", 1, true, true, false, true},
                                           LockCase{"temporaryOnly_temporaryStack", 1, false, true, true, true},
                                           LockCase{"temporaryOnly_listHidden", 1, false, false, false, true},
                                           LockCase{"all_dataStack", 2, true, true, true, true},
                                           LockCase{"all_temporaryStack", 2, false, true, true, true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(StackStateTest, save_liftsOurLockForTheWrite_andLocksAgain)
{
    const QString path = stack(data, QStringLiteral("Home"), {QStringLiteral("old")});
    open(path, rules(2));
    // Makes sure that the save below really meets a locked file; otherwise the test would pass
    // without any lock being lifted.
    ASSERT_TRUE(IsWriteProtected(path));
    state.NoteLines = {QStringLiteral("new")};
    QString error;
    ASSERT_TRUE(state.Save(rules(2), &error)) << error.toStdString();
    EXPECT_EQ(readBytes(path), stackBytes({QStringLiteral("new")}));
    EXPECT_TRUE(IsWriteProtected(path));

    // a stack of the data folder under "temporary stacks only" stays writable
    state.NoteLines = {QStringLiteral("newer")};
    // The file is still locked from the save under mode 2, while the rules now say mode 1. The old
    // lock has to go for the write all the same, and the new rules alone decide whether one is set
    // afterwards.
    ASSERT_TRUE(state.Save(rules(1), &error)) << error.toStdString();
    EXPECT_EQ(readBytes(path), stackBytes({QStringLiteral("newer")}));
    EXPECT_FALSE(IsWriteProtected(path));
}

TEST_F(StackStateTest, save_thatFails_reportsTheSystemError)
{
    open(stack(other, QStringLiteral("Gone"), {QStringLiteral("x")}), rules(1));
    // The whole folder goes, not just the file: a missing file could be created anew by the write,
    // but not without its folder.
    QDir(other).removeRecursively();
    QString error;
    EXPECT_FALSE(state.Save(rules(1), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(StackStateTest, writeCopy_writesElsewhere_andTheStackStaysWhereItIs)
{
    const QString path = stack(data, QStringLiteral("Home"), {QStringLiteral("a")});
    open(path, rules(0));
    QString error;
    ASSERT_TRUE(state.WriteCopy(other + QStringLiteral("Copy.fvs"), &error));
    EXPECT_EQ(readBytes(other + QStringLiteral("Copy.fvs")), stackBytes({QStringLiteral("a")}));
    // The copy does not become the open stack, so the path still names the file that was opened.
    EXPECT_EQ(state.stackPath(), path);
}

TEST_F(StackStateTest, unlock_liftsTheLockOfTheOpenStack)
{
    const QString path = stack(data, QStringLiteral("Home"), {QStringLiteral("a")});
    open(path, rules(2));
    ASSERT_TRUE(IsWriteProtected(path));
    // Takes no rules: the lock goes even though the stack was opened under mode 2 and is still
    // open.
    state.Unlock();
    EXPECT_FALSE(IsWriteProtected(path));
}

TEST_F(StackStateTest, lockedByAnotherInstance_onlyWithLockModeTwo_andNeverTheOpenStack)
{
    open(stack(data, QStringLiteral("Home"), {QStringLiteral("a")}), rules(2));
    const QString held = stack(data, QStringLiteral("Held"), {QStringLiteral("b")});
    stack(data, QStringLiteral("Free"), {QStringLiteral("c")});
    // Stands for the lock of another instance: the file is write-protected, but it is not the
    // stack this state has open.
    SetFileLock(held);

    EXPECT_TRUE(state.IsLockedByName(QStringLiteral("Held"), rules(2)));
    EXPECT_FALSE(state.IsLockedByName(QStringLiteral("Held"), rules(1)));
    EXPECT_FALSE(state.IsLockedByName(QStringLiteral("Free"), rules(2)));
    EXPECT_FALSE(state.IsLockedByName(QStringLiteral("home"), rules(2))); // ours, locked by us
    EXPECT_TRUE(state.IsLockedByPath(held, rules(2)));
    EXPECT_FALSE(state.IsLockedByPath(state.stackPath(), rules(2)));
    // The static check knows no open stack and ignores a lock only in mode 0. That is why it says
    // yes under mode 1, where the check by name above says no for the same file.
    EXPECT_TRUE(StackState::IsLockedFile(held, rules(1)));
    EXPECT_FALSE(StackState::IsLockedFile(held, rules(0)));
}

} // namespace

// Two instances on one stack: what the other one changed since we read the file
// is told note by note from the file as we read it, our notes and the file now.
TEST(ChangesMadeElsewhere, tableOfConcurrentChanges)
{
    // Turns each letter into a note of its own, so "abc" is a stack of three notes and "" an empty
    // one. Upper and lower case are different texts, which is how the table writes an edit.
    const auto notes = [](const char *letters) {
        QStringList out;
        for (const char *c = letters; *c; ++c)
            out << QString(QLatin1Char(*c));
        return out;
    };
    struct Case {
        const char *what;
        // The stack as it was read, our notes in memory, and the file as it is now.
        const char *base, *ours, *theirs;
        const char *added;
        // Positions in our notes as they were before anything is taken in, in ascending order.
        QList<int> removed;
        const char *merged; // ours afterwards, added notes at the top
    };
    // Notes have no identity beyond their text, so an edit shows as one note gone and one added.
    // With base "abc", ours "xabc" and theirs "aBc", B is new and goes to the top, b is gone from
    // position 2 of ours, and "Bxac" results. Equal notes are counted: of "abab" against "aba" one
    // b has to go, and it is the last, at 3. In "they deleted, we added it again" the b we put at
    // 0 stays and the old one at 2 goes.
    const Case cases[] = {
        {"nothing changed elsewhere", "abc", "xabc", "abc", "", {}, "xabc"},
        {"they added one", "abc", "abc", "yabc", "y", {}, "yabc"},
        {"both added, each keeps the other's", "abc", "xabc", "yabc", "y", {}, "yxabc"},
        {"both added the same note: once", "abc", "xabc", "xabc", "", {}, "xabc"},
        {"they deleted one we kept", "abc", "abc", "ac", "", {1}, "ac"},
        {"they edited one (b to B)", "abc", "xabc", "aBc", "B", {2}, "Bxac"},
        {"both edited the same note: both texts", "abc", "aXc", "aYc", "Y", {}, "YaXc"},
        {"we deleted, they kept", "abc", "ac", "abc", "", {}, "ac"},
        {"both deleted", "abc", "ac", "ac", "", {}, "ac"},
        {"they moved a note: our order stays", "abc", "abc", "cab", "", {}, "abc"},
        {"a note twice, they deleted one", "abab", "abab", "aba", "", {3}, "aba"},
        {"they deleted, we added it again", "abc", "babc", "ac", "", {2}, "bac"},
        {"they emptied the stack", "abc", "abcx", "", "", {0, 1, 2}, "x"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const ChangesElsewhere changes = ChangesMadeElsewhere(notes(c.base), notes(c.ours), notes(c.theirs));
        EXPECT_EQ(changes.added, notes(c.added));
        EXPECT_EQ(changes.removed, c.removed);
        QStringList merged = notes(c.ours);
        // From the back, since each removal moves the notes behind it. Going forward with {0, 1,
        // 2} on "abcx" would take a, then c, and then miss the end of the list.
        for (auto i = changes.removed.crbegin(); i != changes.removed.crend(); ++i)
            merged.removeAt(*i);
        EXPECT_EQ(changes.added + merged, notes(c.merged));
        // every note of ours that stays is found where newIndex says
        for (int i = 0; i < notes(c.ours).size(); ++i) {
            // A note moves down by the number of added notes and up by the number removed before
            // it. In "they edited one" our c at 3 gets one added above and one removed before it,
            // and stays at 3. A negative result marks a removed note.
            const int to = changes.newIndex(i);
            EXPECT_EQ(to < 0, changes.removed.contains(i)) << i;
            if (to >= 0)
                EXPECT_EQ((changes.added + merged).at(to), notes(c.ours).at(i)) << i;
        }
    }
}

// Two open stacks on one file, as two instances hold it: each save takes in
// what the other wrote, so neither overwrites the other's notes.
TEST_F(StackStateTest, twoHoldersOfOneFile_neitherOverwritesTheOther)
{
    const QString path = stack(data, QStringLiteral("Home"), {QStringLiteral("a"), QStringLiteral("b")});
    StackState first;
    StackState second;
    for (StackState *s : {&first, &second}) {
        StackFileRead read;
        ASSERT_TRUE(StackState::ReadForOpening(path, read));
        // Mode 1 leaves a stack of the data folder unlocked, so both holders can write to the
        // file.
        s->Adopt(std::move(read), rules(1));
    }
    // The order matters: changes from elsewhere are taken in first, and then the merged notes are
    // written. Saving first would overwrite what the other holder wrote.
    const auto save = [&](StackState &s) {
        ChangesElsewhere changes;
        QString error;
        EXPECT_TRUE(s.TakeInChangesMadeElsewhere(changes, &error));
        EXPECT_TRUE(s.Save(rules(1), &error)) << error.toStdString();
        return changes;
    };
    first.insertNote(0, QStringLiteral("from first"));
    EXPECT_TRUE(save(first).isEmpty());
    second.NoteLines[1] = QStringLiteral("b by second");
    // Second read "a" and "b" and now finds "from first" above them. That note is taken in at the
    // top; the old "b" in the file is known from the read and does not come back beside its edited
    // text.
    const ChangesElsewhere taken = save(second);
    EXPECT_EQ(taken.added, QStringList{QStringLiteral("from first")});
    EXPECT_EQ(readBytes(path), stackBytes({QStringLiteral("from first"), QStringLiteral("a"), QStringLiteral("b by second")}));
    // Notes taken in need a flag each as well, or the flags would no longer line up with the
    // notes.
    EXPECT_EQ(second.FilterFlags.size(), second.NoteLines.size());
    // the first one deletes "a": the edit of the second one stays
    first.removeNote(1);
    // First last saved "from first", "a" and "b". In the file "b" has become "b by second", so the
    // new text is added and the old one removed from position 1. The "a" still in the file is one
    // that first deleted itself, so it stays away.
    const ChangesElsewhere back = save(first);
    EXPECT_EQ(back.added, QStringList{QStringLiteral("b by second")});
    EXPECT_EQ(back.removed, QList<int>{1}); // its old "b"
    EXPECT_EQ(readBytes(path), stackBytes({QStringLiteral("b by second"), QStringLiteral("from first")}));
    // saved again without changes elsewhere: nothing taken in
    first.NoteLines[1] = QStringLiteral("from first, edited");
    // Needs the notes to compare with to be renewed by each save. Against the first read of "a"
    // and "b", the unedited "from first" in the file would count as added elsewhere and come back
    // next to its edited text.
    EXPECT_TRUE(save(first).isEmpty());
    // a file that cannot be read is not overwritten
    QFile::remove(path);
    // A folder in the file's place, so that the path exists but reading it fails.
    QDir().mkpath(path);
    ChangesElsewhere none;
    QString error;
    // The false result is the caller's sign not to go on to Save.
    EXPECT_FALSE(second.TakeInChangesMadeElsewhere(none, &error));
    EXPECT_FALSE(error.isEmpty());
}
