#pragma once
// The history of visited notes (`LastVisits`) in the main window: recording a
// visit, keeping the note indexes in step with the note operations, the file
// "LastVisits.fvl", and the commands "&Backward", "Forward" and "&Last visits"
// with the visit position in status panel 5.

#include "store/LastVisits.h"

#include <QObject>
#include <QString>

namespace folivo {

class StacksListCommands;
class Workbench;

class VisitsCommands final : public QObject {
    Q_OBJECT
public:
    VisitsCommands(Workbench &workbench, StacksListCommands &stacksList);

    void registerCommands();

    LastVisits visits;
    // The entry shown by the last "&Backward", "Forward" or "&Last visits"; -1
    // when no such navigation is in progress.
    int VisitPosition = -1;

    // The editor was entered with note noteIndex of the open stack (-1: a new note).
    void RecordVisit(int noteIndex);
    // A new note was stored at noteIndex (the top) of the open stack: it becomes
    // entry 0 (in the data folder only), every older entry moves down.
    void RecordNewNote(int noteIndex);
    void ShiftVisitsForInsertAtTop(const QString &stack);
    void RemoveVisitsOfNote(const QString &stack, int index);
    void RemapVisitsAfterMove(const QString &stack, int from, int to);
    void ForgetVisitsOfStack(const QString &stack);
    // Drops the entries of stacks without an entry in the stacks list.
    void PruneVisits();

    // At start: the ring of "smx" entries, filled from "LastVisits.fvl" at the
    // place "vis" names; entries of unknown stacks dropped.
    void LoadVisits();
    // At the end: "LastVisits.fvl" when "vis" is not 0.
    bool SaveVisits();
    // The file at the place chosen by "vis" at start, empty when it is not kept.
    QString visitsFile() const;

    void miBackClick();
    void miNextClick();
    void miVisitsClick();

private:
    // Opens or shows the entry at VisitPosition (steps shared by the three commands).
    void showEntry(int position);
    void showPosition();
    void focusNotesList();
    void afterRemoval();
    void navigationStarted();
    void setEnabled(const char *name, bool enabled);
    Workbench &f;
    StacksListCommands &m_stacksList;
    int m_place = 1; // "vis" in effect for this run
};

} // namespace folivo
