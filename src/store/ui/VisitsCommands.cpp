/*
 * Remembers which notes were visited and walks back and forth through them. `VisitPosition` is the
 * place in that walk: -1 means that none is under way, 0 is the first entry of `visits`, and
 * higher numbers lie further back. A new visit ends the walk, "Backward" and "Forward" move the
 * position, and `showEntry` brings up its note, opening another stack if needed. The stacks list
 * has to be loaded before the visits, since entries of stacks it doesn't hold are dropped.
 */
#include "store/ui/VisitsCommands.h"

#include "dialogs/ui/ShowDialog.h"
#include "lists/ui/TForm3.h"
#include "store/ui/StacksListCommands.h"
#include "workbench/ListWindow.h"
#include "workbench/NotesListPort.h"
#include "workbench/OpenStackPort.h"
#include "workbench/StatusPanels.h"
#include "workbench/Workbench.h"

#include <QAction>
#include <QFileInfo>
#include <QListView>

namespace folivo {

namespace {
const QString kLocal = QStringLiteral("Local");
} // namespace

VisitsCommands::VisitsCommands(Workbench &workbench, StacksListCommands &stacksList)
    : f(workbench), m_stacksList(stacksList)
{
    // Entries point to notes by index, so those of a reloaded stack are dropped. After a deletion
    // the visits are compared with the stacks list, which has already lost the row.
    connect(&f, &Workbench::stackReloaded, this, [this](const QString &stack) { ForgetVisitsOfStack(stack); });
    connect(&m_stacksList, &StacksListCommands::entryDeleted, this, [this] { PruneVisits(); });
}

void VisitsCommands::registerCommands()
{
    CommandTable &t = f.commands;
    t.add({QStringLiteral("miBack"), tr("&Backward"), QKeySequence(Qt::ALT | Qt::Key_Left), tr("Backward"), 0},
          [this] { miBackClick(); });
    t.alias(QStringLiteral("ToolButton24"), QStringLiteral("miBack"));
    t.add({QStringLiteral("miNext"), tr("Forward"), QKeySequence(Qt::ALT | Qt::Key_Right), tr("Forward"), 0},
          [this] { miNextClick(); });
    t.alias(QStringLiteral("ToolButton27"), QStringLiteral("miNext"));
    t.add({QStringLiteral("miVisits"), tr("&Last visits"), QKeySequence(Qt::Key_F2), tr("Last visits"), 7},
          [this] { miVisitsClick(); });
    t.alias(QStringLiteral("ToolButton78"), QStringLiteral("miVisits"));
    // Nothing can be walked through until `LoadVisits` or a first visit enables the commands.
    setEnabled("miBack", false);
    setEnabled("miNext", false);
}

void VisitsCommands::setEnabled(const char *name, bool enabled)
{
    if (QAction *a = f.action(QString::fromLatin1(name)))
        a->setEnabled(enabled);
}

// Ends a walk: the next "Backward" starts at entry 0 again, and there is nothing to go forward to.
void VisitsCommands::navigationStarted()
{
    setEnabled("miBack", true);
    setEnabled("miNext", false);
    VisitPosition = -1;
}

// Only notes of stacks in the data folder are recorded, because an entry keeps the file stem
// without a folder and is opened again through `OpenDataStack`. The index check also guards the
// access to `NoteLines`.
void VisitsCommands::RecordVisit(int noteIndex)
{
    if (noteIndex >= 0 && noteIndex < f.stack.count() && f.stack.StackFolder == f.settings.DataFolder) {
        const QString bookmark = f.settings.text(QStringLiteral("Global"), QStringLiteral("bmk"));
        visits.record(f.stack.fileStem(), noteIndex, VisitTitle(f.stack.NoteLines.at(noteIndex), bookmark));
    }
    navigationStarted();
}

void VisitsCommands::RecordNewNote(int noteIndex)
{
    if (noteIndex >= 0 && noteIndex < f.stack.count() && f.stack.StackFolder == f.settings.DataFolder) {
        const QString bookmark = f.settings.text(QStringLiteral("Global"), QStringLiteral("bmk"));
        visits.pushFront(f.stack.fileStem(), noteIndex, VisitTitle(f.stack.NoteLines.at(noteIndex), bookmark));
    }
    navigationStarted();
}

// Call this after each step that may remove visits. It acts only when none are left: "Backward" is
// then disabled and the position shown in the status bar is cleared.
void VisitsCommands::afterRemoval()
{
    if (!visits.isEmpty())
        return;
    setEnabled("miBack", false);
    f.TntStatusBar1->setPanel(StatusPanels::InsertOrVisit, QString());
}

void VisitsCommands::ShiftVisitsForInsertAtTop(const QString &stack) { visits.shiftForInsertAtTop(stack); }

void VisitsCommands::RemoveVisitsOfNote(const QString &stack, int index)
{
    visits.removeNote(stack, index);
    afterRemoval();
}

void VisitsCommands::RemapVisitsAfterMove(const QString &stack, int from, int to)
{
    visits.remapAfterMove(stack, from, to);
}

void VisitsCommands::ForgetVisitsOfStack(const QString &stack)
{
    visits.forgetStack(stack);
    afterRemoval();
}

void VisitsCommands::PruneVisits()
{
    visits.prune([this](const QString &stack) { return m_stacksList.FindStackEntry(stack) >= 0; });
    afterRemoval();
}

// An empty path means that visits are not kept on disk; loading and saving then skip the file and
// the visits last for this run only.
QString VisitsCommands::visitsFile() const
{
    const QString name = QStringLiteral("LastVisits.fvl");
    switch (m_place) {
    case 1:
        return f.settings.ProgramFolder + name;
    case 2:
        return f.settings.DataFolder + name;
    default:
        return {};
    }
}

// The place is read into `m_place` first because `visitsFile` depends on it, and `SaveVisits` uses
// it again. The ring is emptied and sized before the file is read into it.
void VisitsCommands::LoadVisits()
{
    m_place = f.settings.number(kLocal, QStringLiteral("vis"));
    const int maxSize = std::max(LastVisits::kMinimumSize, f.settings.number(kLocal, QStringLiteral("smx")));
    visits.reset(maxSize);
    VisitPosition = -1;
    const QString path = visitsFile();
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        QString error;
        if (!ReadLastVisitsFile(path, visits, maxSize, &error))
            ShowDialog(kError, error);
    }
    // the ring size of this run is what is written back as "smx"
    f.settings.setNumber(kLocal, QStringLiteral("smx"), visits.size());
    // With a stacks list that isn't loaded yet, no name would be found and all visits would be
    // lost.
    visits.prune([this](const QString &stack) { return m_stacksList.FindStackEntry(stack) >= 0; });
    setEnabled("miBack", !visits.isEmpty());
    setEnabled("miNext", false);
}

