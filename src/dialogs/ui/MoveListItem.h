#pragma once
// Moving one entry of a list widget to another place, with all its columns and data.

class QListWidget;
class QTreeWidget;

namespace folivo {

// The top-level entry at from is created anew, with all its columns, data, flags and
// children, in front of the entry that stands at to before the move (at the end when
// to is the number of entries); the old entry is removed. The list is not redrawn in
// between. A selected or current entry stays selected or current at its new place.
// So: 0 moves an entry to the top, from - 1 one place up, from + 2 one place down and
// the number of entries to the end. Returns false (and changes nothing) when from or
// to lies outside the list.
bool MoveListItem(QTreeWidget *list, int from, int to);
bool MoveListItem(QListWidget *list, int from, int to);

} // namespace folivo
