// The history of visited notes in the real main window: recording, "&Backward",
// "Forward" and "&Last visits" across stacks, the visit position in panel 5,
// pruning when stacks go, and "LastVisits.fvl" at start and at the end.
#include "ModalWindow.h"

#include "workbench/ListWindow.h"
#include "notes/ui/NotesListCommands.h"
#include "store/ui/StacksListCommands.h"
#include "store/ui/VisitsCommands.h"
#include "lists/ui/TForm3.h"
#include "store/StackFile.h"
#include "support/MainWindowHarness.h"

#include <QAction>
#include <QFileInfo>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <QUrl>

using namespace folivo;
using namespace folivo::test;

namespace {

// Records visits in the real main window and follows them back and forth, checking the ring of
// visits, the open stack and note, the two commands' enabled states and panel 5. The fixture
// writes three stacks and their list, then helpers open stacks through the list and record visits;
// ring() and where() turn the outcome into short texts to compare. Settings, lock mode and a
// "LastVisits.fvl" of a test's own must be written before start(), since the window reads them as
// it comes up. The visit position is -1 while no navigation is going on and otherwise the index of
// the entry shown.
const QString kDel = QString(QChar(0x7F));
const QString kHome = QStringLiteral("Home");
const QString kAlpha = QStringLiteral("Alpha");
const QString kBeta = QStringLiteral("Beta");

// Both the title and the body are closed by the delimiter, so "h0" becomes two fields: the title
// h0 and the text "body of h0".
QString note(const QString &title) { return title + kDel + QStringLiteral("body of ") + title + kDel; }
// Lets a line be written legibly with # for the delimiter: "Home##3" is the name, an empty field
// and the 3. The text itself can therefore hold no #.
QString line(const char *text) { return QString::fromUtf8(text).replace(QLatin1Char('#'), kDel); }

class VisitsTest : public ::testing::Test {
protected:
    // Gives the plain settings. A test that needs others calls notFirstRun() again with its own
    // text, before start().
    void SetUp() override { h.notFirstRun(); }

    // The note counts in the list match the notes written here: three, three and two. The headline
    // takes a row too, so Alpha is in row 2 and Beta in row 3; rows are therefore looked up by
    // name and not counted.
    TForm1 &start()
    {
        h.writeStack(kHome, {note(QStringLiteral("h0")), note(QStringLiteral("h1")), note(QStringLiteral("h2"))});
        h.writeStack(kAlpha, {note(QStringLiteral("a0")), note(QStringLiteral("a1")), note(QStringLiteral("+a2"))});
        h.writeStack(kBeta, {note(QStringLiteral("b0")), note(QStringLiteral("b1"))});
        writeBytes(h.data() + QStringLiteral("Stacks.fvl"),
                   stackBytes({line("Home##3"), line("-- Other --##"), line("Alpha##3"), line("Beta##2")}));
        TForm1 &f = h.start();
        QApplication::setActiveWindow(&f);
        return f;
    }
    // Goes the user's way, by selecting the row and pressing Return. A failed ASSERT leaves just
    // this helper, not the calling test, so later checks still run and may fail as a consequence.
    void open(const QString &name)
    {
        TForm1 &f = *h.form;
        f.TntListView2->setCurrentItem(f.TntListView2->topLevelItem(f.stacksListCommands->FindStackEntry(name)));
        f.TntListView2->setFocus();
        QTest::keyClick(f.TntListView2, Qt::Key_Return);
        ASSERT_EQ(f.stack.StackName, name);
    }
    // The user selects note i and enters the editor.
    void visit(int i)
    {
        // The note is selected first, then the visit is recorded by a direct call, which needs no
        // focus change. The way through a real click into the editor has a test of its own below.
        h.form->notesListCommands->FillNotesList(i);
        h.form->visitsCommands->RecordVisit(i);
    }
    // Home:1, Alpha:2, Beta:1 visited in this order; Beta is open.
    void visitThreeStacks()
    {
        // Open Home is visited first, then the other two. The ring is newest first, so it reads
        // Beta:1, Alpha:2, Home:1 afterwards.
        visit(1);
        open(kAlpha);
        visit(2);
        open(kBeta);
        visit(1);
    }
    // Entry 0 is the newest. Only the filled entries are listed, as the ring has a fixed size and
    // may be partly empty.
    QStringList ring() const
    {
        QStringList out;
        const LastVisits &v = h.form->visitsCommands->visits;
        for (int i = 0; i < v.filledCount(); ++i)
            out << v.at(i).stack + QLatin1Char(':') + QString::number(v.at(i).note);
        return out;
    }
    // Where the user is: stack, note in the editor, the selected note.
    QString where() const
    {
        // The edited note and the selected note are two separate values. "Beta:1:1" means that
        // both agree, which a navigation has to bring about.
        const TForm1 &f = *h.form;
        return f.stack.StackName + QLatin1Char(':') + QString::number(f.editor.EditedNote) + QLatin1Char(':')
            + QString::number(f.notesListCommands->selectedNote());
    }
    bool enabled(const char *name) const { return h.form->action(QString::fromLatin1(name))->isEnabled(); }

