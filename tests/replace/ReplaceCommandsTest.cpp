// "Replace" and "Replace from file" in the real main window: the replace
// dialog filled and confirmed as a user would, then the notes in memory and
// the bytes of the stacks on disk.
#include "app/ModalWindow.h"

#include "editor/ui/EditorCommands.h"
#include "notes/ui/FilterCommands.h"
#include "notes/ui/NotesListCommands.h"
#include "replace/ui/ReplaceCommands.h"
#include "notes/ui/SearchCommands.h"
#include "editor/ui/TemplateCommands.h"
#include "replace/ui/TForm9.h"
#include "store/StackFile.h"
#include "support/MainWindowHarness.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;
using namespace Qt::StringLiterals;

namespace {

// Ends each line inside a stored note. The tests write it as a visible | and convert with stored()
// and notes(), so a note given through them cannot hold a real |.
const QChar kDel(0x7F);

QString stored(QString text) { return text.replace(u'|', kDel); }
QStringList stored(const QStringList &notes)
{
    QStringList out;
    for (const QString &n : notes)
        out << stored(n);
    return out;
}

// How a test wants the replace dialog filled. The setters return the object itself, so options can
// be chained onto a temporary, as in Fill(a, b).first().matchCase().
struct Fill {
    Fill(QString f, QString t) : from(std::move(f)), to(std::move(t)) {}
    Fill &first() { onlyFirst = true; return *this; }
    Fill &eachOne() { each = true; return *this; }
    Fill &matchCase() { caseSensitive = true; return *this; }
    Fill &everyStack() { allStacks = true; return *this; }
    QString from;
    QString to;
    bool onlyFirst = false;
    bool each = false;
    bool caseSensitive = false;
    bool allStacks = false;
    QString start;
};

// GoogleTest builds the fixture anew for every test, so each one has its own harness. Other stacks
// are written first, then start() loads Home, answers for message boxes are queued, and replace()
// runs the command.
class ReplaceCommandsTest : public ::testing::Test {
protected:
    void SetUp() override { h.notFirstRun(); }

    // Home has to be on disk before the window starts, as the window loads it from there. The
    // boxes recorded up to then are cleared, so shown.value(0) is the first box the test itself
    // causes.
    TForm1 &start(const QStringList &home)
    {
        h.writeStack(u"Home"_s, stored(home));
        TForm1 &f = h.start();
        h.dialogs.clear();
        return f;
    }
    // Runs "Replace" with the dialog filled as given and confirmed with OK.
    void replace(const Fill &fill, bool *seen = nullptr)
    {
        // The handler must be in place before the command is triggered, because the dialog opens
        // and closes within that call and the tests read the notes right after it.
        whenShown<TForm9>(
            [fill](TForm9 &d) {
                d.setFromText(fill.from);
                d.setToText(fill.to);
                d.CheckBox1->setChecked(fill.onlyFirst);
                d.CheckBox5->setChecked(fill.each);
                d.CheckBox2->setChecked(fill.caseSensitive);
                // click() instead of setChecked(): a disabled box ignores a click, while
                // setChecked() would tick it all the same. Where all stacks are not allowed, the
                // box thus stays off as it would for a user.
                if (fill.allStacks)
                    d.CheckBox3->click();
                if (!fill.start.isEmpty())
                    d.Edit1->setText(fill.start);
                d.Button1->click();
            },
            seen);
        h.form->trigger(u"miReplace"_s);
    }
    // The reverse of stored(). The loop works on a copy of each note because replace() changes the
    // string in place and would otherwise alter the open stack.
    QStringList notes() const
    {
        QStringList out;
        for (QString n : h.form->stack.NoteLines)
            out << n.replace(kDel, u'|');
        return out;
    }
    // Puts a filter in place without running the filter command. flags holds one character per
    // note, 1 for a note that is shown. The first shown note is selected, so flags needs at least
    // one 1, or -1 is passed on.
    void filterOn(const QByteArray &flags)
    {
        TForm1 &f = *h.form;
        f.stack.FilterFlags = flags;
        f.filter.FilterText = u"manually"_s;
        f.filter.filterOn = true;
        f.action(u"miFilter"_s)->setChecked(true);
        f.notesListCommands->FillNotesList(int(flags.indexOf('1')));
    }
    // A line of the stack list is the name followed by two separators, encoded like a stack file.
    // A name with a leading - is a headline, not a stack.
    void writeStacksList(const QStringList &names)
    {
        QStringList lines;
        for (const QString &n : names)
            lines << n + kDel + kDel;
        writeBytes(h.data() + u"Stacks.fvl"_s, stackBytes(lines));
    }
    MainWindowHarness h;
};

} // namespace

