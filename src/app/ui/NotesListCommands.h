#pragma once
// The notes list `VST1`: filling it from the open stack and the filter.

#include <QObject>

namespace folivo {

class TForm1;

class NotesListCommands final : public QObject {
    Q_OBJECT
public:
    explicit NotesListCommands(TForm1 &form);

    // Lists the notes that pass the filter (all notes while it is off), selects
    // the row of noteIndex (the first row when it is not listed) and shows it.
    void FillNotesList(int noteIndex);
    // Records the active filter in the filter history.
    void PushFilterHistory();
    // The note of the selected row, -1 when nothing is selected.
    int selectedNote() const;

private:
    void onCurrentRowChanged(int row);
    TForm1 &f;
    bool m_filling = false;
};

} // namespace folivo
