#include "notes/GlobalSearch.h"

#include "notes/LowerCase.h"
#include "notes/SearchText.h"
#include "store/StackFile.h"

#include <QFile>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include <sys/stat.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace folivo {

// What is kept of one stack file: its lower-cased notes joined by '\n' and the
// file state it was read in.
struct GlobalSearchEngine::Entry {
    struct FileState {
        qint64 size = -1;
        qint64 mtimeNs = 0;
        qint64 ctimeNs = 0;
        quint64 inode = 0;
        quint64 device = 0;
        bool operator==(const FileState &) const = default;
    };
    FileState state;
    QString joined;
    std::vector<qsizetype> starts;
    int notes() const { return int(starts.size()) - 1; }
    qint64 bytes() const { return qint64(joined.capacity()) * 2 + qint64(starts.capacity()) * 8; }
};

namespace {

using Entry = GlobalSearchEngine::Entry;

// Every save replaces the file by a new one (a new inode), so the identity
// catches a change even within the resolution of the clock.
bool fileState(const QString &path, Entry::FileState &state)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    state.size = qint64(st.st_size);
    state.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    state.ctimeNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    state.inode = quint64(st.st_ino);
    state.device = quint64(st.st_dev);
    return true;
}

#if defined(__SSE2__)
// The first character at or after i that may end a line (below U+000E, or
// U+2028), n when there is none.
qsizetype findLineEnd(const char16_t *data, qsizetype i, qsizetype n)
{
    const __m128i bias = _mm_set1_epi16(short(0x8000));
    const __m128i bound = _mm_set1_epi16(short(0x000E ^ 0x8000));
    const __m128i separator = _mm_set1_epi16(short(0x2028));
    for (; i + 8 <= n; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
        const __m128i hit = _mm_or_si128(_mm_cmplt_epi16(_mm_xor_si128(v, bias), bound), _mm_cmpeq_epi16(v, separator));
        if (const int mask = _mm_movemask_epi8(hit))
            return i + __builtin_ctz(unsigned(mask)) / 2;
    }
    for (; i < n; ++i) {
        if (data[i] < 0x0E || data[i] == 0x2028)
            break;
    }
    return i;
}
#else
qsizetype findLineEnd(const char16_t *data, qsizetype i, qsizetype n)
{
    for (; i < n; ++i) {
        if (data[i] < 0x0E || data[i] == 0x2028)
            break;
    }
    return i;
}
#endif

void appendNote(Entry &entry, QStringView note)
{
    entry.starts.push_back(entry.joined.size());
    AppendLowerCase(note, entry.joined);
    entry.joined += QLatin1Char('\n');
}

// Splits a UTF-16 stack text into notes by the line-end rule of the stack
// files (CR LF, CR, LF, U+2028; CR LF U+2028 is one line end; a NUL ends the
// text) and lower-cases them into the entry, without a string per note.
void splitLowerCase(QStringView text, Entry &entry)
{
    const char16_t *data = text.utf16();
    const qsizetype n = text.size();
    entry.joined.reserve(n + 16);
    qsizetype start = 0;
    qsizetype i = 0;
    qsizetype end = n;
    while (i < n) {
        const qsizetype at = findLineEnd(data, i, n);
        if (at >= n)
            break;
        const char16_t c = data[at];
        if (c == 0) {
            end = at;
            break;
        }
        if (c != u'\r' && c != u'\n' && c != 0x2028) { // a tab or another control character
            i = at + 1;
            continue;
        }
        appendNote(entry, text.sliced(start, at - start));
        i = at + 1;
        if (c == u'\r' && i < n && data[i] == u'\n') {
            ++i;
            if (i < n && data[i] == 0x2028)
                ++i;
        }
        start = i;
    }
    if (start < end)
        appendNote(entry, text.sliced(start, end - start));
}

std::shared_ptr<const Entry> readEntry(const QString &path, const Entry::FileState &state)
{
    auto entry = std::make_shared<Entry>();
    entry->state = state;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const qint64 size = file.size();
    // The usual stack file, UTF-16LE with its mark, is lower-cased straight out
    // of the mapped file; every other form goes through the stack reader.
    uchar *mapped = size >= 2 && size % 2 == 0 ? file.map(0, size) : nullptr;
    if (mapped && mapped[0] == 0xFF && mapped[1] == 0xFE && QSysInfo::ByteOrder == QSysInfo::LittleEndian
        && reinterpret_cast<quintptr>(mapped) % alignof(char16_t) == 0) {
        splitLowerCase(QStringView(reinterpret_cast<const char16_t *>(mapped + 2), (size - 2) / 2), *entry);
        file.unmap(mapped);
    } else {
        if (mapped)
            file.unmap(mapped);
        file.close();
        DecodedStack decoded;
        if (!ReadStackFile(path, decoded))
            return nullptr;
        for (QString &note : decoded.notes) {
            appendNote(*entry, note);
            note = QString(); // give the memory back early
        }
    }
    entry->starts.push_back(entry->joined.size());
    return entry;
}

QStringList lowerTerms(const QStringList &terms)
{
    QStringList out;
    out.reserve(terms.size());
    for (const QString &t : terms)
        out.append(LowerCaseText(t));
    return out;
}

} // namespace

