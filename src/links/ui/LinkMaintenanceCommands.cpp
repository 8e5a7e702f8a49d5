/*
 * Compares the file links in notes with the files on disk and changes the open stack to match.
 * Each command first stores the edit in progress, so that it works on the current text in
 * NoteLines. Reading and checking a folder share scanFolder, which indexes the existing links,
 * walks the folder tree and collects the files without a link; insertAtTop then adds the resulting
 * notes. Long loops report to a LongRun, through which the user can stop them. Changes to the
 * notes are followed by SetStackModified.
 */
#include "links/ui/LinkMaintenanceCommands.h"

#include "dialogs/DateFormat.h"
#include "dialogs/ui/ShowDialog.h"
#include "dialogs/ui/WaitCursor.h"
#include "editor/ui/PickerCommands.h"
#include "editor/ui/TTnTRichEditURL.h"
#include "editor/ui/TemplateCommands.h"
#include "links/FilePlaceholders.h"
#include "links/LinkMaintenance.h"
#include "links/ui/LongRun.h"
#include "notes/ui/SearchCommands.h"
#include "platform/Platform.h"
#include "store/StackState.h"
#include "store/StacksListFile.h"
#include "store/ui/StacksListCommands.h"
#include "store/ui/VisitsCommands.h"
#include "workbench/EditorPort.h"
#include "workbench/NotesListPort.h"
#include "workbench/OpenStackPort.h"
#include "workbench/Workbench.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListView>
#include <QTextCursor>

using namespace Qt::StringLiterals;

