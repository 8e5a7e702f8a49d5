#pragma once
// The notes list `VST1`: filling it from the open stack and the filter, its
// header, the type-ahead, its events and its popup menu `PopupMenu1`.

#include <QObject>
#include <QString>

class QLabel;
class QMenu;

namespace folivo {

class TForm1;

class NotesListCommands final : public QObject {
    Q_OBJECT
public:
    explicit NotesListCommands(TForm1 &form);

    // Builds `PopupMenu1` from the registered commands; called once the menus exist.
    void buildPopupMenu();

    // Lists the notes that pass the filter (all notes while it is off), selects
    // the row of noteIndex (the first row when it is not listed) and shows it.
    void FillNotesList(int noteIndex);
    // Records the active AND filter in the filter history.
    void PushFilterHistory();
    // Records an active filter in the history and switches it off.
    void SwitchFilterOff();
    // The note of the selected row, -1 when nothing is selected.
    int selectedNote() const;
    // The row of the list that shows a note, -1 when it is not listed.
    int rowOfNote(int noteIndex) const;
    // Selects a row and makes it the focused row, scrolled into view.
    void selectRow(int row);
    // Scrolls the selected row into view (to the centre with "Scroll to the center").
    void scrollToSelected();
    // Texts of the header and status for the current list and filter.
    void updateFilterDisplay();
    // Type-ahead: a typed character selects the next title that starts with it.
    bool VST1KeyPress(QChar typed);
    void PopupMenu1Popup();

    QLabel *header = nullptr; // the header of the notes list
    QMenu *PopupMenu1 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onCurrentRowChanged(int row);
    bool scrollToCenter() const;
    TForm1 &f;
    bool m_filling = false;
};

} // namespace folivo