int CountNotesWithTerms(QStringView joined, const std::vector<qsizetype> &starts, const QStringList &terms)
{
    const int notes = int(starts.size()) - 1;
    if (notes <= 0)
        return 0;
    qsizetype anchor = -1;
    for (qsizetype t = 0; t < terms.size(); ++t) {
        // notes never hold a line end; in the joined text it would match across notes
        if (terms.at(t).contains(QLatin1Char('\n')))
            return 0;
        if (anchor < 0 || terms.at(t).size() > terms.at(anchor).size())
            anchor = t;
    }
    if (anchor < 0 || terms.at(anchor).isEmpty())
        return notes;
    const QStringView anchorTerm = terms.at(anchor);
    int count = 0;
    qsizetype from = 0;
    auto note = starts.begin();
    while (from < joined.size()) {
        const qsizetype at = FindTerm(joined, anchorTerm, from);
        if (at < 0)
            break;
        note = std::upper_bound(note, starts.end(), at) - 1;
        const qsizetype begin = *note;
        const qsizetype end = *(note + 1) - 1;
        const QStringView text = joined.sliced(begin, end - begin);
        bool all = true;
        for (qsizetype t = 0; t < terms.size() && all; ++t) {
            if (t != anchor)
                all = ContainsTerm(text, terms.at(t));
        }
        count += all;
        from = end + 1;
    }
    return count;
}

GlobalSearchEngine::GlobalSearchEngine() = default;
GlobalSearchEngine::~GlobalSearchEngine() = default;

void GlobalSearchEngine::clearCache() { m_cache.clear(); }

qint64 GlobalSearchEngine::cachedBytes() const
{
    qint64 total = 0;
    for (const auto &entry : m_cache)
        total += entry->bytes();
    return total;
}

QList<GlobalStackCount> GlobalSearchEngine::count(const QString &folder, const QStringList &names,
                                                  const QStringList &terms)
{
    struct Job {
        QString name;
        QString path;
        std::shared_ptr<const Entry> kept; // from an earlier search
        std::shared_ptr<const Entry> entry;
        bool read = false;
        int hits = 0;
    };
    std::vector<Job> jobs;
    jobs.reserve(size_t(names.size()));
    for (const QString &name : names) {
        Job job;
        job.name = name;
        job.path = folder + name + QStringLiteral(".fvs");
        job.kept = m_cache.value(job.path);
        jobs.push_back(std::move(job));
    }
    const QStringList lowered = lowerTerms(terms);

    std::atomic<size_t> next{0};
    const auto work = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) {
            Job &job = jobs[i];
            Entry::FileState state;
            if (!fileState(job.path, state))
                continue;
            if (job.kept && job.kept->state == state) {
                job.entry = job.kept;
            } else {
                job.entry = readEntry(job.path, state);
                job.read = true;
            }
            if (job.entry)
                job.hits = CountNotesWithTerms(job.entry->joined, job.entry->starts, lowered);
        }
    };
    int threads = m_threads > 0 ? m_threads : int(std::thread::hardware_concurrency());
    threads = std::clamp(threads, 1, int(std::max<size_t>(jobs.size(), 1)));
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    for (std::thread &t : pool)
        t.join();

    QList<GlobalStackCount> out;
    m_skipped.clear();
    m_namesRead.clear();
    m_filesRead = 0;
    for (Job &job : jobs) {
        if (job.read) {
            ++m_filesRead;
            m_namesRead.append(job.name);
        }
        if (!job.entry) {
            m_skipped.append(job.name);
            continue;
        }
        m_cache.insert(job.path, job.entry);
        out.append(GlobalStackCount{job.name, job.hits, job.entry->notes()});
    }
    for (const Job &job : jobs) {
        if (!job.entry)
            m_cache.remove(job.path);
    }
    // Over the budget: the texts of stacks this search did not touch go first,
    // then those of the last stacks searched.
    qint64 total = cachedBytes();
    if (total > m_budget) {
        QSet<QString> touched;
        for (const Job &job : jobs)
            touched.insert(job.path);
        for (auto it = m_cache.begin(); it != m_cache.end() && total > m_budget;) {
            if (!touched.contains(it.key())) {
                total -= it.value()->bytes();
                it = m_cache.erase(it);
            } else {
                ++it;
            }
        }
        for (auto job = jobs.rbegin(); job != jobs.rend() && total > m_budget; ++job) {
            if (m_cache.contains(job->path)) {
                total -= m_cache.value(job->path)->bytes();
                m_cache.remove(job->path);
            }
        }
    }
    return out;
}

QList<GlobalStackCount> GlobalSearchEngine::countWith(const QString &folder, const QStringList &names,
                                                      const std::function<int(const QStringList &notes)> &counter)
{
    QList<GlobalStackCount> out;
    m_skipped.clear();
    m_namesRead.clear();
    m_filesRead = 0;
    for (const QString &name : names) {
        const QString path = folder + name + QStringLiteral(".fvs");
        Entry::FileState state;
        QStringList notes;
        if (!fileState(path, state) || !ReadStackFile(path, notes)) {
            m_skipped.append(name);
            continue;
        }
        ++m_filesRead;
        m_namesRead.append(name);
        out.append(GlobalStackCount{name, counter ? counter(notes) : 0, int(notes.size())});
    }
    return out;
}

} // namespace folivo
