/*
 * Turns a clicked link, a typed search link or a selected file link into an action. ActivateLink
 * and runSearchLink gather a fresh LinkContext, let PlanLinkActivation decide, and carry out the
 * resulting plan. The open stack is written back before another one replaces it, because the
 * searches and the opening read stacks from their files. The commands on a selection take the link
 * or word straight from the editor and make no plan. Keyboard focus goes to the editor or the
 * notes list, depending on which branch ends the action.
 */
#include "links/ui/LinkCommands.h"

#include "dialogs/ui/ShowDialog.h"
#include "dialogs/ui/WaitCursor.h"
#include "editor/ui/PickerCommands.h"
#include "editor/ui/TTnTRichEditURL.h"
#include "folcopy/BatchRun.h"
#include "folcopy/FileCopy.h"
#include "lists/ListFile.h"
#include "lists/ui/ListEditorCommands.h"
#include "notes/ui/GlobalSearchCommands.h"
#include "notes/ui/SearchCommands.h"
#include "platform/Platform.h"
#include "workbench/EditorPort.h"
#include "workbench/OpenStackPort.h"
#include "workbench/Workbench.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QListView>
#include <QTextCursor>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace folivo {

namespace {
// Sections of the settings, passed as the first argument of text() and setText().
const QString kGlobal = u"Global"_s;
const QString kFiles = u"Files"_s;
const QString kLocal = u"Local"_s;
// the batch copier's process name
const QString kBatchCopier = u"folcopy"_s;

// Makes a folder ready for a name to be appended directly. "/home/docs" becomes "/home/docs/",
// while "/" stays as it is; an empty text would become "/", the root, so callers check for empty
// first.
QString withSlash(const QString &folder) { return folder.endsWith(u'/') ? folder : folder + u'/'; }

} // namespace

// Keeps references only, so the objects passed in must outlive this one. That includes the picker,
// which is not a member but is captured by reference in the clipboard history function.
LinkCommands::LinkCommands(Workbench &workbench, SearchCommands &search, GlobalSearchCommands &globalSearch,
                           ListEditorCommands &listEditor, PickerCommands &picker)
    : f(workbench), m_search(search), m_globalSearch(globalSearch), m_listEditor(listEditor)
{
    addToClipboardHistory = [&picker](const QString &text) { picker.AddToClipboardHistory(text); };
    connect(f.TnTRichEditURL1, &TTnTRichEditURL::linkClicked, this, &LinkCommands::ActivateLink);
    // Both search fields end in the same slot, so a search link typed in either of them acts
    // alike.
    connect(&search, &SearchCommands::searchLinkTyped, this, &LinkCommands::runSearchLink);
    connect(&globalSearch, &GlobalSearchCommands::searchLinkTyped, this, &LinkCommands::runSearchLink);
}

void LinkCommands::registerCommands()
{
    CommandTable &t = f.commands;
    // temporary options of the View menu; the settings enable them
    t.addCheckable({u"mibrowser"_s, tr("Default &browser (temp)"), QKeySequence(), QString(), 0})->setEnabled(false);
    t.addCheckable({u"miCopyDirectly"_s, tr("Copy &directly (Alt+Click)"), QKeySequence(), QString(), 0})
        ->setEnabled(false);
    t.addCheckable({u"miOnline"_s, tr("&Online search exactly"), QKeySequence(), QString(), 0});

    t.addIn(f.TnTRichEditURL1,
            {u"miCopyPath"_s, tr("Copy file link"), QKeySequence(Qt::CTRL | Qt::Key_E), QString(), 0},
            [this] { miCopyPathClick(); });
    t.addIn(f.TnTRichEditURL1, {u"Openwith1"_s, tr("Open with"), QKeySequence(Qt::CTRL | Qt::Key_W), QString(), 0},
            [this] { Openwith1Click(); });
    const char *const names[] = {"miOnlineSearch1", "miOnlineSearch2", "miOnlinesearch3", "miOnlinesearch4"};
    // The two arrays run in parallel with the loop. For i = 2 the command is "miOnlinesearch3",
    // its key is Ctrl+3 and it calls miOnlineSearchClick(3), which reads the setting "os3". The
    // differing spelling of the names is part of the command keys.
    const Qt::Key keys[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4};
    for (int i = 0; i < 4; ++i) {
        t.addIn(f.TnTRichEditURL1,
                {QString::fromLatin1(names[i]), tr("to Online search %1").arg(i + 1), QKeySequence(Qt::CTRL | keys[i]),
                 QString(), 0},
                [this, i] { miOnlineSearchClick(i + 1); });
    }
}

