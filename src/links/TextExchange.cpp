/*
 * Turns notes into export text and bytes, and imported bytes back into lines and notes. For
 * export, produceExport hands out the text piece by piece; ExportText collects the pieces in a
 * string, while WriteExport encodes them through one fixed buffer into the file, so the whole text
 * need not be in memory. For import, DecodeImport picks the decoding from the byte order mark and
 * gives lines, which SplitImportedNotes then joins and cuts at the separator. The single-byte
 * tables are built on first use and shared by later calls.
 */
#include "links/TextExchange.h"

#include "store/PieceWrite.h"
#include "store/StackFile.h"

#include <QStringDecoder>

#include <array>
#include <cstring>

namespace folivo {

namespace {

// The characters of the bytes 0x80..0xFF of code page 850.
constexpr std::array<char16_t, 128> kOem850 = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

// Character -> byte of a single-byte code page; "?" where it has none.
using ByteTable = std::array<char, 0x10000>;

// Each table has an entry for every UTF-16 unit, so a lookup needs no range check. In the Oem
// table U+00E9 stands at index 2 of kOem850 and gives byte 0x82, while U+20AC is not in it and
// gives "?". A character written as a surrogate pair gives two "?" there, one per unit.
const ByteTable &byteTable(ExportEncoding encoding)
{
    static const ByteTable ansi = [] {
        ByteTable t;
        t.fill('?');
        for (int b = 0; b < 0x100; ++b) {
            const char byte = char(b);
            t[DecodeWindows1252(QByteArrayView(&byte, 1)).at(0).unicode()] = byte;
        }
        return t;
    }();
    static const ByteTable oem = [] {
        ByteTable t;
        t.fill('?');
        for (int b = 0; b < 0x80; ++b)
            t[size_t(b)] = char(b);
        for (int b = 0; b < 0x80; ++b)
            t[kOem850[size_t(b)]] = char(0x80 + b);
        return t;
    }();
    return encoding == ExportEncoding::Oem ? oem : ansi;
}

// The text of an export, encoded into a buffer that is handed on whenever it is full.
class ExportEncoder {
public:
    // The buffer holds at least 4 bytes whatever pieceBytes says. This leaves room for the byte
    // order mark and for a whole two-byte unit; with less than one unit of room, put would copy
    // nothing and loop forever. The sink is kept as a reference and has to outlive the encoder.
    ExportEncoder(ExportEncoding encoding, qsizetype pieceBytes, const PieceSink &sink)
        : m_table(encoding == ExportEncoding::Unicode ? nullptr : &byteTable(encoding)),
          m_sink(sink), m_buffer(qMax<qsizetype>(pieceBytes, 4), Qt::Uninitialized)
    {
    }

    bool put(QStringView text)
    {
        const char16_t *src = text.utf16();
        qsizetype left = text.size();
        const qsizetype width = m_table ? 1 : 2;
        while (left > 0) {
            if (m_used + width > m_buffer.size() && !flush())
                return false;
            // The division rounds down, so a two-byte unit is not split between pieces: a buffer
            // of 5 bytes takes two units, and the third waits for the flush. After the test above
            // there is room for at least one.
            const qsizetype n = qMin(left, (m_buffer.size() - m_used) / width);
            char *dst = m_buffer.data() + m_used;
            if (m_table) {
                const ByteTable &table = *m_table;
                for (qsizetype i = 0; i < n; ++i)
                    dst[i] = table[src[i]];
            } else {
                for (qsizetype i = 0; i < n; ++i) {
                    dst[2 * i] = char(src[i] & 0xFF);
                    dst[2 * i + 1] = char(src[i] >> 8);
                }
            }
            m_used += n * width;
            src += n;
            left -= n;
        }
        return true;
    }

    // The bytes must fit into an empty buffer, as they are copied in one go after at most one
    // flush. The two-byte mark does.
    bool putBytes(QByteArrayView bytes)
    {
        if (m_used + bytes.size() > m_buffer.size() && !flush())
            return false;
        std::memcpy(m_buffer.data() + m_used, bytes.data(), size_t(bytes.size()));
        m_used += bytes.size();
        return true;
    }

