// The open stack driven through the real main window: open, edit, save, reopen,
// the lock between instances, and the stack commands with their messages.
#include "store/ui/StacksListCommands.h"
#include "store/LockNote.h"
#include "store/StackFile.h"
#include "support/MainWindowHarness.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTreeWidget>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace folivo;
using namespace folivo::test;

namespace {

// Follows one stack file through its life: opened at the start, changed, saved, reloaded, copied,
// locked and given up at exit. Tests mostly change the notes in memory, mark the stack as modified
// and then compare the bytes on disk, the panels and the recorded messages. Answers and file
// choices are queued and used up in order by the next dialogs, so they have to be set before the
// command that asks. A file lock shows as write protection, and the lock mode comes from "net" in
// "Global.cfg", which has to be written before the start.
const QString kDel = QString(QChar(0x7F));

class StackCommandsTest : public ::testing::Test {
protected:
    void SetUp() override { h.notFirstRun(); }
    // Writes the home stack anew with each call, so a test that starts several times begins with
    // the same notes in each round.
    TForm1 &startWith(const QStringList &homeNotes, const QStringList &args = {})
    {
        h.writeStack(QStringLiteral("Home"), homeNotes);
        return h.start(args);
    }
    MainWindowHarness h;
};

} // namespace

TEST_F(StackCommandsTest, openEditSaveReopen_writesUtf16leWithCrLf)
{
    TForm1 &f = startWith({QStringLiteral("First") + kDel + QStringLiteral("body") + kDel, QStringLiteral("Second") + kDel});
    EXPECT_EQ(f.stack.StackName, QStringLiteral("Home"));
    EXPECT_EQ(h.titles(), (QStringList{QStringLiteral("First"), QStringLiteral("Second")}));
    // Each separator becomes a line break in the editor, so the one that ends the note leaves an
    // empty last line.
    EXPECT_EQ(f.TnTRichEditURL1->toPlainText(), QStringLiteral("First\nbody\n"));
    EXPECT_EQ(h.panel(0), QStringLiteral("Home"));
    EXPECT_EQ(h.panel(1), QStringLiteral("2"));
    EXPECT_EQ(h.panel(3), QStringLiteral("3"));
    EXPECT_TRUE(f.action(QStringLiteral("miSave"))->isChecked());

    f.stack.NoteLines[1] = QStringLiteral("Changed \u00FC") + kDel;
    // Writing to NoteLines goes past the editor, so nobody else reports the change. Without this
    // call the stack would count as saved and the new text would not be expected on disk.
    f.stackCommands->SetStackModified(true);
    EXPECT_EQ(h.panel(4), QStringLiteral("Modified"));
    EXPECT_FALSE(f.action(QStringLiteral("miSave"))->isChecked());
    ASSERT_TRUE(f.trigger(QStringLiteral("ToolButton15")));
    EXPECT_EQ(h.panel(4), QString());
    EXPECT_TRUE(f.action(QStringLiteral("miSave"))->isChecked());

    const QStringList expected{QStringLiteral("First") + kDel + QStringLiteral("body") + kDel,
                               QStringLiteral("Changed \u00FC") + kDel};
    EXPECT_EQ(h.stackOnDisk(QStringLiteral("Home")), stackBytes(expected));

    h.stop();
    TForm1 &again = h.start();
    EXPECT_EQ(again.stack.NoteLines, expected);
    EXPECT_EQ(h.dialogs.shown.size(), 0);
}

TEST_F(StackCommandsTest, missingHomeStackIsCreatedEmptyWithMessageAndEntry)
{
    // a data folder with a stacks list: not the first run, which writes a welcome note
    writeBytes(h.data() + QStringLiteral("Stacks.fvl"), stackBytes({}));
    TForm1 &f = h.start();
    // An empty stack is not an empty file: it holds the two bytes of the UTF-16 little-endian mark
    // and nothing else.
    EXPECT_EQ(h.stackOnDisk(QStringLiteral("Home")), QByteArray("\xFF\xFE", 2));
    ASSERT_EQ(h.dialogs.shown.size(), 1);
    EXPECT_EQ(h.dialogs.lastKind(), kError);
    EXPECT_EQ(h.dialogs.lastText(), QStringLiteral("Stack  'Home'  not found !\r\n\r\nIt was empty (!) created ..."));
    const int row = f.stacksListCommands->FindStackEntry(QStringLiteral("Home"));
    ASSERT_GE(row, 0);
    // The new stack is entered in the stacks list at once, with the number of its notes.
    EXPECT_EQ(f.stacksListCommands->entryCount(row), QStringLiteral("0"));
    EXPECT_TRUE(f.windowTitle().startsWith(QStringLiteral("Folivo 13.3 - Home    0 kB")));
}

