/*
 * Hands a Qt view the titles of notes by mapping each row to a note index and reading the stack at
 * the moment of the call. The stack is held by reference and must outlive the model. Edits to it
 * reach the view through setRows for the whole list or refreshRow for one row.
 */
#include "notes/NotesListModel.h"

#include "store/StackFile.h"
#include "store/StackState.h"

namespace folivo {

NotesListModel::NotesListModel(const StackState &stack, QObject *parent)
    : QAbstractListModel(parent), m_stack(stack)
{
}

int NotesListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant NotesListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const int note = m_rows.at(index.row());
    // The stack can shrink after setRows, which leaves rows with indexes past its end; they show
    // as empty.
    if (note < 0 || note >= m_stack.count())
        return QVariant();
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        const QString title = NoteTitle(m_stack.NoteLines.at(note));
        return m_prefix ? m_prefix(note) + title : title;
    }
    if (role == Qt::UserRole)
        return note;
    return QVariant();
}

void NotesListModel::setRows(QList<int> noteIndexes)
{
    beginResetModel();
    m_rows = std::move(noteIndexes);
    endResetModel();
}

int NotesListModel::rowOf(int noteIndex) const { return int(m_rows.indexOf(noteIndex)); }

void NotesListModel::refreshRow(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    const QModelIndex i = index(row);
    emit dataChanged(i, i);
}

} // namespace folivo
