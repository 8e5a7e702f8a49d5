/*
 * Connects the replace dialog and the rule files with the open stack, the editor and the stack
 * files on disk, leaving the text work to the replace engine. ReplaceCommand chooses between
 * selectionMode, which edits the marked text, and noteMode, which builds one ReplaceJob and may
 * hand it to replaceInAllStacks. Text still in the editor must be stored before notes are
 * replaced, since the replacement reads the stored notes. Changes to notes in memory end with a
 * refilled list and a stack marked as modified; the run over all stacks writes files directly and
 * then loads the open stack again if its file was rewritten.
 */
#include "replace/ui/ReplaceCommands.h"

#include "dialogs/NumberFormat.h"
#include "dialogs/ui/ShowDialog.h"
#include "dialogs/ui/WaitCursor.h"
#include "editor/ui/TTnTRichEditURL.h"
#include "editor/ui/TemplateCommands.h"
#include "lists/ListFile.h"
#include "notes/NotesListModel.h"
#include "notes/ui/SearchCommands.h"
#include "replace/ui/TForm9.h"
#include "store/StackFile.h"
#include "store/ui/StacksListCommands.h"
#include "workbench/EditorPort.h"
#include "workbench/NotesListPort.h"
#include "workbench/OpenStackPort.h"
#include "workbench/Workbench.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QStyle>
#include <QTextCursor>

using namespace Qt::StringLiterals;