// An option whose action does not exist counts as switched off, so this may be asked before
// registerCommands has run.
bool LinkCommands::checked(const char *name) const
{
    const QAction *a = f.action(QString::fromLatin1(name));
    return a && a->isChecked();
}

// The name is appended without a separator, so ProgramFolder has to end with a slash; the same
// holds for DataFolder in searchLink.
QString LinkCommands::openWithFile() const { return f.settings.ProgramFolder + u"OpenWith.fvl"_s; }

// Built anew at each call, so changed settings, View options and stacks count at once. The price
// is a read of the open-with list each time, also for callers that need only the markers or
// folders.
LinkContext LinkCommands::context() const
{
    const Settings &s = f.settings;
    LinkContext c;
    c.markers = MarkersFromSettings(s.text(kGlobal, u"lnk"_s), s.text(kGlobal, u"spa"_s));
    c.folders = LinkFolders{s.DataFolder, s.FilesFolder, s.TempFolder, s.ProgramFolder, s.DriveRoot};
    c.openStackName = f.stack.StackName;
    for (int i = 0; i < f.TntListView2->topLevelItemCount(); ++i)
        c.stackNames << f.TntListView2->topLevelItem(i)->text(0);
    // A program that is set but is no longer a file counts as not set, so the code that uses it
    // sees an empty path and can take the default instead.
    const auto program = [&s](const char *key) {
        const QString path = s.text(kFiles, QString::fromLatin1(key));
        return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
    };
    c.programs.browser = program("bro");
    c.programs.mail = program("eml");
    c.programs.media = program("med");
    c.programs.fileManager = program("epr");
    c.programs.fileManagerParameters = s.text(kFiles, u"epa"_s);
    c.programs.defaultBrowser = checked("mibrowser");
    c.programs.copyDirectly = checked("miCopyDirectly");
    // the list is small and read whole, so an edit takes effect at the next click
    QStringList lines;
    ReadAnsiList(openWithFile(), lines);
    c.openWith = ParseOpenWithList(lines);
    return c;
}

void LinkCommands::focusEditor() { f.TnTRichEditURL1->setFocus(); }

// The order matters: the edit is stored first, then the caret goes to the start of the note, which
// also drops a selection, and only then is the plan made and carried out, as it may replace the
// note shown.
void LinkCommands::ActivateLink(const QString &linkText, Qt::KeyboardModifiers modifiers)
{
    // an edit of the note ends and is written back first
    f.noteEditor().storeEditor();
    TTnTRichEditURL *e = f.TnTRichEditURL1;
    QTextCursor caret = e->textCursor();
    caret.setPosition(0);
    e->setTextCursor(caret);
    const LinkModifier modifier =
        LinkModifierFrom(modifiers.testFlag(Qt::ControlModifier), modifiers.testFlag(Qt::AltModifier));
    carryOut(PlanLinkActivation(linkText, modifier, context()));
}

// Branches that end with break give the focus back to the editor below the switch. Branches that
// return either leave the focus elsewhere or see to it themselves, as copyLinkedFile does.
void LinkCommands::carryOut(const LinkPlan &plan)
{
    Platform &p = f.platform();
    using Action = LinkPlan::Action;
    switch (plan.action) {
    case Action::Nothing:
        break;
    case Action::SearchStack:
    case Action::SearchAllStacks:
        searchLink(plan);
        return; // the notes list keeps the focus
    case Action::OpenStackFile:
        openStackFile(plan.path);
        break;
    case Action::Start:
        // The fallback is tried only when the program did not start and the plan names one;
        // otherwise a failed start passes without a message.
        if (!p.startProgram(plan.start.program, plan.start.arguments, plan.start.workingFolder)
            && !plan.fallback.isEmpty())
            p.openWithDefaultHandler(plan.fallback);
        break;
    case Action::OpenDefault:
        // Asking for a program is the last resort, and only for plans that allow it.
        if (!p.openWithDefaultHandler(plan.target) && plan.askWhenOpenFails)
            chooseProgramFor(plan.target);
        break;
    case Action::DriveMissing:
        ShowDialog(kError, FormatMessage(kDriveNotFound, plan.drive));
        return;
    case Action::ShowFolder:
        // A missing file is reported first, and its folder is then shown all the same.
        if (!plan.missingFile.isEmpty())
            ShowDialog(kError, FormatMessage(kFileNotFound, plan.missingFile));
        if (!plan.start.program.isEmpty())
            p.startProgram(plan.start.program, plan.start.arguments, plan.start.workingFolder);
        else
            p.openWithDefaultHandler(plan.folder);
        break;
    case Action::Copy:
        copyLinkedFile(plan.path, plan.batch);
        return;
    }
    focusEditor();
}

