/*
 * Turns the file links of notes into lines of the batch list and starts the copier that works
 * through it. CopyfilesClick asks for target and structure, batchLinesOf makes the lines of one
 * note, and appendToBatchList writes them and recounts. The list file is the shared state:
 * BatchCount follows it and returns to zero once the file is gone. registerCommands has to run
 * before loadBatchCount, which looks up the action added there.
 */
#include "links/ui/BatchCommands.h"

#include "dialogs/ui/ShowDialog.h"
#include "dialogs/ui/WaitCursor.h"
#include "editor/ui/TTnTRichEditURL.h"
#include "folcopy/BatchRun.h"
#include "links/FilesToBatch.h"
#include "links/LinkActivation.h"
#include "links/ui/LinkCommands.h"
#include "lists/ui/ListEditorCommands.h"
#include "platform/Platform.h"
#include "workbench/EditorPort.h"
#include "workbench/NotesListPort.h"
#include "workbench/StatusPanels.h"
#include "workbench/Workbench.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QListView>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace folivo {

namespace {
const QString kLocal = u"Local"_s;
const QString kView = u"View"_s;
// the batch copier's process name
const QString kBatchCopier = u"folcopy"_s;

// Adds a slash only where one is missing: "/home/a" becomes "/home/a/", while the root "/" stays
// as it is.
QString withSlash(const QString &folder) { return folder.endsWith(u'/') ? folder : folder + u'/'; }

// The copier beside the program; in the build tree it has a folder of its own.
QString besideTheProgram()
{
    // The build tree's copier is taken only when none lies beside the program. With the program in
    // /b/app and just /b/folcopy/folcopy present, that path results. When neither exists, the path
    // beside the program is returned and StartBatchClick reports it.
    const QString folder = QCoreApplication::applicationDirPath();
    const QString beside = folder + u"/folcopy"_s;
    const QString built = folder + u"/../folcopy/folcopy"_s;
    return !QFileInfo(beside).isFile() && QFileInfo(built).isFile() ? QDir::cleanPath(built) : beside;
}
} // namespace

BatchCommands::BatchCommands(Workbench &workbench, LinkCommands &links, ListEditorCommands &listEditor)
    : copierPath(besideTheProgram())
    , f(workbench)
    , m_links(links)
    , m_listEditor(listEditor)
{
    // an edit of the list in the list editor sets the count too
    connect(&listEditor, &ListEditorCommands::batchListEdited, this, [this](int count) {
        // A signal that comes back while setBatchCount is telling the editor its number is ignored
        // here, so only edits made in the editor change BatchCount.
        if (!m_counting)
            BatchCount = count;
    });
    // the copier renames the list when it has done everything: seen when the
    // user comes back to the notes list
    f.VST1->installEventFilter(this);
}

void BatchCommands::registerCommands()
{
    CommandTable &t = f.commands;
    // Adding the action to the window lets its shortcut work even when no menu shows it.
    f.addAction(t.add({u"Copyfiles"_s, tr("Files to batch"), QKeySequence(Qt::SHIFT | Qt::Key_F5),
                       tr("Write the linked files of the note to the batch list"), 0},
                      [this] { CopyfilesClick(); }));
    QAction *start = t.add({u"StartBatch"_s, tr("Start &batch"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_B),
                            tr("Copy, move or delete the files of the batch list"), 0},
                           [this] { StartBatchClick(); });
    start->setEnabled(false);
    f.addAction(start);
    // the menu bar's count of the files waiting
    t.add({u"batchA"_s, QString(), QKeySequence(), tr("Files waiting in the batch list"), 0});
}

QString BatchCommands::batchListFile() const { return f.settings.ProgramFolder + kBatchListName; }

void BatchCommands::setBatchCount(int count)
{
    BatchCount = count;
    m_counting = true;
    m_listEditor.showBatchCount(count);
    m_counting = false;
}

void BatchCommands::loadBatchCount()
{
    // Only the exact text "0" hides the indicator; an empty setting leaves it visible.
    if (QAction *indicator = f.action(u"batchA"_s))
        indicator->setVisible(f.settings.text(kView, u"bcp"_s) != u"0"_s);
    setBatchCount(BatchCountOf(batchListFile()));
}

bool BatchCommands::eventFilter(QObject *watched, QEvent *event)
{
    // The count is tested before the disk, so a focus change costs no file access while nothing
    // waits. The event is passed on in either case, so the list still handles its focus.
    if (watched == f.VST1 && event->type() == QEvent::FocusIn && BatchCount > 0
        && !QFileInfo::exists(batchListFile()))
        setBatchCount(0);
    return QObject::eventFilter(watched, event);
}

