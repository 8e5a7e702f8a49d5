// "Stacks.fvl": the line format, the reading rules and the bytes written.
#include "store/StacksListFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace folivo;
using folivo::test::readBytes;
using folivo::test::stackBytes;
using folivo::test::TempFolder;
using folivo::test::writeBytes;

namespace {
// Separates name, comment and count within a line of the list.
const QString kDel = QString(QChar(0x7F));
const QString kSep = QStringLiteral("-");

// Lets the tests write "#" for the invisible separator, so a real "#" cannot appear in these
// lines. Decoding as UTF-8 keeps the umlaut of "Bücher" whole.
QString line(const char *text) { return QString::fromUtf8(text).replace(QLatin1Char('#'), kDel); }
} // namespace

TEST(StacksListFileTest, parseLine)
{
    struct Case {
        const char *line;
        StackEntry expected;
    };
    // A line is split at its first two separators, and whatever follows the second is the count,
    // even with another separator in it. With a single separator the second part is the count and
    // not the comment: "Home# 7" gives an empty comment and "7". Blanks around the fields are
    // dropped.
    const Case cases[] = {
        {"Home#Stack#12", {QStringLiteral("Home"), QStringLiteral("Stack"), QStringLiteral("12")}},
        {"Home#  my comment  #  1,234 ", {QStringLiteral("Home"), QStringLiteral("my comment"), QStringLiteral("1,234")}},
        {"Home# 7", {QStringLiteral("Home"), QString(), QStringLiteral("7")}},
        {"Home", {QStringLiteral("Home"), QString(), QString()}},
        {"Home#a#b#c", {QStringLiteral("Home"), QStringLiteral("a"), QStringLiteral("b") + kDel + QStringLiteral("c")}},
        {"--- Work ---#Headline#", {QStringLiteral("--- Work ---"), QStringLiteral("Headline"), QString()}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ParseStacksListLine(line(c.line)), c.expected) << c.line;
}

TEST(StacksListFileTest, lineOfMissingStackIsDropped_headlineStays)
{
    TempFolder data;
    writeBytes(data.file(QStringLiteral("Home.fvs")), stackBytes({}));
    writeBytes(data.file(QStringLiteral("Books.fvs")), stackBytes({}));
    // Three of the six lines stay: Home and Books have their files, and the headline needs none.
    // Gone has no file, the lower-case "home" is dropped, and the empty line names nothing.
    writeBytes(data.file(QStringLiteral("Stacks.fvl")),
               stackBytes({line("Home#Stack#1"), line("Gone#was here#3"), line("--------#Headline#"),
                           line("Books#Comment#0"), line("home#lower case#2"), QString()}));
    QList<StackEntry> entries;
    ASSERT_TRUE(ReadStacksListFile(data.path(), kSep, entries));
    const QList<StackEntry> expected{{QStringLiteral("Home"), QStringLiteral("Stack"), QStringLiteral("1")},
                                     {QStringLiteral("--------"), QStringLiteral("Headline"), QString()},
                                     {QStringLiteral("Books"), QStringLiteral("Comment"), QStringLiteral("0")}};
    EXPECT_EQ(entries, expected);
}

TEST(StacksListFileTest, separatorSettingDecidesWhatIsAHeadline)
{
    const QStringList lines{line("=== A ===#x#"), line("-- B --#y#")};
    // Tells the parser that no stack exists, so that a line can stay only by being a headline.
    const auto none = [](const QString &) { return false; };
    // With "=" as the separator, "-- B --" is taken for a stack name and dropped, because no such
    // stack exists.
    EXPECT_EQ(ParseStacksList(lines, QStringLiteral("="), none).size(), 1);
    EXPECT_EQ(ParseStacksList(lines, QStringLiteral("="), none).first().name, QStringLiteral("=== A ==="));
    EXPECT_EQ(ParseStacksList(lines, kSep, none).first().name, QStringLiteral("-- B --"));
}

TEST(StacksListFileTest, writeTrimsFields_andRoundTrips)
{
    TempFolder data;
    // The blanks around the fields must be gone in the file, while an empty field keeps its
    // separators, as in "Bücher##12,345".
    const QList<StackEntry> entries{{QStringLiteral(" Home "), QStringLiteral(" Stack "), QStringLiteral(" 1 ")},
                                    {QStringLiteral("--------"), QStringLiteral("Headline"), QString()},
                                    {QStringLiteral("Bücher"), QString(), QStringLiteral("12,345")}};
    ASSERT_TRUE(WriteStacksListFile(data.path(), entries));
    EXPECT_EQ(readBytes(data.file(QStringLiteral("Stacks.fvl"))),
              stackBytes({line("Home#Stack#1"), line("--------#Headline#"), line("Bücher##12,345")}));

    // The files have to exist before the list is read back, or the lines of both stacks would be
    // dropped as missing.
    writeBytes(data.file(QStringLiteral("Home.fvs")), stackBytes({}));
    writeBytes(data.file(QStringLiteral("Bücher.fvs")), stackBytes({}));
    QList<StackEntry> read;
    ASSERT_TRUE(ReadStacksListFile(data.path(), kSep, read));
    ASSERT_EQ(read.size(), 3);
    EXPECT_EQ(read[0].name, QStringLiteral("Home"));
    EXPECT_EQ(read[2], (StackEntry{QStringLiteral("Bücher"), QString(), QStringLiteral("12,345")}));
}

TEST(StacksListFileTest, nameWithFolderOrEmptyName_neverNamesAStack)
{
    TempFolder data;
    writeBytes(data.file(QStringLiteral("Home.fvs")), stackBytes({}));
    // An empty name with ".fvs" added gives this existing file, so checking for the file alone
    // would let the line with the empty name through.
    writeBytes(data.file(QStringLiteral(".fvs")), stackBytes({}));
    writeBytes(data.file(QStringLiteral("Stacks.fvl")), stackBytes({line("../Data/Home#x#"), line("#empty#")}));
    QList<StackEntry> entries;
    ASSERT_TRUE(ReadStacksListFile(data.path(), kSep, entries));
    EXPECT_TRUE(entries.isEmpty());
}
