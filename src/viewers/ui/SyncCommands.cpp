/*
 * Reads other programs' window titles to search the notes, and starts a viewer program for the
 * files that notes link. The two modes exclude each other, since each click handler backs out
 * while the other's action is checked. File-link mode runs from miSyncClick() through Timer1 into
 * tick() and runSyncSearch(), whose result drives the button one tick later. Viewer mode runs from
 * noteShown into handOver(), while Timer3 watches the focus and the open stack. Both keep their
 * progress in LastSyncedText and SyncStack, so ending a mode must clear them.
 */
#include "viewers/ui/SyncCommands.h"

#include "dialogs/ui/ShowDialog.h"
#include "links/ui/LinkCommands.h"
#include "notes/ui/GlobalSearchCommands.h"
#include "notes/ui/SearchCommands.h"
#include "platform/Platform.h"
#include "store/ui/StackCommands.h"
#include "viewers/SyncTitle.h"
#include "workbench/NotesListPort.h"
#include "workbench/OpenStackPort.h"
#include "workbench/StatusPanels.h"
#include "workbench/Workbench.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QFileInfo>
#include <QListView>
#include <QStyle>
#include <QTimer>

namespace folivo {

using namespace Qt::StringLiterals;

namespace {

const QString kLocal = u"Local"_s;
const QString kFiles = u"Files"_s;

// How often the hand-over waits for the viewer to take the foreground, and
// tries to take it back: a viewer that never shows cannot hold the program.
constexpr int kHandOverSteps = 10;

// Waits without taking user input: the window still paints, timers still run.
void pause(int milliseconds)
{
    // The nested loop keeps back user input until later but lets timers and other events run, so
    // slots of this class can be entered during a pause; m_handingOver guards against that.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

SyncCommands::SyncCommands(Workbench &workbench, StackCommands &stack, SearchCommands &search,
                           GlobalSearchCommands &globalSearch, LinkCommands &links)
    : f(workbench), m_search(search), m_globalSearch(globalSearch), m_links(links)
{
    // Both timers are only prepared here; the click that turns a mode on starts its timer.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(u"Timer1"_s);
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &SyncCommands::Timer1Timer);
    Timer3 = new QTimer(this);
    Timer3->setObjectName(u"Timer3"_s);
    Timer3->setInterval(1000);
    connect(Timer3, &QTimer::timeout, this, &SyncCommands::Timer3Timer);
    // Connected for good: handOver() itself returns at once while "Synchronize viewer" is off.
    connect(&stack, &StackCommands::noteShown, this, &SyncCommands::handOver);
    // the settings dialog confirmed: file-link synchronization starts anew
    connect(&f, &Workbench::settingsApplied, this, [this] {
        if (syncOn())
            SyncOFFClick();
        const bool programs = !f.settings.text(kFiles, u"syn"_s).trimmed().isEmpty();
        for (const QString &name : {u"miSync"_s, u"SyncOFF"_s, u"miSearchLinks"_s})
            f.action(name)->setEnabled(programs);
        f.action(u"miViewer"_s)->setEnabled(!f.settings.text(kFiles, u"vie"_s).isEmpty());
    });
}

void SyncCommands::registerCommands()
{
    CommandTable &t = f.commands;
    t.addCheckable({u"miSync"_s, tr("Synchronize file link"), QKeySequence(Qt::CTRL | Qt::Key_F8),
                    tr("Follow the file shown by a media player or viewer"), 0},
                   [this] { miSyncClick(); });
    t.alias(u"ToolButton80"_s, u"miSync"_s);
    t.add({u"SyncOFF"_s, tr("Synchronization off"), QKeySequence(Qt::SHIFT | Qt::Key_F8),
           tr("Synchronization off"), 0},
          [this] { SyncOFFClick(); });
    t.add({u"miSearchLinks"_s, tr("Global search file link"), QKeySequence(Qt::SHIFT | Qt::Key_F6),
           tr("Search every stack for the file shown by a media player or viewer"), 0},
          [this] { miSearchLinksClick(); });
    // Starts disabled; the settingsApplied handler enables it once "vie" names a program.
    t.addCheckable({u"miViewer"_s, tr("Synchronize viewer"), QKeySequence(Qt::CTRL | Qt::Key_F5),
                    tr("Hand the linked picture or media file of each note shown to the viewer program"), 0},
                   [this] { miViewerClick(); })
        ->setEnabled(false);
    t.alias(u"ToolButton89"_s, u"miViewer"_s);
    setButton(ButtonState::Off);
    setViewerButton(false);
}

// ------------------------------------------------------------------ helpers

bool SyncCommands::syncOn() const { return f.action(u"miSync"_s)->isChecked(); }
bool SyncCommands::viewerOn() const { return f.action(u"miViewer"_s)->isChecked(); }

// Only the stack name is compared, without its folder and ignoring case; with no stack remembered
// the answer is false.
bool SyncCommands::syncStackIsOpen() const
{
    return !SyncStack.isEmpty() && SyncStack.compare(f.stack.StackName, Qt::CaseInsensitive) == 0;
}

QString SyncCommands::blankMarker() const { return m_links.context().markers.blank; }

void SyncCommands::setButton(ButtonState state)
{
    m_button = state;
    QAction *a = f.action(u"miSync"_s);
    const QStyle *style = QApplication::style();
    switch (state) {
    case ButtonState::Off:
        a->setIcon(style->standardIcon(QStyle::SP_MediaStop));
        // at rest the button shows the command's own hint, with its key
        a->setToolTip(f.commands.defaultHint(u"miSync"_s));
        break;
    case ButtonState::Waiting:
        a->setIcon(style->standardIcon(QStyle::SP_MediaPause));
        a->setToolTip(tr("Synchronize file link: waiting for a file of the notes"));
        break;
    case ButtonState::Following:
        a->setIcon(style->standardIcon(QStyle::SP_MediaPlay));
        a->setToolTip(tr("Synchronize file link: following"));
        break;
    }
}

// Changes only the look. Whether the mode is on is the action's check mark, so the button can look
// off while viewerOn() is still true, as after Timer3Timer() has seen another stack.
void SyncCommands::setViewerButton(bool on)
{
    m_viewerButton = on;
    QAction *a = f.action(u"miViewer"_s);
    a->setIcon(QApplication::style()->standardIcon(on ? QStyle::SP_MediaSeekForward : QStyle::SP_MediaSkipForward));
    a->setToolTip(on ? tr("Synchronize viewer: on") : f.commands.defaultHint(u"miViewer"_s));
}

// The filter fields are cleared before the list is refilled, so that the refill already works
// without a filter.
void SyncCommands::resetFilter()
{
    f.filter.FilterCount = 0;
    f.filter.FilterText.clear();
    f.filter.filterOn = false;
    f.filter.fromSync = false;
    if (QAction *a = f.action(u"miFilter"_s))
        a->setChecked(false);
    f.notesList().FillNotesList(f.editor.EditedNote);
}

void SyncCommands::readOnlyOff()
{
    // miReadOnly is triggered like a click, so the present state is checked first: it is to be
    // left here, not entered.
    if (f.settings.flag(kLocal, u"ros"_s) && f.openStack().readOnlyTemp())
        f.trigger(u"miReadOnly"_s);
}

void SyncCommands::clearSearchField() { f.TntComboBox2->setEditText(QString()); }

// ------------------------------------------------------------------ file link

void SyncCommands::miSyncClick()
{
    QAction *sync = f.action(u"miSync"_s);
    // the click toggled the mark; the state decides, not the mark
    const bool wasOn = m_button != ButtonState::Off;
    sync->setChecked(wasOn);
    if (viewerOn())
        return;
    if (!wasOn) {
        // One snapshot of the windows serves every entry. The order in "syn" decides which program
        // is followed, not the order of the windows on the screen.
        const QList<TopLevelWindow> windows = f.platform().topLevelWindows();
        for (const QString &entry : SyncProgramEntries(f.settings.text(kFiles, u"syn"_s))) {
            if (const auto window = FindWindowByTitlePart(windows, entry)) {
                SyncProgramTitle = entry;
                SyncWindow = window->id;
                break;
            }
        }
        // The title is still empty when no entry matched, because each way of ending the
        // synchronization clears it.
        if (SyncProgramTitle.isEmpty()) {
            ShowDialog(kError, kNoSyncProgram);
            return;
        }
        sync->setChecked(true);
        setButton(ButtonState::Waiting);
        SyncStack = f.stack.StackName;
        m_missedOnce = false;
        // The followed program comes to the front, and the first tick reads its title half a
        // second later.
        f.platform().activateWindow(SyncWindow);
        Timer1->start(500);
        return;
    }
    if (!LastSyncedText.isEmpty() && LastSyncedText == f.filter.SearchTerm && f.filter.filterOn && syncStackIsOpen()) {
        // its result is still the filter: the click ends the synchronization
        stopFileLinkSync();
        resetFilter();
        SyncProgramTitle.clear();
        following = false;
        LastSyncedText.clear();
        SyncStack.clear();
        readOnlyOff();
        return;
    }
    // the user searched for something else meanwhile: follow again
    LastSyncedText.clear();
    clearSearchField();
    // With LastSyncedText empty, the next tick searches even if the title has not changed since.
    Timer1->start(500);
    f.platform().activateWindow(SyncWindow);
}

// Leaves SyncProgramTitle, LastSyncedText and SyncStack alone: SyncOFFClick() still compares the
// last two afterwards to decide about the filter. Each caller clears all three itself.
void SyncCommands::stopFileLinkSync()
{
    Timer1->stop();
    f.action(u"miSync"_s)->setChecked(false);
    clearSearchField();
    setButton(ButtonState::Off);
    SyncWindow = 0;
}

void SyncCommands::SyncOFFClick()
{
    if (m_button == ButtonState::Off)
        return;
    stopFileLinkSync();
    // The list is refilled when the filter still holds the synchronized text or the followed stack
    // is open. Both tests need the values that are cleared just below.
    if ((!LastSyncedText.isEmpty() && LastSyncedText == f.filter.FilterText) || syncStackIsOpen())
        resetFilter();
    SyncProgramTitle.clear();
    following = false;
    LastSyncedText.clear();
    SyncStack.clear();
    readOnlyOff();
}

// Runs the normal search through the search field with some settings bent for its duration: no
// "not found" message, "min" off, no history entry. All of them are put back afterwards. The
// return value tells whether the search left a filter on, and tick() stores it in following.
bool SyncCommands::runSyncSearch(const QString &text)
{
    QAction *message = f.action(u"miNotfoundMsg"_s);
    const bool messageWas = message && message->isChecked();
    // Kept as text, so that exactly the stored value is written back after the search.
    const QString reductionWas = f.settings.text(kLocal, u"min"_s);
    if (message)
        message->setChecked(false);
    f.settings.setFlag(kLocal, u"min"_s, false);
    m_search.noHistory = true;
    m_search.hotkey = true;
    f.TntComboBox2->setEditText(text);
    m_search.ToolButton2Click();
    m_search.noHistory = false;
    m_search.hotkey = false;
    f.settings.setText(kLocal, u"min"_s, reductionWas);
    if (message)
        message->setChecked(messageWas);
    const bool found = f.filter.filterOn;
    // A hit marks the filter as made by the synchronization; a miss fills the list from note 0
    // instead.
    if (found)
        f.filter.fromSync = true;
    else
        f.notesList().FillNotesList(0);
    f.TntStatusBar1->setPanel(StatusPanels::SearchTermCount, QString());
    clearSearchField();
    f.VST1->setFocus();
    return found;
}

void SyncCommands::Timer1Timer()
{
    // a search lets events run: a tick that comes due meanwhile waits for the next
    if (m_button == ButtonState::Off || m_inTick)
        return;
    m_inTick = true;
    tick();
    m_inTick = false;
}

void SyncCommands::tick()
{
    // the button and the read-only state follow the last search
    const bool ros = f.settings.flag(kLocal, u"ros"_s);
    // following was set by the search of an earlier tick, so button and read-only state change one
    // tick after the hit or miss. miReadOnly toggles, hence the look at readOnlyTemp() before each
    // trigger.
    if (following && m_button == ButtonState::Waiting) {
        setButton(ButtonState::Following);
        if (ros && !f.openStack().readOnlyTemp())
            f.trigger(u"miReadOnly"_s);
    } else if (!following && m_button == ButtonState::Following) {
        setButton(ButtonState::Waiting);
        if (ros && f.openStack().readOnlyTemp())
            f.trigger(u"miReadOnly"_s);
    }

    const auto window = FindWindowByTitlePart(f.platform().topLevelWindows(), SyncProgramTitle);
    if (!window) {
        // The first miss only sets m_missedOnce and looks again after 555 ms. A second miss in a
        // row ends the synchronization; a window found in between clears the mark and brings back
        // the 500 ms interval.
        if (!m_missedOnce) {
            // a player between two files may have no window for a moment
            m_missedOnce = true;
            Timer1->start(555);
            return;
        }
        m_missedOnce = false;
        // Asked before the state is cleared, since an empty SyncStack would give false and the
        // filter would stay.
        const bool stackOpen = syncStackIsOpen();
        stopFileLinkSync();
        SyncProgramTitle.clear();
        if (stackOpen)
            resetFilter();
        SyncStack.clear();
        LastSyncedText.clear();
        following = false;
        readOnlyOff();
        return;
    }
    if (m_missedOnce) {
        m_missedOnce = false;
        Timer1->start(500);
    }
    // The program may have opened a new window since the last tick; a later click on the button
    // activates this one.
    SyncWindow = window->id;
    const QString text = SyncTextFromTitle(window->title, SyncProgramTitle, blankMarker());
    // An unchanged title costs no search, so the user can work in the notes until the program
    // shows another file.
    if (text.isEmpty() || text == LastSyncedText)
        return;

    // The user may have switched stacks meanwhile. Only a new file text brings the followed stack
    // back, after the open one is saved. Each early return leaves LastSyncedText as it was, so the
    // next tick tries again.
    if (!syncStackIsOpen() && !SyncStack.isEmpty()) {
        if (!f.openStack().SaveStack())
            return;
        if (f.settings.LockMode() == 2 && f.openStack().IsStackLockedByName(SyncStack)) {
            f.openStack().ShowStackLocked(SyncStack);
            return;
        }
        if (!f.openStack().OpenStack(f.settings.DataFolder + SyncStack + u".fvs"_s, -1))
            return;
    }
    const bool found = runSyncSearch(text);
    // A miss on the first search, with LastSyncedText still empty, ends the synchronization. Once
    // a text has been stored, a miss is remembered too: following becomes false, the same title is
    // not searched again, and the next title gets its chance.
    if (!LastSyncedText.isEmpty() || found) {
        LastSyncedText = text;
        following = found;
    } else {
        SyncOFFClick();
    }
}

void SyncCommands::miSearchLinksClick()
{
    const QList<TopLevelWindow> windows = f.platform().topLevelWindows();
    for (const QString &entry : SyncProgramEntries(f.settings.text(kFiles, u"syn"_s))) {
        // The first entry with a window decides. If its title yields no text the command ends
        // silently, without trying later entries; the error appears only when no entry has a
        // window.
        const auto window = FindWindowByTitlePart(windows, entry);
        if (!window)
            continue;
        const QString text = GlobalSyncTextFromTitle(window->title, entry, blankMarker());
        if (text.isEmpty())
            return;
        f.TnTComboBox1->setEditText(text);
        // Both flags are set just around the search and must be cleared again, or the user's next
        // search would run with them.
        m_search.noHistory = true;
        m_search.hotkey = true;
        m_globalSearch.ToolButton8Click();
        m_search.noHistory = false;
        m_search.hotkey = false;
        f.TnTComboBox1->setEditText(QString());
        return;
    }
    ShowDialog(kError, kNoSyncProgram);
}

// ------------------------------------------------------------------ viewer

void SyncCommands::miViewerClick()
{
    QAction *a = f.action(u"miViewer"_s);
    const bool wasOn = !a->isChecked(); // the click toggled the mark
    a->setChecked(wasOn);
    if (f.settings.text(kFiles, u"vie"_s).isEmpty() || syncOn())
        return;
    if (wasOn) {
        viewerSyncOff();
        return;
    }
    // The mark must be set before handOver(), which does nothing while viewerOn() is false.
    // m_mainWindow is needed before it too, as handBackForeground() gives up when it is 0.
    a->setChecked(true);
    m_mainWindow = f.winId();
    handOver(f.editor.EditedNote);
    if (!viewerOn())
        return; // the viewer program could not be started
    setViewerButton(true);
    Timer3->start(1000);
    f.VST1->setFocus();
}

void SyncCommands::viewerSyncOff()
{
    Timer3->stop();
    setViewerButton(false);
    LastSyncedText.clear();
    SyncStack.clear();
    f.action(u"miViewer"_s)->setChecked(false);
}

void SyncCommands::Timer3Timer()
{
    // focusWidget() still names the notes list while another program is active, so the viewer in
    // front does not end the mode. Moving the focus to another part of the main window does.
    if (!f.VST1->hasFocus() && f.focusWidget() != f.VST1) {
        viewerSyncOff();
        return;
    }
    // Another stack is open: the button goes back to its resting look, but the mark and the timer
    // stay on, so the next file handed over lights it again.
    if (!SyncStack.isEmpty() && !syncStackIsOpen()) {
        setViewerButton(false);
        LastSyncedText.clear();
        SyncStack.clear();
    }
}

void SyncCommands::handOver(int noteIndex)
{
    // handBackForeground() lets events run, so another note may be shown before it is done; that
    // note is not handed over.
    if (!viewerOn() || m_handingOver || noteIndex < 0 || noteIndex >= f.stack.count())
        return;
    const QString &note = f.stack.NoteLines.at(noteIndex);
    if (!note.contains(u"file:"_s, Qt::CaseInsensitive))
        return;
    const LinkContext context = m_links.context();
    const QString path = ViewerFileOfNote(note, context.folders, context.markers);
    const QFileInfo file(path);
    if (path.isEmpty() || !ViewerTakesExtension(path, f.settings.text(kFiles, u"vex"_s)) || !file.isFile())
        return;
    const QString program = f.settings.text(kFiles, u"vie"_s);
    const QFileInfo programFile(program);
    // the file goes as one argument, never through a shell
    if (!programFile.isFile() || !programFile.isExecutable()
        || !f.platform().startProgram(program, ViewerArguments(file.absoluteFilePath(),
                                                               f.settings.text(kFiles, u"vpa"_s)))) {
        // Removing the mark also tells miViewerClick(), which tests viewerOn() after the call,
        // that the start failed.
        viewerSyncOff();
        ShowDialog(kError, FormatMessage(kViewerProgramFails, {program}));
        return;
    }
    // In this mode LastSyncedText holds the path of the file, not text from a window title.
    LastSyncedText = path;
    SyncStack = f.stack.StackName;
    // An active Timer3 means the mode was already running. During the first hand-over it is not
    // yet started, and miViewerClick() lights the button itself.
    if (!m_viewerButton && Timer3->isActive())
        setViewerButton(true);
    handBackForeground();
}

void SyncCommands::handBackForeground()
{
    if (m_mainWindow == 0)
        return;
    m_handingOver = true;
    // The wait in milliseconds; anything outside 1 to 9999 becomes 300.
    int wait = f.settings.number(kLocal, u"svi"_s);
    if (wait < 1 || wait > 9999)
        wait = 300;
    Platform &platform = f.platform();
    // First waits for the viewer to take the foreground, then pauses once more and asks for it
    // back. With a wait of 300 the pauses add up to at most 3000 + 300 + 3000 ms, or 6.3 seconds.
    // A refused activation ends the attempts early.
    for (int step = 0; step < kHandOverSteps && platform.foregroundWindow() == m_mainWindow; ++step)
        pause(wait);
    pause(wait);
    for (int step = 0; step < kHandOverSteps && platform.foregroundWindow() != m_mainWindow; ++step) {
        if (!platform.activateWindow(m_mainWindow))
            break;
        pause(wait);
    }
    m_handingOver = false;
}

} // namespace folivo
