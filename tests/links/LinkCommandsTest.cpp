// Clicks on links in the editor of the real main window: stacks and searches,
// files, folders and programs through the platform, copies of linked files on
// disk, the batch list, and the editor commands on a selected link or word.
#include "links/ui/LinkCommands.h"
#include "support/MainWindowHarness.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;
using namespace Qt::StringLiterals;

namespace {

// Simulates mouse clicks and menu actions in the running main window, then checks what followed on
// disk, in the message boxes and in the calls to the desktop. A test writes stacks and settings
// into the program folder through startWithNote, which also starts the window, and then clicks on
// or selects a piece of the first note. Dialog answers and platform failures have to be set up
// before the click, because the command runs to its end inside it. Most linked files live in a
// second temporary folder, so that paths outside the program folder are covered.
const QString kDel = QString(QChar(0x7F));

// Turns # into 0x7F, the character that ends a line within a note and parts the fields of the
// stacks list: Recipes##3 becomes a name, an empty field and 3. A text that needs a real # cannot
// pass through here.
QString line(const QString &text) { return QString(text).replace(u'#', kDel); }

// GoogleTest builds a new fixture object for each test, so edits and queued answers of one test do
// not reach the next. The helpers get at the widgets through h.form, which is why startWithNote
// has to run before clickOn, select or globalRows.
class LinkCommandsTest : public ::testing::Test {
protected:
    // Tests append relative names straight to this path, as in outside + Docs/, so it has to end
    // with a slash.
    void SetUp() override { outside = other.path(); }

    // Home holds one note with the given body; Recipes and Work wait in the stacks list.
    TForm1 &startWithNote(const QString &body, const QString &ini = QString(), const QByteArray &global = {})
    {
        // Settings, stacks and list go to disk before h.start(), so that the window finds them
        // when it loads.
        h.notFirstRun(ini);
        // Row 0 carries the body with the link, row 1 is a bare title. Tests that need an unsaved
        // change edit row 1 and so leave the link intact.
        h.writeStack(u"Home"_s, {u"Links"_s + kDel + body + kDel, u"red wine"_s + kDel});
        // The titles tell one term from two: pasta fits two of these notes, red fits one, and both
        // together leave just "pasta red".
        h.writeStack(u"Recipes"_s, {u"pasta red"_s + kDel, u"soup"_s + kDel, u"pasta green"_s + kDel});
        h.writeStack(u"Work"_s, {u"plan"_s + kDel, u"pasta at noon"_s + kDel});
        // The last field agrees with the number of notes written above: 2, 3 and 2.
        writeBytes(h.data() + u"Stacks.fvl"_s,
                   stackBytes({line(u"Home#Start#2"_s), line(u"Recipes##3"_s), line(u"Work##2"_s)}));
        if (!global.isEmpty())
            writeBytes(h.data() + u"Global.cfg"_s, global);
        TForm1 &f = h.start();
        // Qt gives a widget the keyboard focus only within the active window, so the later
        // setFocus calls depend on this.
        QApplication::setActiveWindow(&f);
        return f;
    }