    MainWindowHarness h;
};

} // namespace

TEST_F(VisitsTest, tenVisitsOfOneNote_areHeldOnce)
{
    TForm1 &f = start();
    EXPECT_FALSE(enabled("miBack"));
    // Recording the same note again must not add an entry, or "Backward" would lead ten times to
    // the same place.
    for (int i = 0; i < 10; ++i)
        visit(2);
    EXPECT_EQ(ring(), QStringList{QStringLiteral("Home:2")});
    EXPECT_EQ(f.visitsCommands->visits.at(0).title, QStringLiteral("h2"));
    EXPECT_TRUE(enabled("miBack"));
    // "Forward" needs a navigation that has begun; a recorded visit alone enables just "Backward".
    EXPECT_FALSE(enabled("miNext"));
    EXPECT_EQ(f.visitsCommands->VisitPosition, -1);
}

TEST_F(VisitsTest, titleLeavesOutTheBookmarkSymbol_andTemporaryStacksAreNotRecorded)
{
    TForm1 &f = start();
    open(kAlpha);
    visit(2);
    // The note is called "+a2" in the stack. The plus is the bookmark symbol and does not belong
    // in the title.
    EXPECT_EQ(f.visitsCommands->visits.at(0).title, QStringLiteral("a2"));

    // This file lies outside the data folder, and a stack opened by its path from there counts as
    // temporary.
    const QString temp = h.home() + QStringLiteral("Loose.fvs");
    writeBytes(temp, stackBytes({note(QStringLiteral("l0"))}));
    // The answer is laid ready beforehand, because the file dialog opens and ends within the
    // trigger.
    h.dialogs.chooseFile(temp);
    ASSERT_TRUE(f.trigger(QStringLiteral("miPath")));
    visit(0);
    // The visit in the temporary stack left no trace, and the earlier one can still be reached.
    EXPECT_EQ(ring(), QStringList{QStringLiteral("Alpha:2")});
    EXPECT_TRUE(enabled("miBack"));
}

TEST_F(VisitsTest, backAndForwardAcrossThreeStacks_openEachAtItsNote_savingOnTheWay)
{
    TForm1 &f = start();
    visitThreeStacks();
    ASSERT_EQ(ring(), (QStringList{QStringLiteral("Beta:1"), QStringLiteral("Alpha:2"), QStringLiteral("Home:1")}));
    // An unsaved edit in the open stack. It must reach the disk when the navigation leaves Beta,
    // which is compared at the end.
    f.stack.NoteLines[0] = note(QStringLiteral("b0 edited"));
    f.stackCommands->SetStackModified(true);

    // One command with the state expected after it: the place, the text of panel 5 and whether
    // "Backward" and "Forward" are enabled.
    struct Step {
        const char *command;
        const char *where;
        const char *panel5;
        bool back;
        bool forward;
    };
    // The first "Backward" goes to the newest entry, here the place where the user already is.
    // Panel 5 shows the position counted from one and negative: position 0 gives "-1", position 2
    // gives "-3". ToolButton24 and ToolButton27 do the same as the two menu commands.
    const Step steps[] = {
        {"miBack", "Beta:1:1", "-1", true, false},
        {"ToolButton24", "Alpha:2:2", "-2", true, true},
        {"miBack", "Home:1:1", "-3", true, true},
        // beyond the last filled entry: the position stays, "Backward" goes off
        {"miBack", "Home:1:1", "-3", false, true},
        {"miNext", "Alpha:2:2", "-2", true, true},
        {"ToolButton27", "Beta:1:1", "-1", true, true},
        // "Forward" at the newest entry ends the navigation
        {"miNext", "Beta:1:1", "", true, false},
    };
    for (const Step &s : steps) {
        ASSERT_TRUE(f.trigger(QString::fromLatin1(s.command))) << s.command << " " << s.where;
        EXPECT_EQ(where(), QString::fromLatin1(s.where)) << s.command;
        EXPECT_EQ(h.panel(5), QString::fromLatin1(s.panel5)) << s.where;
        EXPECT_EQ(enabled("miBack"), s.back) << s.where;
        EXPECT_EQ(enabled("miNext"), s.forward) << s.where;
        // The editor shows the note as it is stored, with the plus, while the ring leaves it out.
        // Each delimiter has become a line break.
        if (QString::fromLatin1(s.where).startsWith(QStringLiteral("Alpha"))) {
            EXPECT_EQ(f.TnTRichEditURL1->toPlainText(), QStringLiteral("+a2\nbody of +a2\n"));
        }
    }
    EXPECT_EQ(f.visitsCommands->VisitPosition, -1);
    // Beta was saved when Alpha was opened from it
    EXPECT_EQ(h.stackOnDisk(kBeta), stackBytes({note(QStringLiteral("b0 edited")), note(QStringLiteral("b1"))}));
    // the navigation does not change the ring
    EXPECT_EQ(ring(), (QStringList{QStringLiteral("Beta:1"), QStringLiteral("Alpha:2"), QStringLiteral("Home:1")}));
}

