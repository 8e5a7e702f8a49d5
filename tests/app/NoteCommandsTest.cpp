// The note commands in the real main window: delete (one note and the Group run),
// the moves, duplicate, join and split, the rolls, and writing or moving notes into
// another stack with the refusals that leave every file as it was. After each, the
// list, the status bar, the visits and the bytes on disk are checked.
#include "ModalWindow.h"

#include "notes/ui/NoteCommands.h"
#include "notes/ui/NotesListCommands.h"
#include "store/ui/StacksListCommands.h"
#include "store/ui/VisitsCommands.h"
#include "lists/ui/TForm3.h"
#include "store/StackFile.h"
#include "support/MainWindowHarness.h"

#include <QAction>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;
using namespace Qt::StringLiterals;

namespace {

// Stands at the end of a line inside a note. The tests write it as | and swap it in and out, so
// expected lists stay readable.
const QString kDel = QString(QChar(0x7F));

// "A|--|B|" with | for the line break inside a note
QString N(const char *text) { return QString::fromUtf8(text).replace(u'|', kDel); }

// Works on the real window with two stacks, Home (open) and Other (a target for writes). The
// helpers reach the window through h.form, so start() has to run before any of them.
class NoteCommandsTest : public ::testing::Test {
protected:
    void SetUp() override { h.notFirstRun(); }

    // Both stacks and the stacks list go to disk before the window is created, because the program
    // reads them while it starts. In the arguments | stands for the line break.
    TForm1 &start(const QStringList &home, const QStringList &other = {u"o0|"_s})
    {
        QStringList homeNotes, otherNotes;
        for (const QString &n : home)
            homeNotes << QString(n).replace(u'|', kDel);
        for (const QString &n : other)
            otherNotes << QString(n).replace(u'|', kDel);
        h.writeStack(u"Home"_s, homeNotes);
        h.writeStack(u"Other"_s, otherNotes);
        // Each entry has three parts parted by kDel: the name, an empty one and the note count.
        // Three notes in Home give "Home", "" and "3". The counts must fit the files, as a test
        // later reads the count back from the list.
        writeBytes(h.data() + u"Stacks.fvl"_s,
                   stackBytes({u"Home"_s + kDel + kDel + QString::number(home.size()),
                               u"Other"_s + kDel + kDel + QString::number(other.size())}));
        TForm1 &f = h.start();
        // Drops what the start itself may have shown, so that lastText() and texts() speak only of
        // the command under test.
        h.dialogs.clear();
        return f;
    }
    // The number is an index into the whole stack, also while a filter hides some of the notes.
    void select(int note) { h.form->notesListCommands->FillNotesList(note); }
    // A manual filter of the flagged notes, shown.
    void filterOn(const QByteArray &flags)
    {
        TForm1 &f = *h.form;
        // One character per note in stack order, '1' for a listed note, so the string must be as
        // long as the stack. The state is set completely before the list is filled from it.
        f.stack.FilterFlags = flags;
        f.filter.FilterText = u"manually"_s;
        f.filter.filterOn = true;
        f.action(u"miFilter"_s)->setChecked(true);
        // Selects the first flagged note by its stack index: "0110" selects note 1, although it is
        // shown in row 0.
        f.notesListCommands->FillNotesList(f.stack.count() > 0 ? int(flags.indexOf('1')) : 0);
    }
    void groupOn()
    {
        // The command toggles, so calling this with Group already on would switch it off; the
        // assertion catches that.
        h.form->trigger(u"miGruppe"_s);
        ASSERT_TRUE(h.form->filter.group);
    }
    // Visits of the open stack: the note index of each entry, newest first.
    QString visits() const
    {
        // Each entry reads stack:index=title, parted by blanks. "Home:2=n3 Home:3=n0" means that
        // n3 at index 2 was visited last and n0 before it.
        QStringList out;
        const LastVisits &v = h.form->visitsCommands->visits;
        for (int i = 0; i < v.filledCount(); ++i)
            out << v.at(i).stack + u':' + QString::number(v.at(i).note) + u'=' + v.at(i).title;
        return out.join(u' ');
    }
    void visit(int note)
    {
        // The note is selected before it is recorded. Visiting 2 and then 0 leaves note 0 at the
        // front.
        select(note);
        h.form->visitsCommands->RecordVisit(note);
    }
    void choose(const QString &stack)
    {
        // Replaces the chooser window, so that the command gets its target at once. An empty name
        // returns a default result, which stands for a cancelled choice. The caption is kept
        // because it tells copy from move.
        h.form->noteCommands->chooseStack = [this, stack](const QString &caption) {
            chooserCaption = caption;
            return stack.isEmpty() ? ListWindowResult{} : ListWindowResult{0, stack, false};
        };
    }
    QStringList notes() const
    {
        // Reads the stack in memory and so includes notes that a filter hides, unlike h.titles(),
        // which gives the listed rows.
        QStringList out;
        for (const QString &n : h.form->stack.NoteLines)
            out << QString(n).replace(kDel, u"|"_s);
        return out;
    }
    bool modified() const { return h.panel(4) == u"Modified"_s; }

