// The global search through the real main window: hits per stack with the
// totals, the open stack's unsaved edits, the global AND search over the stacks
// that had hits, remove last AND, refresh, the global alarm, opening a result,
// and stacks whose files are gone, unreadable or garbage.
#include "notes/ui/GlobalSearchCommands.h"
#include "store/StackFile.h"
#include "notes/ui/SearchCommands.h"
#include "store/ui/StackCommands.h"
#include "store/ui/StacksListCommands.h"
#include "support/MainWindowHarness.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;
using namespace Qt::StringLiterals;

// Readable QString values in failure messages.
static void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }

namespace {

// The character that ends each note line written here and separates the fields in the stacks list.
const QString kDel = QString(QChar(0x7F));

// Each test gets a fresh fixture and so its own harness and folder. stack() writes files and
// collects their names, start() passes them to startWith(), and global() and rows() then drive the
// search and read its result.
class GlobalSearchCommandsTest : public ::testing::Test {
protected:
    void SetUp() override { h.notFirstRun(); }
    void stack(const QString &name, const QStringList &notes)
    {
        QStringList lines;
        for (const QString &n : notes)
            lines << n + kDel;
        h.writeStack(name, lines);
        // Only the name is remembered here. A stack written after the start gets a row in the
        // program only through addStackEntry().
        m_names << name;
    }
    // Stacks A (open), B and C, and a headline row that is never searched.
    TForm1 &start()
    {
        // The counts in the tests below follow from these notes. "apple" is in two of three notes
        // in A and, inside "pineapple", in one of two in B; "pear" is in one note of each; C has
        // neither.
        stack(u"A"_s, {u"apple pie"_s, u"Apple and pear"_s, u"plum"_s});
        stack(u"B"_s, {u"pineapple"_s, u"pear"_s});
        stack(u"C"_s, {u"nothing"_s});
        return startWith(m_names);
    }
    // Opens A whatever the rows are, so each caller has to write a stack of that name first. The
    // list file has to be on disk before the start.
    TForm1 &startWith(const QStringList &rows)
    {
        QStringList lines;
        for (const QString &n : rows)
            lines << n + kDel + kDel;
        writeBytes(h.data() + u"Stacks.fvl"_s, stackBytes(lines));
        TForm1 &f = h.start({h.data() + u"A.fvs"_s});
        f.activateWindow();
        QApplication::processEvents();
        // Clears what the start may have shown, so texts() later holds only dialogs caused by the
        // test itself.
        h.dialogs.clear();
        return f;
    }
    // Types the text and triggers a command by name. The default runs a plain search; ToolButton18
    // runs the AND search on top of the terms already in use.
    void global(TForm1 &f, const QString &text, const char *command = "ToolButton8")
    {
        f.TnTComboBox1->setEditText(text);
        f.trigger(QString::fromLatin1(command));
    }
    // The rows of the result list, columns joined by "|".
    QStringList rows() const
    {
        // A blank divider row comes out as "||", so the expected lists also check where the
        // dividers stand.
        QStringList out;
        QTreeWidget *list = h.form->TntListView4;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *item = list->topLevelItem(i);
            out << item->text(0) + u'|' + item->text(1) + u'|' + item->text(2);
        }
        return out;
    }
    MainWindowHarness h;
    QStringList m_names;
};

} // namespace

TEST_F(GlobalSearchCommandsTest, search_listsHitsPerStackAndTotal)
{
    TForm1 &f = start();
    global(f, u"Apple"_s);
    // The columns are hits and notes. The total counts only stacks with a hit: 2 + 1 = 3 hits in 3
    // + 2 = 5 notes, without the single note of C.
    EXPECT_EQ(rows(), (QStringList{u"A|2|3"_s, u"B|1|2"_s, u"||"_s, u"Total:|3|5"_s}));
    EXPECT_EQ(f.TntListView4->currentItem()->text(0), u"Total:"_s);
    // The term is kept in lower case although it was typed as "Apple", and it matches either case
    // in the notes.
    EXPECT_EQ(f.globalSearchCommands->GlobalTerm, u"apple"_s);
    EXPECT_EQ(h.panel(2), u"1"_s);
    EXPECT_EQ(f.TnTComboBox1->itemText(0), u"apple"_s);
    EXPECT_EQ(f.TntListView4->headerItem()->text(1), u"found"_s);
}

