/*
 * Splits edited text into entries and orders lines so that numbers inside them count by value.
 * splitLine() cuts a line at its first run of digits; CompareLineOrder() compares two such cuts
 * directly, while SortLines() prepares them for all lines and then sorts the prepared keys. Both
 * have to apply the same rules, so a change to one belongs in the other as well.
 */
#include "lists/ListText.h"

#include <algorithm>
#include <vector>

namespace folivo {

QStringList SplitListText(QStringView text)
{
    QStringList entries;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        // "a\n\nb\n" gives "a", an empty entry and "b"; start then equals the size and nothing
        // follows.
        if (c == u'\n' || c == 0x2029 || c == 0x2028) {
            entries.append(text.mid(start, i - start).toString());
            start = i + 1;
        }
    }
    if (start < text.size())
        entries.append(text.mid(start).toString());
    return entries;
}

namespace {

// The parts are views into the line and hold only while its text lives unchanged.
struct LineParts {
    QStringView head;
    QStringView digits; // without leading zeros, so that length orders first
    QStringView tail;
};

bool isDecimalDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// For "ab007x" first is 2, end is 5 and significant is 4, which gives "ab", "7" and "x". A number
// of zeros alone leaves no digits and so equals a line without a number.
LineParts splitLine(QStringView line)
{
    qsizetype first = 0;
    while (first < line.size() && !isDecimalDigit(line.at(first)))
        ++first;
    qsizetype end = first;
    while (end < line.size() && isDecimalDigit(line.at(end)))
        ++end;
    qsizetype significant = first;
    while (significant < end && line.at(significant) == u'0')
        ++significant;
    return {line.first(first), line.sliced(significant, end - significant), line.sliced(end)};
}

// Compares code unit by code unit after upper-casing; if one text is the start of the other, the
// shorter comes first.
int compareUpper(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = a.at(i).toUpper().unicode();
        const char16_t y = b.at(i).toUpper().unicode();
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace

int CompareLineOrder(QStringView a, QStringView b)
{
    const LineParts x = splitLine(a);
    const LineParts y = splitLine(b);
    if (const int head = compareUpper(x.head, y.head))
        return head;
    // numbers of any length compare without overflow: fewer significant digits is smaller
    if (x.digits.size() != y.digits.size())
        return x.digits.size() < y.digits.size() ? -1 : 1;
    // With equal lengths and no leading zeros, the order of the digit characters is the order of
    // the numbers. "a9" comes before "a10" by length already, "a19" before "a21" here.
    if (const int number = x.digits.compare(y.digits))
        return number < 0 ? -1 : 1;
    return compareUpper(x.tail, y.tail);
}

void SortLines(QStringList &lines, bool ascending)
{
    // The keys are made once per line, not once per comparison (a sort of
    // 100,000 lines compares about two million times), all in one buffer.
    struct Key {
        qsizetype head, headSize; // upper-cased as compareUpper does, in the buffer
        qsizetype tail, tailSize;
        QStringView digits; // in the line
        qsizetype index;
    };
    qsizetype total = 0;
    for (const QString &line : std::as_const(lines))
        total += line.size();
    // Heads and tails together are no longer than the lines, and QChar::toUpper() gives one unit
    // for one, so the buffer cannot run over.
    QString buffer(total, Qt::Uninitialized);
    QChar *out = buffer.data();
    qsizetype used = 0;
    const auto upper = [&](QStringView part) {
        // Returns the offset at which the part starts; its length is that of the source part.
        const qsizetype start = used;
        for (const QChar c : part)
            out[used++] = c.toUpper();
        return start;
    };
    std::vector<Key> keys;
    keys.reserve(size_t(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const LineParts parts = splitLine(lines.at(i));
        const qsizetype head = upper(parts.head);
        const qsizetype tail = upper(parts.tail);
        keys.push_back({head, parts.head.size(), tail, parts.tail.size(), parts.digits, i});
    }
    const QStringView all(buffer);
    const auto compareUnits = [](QStringView a, QStringView b) {
        const qsizetype n = std::min(a.size(), b.size());
        const char16_t *x = a.utf16();
        const char16_t *y = b.utf16();
        for (qsizetype i = 0; i < n; ++i) {
            if (x[i] != y[i])
                return x[i] < y[i] ? -1 : 1;
        }
        return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
    };
    // The same steps as CompareLineOrder(), on text that is upper-cased already.
    const auto order = [&](const Key &a, const Key &b) {
        if (const int head = compareUnits(all.sliced(a.head, a.headSize), all.sliced(b.head, b.headSize)))
            return head;
        if (a.digits.size() != b.digits.size())
            return a.digits.size() < b.digits.size() ? -1 : 1;
        if (const int number = compareUnits(a.digits, b.digits))
            return number;
        return compareUnits(all.sliced(a.tail, a.tailSize), all.sliced(b.tail, b.tailSize));
    };
    std::stable_sort(keys.begin(), keys.end(), [&order, ascending](const Key &a, const Key &b) {
        const int o = order(a, b);
        // Descending order turns the test round instead of reversing the result, which would also
        // reverse equal lines.
        return ascending ? o < 0 : o > 0;
    });
    // The digits in the keys point into the strings of lines, so lines is replaced only after the
    // sort is done.
    QStringList sorted;
    sorted.reserve(lines.size());
    for (const Key &key : keys)
        sorted.append(lines.at(key.index));
    lines = std::move(sorted);
}

} // namespace folivo
