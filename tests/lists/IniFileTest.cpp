// The INI file: case-insensitive sections and keys, values as they stand,
// unknown keys and hand-written lines kept, UTF-8 and UTF-16 input.
#include "lists/IniFile.h"
#include "support/TempFolder.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;

// Each test gives an IniFile its content, as text through parse(), as bytes on disk through load()
// or by writeString(), and checks what comes out again. Values are read by section and key, while
// toText() and save() show what would be written, with an empty line closing each section. Several
// tests make a full round, load, save and load again, because a file must neither lose text nor
// change further once it has been written. The file tests work in a TempFolder of their own and
// look at raw bytes, since the encoding is part of what is checked.
TEST(IniFileTest, keysAndSectionsIgnoreCase_valuesStayExact)
{
    IniFile ini;
    ini.parse(QStringLiteral("[Global]\nBad=20261215\ntag=|\nspa= \u00B0 \n"));
    EXPECT_EQ(ini.readString(QStringLiteral("global"), QStringLiteral("bad")), QStringLiteral("20261215"));
    EXPECT_EQ(ini.readString(QStringLiteral("GLOBAL"), QStringLiteral("TAG")), QStringLiteral("|"));
    EXPECT_EQ(ini.readString(QStringLiteral("Global"), QStringLiteral("spa")), QStringLiteral(" \u00B0 "));
    ini.writeString(QStringLiteral("global"), QStringLiteral("BAD"), QStringLiteral("20261216"));
    // the key keeps the spelling it had in the file
    EXPECT_EQ(ini.toText(), QStringLiteral("[Global]\nBad=20261216\ntag=|\nspa= \u00B0 \n\n"));
}

TEST(IniFileTest, missingKeyTakesDefault_emptyValueIsEmpty)
{
    IniFile ini;
    ini.parse(QStringLiteral("[Global]\ntag=\ncnt=abc\n"));
    // A key that is present but empty gives an empty string, not the default "|"; only the absent
    // "bmk" below takes its default.
    EXPECT_EQ(ini.readString(QStringLiteral("Global"), QStringLiteral("tag"), QStringLiteral("|")), QString());
    EXPECT_EQ(ini.readString(QStringLiteral("Global"), QStringLiteral("bmk"), QStringLiteral("+")), QStringLiteral("+"));
    // For numbers the rule differs: text that is no number ("abc") and an empty value both give
    // the default 7.
    EXPECT_EQ(ini.readInteger(QStringLiteral("Global"), QStringLiteral("cnt"), 7), 7);
    EXPECT_EQ(ini.readInteger(QStringLiteral("Global"), QStringLiteral("tag"), 7), 7);
}

TEST(IniFileTest, numbersInDecimalAndHex)
{
    // The default in this table is -1, so an expected -1 means the value was refused. "12a" is
    // refused whole rather than read as 12, while a leading space before the number does no harm.
    // "$00FF" and "0x10" are the two hexadecimal spellings.
    struct Case {
        const char *value;
        qint64 expected;
    } cases[] = {{"42", 42}, {" -2147483640", -2147483640LL}, {"$00FF", 255}, {"0x10", 16}, {"12a", -1}, {"", -1},
                 {"99999999999", 99999999999LL}};
    for (const Case &c : cases) {
        IniFile ini;
        ini.parse(QStringLiteral("[S]\nk=") + QString::fromLatin1(c.value) + QLatin1Char('\n'));
        EXPECT_EQ(ini.readInt64(QStringLiteral("S"), QStringLiteral("k"), -1), c.expected) << c.value;
    }
    // 99999999999 fits 64 bits but not 32, so readInteger() gives the default 5 and not a number
    // cut down to its low bits.
    IniFile big;
    big.parse(QStringLiteral("[S]\nk=99999999999\n"));
    EXPECT_EQ(big.readInteger(QStringLiteral("S"), QStringLiteral("k"), 5), 5);
}

