#include "lists/ListText.h"

#include <algorithm>

namespace folivo {

QStringList SplitListText(QStringView text)
{
    QStringList entries;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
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

struct LineParts {
    QStringView head;
    QStringView digits; // without leading zeros, so that length orders first
    QStringView tail;
};

bool isDecimalDigit(QChar c) { return c >= u'0' && c <= u'9'; }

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
    if (const int number = x.digits.compare(y.digits))
        return number < 0 ? -1 : 1;
    return compareUpper(x.tail, y.tail);
}

void SortLines(QStringList &lines, bool ascending)
{
    std::stable_sort(lines.begin(), lines.end(), [ascending](const QString &a, const QString &b) {
        const int order = CompareLineOrder(a, b);
        return ascending ? order < 0 : order > 0;
    });
}

} // namespace folivo
