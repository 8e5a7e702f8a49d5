#include "notes/StackSort.h"

#include "dialogs/TextRoutines.h"
#include "store/StackFile.h"
#include "store/StackState.h"

#include <QCollator>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <optional>
#include <thread>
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
    const auto upper = [](QChar c) { return c.unicode() >= u'A' && c.unicode() <= u'Z'; };
    if (std::none_of(text.cbegin(), text.cend(), upper))
        return text;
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

namespace {

// The value v of the number a numeric key is made of: the first number in the n
// characters after the symbol; 0 when there is none or it is not a number.
double numericValue(const QString &note, const SortOptions &options)
{
    const int n = depthOf(options.depth, 10);
    const QStringView part = QStringView(note).mid(std::min(keyStart(note, options.symbol), note.size()), n);
    const auto isNumberChar = [](QChar c) { return c == u'-' || c == u'.' || (c >= u'0' && c <= u'9'); };
    qsizetype from = 0;
    while (from < part.size() && !isNumberChar(part.at(from)))
        ++from;
    qsizetype to = from;
    while (to < part.size() && isNumberChar(part.at(to)))
        ++to;
    if (to == from)
        return 0.0;
    bool ok = false;
    const double v = NumberValue(part.mid(from, to - from).toString(), &ok);
    return ok ? v : 0.0;
}

// The key as text, before the line-break cut and the tab rule.
QString rawKey(const QString &note, const SortOptions &options, const LooseDateReader &readDate)
{
    const qsizetype start = std::min(keyStart(note, options.symbol), note.size());
    switch (options.kind) {
    case KeyKind::Alphanumeric: {
        const int n = depthOf(options.depth, 30);
        if (options.symbol.isEmpty() && !options.bookmarkMarker.isEmpty() && note.startsWith(options.bookmarkMarker))
            return note.mid(1, n);
        return note.mid(start, n);
    }
    case KeyKind::Numeric:
        return NumericSortKey(numericValue(note, options));
    case KeyKind::Date: {
        QStringView text = QStringView(note).mid(start);
        for (QChar stop : {QChar(u' '), QChar(u'\t'), kNoteBreak}) {
            const qsizetype at = text.indexOf(stop);
            if (at >= 0)
                text = text.left(at);
        }
        if (!text.isEmpty() && !options.symbol.isEmpty() && text.left(1) == options.symbol)
            text = text.mid(1);
        const int k = std::max(0, options.dateFormatLength);
        const QStringView d = text.left(k);
        QStringView rest = text.mid(std::min<qsizetype>(k, text.size()));
        while (!rest.isEmpty() && rest.back() == u' ')
            rest.chop(1);
        const QString date = readDate ? readDate(d.toString(), false) : QString();
        if (date.isEmpty())
            return {};
        return date + rest.toString();
    }
    }
    return {};
}

} // namespace

QString SortKey(const QString &note, const SortOptions &options, const LooseDateReader &readDate)
{
    QString key = cutAt(rawKey(note, options, readDate), kNoteBreak);
    key.replace(u'\t', u' ');
    return key;
}

QList<int> SortOrder(const QStringList &notes, const SortOptions &options, const LooseDateReader &readDate)
{
    const int n = int(notes.size());
    QList<int> order(n);
    for (int i = 0; i < n; ++i)
        order[i] = i;
    if (options.kind == KeyKind::Numeric) {
        // The numeric key text (9999999999 - v, of one length) orders like the
        // number it holds, so the numbers themselves are sorted.
        std::vector<double> keys;
        keys.reserve(n);
        for (const QString &note : notes)
            keys.push_back(9999999999.0 - numericValue(note, options));
        if (options.ascending)
            std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] < keys[b]; });
        else
            std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[b] < keys[a]; });
        return order;
    }
    // Many notes carry the same date: each date text is read once.
    QHash<QString, QString> dates;
    const LooseDateReader cachedDate = [&](const QString &text, bool fill) {
        auto it = dates.constFind(text);
        if (it == dates.constEnd())
            it = dates.insert(text, readDate ? readDate(text, fill) : QString());
        return it.value();
    };
    const LooseDateReader &reader = options.kind == KeyKind::Date ? cachedDate : readDate;
    std::vector<QString> keys;
    keys.reserve(n);
    for (const QString &note : notes)
        keys.push_back(foldAsciiLetters(SortKey(note, options, reader)));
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

