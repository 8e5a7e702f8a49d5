// The filter commands through the real main window and their keys: invert and
// reset, into and out of the filter, Group, the filter history and the search
// filter as a link, quick link and quick filter.
#include "notes/ui/FilterCommands.h"
#include "notes/ui/NotesListCommands.h"
#include "notes/ui/QuickMenuCommands.h"
#include "support/MainWindowHarness.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;
using namespace Qt::StringLiterals;

namespace {

// Drives the filter by keys in the notes list and checks what the commands leave in the flags, the
// terms, the list and the status panels. A filter is a string with one flag for each note,
// together with a count and a text; these must agree. Switching the filter off keeps the flags, so
// it can come back, and a reset clears them. Tests seldom run a real search: searchFilter builds
// the state a search would leave, and hooks such as runStackSearch and chooseFromHistory stand in
// for the search and the history dialog.
const QString kDel = QString(QChar(0x7F));
const QStringList kNotes{u"one"_s + kDel, u"two"_s + kDel, u"three"_s + kDel};

class FilterCommandsTest : public ::testing::Test {
protected:
    void SetUp() override { h.notFirstRun(); }
    // The list gets the focus because Left and Right are filter keys there but caret keys in the
    // editor.
    TForm1 &start(const QStringList &notes = kNotes)
    {
        h.writeStack(u"Home"_s, notes);
        TForm1 &f = h.start();
        f.activateWindow();
        QApplication::processEvents();
        f.VST1->setFocus();
        return f;
    }
    // Expects one flag for each note of the stack: with kNotes, "110" lists "one" and "two" and
    // gives a count of 2.
    void searchFilter(TForm1 &f, const QByteArray &flags, const QStringList &terms = {u"apple"_s, u"pear"_s})
    {
        f.stack.FilterFlags = flags;
        f.filter.FilterCount = int(flags.count('1'));
        f.filter.SearchTerms = terms;
        f.filter.FilterText = terms.join(u" \u00A6 "_s);
        f.filter.filterOn = true;
        // setChecked does not run the command as a click would, so filterOn is set and the list
        // filled by hand.
        f.action(u"miFilter"_s)->setChecked(true);
        f.notesListCommands->FillNotesList(0);
    }
    MainWindowHarness h;
};

} // namespace

TEST_F(FilterCommandsTest, invertOfFullFilter_showsWholeStackFilterOff)
{
    TForm1 &f = start();
    // With all notes flagged the inverted filter would be empty, so the whole stack is shown and
    // nothing stays inverted.
    searchFilter(f, "111");
    QTest::keyClick(f.VST1, Qt::Key_F8, Qt::AltModifier);
    EXPECT_EQ(h.titles().size(), 3);
    EXPECT_FALSE(f.action(u"miFilter"_s)->isChecked());
    EXPECT_FALSE(f.action(u"miInvFilter"_s)->isChecked());
    EXPECT_EQ(f.filter.FilterText, QString());
}

TEST_F(FilterCommandsTest, invertOfPartialFilter_showsTheOthersInverted)
{
    TForm1 &f = start();
    f.settings.setNumber(u"Local"_s, u"fil"_s, 3);
    searchFilter(f, "110");
    QTest::keyClick(f.VST1, Qt::Key_F8, Qt::AltModifier);
    EXPECT_EQ(h.titles(), QStringList{u"three"_s});
    EXPECT_TRUE(f.action(u"miInvFilter"_s)->isChecked());
    EXPECT_EQ(h.panel(10), u" inverted ( apple \u00A6 pear )"_s);
    // The flags themselves are turned round, "110" to "001"; the terms stay and are shown as
    // inverted.
    EXPECT_EQ(f.stack.FilterFlags, QByteArray("001"));
}

TEST_F(FilterCommandsTest, resetWithFilterOff_clearsFlagsTermsAndFields)
{
    TForm1 &f = start();
    searchFilter(f, "110");
    f.TntComboBox2->setEditText(u"pear"_s);
    // F8 just switches the filter off. The flags remain, which is why Alt+F8 now means reset and
    // not invert.
    QTest::keyClick(f.VST1, Qt::Key_F8);
    QTest::keyClick(f.VST1, Qt::Key_F8, Qt::AltModifier);
    EXPECT_EQ(f.stack.FilterFlags, QByteArray("000"));
    EXPECT_EQ(f.filter.FilterCount, 0);
    EXPECT_TRUE(f.filter.FilterText.isEmpty());
    EXPECT_TRUE(f.filter.SearchTerms.isEmpty());
    EXPECT_EQ(f.TntComboBox2->currentText(), QString());
    EXPECT_EQ(h.panel(7), QString());
    // nothing left to reset: Alt+F8 does nothing
    QTest::keyClick(f.VST1, Qt::Key_F8, Qt::AltModifier);
    EXPECT_FALSE(f.action(u"miInvFilter"_s)->isChecked());
}

