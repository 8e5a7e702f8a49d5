#include "store/StackFile.h"

#include "store/PieceWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace folivo {

QString CleanStackName(const QString &text)
{
    static const QString forbidden = QStringLiteral("<>?\":|\\/*% ");
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (!forbidden.contains(c))
            out.append(c);
    }
    if (!out.isEmpty() && out.at(0).unicode() >= u'a' && out.at(0).unicode() <= u'z')
        out[0] = QChar(out.at(0).unicode() - 32);
    return out;
}

QString NoteTitle(const QString &note)
{
    QString title = note.left(kTitleLength);
    const qsizetype cut = title.indexOf(kNoteBreak);
    if (cut >= 0)
        title.truncate(cut);
    title.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return title;
}

namespace {

// Windows-1252 bytes 0x80..0x9F; undefined positions keep their own value.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString systemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

} // namespace

QString DecodeWindows1252(QByteArrayView bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *dst = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        dst[i] = (b >= 0x80 && b <= 0x9F) ? QChar(kCp1252High[b - 0x80]) : QChar(char16_t(b));
    }
    return out;
}

QByteArray EncodeWindows1252(const QString &text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        char b = '?';
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            b = static_cast<char>(c);
        } else {
            for (int k = 0; k < 32; ++k) {
                if (kCp1252High[k] == c) {
                    b = static_cast<char>(0x80 + k);
                    break;
                }
            }
        }
        out[i] = b;
    }
    return out;
}

DecodedStack SplitStackText(QStringView text)
{
    DecodedStack result;
    const char16_t *data = text.utf16();
    const qsizetype n = text.size();
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < n) {
        const char16_t c = data[i];
        // nearly every character is above CR and is not U+2028
        if (c > u'\r' && c != 0x2028) {
            ++i;
            continue;
        }
        if (c == 0) { // a NUL ends the text
            result.truncatedAtNul = true;
            break;
        }
        if (c != u'\r' && c != u'\n' && c != 0x2028) {
            ++i;
            continue;
        }
        result.notes.append(QString(reinterpret_cast<const QChar *>(data + start), i - start));
        if (c == u'\r' && i + 1 < n && data[i + 1] == u'\n') {
            i += 2;
            // CR LF directly followed by U+2028 is one line end
            if (i < n && data[i] == 0x2028)
                ++i;
        } else {
            ++i;
        }
        start = i;
    }
    if (start < i)
        result.notes.append(QString(reinterpret_cast<const QChar *>(data + start), i - start));
    return result;
}

namespace {

DecodedStack decodeBytes(QByteArrayView bytes)
{
    const auto *b = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype size = bytes.size();
    if (size >= 2 && b[0] == 0xFF && b[1] == 0xFE) {
        const qsizetype units = (size - 2) / 2;
        if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
            if (size % 2 == 0 && reinterpret_cast<quintptr>(b + 2) % alignof(char16_t) == 0) {
                // split straight out of the file's bytes: no copy of the whole text
                return SplitStackText(QStringView(reinterpret_cast<const char16_t *>(b + 2), units));
            }
        }
        QString text(units + (size % 2), Qt::Uninitialized);
        for (qsizetype i = 0; i < units; ++i)
            text[i] = QChar(char16_t(b[2 + 2 * i] | (b[3 + 2 * i] << 8)));
        if (size % 2) // a lone last byte is kept as the character of that value
            text[units] = QChar(char16_t(b[size - 1]));
        return SplitStackText(text);
    }
    if (size >= 2 && b[0] == 0xFE && b[1] == 0xFF) {
        const qsizetype units = (size - 2) / 2;
        QString text(units + (size % 2), Qt::Uninitialized);
        QChar *dst = text.data();
        for (qsizetype i = 0; i < units; ++i)
            dst[i] = QChar(char16_t((b[2 + 2 * i] << 8) | b[3 + 2 * i]));
        if (size % 2)
            dst[units] = QChar(char16_t(b[size - 1]));
        return SplitStackText(text);
    }
    if (size >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8(bytes.sliced(3));
        return SplitStackText(text);
    }
    return SplitStackText(DecodeWindows1252(bytes));
}

} // namespace

DecodedStack DecodeStackBytes(const QByteArray &bytes) { return decodeBytes(bytes); }

namespace {

// Stack text goes out in pieces of this size, so that a save needs no second
// copy of the whole stack and the disk can start writing while the rest is
// still being encoded.
constexpr qsizetype kChunkBytes = qsizetype(4) << 20;

// Encodes the notes as UTF-16LE with mark and CR LF after every note, handing
// full chunks to sink; stops and returns false as soon as sink does.
template <typename Sink>
bool encodeStack(const QStringList &notes, Sink &&sink)
{
    constexpr qsizetype capacity = kChunkBytes / 2;
    std::unique_ptr<char16_t[]> chunk(new char16_t[capacity]);
    qsizetype used = 0;
    const auto flush = [&] {
        if constexpr (QSysInfo::ByteOrder != QSysInfo::LittleEndian) {
            for (qsizetype i = 0; i < used; ++i)
                chunk[i] = char16_t((chunk[i] << 8) | (chunk[i] >> 8));
        }
        const bool ok = sink(QByteArrayView(reinterpret_cast<const char *>(chunk.get()), used * 2));
        used = 0;
        return ok;
    };
    const auto put = [&](const char16_t *from, qsizetype count) {
        while (count > 0) {
            if (used == capacity && !flush())
                return false;
            const qsizetype n = std::min(count, capacity - used);
            std::memcpy(chunk.get() + used, from, n * 2);
            used += n;
            from += n;
            count -= n;
        }
        return true;
    };
    static constexpr char16_t mark[1] = {0xFEFF};
    static constexpr char16_t lineEnd[2] = {u'\r', u'\n'};
    if (!put(mark, 1))
        return false;
    for (const QString &note : notes) {
        if (!put(reinterpret_cast<const char16_t *>(note.utf16()), note.size()) || !put(lineEnd, 2))
            return false;
    }
    return flush();
}

} // namespace

