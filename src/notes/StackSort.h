#pragma once
// Sorting the whole stack by a key taken from each note (text, number or date
// after a symbol) and removing duplicate notes. The keys are made once per note;
// only note indexes are reordered and the note lines are copied once at the end.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace folivo {

class StackState;

// What a key is read as.
enum class KeyKind { Alphanumeric, Numeric, Date };

// Reads a loosely written date ("24.12.2025", "24/12/2025" ...) as "yyyymmdd", the
// empty text when there is none; `fill` takes a missing month and year from today.
using LooseDateReader = std::function<QString(const QString &text, bool fill)>;

struct SortOptions {
    QString symbol;          // the key starts right after its first occurrence
    KeyKind kind = KeyKind::Alphanumeric;
    bool ascending = true;   // "ascending ( >= )"
    QString depth;           // characters of the key; empty or no number: 30 / 10
    QString bookmarkMarker = QStringLiteral("+");
    int dateFormatLength = 10; // length of the date format, "dd.mm.yyyy"
};

// The key of one note.
QString SortKey(const QString &note, const SortOptions &options, const LooseDateReader &readDate);
// The note indexes in sorted order (notes of equal key keep their stack order).
QList<int> SortOrder(const QStringList &notes, const SortOptions &options, const LooseDateReader &readDate);
// Reorders the notes of the stack; every flag becomes "0".
void SortStack(StackState &stack, const SortOptions &options, const LooseDateReader &readDate);

// Sorts the notes in the order of the user's locale, ignoring case, and keeps of
// several equal notes only the first in stack order; every flag becomes "0".
// Notes count as equal when they are equal apart from letter case. Returns the
// number of notes removed.
int DeleteDuplicates(StackState &stack);

// 9999999999 - value, with at least 12 integer digits and 13 decimals, so that the
// keys of larger numbers come first in text order.
QString NumericSortKey(double value);

} // namespace folivo
