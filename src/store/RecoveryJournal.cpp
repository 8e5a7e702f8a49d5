/*
 * Turns changes of a stack's notes into binary records, writes them on a background thread and
 * turns them back into notes. DiffNotes finds the splices, JournalHeader and JournalRecord encode
 * them, and JournalWriter puts the bytes on disk; ReadJournal and ReplayJournal go the other way.
 * The encoders and ReadJournal must keep the same order of fields. In the writer the mutex guards
 * the queue and its flags, while the path and the descriptor belong to the worker thread until it
 * is joined. A start must be queued before the appends, because bytes that find no open journal
 * are dropped.
 */
#include "store/RecoveryJournal.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace folivo {

namespace {

constexpr char kMagic[] = "FVJ1";
enum RecordKind : quint8 { kHeaderRecord = 0, kSpliceRecord = 1, kEditorRecord = 2 };

// The common reflected CRC-32; its table is built once, on the first call. The text "123456789"
// gives 0xCBF43926.
quint32 crc32(QByteArrayView bytes)
{
    static const auto table = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (char b : bytes)
        c = table[(c ^ quint8(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Low byte first whatever the machine's own order: 258 goes out as 02 01 00 00.
void put32(QByteArray &out, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        out += char((v >> (8 * i)) & 0xFF);
}

void put64(QByteArray &out, quint64 v)
{
    put32(out, quint32(v & 0xFFFFFFFFu));
    put32(out, quint32(v >> 32));
}

// The count is in UTF-16 code units, not bytes: "Hi" takes 4 + 2 * 2 = 8 bytes.
void putText(QByteArray &out, const QString &text)
{
    put32(out, quint32(text.size()));
    for (const QChar c : text) {
        out += char(c.unicode() & 0xFF);
        out += char(c.unicode() >> 8);
    }
}

// A record: its length, its kind and body, the checksum of kind and body.
QByteArray record(RecordKind kind, const QByteArray &body)
{
    QByteArray payload;
    payload += char(kind);
    payload += body;
    QByteArray out;
    // The length counts the kind byte but neither itself nor the checksum: a body of 12 bytes has
    // length 13 and makes a record of 21 bytes.
    put32(out, quint32(payload.size()));
    out += payload;
    put32(out, crc32(payload));
    return out;
}

// A failed read is remembered: from then on the number and text reads give 0 or an empty string,
// so a caller can read several fields and ask ok() once. The bytes are only viewed and must
// outlive the reader.
class Reader {
public:
    explicit Reader(QByteArrayView bytes) : m_bytes(bytes) {}
    bool ok() const { return m_ok; }
    bool atEnd() const { return m_at >= m_bytes.size(); }
    quint32 u32()
    {
        if (!need(4))
            return 0;
        quint32 v = 0;
        for (int i = 0; i < 4; ++i)
            v |= quint32(quint8(m_bytes[m_at + i])) << (8 * i);
        m_at += 4;
        return v;
    }
    quint64 u64()
    {
        // The low half is read in a statement of its own, since C++ does not fix which operand of
        // | is evaluated first.
        const quint64 low = u32();
        return low | (quint64(u32()) << 32);
    }
    quint8 u8()
    {
        if (!need(1))
            return 0;
        return quint8(m_bytes[m_at++]);
    }
    QString text()
    {
        const quint32 n = u32();
        // A damaged count is caught before memory is allocated for it. Halving the bytes left,
        // rather than doubling n, avoids an overflow.
        if (!m_ok || n > quint32((m_bytes.size() - m_at) / 2)) {
            m_ok = false;
            return QString();
        }
        QString out(qsizetype(n), Qt::Uninitialized);
        for (quint32 i = 0; i < n; ++i)
            out[qsizetype(i)] = QChar(char16_t(quint8(m_bytes[m_at + 2 * i]) | (quint8(m_bytes[m_at + 2 * i + 1]) << 8)));
        m_at += 2 * qsizetype(n);
        return out;
    }
    QByteArrayView take(qsizetype n)
    {
        if (!need(n))
            return {};
        const QByteArrayView v = m_bytes.sliced(m_at, n);
        m_at += n;
        return v;
    }

private:
    bool need(qsizetype n)
    {
        if (!m_ok || n < 0 || m_bytes.size() - m_at < n)
            m_ok = false;
        return m_ok;
    }
    QByteArrayView m_bytes;
    qsizetype m_at = 0;
    bool m_ok = true;
};

// The next whole record: its kind and body; nothing at the end or at damage.
std::optional<std::pair<quint8, QByteArrayView>> nextRecord(Reader &in)
{
    if (in.atEnd())
        return std::nullopt;
    const quint32 length = in.u32();
    const QByteArrayView payload = in.take(qsizetype(length));
    const quint32 sum = in.u32();
    // A length of 0 is refused even with a matching checksum, because the kind is taken from
    // payload[0] below.
    if (!in.ok() || length == 0 || crc32(payload) != sum)
        return std::nullopt;
    return std::pair{quint8(payload[0]), payload.sliced(1)};
}

bool sameNote(const QString &a, const QString &b) { return a.constData() == b.constData() || a == b; }

} // namespace

QString RecoveryJournalPath(const QString &stackPath) { return stackPath + QStringLiteral(".fvj"); }

// A missing file keeps the size -1, which tells it from an empty file of size 0.
JournalBase StackFileIdentity(const QString &stackPath)
{
    const QFileInfo info(stackPath);
    if (!info.isFile())
        return {};
    return {info.size(), info.lastModified().toMSecsSinceEpoch()};
}

QList<JournalSplice> DiffNotes(const QStringList &before, const QStringList &after)
{
    QList<JournalSplice> out;
    const qsizetype n0 = before.size();
    const qsizetype n1 = after.size();
    if (n0 == n1) {
        // changed runs, each its own splice
        qsizetype i = 0;
        while (i < n0) {
            if (sameNote(before.at(i), after.at(i))) {
                ++i;
                continue;
            }
            qsizetype end = i + 1;
            while (end < n0 && !sameNote(before.at(end), after.at(end)))
                ++end;
            // A, B, C, D against A, X, C, Y gives {1, 1, X} and {3, 1, Y}. Each splice puts in as
            // many notes as it takes out, so the indexes of the later ones still hold.
            out.append({int(i), int(end - i), after.mid(i, end - i)});
            i = end;
        }
        return out;
    }
    // With different counts a single splice covers everything between the common start and the
    // common end: A, B against A, X, B gives prefix 1, suffix 1 and the splice {1, 0, X}.
    qsizetype prefix = 0;
    const qsizetype shorter = std::min(n0, n1);
    while (prefix < shorter && sameNote(before.at(prefix), after.at(prefix)))
        ++prefix;
    qsizetype suffix = 0;
    // The suffix may not reach into the prefix. For A, A against A the prefix is 1 and the suffix
    // must stay 0, which removes one note; counting the same A twice would remove none.
    while (suffix < shorter - prefix && sameNote(before.at(n0 - 1 - suffix), after.at(n1 - 1 - suffix)))
        ++suffix;
    out.append({int(prefix), int(n0 - prefix - suffix), after.mid(prefix, n1 - prefix - suffix)});
    return out;
}

bool ApplySplice(QStringList &notes, const JournalSplice &splice)
{
    // at may equal the size, which appends. removed is compared with the notes left after at, so
    // large numbers from a journal cannot overflow a sum.
    if (splice.at < 0 || splice.removed < 0 || splice.at > notes.size() || splice.removed > notes.size() - splice.at)
        return false;
    notes.remove(splice.at, splice.removed);
    for (qsizetype i = 0; i < splice.inserted.size(); ++i)
        notes.insert(splice.at + i, splice.inserted.at(i));
    return true;
}

QByteArray JournalHeader(const JournalBase &base, const LockNote &writer)
{
    QByteArray body;
    put64(body, quint64(base.size));
    put64(body, quint64(base.modified));
    putText(body, writer.host);
    put64(body, quint64(writer.pid));
    putText(body, writer.boot);
    put64(body, quint64(writer.start));
    // The 4 leaves out the terminating zero of the array.
    return QByteArray(kMagic, 4) + record(kHeaderRecord, body);
}

QByteArray JournalRecord(const JournalSplice &splice)
{
    QByteArray body;
    put32(body, quint32(splice.at));
    put32(body, quint32(splice.removed));
    put32(body, quint32(splice.inserted.size()));
    for (const QString &note : splice.inserted)
        putText(body, note);
    return record(kSpliceRecord, body);
}

QByteArray JournalRecord(const JournalEditor &editor)
{
    QByteArray body;
    body += char(editor.pending ? 1 : 0);
    // Note -1 is stored as 0xFFFFFFFF and becomes -1 again through the qint32 cast in ReadJournal.
    put32(body, quint32(qint32(editor.note)));
    putText(body, editor.text);
    return record(kEditorRecord, body);
}

std::optional<JournalContent> ReadJournal(const QByteArray &bytes)
{
    if (!bytes.startsWith(kMagic))
        return std::nullopt;
    Reader in(QByteArrayView(bytes).sliced(4));
    const auto header = nextRecord(in);
    if (!header || header->first != kHeaderRecord)
        return std::nullopt;
    JournalContent out;
    {
        Reader h(header->second);
        out.base.size = qint64(h.u64());
        out.base.modified = qint64(h.u64());
        out.writer.host = h.text();
        out.writer.pid = qint64(h.u64());
        out.writer.boot = h.text();
        out.writer.start = qint64(h.u64());
        if (!h.ok())
            return std::nullopt;
    }
    while (!in.atEnd()) {
        // Reading cannot resume after a bad record, as its length is what leads to the next one.
        const auto rec = nextRecord(in);
        if (!rec) {
            out.damaged = true;
            break;
        }
        Reader r(rec->second);
        if (rec->first == kSpliceRecord) {
            JournalSplice splice;
            splice.at = int(qint32(r.u32()));
            splice.removed = int(qint32(r.u32()));
            const quint32 count = r.u32();
            // The test of ok() ends the loop at the first failed read, however large a damaged
            // count is.
            for (quint32 i = 0; i < count && r.ok(); ++i)
                splice.inserted.append(r.text());
            if (!r.ok()) {
                out.damaged = true;
                break;
            }
            out.splices.append(splice);
            ++out.changes;
        } else if (rec->first == kEditorRecord) {
            JournalEditor editor;
            editor.pending = r.u8() != 0;
            editor.note = int(qint32(r.u32()));
            editor.text = r.text();
            if (!r.ok()) {
                out.damaged = true;
                break;
            }
            // A later editor record replaces the earlier one, and one that is not pending
            // withdraws it, yet each pending record has counted as a change.
            out.editor = editor;
            if (editor.pending)
                ++out.changes;
        } else {
            out.damaged = true;
            break;
        }
    }
    return out;
}

QStringList ReplayJournal(QStringList notes, const JournalContent &journal)
{
    for (const JournalSplice &splice : journal.splices) {
        // Later splices count their indexes from the result of this one, so none of them can be
        // applied without it.
        if (!ApplySplice(notes, splice))
            break;
    }
    const JournalEditor &editor = journal.editor;
    if (editor.pending) {
        // The index refers to the notes after the splices. Note -1 and an index out of range both
        // go to the top, so the text is kept either way.
        if (editor.note >= 0 && editor.note < notes.size())
            notes[editor.note] = editor.text;
        else
            notes.prepend(editor.text);
    }
    return notes;
}

// ---------------------------------------------------------------- writer

JournalWriter::JournalWriter() : m_thread([this] { run(); }) {}

// The worker leaves only when its queue is empty, so join waits until the jobs already queued have
// been carried out. The descriptor is closed after that, when no other thread uses it.
JournalWriter::~JournalWriter()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
    if (m_fd >= 0)
        ::close(m_fd);
}

void JournalWriter::start(const QString &path, const QByteArray &bytes)
{
    {
        std::lock_guard lock(m_mutex);
        // The path travels with the job because m_path may be in use by the worker.
        m_jobs.push_back({Job::Start, bytes, path});
    }
    m_wake.notify_all();
}

void JournalWriter::append(const QByteArray &bytes)
{
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back({Job::Append, bytes, QString()});
    }
    m_wake.notify_all();
}

void JournalWriter::remove()
{
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back({Job::Remove, QByteArray(), QString()});
    }
    m_wake.notify_all();
}

void JournalWriter::wait()
{
    std::unique_lock lock(m_mutex);
    // An empty queue is not enough: the worker takes the whole batch out before it writes, and
    // m_busy covers that time.
    m_idle.wait(lock, [this] { return m_jobs.empty() && !m_busy; });
}

void JournalWriter::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
        if (m_jobs.empty() && m_stop)
            return;
        // everything queued so far is one batch with one flush
        std::deque<Job> jobs;
        jobs.swap(m_jobs);
        m_busy = true;
        // The disk work runs without the mutex, so callers can go on queuing meanwhile.
        lock.unlock();
        bool written = false;
        for (const Job &job : jobs) {
            // Both kinds close the current file, but only Remove deletes it; a Start on the same
            // path empties it through O_TRUNC.
            if (job.kind == Job::Start || job.kind == Job::Remove) {
                if (m_fd >= 0)
                    ::close(m_fd);
                m_fd = -1;
                if (!m_path.isEmpty() && job.kind == Job::Remove)
                    ::unlink(QFile::encodeName(m_path).constData());
            }
            if (job.kind == Job::Start) {
                m_path = job.path;
                // The journal holds the text of notes, so only its owner gets access to a newly
                // created one.
                m_fd = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            }
            // With the path cleared, a second Remove deletes nothing.
            if (job.kind == Job::Remove)
                m_path.clear();
            if (job.kind != Job::Remove && m_fd >= 0) {
                const char *at = job.bytes.constData();
                qsizetype left = job.bytes.size();
                while (left > 0) {
                    const ssize_t n = ::write(m_fd, at, size_t(left));
                    if (n < 0 && errno == EINTR)
                        continue;
                    if (n <= 0)
                        break;
                    at += n;
                    left -= n;
                }
                written = true;
            }
        }
        // When a Remove ends the batch the descriptor is -1 and there is nothing left to flush.
        if (written && m_fd >= 0)
            ::fdatasync(m_fd);
        lock.lock();
        m_busy = false;
        // Jobs queued during the write keep wait() waiting for the next round.
        if (m_jobs.empty())
            m_idle.notify_all();
    }
}

} // namespace folivo