// Characters of a note whose collation key orders it before the whole note is compared.
constexpr int kSortKeyHead = 24;

// A hash of the text with its letters case-folded, so that notes equal apart from
// case meet in one bucket.
static size_t foldedHash(const QString &text)
{
    size_t h = 14695981039346656037ull;
    for (QChar c : text) {
        char16_t u = c.unicode();
        if (u < 0x80) {
            if (u >= u'A' && u <= u'Z')
                u += 32;
        } else if (!c.isSurrogate()) {
            u = char16_t(QChar::toCaseFolded(u));
        }
        h ^= u;
        h *= 1099511628211ull;
    }
    return h;
}

int DeleteDuplicates(StackState &stack)
{
    const int n = stack.count();
    const QStringList &notes = stack.NoteLines;

    // 1. Of notes equal apart from letter case only the first in stack order stays.
    //    (The locale collation alone would also merge notes that differ only in
    //    characters it ignores, U+007F, the line break inside a note, among them.)
    std::vector<std::pair<size_t, int>> hashed(n);
    const auto hashRange = [&](int from, int to) {
        for (int i = from; i < to; ++i)
            hashed[i] = {foldedHash(notes.at(i)), i};
    };
    std::thread otherHalf(hashRange, n / 2, n);
    hashRange(0, n / 2);
    otherHalf.join();
    std::sort(hashed.begin(), hashed.end());
    std::vector<char> keep(n, 1);
    for (size_t run = 0; run < hashed.size();) {
        size_t end = run + 1;
        while (end < hashed.size() && hashed[end].first == hashed[run].first)
            ++end;
        for (size_t a = run; a < end; ++a) {
            if (!keep[hashed[a].second])
                continue;
            for (size_t b = a + 1; b < end; ++b) {
                if (keep[hashed[b].second]
                    && notes.at(hashed[a].second).compare(notes.at(hashed[b].second), Qt::CaseInsensitive) == 0)
                    keep[hashed[b].second] = 0;
            }
        }
        run = end;
    }

    // 2. The rest in the order of the user's locale, ignoring case. The plain "C"
    //    locale has no collation of its own (and would compare case); such a
    //    system gets the English order, as its counts get English digits.
    QLocale locale = QLocale::system();
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    QCollator collator{locale};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QList<int> order;
    order.reserve(n);
    for (int i = 0; i < n; ++i) {
        if (keep[i])
            order.append(i);
    }
    // The sort keys of the first characters order most notes; only notes that
    // begin alike are compared whole. Notes the collation holds equal keep their
    // stack order.
    // The keys are made on two threads, each with a collator of its own.
    std::vector<std::optional<QCollatorSortKey>> heads(n);
    const auto makeHeads = [&](int from, int to) {
        QCollator own{locale};
        own.setCaseSensitivity(Qt::CaseInsensitive);
        for (int i = from; i < to; ++i)
            heads[i].emplace(own.sortKey(keep[i] ? notes.at(i).left(kSortKeyHead) : QString()));
    };
    const int half = n / 2;
    std::thread other(makeHeads, half, n);
    makeHeads(0, half);
    other.join();
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        int c = heads[a]->compare(*heads[b]);
        if (c == 0)
            c = collator.compare(notes.at(a), notes.at(b));
        return c != 0 ? c < 0 : a < b;
    });

    const int removed = n - int(order.size());
    rebuildInOrder(stack, order);
    return removed;
}

} // namespace folivo
