/*
 * Turns flags, filter texts and history entries into the rows and strings that a notes list
 * displays. Apart from the history, which keeps its own places and changed mark, the functions
 * hold no state and work on their arguments alone. Flags are characters, with '1' meaning listed.
 * The blanks around a delimiter carry meaning: they mark an AND filter in the filter text and are
 * dropped when the text becomes a history entry.
 */
#include "notes/FilterEngine.h"

#include <QCoreApplication>

#include <numeric>

namespace folivo {

bool IsSpecialFilter(const QString &filterText)
{
    return filterText == kFilterManually || filterText == kFilterBookmarks || filterText == kFilterAlarm
           || filterText == kFilterCompare;
}

// With the filter on, the flags "0110" give rows 1 and 2; with it off, they only supply the number
// of rows.
QList<int> ListedNotes(const QByteArray &flags, bool filterOn)
{
    const qsizetype n = flags.size();
    QList<int> rows;
    if (!filterOn) {
        rows.resize(n);
        std::iota(rows.begin(), rows.end(), 0);
        return rows;
    }
    rows.reserve(flags.count('1'));
    const char *data = flags.constData();
    for (qsizetype i = 0; i < n; ++i) {
        if (data[i] == '1')
            rows.append(int(i));
    }
    return rows;
}

void InvertFlags(QByteArray &flags)
{
    for (char &c : flags)
        c = c == '1' ? '0' : '1';
}

FilterDisplay DescribeFilter(bool filterOn, bool inverted, FilterPlace place, const QString &rowsText,
                             const QString &filterText, const QString &datePrefix)
{
    FilterDisplay d;
    // the German texts come from the translation when the language file is there
    const QString notes = rowsText + QLatin1Char(' ') + QCoreApplication::translate("folivo::FilterEngine", "Notes");
    if (!filterOn) {
        d.listHeader = datePrefix + notes;
        return d;
    }
    const QString inv = QCoreApplication::translate("folivo::FilterEngine", "inverted");
    const QString conditions = QStringLiteral("( ") + filterText + QStringLiteral(" )");
    // Set before the choice of place, so the header keeps the note count when the conditions go to
    // the menu bar or the status bar.
    d.listHeader = datePrefix + notes;
    switch (place) {
    case FilterPlace::MenuBar:
        d.menuBar = inverted ? inv + QLatin1Char(' ') + conditions : conditions;
        break;
    case FilterPlace::ListHeader:
        d.listHeader = datePrefix + notes + QStringLiteral(":  ") + (inverted ? inv + QLatin1Char(' ') : QString())
                       + conditions;
        break;
    case FilterPlace::StatusBar:
        d.statusText = QLatin1Char(' ') + (inverted ? inv + QLatin1Char(' ') : QString()) + conditions;
        d.statusIsHint = false;
        break;
    }
    return d;
}

bool IsAndFilter(const QString &filterText, const QString &delimiter)
{
    return filterText.contains(QLatin1Char(' ') + delimiter + QLatin1Char(' '));
}

QString FilterHistoryEntry(const QString &stackName, const QString &filterText, const QString &delimiter)
{
    QString terms = filterText;
    // With "&" as the delimiter, "tax & rent" is stored as "tax&rent", which IsAndFilter no longer
    // recognises until the blanks are put back.
    terms.replace(QLatin1Char(' ') + delimiter + QLatin1Char(' '), delimiter);
    return stackName + QStringLiteral("   ") + terms;
}

void SplitFilterHistoryEntry(const QString &entry, QString &stackName, QString &terms)
{
    // Later runs of three blanks stay in the terms: "A   b   c" splits into "A" and "b   c".
    const qsizetype at = entry.indexOf(QStringLiteral("   "));
    if (at < 0) {
        stackName.clear();
        terms = entry;
        return;
    }
    stackName = entry.left(at);
    terms = entry.mid(at + 3);
}

// Shrinking drops the oldest entries from the end, growing adds free places there. The other
// methods rely on the number of places staying fixed in between.
void FilterHistory::resize(int size)
{
    size = qMax(size, 5);
    while (m_entries.size() > size)
        m_entries.removeLast();
    while (m_entries.size() < size)
        m_entries.append(QString());
}

QStringList FilterHistory::nonEmpty() const
{
    QStringList out;
    for (const QString &e : m_entries) {
        if (!e.isEmpty())
            out << e;
    }
    return out;
}

// Empty lines are skipped, so the entries close up at the front, and places left over are cleared.
// Duplicates are kept as read, and the changed mark is not touched.
void FilterHistory::load(const QStringList &lines)
{
    const int n = size();
    int place = 0;
    for (const QString &line : lines) {
        if (place >= n)
            break;
        if (line.isEmpty())
            continue;
        m_entries[place++] = line;
    }
    for (; place < n; ++place)
        m_entries[place].clear();
}

bool FilterHistory::push(const QString &entry)
{
    // An empty entry is refused because it would stand for a free place.
    if (m_entries.isEmpty() || entry.isEmpty())
        return false;
    if (m_entries.first().compare(entry, Qt::CaseInsensitive) == 0)
        return false;
    // Place d is the one given up: the duplicate's if there is one, otherwise the last. From A B C
    // D E, pushing "d" gives d A B C E, while pushing F gives F A B C D.
    qsizetype d = m_entries.size() - 1;
    for (qsizetype i = 1; i < m_entries.size(); ++i) {
        if (m_entries.at(i).compare(entry, Qt::CaseInsensitive) == 0) {
            d = i;
            break;
        }
    }
    // Runs from the back so that each entry is copied before its place is overwritten.
    for (qsizetype i = d; i > 0; --i)
        m_entries[i] = m_entries.at(i - 1);
    m_entries[0] = entry;
    changed = true;
    return true;
}

QString QuickLinkText(const QString &stackName, const QStringList &terms, const QString &delimiter)
{
    QString link = QStringLiteral("\\\\") + stackName.toLower();
    for (const QString &term : terms)
        link += delimiter + term;
    return link;
}

QString SearchLinkText(const QString &stackName, const QStringList &terms, const QString &delimiter,
                       const QString &blankMarker)
{
    QString link = QuickLinkText(stackName, terms, delimiter);
    // Works on the finished link, so blanks in the stack name are replaced as well as those in the
    // terms.
    link.replace(QLatin1Char(' '), blankMarker);
    link.replace(QLatin1Char('\t'), delimiter);
    return link;
}

bool AppendUniqueEntry(QStringList &list, const QString &entry)
{
    for (const QString &e : list) {
        if (e.compare(entry, Qt::CaseInsensitive) == 0)
            return false;
    }
    list.append(entry);
    return true;
}

int TypeAheadRow(int rowCount, int selected, QChar typed, const std::function<QString(int row)> &titleOf)
{
    // Blanks and control characters never start a search.
    if (rowCount <= 0 || typed.unicode() <= 32)
        return -1;
    const QString wanted = QString(typed).toLower();
    // Without a selection the start is the last row, so the first step lands on row 0. With 5 rows
    // and row 3 selected, the order is 4, 0, 1, 2.
    const int start = selected >= 0 && selected < rowCount ? selected : rowCount - 1;
    for (int step = 1; step <= rowCount; ++step) {
        const int row = (start + step) % rowCount;
        // Back at the selected row: it is not tested, so a sole match that is already selected
        // gives -1. Without a selection the last row is still tested.
        if (row == start && selected >= 0)
            break;
        const QString title = titleOf(row);
        if (!title.isEmpty() && QString(title.at(0)).toLower() == wanted)
            return row;
    }
    return -1;
}

} // namespace folivo