TEST_F(StackCommandsTest, captionShowsRoundedKilobytes)
{
    // A kB is 1000 bytes here, rounded to the nearest: 1499 gives 1 and 1501 gives 2. With 1024
    // bytes both would show 1.
    struct Case {
        int bytes;
        const char *caption;
    };
    // 2 bytes of mark, then notes of the right size
    for (const Case c : {Case{1499, "Folivo 13.3 - Home    1 kB"}, Case{1501, "Folivo 13.3 - Home    2 kB"}}) {
        SCOPED_TRACE(c.bytes);
        QByteArray bytes("\xFF\xFE", 2);
        bytes += QByteArray(c.bytes - 2, 'a'); // odd sizes are fine: the last byte is kept as a character
        writeBytes(h.data() + QStringLiteral("Home.fvs"), bytes);
        TForm1 &f = h.start();
        EXPECT_EQ(f.windowTitle(), QString::fromLatin1(c.caption));
        EXPECT_EQ(h.panel(10), QStringLiteral(" ") + h.data());
        h.stop();
    }
}

TEST_F(StackCommandsTest, temporaryStackFromCommandLine_createsFolderAndShowsTemp)
{
    const QString other = h.home() + QStringLiteral("other/folder/x.fvs");
    TForm1 &f = startWith({QStringLiteral("home")}, {other});
    // The name is shown with a capital first letter, but the file on disk must keep the lower-case
    // name it was given.
    EXPECT_EQ(f.stack.StackName, QStringLiteral("X"));
    EXPECT_TRUE(QFile::exists(other));
    EXPECT_TRUE(f.windowTitle().startsWith(QStringLiteral("Folivo 13.3 - X (TEMP)    ")));
    EXPECT_EQ(h.panel(10), QStringLiteral(" TEMP  -  ") + h.home() + QStringLiteral("other/folder/"));
    // a missing stack outside the data folder gets no stacks-list entry
    EXPECT_LT(f.stacksListCommands->FindStackEntry(QStringLiteral("X")), 0);
    // a file that did not exist when it was opened is not locked yet
    EXPECT_FALSE(IsWriteProtected(other));
    h.exit();
    EXPECT_EQ(h.endRequests, 1);
}

TEST_F(StackCommandsTest, stackArgumentWithCapitalExtension_isOpenedAndSavedToTheSameFile)
{
    // File names differ by case on Linux, so a path put together again with ".fvs" would save to a
    // second file beside this one.
    const QString other = h.home() + QStringLiteral("t/Notes.FVS");
    writeBytes(other, stackBytes({QStringLiteral("one")}));
    TForm1 &f = startWith({QStringLiteral("home")}, {other});
    ASSERT_EQ(f.stack.NoteLines, QStringList{QStringLiteral("one")});
    f.stack.NoteLines[0] = QStringLiteral("two");
    f.stackCommands->SetStackModified(true);
    // A stack from outside the data folder asks before it overwrites its file; the answer has to
    // wait in the queue before SaveStack().
    h.dialogs.answer(QStringLiteral("1")); // overwrite the original
    f.stackCommands->SaveStack();
    EXPECT_EQ(readBytes(other), stackBytes({QStringLiteral("two")}));
}

TEST_F(StackCommandsTest, otherArgumentOpensHomeStack)
{
    TForm1 &f = startWith({QStringLiteral("home note")}, {QStringLiteral("some.txt")});
    EXPECT_EQ(f.stack.StackName, QStringLiteral("Home"));
}