    MainWindowHarness h;
    QString chooserCaption;
};

} // namespace

TEST_F(NoteCommandsTest, deleteFirstNote_selectsTheNewFirst_andVisitsFollow)
{
    TForm1 &f = start({u"n0|"_s, u"n1|"_s, u"n2|"_s});
    visit(2);
    visit(0);
    select(0);
    // Answers are queued before the command that asks: "2" declines and "1" accepts.
    h.dialogs.answer(u"2"_s);
    f.trigger(u"miItemDel"_s);
    EXPECT_EQ(h.dialogs.lastKind(), kConfirmation);
    EXPECT_EQ(h.dialogs.lastText(), u"Delete note ?"_s);
    EXPECT_EQ(h.titles().size(), 3); // declined: nothing changed
    EXPECT_FALSE(modified());

    h.dialogs.answer(u"1"_s);
    f.trigger(u"miItemDel"_s);
    EXPECT_EQ(h.titles(), QStringList({u"n1"_s, u"n2"_s}));
    EXPECT_EQ(f.notesListCommands->selectedNote(), 0);
    EXPECT_EQ(h.panel(1), u"2"_s);
    EXPECT_TRUE(modified());
    // The visits were n0 at 0 and n2 at 2. The entry of the deleted n0 goes, and n2 moves down
    // from 2 to 1.
    EXPECT_EQ(visits(), u"Home:1=n2"_s);
    EXPECT_EQ(f.stack.FilterFlags.size(), f.stack.NoteLines.size());

    select(1);
    h.dialogs.answer(u"1"_s);
    f.trigger(u"miItemDel"_s);
    EXPECT_EQ(h.titles(), QStringList({u"n1"_s}));
    EXPECT_TRUE(f.visitsCommands->visits.isEmpty());
    // The last visited note is gone, so there is nowhere to go back to.
    EXPECT_FALSE(f.action(u"miBack"_s)->isEnabled());
}

TEST_F(NoteCommandsTest, groupDelete_removesEveryListedNote_filterAndGroupOff)
{
    TForm1 &f = start({u"n0|"_s, u"n1|"_s, u"n2|"_s, u"n3|"_s, u"n4|"_s});
    visit(4);
    visit(1);
    visit(2);
    // Lists n0, n2 and n4, so the Group run must delete those three and keep n1 and n3.
    filterOn("10101");
    groupOn();
    h.dialogs.answer(u"2"_s);
    f.trigger(u"miItemDel"_s);
    EXPECT_EQ(h.dialogs.lastKind(), kWarningYesNo);
    EXPECT_EQ(h.dialogs.lastText(),
              u"Warning: option  'Group'  is enabled !\r\n\r\nDelete  A L L  notes in filter/stack ?"_s);
    EXPECT_EQ(f.stack.count(), 5);
    // Declining leaves the option on, so the second trigger below asks the same question again.
    EXPECT_TRUE(f.filter.group);

    h.dialogs.answer(u"1"_s);
    f.trigger(u"miItemDel"_s);
    EXPECT_EQ(notes(), QStringList({u"n1|"_s, u"n3|"_s}));
    EXPECT_EQ(f.stack.FilterFlags, "00");
    EXPECT_EQ(h.titles(), QStringList({u"n1"_s, u"n3"_s}));
    EXPECT_FALSE(f.filter.filterOn);
    EXPECT_FALSE(f.filter.group);
    EXPECT_EQ(h.panel(8), QString());
    EXPECT_EQ(f.notesListCommands->selectedNote(), 0);
    // Of the visits to 4, 1 and 2 only n1 survives; with n0 gone before it, its index falls from 1
    // to 0.
    EXPECT_EQ(visits(), u"Home:0=n1"_s);
    EXPECT_TRUE(modified());
}