// Without matchCase() the search ignores case, so both beta and Beta in the edited note change.
// The second note has a hit too but is left alone, because neither a group nor all stacks was
// chosen.
TEST_F(ReplaceCommandsTest, editedNoteOnly_replacedSavedAndRemembered)
{
    TForm1 &f = start({u"Alpha beta|Beta two|"_s, u"beta elsewhere|"_s});
    ASSERT_EQ(f.editor.EditedNote, 0);
    replace(Fill(u"beta"_s, u"gamma"_s));
    EXPECT_EQ(notes(), (QStringList{u"Alpha gamma|gamma two|"_s, u"beta elsewhere|"_s}));
    EXPECT_EQ(h.titles().value(0), u"Alpha gamma"_s);
    EXPECT_TRUE(f.stack.modified);
    f.trigger(u"miSave"_s);
    EXPECT_EQ(h.stackOnDisk(u"Home"_s), stackBytes(stored({u"Alpha gamma|gamma two|"_s, u"beta elsewhere|"_s})));
    EXPECT_EQ(f.searchCommands->history[SearchHistory::ReplaceSearch].value(0), u"beta"_s);
    EXPECT_EQ(f.searchCommands->history[SearchHistory::ReplaceWith].value(0), u"gamma"_s);
    // the two boxes are the third and fourth block of the search history file
    h.exit();
    SearchHistory onDisk;
    ASSERT_TRUE(LoadSearchHistory(h.home() + u"SearchHistory.fvl"_s, kDefaultHistorySize, onDisk));
    EXPECT_EQ(onDisk[SearchHistory::ReplaceSearch], QStringList{u"beta"_s});
    EXPECT_EQ(onDisk[SearchHistory::ReplaceWith], QStringList{u"gamma"_s});
}

TEST_F(ReplaceCommandsTest, caseSensitiveAndOnlyFirst)
{
    start({u"Ab ab ab|"_s});
    replace(Fill(u"ab"_s, u"X"_s).first().matchCase());
    EXPECT_EQ(notes(), QStringList{u"Ab X ab|"_s});
}

TEST_F(ReplaceCommandsTest, cancelOrEmptyFrom_changesNothing)
{
    TForm1 &f = start({u"a b|"_s});
    // The texts are filled in before Button2 cancels, so valid input alone must not change the
    // note. The second run confirms, but with an empty search text.
    whenShown<TForm9>([](TForm9 &d) {
        d.setFromText(u"a"_s);
        d.setToText(u"z"_s);
        d.Button2->click();
    });
    f.trigger(u"miReplace"_s);
    replace(Fill(QString(), u"z"_s));
    EXPECT_EQ(notes(), QStringList{u"a b|"_s});
    EXPECT_FALSE(f.stack.modified);
}

