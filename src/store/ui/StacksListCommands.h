#pragma once
// The stacks list `TntListView2`: three columns (name, comment, note count), its
// file "Stacks.fvl", its context menu `PopupMenu2` (new, edit, delete, move, sort,
// reload, single click), opening the selected stack, "Open" and "Home".

#include "store/StacksListFile.h"
#include "workbench/ListWindow.h"

#include <QList>
#include <QObject>
#include <QString>

class QMenu;
class QTreeWidgetItem;

namespace folivo {

class Workbench;

class StacksListCommands final : public QObject {
    Q_OBJECT
public:
    enum Column { NameColumn = 0, CommentColumn = 1, CountColumn = 2 };
    explicit StacksListCommands(Workbench &workbench);

    void registerCommands();

    // The row of the first entry whose name equals name ignoring case, -1 when
    // there is none.
    int FindStackEntry(const QString &name) const;
    // Appends an entry at the end of the list.
    QTreeWidgetItem *addStackEntry(const QString &name, const QString &comment, const QString &count);
    // Selects the entry of the stack (the first entry when there is none),
    // focused and scrolled into view.
    void selectStackEntry(const QString &name);
    void setEntryCount(const QString &name, const QString &count);
    void setRowCount(int row, const QString &count);
    // The entry of the open stack: in the data folder the one of its file
    // (whose name may hold a blank), else the one of its name; -1 when none.
    int openStackEntry() const;
    // Selects it (the first entry when there is none).
    void selectOpenStackEntry();
    QString entryCount(int row) const;
    int selectedRow() const;
    int entryCountInList() const;
    StackEntry entry(int row) const;
    QList<StackEntry> entries() const;
    void setEntries(const QList<StackEntry> &entries);
    // Its name starts with the separator symbol "sep".
    bool isHeadline(const QString &name) const;
    // The names of the stacks without the headlines, in list order.
    QStringList stackNames() const;
    // The stack chooser (the list window in stack mode): the stacks without
    // headlines, the stack named by "tmp" preselected, else the first.
    ListWindowResult chooseStack(const QString &title);

    // At start: the entries of "Stacks.fvl" (lines of missing stacks dropped).
    // False when the file does not exist.
    bool LoadStacksList();
    // At the end: writes "Stacks.fvl" from the list.
    bool SaveStacksList();

    // Enter, double click and (with "Single click") a click.
    void openSelectedStack();

    void miTop2Click();
    void miUp2Click();
    void miDown2Click();
    void miBottom2Click();
    void miSort2Click();
    void miReload2Click();
    void miStkNeuClick();
    void miStkMutClick();
    void miStkDelClick();
    void sc2Click();
    // "Single click" (setting "sc2"): a click opens the stack.
    bool singleClick() const;
    void miOpenClick();
    void miHomeClick();
    // Esc in the stacks list.
    void backToNotesList();

    QMenu *PopupMenu2 = nullptr; // the list's context menu

signals:
    // An entry was deleted: what refers to its stack is stale.
    void entryDeleted(const QString &name);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void moveSelected(int target);
    void selectRow(int row);
    void selectFirstWhenNone();
    void refreshFolderPanel();
    void fitColumns();
    QTreeWidgetItem *makeItem(const StackEntry &entry) const;
    Workbench &f;
};

} // namespace folivo