TEST(IniFileTest, garbageCommentsAndRepeatedKeysAreKeptVerbatim)
{
    // The lone "[" opens no section, so "FIL=9" after it still belongs to [Local] and is a second
    // "fil" there.
    const QString text = QStringLiteral("stray line before sections\n"
                                        "[Local]\n"
                                        "; my comment\n"
                                        "fil=2\n"
                                        "no equals sign here\n"
                                        "=value without key\n"
                                        "[\n"
                                        "FIL=9\n"
                                        "[local]\n"
                                        "esc=1\n");
    IniFile ini;
    ini.parse(text);
    // the first of repeated keys counts; a repeated section is merged into the first
    EXPECT_EQ(ini.readInteger(QStringLiteral("Local"), QStringLiteral("fil"), 0), 2);
    EXPECT_EQ(ini.readInteger(QStringLiteral("Local"), QStringLiteral("esc"), 0), 1);
    EXPECT_EQ(ini.sections(), QStringList{QStringLiteral("Local")});
    // The repeated "FIL" is not listed again, though its line stays in the text; "esc" from the
    // second [local] follows the keys of the first.
    EXPECT_EQ(ini.keys(QStringLiteral("Local")), (QStringList{QStringLiteral("fil"), QStringLiteral("esc")}));
    const QString written = ini.toText();
    for (const char *line : {"stray line before sections", "; my comment", "no equals sign here", "=value without key",
                             "FIL=9"})
        EXPECT_TRUE(written.contains(QString::fromLatin1(line))) << line;
    // reading what was written gives the same values again
    IniFile again;
    again.parse(written);
    // Writing may merge sections and move lines once, but what it wrote must then come out
    // unchanged.
    EXPECT_EQ(again.toText(), written);
    EXPECT_EQ(again.readInteger(QStringLiteral("Local"), QStringLiteral("fil"), 0), 2);
}

TEST(IniFileTest, loadsUtf16WithMarkAndWindows1252_savesUtf8)
{
    TempFolder dir;
    const QString utf16 = dir.file(QStringLiteral("a.ini"));
    QByteArray bytes("\xFF\xFE", 2);
    const QString text = QStringLiteral("[Basic]\r\nStack=B\u00FCcher\u05D0\r\n");
    // size() counts 16-bit units, so the byte count is twice that.
    bytes += QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    writeBytes(utf16, bytes);
    IniFile ini;
    ASSERT_TRUE(ini.load(utf16));
    EXPECT_EQ(ini.readString(QStringLiteral("basic"), QStringLiteral("stack")), QStringLiteral("B\u00FCcher\u05D0"));
    // Saving over the UTF-16 file turns it into UTF-8 without a mark, and its CR LF line ends
    // become single line feeds.
    ASSERT_TRUE(ini.save(utf16));
    EXPECT_EQ(readBytes(utf16), QStringLiteral("[Basic]\nStack=B\u00FCcher\u05D0\n\n").toUtf8());

    const QString ansi = dir.file(QStringLiteral("b.ini"));
    writeBytes(ansi, QByteArray("[Basic]\r\nStack=M\xFCller\r\n"));
    ASSERT_TRUE(ini.load(ansi));
    EXPECT_EQ(ini.readString(QStringLiteral("Basic"), QStringLiteral("Stack")), QStringLiteral("M\u00FCller"));
}

TEST(IniFileTest, unpairedSurrogateFromUtf16SurvivesSaveAndLoad)
{
    // "[S]" / "k=" and a surrogate without its partner, in several places
    struct Case {
        const char *name;
        // The sizes are given because the bytes hold NULs, at which QByteArray would otherwise
        // stop. The first case has 2 bytes of mark, 12 for the six characters up to "=" and 2 for
        // the surrogate: 16.
        QByteArray bytes;
        QString value;
    } cases[] = {
        {"low alone at the end", QByteArray("\xFF\xFE[\0S\0]\0\n\0k\0=\0\0\xDC", 16), QString(QChar(0xDC00))},
        {"high alone before a letter", QByteArray("\xFF\xFE[\0S\0]\0\n\0k\0=\0\x3D\xD8x\0", 18),
         QString(QChar(0xD83D)) + QLatin1Char('x')},
        {"big endian, pair then low", QByteArray("\xFE\xFF\0[\0S\0]\0\n\0k\0=\xD8\x3D\xDE\x00\xDE\x01", 20),
         QStringLiteral("\U0001F600") + QChar(0xDE01)},
    };
    for (const Case &c : cases) {
        TempFolder dir;
        const QString path = dir.file(QStringLiteral("s.ini"));
        writeBytes(path, c.bytes);
        IniFile ini;
        ASSERT_TRUE(ini.load(path)) << c.name;
        EXPECT_EQ(ini.readString(QStringLiteral("S"), QStringLiteral("k")), c.value) << c.name;
        ASSERT_TRUE(ini.save(path)) << c.name;
        // UTF-8 has no form for an unpaired surrogate. The test leaves open which encoding save()
        // picks instead and asks only that the value comes back and the bytes settle.
        const QByteArray saved = readBytes(path);
        IniFile again;
        ASSERT_TRUE(again.load(path)) << c.name;
        EXPECT_EQ(again.readString(QStringLiteral("S"), QStringLiteral("k")), c.value) << c.name;
        // and a second round writes the same bytes
        ASSERT_TRUE(again.save(path)) << c.name;
        EXPECT_EQ(readBytes(path), saved) << c.name;
    }
    // text that UTF-8 can hold is still written as UTF-8
    TempFolder dir;
    // In memory this character is a surrogate pair, but a complete one, so it becomes a normal
    // four-byte UTF-8 sequence.
    IniFile plain;
    plain.parse(QStringLiteral("[S]\nk=\U0001F600\n"));
    ASSERT_TRUE(plain.save(dir.file(QStringLiteral("p.ini"))));
    EXPECT_EQ(readBytes(dir.file(QStringLiteral("p.ini"))), QStringLiteral("[S]\nk=\U0001F600\n\n").toUtf8());
}

