/*
 * Finds, adds, selects and reads rows of the stacks list. The tree widget itself holds the data:
 * names are looked up by a linear search at each call, so a row number is good only until the list
 * changes.
 */
#include "app/ui/StacksListCommands.h"

#include "app/ui/TForm1.h"

#include <QTreeWidget>

namespace folivo {

StacksListCommands::StacksListCommands(TForm1 &form) : f(form) {}

int StacksListCommands::FindStackEntry(const QString &name) const
{
    // The comparison is case-sensitive, and the first of several equal names wins.
    for (int i = 0; i < f.TntListView2->topLevelItemCount(); ++i) {
        if (f.TntListView2->topLevelItem(i)->text(NameColumn) == name)
            return i;
    }
    return -1;
}

QTreeWidgetItem *StacksListCommands::addStackEntry(const QString &name, const QString &comment, const QString &count)
{
    auto *item = new QTreeWidgetItem(f.TntListView2, QStringList{name, comment, count});
    item->setTextAlignment(CountColumn, Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

void StacksListCommands::selectStackEntry(const QString &name)
{
    int row = FindStackEntry(name);
    if (row < 0)
        row = 0;
    // Null when the list is empty, as even the fallback row 0 does not exist then.
    QTreeWidgetItem *item = f.TntListView2->topLevelItem(row);
    if (!item)
        return;
    f.TntListView2->setCurrentItem(item);
    f.TntListView2->scrollToItem(item);
}

void StacksListCommands::setEntryCount(const QString &name, const QString &count)
{
    const int row = FindStackEntry(name);
    if (row >= 0)
        f.TntListView2->topLevelItem(row)->setText(CountColumn, count);
}

QString StacksListCommands::entryCount(int row) const
{
    // A row outside the list, such as -1 from selectedRow, gives an empty string.
    QTreeWidgetItem *item = f.TntListView2->topLevelItem(row);
    return item ? item->text(CountColumn) : QString();
}

int StacksListCommands::selectedRow() const
{
    QTreeWidgetItem *item = f.TntListView2->currentItem();
    return item ? f.TntListView2->indexOfTopLevelItem(item) : -1;
}

} // namespace folivo
