/*
 * Opens, saves, copies and reloads the stack and keeps the window in step with it. The ways to
 * another stack end in OpenStack, which reads the file, adopts it, offers a recovery journal and
 * then resets the title, the filter and the notes list. SaveStack takes in what another instance
 * wrote before it writes. The modified flag goes through SetStackModified, which also updates the
 * save button and ends the journal. Stack, editor and filter state live in the shared Workbench;
 * several methods first move the focus to the notes list so that an edited note is written back.
 */
#include "store/ui/StackCommands.h"

#include "dialogs/DateFormat.h"
#include "dialogs/NumberFormat.h"
#include "dialogs/ui/ShowDialog.h"
#include "editor/EditorText.h"
#include "editor/ui/TTnTRichEditURL.h"
#include "notes/NotesListModel.h"
#include "platform/Platform.h"
#include "store/LockNote.h"
#include "store/ui/RecoveryCommands.h"
#include "store/ui/StaleLockOffer.h"
#include "store/ui/StacksListCommands.h"
#include "store/ui/VisitsCommands.h"
#include "workbench/Appearance.h"
#include "workbench/NotesListPort.h"
#include "workbench/StatusPanels.h"
#include "workbench/Workbench.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QListView>
#include <QSystemTrayIcon>
#include <QTextBlock>