TEST_F(GlobalSearchCommandsTest, termOnlyInTheOpenStacksUnsavedEdit_isFound)
{
    TForm1 &f = start();
    global(f, u"pear"_s); // every stack file is now kept in memory
    // The line is changed directly in the open stack, so the modified flag has to be set by hand
    // on the next line.
    f.stack.NoteLines[2] = u"zebra crossing"_s + kDel;
    f.stackCommands->SetStackModified(true);
    global(f, u"zebra"_s);
    EXPECT_EQ(rows(), (QStringList{u"A|1|3"_s, u"||"_s, u"Total:|1|3"_s}));
    // The search saved the open stack. Only A was read again; B and C came from memory.
    EXPECT_FALSE(f.stack.modified);
    EXPECT_EQ(f.globalSearchCommands->engine.namesRead(), QStringList{u"A"_s});
}

TEST_F(GlobalSearchCommandsTest, andSearch_readsOnlyStacksWithHits_refreshReadsAll)
{
    TForm1 &f = start();
    global(f, u"apple"_s);
    // With the cache emptied, namesRead() shows which stacks the AND search really visits: C had
    // no hit for the first term and is left out.
    f.globalSearchCommands->engine.clearCache();
    global(f, u"pear"_s, "ToolButton18");
    EXPECT_EQ(f.globalSearchCommands->engine.namesRead(), (QStringList{u"A"_s, u"B"_s}));
    // B drops out because its "pineapple" and "pear" are in different notes; both terms must be in
    // the same one. The last row names the earlier term.
    EXPECT_EQ(rows(), (QStringList{u"A|1|3"_s, u"||"_s, u"Total:|1|3"_s, u"||"_s, u"apple||+"_s}));
    EXPECT_EQ(h.panel(2), u"2"_s);

    // a new stack with both terms shows only after Refresh
    stack(u"D"_s, {u"apple pear"_s});
    f.stacksListCommands->addStackEntry(u"D"_s, QString(), u"1"_s);
    f.globalSearchCommands->engine.clearCache();
    f.trigger(u"miRefresh6"_s);
    EXPECT_EQ(f.globalSearchCommands->engine.namesRead(), (QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s}));
    // Refresh goes through the full list again, so D joins in: 1 + 1 hits in 3 + 1 notes.
    EXPECT_EQ(rows(), (QStringList{u"A|1|3"_s, u"D|1|1"_s, u"||"_s, u"Total:|2|4"_s, u"||"_s, u"apple||+"_s}));
}

TEST_F(GlobalSearchCommandsTest, andSearchWithoutHits_restoresThePreviousResult)
{
    TForm1 &f = start();
    global(f, u"apple"_s);
    const QStringList before = rows();
    // "plum" does occur in A, but not in a note with "apple", so the AND search finds nothing.
    // Rows and terms both have to return to the state before it.
    global(f, u"plum"_s, "ToolButton18");
    EXPECT_EQ(h.dialogs.texts(), QStringList{kGlobalNotFound});
    EXPECT_EQ(rows(), before);
    EXPECT_TRUE(f.globalSearchCommands->GlobalTerms.isEmpty());
    EXPECT_EQ(f.globalSearchCommands->GlobalTerm, u"apple"_s);
}