TEST_F(VisitsTest, aVisitDuringNavigation_endsIt)
{
    TForm1 &f = start();
    visitThreeStacks();
    // Two steps are needed to get to Alpha, as the first one just stops at the newest entry, Beta.
    ASSERT_TRUE(f.trigger(QStringLiteral("miBack")));
    ASSERT_TRUE(f.trigger(QStringLiteral("miBack")));
    ASSERT_EQ(where(), QStringLiteral("Alpha:2:2"));
    ASSERT_TRUE(enabled("miNext"));
    // A new visit makes the old position meaningless: the ring has got a new first entry, so
    // "Forward" is off and the position returns to -1.
    visit(0);
    EXPECT_FALSE(enabled("miNext"));
    EXPECT_EQ(f.visitsCommands->VisitPosition, -1);
    EXPECT_EQ(ring().first(), QStringLiteral("Alpha:0"));
    // opening a stack from the list ends it as well
    ASSERT_TRUE(f.trigger(QStringLiteral("miBack")));
    ASSERT_TRUE(f.trigger(QStringLiteral("miBack")));
    // The ring is now Alpha:0, Beta:1, Alpha:2, Home:1. Two steps back end at index 1, so a
    // navigation is under way before Home is opened.
    ASSERT_EQ(f.visitsCommands->VisitPosition, 1);
    open(kHome);
    EXPECT_EQ(f.visitsCommands->VisitPosition, -1);
    EXPECT_FALSE(enabled("miNext"));
}

TEST_F(VisitsTest, deletingAStack_removesItsVisits)
{
    TForm1 &f = start();
    visitThreeStacks();
    // Neither of the stacks deleted below is the open one.
    open(kHome);
    f.TntListView2->setCurrentItem(f.TntListView2->topLevelItem(f.stacksListCommands->FindStackEntry(kAlpha)));
    // "1" is the answer that confirms. It has to be waiting when the command asks its question.
    h.dialogs.answer(QStringLiteral("1"));
    ASSERT_TRUE(f.trigger(QStringLiteral("miStkDel")));
    // Alpha's entry is taken out and the other two close up in their old order.
    EXPECT_EQ(ring(), (QStringList{QStringLiteral("Beta:1"), QStringLiteral("Home:1")}));
    EXPECT_TRUE(enabled("miBack"));

    f.TntListView2->setCurrentItem(f.TntListView2->topLevelItem(f.stacksListCommands->FindStackEntry(kBeta)));
    h.dialogs.answer(QStringLiteral("1"));
    ASSERT_TRUE(f.trigger(QStringLiteral("miStkDel")));
    EXPECT_EQ(ring(), QStringList{QStringLiteral("Home:1")});

    // the last visit gone: "Backward" is off and panel 5 empty
    ASSERT_TRUE(f.trigger(QStringLiteral("miBack")));
    ASSERT_EQ(h.panel(5), QStringLiteral("-1"));
    // Called directly in the middle of a navigation at "-1". With no entry left, the position must
    // go as well, otherwise panel 5 would still name one.
    f.visitsCommands->ForgetVisitsOfStack(kHome);
    EXPECT_FALSE(enabled("miBack"));
    EXPECT_EQ(h.panel(5), QString());
}

