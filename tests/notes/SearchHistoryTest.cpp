// The search histories and "SearchHistory.fvl".
#include "notes/SearchHistory.h"
#include "store/StackFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;

namespace {
// The tests build histories in memory, turn them into lines or a file and read them back, which
// holds writer and reader to one layout. That layout is a block for each history, in the order
// global search, search, replace search, replace with, padded with empty lines to the block size,
// and then the size itself as the last line. The reader takes the block borders from that last
// line, while the limit passed to it only cuts what it keeps. The saved file is compared as raw
// bytes with what stackBytes gives for the expected lines.
QString u8(const char *text) { return QString::fromUtf8(text); }
} // namespace

TEST(SearchHistory, pushMovesAnEqualItemToTheTop)
{
    QStringList items = {u8("pear"), u8("Apple"), u8("plum")};
    // The comparison ignores case and the new spelling wins, so "Apple" is replaced and not kept
    // as a fourth item.
    PushHistoryItem(items, u8("apple"));
    EXPECT_EQ(items, (QStringList{u8("apple"), u8("pear"), u8("plum")}));
    // An empty search text must not become an item, so the list keeps its three.
    PushHistoryItem(items, QString());
    EXPECT_EQ(items.size(), 3);
}

TEST(SearchHistory, fileHasFourPaddedBlocksAndTheirSize)
{
    TempFolder folder;
    SearchHistory h;
    h[SearchHistory::GlobalSearch] = {u8("global one"), u8("global two")};
    h[SearchHistory::Search] = {u8("apple")};
    h[SearchHistory::ReplaceWith] = {u8("with ä")};
    // Seven items for a block of five: "5" and "6" have to be dropped, or the block after it would
    // start too late.
    for (int i = 0; i < 7; ++i)
        h[SearchHistory::ReplaceSearch] << QString::number(i);
    const QString path = folder.file(QStringLiteral("SearchHistory.fvl"));
    ASSERT_TRUE(SaveSearchHistory(path, 5, h));

    // Four blocks of five lines and the size line make 21 lines; the "5" at the end is the size,
    // not the sixth item.
    QStringList expected = {u8("global one"), u8("global two"), {}, {}, {}, u8("apple"), {}, {}, {}, {},
                            u8("0"), u8("1"), u8("2"), u8("3"), u8("4"), u8("with ä"), {}, {}, {}, {}, u8("5")};
    EXPECT_EQ(readBytes(path), stackBytes(expected));

    SearchHistory back;
    // The limit of 30 differs from the stored 5 on purpose. Borders at 30 would put the whole file
    // into the global history.
    ASSERT_TRUE(LoadSearchHistory(path, 30, back));
    EXPECT_EQ(back[SearchHistory::GlobalSearch], h[SearchHistory::GlobalSearch]);
    EXPECT_EQ(back[SearchHistory::Search], h[SearchHistory::Search]);
    EXPECT_EQ(back[SearchHistory::ReplaceSearch], h[SearchHistory::ReplaceSearch].mid(0, 5));
    EXPECT_EQ(back[SearchHistory::ReplaceWith], h[SearchHistory::ReplaceWith]);
}

TEST(SearchHistory, fileWrittenWithALargerSize_keepsItsBlocksApart)
{
    SearchHistory h;
    for (int i = 0; i < 40; ++i) {
        h[SearchHistory::GlobalSearch] << u8("g%1").arg(i);
        h[SearchHistory::Search] << u8("s%1").arg(i);
    }
    const SearchHistory back = ParseSearchHistory(SearchHistoryLines(h, 40), 30);
    ASSERT_EQ(back[SearchHistory::GlobalSearch].size(), 30);
    EXPECT_EQ(back[SearchHistory::Search].first(), u8("s0"));
    EXPECT_EQ(back[SearchHistory::Search].last(), u8("s29"));
    EXPECT_TRUE(back[SearchHistory::ReplaceSearch].isEmpty());
}

TEST(SearchHistory, missingOrDamagedFile)
{
    TempFolder folder;
    SearchHistory h;
    h[SearchHistory::Search] = {u8("old")};
    // A missing file counts as success and empties the histories, so the old item must be gone.
    EXPECT_TRUE(LoadSearchHistory(folder.file(QStringLiteral("none.fvl")), 30, h));
    EXPECT_TRUE(h[SearchHistory::Search].isEmpty());
    // a short file without its size line: everything counts as lines of blocks of 30
    const SearchHistory back = ParseSearchHistory({u8("a"), u8("b"), u8("x")}, 30);
    EXPECT_EQ(back[SearchHistory::GlobalSearch], (QStringList{u8("a"), u8("b"), u8("x")}));
    const QString garbage = folder.file(QStringLiteral("bin.fvl"));
    // The length is given because the data starts with a zero byte, where a plain C string would
    // end.
    writeBytes(garbage, QByteArray("\x00\xff\xfe\x01garbage\r\n\x80", 14));
    EXPECT_TRUE(LoadSearchHistory(garbage, 30, h));
}

TEST(SearchHistory, placeBySetting)
{
    // Setting 0 gives an empty path, 1 takes the first folder and 2 the second. The folders bring
    // their own closing slash.
    EXPECT_EQ(SearchHistoryPath(0, u8("/p/"), u8("/d/")), QString());
    EXPECT_EQ(SearchHistoryPath(1, u8("/p/"), u8("/d/")), u8("/p/SearchHistory.fvl"));
    EXPECT_EQ(SearchHistoryPath(2, u8("/p/"), u8("/d/")), u8("/d/SearchHistory.fvl"));
}