TEST_F(GlobalSearchCommandsTest, removeLastAnd_withThreeTerms_showsTheFirstTwo)
{
    TForm1 &f = start();
    global(f, u"a"_s);
    global(f, u"p"_s, "ToolButton18");
    global(f, u"pear"_s, "ToolButton18");
    // GlobalTerms holds the earlier terms and GlobalTerm the latest, so three in use means two in
    // the list plus one.
    EXPECT_EQ(f.globalSearchCommands->termsInUse(), 3);
    f.trigger(u"ToolButton97"_s);
    EXPECT_EQ(f.globalSearchCommands->GlobalTerms, QStringList{u"a"_s});
    EXPECT_EQ(f.globalSearchCommands->GlobalTerm, u"p"_s);
    // With "a" and "p" left, A matches in "apple pie" and "Apple and pear" but not in "plum", and
    // B matches in both notes: 2 + 2 = 4 of 5.
    EXPECT_EQ(rows(), (QStringList{u"A|2|3"_s, u"B|2|2"_s, u"||"_s, u"Total:|4|5"_s, u"||"_s, u"a||+"_s}));
}

TEST_F(GlobalSearchCommandsTest, twentyTermsInUse_21stIsRefused)
{
    // One note holds the whole alphabet, so each added letter still has a hit and no AND search is
    // undone for lack of one.
    stack(u"A"_s, {u"abcdefghijklmnopqrstuvwxyz"_s});
    TForm1 &f = startWith(m_names);
    global(f, u"a"_s);
    // The letters b to t are 19 terms, which with "a" makes 20.
    for (char c = 'b'; c <= 't'; ++c)
        global(f, QString(QLatin1Char(c)), "ToolButton18");
    EXPECT_EQ(f.globalSearchCommands->termsInUse(), 20);
    // "u" is in the note too, so the refusal can only come from the number of terms.
    global(f, u"u"_s, "ToolButton18");
    EXPECT_EQ(h.dialogs.texts(), QStringList{kTooManyTerms});
    EXPECT_EQ(f.globalSearchCommands->termsInUse(), 20);
}

TEST_F(GlobalSearchCommandsTest, openingAResult_opensTheStackAndSearchesIt)
{
    TForm1 &f = start();
    global(f, u"apple"_s);
    global(f, u"pear"_s, "ToolButton18");
    global(f, u"apple"_s); // a plain search again: rows A and B
    // The rows are A, B, the blank divider and the total, so index 1 is B and index 3, used
    // further down, is the total.
    f.TntListView4->setCurrentItem(f.TntListView4->topLevelItem(1));
    f.globalSearchCommands->TntListView4DblClick();
    EXPECT_EQ(f.stack.StackName, u"B"_s);
    // Opening the result also filters the stack: the note "pear" of B is not listed.
    EXPECT_EQ(h.titles(), QStringList{u"pineapple"_s});
    EXPECT_EQ(f.filter.SearchTerms, QStringList{u"apple"_s});

    // rows without a stack do nothing
    f.TntListView4->setCurrentItem(f.TntListView4->topLevelItem(3)); // "Total:"
    f.globalSearchCommands->TntListView4DblClick();
    EXPECT_EQ(f.stack.StackName, u"B"_s);
}

TEST_F(GlobalSearchCommandsTest, openingAnAndResult_runsTheTermsInTheStack)
{
    TForm1 &f = start();
    global(f, u"apple"_s);
    global(f, u"pear"_s, "ToolButton18");
    f.TntListView4->setCurrentItem(f.TntListView4->topLevelItem(0));
    f.globalSearchCommands->TntListView4DblClick();
    EXPECT_EQ(f.stack.StackName, u"A"_s);
    // All terms of the AND search are handed over in the order they were entered, not just the
    // latest.
    EXPECT_EQ(f.filter.SearchTerms, (QStringList{u"apple"_s, u"pear"_s}));
    EXPECT_EQ(h.titles(), QStringList{u"Apple and pear"_s});
}

TEST_F(GlobalSearchCommandsTest, searchWithLinkDelimiter_runsAnAndSearch)
{
    TForm1 &f = start();
    // The broken bar splits the text into two terms, with the same rows as entering them one after
    // the other.
    global(f, u"apple\u00A6pear"_s);
    EXPECT_EQ(rows(), (QStringList{u"A|1|3"_s, u"||"_s, u"Total:|1|3"_s, u"||"_s, u"apple||+"_s}));
}