TEST_F(VisitsTest, reloadForgetsTheVisitsOfTheStack)
{
    TForm1 &f = start();
    visitThreeStacks();
    // Reloading reads the open stack, Beta, from its file again after a question. Its visits may
    // not fit the notes any more, so they are dropped; those of other stacks stay.
    h.dialogs.answer(QStringLiteral("1"));
    ASSERT_TRUE(f.trigger(QStringLiteral("miUndoStk")));
    EXPECT_EQ(ring(), (QStringList{QStringLiteral("Alpha:2"), QStringLiteral("Home:1")}));
}

TEST_F(VisitsTest, noteOperationsKeepTheIndexes)
{
    TForm1 &f = start();
    visit(0);
    visit(2);
    open(kAlpha);
    visit(1);
    // The ring was Alpha:1, Home:2, Home:0. A note put in at the top of Home moves 2 to 3 and 0 to
    // 1, while Alpha is untouched. Just the bookkeeping is called here; the stacks themselves do
    // not change.
    f.visitsCommands->ShiftVisitsForInsertAtTop(kHome);
    EXPECT_EQ(ring(), (QStringList{QStringLiteral("Alpha:1"), QStringLiteral("Home:3"), QStringLiteral("Home:1")}));
    // The entry of the removed note goes, and those of later notes in that stack move up by one:
    // Home:3 becomes Home:2.
    f.visitsCommands->RemoveVisitsOfNote(kHome, 1);
    EXPECT_EQ(ring(), (QStringList{QStringLiteral("Alpha:1"), QStringLiteral("Home:2")}));
    // The visit follows the note that was moved from 1 to 2.
    f.visitsCommands->RemapVisitsAfterMove(kAlpha, 1, 2);
    EXPECT_EQ(ring(), (QStringList{QStringLiteral("Alpha:2"), QStringLiteral("Home:2")}));
    // Both indexes are those after the steps before, so this empties the ring and "Backward" has
    // nothing left to show.
    f.visitsCommands->RemoveVisitsOfNote(kAlpha, 2);
    f.visitsCommands->RemoveVisitsOfNote(kHome, 2);
    EXPECT_TRUE(ring().isEmpty());
    EXPECT_FALSE(enabled("miBack"));
}

TEST_F(VisitsTest, fileOfTwentyEntries_readWithThirty_givesTwenty_andIsWrittenBack)
{
    LastVisits written(20);
    // Stack and note repeat after six steps, so twenty records give six different visits. Counting
    // down puts i = 0 in front: Home:0, then Alpha:1, as the two steps back show below.
    for (int i = 19; i >= 0; --i)
        written.record(i % 2 ? kAlpha : kHome, i % 3, QStringLiteral("t%1").arg(i));
    ASSERT_EQ(written.filledCount(), 6);
    ASSERT_TRUE(WriteLastVisitsFile(h.home() + QStringLiteral("LastVisits.fvl"), written));
    // The ini asks for 30 entries but the file was written with 20. The file's size is the one
    // that must win.
    h.notFirstRun(QStringLiteral("[Local]\nsmx=30\n"));
    TForm1 &f = start();
    EXPECT_EQ(f.visitsCommands->visits.size(), 20);
    EXPECT_EQ(f.visitsCommands->visits.entries(), written.entries());
    EXPECT_TRUE(enabled("miBack"));

    // the first "Backward" shows the newest entry
    ASSERT_TRUE(f.trigger(QStringLiteral("miBack")));
    EXPECT_EQ(where(), QStringLiteral("Home:0:0"));
    ASSERT_TRUE(f.trigger(QStringLiteral("miBack")));
    EXPECT_EQ(where(), QStringLiteral("Alpha:1:1"));

    h.exit();
    QStringList lines;
    ASSERT_TRUE(ReadStackFile(h.home() + QStringLiteral("LastVisits.fvl"), lines));
    // Three lines for each of the 20 entries, filled or not, and one more line with the size: 3 *
    // 20 + 1 = 61.
    EXPECT_EQ(lines.size(), 61);
    EXPECT_EQ(lines.constLast(), QStringLiteral("20"));
    // The 30 in the ini has been replaced by the size actually in use.
    EXPECT_NE(QString::fromUtf8(readBytes(h.home() + QStringLiteral("Folivo.ini"))).indexOf(QStringLiteral("smx=20")), -1);
}

