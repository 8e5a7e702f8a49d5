// List files read any bytes without losing what they can decode, and a missing
// file reads as an empty list.
#include "lists/ListFile.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;

// The bytes on disk are compared before anything is read back, so a mistake shared by writer and
// reader can't cancel itself out in the round trip.
TEST(ListFileTest, unicodeListRoundTrip_isStackByteFormat)
{
    TempFolder dir;
    const QString path = dir.file(QStringLiteral("Picker.fvl"));
    // The entries hold an empty one in the middle, which must not end the list, the character
    // U+007F inside an entry, and a Hebrew letter that Windows-1252 can't hold.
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
    // The list starts filled because the reader must empty it; an output left untouched would
    // still hold "old".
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
    // The fixed seed gives the same bytes on each run, so a failing round can be repeated.
    QRandomGenerator random(1234);
    for (int round = 0; round < 50; ++round) {
        // The upper bound is exclusive, so lengths run from 1 to 3999, odd ones included, which
        // leave half a UTF-16 unit at the end.
        QByteArray bytes(int(random.bounded(1, 4000)), Qt::Uninitialized);
        for (char &c : bytes)
            c = char(random.bounded(256));
        // Random bytes would hardly ever begin with the UTF-16LE mark, so every third round gets
        // it put in front.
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

TEST(ListFileTest, unicodeListReadsEveryMarkOfStacks)
{
    TempFolder dir;
    const QString path = dir.file(QStringLiteral("Templates.fvl"));
    const QStringList expected{QStringLiteral("\u00C4~x"), QStringLiteral("b")};
    // The UTF-16BE case needs an explicit length, since a plain C string would end at its first
    // zero byte. Its literal is split before "b" because b is a hex digit and would be taken into
    // the escape.
    const QByteArray cases[] = {
        QByteArray("\xEF\xBB\xBF\xC3\x84~x\nb", 10),        // UTF-8 with mark, LF only, no final line end
        QByteArray("\xFE\xFF\x00\xC4\x00~\x00x\x00\r\x00\n\x00" "b", 15), // UTF-16BE
        QByteArray("\xC4~x\r\nb\r\n"),                      // no mark: single-byte
    };
    for (const QByteArray &bytes : cases) {
        writeBytes(path, bytes);
        QStringList entries;
        ASSERT_TRUE(ReadUnicodeList(path, entries));
        EXPECT_EQ(entries, expected) << bytes.toHex().toStdString();
    }
}

TEST(ListFileTest, ansiListTakesNoMark)
{
    TempFolder dir;
    const QString path = dir.file(QStringLiteral("MacroMenu.fvl"));
    // a single-byte list is read as it stands: mark bytes are characters
    writeBytes(path, QByteArray("\xEF\xBB\xBF" "a\r\nb\rc\n"));
    QStringList entries;
    ASSERT_TRUE(ReadAnsiList(path, entries));
    // CR LF, a lone CR and a lone LF each end one line, so "a\r\nb\rc\n" gives three entries.
    EXPECT_EQ(entries, (QStringList{QStringLiteral("\u00EF\u00BB\u00BF" "a"), QStringLiteral("b"), QStringLiteral("c")}));
    writeBytes(path, QByteArray("\xFF\xFE" "a\r\n"));
    ASSERT_TRUE(ReadAnsiList(path, entries));
    EXPECT_EQ(entries, QStringList{QStringLiteral("\u00FF\u00FE" "a")});
}

TEST(ListFileTest, writeRefused_keepsOldFile)
{
    TempFolder dir;
    for (const bool unicode : {true, false}) {
        const QString path = dir.file(unicode ? QStringLiteral("U.fvl") : QStringLiteral("A.fvl"));
        writeBytes(path, "old\r\n");
        // Without write permission the save must fail; the old bytes checked below show that the
        // file wasn't emptied before the failure.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        QString error;
        const QStringList entries{QStringLiteral("new")};
        EXPECT_FALSE(unicode ? WriteUnicodeList(path, entries, &error) : WriteAnsiList(path, entries, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(readBytes(path), QByteArray("old\r\n"));
    }
}

TEST(ListFileTest, ansiListReadLineByLine_nulDoesNotEndIt)
{
    TempFolder dir;
    const QString path = dir.file(QStringLiteral("Folcopy.fvl"));
    // The length 27 is counted by hand because of the NUL: 8 + 2 bytes for the first line, 6 + 1
    // for the second, 1 for the empty one, 6 + 1 for "/d|/t/" and 2 for "/e".
    writeBytes(path, QByteArray("/a\0b|/t/\r\n/c|/t/\n\n/d|/t/\r/e", 27));
    QStringList entries;
    ASSERT_TRUE(ReadAnsiList(path, entries));
    EXPECT_EQ(entries, (QStringList{QString::fromLatin1("/a\0b|/t/", 8), QStringLiteral("/c|/t/"), QString(),
                                    QStringLiteral("/d|/t/"), QStringLiteral("/e")}));
}
