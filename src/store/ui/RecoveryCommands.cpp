/*
 * Keeps a journal of unsaved note changes and replays it after an abnormal end. A timer calls
 * record, which compares the notes with the last snapshot and hands the differences to the writer.
 * stackSaved ends the journal and makes the present notes the new baseline. offerRestore works the
 * other way: it reads a journal left beside the stack, checks it and applies it to the notes just
 * loaded, so it has to run before stackSaved.
 */
#include "store/ui/RecoveryCommands.h"

#include "dialogs/ui/ShowDialog.h"
#include "editor/EditorText.h"
#include "editor/ui/TTnTRichEditURL.h"
#include "workbench/Workbench.h"

#include <QFile>

namespace folivo {

namespace {

// How often the changes are written to the journal.
constexpr int kRecordMs = 2000;

const QString kRestore = QStringLiteral(
    "Stack  '%s'  has %s changes that were not saved when Folivo ended the last time (crashed, killed or a power cut) !"
    "\r\n\r\nRestore them ?");

} // namespace

RecoveryCommands::RecoveryCommands(Workbench &workbench, QObject *owner) : QObject(owner), f(workbench)
{
    m_timer.setInterval(kRecordMs);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryCommands::record);
    m_timer.start();
}

RecoveryCommands &RecoveryCommands::of(QObject *owner)
{
    // The owner must already have its keeper as a direct child, since the result is dereferenced
    // here.
    return *owner->findChild<RecoveryCommands *>(QString(), Qt::FindDirectChildrenOnly);
}

RecoveryCommands::~RecoveryCommands()
{
    // a normal end: nothing to recover
    if (!m_path.isEmpty())
        m_writer.remove();
    // Waits for the writer, so the removal asked for above is finished before the members go.
    m_writer.wait();
}

JournalEditor RecoveryCommands::editorState() const
{
    if (!f.editor.EditorChanged || !f.TnTRichEditURL1)
        return {};
    return {true, f.editor.EditedNote, StoredNoteForm(f.TnTRichEditURL1->text())};
}

void RecoveryCommands::stackSaved()
{
    if (!m_path.isEmpty())
        m_writer.remove();
    // An empty path makes the next record start a new journal, whose header describes the file as
    // it is by then.
    m_path.clear();
    m_snapshot = f.stack.NoteLines;
    m_editor = {};
}

void RecoveryCommands::record()
{
    if (!f.stack.isOpen())
        return;
    const JournalEditor editor = editorState();
    if (!f.stack.modified && editor == m_editor)
        return;
    const QList<JournalSplice> splices = DiffNotes(m_snapshot, f.stack.NoteLines);
    if (splices.isEmpty() && editor == m_editor)
        return;
    QByteArray bytes;
    if (m_path.isEmpty()) {
        m_path = f.stack.stackPath();
        // offerRestore later checks both header parts: the file identity tells whether the journal
        // fits, the lock note whether its writer still runs.
        m_writer.start(RecoveryJournalPath(m_path), JournalHeader(StackFileIdentity(m_path), CurrentLockNote()));
    }
    for (const JournalSplice &splice : splices)
        bytes += JournalRecord(splice);
    // EditedNote counts in the notes as they are now, so this record follows the splices that lead
    // there.
    if (editor != m_editor)
        bytes += JournalRecord(editor);
    m_writer.append(bytes);
    m_snapshot = f.stack.NoteLines;
    m_editor = editor;
}

RecoveryCommands::Restore RecoveryCommands::offerRestore(const StackLockRules &rules)
{
    const QString stackPath = f.stack.stackPath();
    const QString path = RecoveryJournalPath(stackPath);
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return Restore::None;
    const std::optional<JournalContent> journal = ReadJournal(file.readAll());
    file.close();
    if (!journal) {
        QFile::remove(path);
        return Restore::None;
    }
    // a journal that a running Folivo writes, this one too, is not ours to take
    if (!IsStaleLock(journal->writer))
        return Restore::None;
    // the stack was saved after the journal (or changed by someone else): the
    // journal no longer fits it
    if (journal->changes == 0 || journal->base != StackFileIdentity(stackPath)) {
        QFile::remove(path);
        return Restore::None;
    }
    const QString text = FormatMessage(kRestore, {f.stack.StackName, QString::number(journal->changes)});
    if (ShowDialog(kConfirmation, text, QStringLiteral("1")) != QStringLiteral("1")) {
        QFile::remove(path);
        return Restore::None;
    }
    // The identity check above makes sure that the notes just loaded are the ones the splices were
    // counted from.
    f.stack.load(ReplayJournal(f.stack.NoteLines, *journal));
    QString error;
    if (!f.stack.Save(rules, &error)) {
        // the journal stays until the restored notes are on disk
        ShowDialog(kError, error);
        return Restore::NotSaved;
    }
    QFile::remove(path);
    return Restore::Saved;
}

} // namespace folivo
