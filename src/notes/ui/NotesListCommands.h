#pragma once
// The notes list `VST1`: filling it from the open stack and the filter, its
// header, the type-ahead, its events and its popup menu `PopupMenu1`.

#include "workbench/NotesListPort.h"

#include <QObject>
#include <QString>

class QLabel;
class QMenu;

namespace folivo {

class Workbench;

class NotesListCommands final : public QObject, public NotesListPort {
    Q_OBJECT
public:
    explicit NotesListCommands(Workbench &workbench);

    // Builds `PopupMenu1` from the registered commands; called once the menus exist.
    void buildPopupMenu();

    void FillNotesList(int noteIndex) override;
    void PushFilterHistory() override;
    void SwitchFilterOff() override;
    int selectedNote() const override;
    void scrollToSelected() override;
    void setGroup(bool on) override;
    bool runForGroup(const QString &question, const std::function<void(int noteIndex)> &work) override;
    // The row of the list that shows a note, -1 when it is not listed.
    int rowOfNote(int noteIndex) const;
    // Selects a row and makes it the focused row, scrolled into view.
    void selectRow(int row);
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
    // The rows just listed: the selected note shown, the filter's and the
    // stack's counts in the status bar.
    void showFilled(int noteIndex, int rows);
    bool scrollToCenter() const;
    Workbench &f;
    bool m_filling = false;
};

} // namespace folivo