TEST_F(ReplaceCommandsTest, groupOnlyFirstWithCounter_countsTheNotesThatMatch)
{
    TForm1 &f = start({u"one x|"_s, u"two|"_s, u"three x x|"_s, u"four x|"_s});
    // The filter leaves out note four, so its x stays although it matches. The group is set after
    // the filter and covers the three notes shown.
    filterOn("1110");
    f.notesListCommands->setGroup(true);
    const int before = f.templateCommands->Counter();
    h.dialogs.answer(u"1"_s);
    replace(Fill(u"x"_s, u"#{{0}}"_s).first());
    EXPECT_EQ(h.dialogs.shown.value(0).text, kGroupWarning + kGroupReplace);
    // A number is used up by a note that matches, not by each note of the group: note one takes
    // before + 1, note two has no x and takes none, note three takes before + 2.
    EXPECT_EQ(notes(), (QStringList{u"one #%1|"_s.arg(before + 1), u"two|"_s, u"three #%1 x|"_s.arg(before + 2),
                             u"four x|"_s}));
    EXPECT_EQ(f.templateCommands->Counter(), before + 2);
    // the group ended and the filter is off
    EXPECT_FALSE(f.filter.group);
    EXPECT_FALSE(f.action(u"miGruppe"_s)->isChecked());
    EXPECT_EQ(h.panel(8), QString());
    EXPECT_FALSE(f.filter.filterOn);
    EXPECT_EQ(h.titles().size(), 4);
}

TEST_F(ReplaceCommandsTest, groupWarningRefused_changesNothing)
{
    TForm1 &f = start({u"x|"_s, u"x|"_s});
    f.notesListCommands->setGroup(true);
    h.dialogs.answer(u"2"_s);
    replace(Fill(u"x"_s, u"y"_s));
    EXPECT_EQ(notes(), (QStringList{u"x|"_s, u"x|"_s}));
    EXPECT_FALSE(f.stack.modified);
}

TEST_F(ReplaceCommandsTest, groupLineOne_prefixesEveryTitle)
{
    TForm1 &f = start({u"First|body|"_s, u"Second|"_s});
    f.notesListCommands->setGroup(true);
    h.dialogs.answer(u"1"_s);
    replace(Fill(u"{{line}}1"_s, u"* "_s));
    EXPECT_EQ(notes(), (QStringList{u"* First|body|"_s, u"* Second|"_s}));
    EXPECT_EQ(h.titles(), (QStringList{u"* First"_s, u"* Second"_s}));
}

TEST_F(ReplaceCommandsTest, endWithEmptyTo_cutsTheLastLineOfTheEditedNote)
{
    start({u"a|b|c|"_s, u"x|y|"_s});
    // With an empty replacement {{end}} removes the last line with its separator: a|b|c| becomes
    // a|b|. Without a group the second note keeps its last line.
    replace(Fill(u"{{end}}"_s, QString()));
    EXPECT_EQ(notes(), (QStringList{u"a|b|"_s, u"x|y|"_s}));
}

TEST_F(ReplaceCommandsTest, eachOccurrenceWithDailyCounter_numbersEveryHit)
{
    TForm1 &f = start({u"a a a|"_s});
    // {{%0}} draws from the daily counter. With eachOne() each of the three hits takes a number of
    // its own, so the counter ends at daily + 3.
    const int daily = f.templateCommands->DailyCounter();
    replace(Fill(u"a"_s, u"{{%0}}"_s).eachOne());
    EXPECT_EQ(notes(), QStringList{QString(u"%1 %2 %3|"_s).arg(daily + 1).arg(daily + 2).arg(daily + 3)});
    EXPECT_EQ(f.templateCommands->DailyCounter(), daily + 3);
}

TEST_F(ReplaceCommandsTest, lineBreakPlaceholder_joinsLines)
{
    start({u"a|b|c|"_s});
    // {{cr}} in the search text matches the line separator, so one hit can reach over two lines;
    // {{TB}} writes a tab. a|b| becomes one line, and c keeps its own.
    replace(Fill(u"a{{cr}}b"_s, u"a{{TB}}b"_s));
    EXPECT_EQ(notes(), QStringList{u"a\tb|c|"_s});
}

