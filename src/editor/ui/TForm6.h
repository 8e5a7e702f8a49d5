#pragma once
// The picker window: the rows of the picker list, one text snippet each. Enter
// or a double click picks the selected row (the first when none is selected)
// and closes; Esc closes without a pick. Rows can be moved and deleted; the
// owner takes the rows back when the list changed.

#include <QDialog>
#include <QKeySequence>
#include <QStringList>

#include <functional>

class QAction;
class QListWidget;
class QMenu;

namespace folivo {

class TForm6 final : public QDialog {
    Q_OBJECT
public:
    explicit TForm6(QWidget *parent = nullptr);

    // Shows these rows, the first selected; clears the pick and the change mark.
    void setRows(const QStringList &rows);
    QStringList rows() const;
    // Rows were moved or deleted since setRows.
    bool changed() const { return m_changed; }
    // The picked row, -1 without a pick.
    int pickedRow() const { return m_picked; }

    void setGridLines(bool on);
    // The main window's help shortcut; it opens the help topic 9.
    void setHelpKey(const QKeySequence &key);
    // Centres the window on the owner (on the screen without one).
    void centre();
    std::function<void(int topic)> onHelp;

    QListWidget *TntListView1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *miUp = nullptr;
    QAction *miDown = nullptr;
    QAction *miDelete = nullptr;
    QAction *miWidth = nullptr;
    QAction *miHeight = nullptr;
    QAction *miExit = nullptr;

    void miUpClick();
    void miDownClick();
    void miDeleteClick();
    void miWidthClick();
    void miHeightClick();
    // Picks the selected row and closes; nothing on an empty list.
    void pick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void moveRow(int by);
    void selectRow(int row);
    void selectFirstWhenNone();

    bool m_changed = false;
    int m_picked = -1;
    QAction *m_help = nullptr;
};

} // namespace folivo