TEST_F(NoteCommandsTest, moves_keepVisits_andDoNothingWhileFiltered)
{
    TForm1 &f = start({u"n0|"_s, u"n1|"_s, u"n2|"_s, u"n3|"_s});
    visit(0);
    visit(3);
    select(0);
    f.trigger(u"miUp1"_s); // already first: stays, still marked changed
    EXPECT_EQ(h.titles().first(), u"n0"_s);
    EXPECT_TRUE(modified());

    f.trigger(u"miBottom1"_s);
    EXPECT_EQ(h.titles(), QStringList({u"n1"_s, u"n2"_s, u"n3"_s, u"n0"_s}));
    EXPECT_EQ(f.notesListCommands->selectedNote(), 3);
    // n0 went from 0 to 3 and the notes behind it moved up by one, so n3 is now at 2. The order of
    // the visits stays by time, not by index.
    EXPECT_EQ(visits(), u"Home:2=n3 Home:3=n0"_s);
    f.trigger(u"miUp1"_s);
    EXPECT_EQ(h.titles(), QStringList({u"n1"_s, u"n2"_s, u"n0"_s, u"n3"_s}));
    // Up swaps n0 with its neighbour n3, and both entries change: n0 from 3 to 2, n3 from 2 to 3.
    EXPECT_EQ(visits(), u"Home:3=n3 Home:2=n0"_s);
    f.trigger(u"miTop"_s); // the popup's item runs the same move
    EXPECT_EQ(h.titles(), QStringList({u"n0"_s, u"n1"_s, u"n2"_s, u"n3"_s}));
    EXPECT_EQ(visits(), u"Home:3=n3 Home:0=n0"_s);

    // Selects n1. Without the filter, Down would swap it with n2; the unchanged order below shows
    // that nothing moved.
    filterOn("0110");
    f.trigger(u"miDown1"_s);
    EXPECT_EQ(notes(), QStringList({u"n0|"_s, u"n1|"_s, u"n2|"_s, u"n3|"_s}));
}

TEST_F(NoteCommandsTest, splitThenJoin_givesBackTheNote)
{
    TForm1 &f = start({u"A|--|B|"_s, u"Z|"_s});
    // Gives the stack a visit to forget: the split pushes Z from index 1 to 2.
    visit(1);
    select(0);
    f.trigger(u"miSplit"_s);
    // The "--" line is the cut and belongs to neither half; the join below puts it back between
    // them.
    EXPECT_EQ(notes(), QStringList({u"A|"_s, u"B|"_s, u"Z|"_s}));
    EXPECT_EQ(f.stack.FilterFlags, "000");
    EXPECT_TRUE(f.visitsCommands->visits.isEmpty()); // the indexes of the stack are forgotten
    EXPECT_EQ(f.editor.EditedNote, 0);
    EXPECT_TRUE(modified());

    f.trigger(u"miJoin"_s);
    EXPECT_EQ(notes(), QStringList({u"A|--|B|"_s, u"Z|"_s}));

    // After the join there are two notes again, so note 1 is the last and has no successor to
    // join.
    select(1);
    f.trigger(u"miJoin"_s); // the last row: nothing
    EXPECT_EQ(notes(), QStringList({u"A|--|B|"_s, u"Z|"_s}));
    f.trigger(u"miSplit"_s); // no separator: nothing
    EXPECT_EQ(notes(), QStringList({u"A|--|B|"_s, u"Z|"_s}));
}

TEST_F(NoteCommandsTest, joinWithFilterOn_takesTheNextListedNote)
{
    TForm1 &f = start({u"A|"_s, u"between|"_s, u"C|"_s, u"D|"_s});
    filterOn("1011");
    select(0);
    f.trigger(u"miJoin"_s);
    // The next listed note after A is C at index 2, so "between" is skipped and stays where it
    // was.
    EXPECT_EQ(notes(), QStringList({u"A|--|C|"_s, u"between|"_s, u"D|"_s}));
    // The flag of the absorbed C goes with it: "1011" without its third character is "101".
    EXPECT_EQ(f.stack.FilterFlags, "101");
    EXPECT_FALSE(f.filter.filterOn);
    EXPECT_EQ(h.titles(), QStringList({u"A"_s, u"between"_s, u"D"_s}));
}

