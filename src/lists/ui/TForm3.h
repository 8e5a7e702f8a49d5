#pragma once
// The small list window: one column of rows to choose from. The caller picks the
// mode: stack chooser (1), last visits (2), clipboard history (4) or filter
// history (5). Enter or a double click chooses the selected row, Ctrl+Enter (when
// the caller allows it) chooses it with the mark "*", Esc closes without a choice.
// In modes 2, 4 and 5 rows can be deleted; the caller removes the entry of its
// list in onDeleteRow / onDeleteAll.

#include <QDialog>
#include <QKeySequence>
#include <QStringList>

#include <functional>

class QAction;
class QListWidget;
class QMenu;

namespace folivo {

class TForm3 final : public QDialog {
    Q_OBJECT
public:
    enum Mode : int { StackChooser = 1, LastVisitsMode = 2, ClipboardHistory = 4, FilterHistory = 5 };

    TForm3(int mode, const QString &title, const QStringList &rows, QWidget *parent = nullptr);

    int mode() const { return m_mode; }
    // The row selected when the window opens (the first row when out of range).
    void setSelectedRow(int row);
    void setCtrlEnterEnabled(bool enabled) { m_ctrlEnter = enabled; }
    // The main window's help shortcut; it opens the help topic of the mode.
    void setHelpKey(const QKeySequence &key);
    void setGridLines(bool on);
    // Centres the window on the owner (on the screen without one).
    void centre();

    // Help topic of a mode: 8 stack chooser, 7 last visits, 9 the histories.
    static int helpTopic(int mode);

    std::function<void(int row)> onDeleteRow;
    std::function<void()> onDeleteAll;
    std::function<void(int topic)> onHelp;

    // The result: the chosen row, -1 without a choice; in the stack chooser the
    // chosen name; the mark of Ctrl+Enter.
    int chosenRow() const { return m_chosen; }
    QString chosenName() const { return m_chosenName; }
    bool chosenWithMark() const { return m_marked; }

    QListWidget *TntListView1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *miDelete = nullptr;
    QAction *miDeleteAll = nullptr;
    QAction *miWidth = nullptr;
    QAction *miHeight = nullptr;
    QAction *miExit = nullptr;

    void miDeleteClick();
    void miDeleteAllClick();
    void miWidthClick();
    void miHeightClick();
    // Chooses the selected row and closes.
    void choose(bool withMark);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void selectFirstWhenNone();

    int m_mode;
    bool m_ctrlEnter = false;
    int m_chosen = -1;
    QString m_chosenName;
    bool m_marked = false;
    QAction *m_help = nullptr;
};

} // namespace folivo