TEST_F(ReplaceCommandsTest, selectionWithBlank_yesReplacesInTheMarkedTextWithLocalCounter)
{
    TForm1 &f = start({u"keep a a|"_s});
    QTextCursor c = f.TnTRichEditURL1->textCursor();
    c.setPosition(5);
    c.setPosition(8, QTextCursor::KeepAnchor); // "a a"
    f.TnTRichEditURL1->setTextCursor(c);
    h.dialogs.answer(u"1"_s);
    QString title;
    QString fromShown;
    whenShown<TForm9>([&](TForm9 &d) {
        title = d.windowTitle();
        fromShown = d.fromText();
        EXPECT_FALSE(d.CheckBox1->isEnabled());
        EXPECT_FALSE(d.CheckBox3->isEnabled());
        d.setFromText(u"a"_s);
        // {{#00}} is the local counter: it starts at the number in Edit1 and the zeros give its
        // width, so 5 is written as 05 and the next hit as 06.
        d.setToText(u"b{{#00}}"_s);
        d.Edit1->setText(u"5"_s);
        d.Button1->click();
    });
    f.trigger(u"miReplace"_s);
    f.editorCommands->storeEditor(); // leaving the editor
    EXPECT_EQ(h.dialogs.shown.value(0).text, u"Replace in the marked text only ?"_s);
    EXPECT_EQ(h.dialogs.shown.value(0).defaultText, u"2"_s);
    EXPECT_EQ(title, u"Replace in the marked text only"_s);
    EXPECT_EQ(fromShown, QString());
    EXPECT_EQ(notes(), QStringList{u"keep b05 b06|"_s});
    EXPECT_TRUE(f.stack.modified);
    EXPECT_TRUE(f.replaceCommands->dialog()->CheckBox1->isEnabled());
}

TEST_F(ReplaceCommandsTest, selectionMode_globalCounterChangesNothing)
{
    TForm1 &f = start({u"a a|"_s});
    QTextCursor c = f.TnTRichEditURL1->textCursor();
    c.select(QTextCursor::Document);
    f.TnTRichEditURL1->setTextCursor(c);
    h.dialogs.answer(u"1"_s);
    whenShown<TForm9>([](TForm9 &d) {
        d.setFromText(u"a"_s);
        // {{0}} is the global counter, which does not work on marked text: nothing is replaced,
        // not even by a plain 0. The local {{#00}} in the test above does work there.
        d.setToText(u"{{0}}"_s);
        d.Button1->click();
    });
    f.trigger(u"miReplace"_s);
    EXPECT_EQ(f.TnTRichEditURL1->toPlainText(), u"a a\n"_s);
    EXPECT_EQ(notes(), QStringList{u"a a|"_s});
}

TEST_F(ReplaceCommandsTest, selectionWithBlank_noGivesNoteModeWithTheSelectionInFrom)
{
    TForm1 &f = start({u"x y z x y|"_s});
    QTextCursor c = f.TnTRichEditURL1->textCursor();
    c.setPosition(0);
    c.setPosition(3, QTextCursor::KeepAnchor); // "x y"
    f.TnTRichEditURL1->setTextCursor(c);
    // 2 turns down the marked text but not the command. The dialog then works on the whole note
    // with the selection as its search text, so the second x y, which was not marked, changes too.
    h.dialogs.answer(u"2"_s);
    QString fromShown;
    whenShown<TForm9>([&](TForm9 &d) {
        fromShown = d.fromText();
        d.setToText(u"q"_s);
        d.Button1->click();
    });
    f.trigger(u"miReplace"_s);
    EXPECT_EQ(fromShown, u"x y"_s);
    EXPECT_EQ(notes(), QStringList{u"q z q|"_s});
}

TEST_F(ReplaceCommandsTest, selectionEsc_endsTheCommand)
{
    TForm1 &f = start({u"x y|"_s});
    QTextCursor c = f.TnTRichEditURL1->textCursor();
    c.select(QTextCursor::Document);
    f.TnTRichEditURL1->setTextCursor(c);
    h.dialogs.answer(u"0"_s);
    // Starts as true, so the false expected at the end must come from whenShown(). Events are
    // processed before that check to catch a dialog that opens late.
    bool seen = true;
    whenShown<TForm9>([](TForm9 &d) { d.Button1->click(); }, &seen);
    f.trigger(u"miReplace"_s);
    QApplication::processEvents();
    EXPECT_FALSE(seen);
    EXPECT_EQ(notes(), QStringList{u"x y|"_s});
}