TEST_F(VisitsTest, entriesOfStacksNotInTheList_areDroppedAtStart)
{
    LastVisits written(5);
    written.record(kHome, 0, QStringLiteral("h0"));
    // No stack of this name is written or listed, so its entry could not be opened. It is recorded
    // in the middle to show that its neighbours close up.
    written.record(QStringLiteral("Gone"), 4, QStringLiteral("x"));
    written.record(kBeta, 1, QStringLiteral("b1"));
    ASSERT_TRUE(WriteLastVisitsFile(h.home() + QStringLiteral("LastVisits.fvl"), written));
    TForm1 &f = start();
    EXPECT_EQ(ring(), (QStringList{QStringLiteral("Beta:1"), QStringLiteral("Home:0")}));
    // Dropping an entry frees its place but does not make the ring smaller.
    EXPECT_EQ(f.visitsCommands->visits.size(), 5);
}

TEST_F(VisitsTest, visitsNotKept_noFileIsReadOrWritten)
{
    LastVisits written(5);
    written.record(kHome, 1, QStringLiteral("h1"));
    ASSERT_TRUE(WriteLastVisitsFile(h.home() + QStringLiteral("LastVisits.fvl"), written));
    // The exact bytes are kept, as a rewrite with the same entries would also be wrong here.
    const QByteArray before = readBytes(h.home() + QStringLiteral("LastVisits.fvl"));
    h.notFirstRun(QStringLiteral("[Local]\nvis=0\n"));
    TForm1 &f = start();
    EXPECT_TRUE(ring().isEmpty());
    EXPECT_FALSE(enabled("miBack"));
    // A visit during the run gives the exit something it could write, which makes the unchanged
    // file meaningful.
    visit(2);
    h.exit();
    EXPECT_EQ(readBytes(h.home() + QStringLiteral("LastVisits.fvl")), before);
    EXPECT_FALSE(QFile::exists(h.data() + QStringLiteral("LastVisits.fvl")));
    (void)f;
}

TEST_F(VisitsTest, lockedStackIsRefusedWithNet2_theOpenStackStaysOpen)
{
    // Needed before the start: with this mode a locked stack is refused when it is to be opened.
    writeBytes(h.data() + QStringLiteral("Global.cfg"), "[Global]\nnet=2\n");
    TForm1 &f = start();
    visitThreeStacks();
    // Set after the visits, since Alpha had to be opened for one of them. The lock stands for
    // another user.
    SetFileLock(h.data() + QStringLiteral("Alpha.fvs"));
    ASSERT_TRUE(f.trigger(QStringLiteral("miBack")));
    ASSERT_TRUE(f.trigger(QStringLiteral("miBack")));
    EXPECT_EQ(h.dialogs.lastKind(), kError);
    EXPECT_EQ(h.dialogs.lastText(), QStringLiteral("Stack  'Alpha'  is locked by another user !\r\n\r\nTry again later ..."));
    EXPECT_EQ(where(), QStringLiteral("Beta:1:1"));
    // The position has moved on to Alpha although Beta stays open. Without that, the next step
    // would try the locked stack again and never get to Home.
    EXPECT_EQ(h.panel(5), QStringLiteral("-2"));
    // the next step goes on past the locked stack
    ASSERT_TRUE(f.trigger(QStringLiteral("miBack")));
    EXPECT_EQ(where(), QStringLiteral("Home:1:1"));
    // Lifted so that no locked file is left behind by the test.
    ClearFileLock(h.data() + QStringLiteral("Alpha.fvs"));
}

