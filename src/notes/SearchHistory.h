#pragma once
// The search histories kept in "SearchHistory.fvl": the global search field, the
// search field and the two boxes of the replace dialog, each a list of terms,
// most recent first. The file holds four blocks of N lines (padded with empty
// lines) and N itself in the last line.

#include <QString>
#include <QStringList>

#include <array>

namespace folivo {

struct SearchHistory {
    enum Block { GlobalSearch = 0, Search = 1, ReplaceSearch = 2, ReplaceWith = 3 };
    std::array<QStringList, 4> blocks;

    QStringList &operator[](Block b) { return blocks[size_t(b)]; }
    const QStringList &operator[](Block b) const { return blocks[size_t(b)]; }
};

// The smallest and the default size of a block ("hmx").
inline constexpr int kMinHistorySize = 5;
inline constexpr int kDefaultHistorySize = 30;

// Puts term on top of items; an item equal to it ignoring case is removed first.
// An empty term changes nothing.
void PushHistoryItem(QStringList &items, const QString &term);

// The lines of the file for block size size (below 5 counts as 5).
QStringList SearchHistoryLines(const SearchHistory &history, int size);
// Reads the lines of the file. The block size is the number in the last line
// (size when it is missing or not a number); each block keeps at most size
// non-empty lines.
SearchHistory ParseSearchHistory(const QStringList &lines, int size);

// A missing file gives empty histories and true.
bool LoadSearchHistory(const QString &path, int size, SearchHistory &history, QString *error = nullptr);
bool SaveSearchHistory(const QString &path, int size, const SearchHistory &history, QString *error = nullptr);

// The place of the file by setting "his": 0 none (empty), 1 the program folder,
// 2 the data folder.
QString SearchHistoryPath(int his, const QString &programFolder, const QString &dataFolder);

} // namespace folivo
