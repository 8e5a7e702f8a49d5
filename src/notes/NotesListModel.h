#pragma once
// The rows of the notes list `VST1`: a list of note indexes into the open stack;
// the title of a row is made only when the view asks for it, so a stack of a
// million notes lists at once and costs four bytes a row.

#include <QAbstractListModel>
#include <QList>

#include <functional>

namespace folivo {

class StackState;

class NotesListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    explicit NotesListModel(const StackState &stack, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Replaces every row at once.
    void setRows(QList<int> noteIndexes);
    void clear() { setRows({}); }
    int noteAt(int row) const { return row >= 0 && row < m_rows.size() ? m_rows.at(row) : -1; }
    // The row that shows a note, -1 when it is not listed.
    int rowOf(int noteIndex) const;
    const QList<int> &rows() const { return m_rows; }
    // The title of one row changed (its note was edited).
    void refreshRow(int row);

    // Put in front of each title, e.g. a date prefix; empty by default.
    void setTitlePrefix(std::function<QString(int noteIndex)> prefix) { m_prefix = std::move(prefix); }

private:
    const StackState &m_stack;
    QList<int> m_rows;
    std::function<QString(int)> m_prefix;
};

} // namespace folivo