TEST_F(StackCommandsTest, lockedHomeStackAtStart_endsWithoutSaving)
{
    h.writeStack(QStringLiteral("Home"), {QStringLiteral("x")});
    // The lock goes on between writing the stack and starting, which is why startWith() is not
    // used.
    SetFileLock(h.data() + QStringLiteral("Home.fvs"));
    TForm1 &f = h.start();
    EXPECT_EQ(h.dialogs.lastText(),
              QStringLiteral("Stack  '") + h.data() + QStringLiteral("Home'  is locked by another user !\r\n\r\nTry again later ..."));
    EXPECT_TRUE(f.shellCommands->endedAtStart);
    EXPECT_EQ(h.endRequests, 1);
    // The lock belongs to somebody else, so ending the program must leave it in place.
    EXPECT_TRUE(IsWriteProtected(h.data() + QStringLiteral("Home.fvs")));
    // The settings file has stayed empty: a start that broke off must not write settings it never
    // fully had.
    EXPECT_TRUE(readBytes(h.home() + QStringLiteral("Folivo.ini")).isEmpty());
}

namespace {

// Runs the test in folder as the working folder, where a stack without a
// folder would have landed.
class WorkingFolder {
public:
    explicit WorkingFolder(const QString &folder) : m_old(QDir::currentPath()) { QDir::setCurrent(folder); }
    // Runs also when an ASSERT leaves the test early, so the working folder does not leak into the
    // next test.
    ~WorkingFolder() { QDir::setCurrent(m_old); }

private:
    QString m_old;
};

// Types text at the end of the shown note and leaves the editor with Esc, as a user does.
void typeIntoEditor(TForm1 &f, const QString &text)
{
    f.activateWindow();
    QTest::mouseClick(f.TnTRichEditURL1->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 60));
    // The click gives the editor the focus but puts the cursor wherever it lands, so the cursor is
    // moved to the end before typing.
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(f.TnTRichEditURL1, text);
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_Escape);
}

} // namespace

TEST_F(StackCommandsTest, namedStackThatCannotBeRead_opensTheHomeStackInstead)
{
    const WorkingFolder cwd(h.home());
    // A folder with the name of a stack exists but cannot be read as a file, not even by root. The
    // loop names such a stack in three ways: by bare name, by path in the data folder and by path
    // outside it.
    QDir().mkpath(h.data() + QStringLiteral("Dir.fvs"));
    QDir().mkpath(h.home() + QStringLiteral("other/Dir.fvs"));
    for (const QString &argument :
         {QStringLiteral("Dir.fvs"), h.data() + QStringLiteral("Dir.fvs"), h.home() + QStringLiteral("other/Dir.fvs")}) {
        SCOPED_TRACE(argument.toStdString());
        // The harness is used for all rounds and keeps its messages and its end counter, so each
        // round resets both.
        h.dialogs.clear();
        TForm1 &f = startWith({QStringLiteral("home")}, {argument});
        ASSERT_FALSE(h.dialogs.shown.isEmpty());
        EXPECT_EQ(h.dialogs.shown.first().kind, kError);
        EXPECT_EQ(f.stack.StackName, QStringLiteral("Home"));
        EXPECT_EQ(h.titles(), QStringList{QStringLiteral("home")});
        EXPECT_TRUE(f.windowTitle().startsWith(QStringLiteral("Folivo 13.3 - Home    ")));
        EXPECT_EQ(h.panel(10), QStringLiteral(" ") + h.data());

        typeIntoEditor(f, QStringLiteral(" typed"));
        h.exit();
        EXPECT_EQ(h.endRequests, 1);
        // The text comes back from the editor with a separator at its end that the note did not
        // have when it was opened.
        EXPECT_EQ(h.stackOnDisk(QStringLiteral("Home")), stackBytes({QStringLiteral("home typed") + kDel}));
        // A save with an empty stack name would make a file called just ".fvs". It is looked for
        // in the working folder, the data folder and the folder of the argument.
        for (const QString &folder : {h.home(), h.data(), h.home() + QStringLiteral("other/")})
            EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral(".fvs"))) << folder.toStdString();
        h.stop();
        h.endRequests = 0;
    }
}