namespace folivo {

namespace {

const QString kNotFound = QStringLiteral("Stack  '%s'  not found !\r\n\r\nIt was empty (!) created ...");
const QString kLocked = QStringLiteral("Stack  '%s'  is locked by another user !\r\n\r\nTry again later ...");
const QString kIsOpen = QStringLiteral("Stack  '%s'  is open !");
const QString kTempSave = QStringLiteral("Stack  '%s'  is temporarily open !\r\n\r\nSave file and overwrite the original ?");
const QString kExists = QStringLiteral("File  '%s'  already exists !\r\n\r\nOverwrite ?");
const QString kReload = QStringLiteral("Reload stack  '%s'  ?\r\n\r\nChanges will be lost ...");
const QString kNulWarning = QStringLiteral(
    "Stack  '%s'  contains a NUL character !\r\n\r\nThe text after it was not read; saving the stack will drop it.");
const QString kNoStack = QStringLiteral("No stack is open !\r\n\r\nThe changes cannot be saved ...");
const QString kStackFilter = QStringLiteral("Folivo stack (*.fvs)|*.fvs");

QString folderOf(const QString &path)
{
    QString folder = QFileInfo(path).absolutePath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// The path without its last four characters (".fvs"), as the messages show it.
QString withoutExtension(const QString &path) { return path.left(path.size() - 4); }

} // namespace

StackCommands::StackCommands(Workbench &workbench, StacksListCommands &stacksList, VisitsCommands &visits)
    : f(workbench), m_stacksList(stacksList), m_visits(visits)
{
    // the keeper of the recovery journal lives as long as this controller
    new RecoveryCommands(f, this);
}


void StackCommands::enable(const char *name, bool enabled)
{
    if (QAction *a = f.action(QString::fromLatin1(name)))
        a->setEnabled(enabled);
}

StackLockRules StackCommands::lockRules() const
{
    // Built from the settings on each call, so a changed lock mode or data folder counts from the
    // next check on. The last field is true for every "lsp" value except 2.
    return {f.settings.LockMode(), f.settings.DataFolder,
            f.settings.number(QStringLiteral("Local"), QStringLiteral("lsp")) != 2};
}

void StackCommands::registerCommands()
{
    CommandTable &t = f.commands;
    // The check mark stands for "saved": SetStackModified turns it on when the flag is cleared.
    // Registration has to come before that call and before readOnlyTemp, as both use their actions
    // directly.
    t.addCheckable({QStringLiteral("miSave"), tr("Save"), QKeySequence(Qt::ALT | Qt::Key_F2), tr("Save"), 0},
                   [this] { miSaveClick(); });
    t.alias(QStringLiteral("ToolButton15"), QStringLiteral("miSave"));
    t.add({QStringLiteral("miPath"), tr("Open &temporarily"), QKeySequence(Qt::ALT | Qt::Key_F5),
           tr("Open temporarily"), 0},
          [this] { miPathClick(); });
    t.alias(QStringLiteral("ToolButton13"), QStringLiteral("miPath"));
    t.add({QStringLiteral("miSaveAs"), tr("Save &as"), QKeySequence(Qt::SHIFT | Qt::Key_F2), tr("Save as"), 0},
          [this] { miSaveAsClick(); });
    t.alias(QStringLiteral("ToolButton19"), QStringLiteral("miSaveAs"));
    t.add({QStringLiteral("miUndoStk"), tr("Reload"), QKeySequence(Qt::ALT | Qt::Key_F3), tr("Reload"), 0},
          [this] { miUndoStkClick(); });
    t.alias(QStringLiteral("ToolButton23"), QStringLiteral("miUndoStk"));
    t.addCheckable({QStringLiteral("miReadOnly"), tr("&Read only (temp)"), QKeySequence(), tr("Read only (temp)"), 0},
                   [this] { miReadOnlyClick(); });
}

bool StackCommands::TemporaryStack() const { return f.stack.IsTemporary(lockRules()); }

bool StackCommands::readOnlyTemp() const { return f.action(QStringLiteral("miReadOnly"))->isChecked(); }

bool StackCommands::IsStackLockedByName(const QString &name) const { return f.stack.IsLockedByName(name, lockRules()); }

bool StackCommands::OpenStack(const QString &path, int noteIndex)
{
    // Read first: a file that cannot be read leaves the open stack as it is, so
    // nothing of it is lost and the unreadable file is never overwritten.
    StackFileRead read;
    QString error;
    if (!StackState::ReadForOpening(path, read, &error)) {
        ShowDialog(kError, error);
        return false;
    }

    if (f.filter.filterOn)
        f.notesList().PushFilterHistory();
    f.notesModel->clear();
    // the emptied list is drawn before a large stack takes its place
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    // read is moved from and must not be used after this line. The outcome is split by created: a
    // new file is announced and, in the data folder, also added to the stacks list with the count
    // "0"; an existing one may bring the NUL warning instead.
    const StackOpened opened = f.stack.Adopt(std::move(read), lockRules());
    // changes that a Folivo which ended without saving kept in the journal
    const RecoveryCommands::Restore restored =
        opened.created ? RecoveryCommands::Restore::None : RecoveryCommands::of(this).offerRestore(lockRules());
    f.TntStatusBar1->setPanel(StatusPanels::StackName, f.stack.StackName);
    if (opened.created) {
        if (!opened.createError.isEmpty())
            ShowDialog(kError, opened.createError);
        if (f.stack.StackFolder == f.settings.DataFolder)
            m_stacksList.addStackEntry(f.stack.StackName, QString(), QStringLiteral("0"));
        ShowDialog(kError, FormatMessage(kNotFound, f.stack.StackName));
    } else if (opened.truncatedAtNul) {
        ShowDialog(kWarning, FormatMessage(kNulWarning, f.stack.StackName));
    }

    if (TemporaryStack()) {
        f.TntStatusBar1->setPanel(StatusPanels::PathOrFilter, QStringLiteral(" TEMP  -  ") + f.stack.StackFolder);
    } else {
        m_stacksList.selectOpenStackEntry();
        f.TntStatusBar1->setPanel(StatusPanels::PathOrFilter, QStringLiteral(" ") + f.stack.StackFolder);
    }
    updateCaption();

    // Runs after offerRestore, because it calls stackSaved, which takes the notes in memory as the
    // baseline for later journal records. If the restored notes could not be written, the flag is
    // set again at once, so that SaveStack does not return early and tries to write them.
    SetStackModified(false);
    if (restored == RecoveryCommands::Restore::NotSaved)
        SetStackModified(true);

    // The filter starts off for the new stack.
    f.filter.group = false;
    f.filter.filterOn = false;
    f.filter.inverted = false;
    f.filter.FilterCount = 0;
    enable("miGruppe", true);
    for (const char *name : {"miGruppe", "miFilter", "miInvFilter"}) {
        if (QAction *a = f.action(QString::fromLatin1(name)))
            a->setChecked(false);
    }
    f.TntStatusBar1->setPanel(StatusPanels::Group, QString());
    f.TntStatusBar1->setPanel(StatusPanels::FilterCount, QString());

    // -1 asks for no particular note: the list starts at the top and the visit position is reset.
    // With an index, the visit position stays as the caller left it.
    if (noteIndex == -1) {
        enable("miNext", false);
        m_visits.VisitPosition = -1;
        f.notesList().FillNotesList(0);
    } else {
        f.notesList().FillNotesList(noteIndex);
    }

    if (f.stack.StackFolder == f.settings.DataFolder) {
        // the entry of the stack's file, which may not be the selected one
        const int row = m_stacksList.openStackEntry();
        const QString count = f.TntStatusBar1->panel(StatusPanels::NoteCount);
        if (row >= 0 && m_stacksList.entryCount(row) != count)
            m_stacksList.setRowCount(row, count);
    }

    if (QAction *date = f.action(QStringLiteral("DatumA")))
        date->setText(FormatDateText(f.settings.text(QStringLiteral("Global"), QStringLiteral("dat")), f.clock().today()));
    return true;
}

bool StackCommands::IsStackLockedByPath(const QString &path) const { return f.stack.IsLockedByPath(path, lockRules()); }

void StackCommands::ShowStackLocked(const QString &nameOrPath)
{
    ShowDialog(kError, FormatMessage(kLocked, nameOrPath));
}

bool StackCommands::OpenDataStack(const QString &name, int noteIndex)
{
    // A locked stack has three outcomes. None means there was no stale lock to offer, so the plain
    // locked message appears; TakenOver goes on to open the stack; any other value ends here
    // without a second message.
    if (IsStackLockedByName(name)) {
        const StaleLock stale = OfferStaleLockTakeOver(f.settings.DataFolder + name + QStringLiteral(".fvs"), name);
        if (stale == StaleLock::None)
            ShowStackLocked(name);
        if (stale != StaleLock::TakenOver)
            return false;
    }
    return OpenStack(f.settings.DataFolder + name + QStringLiteral(".fvs"), noteIndex);
}

void StackCommands::updateCaption()
{
    // This is the size of the file on disk in units of 1000 bytes: 48000 bytes give 48.0. Notes
    // not yet saved are not counted.
    const double kilobytes = double(StackFileSize(f.stack.stackPath())) / 1000.0;
    const QString caption = QStringLiteral("Folivo 13.3 - ") + f.stack.StackName
                            + (TemporaryStack() ? QStringLiteral(" (TEMP)") : QString()) + QStringLiteral("    ")
                            + FormatCount(kilobytes) + QStringLiteral(" kB");
    f.setWindowTitle(caption);
    if (f.CoolTrayIcon1)
        f.CoolTrayIcon1->setToolTip(caption);
}

bool StackCommands::SaveStack()
{
    f.VST1->setFocus();
    if (!f.stack.modified)
        return true;
    // a stack without a name has no file of its own to go to
    if (f.stack.StackName.isEmpty()) {
        ShowDialog(kError, kNoStack);
        return false;
    }
    // written starts as true, so answering no for a stack outside the data folder counts as done:
    // the flag is cleared, the journal ends and miPathClick goes on to its file dialog. A failed
    // write leaves the flag set and returns false, which keeps the stack open there.
    bool written = true;
    bool save = true;
    if (f.stack.StackFolder != f.settings.DataFolder)
        save = ShowDialog(kConfirmation, FormatMessage(kTempSave, f.stack.StackName), QStringLiteral("0")) == QStringLiteral("1");
    if (save) {
        QString error;
        // a second instance on the same folder ("-mul") may have written the
        // file since: its new notes are kept, not overwritten
        ChangesElsewhere changes;
        if (!f.stack.TakeInChangesMadeElsewhere(changes, &error)) {
            ShowDialog(kError, error);
            return false;
        }
        if (!changes.isEmpty())
            showChangesTakenIn(changes);
        // Counted after the merge, so notes taken in from the other instance are included.
        m_stacksList.setRowCount(m_stacksList.openStackEntry(), FormatCount(qint64(f.stack.count())));
        written = f.stack.Save(lockRules(), &error);
        if (!written)
            ShowDialog(kError, error);
    }
    if (written)
        SetStackModified(false);
    return written;
}

void StackCommands::showChangesTakenIn(const ChangesElsewhere &changes)
{
    // the indexes of the notes in memory moved: the edited note, the visits and
    // the selection follow
    if (f.editor.EditedNote >= 0)
        f.editor.EditedNote = changes.newIndex(f.editor.EditedNote);
    // With removals the visited indexes need not move by one common amount, so the visits are
    // dropped. With additions alone they are shifted once per new note: two added notes run the
    // loop twice.
    if (!changes.removed.isEmpty()) {
        m_visits.ForgetVisitsOfStack(f.stack.fileStem());
    } else {
        for (qsizetype i = 0; i < changes.added.size(); ++i)
            m_visits.ShiftVisitsForInsertAtTop(f.stack.fileStem());
    }
    const int selected = f.notesList().selectedNote();
    // No selection, or a mapped index below 0, falls back to 0, the first note. A selected note
    // that moved from 3 to 5 is asked for as 5.
    f.notesList().FillNotesList(std::max(selected >= 0 ? changes.newIndex(selected) : 0, 0));
    f.TntStatusBar1->setPanel(StatusPanels::NoteCount, FormatCount(qint64(f.stack.count())));
}

void StackCommands::ShowNote(int noteIndex)
{
    if (noteIndex < 0 || noteIndex >= f.stack.count())
        return;
    // a note being edited is written back before another one is shown
    if (f.TnTRichEditURL1->hasFocus())
        f.VST1->setFocus();
    f.editor.findPosition = 0;
    f.editor.fieldPosition = 0;
    const QString text = NoteToEditorText(f.stack.NoteLines.at(noteIndex));
    // setText would otherwise signal a change as if the user had typed. The focus change above
    // must stay ahead of this: the write-back needs the old text and the old EditedNote, which the
    // next lines replace.
    const QSignalBlocker blocker(f.TnTRichEditURL1);
    f.TnTRichEditURL1->setText(text);
    f.editor.EditedNote = noteIndex;
    f.editor.EditorChanged = false;
    QTextCursor cursor = f.TnTRichEditURL1->textCursor();
    cursor.movePosition(QTextCursor::Start);
    if (f.filter.filterOn && !f.filter.SearchTerm.isEmpty()) {
        // Searching for "lamp" in "Red Lamp" gives at 4; the anchor stays at 4 and the cursor goes
        // to 8, which selects the hit. Without a hit the cursor stays at the start.
        const qsizetype at = text.indexOf(f.filter.SearchTerm, 0, Qt::CaseInsensitive);
        if (at >= 0) {
            cursor.setPosition(int(at));
            cursor.setPosition(int(at + f.filter.SearchTerm.size()), QTextCursor::KeepAnchor);
        }
    } else if (!f.filter.filterOn && f.filter.FilterCount != 0) {
        f.TntStatusBar1->setPanel(StatusPanels::FilterActive, QString());
    }
    f.TnTRichEditURL1->setTextCursor(cursor);
    emit noteShown(noteIndex);
    f.TntStatusBar1->setPanel(StatusPanels::NoteLines,
                              FormatCount(qint64(f.TnTRichEditURL1->document()->blockCount())));
    f.VST1->setFocus();
}

void StackCommands::SetStackModified(bool modified)
{
    // False also makes stackSaved drop the journal and start a new baseline, so pass it once the
    // question of saving is settled. True leaves the journal to the timer.
    f.stack.modified = modified;
    if (!modified)
        RecoveryCommands::of(this).stackSaved();
    QAction *save = f.action(QStringLiteral("miSave"));
    save->setChecked(!modified);
    save->setIcon(Appearance::saveIcon(modified));
    f.TntStatusBar1->setPanel(StatusPanels::CaretOrModified, modified ? QStringLiteral("Modified") : QString());
}

void StackCommands::miSaveClick()
{
    SaveStack();
    // the check mark shows the saved state, not the click
    f.action(QStringLiteral("miSave"))->setChecked(!f.stack.modified);
}

void StackCommands::miPathClick()
{
    // a stack that could not be written stays open, with its changes
    if (!SaveStack())
        return;
    if (stackDialogFolder.isEmpty())
        stackDialogFolder = f.settings.TempFolder;
    const QString path = ChooseOpenFile(
        {tr("Open stack temporary"), stackDialogFolder + QStringLiteral("*.fvs"), QStringLiteral("fvs"), kStackFilter});
    if (path.isEmpty() || path.contains(QLatin1Char(' ')))
        return;
    stackDialogFolder = folderOf(path);
    // The path is compared both as folder plus name and as the stack's own path, so either form is
    // recognised as open.
    if (path == f.stack.StackFolder + f.stack.StackName + QStringLiteral(".fvs") || path == f.stack.stackPath()) {
        ShowDialog(kError, FormatMessage(kIsOpen, withoutExtension(path)));
    } else if (StackState::IsLockedFile(path, lockRules())
               && OfferStaleLockTakeOver(path, withoutExtension(path)) != StaleLock::TakenOver) {
        // Reached when the file is locked and the lock was not taken over. If the lock is stale,
        // the offer has already dealt with it and no second message follows; otherwise the usual
        // one appears. A successful take-over makes the condition above false and leads to
        // OpenStack.
        if (!HasStaleLock(path))
            ShowStackLocked(withoutExtension(path));
    } else {
        OpenStack(path, -1);
    }
}

void StackCommands::miSaveAsClick()
{
    f.VST1->setFocus();
    if (stackDialogFolder.isEmpty())
        stackDialogFolder = f.settings.TempFolder;
    const QString path = ChooseSaveFile(
        {tr("Save stack as"), stackDialogFolder + QStringLiteral("*.fvs"), QStringLiteral("fvs"), kStackFilter});
    if (path.isEmpty())
        return;
    stackDialogFolder = folderOf(path);
    if (QFileInfo::exists(path)
        && ShowDialog(kConfirmation, FormatMessage(kExists, path), QStringLiteral("1")) != QStringLiteral("1"))
        return;
    QString error;
    // The copy does not become the open stack: nothing here opens the new path or clears the
    // modified flag, so unsaved changes still count as unsaved.
    if (!f.stack.WriteCopy(path, &error))
        ShowDialog(kError, error);
}

void StackCommands::miUndoStkClick()
{
    if (ShowDialog(kWarningYesNo, FormatMessage(kReload, f.stack.StackName)) != QStringLiteral("1"))
        return;
    f.VST1->setFocus();
    f.editor.EditorChanged = false;
    f.TntComboBox2->setFocus();
    // Rereads the file, which replaces the notes in memory. The journal of this run is not offered
    // for restoring, because its writer still runs; it ends when OpenStack clears the modified
    // flag.
    OpenStack(f.stack.stackPath(), -1);
    emit f.stackReloaded(f.stack.fileStem());
}

void StackCommands::miReadOnlyClick()
{
    f.VST1->setFocus();
    const bool on = readOnlyTemp(); // the click has toggled the check mark already
    f.TnTRichEditURL1->setReadOnly(on);
    Appearance::setBackground(f.TnTRichEditURL1,
                              f.settings.text(QStringLiteral("Color"), on ? QStringLiteral("Col4") : QStringLiteral("Col1")));
    // These commands are disabled together with the editor and enabled again by the next click.
    // The stack file and its lock are not touched here.
    for (const char *name : {"ToolButton29", "ToolButton41", "Templates1", "miItemNeu", "miItemMut"})
        enable(name, !on);
    f.TnTRichEditURL1->setContextMenuPolicy(on ? Qt::NoContextMenu : Qt::DefaultContextMenu);
}

} // namespace folivo
