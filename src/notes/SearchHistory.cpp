/*
 * Keeps recent search terms in memory and converts them to and from the lines of a file. Saving
 * pads or cuts each block to a fixed number of lines, so a block is found by its offset alone.
 * Loading trusts the size stored in the file for the offsets and uses the caller's size only to
 * limit what is kept. Both sizes pass through the same lower limit.
 */
#include "notes/SearchHistory.h"

#include "lists/ListFile.h"

#include <QFileInfo>

namespace folivo {

namespace {
int blockSize(int size) { return size < kMinHistorySize ? kMinHistorySize : size; }
} // namespace

void PushHistoryItem(QStringList &items, const QString &term)
{
    if (term.isEmpty())
        return;
    // A repeated term moves to the top in its new spelling: "Tree" pushed onto "oak", "tree" gives
    // "Tree", "oak". The list is not shortened here; SearchHistoryLines leaves out what exceeds
    // the block.
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items.at(i).compare(term, Qt::CaseInsensitive) == 0) {
            items.removeAt(i);
            break;
        }
    }
    items.prepend(term);
}

QStringList SearchHistoryLines(const SearchHistory &history, int size)
{
    const int n = blockSize(size);
    QStringList lines;
    lines.reserve(4 * n + 1);
    for (const QStringList &block : history.blocks) {
        for (int i = 0; i < n; ++i)
            lines.append(i < block.size() ? block.at(i) : QString());
    }
    lines.append(QString::number(n));
    return lines;
}

SearchHistory ParseSearchHistory(const QStringList &lines, int size)
{
    const int keep = blockSize(size);
    SearchHistory history;
    if (lines.isEmpty())
        return history;
    // The blocks lie where the file's own size puts them; a file written with a
    // larger size is not read with the smaller one, which would shift them.
    bool ok = false;
    int n = lines.last().trimmed().toInt(&ok);
    // A last line that is not a number counts as a term line; a number of 0 or less is still left
    // out of the blocks.
    const qsizetype end = ok ? lines.size() - 1 : lines.size();
    if (!ok || n <= 0)
        n = keep;
    for (int b = 0; b < 4; ++b) {
        QStringList &block = history.blocks[size_t(b)];
        // With 30 in the file and a size of 5, the second block starts at line index 30 and gives
        // its first 5 non-empty lines. The product is made in qsizetype so that a large number in
        // the file does not overflow int, and the test against end copes with a file cut short.
        for (qsizetype i = qsizetype(b) * n; i < qsizetype(b + 1) * n && i < end; ++i) {
            if (!lines.at(i).isEmpty() && block.size() < keep)
                block.append(lines.at(i));
        }
    }
    return history;
}

bool LoadSearchHistory(const QString &path, int size, SearchHistory &history, QString *error)
{
    // Cleared first, so a failed read leaves empty histories and not the caller's old ones.
    history = SearchHistory{};
    if (!QFileInfo::exists(path))
        return true;
    QStringList lines;
    if (!ReadUnicodeList(path, lines, error))
        return false;
    history = ParseSearchHistory(lines, size);
    return true;
}

bool SaveSearchHistory(const QString &path, int size, const SearchHistory &history, QString *error)
{
    return WriteUnicodeList(path, SearchHistoryLines(history, size), error);
}

// The name is appended directly, so both folders must end with a separator.
QString SearchHistoryPath(int his, const QString &programFolder, const QString &dataFolder)
{
    const QString name = QStringLiteral("SearchHistory.fvl");
    if (his == 1)
        return programFolder + name;
    if (his == 2)
        return dataFolder + name;
    return QString();
}

} // namespace folivo