TEST_F(GlobalSearchCommandsTest, missingUnreadableAndGarbageStacks_areSkipped)
{
    stack(u"A"_s, {u"apple"_s});
    stack(u"Locked"_s, {u"apple"_s});
    // Takes all rights from the file. A process with root rights can still read it, so the checks
    // below accept a row for Locked as well as none.
    QFile::setPermissions(h.data() + u"Locked.fvs"_s, QFileDevice::Permissions());
    QByteArray garbage;
    // 131 is odd, so each run of 256 bytes takes every byte value once, starting 0, 131, 6, 137.
    for (int i = 0; i < 5000; ++i)
        garbage.append(char((i * 131) % 256));
    writeBytes(h.data() + u"Garbage.fvs"_s, garbage);
    stack(u"C"_s, {u"apple"_s});
    TForm1 &f = startWith({u"A"_s, u"Locked"_s, u"Garbage"_s, u"C"_s});
    // a stack whose file is gone after the start
    f.stacksListCommands->addStackEntry(u"Gone"_s, QString(), u"1"_s);
    global(f, u"apple"_s);
    const QStringList shown = rows();
    EXPECT_TRUE(shown.contains(u"A|1|1"_s));
    EXPECT_TRUE(shown.contains(u"C|1|1"_s));
    EXPECT_FALSE(shown.join(u' ').contains(u"Gone"_s));
    // Stacks that cannot be read are passed over without a message box.
    EXPECT_TRUE(h.dialogs.texts().isEmpty());
    QFile::setPermissions(h.data() + u"Locked.fvs"_s, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(GlobalSearchCommandsTest, globalAlarm_countsDueNotes_andOpensWithTheAlarmFilter)
{
    TForm1 &f = start();
    // Replaces the real count with a plain text test: a note with "pear" is due. The result then
    // does not depend on any date.
    f.globalSearchCommands->countDueNotes = [](const QStringList &notes) {
        int n = 0;
        for (const QString &note : notes)
            n += note.contains(u"pear"_s);
        return n;
    };
    int alarmFilters = 0;
    f.globalSearchCommands->runStackAlarmFilter = [&] { ++alarmFilters; };
    f.trigger(u"miGlobalalarm"_s);
    EXPECT_EQ(rows(), (QStringList{u"A|1|3"_s, u"B|1|2"_s, u"||"_s, u"Alarm:|2|5"_s}));
    EXPECT_TRUE(f.globalSearchCommands->alarmShown);
    // no AND search on an alarm result
    global(f, u"pie"_s, "ToolButton18");
    // An AND search would have added a divider and a term row at the end, so the total still being
    // last shows that it did not run.
    EXPECT_EQ(rows().last(), u"Alarm:|2|5"_s);
    f.TntListView4->setCurrentItem(f.TntListView4->topLevelItem(1));
    f.globalSearchCommands->TntListView4DblClick();
    EXPECT_EQ(f.stack.StackName, u"B"_s);
    EXPECT_EQ(alarmFilters, 1);

    f.settings.setNumber(u"Local"_s, u"lsp"_s, 2);
    // The earlier rows are cleared first, so the empty list at the end tells that this second
    // alarm added none.
    f.trigger(u"miClearglobalsearch"_s);
    f.trigger(u"miGlobalalarm"_s);
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(GlobalSearchCommandsTest, globalAlarm_countsTheOpenStackFromMemory_readsOnlyTheOthers)
{
    TForm1 &f = start();
    f.globalSearchCommands->countDueNotes = [](const QStringList &notes) {
        int n = 0;
        for (const QString &note : notes)
            n += note.contains(u"pear"_s);
        return n;
    };
    f.trigger(u"miGlobalalarm"_s);
    EXPECT_EQ(rows(), (QStringList{u"A|1|3"_s, u"B|1|2"_s, u"||"_s, u"Alarm:|2|5"_s}));
    // A is counted although it was not read, so its notes came from the open stack.
    EXPECT_EQ(f.globalSearchCommands->engine.namesRead(), (QStringList{u"B"_s, u"C"_s}));

    // an unsaved edit is saved first, and what is counted is what the file now holds
    f.stack.NoteLines[2] = u"pear tree"_s + kDel;
    f.stackCommands->SetStackModified(true);
    f.trigger(u"miGlobalalarm"_s);
    // "plum" became "pear tree", so A now has two due notes and the total goes from 2 to 3, while
    // the number of notes stays 5.
    EXPECT_EQ(rows(), (QStringList{u"A|2|3"_s, u"B|1|2"_s, u"||"_s, u"Alarm:|3|5"_s}));
    EXPECT_FALSE(f.stack.modified);
    QStringList onDisk;
    ASSERT_TRUE(ReadStackFile(h.data() + u"A.fvs"_s, onDisk));
    EXPECT_EQ(onDisk.value(2), u"pear tree"_s + kDel);
    EXPECT_EQ(f.globalSearchCommands->engine.namesRead(), (QStringList{u"B"_s, u"C"_s}));
}

TEST_F(GlobalSearchCommandsTest, quickLinkAnsweredNo_isAddedToTheLinksMenu)
{
    TForm1 &f = start();
    global(f, u"pear"_s);
    // Queued before the key is pressed, because the question is answered while the key event is
    // handled.
    h.dialogs.answer(u"2"_s);
    QTest::keyClick(f.TntListView4, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(h.dialogs.lastText(), u"Search added to the links !\r\n\r\nEdit now ?"_s);
    auto *links = f.menuBar()->findChild<QMenu *>(u"QuickLinks"_s);
    ASSERT_NE(links, nullptr);
    EXPECT_TRUE(links->menuAction()->isEnabled());
    ASSERT_EQ(links->actions().size(), 1);
    // Unescaped, the link is two backslashes, a question mark, the broken bar and the search term.
    EXPECT_EQ(links->actions().first()->text(), u"\\\\?\u00A6pear"_s);
}

TEST_F(GlobalSearchCommandsTest, openingAResult_whenTheOpenStackCannotBeSaved_keepsItWithItsChanges)
{
    // Written before start(), so the program reads this setting when it loads.
    writeBytes(h.data() + u"Global.cfg"_s, "[Global]\r\nnet=0\r\n");
    TForm1 &f = start();
    global(f, u"pear"_s);
    // Asserted because the test later picks the row by its index, 1, and needs it to be B.
    ASSERT_EQ(rows().value(1), u"B|1|2"_s);
    f.stack.NoteLines[2] = u"plum jam"_s + kDel;
    f.openStack().SetStackModified(true);
    // Set only after the search, so the first save attempt to meet the lock is the one made when B
    // is opened.
    SetFileLock(h.data() + u"A.fvs"_s); // the save fails
    f.TntListView4->setCurrentItem(f.TntListView4->topLevelItem(1));
    QTest::keyClick(f.TntListView4, Qt::Key_Return);
    EXPECT_EQ(h.dialogs.lastKind(), kError);
    // The failed save stops the change of stack: A stays open with the edited line, still marked
    // as modified.
    EXPECT_EQ(f.stack.StackName, u"A"_s);
    EXPECT_EQ(f.stack.NoteLines.value(2), u"plum jam"_s + kDel);
    EXPECT_EQ(h.panel(4), u"Modified"_s);
}

TEST_F(GlobalSearchCommandsTest, headlineRows_areNeverSearched)
{
    stack(u"A"_s, {u"apple"_s});
    // The file exists and holds a hit, so only the leading dash in the row's name can keep it out
    // of the result.
    h.writeStack(u"-apple"_s, {u"apple"_s + kDel});
    TForm1 &f = startWith({u"A"_s, u"-apple"_s});
    global(f, u"apple"_s);
    EXPECT_EQ(rows(), (QStringList{u"A|1|1"_s, u"||"_s, u"Total:|1|1"_s}));
}
