// List files read any bytes without losing what they can decode, and a missing
// file reads as an empty list.
#include "lists/ListFile.h"
#include "support/TempFolder.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;

TEST(ListFileTest, unicodeListRoundTrip_isStackByteFormat)
{
    TempFolder dir;
    const QString path = dir.file(QStringLiteral("Picker.fvl"));
    const QStringList entries{QStringLiteral("Time~at {{hh:nn}}"), QString(), QStringLiteral("a\u007Fb \u05D0")};
    ASSERT_TRUE(WriteUnicodeList(path, entries));
    EXPECT_EQ(readBytes(path), stackBytes(entries));
    QStringList back;
    ASSERT_TRUE(ReadUnicodeList(path, back));
    EXPECT_EQ(back, entries);
}

TEST(ListFileTest, missingFileIsEmptyList)
{
    TempFolder dir;
    QStringList entries{QStringLiteral("old")};
    EXPECT_TRUE(ReadUnicodeList(dir.file(QStringLiteral("none.fvl")), entries));
    EXPECT_TRUE(entries.isEmpty());
    entries = {QStringLiteral("old")};
    EXPECT_TRUE(ReadAnsiList(dir.file(QStringLiteral("none.fvl")), entries));
    EXPECT_TRUE(entries.isEmpty());
}

TEST(ListFileTest, randomBytesReadWithoutFailure)
{
    TempFolder dir;
    const QString path = dir.file(QStringLiteral("Random.fvl"));
    QRandomGenerator random(1234);
    for (int round = 0; round < 50; ++round) {
        QByteArray bytes(int(random.bounded(1, 4000)), Qt::Uninitialized);
        for (char &c : bytes)
            c = char(random.bounded(256));
        if (round % 3 == 0)
            bytes.prepend("\xFF\xFE");
        writeBytes(path, bytes);
        QStringList entries;
        EXPECT_TRUE(ReadUnicodeList(path, entries));
        EXPECT_TRUE(ReadAnsiList(path, entries));
    }
}

TEST(ListFileTest, ansiListIsWindows1252WithCrLf)
{
    TempFolder dir;
    const QString path = dir.file(QStringLiteral("UserMenu.fvl"));
    ASSERT_TRUE(WriteAnsiList(path, {QStringLiteral("M\u00FCller"), QStringLiteral("\u20AC")}));
    EXPECT_EQ(readBytes(path), QByteArray("M\xFCller\r\n\x80\r\n"));
    QStringList back;
    ASSERT_TRUE(ReadAnsiList(path, back));
    EXPECT_EQ(back, (QStringList{QStringLiteral("M\u00FCller"), QStringLiteral("\u20AC")}));
}

TEST(ListFileTest, commentRule)
{
    EXPECT_TRUE(IsCommentOrEmpty(QStringLiteral(" \t; x")));
    EXPECT_TRUE(IsCommentOrEmpty(QStringLiteral("\x01 ")));
    EXPECT_FALSE(IsCommentOrEmpty(QStringLiteral(" a;")));
}