// ---------------------------------------------------------------- all stacks

TEST_F(ReplaceCommandsTest, allStacks_rewritesEveryListedStackAndSkipsHeadlines)
{
    writeStacksList({u"Home"_s, u"-Headline"_s, u"Other"_s, u"Clean"_s});
    // The blanks at the end of the second note go away when the stack is written, as the
    // comparison below shows, although that note has no hit.
    h.writeStack(u"Other"_s, stored({u"Teh one|"_s, u"no match  |"_s}));
    // a file named like the headline must stay untouched
    h.writeStack(u"-Headline"_s, stored(QStringList{u"teh|"_s}));
    const QByteArray clean = stackBytes(stored(QStringList{u"nothing here|"_s}));
    writeBytes(h.data() + u"Clean.fvs"_s, clean);
    TForm1 &f = start({u"home teh|"_s, u"other|"_s});
    // an unsaved change of the open stack goes to disk first
    f.stack.NoteLines[1] = stored(u"other teh|"_s);
    // The note was changed past the editor, so the flag that marks the stack as unsaved has to be
    // set by hand.
    f.stack.modified = true;
    h.dialogs.answer(u"1"_s);
    replace(Fill(u"teh"_s, u"the"_s).everyStack());
    EXPECT_EQ(h.dialogs.texts().value(0), kAllStacksWarning);
    EXPECT_EQ(h.dialogs.shown.value(1).kind, int(kWaitBox));
    EXPECT_EQ(h.dialogs.shown.value(1).text, kAllStacksWait);
    EXPECT_EQ(h.dialogs.waitBoxesClosed, 1);
    EXPECT_EQ(h.dialogs.shown.size(), 2); // no error
    EXPECT_EQ(h.stackOnDisk(u"Home"_s), stackBytes(stored({u"home the|"_s, u"other the|"_s})));
    EXPECT_EQ(h.stackOnDisk(u"Other"_s), stackBytes(stored({u"the one|"_s, u"no match|"_s})));
    EXPECT_EQ(h.stackOnDisk(u"-Headline"_s), stackBytes(stored(QStringList{u"teh|"_s})));
    EXPECT_EQ(h.stackOnDisk(u"Clean"_s), clean);
    // the open stack shows what is on disk and is not modified
    EXPECT_EQ(notes(), (QStringList{u"home the|"_s, u"other the|"_s}));
    EXPECT_FALSE(f.stack.modified);
}

TEST_F(ReplaceCommandsTest, allStacks_writeFailureIsReportedAndOthersStillDone)
{
    // Locked gets a file without write permission, Gone is listed but its file is removed. Both
    // come before Other, so its new text shows that the loop goes on after a failure.
    writeStacksList({u"Home"_s, u"Locked"_s, u"Gone"_s, u"Other"_s});
    h.writeStack(u"Locked"_s, stored(QStringList{u"teh|"_s}));
    h.writeStack(u"Gone"_s, stored(QStringList{u"teh|"_s}));
    h.writeStack(u"Other"_s, stored(QStringList{u"teh|"_s}));
    TForm1 &f = start({u"teh|"_s});
    const QString locked = h.data() + u"Locked.fvs"_s;
    const QByteArray lockedBefore = readBytes(locked);
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    QFile::remove(h.data() + u"Gone.fvs"_s);
    h.dialogs.answer(u"1"_s);
    replace(Fill(u"teh"_s, u"the"_s).everyStack());
    ASSERT_EQ(h.dialogs.lastKind(), int(kError));
    const QString report = h.dialogs.lastText();
    EXPECT_TRUE(report.startsWith(kAllStacksFailed)) << report.toStdString();
    EXPECT_TRUE(report.contains(u"Locked: "_s)) << report.toStdString();
    EXPECT_TRUE(report.contains(u"Gone: "_s)) << report.toStdString();
    EXPECT_FALSE(report.contains(u"Other"_s));
    EXPECT_EQ(readBytes(locked), lockedBefore);
    EXPECT_FALSE(QFile::exists(h.data() + u"Gone.fvs"_s));
    EXPECT_EQ(h.stackOnDisk(u"Other"_s), stackBytes(stored(QStringList{u"the|"_s})));
    EXPECT_EQ(h.stackOnDisk(u"Home"_s), stackBytes(stored(QStringList{u"the|"_s})));
    EXPECT_EQ(h.dialogs.waitBoxesClosed, 1);
    (void)f;
}

