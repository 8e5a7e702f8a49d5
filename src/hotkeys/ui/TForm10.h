#pragma once
// The Hotkeys dialog: every command of the main menu and the popup menus
// with its shortcut, changed one row at a time in the shortcut field.

#include "hotkeys/HotkeyNotes.h"

#include <QDialog>
#include <QList>

#include <functional>

class QKeySequenceEdit;
class QPushButton;
class QTreeWidget;

namespace folivo {

class TForm10 final : public QDialog {
    Q_OBJECT
public:
    explicit TForm10(const QList<HotkeyRow> &rows, QWidget *parent = nullptr);

    // The rows with the shortcuts as the user left them.
    QList<HotkeyRow> rows() const { return m_rows; }

    QTreeWidget *ListView1 = nullptr;
    QPushButton *Button6 = nullptr; // "Help"
    QPushButton *Button4 = nullptr; // "Default"
    QPushButton *Button3 = nullptr; // small "Cancel" of the shortcut field
    QKeySequenceEdit *HotKey1 = nullptr;
    QPushButton *Button5 = nullptr; // small "OK" of the shortcut field
    QPushButton *Button1 = nullptr; // "OK"
    QPushButton *Button2 = nullptr; // "Cancel"

    std::function<void()> onHelp;

    void Button5Click(); // the field's shortcut to the selected row
    void Button3Click(); // the field cleared
    void Button4Click(); // the selected row gets its default
    void deleteShortcut(); // Del: the selected row gets none

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A command can stand in several rows (a menu and a popup): all of them
    // show its one shortcut.
    void setShortcut(int row, const QString &text);
    int selectedCommandRow() const;
    void setFieldButtons(bool fieldFocused);
    QList<HotkeyRow> m_rows;
};

} // namespace folivo