void BatchCommands::CopyfilesClick()
{
    // batchLinesOf reads the notes from the stack, not from the editor, so pending edits must be
    // stored first.
    f.noteEditor().storeEditor();
    if (!f.TnTRichEditURL1->toPlainText().contains(u"file:"_s, Qt::CaseInsensitive))
        return;
    // The copier works on the same list file, so nothing is appended while it runs.
    if (f.platform().isProcessRunning(kBatchCopier)) {
        ShowDialog(kError, kCopierRunning);
        return;
    }
    Settings &s = f.settings;
    QString copyTarget = s.text(kLocal, u"cpy"_s);
    if (copyTarget.isEmpty() || !QFileInfo(copyTarget).isDir())
        copyTarget = s.ProgramFolder;
    const QString chosen =
        ChooseFolder(tr("Search folder") + u" - "_s + kBatchHeadline + u" ("_s + copyTarget + u')', copyTarget);
    if (chosen.isEmpty())
        return;
    // The cleaned absolute path is what gets remembered, confirmed and written: "/home/a/../b"
    // becomes "/home/b/".
    const QString target = withSlash(QDir::cleanPath(QFileInfo(chosen).absoluteFilePath()));
    s.setText(kLocal, u"cpy"_s, target);

    // "0" ends the command and leaves the remembered answer alone. "1" keeps the folder structure,
    // any other answer means files only, and the answer is handed to this question again next
    // time.
    const QString structure = ShowDialog(kConfirmation, kAskStructure, m_links.StructureAnswer);
    if (structure == u"0"_s)
        return;
    m_links.StructureAnswer = structure;
    const bool withStructure = structure == u"1"_s;
    // only a yes goes on: a "No" to the folder writes nothing
    if (ShowDialog(kConfirmation, FormatMessage(withStructure ? kConfirmWithStructure : kConfirmFilesOnly, target),
                   u"1"_s)
        != u"1"_s)
        return;
    // appendToBatchList does not recount when there are no lines, so a count left over from a
    // vanished list is cleared here.
    if (!QFileInfo::exists(batchListFile()))
        BatchCount = 0;

    if (f.filter.group) {
        const int edited = f.editor.EditedNote;
        // the lines of all notes are collected and the list is written once
        QStringList lines;
        const bool answered = f.notesList().runForGroup(kGroupBatch, [this, &target, withStructure, &lines](int note) {
            QString missing;
            lines += batchLinesOf(note, target, withStructure, missing);
            reportMissing(missing);
        });
        // Does nothing when no note gave a line. The filter and Group are then switched off only
        // if a list file exists.
        appendToBatchList(lines);
        if (answered && QFileInfo::exists(batchListFile())) {
            f.notesList().SwitchFilterOff();
            f.notesList().setGroup(false);
            f.notesList().FillNotesList(edited);
        }
    } else {
        WaitCursor hourglass;
        QString missing;
        // The lines are written before the missing file is reported, so the message does not hold
        // up the write.
        appendToBatchList(batchLinesOf(f.editor.EditedNote, target, withStructure, missing));
        reportMissing(missing);
    }
}

QStringList BatchCommands::batchLinesOf(int note, const QString &target, bool withStructure, QString &missing)
{
    // A note number outside the stack gives no lines and leaves missing untouched, so the caller's
    // empty string reports nothing.
    if (note < 0 || note >= f.stack.count())
        return {};
    const LinkContext context = m_links.context();
    PathFinder finder;
    const NoteBatch batch =
        BatchLinesOfNote(f.stack.NoteLines.at(note), target, withStructure, context.folders, context.markers, finder);
    missing = batch.missingFile;
    return batch.lines;
}

void BatchCommands::reportMissing(const QString &missing)
{
    if (!missing.isEmpty())
        ShowDialog(kError, FormatMessage(kFileNotFound, missing));
}

void BatchCommands::appendToBatchList(const QStringList &lines)
{
    if (lines.isEmpty())
        return;
    QString error;
    // After a failed write the count is still read from the file, so it shows what the list really
    // holds.
    if (!AppendBatchLines(batchListFile(), lines, &error))
        ShowDialog(kError, error);
    setBatchCount(BatchCountOf(batchListFile()));
}

void BatchCommands::StartBatchClick()
{
    // Tested at each click, because copierPath is public and can change after construction.
    if (!QFileInfo(copierPath).isFile()) {
        ShowDialog(kError, kCopierNotFound);
        return;
    }
    // no arguments: the copier reads the list from the program folder, which it
    // finds by the same rule as this program
    f.platform().startProgram(copierPath, {}, f.settings.ProgramFolder);
}

} // namespace folivo
