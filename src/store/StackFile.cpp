#include "store/StackFile.h"
#include "store/SaveFiles.h"

#include "store/PieceWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <thread>

#include <fcntl.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <signal.h>
#include <sys/stat.h>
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

namespace {

// The code units that may end a line: below U+000E (CR, LF, NUL and the other
// controls a line end is looked for among), and U+2028.
inline bool mayEndLine(char16_t c) { return c < 0x0E || c == 0x2028; }

#if defined(__SSE2__)
inline unsigned mayEndLineMask(const char16_t *at)
{
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
    const __m128i below = _mm_cmplt_epi16(_mm_xor_si128(v, _mm_set1_epi16(short(0x8000))),
                                          _mm_set1_epi16(short(0x000E ^ 0x8000)));
    return unsigned(_mm_movemask_epi8(_mm_or_si128(below, _mm_cmpeq_epi16(v, _mm_set1_epi16(short(0x2028))))));
}
#endif

// The first code unit at or after i that may end a line; n when none does.
qsizetype nextMayEndLine(const char16_t *data, qsizetype i, qsizetype n)
{
#if defined(__SSE2__)
    for (; i + 8 <= n; i += 8) {
        if (const unsigned mask = mayEndLineMask(data + i))
            return i + __builtin_ctz(mask) / 2;
    }
#endif
    while (i < n && !mayEndLine(data[i]))
        ++i;
    return i;
}

// How many code units may end a line: at least the number of line ends, so
// the list of notes is allocated once (a CR LF counts twice; the memory of the
// part never filled is not touched).
qsizetype countMayEndLine(const char16_t *data, qsizetype n)
{
    qsizetype count = 0;
    qsizetype i = 0;
#if defined(__SSE2__)
    for (; i + 8 <= n; i += 8)
        count += __builtin_popcount(mayEndLineMask(data + i)) / 2;
#endif
    for (; i < n; ++i)
        count += mayEndLine(data[i]);
    return count;
}

} // namespace

DecodedStack SplitStackText(QStringView text)
{
    DecodedStack result;
    const char16_t *data = text.utf16();
    const qsizetype n = text.size();
    result.notes.reserve(countMayEndLine(data, n) + 1);
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < n) {
        // nearly every character is above CR and is not U+2028
        i = nextMayEndLine(data, i, n);
        if (i >= n)
            break;
        const char16_t c = data[i];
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
    // a small stack or list takes a buffer of its own size, not a whole piece
    qsizetype total = 1;
    for (const QString &note : notes)
        total += note.size() + 2;
    const qsizetype capacity = std::min(total, kChunkBytes / 2);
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
// (named by TemporarySaveName) that is flushed to disk and renamed over the
// target on commit; the folder is flushed after the rename, so that after a
// power cut the folder holds the old or the new file. A save that fails or is
// given up removes its temporary file; one killed on the way leaves it for the
// next start (RemoveLeftoverSaveFiles).
class SafeReplace
{
public:
    explicit SafeReplace(const QString &path) : m_path(path) {}
    ~SafeReplace() { discard(); }
    SafeReplace(const SafeReplace &) = delete;
    SafeReplace &operator=(const SafeReplace &) = delete;

    bool open(QString *error)
    {
        const QFileInfo info(m_path);
        if (info.isDir())
            return fail(systemError(EISDIR), error);
        if (info.exists() && IsWriteProtected(m_path))
            return fail(systemError(EACCES), error);
        // a link is followed: the file it names is replaced, the link stays
        m_target = m_path;
        if (info.isSymLink())
            m_target = info.exists() ? info.canonicalFilePath() : info.symLinkTarget();
        m_oldSize = info.isFile() ? info.size() : 0;
        struct stat old {};
        const bool existed = ::stat(QFile::encodeName(m_target).constData(), &old) == 0;
        for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
            m_temp = TemporarySaveName(m_target);
            // until it takes the old file's permissions nobody else may read it
            m_fd = ::open(QFile::encodeName(m_temp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                          existed ? 0600 : 0666);
            if (m_fd < 0 && errno != EEXIST)
                break;
        }
        if (m_fd < 0) {
            const int code = errno;
            m_temp.clear();
            return fail(systemError(code), error);
        }
        if (existed && ::fchmod(m_fd, old.st_mode & 07777) != 0)
            return failAndDiscard(errno, error);
        return true;
    }

    bool write(QByteArrayView piece, QString *error)
    {
        const char *at = piece.data();
        qsizetype left = piece.size();
        while (left > 0) {
            const ssize_t n = ::write(m_fd, at, size_t(left));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return failAndDiscard(n < 0 ? errno : ENOSPC, error);
            at += n;
            left -= n;
        }
#ifdef __linux__
        // Start the disk on what is written so far; the flush in commit then
        // waits for the last piece only, not for the whole file.
        if (piece.size() >= kChunkBytes)
            ::sync_file_range(m_fd, m_written, piece.size(), SYNC_FILE_RANGE_WRITE);
#endif
        m_written += piece.size();
        return true;
    }

    bool commit(QString *error)
    {
        if (::fdatasync(m_fd) != 0)
            return failAndDiscard(errno, error);
        const int closed = ::close(m_fd);
        m_fd = -1;
        if (closed != 0)
            return failAndDiscard(errno, error);
        const int old = holdLargeOldFile();
        if (::rename(QFile::encodeName(m_temp).constData(), QFile::encodeName(m_target).constData()) != 0) {
            const int code = errno;
            if (old >= 0)
                ::close(old);
            return failAndDiscard(code, error);
        }
        m_temp.clear();
        syncFolder();
        if (old >= 0)
            std::thread([old] { ::close(old); }).detach();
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
            return ::open(QFile::encodeName(m_target).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
#endif
        return -1;
    }

    void syncFolder() const
    {
        const QString folder = QFileInfo(m_target).absolutePath();
        const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }

    void discard()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
        if (!m_temp.isEmpty())
            ::unlink(QFile::encodeName(m_temp).constData());
        m_temp.clear();
    }

    bool failAndDiscard(int code, QString *error)
    {
        discard();
        return fail(systemError(code), error);
    }

    bool fail(const QString &why, QString *error) const
    {
        if (error)
            *error = QStringLiteral("Cannot create file \"%1\". %2").arg(m_path, why);
        return false;
    }

    QString m_path;
    QString m_target;
    QString m_temp;
    int m_fd = -1;
    qint64 m_written = 0;
    qint64 m_oldSize = 0;
};

} // namespace

QString TemporarySaveName(const QString &target)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString tag;
    for (int i = 0; i < 6; ++i)
        tag += QLatin1Char(letters[QRandomGenerator::global()->bounded(62)]);
    return target + QStringLiteral(".folivo-%1-%2.tmp").arg(QCoreApplication::applicationPid()).arg(tag);
}

int RemoveLeftoverSaveFiles(const QString &folder)
{
    static const QRegularExpression ours(QStringLiteral("^.+\\.folivo-([0-9]+)-[A-Za-z0-9]{6}\\.tmp$"));
    const QDir dir(folder);
    int removed = 0;
    const QStringList names = dir.entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const QRegularExpressionMatch match = ours.match(name);
        if (!match.hasMatch())
            continue;
        bool ok = false;
        const qint64 pid = match.captured(1).toLongLong(&ok);
        // a process that still runs may be saving right now
        if (!ok || pid <= 0 || pid > 0x7FFFFFFF)
            continue;
        if (::kill(pid_t(pid), 0) == 0 || errno == EPERM)
            continue;
        if (QFile::remove(dir.filePath(name)))
            ++removed;
    }
    return removed;
}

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
