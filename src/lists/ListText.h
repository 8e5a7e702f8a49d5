#pragma once
// The text of a list as the list editor shows it, and the line order that its
// "Sort" and the editor's "Sort lines" share.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace folivo {

// The entries of an edited text: one per line. Lines end at LF, U+2029 or
// U+2028; a final line end makes no empty last entry, so an empty text has none.
QStringList SplitListText(QStringView text);

// Line order: a line is split into a head (the text before its first decimal
// digit), a number (the first run of digits, 0 without one) and a tail (the rest);
// lines compare by head, number, tail, head and tail upper-cased and by
// character code. Returns <0, 0 or >0.
int CompareLineOrder(QStringView a, QStringView b);
// Sorts in line order, ascending or descending; equal lines keep their order.
void SortLines(QStringList &lines, bool ascending);

} // namespace folivo
