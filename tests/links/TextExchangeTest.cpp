// Notes written to text files and read back: the separator format, the three
// encodings byte for byte, splitting at separator lines, data files, and files
// with bytes that are no text.
#include "links/TextExchange.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;
using namespace Qt::StringLiterals;

namespace {

const QChar kBreak(0x7F);

QStringList threeNotes()
{
    // the first note has two lines and ends with the editor's line break
    return {u"Gr\u00FC\u00DFe"_s + kBreak + u"2nd line"_s + kBreak, u"caf\u00E9"_s, u"three"_s};
}

QByteArray utf16le(const QString &text)
{
    QByteArray out("\xFF\xFE", 2);
    for (QChar c : text) {
        out.append(char(c.unicode() & 0xFF));
        out.append(char(c.unicode() >> 8));
    }
    return out;
}

} // namespace

TEST(TextExchange, exportText_separatorLinesBetweenNotesAndFinalLineEnd)
{
    EXPECT_EQ(ExportText(threeNotes(), u"~"_s),
              u"Gr\u00FC\u00DFe\r\n2nd line\r\n~\r\ncaf\u00E9\r\n~\r\nthree\r\n"_s);
    // a single note is its text alone
    EXPECT_EQ(ExportText({u"one"_s + kBreak + u"two"_s + kBreak}, u"~"_s), u"one\r\ntwo\r\n"_s);
    EXPECT_EQ(ExportText({}, u"~"_s), QString());
}

TEST(TextExchange, threeNotes_eachEncodingByteForByte_andBack)
{
    const QString text = ExportText(threeNotes(), u"~"_s);
    const struct {
        ExportEncoding encoding;
        QByteArray bytes;
        bool oem;
    } cases[] = {
        {ExportEncoding::Unicode, utf16le(text), false},
        {ExportEncoding::Ansi, QByteArray("Gr\xFC\xDF" "e\r\n2nd line\r\n~\r\ncaf\xE9\r\n~\r\nthree\r\n"), false},
        {ExportEncoding::Oem, QByteArray("Gr\x81\xE1" "e\r\n2nd line\r\n~\r\ncaf\x82\r\n~\r\nthree\r\n"), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.encoding));
        const QByteArray bytes = EncodeExport(text, c.encoding);
        EXPECT_EQ(bytes, c.bytes);
        const ImportedText read = DecodeImport(bytes, c.oem);
        EXPECT_EQ(read.unreadableBytes, 0);
        EXPECT_EQ(SplitImportedNotes(read.lines, u"~"_s),
                  QStringList({u"Gr\u00FC\u00DFe"_s + kBreak + u"2nd line"_s, u"caf\u00E9"_s, u"three"_s}));
    }
}

TEST(TextExchange, writtenPieceByPiece_theSameBytes)
{
    TempFolder folder;
    QStringList notes = threeNotes();
    notes << QString(5000, u'\u00E9') + kBreak + u"\u20AC"_s << QString() << u"end"_s + kBreak;
    for (const ExportEncoding encoding : {ExportEncoding::Unicode, ExportEncoding::Ansi, ExportEncoding::Oem}) {
        for (const qsizetype piece : {qsizetype(5), qsizetype(7), qsizetype(4) << 20}) {
            SCOPED_TRACE(int(encoding) * 100 + int(piece % 100));
            const QString path = folder.file(u"out.txt"_s);
            QString error;
            ASSERT_TRUE(WriteExport(path, notes, u"--"_s, encoding, &error, piece)) << qPrintable(error);
            EXPECT_EQ(readBytes(path), EncodeExport(ExportText(notes, u"--"_s), encoding));
        }
    }
}

