#pragma once
// The comparison filter: flags every note whose key (the text, number or date
// after a symbol) compares to a given value.

#include "notes/StackSort.h"

#include <QString>

namespace folivo {

class StackState;

struct CompareOptions {
    QString symbol;
    KeyKind kind = KeyKind::Date;
    bool greaterOrEqual = true; // ">=    greater or equal"; otherwise "<      less than "
    QString value;              // the comparison value
    QString bookmarkMarker = QStringLiteral("+");
    int dateFormatLength = 10;
};

// The text the note is compared by: with a symbol, as many characters after its
// first occurrence as the note's first line is long (empty when the note lacks
// the symbol); without one, the first line without a leading bookmark marker.
// Tabs become blanks.
QString CompareKey(const QString &note, const CompareOptions &options);
bool CompareMatches(const QString &note, const CompareOptions &options, const LooseDateReader &readDate);
// Sets every flag of the stack by the comparison; returns the number of notes flagged.
int SetCompareFlags(StackState &stack, const CompareOptions &options, const LooseDateReader &readDate);

} // namespace folivo