QByteArray EncodeStackBytes(const QStringList &notes)
{
    qsizetype units = 1;
    for (const QString &note : notes)
        units += note.size() + 2;
    QByteArray out;
    out.reserve(units * 2);
    encodeStack(notes, [&](QByteArrayView piece) {
        out.append(piece);
        return true;
    });
    return out;
}

bool ReadStackFile(const QString &path, DecodedStack &out, QString *error)
{
    QFile file(path);
    if (QFileInfo(path).isDir()) {
        if (error)
            *error = QStringLiteral("Cannot open file \"%1\". %2").arg(path, systemError(EISDIR));
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString());
        return false;
    }
    const qint64 size = file.size();
    if (size > 0) {
        // the notes are copied straight out of the mapped file
        if (uchar *mapped = file.map(0, size)) {
            out = decodeBytes(QByteArrayView(reinterpret_cast<const char *>(mapped), size));
            file.unmap(mapped);
            return true;
        }
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = QStringLiteral("Cannot read file \"%1\". %2").arg(path, file.errorString());
        return false;
    }
    out = decodeBytes(bytes);
    return true;
}

bool ReadStackFile(const QString &path, QStringList &notes, QString *error)
{
    DecodedStack decoded;
    if (!ReadStackFile(path, decoded, error))
        return false;
    notes = std::move(decoded.notes);
    return true;
}

namespace {

// A safe replace fed piece by piece: a temporary file in the target's folder
// that is flushed to disk and renamed over the target on commit.
class SafeReplace
{
public:
    explicit SafeReplace(const QString &path) : m_path(path), m_file(path) {}

    bool open(QString *error)
    {
        const QFileInfo info(m_path);
        if (info.isDir())
            return fail(systemError(EISDIR), error);
        if (info.exists() && IsWriteProtected(m_path))
            return fail(systemError(EACCES), error);
        m_oldSize = info.isFile() ? info.size() : 0;
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return fail(m_file.errorString(), error);
        return true;
    }

    bool write(QByteArrayView piece, QString *error)
    {
        if (m_file.write(piece.data(), piece.size()) != piece.size()) {
            const QString why = m_file.errorString();
            m_file.cancelWriting();
            return fail(why, error);
        }
#ifdef __linux__
        // Start the disk on what is written so far; the flush in commit then
        // waits for the last piece only, not for the whole file.
        if (piece.size() >= kChunkBytes)
            ::sync_file_range(m_file.handle(), m_written, piece.size(), SYNC_FILE_RANGE_WRITE);
#endif
        m_written += piece.size();
        return true;
    }

    bool commit(QString *error)
    {
        const int old = holdLargeOldFile();
        const bool ok = m_file.commit();
        if (old >= 0)
            std::thread([old] { ::close(old); }).detach();
        if (!ok)
            return fail(m_file.errorString(), error);
        return true;
    }

private:
    // Freeing the blocks of a large old file can take longer than writing the
    // new one. Holding the old file open keeps that work out of the rename; the
    // last close, on a thread of its own, frees them. Small files are not held.
    int holdLargeOldFile() const
    {
#ifdef __linux__
        if (m_oldSize >= kChunkBytes)
            return ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
#endif
        return -1;
    }

    bool fail(const QString &why, QString *error) const
    {
        if (error)
            *error = QStringLiteral("Cannot create file \"%1\". %2").arg(m_path, why);
        return false;
    }

    QString m_path;
    QSaveFile m_file;
    qint64 m_written = 0;
    qint64 m_oldSize = 0;
};

} // namespace

bool WriteFileSafely(const QString &path, const QByteArray &bytes, QString *error)
{
    SafeReplace file(path);
    if (!file.open(error))
        return false;
    for (qsizetype at = 0; at < bytes.size(); at += kChunkBytes) {
        if (!file.write(QByteArrayView(bytes).sliced(at, std::min(kChunkBytes, bytes.size() - at)), error))
            return false;
    }
    return file.commit(error);
}

bool WriteFileInPieces(const QString &path, const std::function<bool(const PieceSink &sink)> &produce, QString *error)
{
    SafeReplace file(path);
    if (!file.open(error))
        return false;
    bool failed = false;
    const PieceSink sink = [&](QByteArrayView piece) {
        failed = failed || !file.write(piece, error);
        return !failed;
    };
    if (!produce(sink) || failed)
        return false;
    return file.commit(error);
}

bool WriteStackFile(const QString &path, const QStringList &notes, QString *error)
{
    SafeReplace file(path);
    if (!file.open(error))
        return false;
    if (!encodeStack(notes, [&](QByteArrayView piece) { return file.write(piece, error); }))
        return false;
    return file.commit(error);
}

namespace {
// The owner, group and other bits as stored; the "user" bit of Qt tells what
// the running process may do, and root may write anything.
constexpr QFileDevice::Permissions kWriteBits =
    QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
}

bool IsWriteProtected(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !(info.permissions() & kWriteBits);
}

bool SetFileLock(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return false;
    return file.setPermissions(file.permissions() & ~(kWriteBits | QFileDevice::WriteUser));
}

bool ClearFileLock(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return false;
    return file.setPermissions(file.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
}

qint64 StackFileSize(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() ? info.size() : 0;
}

} // namespace folivo