    bool flush()
    {
        const bool ok = m_used == 0 || m_sink(QByteArrayView(m_buffer.constData(), m_used));
        // The buffer counts as empty even when the sink refused the piece, so a failed export
        // cannot be resumed; callers stop at the first false.
        m_used = 0;
        return ok;
    }

private:
    const ByteTable *m_table;
    const PieceSink &m_sink;
    QByteArray m_buffer;
    qsizetype m_used = 0;
};

// Hands the export text of the notes to put, line by line.
template <typename Put>
bool produceExport(const QStringList &notes, const QString &separator, Put &&put)
{
    static const QString crlf = QStringLiteral("\r\n");
    // The separator stands on a line of its own between two notes, not before the first or after
    // the last. Two notes, one with the lines "a" and "b" and one with "c", and the separator "--"
    // give the lines "a", "b", "--", "c", each ended by CR LF.
    const QString between = crlf + separator + crlf;
    bool first = true;
    for (const QString &note : notes) {
        if (!first && !put(QStringView(between)))
            return false;
        first = false;
        QStringView text(note);
        // One closing note break is dropped, as the CR LF that follows the note ends its last line
        // already; a second one would give an empty line.
        if (text.endsWith(kNoteBreak))
            text.chop(1);
        qsizetype from = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == kNoteBreak) {
                if (!put(text.mid(from, i - from)) || !put(QStringView(crlf)))
                    return false;
                from = i + 1;
            }
        }
        if (!put(text.mid(from)))
            return false;
    }
    // No notes give no text at all, not a lone line end.
    return notes.isEmpty() || put(QStringView(crlf));
}

// Units are put together from single bytes, so neither the byte order of the machine nor the
// alignment of the data matters. An odd last byte is left out here and counted by DecodeImport.
QString utf16Text(const unsigned char *b, qsizetype size, bool littleEndian)
{
    const qsizetype units = size / 2;
    QString text(units, Qt::Uninitialized);
    QChar *dst = text.data();
    for (qsizetype i = 0; i < units; ++i) {
        const char16_t lo = b[2 * i], hi = b[2 * i + 1];
        dst[i] = QChar(littleEndian ? char16_t(lo | (hi << 8)) : char16_t((lo << 8) | hi));
    }
    return text;
}

// Lines of single-byte text, decoded line by line straight from the bytes: no
// copy of the whole text is made. NULs are left out.
ImportedText splitSingleByte(QByteArrayView bytes, bool oem)
{
    static const std::array<char16_t, 256> ansiChars = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            t[size_t(b)] = DecodeWindows1252(QByteArrayView(&byte, 1)).at(0).unicode();
        }
        return t;
    }();
    static const std::array<char16_t, 256> oemChars = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[size_t(b)] = b < 0x80 ? char16_t(b) : kOem850[size_t(b - 0x80)];
        return t;
    }();
    const std::array<char16_t, 256> &chars = oem ? oemChars : ansiChars;
    ImportedText result;
    const auto *b = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    const auto addLine = [&](qsizetype from, qsizetype to) {
        // The line is made as long as its bytes and cut afterwards, since NULs are skipped and
        // counted but not stored.
        QString line(to - from, Qt::Uninitialized);
        QChar *dst = line.data();
        qsizetype used = 0;
        for (qsizetype i = from; i < to; ++i) {
            if (b[i] == 0) {
                ++result.unreadableBytes;
                continue;
            }
            dst[used++] = QChar(chars[b[i]]);
        }
        line.truncate(used);
        result.lines.append(std::move(line));
    };
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = b[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        addLine(start, i);
        // CR LF is one line end, and a CR or LF alone is one too: "a", CR, LF, LF, "b" gives "a",
        // an empty line and "b".
        i += (c == '\r' && i + 1 < n && b[i + 1] == '\n') ? 2 : 1;
        start = i;
    }
    // Text that ends with a line end has no rest here, so no empty line is added for it.
    if (start < n) {
        addLine(start, n);
        if (result.lines.constLast().isEmpty()) // only NULs after the last line end
            result.lines.removeLast();
    }
    return result;
}

} // namespace

QString ExportText(const QStringList &notes, const QString &separator)
{
    QString out;
    produceExport(notes, separator, [&out](QStringView piece) {
        out += piece;
        return true;
    });
    return out;
}