TEST_F(StackCommandsTest, homeStackThatCannotBeRead_isNeverSavedUnderAnEmptyName)
{
    const WorkingFolder cwd(h.home());
    // This time the fallback itself is unreadable, so there is no stack left to open and the name
    // stays empty.
    QDir().mkpath(h.data() + QStringLiteral("Home.fvs"));
    TForm1 &f = h.start({QStringLiteral("Home.fvs")});
    // one message: the home stack named at start is not tried twice
    ASSERT_FALSE(h.dialogs.shown.isEmpty());
    EXPECT_EQ(h.dialogs.shown.first().kind, kError);
    EXPECT_EQ(h.dialogs.texts().count(h.dialogs.shown.first().text), 1);
    EXPECT_TRUE(f.stack.StackName.isEmpty());

    typeIntoEditor(f, QStringLiteral("first note"));
    // the exit says why nothing can be saved and asks before it ends
    h.dialogs.clear();
    // Two answers for two dialogs in a row: the first closes the message that nothing can be
    // saved, the second says yes to leaving anyway.
    h.dialogs.answer(QStringLiteral("1"));
    h.dialogs.answer(QStringLiteral("1"));
    h.exit();
    EXPECT_EQ(h.dialogs.texts(),
              (QStringList{QStringLiteral("No stack is open !\r\n\r\nThe changes cannot be saved ..."),
                           QStringLiteral("Stack  ''  could not be saved !\r\n\r\nExit anyway ? All changes since the "
                                          "last save will be lost ...")}));
    EXPECT_EQ(h.endRequests, 1);
    for (const QString &folder : {h.home(), h.data()})
        EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral(".fvs"))) << folder.toStdString();
}

// A Folivo killed while it held the lock leaves the stack read-only with its
// lock note: the next start says so and offers to take the lock over.
TEST_F(StackCommandsTest, staleLockAtStart_isOfferedForTakeOver)
{
    // The stale note carries the real host and boot of this machine, so only the process number
    // makes it stale. 2147483000 is far above the largest number Linux hands out, so no living
    // process can have it.
    const LockNote here = CurrentLockNote();
    const QByteArray staleNote =
        QStringLiteral("host=%1\npid=2147483000\nboot=%2\n").arg(here.host, here.boot).toUtf8();
    const QString offer = QStringLiteral("Stack  '") + h.data()
                          + QStringLiteral("Home'  is still locked by a Folivo that has ended without unlocking it "
                                           "(killed, crashed or a power cut) !\r\n\r\nTake the lock over and open the stack ?");
    struct Case {
        const char *name;
        const char *answer;
        bool opened;
    } cases[] = {{"taken over", "1", true}, {"kept", "0", false}};
    for (const Case &c : cases) {
        // Each case gets a harness of its own, so the lock and the files of one do not reach the
        // other. The message names the data folder, which is why the expected text is adapted to
        // the folder of this run.
        MainWindowHarness run;
        run.notFirstRun();
        run.writeStack(QStringLiteral("Home"), {QStringLiteral("my note")});
        ASSERT_TRUE(SetFileLock(run.data() + QStringLiteral("Home.fvs")));
        // Written after the lock is set, so this is the note the start finds.
        writeBytes(LockNotePath(run.data() + QStringLiteral("Home.fvs")), staleNote);
        run.dialogs.answer(QString::fromLatin1(c.answer));
        TForm1 &f = run.start();
        EXPECT_EQ(run.dialogs.lastText(), QString(offer).replace(h.data(), run.data())) << c.name;
        // Refusing ends the start and leaves the file protected; taking over opens the stack and
        // leaves the file writable.
        EXPECT_EQ(f.shellCommands->endedAtStart, !c.opened) << c.name;
        EXPECT_EQ(IsWriteProtected(run.data() + QStringLiteral("Home.fvs")), !c.opened) << c.name;
        if (c.opened) {
            EXPECT_EQ(f.stack.NoteLines, QStringList{QStringLiteral("my note")});
            EXPECT_EQ(run.endRequests, 0);
        } else {
            EXPECT_EQ(run.endRequests, 1);
        }
    }
}

TEST_F(StackCommandsTest, lockModeTwo_locksOpenStackUntilExit)
{
    h.notFirstRun(QString());
    writeBytes(h.data() + QStringLiteral("Global.cfg"), "[Global]\nnet=2\n");
    TForm1 &f = startWith({QStringLiteral("a")});
    EXPECT_EQ(f.settings.LockMode(), 2);
    const QString path = h.data() + QStringLiteral("Home.fvs");
    EXPECT_TRUE(IsWriteProtected(path));
    f.stack.NoteLines[0] = QStringLiteral("b");
    f.stackCommands->SetStackModified(true);
    // The file is protected by the program's own lock, so the save has to get past it and put it
    // back. The checks around it show the new bytes and the protection still in force.
    EXPECT_TRUE(f.stackCommands->SaveStack());
    EXPECT_EQ(readBytes(path), stackBytes({QStringLiteral("b")}));
    EXPECT_TRUE(IsWriteProtected(path));
    h.exit();
    EXPECT_FALSE(IsWriteProtected(path));
    EXPECT_EQ(h.endRequests, 1);
}