TEST_F(ReplaceCommandsTest, allStacksSharedData_skipsStacksOfOtherUsersAndKeepsOwnLock)
{
    writeStacksList({u"Home"_s, u"Other"_s});
    h.writeStack(u"Other"_s, stored(QStringList{u"teh|"_s}));
    TForm1 &f = start({u"teh|"_s});
    f.settings.setNumber(u"Global"_s, u"net"_s, 2);
    const QString home = h.data() + u"Home.fvs"_s;
    const QString other = h.data() + u"Other.fvs"_s;
    // Both files carry the same kind of lock, so the loop must tell the open stack from the
    // others: Home is rewritten and keeps its lock, Other is skipped and reported.
    SetFileLock(home);  // the open stack, locked by us
    SetFileLock(other); // another user has it open
    h.dialogs.answer(u"1"_s);
    whenShown<TForm9>([](TForm9 &d) {
        d.setFromText(u"teh"_s);
        d.setToText(u"the"_s);
        // the box is off while "net" is 2; forced on here to show that the loop
        // itself never writes a stack another user holds
        d.CheckBox3->setEnabled(true);
        d.CheckBox3->click();
        d.Button1->click();
    });
    f.trigger(u"miReplace"_s);
    EXPECT_EQ(h.stackOnDisk(u"Home"_s), stackBytes(stored(QStringList{u"the|"_s})));
    EXPECT_TRUE(IsWriteProtected(home));
    EXPECT_EQ(h.stackOnDisk(u"Other"_s), stackBytes(stored(QStringList{u"teh|"_s})));
    EXPECT_EQ(h.dialogs.lastText(), kAllStacksFailed + u"Other: "_s + kStackLockedReason);
    ClearFileLock(home);
    ClearFileLock(other);
}

TEST_F(ReplaceCommandsTest, allStacks_stackCutAtNulIsNeverWritten)
{
    writeStacksList({u"Home"_s, u"Cut"_s});
    QByteArray bytes = stackBytes({u"teh"_s});
    // Two zero bytes make one NUL character in the two-byte encoding of a stack. Reading ends
    // there, so writing the stack back would lose the text behind it. It is therefore reported and
    // its bytes stay as they are, although the readable part has a hit.
    bytes += QByteArray("\0\0", 2);
    bytes += stackBytes({u"teh tail"_s}).mid(2); // without a second byte order mark
    writeBytes(h.data() + u"Cut.fvs"_s, bytes);
    start({u"x|"_s});
    h.dialogs.answer(u"1"_s);
    replace(Fill(u"teh"_s, u"the"_s).everyStack());
    EXPECT_EQ(readBytes(h.data() + u"Cut.fvs"_s), bytes);
    EXPECT_TRUE(h.dialogs.lastText().contains(u"Cut: "_s));
}

TEST_F(ReplaceCommandsTest, allStacksWarningRefused_writesNothing)
{
    writeStacksList({u"Home"_s, u"Other"_s});
    h.writeStack(u"Other"_s, stored(QStringList{u"teh|"_s}));
    start({u"teh|"_s});
    h.dialogs.answer(u"2"_s);
    replace(Fill(u"teh"_s, u"the"_s).everyStack());
    EXPECT_EQ(h.stackOnDisk(u"Other"_s), stackBytes(stored(QStringList{u"teh|"_s})));
    EXPECT_EQ(notes(), QStringList{u"teh|"_s});
}