namespace folivo {

namespace {

// The editor's selection as text with "\n" line breaks.
QString selectedText(const QTextCursor &cursor)
{
    // Qt returns paragraph ends as U+2029 and soft line breaks as U+2028. Both must become "\n",
    // the form into which selectionMode expands the break placeholder, or a search across lines
    // would find nothing.
    QString text = cursor.selectedText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

// A field of the dialog holds one line: line breaks as the placeholder.
QString asFieldText(QString text)
{
    // The pair goes first; otherwise its "\n" would be replaced alone and a stray "\r" would stay
    // in the field.
    text.replace(u"\r\n"_s, u"{{CR}}"_s);
    text.replace(u'\n', u"{{CR}}"_s);
    return text;
}

bool samePath(const QString &a, const QString &b)
{
    // Making both paths absolute lets a relative data folder match the full path of the open
    // stack.
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace

ReplaceCommands::ReplaceCommands(Workbench &workbench, SearchCommands &search, StacksListCommands &stacksList,
                                 TemplateCommands &templates)
    : QObject(&workbench), f(workbench), m_search(search), m_stacksList(stacksList), m_templates(templates)
{
    m_dialog = new TForm9(&f);
    m_dialog->setGroupMode = [this](bool on) { f.notesList().setGroup(on); };
    m_dialog->onHelp = [this](int topic) { f.showHelp(topic); };
}

ReplaceCommands::~ReplaceCommands() = default;

void ReplaceCommands::registerCommands()
{
    CommandTable &t = f.commands;
    t.add({u"miReplace"_s, tr("&Replace"), QKeySequence(Qt::Key_F12), tr("Replace"), 8}, [this] { ReplaceCommand(); });
    t.alias(u"ToolButton51"_s, u"miReplace"_s);
    t.add({u"miReplaceFile"_s, tr("Replace from file"), QKeySequence(Qt::SHIFT | Qt::Key_F12), tr("Replace from file"),
           8},
          [this] { miReplaceFileClick(); });
    // The action is looked up by name, so this has to follow the add call above.
    f.action(u"miReplace"_s)->setIcon(QApplication::style()->standardIcon(QStyle::SP_BrowserReload));
    m_dialog->setHelpKey(f.helpKey());
}

void ReplaceCommands::showHistories()
{
    const SearchHistory &history = m_search.history;
    // noteMode calls this again after adding entries, so the dialog already offers the new ones
    // next time.
    m_dialog->setHistories(history[SearchHistory::ReplaceSearch], history[SearchHistory::ReplaceWith],
                           f.settings.number(u"Local"_s, u"ddr"_s));
    m_dialog->setLastSelectedText(f.editor.LastSelectedText);
}

CounterText ReplaceCommands::counterText(const CounterPlaceholder &counter, LocalCounter &local)
{
    switch (counter.kind) {
    case CounterPlaceholder::None:
        return {};
    case CounterPlaceholder::Local:
        // The function keeps a reference to local but its own copy of the format, so the
        // LocalCounter must live as long as the function is called. noteMode meets this by keeping
        // both within one call.
        return [&local, format = counter.format] { return local.next(format); };
    case CounterPlaceholder::Global:
    case CounterPlaceholder::Daily:
        // the shared placeholder grammar advances the stored counters
        return [this, placeholder = counter.placeholder] { return m_templates.ExpandPlaceholders(placeholder); };
    }
    return {};
}

// ---------------------------------------------------------------- Replace

void ReplaceCommands::ReplaceCommand()
{
    const QTextCursor cursor = f.TnTRichEditURL1->textCursor();
    if (cursor.hasSelection()) {
        const QString selection = selectedText(cursor);
        m_dialog->setFromText(asFieldText(selection));
        // A selection without a space, such as a single word, goes straight to note mode as the
        // search text. One with a space may be meant as the area to work in, so the user is asked:
        // "1" works inside the selection, "2" on notes, and any other answer ends the command.
        if (selection.contains(u' ')) {
            const QString answer = ShowDialog(kConfirmation, kMarkedTextOnly + u" ?"_s, u"2"_s);
            if (answer == u"1"_s) {
                selectionMode();
                return;
            }
            if (answer != u"2"_s)
                return;
        }
    }
    noteMode();
}

void ReplaceCommands::selectionMode()
{
    TTnTRichEditURL *e = f.TnTRichEditURL1;
    QTextCursor cursor = e->textCursor();
    TForm9 &d = *m_dialog;
    // ReplaceCommand has put the selection itself into this field; here the selection is the text
    // to search, so the field starts empty.
    d.setFromText(QString());
    d.setSelectionMode(true);
    showHistories();
    const bool ok = d.ask(kMarkedTextOnly, &f, f.VST1->height());
    // The mode is switched back before the answer is looked at, so the dialog leaves it after a
    // cancel too.
    d.setSelectionMode(false);
    QString from = d.fromText();
    QString to = d.toText();
    // Counters stored outside the dialog and line or end marks belong to note mode.
    // ReplaceInSelection expands a local counter and nothing else, so other marks would end up in
    // the text as typed.
    const bool refused = to.contains(u"{{0"_s) || to.contains(u"{{%0"_s) || to.contains(u"{{line"_s)
                         || to.contains(u"{{end"_s);
    if (ok && !from.isEmpty() && !refused) {
        from = ExpandBreakAndTab(from, u"\n"_s);
        // Expanding comes before the counter search inside ReplaceInSelection, because just the
        // first pair of braces can be a counter: in "{{CR}}{{#0}}" the break placeholder would
        // hide it.
        to = ExpandBreakAndTab(to, u"\n"_s);
        LocalCounter counter(d.Edit1->text());
        const QString result = ReplaceInSelection(selectedText(cursor), from, to, d.CheckBox2->isChecked(), counter);
        cursor.insertText(result);
        // textCursor returned a copy. insertText replaced the selection through that copy, and
        // setting it gives the editor the resulting cursor position.
        e->setTextCursor(cursor);
        // the changed editor text goes back into the note like the user's typing
        f.editor.EditorChanged = true;
        // Without focus the changed text is stored in the note at once; with focus just the
        // changed flag is set here.
        if (!e->hasFocus())
            f.noteEditor().storeEditor();
    }
    f.openStack().SetStackModified(true);
}

void ReplaceCommands::noteMode()
{
    TForm9 &d = *m_dialog;
    d.setSelectionMode(false);
    // The choice of all stacks is cleared each time, so this far-reaching option has to be ticked
    // anew for every run.
    d.CheckBox3->setChecked(false);
    d.CheckBox3->setEnabled(f.settings.LockMode() != 2);
    d.CheckBox4->setChecked(f.filter.group);
    showHistories();
    if (!d.ask(tr("Replace"), &f, f.VST1->height()))
        return;
    QString from = d.fromText();
    QString to = d.toText();
    if (from.isEmpty())
        return;
    // A disabled box does not count even if it is ticked.
    const bool allStacks = d.CheckBox3->isChecked() && d.CheckBox3->isEnabled();
    // the Group warning
    if (f.filter.group && !allStacks
        && ShowDialog(kWarningYesNo, kGroupWarning + kGroupReplace, u"1"_s) != u"1"_s)
        return;
    // histories, placeholders of line breaks and tabs
    SearchHistory &history = m_search.history;
    // The histories get the texts as typed, before placeholders are expanded, so that an entry can
    // go back into a one-line field.
    PushHistoryItem(history[SearchHistory::ReplaceSearch], from);
    PushHistoryItem(history[SearchHistory::ReplaceWith], to);
    showHistories();
    const QString lineBreak(kNoteBreak);
    ReplaceJob job;
    job.from = ExpandBreakAndTab(from, lineBreak);
    job.to = ExpandBreakAndTab(to, lineBreak);
    job.caseSensitive = d.CheckBox2->isChecked();
    job.onlyFirst = d.CheckBox1->isChecked();
    job.eachOccurrence = d.CheckBox5->isChecked();
    // The counter is looked for after the expansion, as otherwise a leading break or tab
    // placeholder would count as the first pair of braces and the counter would be missed.
    job.counter = FindCounterPlaceholder(job.to);
    // One counter serves the whole run, so numbering continues from note to note: if the first
    // note uses 1 and 2, the next changed note starts with 3.
    LocalCounter local(d.Edit1->text());
    job.next = counterText(job.counter, local);

    // the note in the editor is stored first: the replace works on stored notes
    f.noteEditor().storeEditor();

    // every stack
    if (allStacks) {
        // counters never run over all stacks (the dialog refuses them)
        job.counter = CounterPlaceholder();
        // Without a counter kind ExpandCounter returns "To" unchanged, so the callback is not
        // needed and its reference to local is dropped.
        job.next = {};
        job.eachOccurrence = false;
        job.normalizeAlways = true;
        replaceInAllStacks(job);
        return;
    }
    // the notes concerned
    const int edited = f.editor.EditedNote;
    if (f.filter.group) {
        // The rows are copied before the filter is switched off, because the replacement needs the
        // list as the group showed it. normalizeAlways stays false here, so notes without a hit
        // keep their text exactly.
        const QList<int> rows = f.notesModel->rows();
        f.notesList().SwitchFilterOff();
        for (int note : rows)
            f.stack.NoteLines[note] = ReplaceInNote(f.stack.NoteLines.at(note), job);
        f.notesList().setGroup(false);
    } else if (edited >= 0 && edited < f.stack.count()) {
        // A single edited note gets its end normalized even when nothing is found.
        job.normalizeAlways = true;
        f.stack.NoteLines[edited] = ReplaceInNote(f.stack.NoteLines.at(edited), job);
    }
    // the counters shown and the list refilled
    m_templates.updateCounterIndicators();
    f.notesList().FillNotesList(edited);
    f.openStack().SetStackModified(true);
}

void ReplaceCommands::replaceInAllStacks(const ReplaceJob &job)
{
    // the open stack goes to disk first, so that its file holds every change
    if (f.stack.modified && !f.openStack().SaveStack())
        return; // the write error was shown; nothing is replaced
    // Declining here leaves the stack files without replacements, but the save above has already
    // taken place.
    if (ShowDialog(kWarningYesNo, kAllStacksWarning, u"1"_s) != u"1"_s)
        return;

    QStringList failed;
    bool openStackRewritten = false;
    const QString openPath = f.stack.isOpen() ? f.stack.stackPath() : QString();
    const int lockMode = f.settings.LockMode();
    {
        ShowDialog(kWaitBox, kAllStacksWait);
        const WaitCursor wait;
        for (const QString &name : m_stacksList.stackNames()) {
            // Lets the wait box repaint between stacks while clicks and keys are held back, so the
            // user cannot start another command in the middle of the run.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            const QString path = f.settings.DataFolder + name + u".fvs"_s;
            const bool isOpenStack = !openPath.isEmpty() && samePath(path, openPath);
            // The open stack skips this test, since the lock on its file may be our own; that case
            // is handled around the write.
            if (!isOpenStack && f.openStack().IsStackLockedByName(name)) {
                failed << name + u": "_s + kStackLockedReason;
                continue;
            }
            DecodedStack stack;
            QString error;
            // A stack that cannot be used is noted with its reason and the loop goes on, so one
            // bad file does not stop the others.
            if (!ReadStackFile(path, stack, &error)) {
                failed << name + u": "_s + error;
                continue;
            }
            // a stack read is counted afresh (the open one counts when it opens again)
            if (!isOpenStack)
                m_stacksList.setEntryCount(name, FormatCount(qint64(stack.notes.size())));
            if (stack.truncatedAtNul) {
                // writing it back would lose what follows the NUL
                failed << name + u": "_s + kStackCutReason;
                continue;
            }
            bool changed = false;
            for (QString &note : stack.notes) {
                QString replaced = ReplaceInNote(note, job);
                // normalizeAlways is set for this job, so a note with an irregular end differs
                // here even without a hit, and its stack is then rewritten.
                if (replaced != note) {
                    note = std::move(replaced);
                    changed = true;
                }
            }
            // An unchanged stack is not written, and its file stays as it is.
            if (!changed)
                continue;
            // our own lock on the open stack is lifted around the write
            const bool ownLock = isOpenStack && lockMode != 0 && IsWriteProtected(path);
            // The lock is remembered and lifted just when locking is in use and the file is really
            // protected, so a file that was unlocked does not come out locked.
            if (ownLock)
                ClearFileLock(path);
            const bool written = WriteStackFile(path, stack.notes, &error);
            // The lock returns before the result is checked, so a failed write does not leave the
            // open stack unlocked.
            if (ownLock)
                SetFileLock(path);
            if (!written) {
                failed << name + u": "_s + error;
                continue;
            }
            if (isOpenStack)
                openStackRewritten = true;
        }
        // The wait box closes and the wait cursor ends with this block, before the stack is opened
        // again or an error is shown.
        CloseWaitBox();
    }
    // The notes in memory are now older than the file. Loading it again, at the same note, keeps a
    // later save from writing the old text over the replacements.
    if (openStackRewritten)
        f.openStack().OpenStack(openPath, f.editor.EditedNote);
    m_templates.updateCounterIndicators();
    // Failures are gathered and shown once at the end, one line per stack; stacks that were
    // written keep their changes.
    if (!failed.isEmpty())
        ShowDialog(kError, kAllStacksFailed + failed.join(u"\r\n"_s));
}

// ---------------------------------------------------------------- replace files

void ReplaceCommands::ApplyReplaceFile(const QString &path)
{
    // A missing file ends the call without a message, while a file that exists but cannot be read
    // shows its error.
    if (!QFileInfo::exists(path))
        return;
    f.notesList().setGroup(false);
    QStringList lines;
    QString error;
    if (!ReadUnicodeList(path, lines, &error)) {
        ShowDialog(kError, error);
        return;
    }
    // Typed text is stored before the note is read below; otherwise the rules would work on the
    // older text.
    f.noteEditor().storeEditor();
    const int edited = f.editor.EditedNote;
    // There may be no edited note, or its index may lie past the end of the stack; the bounds are
    // checked before NoteLines is accessed.
    if (edited < 0 || edited >= f.stack.count())
        return;
    // The rules change the edited note alone. The refill that follows names the same note, and the
    // stack is marked as modified even if no rule matched.
    f.stack.NoteLines[edited] = ApplyReplaceRules(f.stack.NoteLines.at(edited), ParseReplaceRules(lines));
    f.notesList().FillNotesList(edited);
    f.openStack().SetStackModified(true);
}

void ReplaceCommands::miReplaceFileClick()
{
    FileChoice choice;
    choice.title = tr("Replace from file");
    choice.initialPath = f.settings.DataFolder + u"*.rpl"_s;
    choice.defaultSuffix = u"rpl"_s;
    choice.filter = u"Replace file (*.rpl)|*.rpl"_s;
    const QString path = ChooseOpenFile(choice);
    // An empty path means that there is no file to apply, and the notes stay untouched.
    if (!path.isEmpty())
        ApplyReplaceFile(path);
}

} // namespace folivo