TEST_F(StackCommandsTest, lockModeOne_neverLocksDataFolderStack)
{
    // No "Global.cfg" is written, so this runs in the default mode. A stack in the data folder
    // stays writable there, before and after a save.
    TForm1 &f = startWith({QStringLiteral("a")});
    f.stackCommands->SetStackModified(true);
    f.stackCommands->SaveStack();
    EXPECT_FALSE(IsWriteProtected(h.data() + QStringLiteral("Home.fvs")));
}

TEST_F(StackCommandsTest, readOnlyFileWithLockModeZero_saveFailsAndStaysModified)
{
    writeBytes(h.data() + QStringLiteral("Global.cfg"), "[Global]\nnet=0\n");
    TForm1 &f = startWith({QStringLiteral("a")});
    const QString path = h.data() + QStringLiteral("Home.fvs");
    // Set after the start, so the stack is already open and only the save meets the protection.
    SetFileLock(path);
    f.stack.NoteLines[0] = QStringLiteral("b");
    f.stackCommands->SetStackModified(true);
    // With net=0 the program does not lift the protection. The save fails, and the change must
    // stay marked so that it is not lost unnoticed.
    EXPECT_FALSE(f.stackCommands->SaveStack());
    EXPECT_EQ(h.dialogs.lastKind(), kError);
    EXPECT_TRUE(h.dialogs.lastText().contains(QStringLiteral("Permission denied")));
    EXPECT_EQ(h.panel(4), QStringLiteral("Modified"));
    EXPECT_EQ(readBytes(path), stackBytes({QStringLiteral("a")}));
}

TEST_F(StackCommandsTest, saveFailsHalfway_keepsOldFileAndModified)
{
    TForm1 &f = startWith({QStringLiteral("old")});
    // Each note has at least 40 characters, or 80 bytes in UTF-16, so 3000 of them need over
    // 240,000 bytes and the save is sure to pass the limit of 8192.
    for (int i = 0; i < 3000; ++i)
        f.stack.appendNote(QStringLiteral("a note that makes the stack file large %1").arg(i));
    f.stackCommands->SetStackModified(true);
    // Without this the system would end the whole test process when the limit is passed. With the
    // signal ignored, the write just fails with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Only the soft limit is lowered, because a process without special rights may raise that
    // again but not the hard one.
    small.rlim_cur = 8192;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool ok = f.stackCommands->SaveStack();
    // The limit holds for every file this process writes, so it is put back before the checks,
    // whatever the save returned.
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_FALSE(ok);
    // A save that breaks off must not have touched the old file, so the new content cannot be
    // written straight over it.
    EXPECT_EQ(h.stackOnDisk(QStringLiteral("Home")), stackBytes({QStringLiteral("old")}));
    EXPECT_EQ(h.panel(4), QStringLiteral("Modified"));
    EXPECT_EQ(h.dialogs.lastKind(), kError);
}

TEST_F(StackCommandsTest, exitWhenSaveFails_asksAndStaysUnlessConfirmed)
{
    writeBytes(h.data() + QStringLiteral("Global.cfg"), "[Global]\nnet=0\n");
    TForm1 &f = startWith({QStringLiteral("a")});
    SetFileLock(h.data() + QStringLiteral("Home.fvs"));
    f.stack.NoteLines[0] = QStringLiteral("b");
    f.stackCommands->SetStackModified(true);
    h.dialogs.answer(QStringLiteral("1")); // the error message
    h.dialogs.answer(QStringLiteral("2")); // do not exit
    f.trigger(QStringLiteral("miExit"));
    // Answering No has to cancel the exit completely: no request to end, and exitDone still false,
    // so a later exit can run as usual.
    EXPECT_EQ(h.endRequests, 0);
    EXPECT_EQ(h.dialogs.lastKind(), kWarningYesNo);
    EXPECT_FALSE(f.shellCommands->exitDone);
}