TEST_F(VisitsTest, lastVisitsWindow_choosesDeletesAndKeepsItsSize)
{
    TForm1 &f = start();
    visitThreeStacks();
    // The F1 key below opens this page, so it has to exist, and its menu action has to be enabled
    // to react.
    writeBytes(h.home() + QStringLiteral("Folivo-en.html"), "<html></html>");
    f.action(QStringLiteral("miHilfe"))->setEnabled(true);

    QStringList rows;
    QString title;
    // Registered before the command, because the window is modal: the trigger returns after it has
    // closed. What the test wants to know is therefore collected in variables outside.
    whenShown<TForm3>([&](TForm3 &w) {
        title = w.windowTitle();
        for (int i = 0; i < w.TntListView1->count(); ++i)
            rows << w.TntListView1->item(i)->text();
        EXPECT_EQ(w.TntListView1->currentRow(), 0);
        QTest::keyClick(w.TntListView1, Qt::Key_F1);
        // delete the middle row, answered "Yes"
        h.dialogs.answer(QStringLiteral("1"));
        // The rows follow the ring, so row 1 is Alpha's visit.
        w.TntListView1->setCurrentRow(1);
        w.miDelete->trigger();
        EXPECT_EQ(w.TntListView1->count(), 2);
        // The selection stays at row 1, which the next entry has moved into. Return then chooses
        // that one.
        EXPECT_EQ(w.TntListView1->currentRow(), 1);
        h.dialogs.answer(QStringLiteral("420"));
        w.miWidth->trigger();
        QTest::keyClick(w.TntListView1, Qt::Key_Return);
    });
    ASSERT_TRUE(f.trigger(QStringLiteral("miVisits")));
    EXPECT_EQ(title, QStringLiteral("Last visits"));
    EXPECT_EQ(rows, (QStringList{QStringLiteral("b1"), QStringLiteral("a2"), QStringLiteral("h1")}));
    // The help opens at the part on searching, as the end of the address shows.
    EXPECT_EQ(h.platform.opened,
              QStringList{QUrl::fromLocalFile(h.home()).toString() + QStringLiteral("Folivo-en.html#search")});
    EXPECT_EQ(h.dialogs.texts(), (QStringList{QStringLiteral("Delete entry ?"),
                                              QStringLiteral("Width of this window ?\r\n\r\nin pixel")}));
    // The question about deleting has "2" as its default, not the "1" that confirms, so a quick
    // Return deletes nothing.
    EXPECT_EQ(h.dialogs.shown.at(0).defaultText, QStringLiteral("2"));
    EXPECT_EQ(h.dialogs.shown.at(1).defaultText, QStringLiteral("300"));
    // row 1 is now Home:1
    EXPECT_EQ(ring(), (QStringList{QStringLiteral("Beta:1"), QStringLiteral("Home:1")}));
    EXPECT_EQ(where(), QStringLiteral("Home:1:1"));
    // Choosing a row begins a navigation at this place, just as steps with "Backward" would;
    // position 1 appears as "-2".
    EXPECT_EQ(f.visitsCommands->VisitPosition, 1);
    EXPECT_EQ(h.panel(5), QStringLiteral("-2"));
    // The size is stored when the window closes, and the next one must open with the 420.
    EXPECT_EQ(f.settings.number(QStringLiteral("Window"), QStringLiteral("viw")), 420);
    EXPECT_EQ(f.settings.number(QStringLiteral("Window"), QStringLiteral("vih")), 512);

    // Esc chooses nothing; "Delete ALL" empties the ring and closes
    whenShown<TForm3>([](TForm3 &w) {
        EXPECT_EQ(w.width(), 420);
        QTest::keyClick(w.TntListView1, Qt::Key_Escape);
    });
    ASSERT_TRUE(f.trigger(QStringLiteral("miVisits")));
    EXPECT_EQ(where(), QStringLiteral("Home:1:1"));
    whenShown<TForm3>([&](TForm3 &w) {
        h.dialogs.answer(QStringLiteral("1"));
        // Ctrl+Delete stands for the whole list where the menu entry above took one row. The
        // window closes by itself, so no further key is needed.
        QTest::keyClick(w.TntListView1, Qt::Key_Delete, Qt::ControlModifier);
    });
    ASSERT_TRUE(f.trigger(QStringLiteral("miVisits")));
    // Emptying the list is asked as a warning, and with the entries the current position and panel
    // 5 are cleared too.
    EXPECT_EQ(h.dialogs.lastKind(), kWarningYesNo);
    EXPECT_EQ(h.dialogs.lastText(), QStringLiteral("Delete ALL entries ?"));
    EXPECT_TRUE(ring().isEmpty());
    EXPECT_FALSE(enabled("miBack"));
    EXPECT_EQ(h.panel(5), QString());
}