TEST_F(FilterCommandsTest, intoFilterByLeft_flagsOnceAndIsManual)
{
    TForm1 &f = start();
    f.notesListCommands->selectRow(1);
    // The filter is off: the note is flagged for later and the list stays as it is until F8.
    QTest::keyClick(f.VST1, Qt::Key_Left);
    EXPECT_EQ(f.stack.FilterFlags, QByteArray("010"));
    EXPECT_EQ(f.filter.FilterText, u"manually"_s);
    EXPECT_EQ(f.filter.FilterCount, 1);
    EXPECT_EQ(h.panel(7), u"1"_s);
    // The count may go up only when a flag really changes, otherwise it would no longer match
    // "010".
    QTest::keyClick(f.VST1, Qt::Key_Left); // already in the filter
    EXPECT_EQ(f.filter.FilterCount, 1);
    QTest::keyClick(f.VST1, Qt::Key_F8);
    EXPECT_EQ(h.titles(), QStringList{u"two"_s});
}

TEST_F(FilterCommandsTest, outOfFilterOnLastFlaggedNote_switchesFilterOffAndShowsAll)
{
    TForm1 &f = start();
    searchFilter(f, "011");
    // The first row of the filtered list is note 1 of the stack, as note 0 is not flagged; rows
    // and note indices differ here.
    ASSERT_EQ(f.notesListCommands->selectedNote(), 1);
    // Taking out "two" makes "three" the selected note, so the next Right removes the last flag.
    QTest::keyClick(f.VST1, Qt::Key_Right);
    EXPECT_EQ(h.titles(), QStringList{u"three"_s});
    EXPECT_EQ(f.filter.FilterText, u"manually"_s);
    EXPECT_EQ(h.panel(7), u"1"_s);
    QTest::keyClick(f.VST1, Qt::Key_Right);
    EXPECT_EQ(h.titles().size(), 3);
    // With the last flag gone the filter must go off, or the list would be empty with no note to
    // select.
    EXPECT_FALSE(f.action(u"miFilter"_s)->isChecked());
    EXPECT_EQ(f.filter.FilterCount, 0);
    EXPECT_EQ(h.panel(6), QString());
    EXPECT_EQ(h.panel(7), QString());
}

TEST_F(FilterCommandsTest, leftAndRightInTheEditor_stayCaretKeys)
{
    TForm1 &f = start();
    QTest::mouseClick(f.TnTRichEditURL1->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_Right);
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_Left);
    // Both keys would change a flag in the list; in the editor they may only move the caret.
    EXPECT_EQ(f.stack.FilterFlags, QByteArray("000"));
    EXPECT_TRUE(f.TnTRichEditURL1->hasFocus());
}

TEST_F(FilterCommandsTest, group_f9ShowsItAndTheGroupRunWalksRowsFromLastToFirst)
{
    TForm1 &f = start();
    QTest::keyClick(f.VST1, Qt::Key_F9);
    EXPECT_EQ(h.panel(8), u"Group"_s);
    QList<int> visited;
    h.dialogs.answer(u"2"_s);
    // Any refusal has to come before the first note is visited, and false tells the caller that
    // nothing was done.
    EXPECT_FALSE(f.notesListCommands->runForGroup(kGroupDelete, [&](int note) { visited << note; }));
    EXPECT_TRUE(visited.isEmpty());
    h.dialogs.answer(u"1"_s);
    EXPECT_TRUE(f.notesListCommands->runForGroup(kGroupDelete, [&](int note) { visited << note; }));
    // From last to first, the indices still to come stay right when the step deletes its note;
    // going upwards, deleting 0 would turn note 1 into 0.
    EXPECT_EQ(visited, (QList<int>{2, 1, 0}));
    EXPECT_EQ(h.dialogs.lastKind(), kWarningYesNo);
    EXPECT_EQ(h.dialogs.lastText(),
              u"Warning: option  'Group'  is enabled !\r\n\r\nDelete  A L L  notes in filter/stack ?"_s);
    EXPECT_FALSE(f.action(u"miGruppe"_s)->isChecked());
    EXPECT_EQ(h.panel(8), QString());
}

