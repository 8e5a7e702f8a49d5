#include "notes/StackSort.h"

#include "dialogs/TextRoutines.h"
#include "store/StackFile.h"
#include "store/StackState.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace folivo {

namespace {

// Where the key of a note begins (0-based): right after the first occurrence of the
// symbol. A note without the symbol starts its key at (1-based) position L, the
// length of the symbol, as the program always did; without a symbol at the start.
qsizetype keyStart(const QString &note, const QString &symbol)
{
    if (symbol.isEmpty())
        return 0;
    const qsizetype at = note.indexOf(symbol);
    if (at >= 0)
        return at + symbol.size();
    return std::max<qsizetype>(0, symbol.size() - 1);
}

int depthOf(const QString &depth, int fallback)
{
    bool ok = false;
    const int n = depth.trimmed().toInt(&ok);
    return ok && n >= 0 ? n : fallback;
}

QString cutAt(QString text, QChar c)
{
    const qsizetype at = text.indexOf(c);
    if (at >= 0)
        text.truncate(at);
    return text;
}

// The sort compares keys with the letters A to Z folded, nothing else.
QString foldAsciiLetters(QString text)
{
    for (QChar &c : text) {
        const char16_t u = c.unicode();
        if (u >= u'A' && u <= u'Z')
            c = QChar(char16_t(u + 32));
    }
    return text;
}

} // namespace

QString NumericSortKey(double value)
{
    const double x = 9999999999.0 - value;
    const bool negative = x < 0;
    QString text = QString::number(negative ? -x : x, 'f', 13);
    const qsizetype point = text.indexOf(u'.');
    const qsizetype integerDigits = point < 0 ? text.size() : point;
    if (integerDigits < 12)
        text.prepend(QString(12 - integerDigits, u'0'));
    if (negative)
        text.prepend(u'-');
    return text;
}

QString SortKey(const QString &note, const SortOptions &options, const LooseDateReader &readDate)
{
    const qsizetype start = keyStart(note, options.symbol);
    QString key;
    switch (options.kind) {
    case KeyKind::Alphanumeric: {
        const int n = depthOf(options.depth, 30);
        if (options.symbol.isEmpty() && !options.bookmarkMarker.isEmpty()
            && note.startsWith(options.bookmarkMarker))
            key = note.mid(1, n);
        else
            key = note.mid(start, n);
        break;
    }
    case KeyKind::Numeric: {
        const int n = depthOf(options.depth, 10);
        const QString number = ExtractNumber(note.mid(start, n));
        bool ok = false;
        const double v = number.isEmpty() ? 0.0 : NumberValue(number, &ok);
        key = NumericSortKey(ok ? v : 0.0);
        break;
    }
    case KeyKind::Date: {
        QString text = note.mid(start);
        text = cutAt(std::move(text), u' ');
        text = cutAt(std::move(text), u'\t');
        text = cutAt(std::move(text), kNoteBreak);
        if (!text.isEmpty() && !options.symbol.isEmpty() && QStringView(text).left(1) == options.symbol)
            text.remove(0, 1);
        const int k = std::max(0, options.dateFormatLength);
        const QString d = text.left(k);
        QString rest = text.mid(k);
        while (!rest.isEmpty() && rest.back() == u' ')
            rest.chop(1);
        const QString date = readDate ? readDate(d, false) : QString();
        if (!date.isEmpty())
            key = date + rest;
        break;
    }
    }
    key = cutAt(std::move(key), kNoteBreak);
    key.replace(u'\t', u' ');
    return key;
}

QList<int> SortOrder(const QStringList &notes, const SortOptions &options, const LooseDateReader &readDate)
{
    const int n = int(notes.size());
    std::vector<QString> keys;
    keys.reserve(n);
    for (const QString &note : notes)
        keys.push_back(foldAsciiLetters(SortKey(note, options, readDate)));
    QList<int> order(n);
    for (int i = 0; i < n; ++i)
        order[i] = i;
    if (options.ascending)
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] < keys[b]; });
    else
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[b] < keys[a]; });
    return order;
}

static void rebuildInOrder(StackState &stack, const QList<int> &order)
{
    QStringList sorted;
    sorted.reserve(order.size());
    for (int i : order)
        sorted.append(std::move(stack.NoteLines[i]));
    stack.load(std::move(sorted));
}

void SortStack(StackState &stack, const SortOptions &options, const LooseDateReader &readDate)
{
    rebuildInOrder(stack, SortOrder(stack.NoteLines, options, readDate));
}

int DeleteDuplicates(StackState &stack)
{
    const int n = stack.count();
    // The plain "C" locale has no collation of its own (and would compare case);
    // such a system gets the English order, as its counts get English digits.
    QLocale locale = QLocale::system();
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    QCollator collator{locale};
    collator.setCaseSensitivity(Qt::CaseInsensitive);

    struct Entry {
        QCollatorSortKey key;
        QString folded;
        int index;
    };
    std::vector<Entry> entries;
    entries.reserve(n);
    for (int i = 0; i < n; ++i) {
        const QString &note = stack.NoteLines.at(i);
        entries.push_back(Entry{collator.sortKey(note), note.toCaseFolded(), i});
    }
    // Equal collation keys are ordered by the folded text, so that notes equal apart
    // from case lie side by side; the stable sort keeps their stack order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        const int c = a.key.compare(b.key);
        if (c != 0)
            return c < 0;
        return a.folded < b.folded;
    });

    QList<int> order;
    order.reserve(n);
    const Entry *previous = nullptr;
    for (const Entry &e : entries) {
        // The collation ignores some characters altogether (U+007F, the line break
        // inside a note, among them); such notes differ and both stay.
        if (previous && previous->folded == e.folded && previous->key.compare(e.key) == 0)
            continue;
        order.append(e.index);
        previous = &e;
    }
    const int removed = n - int(order.size());
    rebuildInOrder(stack, order);
    return removed;
}

} // namespace folivo