TEST_F(ReplaceCommandsTest, allStacksWithCounter_isRefusedAndOnlyTheEditedNoteChanges)
{
    writeStacksList({u"Home"_s, u"Other"_s});
    h.writeStack(u"Other"_s, stored(QStringList{u"teh|"_s}));
    start({u"teh|"_s});
    // A counter and all stacks exclude each other. The replacement falls back to the edited note,
    // where the local counter gives 1 when Edit1 is left alone.
    replace(Fill(u"teh"_s, u"{{#0}}"_s).everyStack());
    EXPECT_EQ(h.stackOnDisk(u"Other"_s), stackBytes(stored(QStringList{u"teh|"_s})));
    EXPECT_EQ(notes(), QStringList{u"1|"_s});
}

TEST_F(ReplaceCommandsTest, lockModeTwo_disablesAllStacks)
{
    start({u"x|"_s});
    // Set after the start, so the dialog must take the lock mode into account when it opens.
    // enabled begins as true, so the test also fails if the dialog never appears.
    h.form->settings.setNumber(u"Global"_s, u"net"_s, 2);
    bool enabled = true;
    whenShown<TForm9>([&](TForm9 &d) {
        enabled = d.CheckBox3->isEnabled();
        d.Button2->click();
    });
    h.form->trigger(u"miReplace"_s);
    EXPECT_FALSE(enabled);
}

// ---------------------------------------------------------------- replace files

TEST_F(ReplaceCommandsTest, replaceFromFile_appliesTheRulesToTheEditedNote)
{
    const QString file = h.data() + u"Fix.rpl"_s;
    // A rule is search|replacement, here with a real | instead of the separator. A line starting
    // with ; and one without | are passed over. The * belongs to the rule, not to the text: Teh,
    // TEH and teh all become The.
    writeBytes(file, stackBytes({u"; typing errors"_s, u"*Teh|The"_s, u"no rule"_s, u"x|y"_s}));
    TForm1 &f = start({u"Teh TEH teh x|"_s, u"teh|"_s});
    // The group is switched on, but a replace file works on the edited note alone: the teh in note
    // two stays, and the group has ended afterwards.
    f.notesListCommands->setGroup(true);
    h.dialogs.chooseFile(file);
    f.trigger(u"miReplaceFile"_s);
    EXPECT_EQ(h.dialogs.fileChoices.value(0).title, u"Replace from file"_s);
    EXPECT_EQ(h.dialogs.fileChoices.value(0).filter, u"Replace file (*.rpl)|*.rpl"_s);
    EXPECT_EQ(h.dialogs.fileChoices.value(0).initialPath, h.data() + u"*.rpl"_s);
    EXPECT_EQ(notes(), (QStringList{u"The The The y|"_s, u"teh|"_s}));
    EXPECT_FALSE(f.filter.group);
    EXPECT_TRUE(f.stack.modified);
}

TEST_F(ReplaceCommandsTest, missingReplaceFile_changesNothing)
{
    TForm1 &f = start({u"teh|"_s});
    // Called directly, past the choice of a file. A missing file gives no rules, so the stack is
    // not marked as changed.
    f.replaceCommands->ApplyReplaceFile(h.data() + u"None.rpl"_s);
    EXPECT_EQ(notes(), QStringList{u"teh|"_s});
    EXPECT_FALSE(f.stack.modified);
}

TEST_F(ReplaceCommandsTest, replaceFromFile_enabledOnlyWithReplaceFiles)
{
    TForm1 &f = start({u"x|"_s});
    EXPECT_FALSE(f.action(u"miReplaceFile"_s)->isEnabled());
    h.stop();
    // The file is written between stop() and start(), as the command is enabled by what the window
    // finds when it starts. The new window is reached through h.form; f belongs to the stopped
    // one.
    writeBytes(h.data() + u"A.rpl"_s, stackBytes({u"a|b"_s}));
    h.start();
    EXPECT_TRUE(h.form->action(u"miReplaceFile"_s)->isEnabled());
}