TEST_F(VisitsTest, stackChooser_listsStacksWithoutHeadlines_preselectsTmp)
{
    // tmp names the stack that the chooser is to preselect.
    h.notFirstRun(QStringLiteral("[Local]\ntmp=Alpha\n"));
    TForm1 &f = start();
    QStringList rows;
    // The start values are the opposite of what is expected, so the test fails if the window never
    // appears.
    int preselected = -1;
    bool canDelete = true;
    int shownWidth = 0;
    whenShown<TForm3>([&](TForm3 &w) {
        for (int i = 0; i < w.TntListView1->count(); ++i)
            rows << w.TntListView1->item(i)->text();
        preselected = w.TntListView1->currentRow();
        canDelete = w.miDelete->isEnabled() || w.miDeleteAll->isEnabled();
        shownWidth = w.width();
        // Ctrl+Enter is not allowed here: nothing happens
        QTest::keyClick(w.TntListView1, Qt::Key_Return, Qt::ControlModifier);
        EXPECT_TRUE(w.isVisible());
        // The window is still open after the refused key, so another row can be chosen and
        // confirmed with the keypad's Enter.
        w.TntListView1->setCurrentRow(2);
        QTest::keyClick(w.TntListView1, Qt::Key_Enter);
    });
    const ListWindowResult chosen = f.stacksListCommands->chooseStack(QStringLiteral("Move to stack ?"));
    // Without the headline the rows differ from those of the stacks list: Alpha is 1 here and 2
    // there. The result's row counts in the chooser, which is why the name comes with it.
    EXPECT_EQ(rows, (QStringList{kHome, kAlpha, kBeta}));
    EXPECT_EQ(preselected, 1);
    EXPECT_FALSE(canDelete);
    EXPECT_EQ(chosen.row, 2);
    EXPECT_EQ(chosen.name, kBeta);
    EXPECT_FALSE(chosen.marked);
    // 120 wide unless the title needs more; the size it had is stored
    EXPECT_GE(shownWidth, 120);
    EXPECT_EQ(f.settings.number(QStringLiteral("Window"), QStringLiteral("stw")), shownWidth);
    EXPECT_EQ(f.settings.number(QStringLiteral("Window"), QStringLiteral("sth")), 400);

    // Ctrl+Enter where the caller allows it carries the mark
    ListWindowOptions options;
    // Off by default, as the chooser above shows: there the same keys were ignored.
    options.ctrlEnter = true;
    whenShown<TForm3>([](TForm3 &w) { QTest::keyClick(w.TntListView1, Qt::Key_Return, Qt::ControlModifier); });
    const ListWindowResult marked = ShowListWindow(f, TForm3::FilterHistory, QStringLiteral("Filter history"),
                                                   {QStringLiteral("one"), QStringLiteral("two")}, options);
    // No row was selected by the test, so the first one is taken, and the mark tells the caller
    // which key confirmed it.
    EXPECT_EQ(marked.row, 0);
    EXPECT_TRUE(marked.marked);
}

TEST_F(VisitsTest, enteringTheEditor_recordsTheVisit_andAnEditRetitlesIt)
{
    TForm1 &f = start();
    f.notesListCommands->FillNotesList(2);
    // A real click moves the focus into the editor, and that alone must record the visit; no
    // helper is called here.
    QTest::mouseClick(f.TnTRichEditURL1->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 60));
    ASSERT_TRUE(f.TnTRichEditURL1->hasFocus());
    EXPECT_EQ(ring(), QStringList{QStringLiteral("Home:2")});
    EXPECT_TRUE(enabled("miBack"));
    // To the very start of the note, so that the typed text becomes part of the title.
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(f.TnTRichEditURL1, QStringLiteral("+new "));
    // The edit reaches the stack's lines when the editor loses the focus; before that they still
    // hold the old title.
    f.VST1->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(f.stack.NoteLines.at(2).startsWith(QStringLiteral("+new h2")));
    // The entry takes the new title, again without the plus. It stays the same entry, since a
    // visit is told apart by stack and note.
    EXPECT_EQ(f.visitsCommands->visits.at(0).title, QStringLiteral("new h2"));
    EXPECT_EQ(ring(), QStringList{QStringLiteral("Home:2")});
}