QByteArray EncodeExport(const QString &text, ExportEncoding encoding)
{
    switch (encoding) {
    case ExportEncoding::Unicode: {
        QByteArray out;
        out.reserve(2 + text.size() * 2);
        out.append("\xFF\xFE", 2);
        // On a little-endian machine the string already lies in memory in the byte order of the
        // file and is copied as a block. Both ways give the same bytes as ExportEncoder, which has
        // to stay so for the two exports to agree.
        if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
            out.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
        } else {
            for (QChar c : text) {
                out.append(char(c.unicode() & 0xFF));
                out.append(char(c.unicode() >> 8));
            }
        }
        return out;
    }
    case ExportEncoding::Ansi:
    case ExportEncoding::Oem: {
        const ByteTable &table = byteTable(encoding);
        QByteArray out(text.size(), Qt::Uninitialized);
        for (qsizetype i = 0; i < text.size(); ++i)
            out[i] = table[text.at(i).unicode()];
        return out;
    }
    }
    return {};
}

bool WriteExport(const QString &path, const QStringList &notes, const QString &separator, ExportEncoding encoding,
                 QString *error, qsizetype pieceBytes)
{
    return WriteFileInPieces(
        path,
        [&](const PieceSink &sink) {
            // Made inside the callback, so each run of it starts with an empty buffer.
            ExportEncoder encoder(encoding, pieceBytes, sink);
            if (encoding == ExportEncoding::Unicode && !encoder.putBytes(QByteArrayView("\xFF\xFE", 2)))
                return false;
            // The final flush hands on the partly filled buffer; without it the end of the text
            // would be lost. It is skipped once a piece has failed.
            return produceExport(notes, separator, [&encoder](QStringView piece) { return encoder.put(piece); })
                && encoder.flush();
        },
        error);
}

// A byte order mark decides before anything else, so oem matters only for bytes without one. The
// UTF-16 and UTF-8 branches fill text and share the NUL removal and line splitting at the end;
// single-byte text returns early with lines of its own.
ImportedText DecodeImport(const QByteArray &bytes, bool oem)
{
    ImportedText result;
    const auto *b = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype size = bytes.size();
    QString text;
    if (size >= 2 && ((b[0] == 0xFF && b[1] == 0xFE) || (b[0] == 0xFE && b[1] == 0xFF))) {
        text = utf16Text(b + 2, size - 2, b[0] == 0xFF);
        // A file of 7 bytes has 5 behind the mark: two units and one byte left over, which counts
        // as unreadable.
        result.unreadableBytes += (size - 2) % 2;
    } else if (size >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) {
        const QByteArrayView body = QByteArrayView(bytes).sliced(3);
        // Stateless makes a sequence cut off at the end of the file an error instead of holding it
        // back for a further call.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text = utf8(body);
        if (utf8.hasError()) {
            // each malformed sequence became one U+FFFD; those that were in the
            // file as characters of their own are no fault
            qsizetype replaced = text.count(QChar::ReplacementCharacter);
            replaced -= body.toByteArray().count("\xEF\xBF\xBD");
            // An error was reported, so at least one is counted even if the subtraction comes out
            // at zero. Three U+FFFD in the text with one of them written in the file count as two.
            result.unreadableBytes += qMax<qsizetype>(replaced, 1);
        }
    } else {
        return splitSingleByte(bytes, oem);
    }
    // a NUL is no text: it is left out instead of ending the file there
    const qsizetype nuls = text.count(QChar(0));
    if (nuls > 0) {
        text.remove(QChar(0));
        result.unreadableBytes += nuls;
    }
    result.lines = SplitStackText(text).notes;
    return result;
}

// The separator counts only as a whole line with a line before and after it. "a", "b", "--", "c"
// gives one note of "a" and "b" and one of "c", while "--" as the very first or last line stays
// part of its note. No lines give no notes, and an empty separator gives one note holding
// everything.
QStringList SplitImportedNotes(const QStringList &lines, const QString &separator)
{
    if (lines.isEmpty())
        return {};
    const QString joined = lines.join(kNoteBreak);
    if (separator.isEmpty())
        return {joined};
    return joined.split(kNoteBreak + separator + kNoteBreak);
}

} // namespace folivo
