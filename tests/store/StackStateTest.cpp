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

const QString kDel = QString(QChar(0x7F));

class StackStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        data = folder.path() + QStringLiteral("Data/");
        other = folder.path() + QStringLiteral("Other/");
        QDir().mkpath(data);
        QDir().mkpath(other);
    }
    QString stack(const QString &dir, const QString &name, const QStringList &notes)
    {
        const QString path = dir + name + QStringLiteral(".fvs");
        writeBytes(path, stackBytes(notes));
        return path;
    }
    StackLockRules rules(int mode, bool listShown = true) const { return {mode, data, listShown}; }
    // Opens path as the open stack, as the window does.
    StackOpened open(const QString &path, const StackLockRules &r)
    {
        StackFileRead read;
        QString error;
        EXPECT_TRUE(StackState::ReadForOpening(path, read, &error)) << error.toStdString();
        return state.Adopt(std::move(read), r);
    }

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
    EXPECT_EQ(state.FilterFlags, QByteArray("00"));
}

TEST_F(StackStateTest, adopt_fileNameThatIsNoCleanName_isSavedBackToTheSameFile)
{
    const QString path = stack(other, QStringLiteral("my notes"), {QStringLiteral("x")});
    open(path, rules(0));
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
    QDir().mkpath(data + QStringLiteral("Dir.fvs"));
    StackFileRead read;
    QString error;
    EXPECT_FALSE(StackState::ReadForOpening(data + QStringLiteral("Dir.fvs"), read, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(state.StackName, QStringLiteral("Home"));
    EXPECT_EQ(state.NoteLines, QStringList{QStringLiteral("kept")});
}

TEST_F(StackStateTest, adopt_missingFile_isCreatedEmpty)
{
    const StackOpened opened = open(data + QStringLiteral("New.fvs"), rules(0));
    EXPECT_TRUE(opened.created);
    EXPECT_TRUE(opened.createError.isEmpty());
    EXPECT_TRUE(QFile::exists(data + QStringLiteral("New.fvs")));
    EXPECT_EQ(state.count(), 0);
}

// Whether the stack just opened is locked, and whether the stack open before
// (locked by us) got its lock lifted, for each lock mode and place.
struct LockCase {
    const char *name;
    int mode;
    bool inDataFolder;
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
    SetFileLock(previous); // as if we had locked it

    const QString next = stack(c.inDataFolder ? data : other, QStringLiteral("Next"), {QStringLiteral("n")});
    open(next, rules(c.mode, c.listShown));
    EXPECT_EQ(IsWriteProtected(next), c.newLocked);
    EXPECT_EQ(!IsWriteProtected(previous), c.previousUnlocked);
    EXPECT_EQ(state.IsTemporary(rules(c.mode, c.listShown)), !c.inDataFolder && c.listShown);
}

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
    ASSERT_TRUE(IsWriteProtected(path));
    state.NoteLines = {QStringLiteral("new")};
    QString error;
    ASSERT_TRUE(state.Save(rules(2), &error)) << error.toStdString();
    EXPECT_EQ(readBytes(path), stackBytes({QStringLiteral("new")}));
    EXPECT_TRUE(IsWriteProtected(path));

    // a stack of the data folder under "temporary stacks only" stays writable
    state.NoteLines = {QStringLiteral("newer")};
    ASSERT_TRUE(state.Save(rules(1), &error)) << error.toStdString();
    EXPECT_EQ(readBytes(path), stackBytes({QStringLiteral("newer")}));
    EXPECT_FALSE(IsWriteProtected(path));
}

TEST_F(StackStateTest, save_thatFails_reportsTheSystemError)
{
    open(stack(other, QStringLiteral("Gone"), {QStringLiteral("x")}), rules(1));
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
    EXPECT_EQ(state.stackPath(), path);
}

TEST_F(StackStateTest, unlock_liftsTheLockOfTheOpenStack)
{
    const QString path = stack(data, QStringLiteral("Home"), {QStringLiteral("a")});
    open(path, rules(2));
    ASSERT_TRUE(IsWriteProtected(path));
    state.Unlock();
    EXPECT_FALSE(IsWriteProtected(path));
}

TEST_F(StackStateTest, lockedByAnotherInstance_onlyWithLockModeTwo_andNeverTheOpenStack)
{
    open(stack(data, QStringLiteral("Home"), {QStringLiteral("a")}), rules(2));
    const QString held = stack(data, QStringLiteral("Held"), {QStringLiteral("b")});
    stack(data, QStringLiteral("Free"), {QStringLiteral("c")});
    SetFileLock(held);

    EXPECT_TRUE(state.IsLockedByName(QStringLiteral("Held"), rules(2)));
    EXPECT_FALSE(state.IsLockedByName(QStringLiteral("Held"), rules(1)));
    EXPECT_FALSE(state.IsLockedByName(QStringLiteral("Free"), rules(2)));
    EXPECT_FALSE(state.IsLockedByName(QStringLiteral("home"), rules(2))); // ours, locked by us
    EXPECT_TRUE(state.IsLockedByPath(held, rules(2)));
    EXPECT_FALSE(state.IsLockedByPath(state.stackPath(), rules(2)));
    EXPECT_TRUE(StackState::IsLockedFile(held, rules(1)));
    EXPECT_FALSE(StackState::IsLockedFile(held, rules(0)));
}

} // namespace