// A stack copied into the data folder keeps its file's name ("My notes.fvs",
// "a.b.fvs"); the stack name drops the blank and raises the first letter. The
// visits know such a stack by its file, as the stacks list does: they lead back
// to it, also after a restart, and never create an empty "Mynotes.fvs".
TEST_F(VisitsTest, stacksWhoseFileNamesAreNotCleanNames_areVisitedByTheirFiles)
{
    // Written before start(), and missing from the "Stacks.fvl" that start() writes. The stacks
    // list still has to offer them, as they lie in the data folder.
    h.writeStack(QStringLiteral("My notes"), {note(QStringLiteral("m0")), note(QStringLiteral("m1"))});
    h.writeStack(QStringLiteral("a.b"), {note(QStringLiteral("x0")), note(QStringLiteral("x1"))});
    TForm1 &f = start();
    // The fixture's open() cannot be used, because it expects the stack name to equal the listed
    // name, and here it is a cleaned form of it.
    const auto openByList = [&](const QString &name) {
        f.TntListView2->setCurrentItem(f.TntListView2->topLevelItem(f.stacksListCommands->FindStackEntry(name)));
        f.TntListView2->setFocus();
        QTest::keyClick(f.TntListView2, Qt::Key_Return);
    };
    // Asks for the path at each call, so it always tells the file of the stack open at that
    // moment.
    const auto file = [&] { return QFileInfo(f.stack.stackPath()).fileName(); };
    openByList(QStringLiteral("My notes"));
    ASSERT_EQ(file(), QStringLiteral("My notes.fvs"));
    visit(1);
    openByList(QStringLiteral("a.b"));
    ASSERT_EQ(file(), QStringLiteral("a.b.fvs"));
    visit(0);
    openByList(kHome);
    visit(2);
    // The entries carry the file names without their ending. With the cleaned stack names they
    // could not be matched to the list again.
    EXPECT_EQ(ring(), (QStringList{QStringLiteral("Home:2"), QStringLiteral("a.b:0"), QStringLiteral("My notes:1")}));

    // "Last visits" (F2), the third row
    whenShown<TForm3>([](TForm3 &w) {
        w.TntListView1->setCurrentRow(2);
        QTest::keyClick(w.TntListView1, Qt::Key_Return);
    });
    f.VST1->setFocus();
    QTest::keyClick(f.VST1, Qt::Key_F2);
    EXPECT_EQ(file(), QStringLiteral("My notes.fvs"));
    EXPECT_EQ(h.titles(), (QStringList{QStringLiteral("m0"), QStringLiteral("m1")}));
    // The right file is not enough: the visited note must be selected too.
    EXPECT_EQ(f.notesListCommands->selectedNote(), 1);
    // and the second row
    whenShown<TForm3>([](TForm3 &w) {
        w.TntListView1->setCurrentRow(1);
        QTest::keyClick(w.TntListView1, Qt::Key_Return);
    });
    // The modal window had been the active one. Without this the focus would not get back to the
    // notes list and F2 would not arrive there.
    QApplication::setActiveWindow(&f);
    f.VST1->setFocus();
    QTest::keyClick(f.VST1, Qt::Key_F2);
    EXPECT_EQ(file(), QStringLiteral("a.b.fvs"));
    EXPECT_EQ(h.titles(), (QStringList{QStringLiteral("x0"), QStringLiteral("x1")}));
    // Opening a visit by its cleaned name would have left such files behind.
    EXPECT_FALSE(QFile::exists(h.data() + QStringLiteral("Mynotes.fvs")));
    EXPECT_FALSE(QFile::exists(h.data() + QStringLiteral("A.b.fvs")));

    // a new note in the open stack moves its visits down by one
    QApplication::setActiveWindow(&f);
    f.VST1->setFocus();
    // Ctrl+Insert starts a new note at the top and Escape leaves the editor, after which the title
    // is in the list.
    QTest::keyClick(f.VST1, Qt::Key_Insert, Qt::ControlModifier);
    QTest::keyClicks(f.TnTRichEditURL1, QStringLiteral("x new"));
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_Escape);
    ASSERT_EQ(h.titles().value(0), QStringLiteral("x new"));
    // Before this the ring was Home:2, a.b:0, My notes:1, as choosing from the window had not
    // changed it. The insertion turns a.b:0 into a.b:1, and entering the new note puts a fresh
    // a.b:0 in front.
    EXPECT_EQ(ring(), (QStringList{QStringLiteral("a.b:0"), QStringLiteral("Home:2"), QStringLiteral("a.b:1"),
                                   QStringLiteral("My notes:1")}));

    // written at the end, kept at the next start (entries of stacks not in the
    // list are dropped there)
    h.exit();
    h.stop();
    // The harness is started directly: the fixture's start() would write the stacks and their list
    // anew and so wipe out what the first run saved.
    TForm1 &again = h.start();
    QApplication::setActiveWindow(&again);
    EXPECT_EQ(ring(), (QStringList{QStringLiteral("a.b:0"), QStringLiteral("Home:2"), QStringLiteral("a.b:1"),
                                   QStringLiteral("My notes:1")}));
}