TEST_F(FilterCommandsTest, pushFilterHistory_movesEntryFromThreeToTopAndKeepsOthers)
{
    TForm1 &f = start();
    // An entry is the stack name, three blanks and the terms, joined by a broken bar without
    // blanks.
    f.filter.history.load({u"Home   a\u00A6b"_s, u"Home   c\u00A6d"_s, u"Other   e\u00A6f"_s, u"Home   apple\u00A6pear"_s,
                           u"Home   g\u00A6h"_s});
    searchFilter(f, "101");
    QTest::keyClick(f.VST1, Qt::Key_F8); // off: recorded
    // The search was already the fourth entry. It moves to the top and is not added twice, and the
    // others keep their order.
    EXPECT_EQ(f.filter.history.nonEmpty(),
              (QStringList{u"Home   apple\u00A6pear"_s, u"Home   a\u00A6b"_s, u"Home   c\u00A6d"_s,
                           u"Other   e\u00A6f"_s, u"Home   g\u00A6h"_s}));
    EXPECT_TRUE(f.filter.history.changed);

    // one term is no AND filter: nothing recorded
    f.filter.history.changed = false;
    searchFilter(f, "101", {u"single"_s});
    QTest::keyClick(f.VST1, Qt::Key_F8);
    EXPECT_FALSE(f.filter.history.changed);

    // written at the end, read at the next start
    searchFilter(f, "101", {u"x"_s, u"y"_s});
    // The filter is still on, so ending the program has to record it just as switching it off
    // does.
    h.exit();
    h.stop();
    TForm1 &again = h.start();
    EXPECT_EQ(again.filter.history.nonEmpty().first(), u"Home   x\u00A6y"_s);
    // The history keeps 30 places whatever is in it, and nonEmpty() leaves out the free ones.
    EXPECT_EQ(again.filter.history.size(), 30);
}

TEST_F(FilterCommandsTest, filterHistory_altF4OpensTheStackAndRunsTheSearch)
{
    h.writeStack(u"Other"_s, {u"other note"_s + kDel});
    TForm1 &f = start();
    f.filter.history.load({u"Other   x\u00A6y"_s, u"Gone   p\u00A6q"_s});
    QStringList searched;
    // Notes the open stack and the search field at the moment of the search, which shows that the
    // stack was changed first.
    f.filterCommands->runStackSearch = [&] { searched << f.stack.StackName + u":"_s + f.TntComboBox2->currentText(); };
    QString caption;
    QStringList rowsShown;
    // The hook takes this by reference, so setting it later chooses another row without a new
    // hook.
    int pick = 0;
    f.filterCommands->chooseFromHistory = [&](const QString &c, const QStringList &rows) {
        caption = c;
        rowsShown = rows;
        return FilterCommands::HistoryChoice{pick, false};
    };
    f.filter.SearchTerm = u"y"_s;
    QTest::keyClick(f.VST1, Qt::Key_F4, Qt::AltModifier);
    EXPECT_EQ(caption, u"Filter history (AND) - without stack = Ctrl+Enter"_s);
    EXPECT_EQ(rowsShown, (QStringList{u"Other   x\u00A6y"_s, u"Gone   p\u00A6q"_s}));
    EXPECT_EQ(searched, QStringList{u"Other:x\u00A6y"_s});
    // The field held the whole entry for the search and then goes back to the single search term.
    EXPECT_EQ(f.TntComboBox2->currentText(), u"y"_s);

    // a stack that is gone: the terms are searched in the open stack
    pick = 1;
    QTest::keyClick(f.VST1, Qt::Key_F4, Qt::AltModifier);
    // "Gone" has no file, and "Other" is still open from the first choice, so the search runs
    // there.
    EXPECT_EQ(searched.last(), u"Other:p\u00A6q"_s);
}

