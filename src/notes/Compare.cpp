/*
 * Reduces a note to a short key and tests that key against a threshold as text, number or date.
 * One entry point answers for a single note, the other walks a whole stack and overwrites each
 * flag. Both convert the comparison value first, so a pass over the stack parses it once. A note
 * without a readable number or date fails in both directions, so for those kinds "less than" is
 * not the complement of "greater or equal".
 */
#include "notes/Compare.h"

#include "dialogs/TextRoutines.h"
#include "store/StackFile.h"
#include "store/StackState.h"

using namespace Qt::StringLiterals;

namespace folivo {

QString CompareKey(const QString &note, const CompareOptions &options)
{
    qsizetype firstLine = note.indexOf(kNoteBreak);
    if (firstLine < 0)
        firstLine = note.size();
    QString key;
    if (!options.symbol.isEmpty()) {
        // With the symbol "$", the note line "Rent $12" is 8 long and the symbol sits at 5, so the
        // key is up to 8 characters from index 6.
        const qsizetype at = note.indexOf(options.symbol);
        if (at < 0)
            return {};
        // as many characters as the first line is long; they may run on into the next lines
        key = note.mid(at + options.symbol.size(), firstLine);
    } else {
        key = note.left(firstLine);
        // Only one marker is taken off, and only when no symbol is set.
        if (!options.bookmarkMarker.isEmpty() && key.startsWith(options.bookmarkMarker))
            key.remove(0, options.bookmarkMarker.size());
    }
    key.replace(u'\t', u' ');
    return key;
}

namespace {

// Compares prepared keys with the comparison value; `valueDate` is the value read
// as a date (only for dates).
bool matches(const QString &key, const CompareOptions &options, double valueNumber, const QString &valueDate,
             const LooseDateReader &readDate)
{
    switch (options.kind) {
    case KeyKind::Alphanumeric: {
        // An empty key takes part here: it sorts below any non-empty value, so a note lacking the
        // symbol passes "less than".
        const QString lower = key.toLower();
        const QString value = options.value.toLower();
        return options.greaterOrEqual ? !(lower < value) : lower < value;
    }
    case KeyKind::Numeric: {
        const QString number = ExtractNumber(key);
        if (number.isEmpty())
            return false;
        const double v = NumberValue(number);
        return options.greaterOrEqual ? v >= valueNumber : v < valueNumber;
    }
    case KeyKind::Date: {
        // The date has to begin the key, because only dateFormatLength characters reach the
        // reader. The results are compared as strings, which gives the order in time only if the
        // reader returns texts that sort that way.
        const QString date = readDate ? readDate(key.left(options.dateFormatLength), false) : QString();
        if (date.isEmpty())
            return false;
        return options.greaterOrEqual ? !(date < valueDate) : date < valueDate;
    }
    }
    return false;
}

QString valueDateOf(const CompareOptions &options, const LooseDateReader &readDate)
{
    if (options.kind != KeyKind::Date || !readDate)
        return {};
    return readDate(options.value.left(options.dateFormatLength), false);
}

} // namespace

bool CompareMatches(const QString &note, const CompareOptions &options, const LooseDateReader &readDate)
{
    const double valueNumber = options.kind == KeyKind::Numeric ? NumberValue(options.value) : 0.0;
    return matches(CompareKey(note, options), options, valueNumber, valueDateOf(options, readDate), readDate);
}

int SetCompareFlags(StackState &stack, const CompareOptions &options, const LooseDateReader &readDate)
{
    const double valueNumber = options.kind == KeyKind::Numeric ? NumberValue(options.value) : 0.0;
    const QString valueDate = valueDateOf(options, readDate);
    int flagged = 0;
    for (int i = 0; i < stack.count(); ++i) {
        const bool on = matches(CompareKey(stack.NoteLines.at(i), options), options, valueNumber, valueDate, readDate);
        stack.setFlag(i, on);
        flagged += on ? 1 : 0;
    }
    return flagged;
}

} // namespace folivo
