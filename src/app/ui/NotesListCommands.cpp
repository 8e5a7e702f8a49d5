/*
 * Fills the notes list from the open stack and shows the note of the row that becomes current. The
 * model translates between rows and note numbers. FillNotesList and onCurrentRowChanged share
 * m_filling, which keeps row changes during a fill from showing notes.
 */
#include "app/ui/NotesListCommands.h"

#include "app/ui/StackCommands.h"
#include "app/ui/StatusPanels.h"
#include "app/ui/TForm1.h"
#include "dialogs/NumberFormat.h"
#include "notes/NotesListModel.h"

#include <QItemSelectionModel>
#include <QListView>

namespace folivo {

NotesListCommands::NotesListCommands(TForm1 &form) : f(form)
{
    connect(f.VST1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { onCurrentRowChanged(current.row()); });
}

void NotesListCommands::FillNotesList(int noteIndex)
{
    QList<int> rows;
    const int n = f.stack.count();
    rows.reserve(n);
    const bool filtered = f.filter.filterOn;
    for (int i = 0; i < n; ++i) {
        if (!filtered || f.stack.flag(i))
            rows.append(i);
    }
    m_filling = true;
    f.notesModel->setRows(std::move(rows));
    f.TntStatusBar1->setPanel(1, FormatCount(qint64(n)));
    int row = f.notesModel->rowOf(noteIndex);
    // With notes 2, 5 and 9 listed and 4 asked for, the row falls back to 0, so note 2 is shown.
    // An empty list leaves -1 and nothing is shown.
    if (row < 0 && f.notesModel->rowCount() > 0)
        row = 0;
    if (row >= 0) {
        const QModelIndex index = f.notesModel->index(row);
        f.VST1->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        f.VST1->scrollTo(index);
    }
    // Cleared before ShowNote, which is then called once for the final row.
    m_filling = false;
    if (row >= 0)
        f.stackCommands->ShowNote(f.notesModel->noteAt(row));
}

void NotesListCommands::PushFilterHistory() {}

int NotesListCommands::selectedNote() const
{
    return f.notesModel->noteAt(f.VST1->selectionModel()->currentIndex().row());
}

void NotesListCommands::onCurrentRowChanged(int row)
{
    if (m_filling || row < 0)
        return;
    f.stackCommands->ShowNote(f.notesModel->noteAt(row));
}

} // namespace folivo
