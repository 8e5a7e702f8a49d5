#pragma once
// The note commands of the menu "Notes", the toolbar and the notes list popup:
// new, edit, delete, move inside the stack, duplicate, join, split, the two rolls,
// and writing or moving notes into another stack. Each keeps the visits in step
// with the note indexes it changes.

#include "workbench/ListWindow.h"
#include "notes/NoteOperations.h"

#include <QObject>
#include <QString>

#include <functional>

namespace folivo {

class StacksListCommands;
class VisitsCommands;
class Workbench;

class NoteCommands final : public QObject {
    Q_OBJECT
public:
    NoteCommands(Workbench &workbench, StacksListCommands &stacksList, VisitsCommands &visits);

    void registerCommands();

    void miItemNeuxClick();
    void miItemMutxClick();
    void miItemDelxClick();
    void miItemHomeClick() { moveInStack(MoveTarget::Top); }
    void miItemUpClick() { moveInStack(MoveTarget::Up); }
    void miItemDownClick() { moveInStack(MoveTarget::Down); }
    void miItemEndeClick() { moveInStack(MoveTarget::Bottom); }
    void miItemDupClick();
    void miJoinClick();
    void miSplitClick();
    void miRollUpClick() { roll(true); }
    void miRollbackClick() { roll(false); }
    void miItemCopyClick() { CopyNotesToStack(false); }
    void miItemMoveClick() { CopyNotesToStack(true); }

    // Writes the selected note (with the Group option every listed note) into a
    // stack chosen from the stacks list; with move they leave the open stack.
    void CopyNotesToStack(bool move);

    // The stack chooser (the list window in stack mode); a test may replace it.
    std::function<ListWindowResult(const QString &caption)> chooseStack;

private:
    void moveInStack(MoveTarget target);
    void roll(bool up);
    // `PushFilterHistory` when the filter is on, then the filter off.
    // Keeps the visits of the open stack in step with a change of its indexes.
    void followInVisits(const NoteIndexChange &change);
    QString splitMarker() const;
    // The note in the editor, -1 when there is none in the stack.
    int editedNote() const;
    Workbench &f;
    StacksListCommands &m_stacksList;
    VisitsCommands &m_visits;
};

} // namespace folivo