bool VisitsCommands::SaveVisits()
{
    const QString path = visitsFile();
    if (path.isEmpty())
        return true;
    QString error;
    if (WriteLastVisitsFile(path, visits, &error))
        return true;
    ShowDialog(kError, error);
    return false;
}

void VisitsCommands::focusNotesList()
{
    f.VST1->setFocus();
    const QModelIndex current = f.VST1->currentIndex();
    if (!current.isValid())
        return;
    const bool centre = f.settings.flag(QStringLiteral("View"), QStringLiteral("sce"));
    f.VST1->scrollTo(current, centre ? QAbstractItemView::PositionAtCenter : QAbstractItemView::EnsureVisible);
}

// Shows a visit without changing `VisitPosition`, which the callers set beforehand.
void VisitsCommands::showEntry(int position)
{
    const Visit entry = visits.at(position);
    const bool openStack = f.stack.StackFolder == f.settings.DataFolder && entry.stack == f.stack.fileStem();
    if (!openStack) {
        // a stack that could not be written stays open with its changes
        if (f.openStack().SaveStack())
            f.openStack().OpenDataStack(entry.stack, entry.note);
        return;
    }
    // The filter could hide the note, so it is switched off and its check mark removed before the
    // list is filled again.
    if (f.filter.filterOn) {
        f.notesList().PushFilterHistory();
        f.filter.filterOn = false;
        if (QAction *filter = f.action(QStringLiteral("miFilter")))
            filter->setChecked(false);
    }
    f.notesList().FillNotesList(entry.note);
}

// Shown as a count of steps back: position 0 appears as "-1", position 2 as "-3".
void VisitsCommands::showPosition()
{
    f.TntStatusBar1->setPanel(StatusPanels::InsertOrVisit, QLatin1Char('-') + QString::number(VisitPosition + 1));
}

// Goes one entry further back. From -1 the first call shows entry 0; the second shows entry 1 and
// enables "Forward", as there is now a newer entry to return to.
void VisitsCommands::miBackClick()
{
    f.VST1->setFocus();
    const int p = VisitPosition + 1;
    if (p >= visits.size() || visits.at(p).isEmpty()) {
        // At the end of the visits the position stays where it is. With a single visit the command
        // remains enabled, so that visit can be returned to again.
        if (visits.filledCount() >= 2)
            setEnabled("miBack", false);
    } else {
        VisitPosition = p;
        showEntry(p);
    }
    if (VisitPosition > 0)
        setEnabled("miNext", true);
    showPosition();
    focusNotesList();
}

// Goes one entry towards the newest. From position 1 it shows entry 0 and "-1"; the next call
// finds 0, disables itself, clears the panel and sets -1, so the walk is over.
void VisitsCommands::miNextClick()
{
    f.VST1->setFocus();
    if (VisitPosition <= 0) {
        setEnabled("miNext", false);
    } else {
        --VisitPosition;
        showEntry(VisitPosition);
        setEnabled("miBack", true);
    }
    if (f.action(QStringLiteral("miNext"))->isEnabled()) {
        showPosition();
    } else {
        f.TntStatusBar1->setPanel(StatusPanels::InsertOrVisit, QString());
        VisitPosition = -1;
    }
    focusNotesList();
}

// The rows are in the order of `visits`, so a row number serves directly as a position, both for
// deleting and for the choice.
void VisitsCommands::miVisitsClick()
{
    QStringList rows;
    for (int i = 0; i < visits.filledCount(); ++i)
        rows.append(visits.at(i).title);
    ListWindowOptions options;
    options.onDeleteRow = [this](int row) {
        visits.removeAt(row);
        afterRemoval();
    };
    options.onDeleteAll = [this] {
        visits.clear();
        afterRemoval();
    };
    const ListWindowResult chosen = ShowListWindow(f, TForm3::LastVisitsMode, tr("Last visits"), rows, options);
    // Checked against the visits as they are now, since entries may have been deleted while the
    // window was open.
    if (chosen.row >= 0 && chosen.row < visits.size() && !visits.at(chosen.row).isEmpty()) {
        VisitPosition = chosen.row;
        showEntry(VisitPosition);
        showPosition();
    }
    focusNotesList();
}

} // namespace folivo