TEST_F(NoteCommandsTest, duplicate_flagsTheCopyWhenFiltered_andSwitchesTheFilterOff)
{
    TForm1 &f = start({u"a|"_s, u"b|"_s, u"c|"_s});
    visit(2);
    filterOn("010");
    f.trigger(u"ToolButton53"_s);
    EXPECT_EQ(notes(), QStringList({u"a|"_s, u"b|"_s, u"b|"_s, u"c|"_s}));
    // The copy of b goes in right behind it with the same flag, so "010" becomes "0110" and the
    // flags still match the four notes.
    EXPECT_EQ(f.stack.FilterFlags, "0110");
    EXPECT_FALSE(f.filter.filterOn);
    EXPECT_EQ(f.notesListCommands->selectedNote(), 1);
    EXPECT_TRUE(f.visitsCommands->visits.isEmpty());
}

TEST_F(NoteCommandsTest, rolls)
{
    TForm1 &f = start({u"x|"_s, u"A|--|B|--|C|"_s});
    filterOn("01");
    f.trigger(u"miRollUp"_s);
    // Up takes the first part to the end: A, B, C becomes B, C, A.
    EXPECT_EQ(notes().at(1), u"B|--|C|--|A|"_s);
    EXPECT_TRUE(f.filter.filterOn); // the filter stays as it was
    f.trigger(u"miRollback"_s);
    f.trigger(u"miRollback"_s);
    // Back takes the last part to the front. From B, C, A the first run gives A, B, C and the
    // second C, A, B.
    EXPECT_EQ(notes().at(1), u"C|--|A|--|B|"_s);
    EXPECT_TRUE(modified());
}

TEST_F(NoteCommandsTest, writeToStack_withGroup_putsTheListedNotesInListOrderOnTop)
{
    TForm1 &f = start({u"n0|"_s, u"n1|"_s, u"n2|"_s, u"n3|"_s}, {u"o0|"_s, u"o1|"_s});
    // Lists n0, n2 and n3; n1 must not reach the other stack.
    filterOn("1011");
    groupOn();
    // a visit of the target stack moves down with its note
    f.visitsCommands->visits.pushFront(u"Other"_s, 1, u"o1"_s);
    choose(u"Other"_s);
    h.dialogs.answer(u"1"_s);
    f.trigger(u"miItemCopy"_s);
    EXPECT_EQ(chooserCaption, u"Write to stack ?"_s);
    EXPECT_EQ(h.dialogs.texts().value(0),
              u"Warning: option  'Group'  is enabled !\r\n\r\nCopy/move  A L L  notes in filter/stack ?"_s);
    EXPECT_EQ(h.stackOnDisk(u"Other"_s),
              stackBytes({N("n0|"), N("n2|"), N("n3|"), N("o0|"), N("o1|")}));
    // Three written notes and the two already there; the stacks list must follow the file.
    EXPECT_EQ(f.stacksListCommands->entryCount(f.stacksListCommands->FindStackEntry(u"Other"_s)), u"5"_s);
    EXPECT_EQ(f.settings.text(u"Local"_s, u"tmp"_s), u"Other"_s);
    // Three notes went on top of Other, so its visited note moves from 1 to 4.
    EXPECT_EQ(visits(), u"Other:4=o1"_s);
    EXPECT_FALSE(f.filter.group);
    EXPECT_EQ(h.panel(8), QString());
    // writing leaves the open stack as it was
    EXPECT_EQ(f.stack.count(), 4);
    EXPECT_TRUE(f.filter.filterOn);
}

TEST_F(NoteCommandsTest, moveToStack_singleNote_leavesTheOpenStack)
{
    TForm1 &f = start({u"n0|"_s, u"n1|"_s, u"n2|"_s}, {u"o0|"_s});
    visit(2);
    visit(1);
    select(1);
    choose(u"Other"_s);
    // With Group off there is no question to answer, so no reply is queued.
    f.trigger(u"miItemMove"_s);
    EXPECT_EQ(chooserCaption, u"Move to stack ?"_s);
    EXPECT_EQ(h.stackOnDisk(u"Other"_s), stackBytes({N("n1|"), N("o0|")}));
    EXPECT_EQ(notes(), QStringList({u"n0|"_s, u"n2|"_s}));
    // n1 was at index 1; the selection goes to the note before it, not to n2, which has taken its
    // place.
    EXPECT_EQ(f.notesListCommands->selectedNote(), 0);
    EXPECT_EQ(visits(), u"Home:1=n2"_s);
    EXPECT_TRUE(modified());
}

