/*
 * Moves one entry by inserting a clone at the target place and then deleting the original, with
 * the same steps for trees and flat lists. Repainting is held off during the swap, and the current
 * and selected state are carried over by hand. After a successful call a pointer to the old item
 * is no longer valid.
 */
#include "dialogs/ui/MoveListItem.h"

#include <QListWidget>
#include <QTreeWidget>

namespace folivo {

// In both versions the new entry becomes current before the old one goes, so the
// list never jumps to a neighbour in between.

bool MoveListItem(QTreeWidget *list, int from, int to)
{
    const int count = list ? list->topLevelItemCount() : 0;
    if (!list || from < 0 || from >= count || to < 0 || to > count)
        return false;
    const bool updates = list->updatesEnabled();
    list->setUpdatesEnabled(false);
    QTreeWidgetItem *old = list->topLevelItem(from);
    const bool wasCurrent = list->currentItem() == old;
    const bool wasSelected = old->isSelected();
    const int column = list->currentColumn();
    QTreeWidgetItem *copy = old->clone();
    list->insertTopLevelItem(to, copy);
    // Expansion is kept by the view, so it can be set only once the copy is in the tree.
    copy->setExpanded(old->isExpanded());
    if (wasCurrent)
        list->setCurrentItem(copy, column < 0 ? 0 : column, QItemSelectionModel::NoUpdate);
    copy->setSelected(wasSelected);
    // Inserting at or before from pushed the old entry down by one: from 2, to 0 leaves it at 3.
    // With to 4 it is still at 2, and taking it out lets the copy settle at 3.
    delete list->takeTopLevelItem(to <= from ? from + 1 : from);
    list->setUpdatesEnabled(updates);
    return true;
}

bool MoveListItem(QListWidget *list, int from, int to)
{
    const int count = list ? list->count() : 0;
    if (!list || from < 0 || from >= count || to < 0 || to > count)
        return false;
    const bool updates = list->updatesEnabled();
    list->setUpdatesEnabled(false);
    QListWidgetItem *old = list->item(from);
    const bool wasCurrent = list->currentItem() == old;
    const bool wasSelected = old->isSelected();
    QListWidgetItem *copy = old->clone();
    list->insertItem(to, copy);
    if (wasCurrent)
        list->setCurrentItem(copy, QItemSelectionModel::NoUpdate);
    copy->setSelected(wasSelected);
    delete list->takeItem(to <= from ? from + 1 : from);
    list->setUpdatesEnabled(updates);
    return true;
}

} // namespace folivo