// Only the two search plans are carried out. Text typed into a search field that plans as anything
// else, such as a file or a program, is ignored.
void LinkCommands::runSearchLink(const QString &linkText)
{
    LinkPlan plan = PlanLinkActivation(linkText, LinkModifier::None, context());
    if (plan.action == LinkPlan::Action::SearchStack || plan.action == LinkPlan::Action::SearchAllStacks)
        searchLink(plan);
}

void LinkCommands::searchLink(const LinkPlan &plan)
{
    // the other stacks are read from their files, which hold the open stack's changes first
    const bool saved = f.openStack().SaveStack();
    const LinkMarkers markers = context().markers;
    if (plan.action == LinkPlan::Action::SearchStack) {
        // Names are compared without regard to case, so a link to "Work" while "work" is open
        // searches the open stack and does not load it again.
        if (plan.stackName.compare(f.stack.StackName, Qt::CaseInsensitive) != 0) {
            // a stack that could not be written stays open, with its changes
            if (!saved)
                return;
            if (f.openStack().IsStackLockedByName(plan.stackName)) {
                f.openStack().ShowStackLocked(plan.stackName);
                focusEditor();
                return;
            }
            if (!f.openStack().OpenStack(f.settings.DataFolder + plan.stackName + u".fvs"_s, -1))
                return;
        }
        // The search commands take link text, so the plan's terms are written back into a link,
        // here with the stack's name and below with "?" for all stacks.
        m_search.runLinkTerms(WriteSearchLink(plan.stackName, plan.terms, markers));
    } else {
        m_globalSearch.runLinkTerms(WriteSearchLink(u"?"_s, plan.terms, markers));
    }
    f.VST1->setFocus();
}

// The lock is checked before saving, so a locked stack leaves the open one untouched.
void LinkCommands::openStackFile(const QString &path)
{
    if (f.openStack().IsStackLockedByPath(path)) {
        f.openStack().ShowStackLocked(QFileInfo(path).fileName());
        return;
    }
    // a stack that could not be written stays open, with its changes
    if (f.openStack().SaveStack())
        f.openStack().OpenStack(path, -1);
}

void LinkCommands::copyLinkedFile(const QString &path, bool batch)
{
    Settings &s = f.settings;
    // not while the batch copier works on the list
    if (f.platform().isProcessRunning(kBatchCopier)) {
        ShowDialog(kError, kCopierRunning);
        focusEditor();
        return;
    }
    // the target folder, starting at the last one
    QString copyTarget = s.text(kLocal, u"cpy"_s);
    if (copyTarget.isEmpty() || !QFileInfo(copyTarget).isDir())
        copyTarget = s.ProgramFolder;
    const QString headline = (batch ? kCopyBatchHeadline : kCopyDirectHeadline) + u"\r\n("_s + copyTarget + u')';
    const QString chosen = ChooseFolder(tr("Search folder"), copyTarget, headline);
    if (chosen.isEmpty()) {
        focusEditor();
        return;
    }
    // cleanPath drops a trailing slash, so it is put back: the folders of the file are appended to
    // the target directly.
    const QString target = withSlash(QDir::cleanPath(QFileInfo(chosen).absoluteFilePath()));
    // Remembered already here, so the next copy starts at this folder even if one of the questions
    // below is cancelled.
    s.setText(kLocal, u"cpy"_s, target);
    WaitCursor hourglass;
    // with or without the folders of the file below its drive
    const QString structure = ShowDialog(kConfirmation, kAskStructure, StructureAnswer);
    // A cancel returns before StructureAnswer is set, so the answer given last stays the one
    // offered next time.
    if (structure == u"0"_s)
        return;
    StructureAnswer = structure;
    const bool withStructure = structure == u"1"_s;
    // only a yes goes on: "No" leaves the file where it is
    const QString confirmed =
        ShowDialog(kConfirmation, FormatMessage(withStructure ? kConfirmWithStructure : kConfirmFilesOnly, target),
                   u"1"_s);
    if (confirmed != u"1"_s) {
        if (confirmed != u"0"_s)
            focusEditor();
        return;
    }
    const LinkFolders folders = context().folders;
    if (!batch) {
        // at once
        const QString folder = withStructure ? target + FolderBelowDrive(path, folders) : target;
        ShowDialog(kWaitBox, FormatMessage(kCopyingTo, folder));
        QString error;
        const CopyOutcome outcome = CopyIfNewer(path, folder, &error);
        // Closed whatever the outcome, and before a possible error message is shown.
        CloseWaitBox();
        if (outcome == CopyOutcome::Failed)
            ShowDialog(kError, error);
    } else {
        // a line of the batch list
        const QString list = s.ProgramFolder + kBatchListName;
        QString error;
        // The count is read again from the list file, and only after the line was really written.
        if (!AppendBatchLine(list, BatchLine(path, target, withStructure, folders), &error))
            ShowDialog(kError, error);
        else
            m_listEditor.showBatchCount(CountBatchEntries(list));
    }
    focusEditor();
}