TEST_F(StackCommandsTest, declinedTemporarySave_leavesFileAndClearsModified)
{
    const QString other = h.home() + QStringLiteral("tmp/T.fvs");
    writeBytes(other, stackBytes({QStringLiteral("t")}));
    TForm1 &f = startWith({QStringLiteral("home")}, {other});
    f.stack.NoteLines[0] = QStringLiteral("changed");
    f.stackCommands->SetStackModified(true);
    h.dialogs.answer(QStringLiteral("2"));
    // Declining counts as success: the caller may go on, the modified mark is cleared and the file
    // stays as it was.
    EXPECT_TRUE(f.stackCommands->SaveStack());
    EXPECT_EQ(h.dialogs.lastText(),
              QStringLiteral("Stack  'T'  is temporarily open !\r\n\r\nSave file and overwrite the original ?"));
    // The queued answer for No is "2", while the dialog itself is set up with "0" as its default.
    EXPECT_EQ(h.dialogs.shown.last().defaultText, QStringLiteral("0"));
    EXPECT_EQ(readBytes(other), stackBytes({QStringLiteral("t")}));
    EXPECT_EQ(h.panel(4), QString());
}

TEST_F(StackCommandsTest, openTemporarily_whenTheOpenStackCannotBeSaved_keepsIt)
{
    writeBytes(h.data() + QStringLiteral("Global.cfg"), "[Global]\nnet=0\n");
    TForm1 &f = startWith({QStringLiteral("a")});
    const QString t = h.home() + QStringLiteral("tmp/T.fvs");
    writeBytes(t, stackBytes({QStringLiteral("t")}));
    SetFileLock(h.data() + QStringLiteral("Home.fvs")); // the save fails
    f.stack.NoteLines[0] = QStringLiteral("b");
    f.openStack().SetStackModified(true);
    // The chosen file is fine and could be opened. The open stack has to be saved first, though,
    // and as that fails, the switch is called off and the changed note stays in memory.
    h.dialogs.chooseFile(t);
    EXPECT_TRUE(f.trigger(QStringLiteral("miPath")));
    EXPECT_EQ(h.dialogs.lastKind(), kError);
    EXPECT_EQ(f.stack.StackName, QStringLiteral("Home"));
    EXPECT_EQ(f.stack.NoteLines.value(0), QStringLiteral("b"));
    EXPECT_EQ(h.panel(4), QStringLiteral("Modified"));
}

TEST_F(StackCommandsTest, openTemporarily_rules)
{
    TForm1 &f = startWith({QStringLiteral("home")});
    const QString t = h.home() + QStringLiteral("tmp/T.fvs");
    writeBytes(t, stackBytes({QStringLiteral("t1"), QStringLiteral("t2")}));

    // cancelled: nothing happens
    f.trigger(QStringLiteral("miPath"));
    EXPECT_EQ(f.stack.StackName, QStringLiteral("Home"));
    ASSERT_EQ(h.dialogs.fileChoices.size(), 1);
    EXPECT_EQ(h.dialogs.fileChoices[0].title, QStringLiteral("Open stack temporary"));
    EXPECT_EQ(h.dialogs.fileChoices[0].initialPath, h.data() + QStringLiteral("Backup/*.fvs"));

    // a path with a blank is ignored without a message
    h.dialogs.chooseFile(h.home() + QStringLiteral("tmp/with blank.fvs"));
    f.trigger(QStringLiteral("miPath"));
    EXPECT_EQ(f.stack.StackName, QStringLiteral("Home"));
    EXPECT_EQ(h.dialogs.shown.size(), 0);

    // the open stack itself
    h.dialogs.chooseFile(h.data() + QStringLiteral("Home.fvs"));
    // The tool button and the menu entry lead to the same command, and the steps of this test use
    // both.
    f.trigger(QStringLiteral("ToolButton13"));
    EXPECT_EQ(h.dialogs.lastText(), QStringLiteral("Stack  '") + h.data() + QStringLiteral("Home'  is open !"));

    // a locked file
    const QString locked = h.home() + QStringLiteral("tmp/L.fvs");
    writeBytes(locked, stackBytes({QStringLiteral("l")}));
    // The file is protected before it is chosen; the command then reports a lock and keeps the
    // home stack open.
    SetFileLock(locked);
    h.dialogs.chooseFile(locked);
    f.trigger(QStringLiteral("miPath"));
    EXPECT_EQ(h.dialogs.lastText(), QStringLiteral("Stack  '") + h.home()
                                        + QStringLiteral("tmp/L'  is locked by another user !\r\n\r\nTry again later ..."));
    EXPECT_EQ(f.stack.StackName, QStringLiteral("Home"));

    // and one that opens; the next dialog starts in its folder
    h.dialogs.chooseFile(t);
    f.trigger(QStringLiteral("miPath"));
    EXPECT_EQ(f.stack.StackName, QStringLiteral("T"));
    EXPECT_EQ(h.titles(), (QStringList{QStringLiteral("t1"), QStringLiteral("t2")}));
    // In the default lock mode a temporary stack is locked while it is open, unlike a stack in the
    // data folder.
    EXPECT_TRUE(IsWriteProtected(t));
    f.trigger(QStringLiteral("miPath"));
    EXPECT_EQ(h.dialogs.fileChoices.last().initialPath, h.home() + QStringLiteral("tmp/*.fvs"));
}

