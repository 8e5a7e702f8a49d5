/*
 * Runs the editing cycle of the note editor from focus-in to write-back. Gaining the focus leads
 * to enterEditor, which resets the change state. The first edit then sets f.editor.EditorChanged
 * through the document's modificationChanged signal. Losing the focus leads to leaveEditor, which
 * takes out display markers, trims the text and calls writeBack if that flag is set. Other methods
 * lean on this path: they move the focus to VST1 to get the current note stored before they go on.
 * Text replaced by the program itself goes through replaceTextQuietly, so that it does not count
 * as an edit.
 */
#include "editor/ui/EditorCommands.h"

#include "dialogs/NumberFormat.h"
#include "editor/EditorText.h"
#include "editor/ui/TTnTRichEditURL.h"
#include "notes/Marks.h"
#include "notes/NotesListModel.h"
#include "platform/Platform.h"
#include "store/StackFile.h"
#include "store/ui/VisitsCommands.h"
#include "workbench/NotesListPort.h"
#include "workbench/OpenStackPort.h"
#include "workbench/StatusPanels.h"
#include "workbench/Workbench.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QListView>
#include <QMetaMethod>
#include <QTextBlock>
#include <QTextCursor>

namespace folivo {

EditorCommands::EditorCommands(Workbench &workbench, VisitsCommands &visits) : f(workbench), m_visits(visits)
{
    TTnTRichEditURL *e = f.TnTRichEditURL1;
    connect(e, &TTnTRichEditURL::focusEntered, this, [this](Qt::FocusReason reason) {
        // back from a menu or another window: still the same editing
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            enterEditor();
    });
    connect(e, &TTnTRichEditURL::focusLeft, this, [this](Qt::FocusReason reason) {
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            leaveEditor();
    });
    // The signal comes only when the modified state flips, not on each keystroke. enterEditor sets
    // the state back to false, so the next edit raises it again.
    connect(e->document(), &QTextDocument::modificationChanged, this, [this](bool changed) {
        if (changed)
            editorChange();
    });
    connect(e, &TTnTRichEditURL::keyPressed, this, &EditorCommands::keyPress);
    connect(e, &TTnTRichEditURL::keyReleased, this, &EditorCommands::keyUp);
    connect(e, &TTnTRichEditURL::clicked, this, &EditorCommands::click);
    connect(e, &TTnTRichEditURL::doubleClicked, this, &EditorCommands::doubleClick);
    // As an event filter this object sees the editor's keys before the editor does, which the
    // handling of Escape and Ctrl+Backspace depends on.
    e->installEventFilter(this);
}

void EditorCommands::registerCommands()
{
    CommandTable &t = f.commands;
    t.addIn(f.TnTRichEditURL1,
            {QStringLiteral("miFindNext"), tr("Find"), QKeySequence(Qt::CTRL | Qt::Key_F), tr("Find"), 0},
            [this] { miFindNextClick(); });
    t.addIn(f.TnTRichEditURL1,
            {QStringLiteral("miNeuLaden"), tr("Reload note"), QKeySequence(Qt::CTRL | Qt::Key_U), tr("Reload note"), 0},
            [this] { miNeuLadenClick(); });
    t.addIn(f.TnTRichEditURL1,
            {QStringLiteral("miUndo1"), tr("Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z), tr("Undo"), 0},
            [this] { miUndo1Click(); });
    // Ctrl+Backspace reaches this command only because eventFilter keeps the editor from claiming
    // the key for itself.
    t.addIn(f.TnTRichEditURL1,
            {QStringLiteral("Show1"), tr("Special characters"), QKeySequence(Qt::CTRL | Qt::Key_Backspace),
             tr("Special characters"), 0},
            [this] { Show1Click(); });
}

bool EditorCommands::setting(const char *key) const
{
    return f.settings.flag(QStringLiteral("Local"), QString::fromLatin1(key));
}

// Counts paragraphs, not wrapped screen lines. An empty document still has one block and gives 1.
int EditorCommands::lineCount() const { return f.TnTRichEditURL1->document()->blockCount(); }

void EditorCommands::showCaretPosition()
{
    // Qt counts blocks and positions from 0, the panel from 1: a caret at the very start shows "1
    // : 1".
    const QTextCursor c = f.TnTRichEditURL1->textCursor();
    f.TntStatusBar1->setPanel(StatusPanels::CaretOrModified,
                              QStringLiteral("%1 : %2").arg(c.blockNumber() + 1).arg(c.positionInBlock() + 1));
}

// Swaps the whole text and then puts the document's modified state back as it was. m_quiet stays
// set until after setModified, because both the insertion and the restoring can emit
// modificationChanged, and editorChange has to ignore both.
void EditorCommands::replaceTextQuietly(const QString &text)
{
    TTnTRichEditURL *e = f.TnTRichEditURL1;
    const bool changedBefore = e->document()->isModified();
    m_quiet = true;
    QTextCursor all(e->document());
    all.select(QTextCursor::Document);
    all.insertText(text);
    e->document()->setModified(changedBefore);
    m_quiet = false;
}

void EditorCommands::enterEditor()
{
    // A read-only temporary stack is not edited, so the focus goes straight on to VST1 and none of
    // the editing state below is touched.
    if (f.openStack().readOnlyTemp()) {
        f.VST1->setFocus();
        return;
    }
    TTnTRichEditURL *e = f.TnTRichEditURL1;
    QTextCursor c = e->textCursor();
    c.setPosition(0);
    e->setTextCursor(c);
    f.TntStatusBar1->setPanel(StatusPanels::InsertOrVisit, f.editor.InsertModeText);
    f.editor.EditorChanged = false;
    e->document()->clearUndoRedoStacks(); // undo never goes back past the entering
    // Arms the change detection: with the state at false, the next edit flips it and leads to
    // editorChange.
    e->document()->setModified(false);
    f.editor.SpellPending = false;
    if (f.editor.EditedNote >= 0)
        m_visits.RecordVisit(f.editor.EditedNote);
}

void EditorCommands::editorChange()
{
    // Counts only the first change made while the editor has the focus. Text loaded from
    // elsewhere, or swapped by replaceTextQuietly, leaves the flag alone.
    if (m_quiet || f.editor.EditorChanged || !f.TnTRichEditURL1->hasFocus())
        return;
    f.editor.EditorChanged = true;
    f.TntStatusBar1->setPanel(StatusPanels::NoteLines, FormatCount(qint64(lineCount())) + QStringLiteral(" *"));
}

void EditorCommands::keyPress(int key, Qt::KeyboardModifiers modifiers)
{
    // Insert alone switches between inserting and overwriting, on its press:
    // the release of Ctrl+Ins (new note) may come after Ctrl is already up.
    if (key == Qt::Key_Insert && !(modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
        f.editor.InsertModeText = f.editor.InsertModeText == QStringLiteral("INS") ? QStringLiteral("OVR")
                                                                                  : QStringLiteral("INS");
        f.TnTRichEditURL1->setOverwriteMode(f.editor.InsertModeText == QStringLiteral("OVR"));
        f.TntStatusBar1->setPanel(StatusPanels::InsertOrVisit, f.editor.InsertModeText);
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && setting("ind")) {
        // the new line starts with the tabs of the line the Enter ended
        QTextCursor c = f.TnTRichEditURL1->textCursor();
        // Relies on the line break being in the document already: the caret then stands at the
        // start of the new block, and the block before it is the line just ended. With two leading
        // tabs there, two tabs go in here. More than 255 are cut to 255.
        const QTextBlock above = c.block().previous();
        if (above.isValid() && c.positionInBlock() == 0) {
            const int tabs = qMin(LeadingTabs(above.text()), 255);
            if (tabs > 0)
                c.insertText(QString(tabs, QLatin1Char('\t')));
        }
    }
}

void EditorCommands::keyUp(int, Qt::KeyboardModifiers)
{
    showCaretPosition();
    f.TntStatusBar1->setPanel(StatusPanels::InsertOrVisit, f.editor.InsertModeText);
}

void EditorCommands::click() { showCaretPosition(); }

// Makes the double-clicked word the search term, which miFindNextClick then uses.
void EditorCommands::doubleClick()
{
    QTextCursor c = f.TnTRichEditURL1->textCursor();
    if (!c.hasSelection())
        return;
    QString selected = c.selectedText();
    if (selected.endsWith(QLatin1Char(' '))) {
        // A selection can run either way. With anchor 4 and position 10 it becomes 4 to 9. With
        // anchor 10 and position 4 it also becomes 4 to 9, now with the caret at its end, since
        // the blank to drop is always at the higher position.
        const int anchor = c.anchor();
        const int position = c.position();
        // shorten the selection at its end by the blank
        if (position > anchor) {
            c.setPosition(anchor);
            c.setPosition(position - 1, QTextCursor::KeepAnchor);
        } else {
            c.setPosition(position);
            c.setPosition(anchor - 1, QTextCursor::KeepAnchor);
        }
        f.TnTRichEditURL1->setTextCursor(c);
        selected.chop(1);
    }
    // selectedText separates lines with U+2029, while the note text is searched with plain
    // newlines.
    selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    f.filter.SearchTerm = selected;
}

bool EditorCommands::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == f.TnTRichEditURL1) {
        // ShortcutOverride asks whether the focused widget wants the key itself. Accepting it
        // brings Escape here as a KeyPress. Ignoring it leaves the key to the shortcuts. Returning
        // true in both cases keeps the editor from giving its own answer.
        if (event->type() == QEvent::ShortcutOverride) {
            // Escape belongs to the editor, not to the window's Escape command
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Escape) {
                event->accept();
                return true;
            }
            // Ctrl+BkSp is "Special characters", not the editor's delete-word
            if (key->key() == Qt::Key_Backspace && key->modifiers() == Qt::ControlModifier) {
                event->ignore();
                return true;
            }
        } else if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Escape) {
                // Leaving the editor runs leaveEditor, and its write-back may set SpellPending.
                // That is why the flag is tested after this line and not before.
                f.VST1->setFocus(Qt::OtherFocusReason);
                if (setting("asc") && f.editor.SpellPending
                    && isSignalConnected(QMetaMethod::fromSignal(&EditorCommands::spellCheckDue))) {
                    // The spell check works on the editor, so the focus goes back for it. This
                    // only happens when something is connected to the signal.
                    f.TnTRichEditURL1->setFocus(Qt::OtherFocusReason);
                    emit spellCheckDue();
                    // Coming back through enterEditor cleared the flag. Without setting it again,
                    // the second leaving would not write the checked text back to the stack.
                    f.editor.EditorChanged = true;
                    f.VST1->setFocus(Qt::OtherFocusReason);
                }
                return true; // the key itself is swallowed
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void EditorCommands::leaveEditor()
{
    // Leaving can set itself off again, since the events processed below and the list updates in
    // writeBack may move the focus. The nested call returns at once.
    if (m_leaving)
        return;
    m_leaving = true;
    TTnTRichEditURL *e = f.TnTRichEditURL1;
    // Taken first, because replacing the text further down would lose the selection.
    const QTextCursor selection = e->textCursor();
    if (selection.hasSelection()) {
        QString selected = selection.selectedText();
        selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        f.editor.LastSelectedText = selected;
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The markers have to go before the text is trimmed and written back, or they would end up in
    // the stored note.
    if (f.editor.SpecialCharsShown) {
        replaceTextQuietly(HideSpecialCharacters(e->text()));
        f.editor.SpecialCharsShown = false;
    }
    // the trimmed text replaces the editor text; this is no change of the note
    const QString text = e->text();
    // Trimming alone does not set EditorChanged, so a note that was only looked at is not written
    // back.
    const QString trimmed = TrimControlEnds(text);
    if (trimmed != text)
        replaceTextQuietly(trimmed);
    if (f.editor.EditorChanged) {
        writeBack();
        f.openStack().SetStackModified(true);
        f.editor.EditorChanged = false;
    }
    f.TntStatusBar1->setPanel(StatusPanels::InsertOrVisit, QString());
    f.TntStatusBar1->setPanel(StatusPanels::CaretOrModified, f.stack.modified ? QStringLiteral("Modified") : QString());
    f.TntStatusBar1->setPanel(StatusPanels::NoteLines, FormatCount(qint64(lineCount())));
    f.notesList().scrollToSelected();
    emit editorLeft();
    m_leaving = false;
}

// Stores the editor text in the open stack. An EditedNote outside the stack's range, such as the
// -1 from startNewNote, means a new note at index 0. Otherwise the existing line is overwritten.
void EditorCommands::writeBack()
{
    QString stored = StoredNoteForm(f.TnTRichEditURL1->text());
    if (f.editor.EditedNote < 0 || f.editor.EditedNote >= f.stack.count()) {
        // a new note goes to the top of the stack, with the filter off
        if (f.filter.filterOn)
            f.notesList().PushFilterHistory();
        f.filter.filterOn = false;
        f.action(QStringLiteral("miFilter"))->setChecked(false);
        f.stack.insertNote(0, stored, false);
        f.editor.EditedNote = 0;
        // An insertion at the top moves the other notes down by one, so what was note 3 is now
        // note 4 and the recorded visits have to follow.
        m_visits.ShiftVisitsForInsertAtTop(f.stack.fileStem());
        f.notesList().FillNotesList(0);
        f.TntStatusBar1->setPanel(StatusPanels::NoteCount, FormatCount(qint64(f.stack.count())));
        if (f.stack.StackFolder == f.settings.DataFolder)
            m_visits.RecordNewNote(0);
        if (setting("auk"))
            emit autoCorrectionDue(0);
        if (setting("asc") && !f.editor.SpellPending)
            f.editor.SpellPending = true;
        if (QAction *back = f.action(QStringLiteral("miBack")))
            back->setEnabled(true);
        if (QAction *next = f.action(QStringLiteral("miNext")))
            next->setEnabled(false);
        return;
    }
    const int note = f.editor.EditedNote;
    f.stack.NoteLines[note] = stored;
    if (setting("auk"))
        emit autoCorrectionDue(note);
    if (setting("asc") && !f.editor.SpellPending)
        f.editor.SpellPending = true;
    const QString mark = f.settings.text(QStringLiteral("Global"), QStringLiteral("upd"));
    if (setting("aup") && !mark.isEmpty() && f.stack.NoteLines.at(note).contains(mark)) {
        // The date is renewed in the stack's own line, so the editor still holds the old one until
        // ShowNote loads the note again. EditorChanged is cleared first, so that this reload is
        // not taken for unsaved typing.
        RenewUpdateDate(f.stack.NoteLines[note], mark, f.settings.text(QStringLiteral("Global"), QStringLiteral("dat")),
                        f.clock().today());
        f.editor.EditorChanged = false;
        f.openStack().ShowNote(note);
    }
    // Read from the stack again instead of using stored, because the auto correction and the date
    // renewal may have changed the line since.
    const QString line = f.stack.NoteLines.at(note);
    // The title is the text before the first kNoteBreak, and at most kTitleLength characters. A
    // note without a break in that range gives just its first characters.
    QString title = line.left(kTitleLength);
    const qsizetype cut = title.indexOf(kNoteBreak);
    if (cut >= 0)
        title.truncate(cut);
    if (f.stack.StackFolder == f.settings.DataFolder) {
        const QString bookmark = f.settings.text(QStringLiteral("Global"), QStringLiteral("bmk"));
        m_visits.visits.renameFirst(!bookmark.isEmpty() && title.startsWith(bookmark) ? title.mid(1) : title);
    }
    f.notesModel->refreshRow(f.notesModel->rowOf(note));
}

void EditorCommands::startNewNote()
{
    // The focus has to go first: leaving stores the old text under its own index. With EditedNote
    // already at -1, writeBack would add that text as a new note.
    f.VST1->setFocus();
    f.editor.EditedNote = -1;
    {
        // The blocker silences only the editor's signals. The document still reports the clearing,
        // but editorChange drops it because the editor has no focus at this point.
        const QSignalBlocker blocker(f.TnTRichEditURL1);
        f.TnTRichEditURL1->clear();
    }
    f.TnTRichEditURL1->setFocus(Qt::OtherFocusReason);
    QTextCursor c = f.TnTRichEditURL1->textCursor();
    c.setPosition(0);
    f.TnTRichEditURL1->setTextCursor(c);
}

// Selects the next hit. A current selection becomes the search term first, and an empty term does
// nothing.
void EditorCommands::miFindNextClick()
{
    TTnTRichEditURL *e = f.TnTRichEditURL1;
    QTextCursor c = e->textCursor();
    if (c.hasSelection()) {
        QString selected = c.selectedText();
        selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        if (selected != f.filter.SearchTerm)
            f.filter.SearchTerm = selected;
    }
    const QString &term = f.filter.SearchTerm;
    if (term.isEmpty())
        return;
    const qsizetype at = FindInNote(e->text(), term, f.editor.findPosition);
    if (at < 0) {
        // After a miss the position goes back to 0, so the next call begins at the top again.
        f.editor.findPosition = 0;
        c.clearSelection();
        e->setTextCursor(c);
        return;
    }
    c.setPosition(int(at));
    c.setPosition(int(at + term.size()), QTextCursor::KeepAnchor);
    e->setTextCursor(c);
    // One past the start of the hit, not past its end, so overlapping hits are found: "aa" in
    // "aaa" is hit at 0 and then at 1.
    f.editor.findPosition = int(at + 1);
}

void EditorCommands::miNeuLadenClick()
{
    if (!f.editor.EditorChanged || f.editor.EditedNote < 0)
        return;
    // Discards the typed text. The flag is cleared before loading, so that leaving the editor
    // meanwhile would not store that text, and again afterwards in case the loading itself set it.
    f.editor.EditorChanged = false;
    f.openStack().ShowNote(f.editor.EditedNote);
    f.editor.EditorChanged = false;
    // Otherwise Undo could bring back the state from before the reload.
    f.TnTRichEditURL1->document()->clearUndoRedoStacks();
}

void EditorCommands::miUndo1Click()
{
    if (f.TnTRichEditURL1->hasFocus())
        f.TnTRichEditURL1->undo();
}

void EditorCommands::Show1Click()
{
    TTnTRichEditURL *e = f.TnTRichEditURL1;
    const QString text = e->text();
    const bool show = !f.editor.SpecialCharsShown;
    // the markers are a view: they do not count as a change of the note
    replaceTextQuietly(show ? ShowSpecialCharacters(text) : HideSpecialCharacters(text));
    f.editor.SpecialCharsShown = show;
}

void EditorCommands::caretToStart()
{
    QTextCursor cursor = f.TnTRichEditURL1->textCursor();
    cursor.movePosition(QTextCursor::Start);
    f.TnTRichEditURL1->setTextCursor(cursor);
}

void EditorCommands::storeEditor()
{
    // Taking the focus away normally stores the note through leaveEditor. The direct call below
    // covers the case where the flag is still set, for example because the editor did not have the
    // focus.
    f.VST1->setFocus();
    if (f.editor.EditorChanged)
        leaveEditor();
}

void EditorCommands::insertAtCaret(const QString &text)
{
    TTnTRichEditURL *e = f.TnTRichEditURL1;
    QTextCursor c = e->textCursor();
    if (f.editor.InsertModeText == QStringLiteral("OVR")) {
        // Overwriting replaces as many characters as the text has: with the caret at 5, three
        // characters replace 5 to 8. Setting the position without KeepAnchor drops a selection
        // first. In insert mode, insertText replaces the selection instead.
        const int from = c.position();
        c.setPosition(from);
        // characterCount includes the closing paragraph separator, so the last valid position is
        // one less. Near the end fewer characters are overwritten and the rest is appended.
        c.setPosition(qMin(from + int(text.size()), e->document()->characterCount() - 1), QTextCursor::KeepAnchor);
    }
    c.insertText(text);
    e->setTextCursor(c);
}

} // namespace folivo