// Empty when the selection holds no "file:" in any case of letters, or when no path can be taken
// from it. Both callers report an empty path as no link selected.
QString LinkCommands::selectedFileLink() const
{
    QString selected = f.TnTRichEditURL1->textCursor().selectedText();
    if (!selected.contains(u"file:"_s, Qt::CaseInsensitive))
        return QString();
    const LinkContext c = context();
    return FileLinkPath(selected.trimmed(), c.folders, c.markers);
}

void LinkCommands::miCopyPathClick()
{
    const QString path = selectedFileLink();
    if (path.isEmpty()) {
        ShowDialog(kError, kNoFileLinkSelected);
        return;
    }
    QApplication::clipboard()->setText(path);
    // The function is replaceable and may be empty; calling an empty std::function would throw.
    if (addToClipboardHistory)
        addToClipboardHistory(path);
}

void LinkCommands::Openwith1Click()
{
    const QString path = selectedFileLink();
    if (path.isEmpty()) {
        ShowDialog(kError, kNoFileLinkSelected);
        return;
    }
    chooseProgramFor(path);
}

// Serves both the "Open with" command and a click whose default handler failed. Cancelling the
// choice starts nothing.
void LinkCommands::chooseProgramFor(const QString &path)
{
    // there is no system-wide "Open with" window on Linux desktops: the user
    // picks the program, which gets the file as its one argument
    FileChoice choice;
    choice.title = tr("Open with") + u" - "_s + QFileInfo(path).fileName();
    choice.initialPath = u"/usr/bin/*"_s;
    choice.filter = tr("Programs") + u" (*)|*"_s;
    const QString program = ChooseOpenFile(choice);
    if (program.isEmpty())
        return;
    // The path is made absolute because a relative one would be looked up from the working folder
    // of the started program.
    const ProgramStart start = StartFor(program, QFileInfo(path).absoluteFilePath());
    f.platform().startProgram(start.program, start.arguments, start.workingFolder);
}

// number runs from 1 to 4 and selects the setting "os1" to "os4". A search without an address
// there does nothing.
void LinkCommands::miOnlineSearchClick(int number)
{
    const Settings &s = f.settings;
    OnlineSearchInput input;
    input.prefix = s.text(kFiles, u"os"_s + QString::number(number));
    if (input.prefix.isEmpty())
        return;
    const QTextCursor cursor = f.TnTRichEditURL1->textCursor();
    input.selection = cursor.selectedText();
    // selectedText() separates paragraphs with U+2029 instead of a line feed.
    input.selection.replace(QChar(0x2029), u'\n');
    input.selectionAtNoteStart = cursor.selectionStart() == 0;
    input.bookmarkCharacter = s.text(kGlobal, u"bmk"_s);
    input.exact = checked("miOnline");
    // The characters that mark up notes are passed along with the selection, since the selected
    // text may contain them.
    for (const char *key : {"fld", "tag", "spa", "lnk", "id1", "id2", "tik", "upd", "bmk", "dlm", "spl"})
        input.markerCharacters << s.text(kGlobal, QString::fromLatin1(key));
    const QString address = OnlineSearchAddress(input);
    const LinkPrograms programs = context().programs;
    // The browser of the settings is used only if it exists and the temporary option "Default
    // browser" is off; otherwise the desktop decides.
    if (!programs.browser.isEmpty() && !programs.defaultBrowser) {
        const ProgramStart start = StartFor(programs.browser, address);
        f.platform().startProgram(start.program, start.arguments, start.workingFolder);
    } else {
        f.platform().openWithDefaultHandler(address);
    }
}

} // namespace folivo