TEST_F(StackCommandsTest, unreadableOrFolderPath_keepsOpenStack)
{
    TForm1 &f = startWith({QStringLiteral("home")});
    const QString folder = h.home() + QStringLiteral("dir.fvs");
    QDir().mkpath(folder);
    // The failure must show before the open stack is replaced: the return value is false, and name
    // and titles are still those of the home stack.
    EXPECT_FALSE(f.stackCommands->OpenStack(folder, -1));
    EXPECT_EQ(h.dialogs.lastKind(), kError);
    EXPECT_EQ(f.stack.StackName, QStringLiteral("Home"));
    EXPECT_EQ(h.titles(), QStringList{QStringLiteral("home")});
}

TEST_F(StackCommandsTest, binaryGarbageOpensAndIsNotChangedUnlessEdited)
{
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i)
        garbage.append(char((i * 7919 + 13) % 251 + 1)); // no NUL, no mark
    writeBytes(h.data() + QStringLiteral("Bin.fvs"), garbage);
    TForm1 &f = startWith({QStringLiteral("home")});
    ASSERT_TRUE(f.stackCommands->OpenStack(h.data() + QStringLiteral("Bin.fvs"), -1));
    EXPECT_GT(f.stack.count(), 0);
    // The stack is not marked as modified, so the save must leave the file alone. Writing the
    // notes back in UTF-16 would change every byte of it.
    f.stackCommands->SaveStack();
    EXPECT_EQ(readBytes(h.data() + QStringLiteral("Bin.fvs")), garbage);
}

TEST_F(StackCommandsTest, nulInFile_warnsThatTheRestWasNotRead)
{
    QByteArray bytes = stackBytes({QStringLiteral("a")});
    // In UTF-16 the first two bytes are one NUL character and the last two the letter "b". The
    // length is given because the text would otherwise end at its first zero.
    bytes += QByteArray("\0\0b\0", 4);
    writeBytes(h.data() + QStringLiteral("Nul.fvs"), bytes);
    TForm1 &f = startWith({QStringLiteral("home")});
    f.stackCommands->OpenStack(h.data() + QStringLiteral("Nul.fvs"), -1);
    EXPECT_EQ(h.dialogs.lastKind(), kWarning);
    EXPECT_TRUE(h.dialogs.lastText().contains(QStringLiteral("NUL")));
}

TEST_F(StackCommandsTest, saveAs_overwriteAnsweredNo_writesNothing)
{
    TForm1 &f = startWith({QStringLiteral("home")});
    const QString target = h.home() + QStringLiteral("copy.fvs");
    writeBytes(target, "old");
    f.stackCommands->SetStackModified(true);
    h.dialogs.chooseFile(target);
    h.dialogs.answer(QStringLiteral("2"));
    f.trigger(QStringLiteral("miSaveAs"));
    EXPECT_EQ(h.dialogs.lastText(), QStringLiteral("File  '") + target + QStringLiteral("'  already exists !\r\n\r\nOverwrite ?"));
    EXPECT_EQ(readBytes(target), QByteArray("old"));
    // Nothing was saved, so the mark for unsaved changes has to stay.
    EXPECT_EQ(h.panel(4), QStringLiteral("Modified"));

    h.dialogs.chooseFile(target);
    h.dialogs.answer(QStringLiteral("1"));
    f.trigger(QStringLiteral("ToolButton19"));
    EXPECT_EQ(readBytes(target), stackBytes({QStringLiteral("home")}));
    EXPECT_EQ(f.stack.StackName, QStringLiteral("Home"));
    // Saving a copy does not switch to it: "Home" remains the open stack, and its own file still
    // lacks the changes, so it stays marked.
    EXPECT_EQ(h.panel(4), QStringLiteral("Modified"));
}