    // Clicks on the middle of the first occurrence of text in the editor.
    void clickOn(const QString &text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        TTnTRichEditURL *e = h.form->TnTRichEditURL1;
        // The first match counts, so the text passed in must not occur earlier in the editor than
        // the link that is meant.
        const int at = int(e->toPlainText().indexOf(text));
        // A failed ASSERT leaves this helper but not the calling test, which then goes on without
        // a click and fails at its own checks.
        ASSERT_GE(at, 0) << qPrintable(text);
        QTextCursor c(e->document());
        // The carets before and after the second character give the click its place: with x at 40
        // and 48 the mouse goes to 44. The text therefore needs at least two characters, and both
        // carets must be on the same visible line.
        c.setPosition(at + 1);
        const QRect left = e->cursorRect(c);
        c.setPosition(at + 2);
        const QRect right = e->cursorRect(c);
        // cursorRect counts from the viewport's corner, so the click is sent to the viewport and
        // not to the editor widget around it.
        QTest::mouseClick(e->viewport(), Qt::LeftButton, modifiers,
                          QPoint((left.x() + right.x()) / 2, left.center().y()));
        QApplication::processEvents();
    }
    // Sets the selection through a cursor instead of the mouse, so no link is followed. The menu
    // commands then work on exactly this range.
    void select(const QString &text)
    {
        TTnTRichEditURL *e = h.form->TnTRichEditURL1;
        e->setFocus();
        const int at = int(e->toPlainText().indexOf(text));
        ASSERT_GE(at, 0) << qPrintable(text);
        QTextCursor c(e->document());
        c.setPosition(at);
        c.setPosition(at + int(text.size()), QTextCursor::KeepAnchor);
        e->setTextCursor(c);
    }
    // Reads the first column of the top-level rows in the list that receives the hits of a search
    // over all stacks.
    QStringList globalRows() const
    {
        QStringList out;
        for (int i = 0; i < h.form->TntListView4->topLevelItemCount(); ++i)
            out << h.form->TntListView4->topLevelItem(i)->text(0);
        return out;
    }
    // A file outside the program folder with a fixed modification time.
    QString fileOutside(const QString &relative, const QByteArray &bytes, const QDateTime &modified)
    {
        const QString path = outside + relative;
        // Cuts at the last slash and creates what lies before it. For a name without a folder that
        // is the temporary folder itself, which mkpath accepts as already there.
        QDir().mkpath(path.left(path.lastIndexOf(u'/')));
        writeBytes(path, bytes);
        QFile file(path);
        // Qt sets file times only on an open file. ReadWrite keeps the bytes just written, where
        // WriteOnly would empty the file.
        file.open(QIODevice::ReadWrite);
        // Comes after the write, since writing would set the time to now again.
        file.setFileTime(modified, QFileDevice::FileModificationTime);
        return path;
    }
    void makeProgram(const QString &path)
    {
        writeBytes(path, "#!/bin/sh\n");
        // Adds the owner's execute bits to the rights the file already has, so that it counts as a
        // program and not as a document.
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeUser);
    }

    // Members are destroyed in reverse order, so the folder below goes before the window harness
    // does.
    MainWindowHarness h;
    TempFolder other;
    QString outside;
};

// Times in UTC do not shift with the time zone of the machine. What the copy test needs is a
// source time that a later copy can exceed by one day.
const QDateTime kOld(QDate(2020, 1, 1), QTime(10, 0), Qt::UTC);
const QDateTime kNew(QDate(2024, 1, 1), QTime(10, 0), Qt::UTC);

} // namespace

TEST_F(LinkCommandsTest, searchLinkToAnotherStack_opensItAndShowsTheNotesOfAllTerms)
{
    // The C++ literal yields two backslashes, the stack name and two terms parted by the broken
    // bar. The name is in small letters although the stack is Recipes, so case must not matter.
    TForm1 &f = startWithNote(u"see \\\\recipes\u00A6pasta\u00A6red"_s);
    clickOn(u"recipes"_s);
    EXPECT_EQ(f.stack.StackName, u"Recipes"_s);
    // A search for either term would also list "pasta green"; one title proves that both terms are
    // required.
    EXPECT_EQ(h.titles(), QStringList{u"pasta red"_s});
    EXPECT_TRUE(h.dialogs.texts().isEmpty()) << qPrintable(h.dialogs.texts().join(u'\n'));
}

TEST_F(LinkCommandsTest, searchLinkOfTheOpenStack_searchesAtOnce)
{
    // With no name before the bar the link means the open stack. The degree sign stands for a
    // blank within one term, so the search is for "red wine"; the note with the link holds the
    // sign and not the blank, and is no hit.
    TForm1 &f = startWithNote(u"see \\\\\u00A6red\u00B0wine"_s);
    clickOn(u"red"_s);
    EXPECT_EQ(f.stack.StackName, u"Home"_s);
    EXPECT_EQ(h.titles(), QStringList{u"red wine"_s});
}