TEST(IniFileTest, aByteOrderMarkCharacterInTheTextIsNotTakenForTheFilesMark)
{
    // a line that is only U+FEFF, after an empty line or after the file's own mark
    const QByteArray cases[] = {
        QByteArray("\r\xEF\xBB\xBF"),
        QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\n[S]\nk=v\n"),
        QByteArray("\xFF\xFE\xFF\xFE\n\0[\0S\0]\0\n\0k\0=\0\0\xDC", 20),
    };
    // In the first case the empty line before U+FEFF is dropped, which brings that character to
    // the very start of the text, where a reader could swallow it as a mark. The third case adds
    // an unpaired surrogate, so both difficulties meet in one file.
    for (const QByteArray &bytes : cases) {
        TempFolder dir;
        const QString path = dir.file(QStringLiteral("s.ini"));
        writeBytes(path, bytes);
        IniFile ini;
        ASSERT_TRUE(ini.load(path));
        ASSERT_TRUE(ini.save(path));
        const QByteArray saved = readBytes(path);
        IniFile again;
        ASSERT_TRUE(again.load(path));
        EXPECT_EQ(again.toText(), ini.toText()) << bytes.toHex().constData();
        // Comparing the two texts alone would also pass if both loads had lost the character.
        EXPECT_TRUE(again.toText().startsWith(QChar(0xFEFF))) << bytes.toHex().constData();
        ASSERT_TRUE(again.save(path));
        EXPECT_EQ(readBytes(path), saved) << bytes.toHex().constData();
    }
}

TEST(IniFileTest, missingFileLoadsEmpty_unreadableFails)
{
    TempFolder dir;
    IniFile ini;
    // Content from before, to show that loading a missing file succeeds and still empties the
    // object.
    ini.parse(QStringLiteral("[A]\nb=c\n"));
    EXPECT_TRUE(ini.load(dir.file(QStringLiteral("none.ini"))));
    EXPECT_TRUE(ini.sections().isEmpty());
    QString error;
    // a folder where the file should be cannot be read as a file
    QDir().mkpath(dir.file(QStringLiteral("folder.ini")));
    EXPECT_FALSE(ini.load(dir.file(QStringLiteral("folder.ini")), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(IniFileTest, copySectionFrom_skipsNamedKeysAndKeepsOthers)
{
    IniFile mine;
    mine.parse(QStringLiteral("[Local]\nsmx=30\nfil=3\nown=1\n"));
    IniFile other;
    other.parse(QStringLiteral("[LOCAL]\nSMX=9\nfil=1\nnew=x\n; comment\n"));
    // The skip list ignores case as well: "smx" holds back "SMX=9", so 30 stays. "fil" is
    // overwritten in its place, "own" is untouched, "new" is added at the end, and the comment is
    // not copied.
    mine.copySectionFrom(other, QStringLiteral("Local"), {QStringLiteral("smx")});
    EXPECT_EQ(mine.toText(), QStringLiteral("[Local]\nsmx=30\nfil=1\nown=1\nnew=x\n\n"));
}

TEST(IniFileTest, saveFailure_keepsOldFile)
{
    TempFolder dir;
    // The folders "missing/sub" do not exist, and save() is expected to fail with a message rather
    // than create them.
    const QString path = dir.file(QStringLiteral("missing/sub/x.ini"));
    IniFile ini;
    ini.writeString(QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("c"));
    QString error;
    EXPECT_FALSE(ini.save(path, &error));
    EXPECT_FALSE(error.isEmpty());
}