TEST_F(FilterCommandsTest, filterHistory_stackInUseByAnotherInstance_isNotOpened)
{
    h.writeStack(u"Other"_s, {u"other note"_s + kDel});
    writeBytes(h.data() + u"Global.cfg"_s, "[Global]\r\nnet=2\r\n");
    TForm1 &f = start();
    // Locks the file after the start, in place of a second instance that has the stack open.
    SetFileLock(h.data() + u"Other.fvs"_s);
    f.filter.history.load({u"Other   x\u00A6y"_s});
    QStringList searched;
    f.filterCommands->runStackSearch = [&] { searched << f.stack.StackName; };
    f.filterCommands->chooseFromHistory = [](const QString &, const QStringList &) {
        return FilterCommands::HistoryChoice{0, false};
    };
    QTest::keyClick(f.VST1, Qt::Key_F4, Qt::AltModifier);
    EXPECT_EQ(h.dialogs.lastText(), u"Stack  'Other'  is locked by another user !\r\n\r\nTry again later ..."_s);
    EXPECT_EQ(f.stack.StackName, u"Home"_s);
    // The locked stack is refused with a message, but the search is still run, in the stack that
    // stayed open.
    EXPECT_EQ(searched, QStringList{u"Home"_s});
}

TEST_F(FilterCommandsTest, quickLink_sameSearchIsAddedOnce)
{
    TForm1 &f = start();
    searchFilter(f, "101");
    // No to the question whether to edit the links now; the link is already added by then.
    h.dialogs.answer(u"2"_s);
    QTest::keyClick(f.VST1, Qt::Key_L, Qt::ControlModifier);
    // The link starts with two backslashes and the stack name in small letters, followed by the
    // terms.
    EXPECT_EQ(f.quickMenuCommands->quickLinks, QStringList{u"\\\\home\u00A6apple\u00A6pear"_s});
    EXPECT_TRUE(f.quickMenuCommands->quickLinksChanged);
    EXPECT_EQ(h.dialogs.lastText(), u"Search added to the links !\r\n\r\nEdit now ?"_s);
    auto *links = f.menuBar()->findChild<QMenu *>(u"QuickLinks"_s);
    ASSERT_NE(links, nullptr);
    EXPECT_TRUE(links->menuAction()->isEnabled());
    ASSERT_EQ(links->actions().size(), 1);
    EXPECT_EQ(links->actions().first()->text(), u"\\\\home\u00A6apple\u00A6pear"_s);

    // The same terms in other letter case count as the same link: no second entry and no further
    // dialog.
    f.filter.SearchTerms = {u"APPLE"_s, u"pear"_s};
    QTest::keyClick(f.VST1, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(f.quickMenuCommands->quickLinks.size(), 1);
    EXPECT_EQ(h.dialogs.shown.size(), 1);
    EXPECT_EQ(links->actions().size(), 1);
}

TEST_F(FilterCommandsTest, quickFilterAndClipboardLink_onlyForSearchFilters)
{
    TForm1 &f = start();
    QStringList history;
    f.filterCommands->addToClipboardHistory = [&](const QString &link) { history << link; };
    searchFilter(f, "101", {u"red apple"_s, u"pear"_s});
    h.dialogs.answer(u"1"_s);
    QTest::keyClick(f.VST1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(h.dialogs.lastText(), u"Search as a link to the clipboard ?"_s);
    // A blank inside a term becomes a degree sign, so the link has no blanks. The quick filter
    // further down keeps the blank.
    EXPECT_EQ(QApplication::clipboard()->text(), u"\\\\home\u00A6red\u00B0apple\u00A6pear"_s);
    EXPECT_EQ(history, QStringList{u"\\\\home\u00A6red\u00B0apple\u00A6pear"_s});

    bool edited = false;
    // The hook is told which list to edit, true for links and false for filters, so edited turns
    // true for the filters alone.
    f.quickMenuCommands->editQuickList = [&](bool links) { edited = !links; };
    h.dialogs.answer(u"1"_s);
    QTest::keyClick(f.VST1, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(f.quickMenuCommands->quickFilters, QStringList{u"red apple\u00A6pear"_s});
    EXPECT_TRUE(edited);

    // a special filter: nothing happens
    h.dialogs.clear();
    // The search terms are still set; the text alone makes this a special filter, and it has to be
    // enough to stop the command.
    f.filter.FilterText = u"Bookmarks"_s;
    QTest::keyClick(f.VST1, Qt::Key_L, Qt::ControlModifier);
    EXPECT_TRUE(h.dialogs.shown.isEmpty());
    EXPECT_TRUE(f.quickMenuCommands->quickLinks.isEmpty());
}