TEST_F(LinkCommandsTest, searchLinkToLockedStack_showsTheLockAndStays)
{
    TForm1 &f = startWithNote(u"see \\\\Recipes\u00A6pasta"_s, QString(), "[Global]\r\nnet=2\r\n");
    const QString recipes = h.data() + u"Recipes.fvs"_s;
    // Without write permission the stack counts as in use under the net setting above, and the
    // link must not switch to it.
    QFile::setPermissions(recipes, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    clickOn(u"Recipes"_s);
    EXPECT_EQ(f.stack.StackName, u"Home"_s);
    EXPECT_EQ(h.dialogs.lastText(), u"Stack  'Recipes'  is locked by another user !\r\n\r\nTry again later ..."_s);
    EXPECT_EQ(h.dialogs.lastKind(), 2);
    // A failed EXPECT does not end the test, so the owner's write permission comes back in that
    // case too.
    QFile::setPermissions(recipes, QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(LinkCommandsTest, searchLinkOfAllStacks_listsTheHitsPerStack)
{
    // A question mark in place of the name searches the stacks of the list and leaves the open one
    // alone. The link's own note contains the word as well, so the checks ask for two rows and not
    // for an exact list.
    TForm1 &f = startWithNote(u"see \\\\?\u00A6pasta"_s);
    clickOn(u"pasta"_s);
    EXPECT_EQ(f.stack.StackName, u"Home"_s);
    EXPECT_TRUE(globalRows().contains(u"Recipes"_s)) << qPrintable(globalRows().join(u','));
    EXPECT_TRUE(globalRows().contains(u"Work"_s));
}

TEST_F(LinkCommandsTest, stackFileLink_opensThatStack)
{
    // %data% stands for the data folder, and a link to a stack file is opened in this window
    // instead of being handed to the desktop.
    TForm1 &f = startWithNote(u"file:%data%Work.fvs"_s);
    clickOn(u"Work"_s);
    EXPECT_EQ(f.stack.StackName, u"Work"_s);
    // Both notes in file order: opening by file link sets no search.
    EXPECT_EQ(h.titles(), (QStringList{u"plan"_s, u"pasta at noon"_s}));
}

TEST_F(LinkCommandsTest, stackFileLink_savesTheOpenStackFirst_andStaysWhenThatFails)
{
    TForm1 &f = startWithNote(u"file:%data%Work.fvs"_s, QString(), "[Global]\r\nnet=0\r\n");
    f.stack.NoteLines[1] = u"white wine"_s + kDel;
    // The line above changes the note behind the editor's back, so the stack has to be marked as
    // modified by hand. Otherwise there would be nothing to save and the lock would not matter.
    f.openStack().SetStackModified(true);
    const QString home = h.data() + u"Home.fvs"_s;
    SetFileLock(home); // the save fails
    clickOn(u"Work"_s);
    EXPECT_EQ(h.dialogs.lastKind(), kError);
    EXPECT_EQ(f.stack.StackName, u"Home"_s);
    // The refused switch must keep the unsaved text in memory. value() returns an empty string for
    // a missing row, so a lost note shows up as a failed check and not as a crash.
    EXPECT_EQ(f.stack.NoteLines.value(1), u"white wine"_s + kDel);

    ClearFileLock(home);
    // The same click succeeds once the lock is gone, and the file on disk shows that the edit was
    // written before Work replaced it.
    clickOn(u"Work"_s);
    EXPECT_EQ(f.stack.StackName, u"Work"_s);
    EXPECT_EQ(h.stackOnDisk(u"Home"_s),
              stackBytes({u"Links"_s + kDel + u"file:%data%Work.fvs"_s + kDel, u"white wine"_s + kDel}));
}

TEST_F(LinkCommandsTest, searchLinkToAnotherStack_whenTheOpenStackCannotBeSaved_stays)
{
    // The rule of the test before, for a search link: no switch while the open stack cannot be
    // saved, and the search is not a way around it.
    TForm1 &f = startWithNote(u"see \\\\recipes\u00A6pasta"_s, QString(), "[Global]\r\nnet=0\r\n");
    f.stack.NoteLines[1] = u"white wine"_s + kDel;
    f.openStack().SetStackModified(true);
    SetFileLock(h.data() + u"Home.fvs"_s); // the save fails
    clickOn(u"recipes"_s);
    EXPECT_EQ(h.dialogs.lastKind(), kError);
    EXPECT_EQ(f.stack.StackName, u"Home"_s);
    EXPECT_EQ(f.stack.NoteLines.value(1), u"white wine"_s + kDel);
}

TEST_F(LinkCommandsTest, plainClickOnAFile_opensItWithTheDesktopOrTheOpenWithProgram)
{
    const QString doc = fileOutside(u"Docs/my notes.pdf"_s, "pdf", kOld);
    // The link writes the blank in the file name as a degree sign; the platform must receive the
    // real name with its blank.
    startWithNote(u"file:"_s + outside + u"Docs/my\u00B0notes.pdf"_s);
    clickOn(u"notes"_s);
    EXPECT_EQ(h.platform.opened, QStringList{doc});
    EXPECT_TRUE(h.platform.started.isEmpty());

    // an entry of the open-with list for the extension starts its program with the file
    makeProgram(h.home() + u"pdfview"_s);
    // Written after the start, so the list has to be read at the click. The entry PDF must fit the
    // extension pdf, the line with the semicolon is passed over, and ../pdfview must come out as
    // pdfview in the program folder.
    writeBytes(h.home() + u"OpenWith.fvl"_s, "; viewers\r\nPDF|../pdfview\r\n");
    clickOn(u"notes"_s);
    ASSERT_EQ(h.platform.started.size(), 1);
    EXPECT_EQ(h.platform.started[0].program, h.home() + u"pdfview"_s);
    EXPECT_EQ(h.platform.started[0].arguments, QStringList{doc});
    EXPECT_EQ(h.platform.started[0].workingFolder, h.home());
}

TEST_F(LinkCommandsTest, failedOpen_letsTheUserChooseTheProgram)
{
    const QString doc = fileOutside(u"Docs/data.xyz"_s, "x", kOld);
    startWithNote(u"file:"_s + outside + u"Docs/data.xyz"_s);
    makeProgram(h.home() + u"viewer"_s);
    // The attempt is still recorded in opened, which lets the test see that the desktop was asked
    // before the user.
    h.platform.openSucceeds = false;
    h.dialogs.chooseFile(h.home() + u"viewer"_s);
    clickOn(u"data"_s);
    EXPECT_EQ(h.platform.opened, QStringList{doc});
    ASSERT_EQ(h.platform.started.size(), 1);
    EXPECT_EQ(h.platform.started[0].program, h.home() + u"viewer"_s);
    EXPECT_EQ(h.platform.started[0].arguments, QStringList{doc});
}

TEST_F(LinkCommandsTest, openWithProgramThatCannotStart_fallsBackToTheDesktop)
{
    const QString doc = fileOutside(u"Docs/a.pdf"_s, "x", kOld);
    makeProgram(h.home() + u"pdfview"_s);
    writeBytes(h.home() + u"OpenWith.fvl"_s, "pdf|../pdfview\r\n");
    startWithNote(u"file:"_s + outside + u"Docs/a.pdf"_s);
    // The reverse order of the test before: the start is recorded, fails, and the file then goes
    // to the desktop.
    h.platform.startSucceeds = false;
    clickOn(u"a.pdf"_s);
    EXPECT_EQ(h.platform.started.size(), 1);
    EXPECT_EQ(h.platform.opened, QStringList{doc});
}

TEST_F(LinkCommandsTest, programLink_startsTheProgramWithItsParameters)
{
    makeProgram(h.home() + u"tool"_s);
    // After a program the degree sign parts the parameters, so this link gives two arguments, with
    // their capitals kept.
    startWithNote(u"file:../tool\u00B0-Verbose\u00B0Name"_s);
    clickOn(u"tool"_s);
    ASSERT_EQ(h.platform.started.size(), 1);
    EXPECT_EQ(h.platform.started[0].program, h.home() + u"tool"_s);
    EXPECT_EQ(h.platform.started[0].arguments, (QStringList{u"-Verbose"_s, u"Name"_s}));
}

TEST_F(LinkCommandsTest, ctrlClickAndMissingFiles_showTheNearestExistingFolder)
{
    fileOutside(u"Docs/a.txt"_s, "a", kOld);
    // Docs exists but Docs/Gone does not. Ctrl on a.txt shows its own folder, while the plain
    // click on b.txt has to climb one level, so both end at Docs/.
    startWithNote(u"file:"_s + outside + u"Docs/a.txt and file:"_s + outside + u"Docs/Gone/b.txt"_s);
    clickOn(u"a.txt"_s, Qt::ControlModifier);
    clickOn(u"b.txt"_s);
    EXPECT_EQ(h.platform.opened, (QStringList{outside + u"Docs/"_s, outside + u"Docs/"_s}));
    EXPECT_TRUE(h.dialogs.texts().isEmpty());

    // With Alt the missing file is reported first; the folder is then shown as before, which makes
    // the third entry in opened.
    clickOn(u"b.txt"_s, Qt::AltModifier);
    EXPECT_EQ(h.dialogs.texts(), QStringList{u"File not found !  -  Link correct ?\r\n\r\n"_s + outside + u"Docs/Gone/b.txt"_s});
    EXPECT_EQ(h.platform.opened.size(), 3);
    EXPECT_EQ(h.platform.opened.last(), outside + u"Docs/"_s);
}

TEST_F(LinkCommandsTest, webAndMailLinks_goToTheBrowserOrTheDesktop)
{
    makeProgram(h.home() + u"browser"_s);
    TForm1 &f = startWithNote(u"www.example.org mailto:ann@example.org"_s,
                              u"[Files]\nbro=../browser\n"_s);
    clickOn(u"example.org"_s);
    ASSERT_EQ(h.platform.started.size(), 1);
    EXPECT_EQ(h.platform.started[0].program, h.home() + u"browser"_s);
    EXPECT_EQ(h.platform.started[0].arguments, QStringList{u"http://www.example.org"_s});

    ASSERT_TRUE(f.action(u"mibrowser"_s)->isEnabled());
    // Switches the configured browser off, so the same address now goes to the desktop. The mail
    // link goes there as well.
    f.trigger(u"mibrowser"_s);
    clickOn(u"example.org"_s);
    clickOn(u"ann@"_s);
    EXPECT_EQ(h.platform.opened, (QStringList{u"http://www.example.org"_s, u"mailto:ann@example.org"_s}));
}

TEST_F(LinkCommandsTest, altClickCopiesWithStructure_onlyOverAnOlderCopy)
{
    const QString source = fileOutside(u"Docs/Sub/report.txt"_s, "new text", kNew);
    TForm1 &f = startWithNote(u"file:"_s + outside + u"Docs/Sub/report.txt"_s);
    TempFolder targetDir;
    const QString target = targetDir.path();
    // The structure is the full source path without its leading slash, set below the target:
    // /s/Docs/Sub/report.txt copied to /t/ becomes /t/s/Docs/Sub/report.txt.
    const QString copy = target + outside.mid(1) + u"Docs/Sub/report.txt"_s;

    // The answers are used in the order of the dialogs: folder choice first, then the structure
    // question, then the confirmation.
    h.dialogs.chooseFolder(target);
    h.dialogs.answer(u"1"_s); // with directory structure
    h.dialogs.answer(u"1"_s); // to that folder
    clickOn(u"report"_s, Qt::AltModifier);
    EXPECT_EQ(readBytes(copy), QByteArray("new text"));
    ASSERT_GE(h.dialogs.shown.size(), 3);
    EXPECT_EQ(h.dialogs.shown[0].text, u"Copy linked file(s) with directory structure ?"_s);
    // There is no default before the first answer; the answer given here becomes the default of
    // the second run below.
    EXPECT_EQ(h.dialogs.shown[0].defaultText, QString());
    EXPECT_EQ(h.dialogs.shown[1].text, u"Copy with directory structure to folder:\r\n\r\n"_s + target + u" ?"_s);
    EXPECT_EQ(h.dialogs.shown[2].text, u"Copy file to:\r\n\r\n"_s + target + outside.mid(1) + u"Docs/Sub/"_s);
    EXPECT_EQ(f.settings.text(u"Local"_s, u"cpy"_s), target);
    EXPECT_EQ(f.linkCommands->StructureAnswer, u"1"_s);

    // a newer copy stays; the answer is offered again
    writeBytes(copy, "edited copy");
    QFile c(copy);
    c.open(QIODevice::ReadWrite);
    // One day later than the source, so the copy is the newer file and must survive. The write
    // above would have left the current time.
    c.setFileTime(kNew.addDays(1), QFileDevice::FileModificationTime);
    c.close();
    h.dialogs.clear();
    h.dialogs.chooseFolder(target);
    h.dialogs.answer(u"1"_s);
    h.dialogs.answer(u"1"_s);
    clickOn(u"report"_s, Qt::AltModifier);
    EXPECT_EQ(h.dialogs.shown[0].defaultText, u"1"_s);
    EXPECT_EQ(readBytes(copy), QByteArray("edited copy"));
    // no temporary file is left beside the copy
    EXPECT_EQ(QDir(target + outside.mid(1) + u"Docs/Sub"_s).entryList(QDir::Files), QStringList{u"report.txt"_s});
    EXPECT_EQ(readBytes(source), QByteArray("new text"));

    // the chosen folder is offered again after a restart
    h.exit();
    EXPECT_TRUE(readBytes(h.home() + u"Folivo.ini"_s).contains((u"cpy="_s + target).toUtf8()));
}

TEST_F(LinkCommandsTest, altClickCopyOnlyTheFile_noOrEscLeavesTheTargetAlone)
{
    fileOutside(u"Docs/report.txt"_s, "text", kNew);
    startWithNote(u"file:"_s + outside + u"Docs/report.txt"_s);
    TempFolder targetDir;
    const QString target = targetDir.path();

    // "No" to the folder question: nothing is copied
    h.dialogs.chooseFolder(target);
    // The first 2 means no directory structure, the second declines the folder.
    h.dialogs.answer(u"2"_s);
    h.dialogs.answer(u"2"_s);
    clickOn(u"report"_s, Qt::AltModifier);
    EXPECT_EQ(h.dialogs.shown[1].text, u"Copy only the file(s) to folder:\r\n\r\n"_s + target + u" ?"_s);
    EXPECT_FALSE(QFile::exists(target + u"report.txt"_s));

    // Esc to the structure question stops before the folder question
    h.dialogs.clear();
    h.dialogs.chooseFolder(target);
    h.dialogs.answer(u"0"_s);
    clickOn(u"report"_s, Qt::AltModifier);
    EXPECT_EQ(h.dialogs.texts(), QStringList{u"Copy linked file(s) with directory structure ?"_s});
    EXPECT_FALSE(QFile::exists(target + u"report.txt"_s));

    // a cancelled folder choice asks nothing
    h.dialogs.clear();
    // No folder is queued, which counts as a cancelled choice.
    clickOn(u"report"_s, Qt::AltModifier);
    EXPECT_TRUE(h.dialogs.texts().isEmpty());

    h.dialogs.chooseFolder(target);
    h.dialogs.answer(u"2"_s);
    h.dialogs.answer(u"1"_s);
    clickOn(u"report"_s, Qt::AltModifier);
    // Without structure the file lands directly in the target, with no Docs folder. The refusals
    // before it did not block this run.
    EXPECT_EQ(readBytes(target + u"report.txt"_s), QByteArray("text"));
}

TEST_F(LinkCommandsTest, ctrlAltClick_appendsToTheBatchListUnlessTheCopierRuns)
{
    const QString source = fileOutside(u"Docs/report.txt"_s, "text", kNew);
    startWithNote(u"file:"_s + outside + u"Docs/report.txt"_s);
    const QString list = h.home() + u"Folcopy.fvl"_s;
    writeBytes(list, "/old/a.txt|/t/\r\n");

    // Given without a closing slash; the line in the list must have one. The folder need not
    // exist, because nothing is copied yet.
    h.dialogs.chooseFolder(u"/backup"_s);
    h.dialogs.answer(u"1"_s);
    h.dialogs.answer(u"1"_s);
    clickOn(u"report"_s, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(readBytes(list), (u"/old/a.txt|/t/\r\n"_s + source + u"|/backup/"_s + outside.mid(1) + u"Docs/\r\n"_s).toUtf8());
    EXPECT_TRUE(h.dialogs.shown.size() == 2) << qPrintable(h.dialogs.texts().join(u'\n'));

    h.dialogs.clear();
    // From here the copier counts as running. The click gives the message before any question, and
    // the list keeps its two lines.
    h.platform.runningProcesses.insert(u"folcopy"_s);
    clickOn(u"report"_s, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(h.dialogs.texts(), QStringList{u"'Folcopy.exe'  is running !\r\n\r\nPlease wait until the batch is finished ..."_s});
    EXPECT_EQ(readBytes(list).count('\n'), 2);
}

TEST_F(LinkCommandsTest, copyFileLink_putsTheExpandedPathIntoTheClipboard)
{
    // The placeholder is in capitals here and still resolves. The file itself is not created, so
    // the path is expanded without looking for it.
    TForm1 &f = startWithNote(u"see file:%DATA%My\u00B0Plan.txt here"_s);
    QStringList history;
    // Replaces the hook to show that the path goes to the history as well as to the clipboard.
    f.linkCommands->addToClipboardHistory = [&history](const QString &t) { history << t; };
    select(u"file:%DATA%My\u00B0Plan.txt"_s);
    f.trigger(u"miCopyPath"_s);
    EXPECT_EQ(QApplication::clipboard()->text(), h.data() + u"My Plan.txt"_s);
    EXPECT_EQ(history, QStringList{h.data() + u"My Plan.txt"_s});

    select(u"see"_s);
    f.trigger(u"miCopyPath"_s);
    EXPECT_EQ(h.dialogs.lastText(), u"No file link selected !"_s);
    f.trigger(u"Openwith1"_s);
    EXPECT_EQ(h.dialogs.texts(), (QStringList{u"No file link selected !"_s, u"No file link selected !"_s}));
}

TEST_F(LinkCommandsTest, openWith_startsTheChosenProgramWithTheFile)
{
    const QString doc = fileOutside(u"a.txt"_s, "a", kOld);
    TForm1 &f = startWithNote(u"file:"_s + outside + u"a.txt"_s);
    makeProgram(h.home() + u"editor"_s);
    select(u"file:"_s + outside + u"a.txt"_s);
    h.dialogs.chooseFile(h.home() + u"editor"_s);
    f.trigger(u"Openwith1"_s);
    ASSERT_EQ(h.platform.started.size(), 1);
    EXPECT_EQ(h.platform.started[0].program, h.home() + u"editor"_s);
    EXPECT_EQ(h.platform.started[0].arguments, QStringList{doc});
}

TEST_F(LinkCommandsTest, onlineSearch_opensThePrefixWithTheCleanedSelection)
{
    TForm1 &f = startWithNote(u"Red (wine), cheap"_s);
    select(u"Red (wine), cheap"_s);
    f.trigger(u"miOnlineSearch1"_s);
    f.trigger(u"miOnlinesearch3"_s);
    // A switch that opens no address: five commands follow from this test but four addresses are
    // expected. Up to here brackets and commas are dropped; from here on they are kept and
    // percent-encoded.
    f.trigger(u"miOnline"_s); // exactly
    f.trigger(u"miOnlinesearch4"_s);
    select(u"Red"_s);
    // Removes the selection but leaves the caret at the word. The next command then opens the bare
    // prefix and does not pick up the word.
    QTextCursor c = f.TnTRichEditURL1->textCursor();
    c.clearSelection();
    f.TnTRichEditURL1->setTextCursor(c);
    f.trigger(u"miOnlineSearch2"_s);
    EXPECT_EQ(h.platform.opened, (QStringList{u"https://en.wikipedia.org/wiki/Red%20wine%20cheap"_s,
                                              u"https://www.bing.com/search?q=Red%20wine%20cheap"_s,
                                              u"https://html.duckduckgo.com/html/?q=Red%20%28wine%29%2C%20cheap"_s,
                                              u"https://en.wiktionary.org/wiki/"_s}));
}