TEST_F(StackCommandsTest, reload_discardsChangesOnYes)
{
    TForm1 &f = startWith({QStringLiteral("disk")});
    f.stack.NoteLines[0] = QStringLiteral("memory");
    f.stackCommands->SetStackModified(true);
    // With no answer queued the question takes its default, which is not Yes, and the changed note
    // survives.
    f.trigger(QStringLiteral("miUndoStk")); // Esc: nothing
    EXPECT_EQ(f.stack.NoteLines[0], QStringLiteral("memory"));
    EXPECT_EQ(h.dialogs.lastText(), QStringLiteral("Reload stack  'Home'  ?\r\n\r\nChanges will be lost ..."));
    EXPECT_EQ(h.dialogs.lastKind(), kWarningYesNo);
    h.dialogs.answer(QStringLiteral("1"));
    f.trigger(QStringLiteral("ToolButton23"));
    // On Yes the notes are read from the file again, and with them goes the modified mark.
    EXPECT_EQ(f.stack.NoteLines[0], QStringLiteral("disk"));
    EXPECT_EQ(h.panel(4), QString());
}

TEST_F(StackCommandsTest, readOnlyTemp_blocksEditorAndDisablesCommands)
{
    TForm1 &f = startWith({QStringLiteral("a")});
    f.trigger(QStringLiteral("miReadOnly"));
    EXPECT_TRUE(f.action(QStringLiteral("miReadOnly"))->isChecked());
    EXPECT_TRUE(f.TnTRichEditURL1->isReadOnly());
    EXPECT_EQ(f.TnTRichEditURL1->palette().color(QPalette::Base), QColor(0xEA, 0xEA, 0xEA));
    // The command is a toggle, so the second call must give back both the editing and the white
    // background.
    f.trigger(QStringLiteral("miReadOnly"));
    EXPECT_FALSE(f.TnTRichEditURL1->isReadOnly());
    EXPECT_EQ(f.TnTRichEditURL1->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xFF));
}

TEST_F(StackCommandsTest, firstRun_asksForDesktopShortcut)
{
    // SetUp has already written this file to avoid the first run; removing it brings the first run
    // back.
    QFile::remove(h.home() + QStringLiteral("Folivo.ini"));
    h.dialogs.answer(QStringLiteral("1"));
    h.start();
    ASSERT_FALSE(h.dialogs.shown.isEmpty());
    // The shortcut question has to be the first dialog, since the queued answer goes to whichever
    // dialog comes first.
    EXPECT_EQ(h.dialogs.shown[0].text, QStringLiteral("Creating a shortcut on the desktop ?"));
    EXPECT_EQ(h.platform.shortcuts.size(), 1);
}

TEST_F(StackCommandsTest, everyCommandIsRegisteredOnceWithItsShortcut)
{
    TForm1 &f = startWith({QStringLiteral("a")});
    const struct {
        const char *name;
        const char *shortcut;
    } expected[] = {{"miSave", "Alt+F2"},    {"miPath", "Alt+F5"}, {"miSaveAs", "Shift+F2"}, {"miUndoStk", "Alt+F3"},
                    {"miExit", "Alt+X"},     {"miNorMax", "Ctrl+Alt+V"}, {"miHilfe", "F1"}, {"miESC", "Esc"}};
    for (const auto &e : expected) {
        SCOPED_TRACE(e.name);
        QAction *a = f.action(QString::fromLatin1(e.name));
        ASSERT_NE(a, nullptr);
        // toString() gives the portable key names by default, so the comparison does not depend on
        // the language of the desktop.
        EXPECT_EQ(a->shortcut().toString(), QString::fromLatin1(e.shortcut));
        // action() returns a single object and would hide a second one of the same name, so the
        // children are counted as well.
        EXPECT_EQ(f.findChildren<QAction *>(QString::fromLatin1(e.name)).size(), 1);
    }
}