TEST(TextExchange, codePages_charactersMissingFromThemBecomeQuestionMarks)
{
    EXPECT_EQ(EncodeExport(u"\u20AC \u00C0 \u05D0"_s, ExportEncoding::Ansi), QByteArray("\x80 \xC0 ?"));
    // code page 850 has the capital A grave (unlike 437) but no euro sign
    EXPECT_EQ(EncodeExport(u"\u20AC \u00C0 \u2500"_s, ExportEncoding::Oem), QByteArray("? \xB7 \xC4"));
    EXPECT_EQ(DecodeImport(QByteArray("\xB7\xC4\x9E"), true).lines, QStringList(u"\u00C0\u2500\u00D7"_s));
    EXPECT_EQ(DecodeImport(QByteArray("\xB7\x80"), false).lines, QStringList(u"\u00B7\u20AC"_s));
}

TEST(TextExchange, splitting_table)
{
    const struct {
        QStringList lines;
        QString separator;
        QStringList notes;
    } cases[] = {
        // no separator line: the whole file is one note
        {{u"a"_s, u"b"_s, u"c"_s}, u"~"_s, {u"a"_s + kBreak + u"b"_s + kBreak + u"c"_s}},
        // the separator must be the whole line
        {{u"a"_s, u"~~"_s, u" ~"_s, u"b"_s}, u"~"_s, {u"a\u007F~~\u007F ~\u007Fb"_s}},
        // a separator line at the very start or end is not between two lines
        {{u"~"_s, u"a"_s, u"~"_s}, u"~"_s, {u"~\u007Fa\u007F~"_s}},
        // two separator lines in a row: the second stays in the next note
        {{u"a"_s, u"~"_s, u"~"_s, u"b"_s}, u"~"_s, {u"a"_s, u"~\u007Fb"_s}},
        {{u"a"_s, u"--"_s, u"b"_s}, u"--"_s, {u"a"_s, u"b"_s}},
        {{}, u"~"_s, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lines.join(u'|').toStdString());
        EXPECT_EQ(SplitImportedNotes(c.lines, c.separator), c.notes);
    }
}

TEST(TextExchange, dataFileOf100Lines_gives100Lines)
{
    QByteArray bytes;
    for (int i = 1; i <= 100; ++i)
        bytes += "row " + QByteArray::number(i) + ";x;y\r\n";
    const ImportedText read = DecodeImport(bytes, false);
    ASSERT_EQ(read.lines.size(), 100);
    EXPECT_EQ(read.lines.first(), u"row 1;x;y"_s);
    EXPECT_EQ(read.lines.last(), u"row 100;x;y"_s);
}

TEST(TextExchange, unreadableBytes_areCountedAndTheRestIsRead)
{
    // a NUL no longer ends the file: the lines after it are read
    ImportedText read = DecodeImport(QByteArray("one\r\ntw\0o\r\nthree\r\n", 18), false);
    EXPECT_EQ(read.lines, QStringList({u"one"_s, u"two"_s, u"three"_s}));
    EXPECT_EQ(read.unreadableBytes, 1);

    // malformed UTF-8 becomes U+FFFD; a U+FFFD written in the file is no fault
    read = DecodeImport(QByteArray("\xEF\xBB\xBF" "a\xFF" "b\r\n\xEF\xBF\xBD"), false);
    EXPECT_EQ(read.lines, QStringList({u"a\uFFFDb"_s, u"\uFFFD"_s}));
    EXPECT_EQ(read.unreadableBytes, 1);
    read = DecodeImport(QByteArray("\xEF\xBB\xBF" "ok \xEF\xBF\xBD"), false);
    EXPECT_EQ(read.unreadableBytes, 0);

    // only NULs after the last line end make no line
    read = DecodeImport(QByteArray("a\r\n\0\0", 5), true);
    EXPECT_EQ(read.lines, QStringList(u"a"_s));
    EXPECT_EQ(read.unreadableBytes, 2);

    // UTF-16 with an odd last byte
    read = DecodeImport(QByteArray("\xFF\xFE" "a\0b\0c", 7), false);
    EXPECT_EQ(read.lines, QStringList(u"ab"_s));
    EXPECT_EQ(read.unreadableBytes, 1);
    // big endian
    read = DecodeImport(QByteArray("\xFE\xFF\0a\0\r\0\n\0b", 10), false);
    EXPECT_EQ(read.lines, QStringList({u"a"_s, u"b"_s}));
}
