/*
 * Opens, arranges and closes the read-only viewers of notes. The nine windows are built once and
 * afterwards only shown and hidden, while m_slots remembers for each which stack and note it came
 * from. Commands of the notes list and signals of the windows meet in the same methods, which pass
 * on the slot number. CurrentViewer and OpenViewerCount are shared by them and must follow each
 * opening and closing. The place of viewer 1 is kept in the settings as the anchor from which the
 * others are laid out.
 */
#include "viewers/ui/ViewerCommands.h"

#include "dialogs/ui/ShowDialog.h"
#include "editor/ui/TTnTRichEditURL.h"
#include "links/ui/LinkCommands.h"
#include "viewers/ui/ViewerWindow.h"
#include "workbench/Appearance.h"
#include "workbench/NotesListPort.h"
#include "workbench/OpenStackPort.h"
#include "workbench/Workbench.h"

#include <QAction>
#include <QApplication>
#include <QListView>
#include <QMenu>
#include <QScreen>

namespace folivo {

using namespace Qt::StringLiterals;

namespace {

const QString kLocal = u"Local"_s;
const QString kWindow = u"Window"_s;

} // namespace

ViewerCommands::ViewerCommands(Workbench &workbench, LinkCommands &links) : f(workbench), m_links(links)
{
    // Slot numbers run from 1 to 9, array places from 0 to 8; the same shift by one recurs
    // wherever m_slots is read.
    for (int slot = 1; slot <= kViewerSlots; ++slot) {
        auto *w = new ViewerWindow(slot, &f);
        m_windows.at(std::size_t(slot - 1)) = w;
        connect(w, &ViewerWindow::toFolivo, this, &ViewerCommands::toFolivo);
        connect(w, &ViewerWindow::toThisNote, this, &ViewerCommands::toThisNote);
        connect(w, &ViewerWindow::previousViewer, this, &ViewerCommands::previousViewer);
        connect(w, &ViewerWindow::nextViewer, this, &ViewerCommands::nextViewer);
        connect(w, &ViewerWindow::fullHeight, this, &ViewerCommands::fullHeight);
        connect(w, &ViewerWindow::closeViewer, this, &ViewerCommands::closeViewer);
        connect(w, &ViewerWindow::closeAllViewers, this, &ViewerCommands::closeAllFromViewer);
        connect(w, &ViewerWindow::activated, this, [this](int s) { CurrentViewer = s; });
        connect(w, &ViewerWindow::linkClicked, this, [this](const QString &link, Qt::KeyboardModifiers modifiers) {
            m_links.ActivateLink(link, modifiers);
        });
    }
    connect(&f, &Workbench::settingsApplied, this, &ViewerCommands::applySettings);
}

ViewerCommands::~ViewerCommands() = default;

void ViewerCommands::registerCommands()
{
    CommandTable &t = f.commands;
    // keys of the notes list: elsewhere they paste, cut or search
    t.addIn(f.VST1, {u"miRoViewer"_s, tr("&Viewer"), QKeySequence(Qt::CTRL | Qt::Key_V),
                     tr("Open a read-only viewer on the note"), 0},
            [this] { miRoViewerClick(); });
    // Disabled until miRoViewerClick() opens a viewer, and again after all are closed together.
    t.addIn(f.VST1, {u"Staggerviewers"_s, tr("&Show all viewers"), QKeySequence(Qt::CTRL | Qt::Key_S),
                     tr("Bring every open viewer to the front"), 0},
            [this] { StaggerviewersClick(); })
        ->setEnabled(false);
    t.addIn(f.VST1, {u"CloseVievers"_s, tr("Close all viewers"), QKeySequence(Qt::CTRL | Qt::Key_X), tr("Close all viewers"), 0},
            [this] { CloseVieversClick(); })
        ->setEnabled(false);
    t.addIn(f.VST1, {u"dummy1"_s, tr("Current viewer"), QKeySequence(Qt::Key_Backspace), tr("Activate the current viewer"), 0},
            [this] { dummy1Click(); });
    t.add({u"Resetviewer1"_s, tr("Reset viewers position"), QKeySequence(), tr("Viewer 1 back to the top left corner"),
           0},
          [this] { Resetviewer1Click(); });
    // the menu bar's count of open viewers; a click shows them all
    t.add({u"ViewerA"_s, QString(), QKeySequence(), tr("Open viewers"), 0}, [this] { StaggerviewersClick(); });
}

void ViewerCommands::extendViewMenu(QMenu *view)
{
    view->addSeparator();
    view->addAction(f.action(u"Resetviewer1"_s));
    // Checked each time the menu opens, because the anchor also changes when viewers are opened or
    // closed.
    connect(view, &QMenu::aboutToShow, this,
            [this] { f.action(u"Resetviewer1"_s)->setEnabled(ViewerAnchor() != QPoint(1, 1)); });
}

void ViewerCommands::applySettings()
{
    f.action(u"miRoViewer"_s)->setEnabled(f.settings.number(kLocal, u"roh"_s) != 0);
}

QPoint ViewerCommands::ViewerAnchor() const
{
    // Values of 0 or less read as 1, so an anchor stored as 0 also counts as the reset place (1,
    // 1).
    return {ViewerAnchorValue(f.settings.number(kWindow, u"rol"_s)),
            ViewerAnchorValue(f.settings.number(kWindow, u"rot"_s))};
}

void ViewerCommands::setAnchor(QPoint anchor)
{
    // A viewer dragged past the left edge to x = -8 is stored as 1, so the next layout starts on
    // the screen again.
    f.settings.setNumber(kWindow, u"rol"_s, ViewerAnchorValue(anchor.x()));
    f.settings.setNumber(kWindow, u"rot"_s, ViewerAnchorValue(anchor.y()));
}

// Read from the settings at each use, so changed values count from the next viewer on. The step
// needs no check here, as ViewerPosition() corrects it.
ViewerPlacement ViewerCommands::placement() const
{
    const Settings &s = f.settings;
    ViewerPlacement p;
    p.arrangement = s.number(kLocal, u"roh"_s);
    p.step = s.number(kLocal, u"rop"_s);
    p.width = s.number(kLocal, u"row"_s);
    p.height = s.number(kLocal, u"rov"_s);
    // a hand-edited settings file may hold what the settings dialog never stores
    if (p.width < 1)
        p.width = 400;
    if (p.height < 1)
        p.height = 300;
    return p;
}

QList<bool> ViewerCommands::openSlots() const
{
    QList<bool> open;
    for (const Slot &s : m_slots)
        open.append(s.open);
    return open;
}

void ViewerCommands::showCount()
{
    if (QAction *a = f.action(u"ViewerA"_s))
        a->setText(OpenViewerCount > 0 ? QString::number(OpenViewerCount) : QString());
    f.action(u"CloseVievers"_s)->setEnabled(OpenViewerCount > 0);
}

void ViewerCommands::miRoViewerClick()
{
    if (f.settings.number(kLocal, u"roh"_s) == 0)
        return;
    // A limit outside 1 to 9 means that all nine slots may be used.
    int highest = f.settings.number(kLocal, u"anz"_s);
    if (highest < 1 || highest > kViewerSlots)
        highest = kViewerSlots;
    const int slot = FreeViewerSlot(openSlots(), highest);
    if (slot == 0)
        return;
    ++OpenViewerCount;
    showCount();
    CurrentViewer = slot;
    if (f.isMaximized())
        f.showNormal();
    ViewerWindow *w = viewer(slot);
    // Slot 2 is chosen only while viewer 1 is open, so its present place, perhaps moved by the
    // user, becomes the anchor. This must happen before ViewerPosition() is asked below.
    if (slot == 2)
        setAnchor(viewer(1)->pos());
    const ViewerPlacement p = placement();
    const QPalette editorColors = f.TnTRichEditURL1->palette();
    w->showText(f.TnTRichEditURL1->text(), f.TnTRichEditURL1->font(), editorColors.color(QPalette::Text),
                Appearance::colorFromSetting(f.settings.text(u"Color"_s, u"Col4"_s), QColor(0xEA, 0xEA, 0xEA)));
    // Fixes the width for the user as well; only the height stays adjustable.
    w->setFixedWidth(p.width);
    w->setMinimumHeight(0);
    w->resize(p.width, p.height);
    w->move(ViewerPosition(slot, ViewerAnchor(), p));
    Slot &s = m_slots.at(std::size_t(slot - 1));
    // What toThisNote() needs to find the way back, even after another stack has been opened.
    s.stackFolder = f.stack.StackFolder;
    s.stackName = f.stack.StackName;
    s.note = f.editor.EditedNote;
    s.savedTop = 0;
    s.open = true;
    w->setWindowTitle(ViewerTitle(slot, f.stack.StackName, !f.settings.StackFolderIsData(f.stack.StackFolder)));
    w->show();
    f.action(u"CloseVievers"_s)->setEnabled(true);
    f.action(u"Staggerviewers"_s)->setEnabled(true);
    // The focus returns to the notes list, whose own key opens a viewer, so pressing it again
    // opens the next one.
    f.activateWindow();
    f.VST1->setFocus();
}

void ViewerCommands::StaggerviewersClick()
{
    // Raised in rising order, so the open viewer with the highest slot ends on top.
    for (int slot = 1; slot <= kViewerSlots; ++slot) {
        if (isOpen(slot))
            viewer(slot)->raise();
    }
}

void ViewerCommands::CloseVieversClick()
{
    for (int slot = 1; slot <= kViewerSlots; ++slot) {
        // Passing false keeps the neighbours from being activated one after the other while all
        // are closing.
        if (isOpen(slot))
            closeSlot(slot, false);
    }
    OpenViewerCount = 0;
    showCount();
    f.action(u"Staggerviewers"_s)->setEnabled(false);
}

void ViewerCommands::Resetviewer1Click()
{
    // Closing must come first: closeSlot() stores the place of viewer 1 as the anchor and would
    // overwrite the reset.
    CloseVieversClick();
    f.action(u"Resetviewer1"_s)->setEnabled(false);
    setAnchor(QPoint(1, 1));
}

void ViewerCommands::dummy1Click()
{
    // If the current viewer has been closed meanwhile, the open ones are all raised instead.
    if (isOpen(CurrentViewer))
        activate(CurrentViewer);
    else
        StaggerviewersClick();
}

void ViewerCommands::activate(int slot)
{
    CurrentViewer = slot;
    ViewerWindow *w = viewer(slot);
    w->raise();
    w->activateWindow();
    w->TnTRichEditURL1->setFocus();
}

void ViewerCommands::toFolivo(int slot)
{
    CurrentViewer = slot;
    f.activateWindow();
    f.VST1->setFocus();
}

void ViewerCommands::toThisNote(int slot)
{
    const Slot s = m_slots.at(std::size_t(slot - 1));
    // Folder and name must both match, as stacks in different folders may share a name.
    const bool sameStack = s.stackFolder.compare(f.stack.StackFolder, Qt::CaseInsensitive) == 0
                           && s.stackName.compare(f.stack.StackName, Qt::CaseInsensitive) == 0;
    if (!sameStack) {
        // If the open stack is not saved, or the wanted one is locked, the switch is dropped and
        // only the main window comes forward.
        if (!f.openStack().SaveStack()) {
            toFolivo(slot);
            return;
        }
        const QString path = s.stackFolder + s.stackName + u".fvs"_s;
        if (f.settings.LockMode() == 2 && f.openStack().IsStackLockedByPath(path)) {
            f.openStack().ShowStackLocked(s.stackName);
            toFolivo(slot);
            return;
        }
        f.openStack().OpenStack(path, s.note);
    } else {
        // An active filter could hide the note, so it goes before the list is filled.
        if (f.filter.filterOn)
            f.notesList().SwitchFilterOff();
        f.notesList().FillNotesList(s.note);
    }
    toFolivo(slot);
}

void ViewerCommands::previousViewer(int slot)
{
    CurrentViewer = slot;
    // A result of 0 means no open viewer in that direction, and the focus stays where it is.
    if (const int to = NeighbourViewerSlot(openSlots(), CurrentViewer, -1))
        activate(to);
}

void ViewerCommands::nextViewer(int slot)
{
    CurrentViewer = slot;
    if (const int to = NeighbourViewerSlot(openSlots(), CurrentViewer, +1))
        activate(to);
}

// Toggles between the height from the settings and nearly the full screen. The present height
// decides: at 300 with a setting of 300, the top is remembered and the window grows from the
// anchor's top to 1079 on a screen 1080 high. At another height it returns to the remembered top
// and the set height.
void ViewerCommands::fullHeight(int slot)
{
    ViewerWindow *w = viewer(slot);
    Slot &s = m_slots.at(std::size_t(slot - 1));
    const int height = placement().height;
    if (w->height() == height) {
        s.savedTop = w->pos().y();
        const QScreen *screen = w->screen() ? w->screen() : QApplication::primaryScreen();
        w->move(w->pos().x(), ViewerAnchor().y());
        w->resize(w->width(), screen->geometry().height() - 1);
    } else {
        w->move(w->pos().x(), s.savedTop);
        w->resize(w->width(), height);
        s.savedTop = 0;
    }
}

void ViewerCommands::closeViewer(int slot)
{
    if (isOpen(slot))
        closeSlot(slot, true);
}

void ViewerCommands::closeSlot(int slot, bool activatePrevious)
{
    Slot &s = m_slots.at(std::size_t(slot - 1));
    s.open = false;
    ViewerWindow *w = viewer(slot);
    // Keeps the place the user gave viewer 1 for the next time it opens.
    if (slot == 1)
        setAnchor(w->pos());
    w->hide();
    if (OpenViewerCount > 0)
        --OpenViewerCount;
    showCount();
    if (!activatePrevious)
        return;
    CurrentViewer = slot;
    // Only lower slots are tried, so closing the lowest open viewer activates none of the others.
    if (const int to = NeighbourViewerSlot(openSlots(), slot, -1))
        activate(to);
}

void ViewerCommands::closeAllFromViewer(int)
{
    const int height = placement().height;
    // The heights are reset before the question is asked and stay so whatever the answer; only "1"
    // goes on to close the viewers.
    for (int slot = 1; slot <= kViewerSlots; ++slot) {
        if (isOpen(slot))
            viewer(slot)->resize(viewer(slot)->width(), height);
    }
    if (ShowDialog(kConfirmation, kCloseAllViewers, u"1"_s) != u"1"_s)
        return;
    f.activateWindow();
    f.VST1->setFocus();
    CloseVieversClick();
}

} // namespace folivo
