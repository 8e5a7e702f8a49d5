// The lock note beside a locked stack, and which locks count as stale.
#include "store/LockNote.h"
#include "store/StackFile.h"
#include "support/TempFolder.h"

#include <QFile>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace folivo;
using folivo::test::TempFolder;
using folivo::test::writeBytes;

TEST(LockNote, isWrittenReadAndRemovedByItsOwnProcessOnly)
{
    TempFolder dir;
    const QString stack = dir.file(QStringLiteral("Home.fvs"));
    // Before anything is written there is no note, and reading gives an empty optional rather than
    // a note with blank fields.
    EXPECT_FALSE(ReadLockNote(stack).has_value());
    ASSERT_TRUE(WriteLockNote(stack));
    const std::optional<LockNote> note = ReadLockNote(stack);
    ASSERT_TRUE(note.has_value());
    // The note on disk equals one made afresh, so the fields that describe this process must come
    // out the same on each call. IsStaleLock depends on that to recognise a running owner.
    EXPECT_EQ(*note, CurrentLockNote());
    EXPECT_EQ(note->pid, qint64(::getpid()));
    EXPECT_FALSE(note->host.isEmpty());
    EXPECT_TRUE(QFile::exists(dir.file(QStringLiteral("Home.fvs.lock"))));
    RemoveOwnLockNote(stack);
    EXPECT_FALSE(ReadLockNote(stack).has_value());

    // a note of another process stays
    writeBytes(LockNotePath(stack), "host=elsewhere\npid=42\nboot=x\n");
    RemoveOwnLockNote(stack);
    EXPECT_TRUE(ReadLockNote(stack).has_value());
    // a note that names no process is no note
    writeBytes(LockNotePath(stack), "host=here\ngarbage\n");
    EXPECT_FALSE(ReadLockNote(stack).has_value());
}

TEST(LockNote, staleOnlyForThisHostWithAProcessGoneOrAnEarlierBoot)
{
    const LockNote here = CurrentLockNote();
    const qint64 gone = 2147483000; // above any process id the system hands out
    // Each case differs from a live lock in what it tests. The earlier boot uses the parent
    // process, which is running, so only the boot value can make it stale. The other computer has
    // a process id that is gone and a foreign boot value, yet is not stale: process ids say
    // nothing about another host. For the same running parent, a last field of 0 leaves the lock
    // valid, while 1 does not match the process and makes it stale.
    struct Case {
        const char *name;
        LockNote note;
        bool stale;
    } cases[] = {
        {"this process", here, false},
        {"a process that no longer runs", {here.host, gone, here.boot, 0}, true},
        {"an earlier boot", {here.host, qint64(::getppid()), QStringLiteral("another-boot"), 0}, true},
        {"a running process", {here.host, qint64(::getppid()), here.boot, 0}, false},
        {"a process id handed out again", {here.host, qint64(::getppid()), here.boot, 1}, true},
        {"another computer", {QStringLiteral("elsewhere.example"), gone, QStringLiteral("x"), 0}, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsStaleLock(c.note), c.stale) << c.name;
}

TEST(LockNote, takeOverLiftsAStaleLockOnly)
{
    TempFolder dir;
    const QString stack = dir.file(QStringLiteral("Home.fvs"));
    writeBytes(stack, "x");
    // The file is locked but has no note, so nothing shows who holds it. The takeover must refuse
    // and leave the protection in place.
    ASSERT_TRUE(SetFileLock(stack));
    // without a note the lock is another user's
    EXPECT_FALSE(HasStaleLock(stack));
    EXPECT_FALSE(TakeOverStaleLock(stack));
    EXPECT_TRUE(IsWriteProtected(stack));

    const LockNote here = CurrentLockNote();
    // This host and this boot, with a process that is gone. The note has no line for the last
    // field, and is still enough to judge the lock. A takeover then clears both the protection and
    // the note.
    writeBytes(LockNotePath(stack),
               QStringLiteral("host=%1\npid=2147483000\nboot=%2\n").arg(here.host, here.boot).toUtf8());
    EXPECT_TRUE(HasStaleLock(stack));
    EXPECT_TRUE(TakeOverStaleLock(stack));
    EXPECT_FALSE(IsWriteProtected(stack));
    EXPECT_FALSE(QFile::exists(LockNotePath(stack)));
}