TEST_F(NoteCommandsTest, movingTheLastFilteredNote_fallsBackToTheWholeStack)
{
    TForm1 &f = start({u"n0|"_s, u"n1|"_s, u"n2|"_s}, {u"o0|"_s});
    // n1 is the only listed note, so moving it leaves the filter without a hit.
    filterOn("010");
    choose(u"Other"_s);
    f.trigger(u"miItemMove"_s);
    EXPECT_EQ(notes(), QStringList({u"n0|"_s, u"n2|"_s}));
    EXPECT_FALSE(f.filter.filterOn);
    EXPECT_EQ(h.titles(), QStringList({u"n0"_s, u"n2"_s}));
}

TEST_F(NoteCommandsTest, writeRefusals_showTheMessage_andChangeNoFile)
{
    TForm1 &f = start({u"n0|"_s, u"n1|"_s}, {u"o0|"_s});
    // Taken before the refused commands and compared after all six, two for each of the three
    // targets.
    const QByteArray home = h.stackOnDisk(u"Home"_s);
    const QByteArray other = h.stackOnDisk(u"Other"_s);
    struct Case {
        QString stack;
        QString message;
    };
    // Gone stands in the stacks list but its file was deleted behind our back
    f.stacksListCommands->addStackEntry(u"Gone"_s, QString(), u"3"_s);
    ASSERT_TRUE(SetFileLock(h.data() + u"Other.fvs"_s));
    const Case cases[] = {
        {u"Home"_s, u"Stack  'Home'  is open !"_s},
        {u"Other"_s, u"Stack  'Other'  is locked by another user !\r\n\r\nTry again later ..."_s},
        {u"Gone"_s, u"Stack  'Gone'  not found !"_s},
    };
    for (const Case &c : cases) {
        for (const char *command : {"miItemCopy", "miItemMove"}) {
            SCOPED_TRACE((c.stack + u' ' + QString::fromLatin1(command)).toStdString());
            groupOn();
            choose(c.stack);
            h.dialogs.answer(u"1"_s);
            h.dialogs.clear();
            f.trigger(QString::fromLatin1(command));
            EXPECT_EQ(h.dialogs.lastKind(), kError);
            EXPECT_EQ(h.dialogs.lastText(), c.message);
            EXPECT_TRUE(f.filter.group); // the Group option stays on
            // Toggles Group off again, since groupOn() in the next round expects to switch it on.
            f.trigger(u"miGruppe"_s);
            EXPECT_EQ(f.stack.count(), 2);
        }
    }
    ClearFileLock(h.data() + u"Other.fvs"_s);
    EXPECT_EQ(h.stackOnDisk(u"Home"_s), home);
    EXPECT_EQ(h.stackOnDisk(u"Other"_s), other);
    // A refused write must not create the missing stack file either.
    EXPECT_FALSE(QFile::exists(h.data() + u"Gone.fvs"_s));
    EXPECT_FALSE(modified());
}

TEST_F(NoteCommandsTest, stackChooser_cancelled_switchesTheGroupOff)
{
    TForm1 &f = start({u"n0|"_s}, {u"o0|"_s});
    h.notFirstRun();
    // The last target is remembered here; the chooser preselects it. Home is row 0 and Other row
    // 1.
    f.settings.setText(u"Local"_s, u"tmp"_s, u"Other"_s);
    groupOn();
    h.dialogs.answer(u"1"_s);
    int preselected = -1;
    // Has to be queued before the trigger, which returns only when the chooser is closed. choose()
    // is not used here, so the real window opens.
    whenShown<TForm3>([&](TForm3 &w) {
        preselected = w.TntListView1->currentRow();
        QTest::keyClick(w.TntListView1, Qt::Key_Escape);
    });
    f.trigger(u"miItemCopy"_s);
    EXPECT_EQ(preselected, 1);
    // Cancelling switches Group off, whereas a refused target leaves it on.
    EXPECT_FALSE(f.filter.group);
    EXPECT_EQ(h.stackOnDisk(u"Other"_s), stackBytes({N("o0|")}));
}
