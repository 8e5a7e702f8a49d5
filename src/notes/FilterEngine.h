#pragma once
// The filter of the notes list as plain data: which notes are listed, the texts
// that describe the filter, the filter history, the links made from a search
// filter and the type-ahead of the list.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace folivo {

// The four texts that mark a special filter instead of search terms.
inline const QString kFilterManually = QStringLiteral("manually");
inline const QString kFilterBookmarks = QStringLiteral("Bookmarks");
inline const QString kFilterAlarm = QStringLiteral("Alarm");
inline const QString kFilterCompare = QStringLiteral("Compare");

bool IsSpecialFilter(const QString &filterText);

// The note indexes the list shows: the flagged notes while the filter is on,
// every note otherwise.
QList<int> ListedNotes(const QByteArray &flags, bool filterOn);

// Flips every flag: '1' becomes '0', anything else '1'.
void InvertFlags(QByteArray &flags);

// Where the filter conditions are shown ("fil").
enum class FilterPlace { MenuBar = 1, ListHeader = 2, StatusBar = 3 };

struct FilterDisplay {
    QString menuBar;    // caption of `FilterA`
    QString listHeader; // header of the notes list
    QString statusText; // status field 10; empty = the status bar's hint text
    bool statusIsHint = true;
};

// The texts of the menu bar entry, the list header and status field 10 for a
// list of `rows` rows. datePrefix is put in front of the list header (empty when
// the date is shown in the menu bar).
FilterDisplay DescribeFilter(bool filterOn, bool inverted, FilterPlace place, const QString &rowsText,
                             const QString &filterText, const QString &datePrefix);

// An AND filter of at least two terms: its text holds blank + delimiter + blank.
bool IsAndFilter(const QString &filterText, const QString &delimiter);
// The entry of the filter history: stack name, three blanks, the terms joined by
// the delimiter alone.
QString FilterHistoryEntry(const QString &stackName, const QString &filterText, const QString &delimiter);
// Splits an entry at its first three blanks; no three blanks: the whole entry
// is the terms.
void SplitFilterHistoryEntry(const QString &entry, QString &stackName, QString &terms);

// A fixed number of places, most recent first; empty texts are free places.
class FilterHistory final {
public:
    explicit FilterHistory(int size = 30) { resize(size); }
    // Keeps at least five places.
    void resize(int size);
    int size() const { return int(m_entries.size()); }
    const QStringList &entries() const { return m_entries; }
    QStringList nonEmpty() const;
    // Fills the places from a file's lines, at most size() of them.
    void load(const QStringList &lines);
    // Puts entry at position 0. An entry equal to the first (ignoring case)
    // changes nothing; an equal entry further down is moved up, otherwise the last
    // place drops out. Returns whether anything changed.
    bool push(const QString &entry);
    bool changed = false;

private:
    QStringList m_entries;
};

// "\\" + stack name in lower case + delimiter + term for each term, blanks as
// the blank marker and tabs as the delimiter: a search link for the clipboard.
QString SearchLinkText(const QString &stackName, const QStringList &terms, const QString &delimiter,
                       const QString &blankMarker);
// The same without replacing blanks or tabs: an entry of the Links list.
QString QuickLinkText(const QString &stackName, const QStringList &terms, const QString &delimiter);
// Appends entry unless an equal one (ignoring case) is there; true when added.
bool AppendUniqueEntry(QStringList &list, const QString &entry);

// Type-ahead: the row after `selected`, wrapping at the end, whose title's first
// character lower-cased equals typed lower-cased; -1 when none (the selection stays).
int TypeAheadRow(int rowCount, int selected, QChar typed, const std::function<QString(int row)> &titleOf);

} // namespace folivo