namespace folivo {

namespace {
const QString kGlobal = u"Global"_s;
// the file note template among the internal templates
constexpr int kFileNoteTemplate = 3;

// File names are appended to the result directly, so the slash must be there; a folder that
// already ends with one is left alone.
QString withSlash(const QString &folder) { return folder.endsWith(u'/') ? folder : folder + u'/'; }
} // namespace

// Only keeps references, so all six objects must outlive this one. The commands exist once
// registerCommands has run.
LinkMaintenanceCommands::LinkMaintenanceCommands(Workbench &workbench, SearchCommands &search,
                                                 StacksListCommands &stacksList, VisitsCommands &visits,
                                                 TemplateCommands &templates, PickerCommands &picker)
    : f(workbench)
    , m_search(search)
    , m_stacksList(stacksList)
    , m_visits(visits)
    , m_templates(templates)
    , m_picker(picker)
{
}

void LinkMaintenanceCommands::registerCommands()
{
    CommandTable &t = f.commands;
    f.addAction(t.add({u"miCheckFileLinks"_s, tr("Check file links"), QKeySequence(Qt::SHIFT | Qt::Key_F11),
                       tr("Mark the file links of this stack whose files are gone"), 0},
                      [this] { miCheckFileLinksClick(); }));
    f.addAction(t.add({u"miChecklinkedfiles"_s, tr("Check files"), QKeySequence(Qt::SHIFT | Qt::Key_F9),
                       tr("List the files of a folder that no note links to"), 0},
                      [this] { miChecklinkedfilesClick(); }));
    f.addAction(t.add({u"Readfolder1"_s, tr("Read file &links"), QKeySequence(Qt::ALT | Qt::Key_F6),
                       tr("A note with a link for every new file of a folder"), 0},
                      [this] { Readfolder1Click(); }));
    f.addAction(t.add({u"miUpdatefile"_s, tr("Update file link"), QKeySequence(Qt::CTRL | Qt::Key_F11),
                       tr("Renew the file date and size beside the note's first file link"), 0},
                      [this] { miUpdatefileClick(); }));
}

// The values are matched to the fields by position, so their order has to follow LinkFolders.
// Links are read and written with the same folders, which lets them be compared as text.
LinkFolders LinkMaintenanceCommands::folders() const
{
    const Settings &s = f.settings;
    return LinkFolders{s.DataFolder, s.FilesFolder, s.TempFolder, s.ProgramFolder, s.DriveRoot};
}

LinkMarkers LinkMaintenanceCommands::markers() const
{
    return MarkersFromSettings(f.settings.text(kGlobal, u"lnk"_s), f.settings.text(kGlobal, u"spa"_s));
}

// ---------------------------------------------------------------- check file links

void LinkMaintenanceCommands::miCheckFileLinksClick()
{
    if (f.stack.count() == 0)
        return;
    f.noteEditor().storeEditor();
    // The confirmations answer "1" for yes, "2" for no and "0" for cancel. A no is a valid choice
    // here, while the notice below goes on only with "1".
    const QString folderAnswer = ShowDialog(kConfirmation, kAskFolderLinks, u"2"_s);
    if (folderAnswer == u"0"_s)
        return;
    const bool checkFolders = folderAnswer == u"1"_s;
    if (ShowDialog(kConfirmation, kCheckLinksNotice, u"1"_s) != u"1"_s)
        return;

    // Declared outside the block, so that the hourglass and the LongRun end with the block, before
    // the list is filled and the result is shown.
    int marked = 0;
    {
        WaitCursor hourglass;
        LongRun run(FormatMessage(kCheckingLinks, f.stack.StackName));
        // NoteLines is changed in place. The callback passes on the result of step(), which is
        // false once the run is to stop.
        marked = MarkInvalidFileLinksInStack(f.stack.NoteLines, checkFolders, folders(), markers(),
                                             [&run](qsizetype done, qsizetype total) { return run.step(done, total); });
    }
    f.notesList().SwitchFilterOff();
    f.notesList().FillNotesList(-1);
    // With nothing marked, the stack is not set to modified and the search field keeps its text;
    // the message then reports 0.
    if (marked > 0) {
        // the notes with marked links are shown
        f.TntComboBox2->setEditText(u"file:"_s + kInvalidLinkMark);
        m_search.ToolButton2Click();
        f.openStack().SetStackModified(true);
    }
    ShowDialog(kInformation, FormatMessage(kLinksMarked, QString::number(marked)));
}

// ---------------------------------------------------------------- read and check folders

void LinkMaintenanceCommands::Readfolder1Click() { scanFolder(true); }

void LinkMaintenanceCommands::miChecklinkedfilesClick() { scanFolder(false); }

// Every question comes before the scan, and a cancel at any of them ends the command with no note
// changed. With read set, each file without a link becomes a note of its own; without it, all such
// files are listed in one note.
void LinkMaintenanceCommands::scanFolder(bool read)
{
    f.noteEditor().storeEditor();
    Settings &s = f.settings;
    // A reference to the picker's own field, so the folder chosen here is also the one the picker
    // knows as its last, and the other way round.
    QString &lastPick = m_picker.LastPickFolder;
    if (lastPick.isEmpty())
        lastPick = s.FilesFolder;
    const QString headline = (read ? kReadFolderHeadline : kCheckFolderHeadline) + u" ("_s + lastPick + u')';
    const QString chosen = ChooseFolder(tr("Search folder") + u" - "_s + headline, lastPick);
    if (chosen.isEmpty())
        return;
    const QString folder = withSlash(QDir::cleanPath(QFileInfo(chosen).absoluteFilePath()));
    lastPick = folder;

    const QString subfolderAnswer = ShowDialog(kConfirmation, kAskSubfolders, u"1"_s);
    if (subfolderAnswer == u"0"_s)
        return;
    const bool subfolders = subfolderAnswer == u"1"_s;
    bool allStacks = false;
    // Reading compares with the open stack only, so a file linked in another stack still gets a
    // note here. Only the check can take in all stacks.
    if (!read) {
        const QString stacksAnswer = ShowDialog(kConfirmation, kAskAllStacks, u"2"_s);
        if (stacksAnswer == u"0"_s)
            return;
        allStacks = stacksAnswer == u"1"_s;
    }
    const QString filterAnswer = ShowDialog(kInput, kAskFileFilter, LastFileFilter);
    // A cancel has its own value because an empty filter is a valid answer: it is kept as entered
    // and stands for "*.*".
    if (filterAnswer == kCancelledInput)
        return;
    LastFileFilter = filterAnswer;
    const QString filter = filterAnswer.isEmpty() ? u"*.*"_s : filterAnswer;

    const LinkFolders linkFolders = folders();
    const LinkMarkers linkMarkers = markers();
    QStringList made;     // read: the new notes, in the order of the files
    QStringList unlinked; // check: the files no note links to
    bool stopped = false;
    {
        WaitCursor hourglass;
        LongRun run(FormatMessage(read ? kReadingFrom : kCheckingIn, folder));
        const auto step = [&run](qsizetype done, qsizetype total) { return run.step(done, total); };

        // the links there are
        FileLinkIndex index;
        index.addNotes(f.stack.NoteLines);
        if (allStacks) {
            for (const StackEntry &entry : m_stacksList.entries()) {
                if (m_stacksList.isHeadline(entry.name))
                    continue;
                const QString path = s.DataFolder + entry.name + u".fvs"_s;
                // the open stack counts with its changes, as it is in memory
                if (QFileInfo(path) == QFileInfo(f.stack.stackPath()))
                    continue;
                StackFileRead stack;
                if (StackState::ReadForOpening(path, stack))
                    index.addNotes(stack.content.notes);
                // Called without numbers between two stacks, only to let the run notice a stop.
                if (!run.step(0, 0))
                    break;
            }
        }

        QStringList tree;
        // If the run was stopped among the stacks, the folder tree is not read at all.
        stopped = run.stopped() || !FolderTree(folder, subfolders, tree, step);
        FilePlaceholderContext context;
        context.mode = FilePlaceholderMode::ReadFolder;
        context.folders = linkFolders;
        context.markers = linkMarkers;
        context.dateFormat = s.text(kGlobal, u"dat"_s);
        context.readFolder = folder;
        const QString noteTemplate = m_templates.internalTemplate(kFileNoteTemplate);
        const auto expand = [this](const QString &text) { return m_templates.ExpandPlaceholders(text); };
        qsizetype seen = 0;
        for (const QString &dir : std::as_const(tree)) {
            if (stopped)
                break;
            // the mount point is looked up once per folder, not once per file
            const QString driveRoot = ReadFileFacts(dir).driveRoot;
            for (const QString &name : SelectedFiles(dir, filter)) {
                // The count goes on across folders, and progress is reported at every 256th file:
                // 600 files give two steps, at 256 and 512.
                if (++seen % 256 == 0 && !run.step(seen, 0)) {
                    stopped = true;
                    break;
                }
                const QString path = dir + name;
                // The file is written as a link with the same folders and markers the notes use
                // and then looked up in the index, so files that already have a link are skipped.
                if (index.contains(WriteFileLink(path, linkFolders, linkMarkers)))
                    continue;
                if (read) {
                    const QFileInfo info(path);
                    FileFacts facts;
                    facts.path = path;
                    facts.size = info.size();
                    facts.modified = info.lastModified();
                    facts.driveRoot = driveRoot;
                    made << FileNoteLine(noteTemplate, facts, context, expand);
                }
                else {
                    unlinked << path;
                }
            }
        }
    }

    if (read) {
        // what was read before a stop stays: every note is whole, and reading
        // again takes only the files still missing
        if (!made.isEmpty()) {
            QStringList newestFirst;
            newestFirst.reserve(made.size());
            // The files a, b, c end up as the notes c, b, a, with the last file read on top.
            for (qsizetype i = made.size() - 1; i >= 0; --i)
                newestFirst << made.at(i);
            insertAtTop(newestFirst);
        }
    } else if (!unlinked.isEmpty() && !stopped) {
        // A stopped check adds no note: with links or folders still unread its list would be
        // wrong. The time is taken once, so that the date and time in the note belong together.
        const QDateTime now = f.clock().now();
        insertAtTop({UnlinkedFilesNote(unlinked, allStacks, FormatDateText(s.text(kGlobal, u"dat"_s), now.date()),
                                       FormatDateTimeText(s.text(kGlobal, u"tim"_s), now))});
    }
    f.notesList().FillNotesList(-1);
}

// Keeps everything that counts notes by position in step. With 3 new notes above 10 old ones,
// NoteLines and FilterFlags both grow to 13 entries, an edited note 4 becomes 7 and the visits are
// shifted three times.
void LinkMaintenanceCommands::insertAtTop(const QStringList &notes)
{
    StackState &stack = f.stack;
    // While a filter is on, the new notes are flagged '1', as part of the filtered notes.
    const char flag = f.filter.filterOn ? '1' : '0';
    // one move of the stack for all of them
    QStringList lines;
    lines.reserve(notes.size() + stack.NoteLines.size());
    lines << notes;
    lines << stack.NoteLines;
    stack.NoteLines = std::move(lines);
    stack.FilterFlags.prepend(QByteArray(notes.size(), flag));
    // A negative number means that no note is being edited and must stay as it is.
    if (f.editor.EditedNote >= 0)
        f.editor.EditedNote += int(notes.size());
    for (qsizetype i = 0; i < notes.size(); ++i)
        m_visits.ShiftVisitsForInsertAtTop(stack.fileStem());
    f.openStack().SetStackModified(true);
}

// ---------------------------------------------------------------- update file link

void LinkMaintenanceCommands::miUpdatefileClick()
{
    f.noteEditor().storeEditor();
    const int note = f.editor.EditedNote;
    if (note < 0 || note >= f.stack.count())
        return;
    QString text = f.stack.NoteLines.at(note);
    const QString path = FirstFileLinkPath(text, folders(), markers());
    if (path.isEmpty())
        return;
    PathFinder finder;
    // The path in the link may differ from the one on disk, so the file's facts are read from the
    // path found. If there is none, the old stamps stay.
    const QString onDisk = finder.find(path);
    if (onDisk.isEmpty())
        return;
    const QFileInfo info(onDisk);
    const QString dateText = FormatDateText(f.settings.text(kGlobal, u"dat"_s), info.lastModified().date());
    const QString sizeText = ShortFileSize(info.size());
    // Both replacements run before the test. Joined with || in one condition, the size would be
    // skipped whenever the date was replaced.
    const bool dateStamp = ReplaceStamp(text, f.settings.text(kGlobal, u"upf"_s), dateText);
    const bool sizeStamp = ReplaceStamp(text, f.settings.text(kGlobal, u"ups"_s), sizeText);
    if (!dateStamp && !sizeStamp)
        return;
    f.stack.NoteLines[note] = text;
    // The editor still shows the old text, so the note is shown again before the caret and the
    // focus are set.
    f.openStack().ShowNote(note);
    f.openStack().SetStackModified(true);
    f.noteEditor().caretToStart();
    f.VST1->setFocus();
}

} // namespace folivo
