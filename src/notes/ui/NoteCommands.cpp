/*
 * Creates, edits, removes, reorders and combines notes of the open stack, and copies or moves them
 * into another stack. The commands that change existing notes store the editor first, call a note
 * operation, and then refill the list and set the modified flag. Where note indexes shift, the
 * operation returns a NoteIndexChange, which goes through followInVisits so that the remembered
 * visits stay with their notes. Writing to another stack comes before deleting from the open one,
 * so a refused write loses no note.
 */
#include "notes/ui/NoteCommands.h"

#include "store/ui/StacksListCommands.h"
#include "workbench/EditorPort.h"
#include "workbench/NotesListPort.h"
#include "workbench/OpenStackPort.h"
#include "workbench/StatusPanels.h"
#include "workbench/Workbench.h"
#include "store/ui/VisitsCommands.h"
#include "notes/NoteOperations.h"
#include "dialogs/NumberFormat.h"
#include "dialogs/ui/ShowDialog.h"
#include "dialogs/ui/WaitCursor.h"
#include "editor/ui/TTnTRichEditURL.h"
#include "notes/NotesListModel.h"

#include <QAction>
#include <QApplication>
#include <QStyle>
#include <QListView>

namespace folivo {

namespace {

const QString kDeleteNote = QStringLiteral("Delete note ?");
const QString kIsOpen = QStringLiteral("Stack  '%s'  is open !");
const QString kNotFound = QStringLiteral("Stack  '%s'  not found !");
const QString kHasNul = QStringLiteral(
    "Stack  '%s'  contains a NUL character !\r\n\r\nThe notes were not written into it.");
const QString kMoveCaption = QStringLiteral("Move to stack ?");
const QString kWriteCaption = QStringLiteral("Write to stack ?");

} // namespace

// The workbench becomes the QObject parent and so deletes this object with itself. The stacks list
// and the visits are held by reference and must stay alive while the commands can run.
NoteCommands::NoteCommands(Workbench &workbench, StacksListCommands &stacksList, VisitsCommands &visits)
    : QObject(&workbench), f(workbench), m_stacksList(stacksList), m_visits(visits)
{
    chooseStack = [this](const QString &caption) { return m_stacksList.chooseStack(caption); };
}

void NoteCommands::registerCommands()
{
    CommandTable &t = f.commands;
    const auto command = [&](const char *name, const QString &caption, const QKeySequence &key,
                             void (NoteCommands::*handler)()) {
        return t.add({QString::fromLatin1(name), caption, key, QString(), 0}, [this, handler] { (this->*handler)(); });
    };
    // keys that the editor or the other lists use for themselves act in the notes list only
    const auto inList = [&](QAction *a) {
        // A widget shortcut works only while a widget holding the action has the focus, so the
        // action must also be added to the list. Return and Delete thus stay free for typing in
        // the editor.
        a->setShortcutContext(Qt::WidgetShortcut);
        f.VST1->addAction(a);
    };
    // the moves also act while the note is in the editor
    const auto inCentre = [&](QAction *a) {
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        f.Panel1->addAction(a);
    };
    inList(command("miItemNeu", tr("&New"), QKeySequence(Qt::CTRL | Qt::Key_Insert), &NoteCommands::miItemNeuxClick));
    inList(command("miItemMut", tr("&Edit"), QKeySequence(Qt::Key_Return), &NoteCommands::miItemMutxClick));
    inList(command("miItemDel", tr("&Delete"), QKeySequence(Qt::Key_Delete), &NoteCommands::miItemDelxClick));
    inCentre(command("miTop1", tr("&Top"), QKeySequence(Qt::ALT | Qt::Key_Home), &NoteCommands::miItemHomeClick));
    inCentre(command("miUp1", tr("&Up"), QKeySequence(Qt::ALT | Qt::Key_Up), &NoteCommands::miItemUpClick));
    inCentre(command("miDown1", tr("&Down"), QKeySequence(Qt::ALT | Qt::Key_Down), &NoteCommands::miItemDownClick));
    inCentre(command("miBottom1", tr("&Bottom"), QKeySequence(Qt::ALT | Qt::Key_End), &NoteCommands::miItemEndeClick));
    // The popup of the notes list has its own items: its enabling (by the kind of
    // filter shown) must not switch off the main menu's commands.
    command("miTop", tr("&Top"), QKeySequence(), &NoteCommands::miItemHomeClick);
    // The empty key avoids an ambiguous shortcut with the keyed moves above; PopupMenu1Popup
    // writes the key of the matching move into the caption instead.
    command("miUp", tr("&Up"), QKeySequence(), &NoteCommands::miItemUpClick);
    command("miDown", tr("&Down"), QKeySequence(), &NoteCommands::miItemDownClick);
    command("miBottom", tr("&Bottom"), QKeySequence(), &NoteCommands::miItemEndeClick);
    command("miItemDup", tr("Duplicate"), QKeySequence(Qt::ALT | Qt::Key_Insert), &NoteCommands::miItemDupClick);
    command("miJoin", tr("Join"), QKeySequence(Qt::ALT | Qt::Key_F9), &NoteCommands::miJoinClick);
    command("miSplit", tr("Split"), QKeySequence(Qt::ALT | Qt::Key_F10), &NoteCommands::miSplitClick);
    command("miRollUp", tr("Roll &up"), QKeySequence(Qt::ALT | Qt::Key_F11), &NoteCommands::miRollUpClick);
    command("miRollback", tr("Roll down"), QKeySequence(Qt::ALT | Qt::Key_F12), &NoteCommands::miRollbackClick);
    command("miItemCopy", tr("Write to stack"), QKeySequence(Qt::Key_F10), &NoteCommands::miItemCopyClick);
    command("miItemMove", tr("Move to stack"), QKeySequence(Qt::Key_F11), &NoteCommands::miItemMoveClick);
    t.alias(QStringLiteral("ToolButton53"), QStringLiteral("miItemDup"));
    t.alias(QStringLiteral("ToolButton55"), QStringLiteral("miJoin"));
    t.alias(QStringLiteral("ToolButton58"), QStringLiteral("miSplit"));
    t.alias(QStringLiteral("ToolButton60"), QStringLiteral("miRollUp"));
    t.alias(QStringLiteral("ToolButton94"), QStringLiteral("miRollback"));
    t.alias(QStringLiteral("ToolButton47"), QStringLiteral("miItemCopy"));
    t.alias(QStringLiteral("ToolButton49"), QStringLiteral("miItemMove"));
    const QStyle *style = QApplication::style();
    f.action(QStringLiteral("miItemDup"))->setIcon(style->standardIcon(QStyle::SP_FileDialogNewFolder));
    f.action(QStringLiteral("miJoin"))->setIcon(style->standardIcon(QStyle::SP_ArrowUp));
    f.action(QStringLiteral("miSplit"))->setIcon(style->standardIcon(QStyle::SP_ArrowDown));
    f.action(QStringLiteral("miRollUp"))->setIcon(style->standardIcon(QStyle::SP_MediaSeekBackward));
    f.action(QStringLiteral("miRollback"))->setIcon(style->standardIcon(QStyle::SP_MediaSeekForward));
    f.action(QStringLiteral("miItemCopy"))->setIcon(style->standardIcon(QStyle::SP_DialogSaveButton));
    f.action(QStringLiteral("miItemMove"))->setIcon(style->standardIcon(QStyle::SP_FileLinkIcon));
}

// ------------------------------------------------------------------ helpers

void NoteCommands::followInVisits(const NoteIndexChange &change)
{
    using Kind = NoteIndexChange::Kind;
    // the visits know a stack by its file's name, as the stacks list does
    const QString name = f.stack.fileStem();
    switch (change.kind) {
    case Kind::Unchanged:
        return;
    case Kind::ForgetAll:
        m_visits.ForgetVisitsOfStack(name);
        return;
    case Kind::InsertedAtTop:
        // The visits are shifted by one place per call, so three inserted notes take three calls.
        for (int i = 0; i < change.inserted; ++i)
            m_visits.ShiftVisitsForInsertAtTop(name);
        return;
    case Kind::Moved:
        m_visits.RemapVisitsAfterMove(name, change.from, change.to);
        return;
    case Kind::Removed:
        if (change.removed.size() == 1) {
            m_visits.RemoveVisitsOfNote(name, change.removed.constFirst());
            return;
        }
        // a group delete: every removal at once, as one by one from the last to the first
        ApplyToVisits(m_visits.visits, name, change);
        // ApplyToVisits works on the list of visits directly, so the Back command and the status
        // panel have to be cleared here when no visit is left.
        if (m_visits.visits.isEmpty()) {
            if (QAction *back = f.action(QStringLiteral("miBack")))
                back->setEnabled(false);
            f.TntStatusBar1->setPanel(StatusPanels::InsertOrVisit, QString());
        }
        return;
    }
}

QString NoteCommands::splitMarker() const
{
    return f.settings.text(QStringLiteral("Global"), QStringLiteral("spl"));
}

// Turns a stale or missing index into -1, so callers need a single test. With 5 notes, 0 to 4 pass
// and 5 gives -1.
int NoteCommands::editedNote() const
{
    const int i = f.editor.EditedNote;
    return i >= 0 && i < f.stack.count() ? i : -1;
}

// ------------------------------------------------------------------ commands

void NoteCommands::miItemNeuxClick()
{
    f.noteEditor().storeEditor();
    f.noteEditor().startNewNote();
}

void NoteCommands::miItemMutxClick()
{
    f.TnTRichEditURL1->setFocus(Qt::OtherFocusReason);
}

void NoteCommands::miItemDelxClick()
{
    if (f.notesModel->rowCount() == 0)
        return;
    f.noteEditor().storeEditor();
    int select = 0;
    if (f.filter.group) {
        if (ShowDialog(kWarningYesNo, kGroupWarning + kGroupDelete, QStringLiteral("1")) != QStringLiteral("1"))
            return;
        // every listed note in one pass; the visits follow as if deleted from the last row up
        followInVisits(DeleteNotes(f.stack, f.notesModel->rows()));
        // FillNotesList lists by FilterFlags while filterOn is true, so the filter goes off before
        // the refill, which then shows the remaining notes of the whole stack.
        f.notesList().SwitchFilterOff();
        f.notesList().setGroup(false);
    } else {
        if (ShowDialog(kConfirmation, kDeleteNote, QStringLiteral("1")) != QStringLiteral("1"))
            return;
        const int note = f.notesList().selectedNote();
        if (note < 0 || note >= f.stack.count())
            return;
        followInVisits(DeleteNote(f.stack, note));
        // The note above the deleted one is selected next: after note 4 it is note 3, after note 0
        // it is 0 again. With a filter on, 0 is passed, and showFilled takes the first row if note
        // 0 is not listed.
        select = f.filter.filterOn ? 0 : std::max(0, note - 1);
    }
    f.notesList().FillNotesList(select);
    f.openStack().SetStackModified(true);
}

void NoteCommands::moveInStack(MoveTarget target)
{
    // Neighbouring rows of a filtered list need not be neighbouring notes of the stack, so notes
    // are moved only while the whole stack is shown.
    if (f.filter.filterOn)
        return;
    f.noteEditor().storeEditor();
    const int note = f.notesList().selectedNote();
    if (note < 0 || note >= f.stack.count())
        return;
    // Worked out from the index before the move, so the refill can select the note at its new
    // place.
    const int to = MoveTargetIndex(target, note, f.stack.count());
    followInVisits(MoveNoteInStack(f.stack, note, target));
    f.notesList().FillNotesList(to);
    // also when the note was already at the top or the bottom
    f.openStack().SetStackModified(true);
}

void NoteCommands::miItemDupClick()
{
    f.noteEditor().storeEditor();
    const int note = editedNote();
    if (note < 0)
        return;
    // The operation is told whether a filter is on, so it has to run before SwitchFilterOff clears
    // that flag.
    const NoteIndexChange change = DuplicateNote(f.stack, note, f.filter.filterOn);
    f.notesList().SwitchFilterOff();
    followInVisits(change);
    f.notesList().FillNotesList(note);
    f.openStack().SetStackModified(true);
    f.filter.fromSync = false;
}

void NoteCommands::miJoinClick()
{
    f.noteEditor().storeEditor();
    // The partner is the next listed note, not the next one in the stack: if a filter lists notes
    // 2 and 7 and note 2 is in the editor, notes 2 and 7 are joined. The last row has no partner,
    // so the command ends there.
    const int row = f.notesModel->rowOf(editedNote());
    if (row < 0 || row + 1 >= f.notesModel->rowCount())
        return;
    const int note = f.notesModel->noteAt(row);
    const int next = f.notesModel->noteAt(row + 1);
    const NoteIndexChange change = JoinNotes(f.stack, note, next, splitMarker());
    f.notesList().SwitchFilterOff();
    followInVisits(change);
    // the next listed note lies behind this one, so this note keeps its index
    f.notesList().FillNotesList(note);
    f.openStack().SetStackModified(true);
}

void NoteCommands::miSplitClick()
{
    f.noteEditor().storeEditor();
    const int note = editedNote();
    if (note < 0)
        return;
    const NoteIndexChange change = SplitNote(f.stack, note, splitMarker(), f.filter.filterOn);
    // Unchanged means that the note was not split; the filter, the list and the modified flag then
    // stay as they are.
    if (change.kind == NoteIndexChange::Kind::Unchanged)
        return;
    f.notesList().SwitchFilterOff();
    followInVisits(change);
    f.notesList().FillNotesList(note);
    f.openStack().SetStackModified(true);
}

void NoteCommands::roll(bool up)
{
    f.noteEditor().storeEditor();
    const int note = editedNote();
    // RollNote reports only success or failure, not an index change, so the visits and the filter
    // are left alone; false ends the command without a refill.
    if (note < 0 || !RollNote(f.stack, note, splitMarker(), up))
        return;
    f.notesList().FillNotesList(note);
    f.openStack().SetStackModified(true);
}

void NoteCommands::CopyNotesToStack(bool move)
{
    f.noteEditor().storeEditor();
    const bool group = f.filter.group;
    if (group && ShowDialog(kWarningYesNo, kGroupWarning + kGroupCopyMove, QStringLiteral("1")) != QStringLiteral("1"))
        return;

    // Ends the Group option after a cancelled choice, when there is no note to write, and after
    // success. The returns in the switch below skip it, so after a refused write the option stays
    // as it was.
    const auto finish = [this] { f.notesList().setGroup(false); };
    const ListWindowResult chosen = chooseStack(move ? kMoveCaption : kWriteCaption);
    if (chosen.row < 0 || chosen.name.isEmpty()) {
        finish();
        return;
    }
    const QString name = chosen.name;
    f.settings.setText(QStringLiteral("Local"), QStringLiteral("tmp"), name);

    // the notes in the order of the list; without the Group option the note in the editor
    const QList<int> rows = group ? f.notesModel->rows() : QList<int>{editedNote()};
    // The group list can be empty, and without Group the list can hold the -1 of editedNote; both
    // mean that there is nothing to write.
    if (rows.isEmpty() || rows.constFirst() < 0) {
        finish();
        return;
    }
    QStringList notes;
    notes.reserve(rows.size());
    for (int i : rows)
        notes << f.stack.NoteLines.at(i);

    // The open stack itself is refused by its file, so a stack of the data folder
    // with the open stack's name is refused while the open stack lies there.
    const QString target = f.settings.DataFolder + name + QStringLiteral(".fvs");
    // Every status but Written returns from the switch, so the code that deletes notes from the
    // open stack runs only once they are in the target stack. The open stack's own path is passed
    // along so that it can be recognised and refused.
    const WriteToStackResult result = WriteNotesToStack(target, f.stack.stackPath(), notes);
    using Status = WriteToStackResult::Status;
    switch (result.status) {
    case Status::Written:
        break;
    case Status::IsOpenStack:
        ShowDialog(kError, FormatMessage(kIsOpen, name));
        return;
    case Status::Locked:
        f.openStack().ShowStackLocked(name);
        return;
    case Status::Missing:
        ShowDialog(kError, FormatMessage(kNotFound, name));
        return;
    case Status::HasNul:
        ShowDialog(kError, FormatMessage(kHasNul, name));
        return;
    case Status::ReadFailed:
    case Status::WriteFailed:
        ShowDialog(kError, result.error);
        return;
    }
    // These are the visits of the target stack: its old notes moved down by the number written, so
    // its visits shift by as much.
    for (int i = 0; i < result.inserted; ++i)
        m_visits.ShiftVisitsForInsertAtTop(name);
    m_stacksList.setEntryCount(name, FormatCount(qint64(result.newCount)));

    // A plain copy leaves the notes of the open stack as they were, so the refill and the modified
    // flag belong to the move alone.
    if (move) {
        f.filter.fromSync = false;
        int select = 0;
        if (group) {
            f.notesList().SwitchFilterOff();
            followInVisits(DeleteNotes(f.stack, rows));
        } else {
            const int note = f.notesList().selectedNote() >= 0 ? f.notesList().selectedNote() : rows.constFirst();
            followInVisits(DeleteNote(f.stack, note));
            select = f.filter.filterOn ? 0 : std::max(0, note - 1);
        }
        f.notesList().FillNotesList(select);
        f.openStack().SetStackModified(true);
    }
    finish();
}

} // namespace folivo
