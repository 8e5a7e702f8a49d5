#include "notes/GlobalSearch.h"

#include "notes/LowerCase.h"
#include "notes/SearchText.h"
#include "store/StackFile.h"

#include <QFile>
#include <QSet>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace folivo {

// The copy kept of one stack file: its notes lower-cased, each followed by
// '\n'; the notes whose lower case fits Latin-1 one byte per character in
// narrow, the others in wide. A count needs no order of the notes.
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
    QByteArray narrow;
    QString wide;
    int notes = 0;
    qint64 bytes() const { return qint64(narrow.capacity()) + qint64(wide.capacity()) * 2; }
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

// ---------------------------------------------------------------- the terms

// A lower-cased term and what the searches need of it.
struct Term {
    QString text;
    QByteArray narrow; // the same text one byte per character, when it fits Latin-1
    bool fitsLatin1 = true;
    // The code units whose one-character lower case is the first (last) character
    // of the term; up to kSet of them, else the filter goes through the table.
    static constexpr int kSet = 6;
    std::array<char16_t, kSet> first{};
    std::array<char16_t, kSet> last{};
    bool firstByTable = false;
    bool lastByTable = false;
};

// The code units (other than U+0130 and surrogates) whose lower case is c.
void unitsLowerCasingTo(char16_t c, std::array<char16_t, Term::kSet> &set, bool &byTable)
{
    const char16_t *table = SimpleLowerCaseTable();
    int n = 0;
    for (char32_t u = 0; u < 0x10000; ++u) {
        if (table[u] != c || NeedsFullLowerCase(char16_t(u)))
            continue;
        if (n == Term::kSet) {
            byTable = true;
            return;
        }
        set[size_t(n++)] = char16_t(u);
    }
    if (n == 0) // nothing lower-cases to c: c itself keeps the filter honest (it never matches)
        set[size_t(n++)] = c;
    for (; n < Term::kSet; ++n)
        set[size_t(n)] = set[0];
}

struct Terms {
    std::vector<Term> list;
    int anchor = -1;      // the longest term, searched first
    bool never = false;   // a term holds a line end: no note can hold it
    bool always = false;  // no term, or only empty ones: every note counts
    bool allLatin1 = true;
};

Terms prepareTerms(const QStringList &lowered)
{
    Terms terms;
    for (const QString &text : lowered) {
        Term t;
        t.text = text;
        if (text.contains(QLatin1Char('\n')))
            terms.never = true;
        for (const QChar c : text)
            t.fitsLatin1 &= c.unicode() < 0x100;
        if (t.fitsLatin1)
            t.narrow = text.toLatin1();
        terms.allLatin1 &= t.fitsLatin1;
        if (!text.isEmpty()) {
            unitsLowerCasingTo(text.front().unicode(), t.first, t.firstByTable);
            unitsLowerCasingTo(text.back().unicode(), t.last, t.lastByTable);
        }
        terms.list.push_back(std::move(t));
    }
    for (int i = 0; i < int(terms.list.size()); ++i) {
        if (terms.anchor < 0 || terms.list[size_t(i)].text.size() > terms.list[size_t(terms.anchor)].text.size())
            terms.anchor = i;
    }
    terms.always = terms.anchor < 0 || terms.list[size_t(terms.anchor)].text.isEmpty();
    return terms;
}

// ---------------------------------------------------- search in the file text

// Whether the one-character lower case of text holds term. The text must hold
// neither U+0130 nor a surrogate (then that lower case is the lower case).
bool containsFolded(const char16_t *s, qsizetype n, const Term &term, const char16_t *table)
{
    const char16_t *t = reinterpret_cast<const char16_t *>(term.text.utf16());
    const qsizetype m = term.text.size();
    if (m == 0)
        return true;
    if (m > n)
        return false;
    const auto rest = [&](qsizetype at) {
        for (qsizetype k = 1; k < m; ++k) {
            if (table[s[at + k]] != t[k])
                return false;
        }
        return true;
    };
    qsizetype i = 0;
#if defined(__SSE2__)
    if (!term.firstByTable && !term.lastByTable) {
        const auto anyOf = [](__m128i v, const std::array<char16_t, Term::kSet> &set) {
            __m128i hit = _mm_cmpeq_epi16(v, _mm_set1_epi16(short(set[0])));
            // the sets are padded with their first unit; most hold two
            for (int k = 1; k < Term::kSet && set[size_t(k)] != set[0]; ++k)
                hit = _mm_or_si128(hit, _mm_cmpeq_epi16(v, _mm_set1_epi16(short(set[size_t(k)]))));
            return hit;
        };
        for (; i + m - 1 + 8 <= n; i += 8) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + i));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + i + m - 1));
            unsigned mask = unsigned(_mm_movemask_epi8(_mm_and_si128(anyOf(a, term.first), anyOf(b, term.last))));
            while (mask) {
                const int bit = __builtin_ctz(mask);
                const qsizetype at = i + bit / 2;
                if (rest(at))
                    return true;
                mask &= ~(3u << bit);
            }
        }
    }
#endif
    for (; i + m <= n; ++i) {
        if (table[s[i]] == t[0] && rest(i))
            return true;
    }
    return false;
}

// Whether a note holds every term, by the rule of the lower-cased note.
// needsFull: the note holds U+0130 or a surrogate.
bool noteHoldsTerms(QStringView note, bool needsFull, const Terms &terms, QString &buffer)
{
    const char16_t *table = SimpleLowerCaseTable();
    const Term &anchor = terms.list[size_t(terms.anchor)];
    if (!needsFull) {
        if (!containsFolded(note.utf16(), note.size(), anchor, table))
            return false;
        for (size_t k = 0; k < terms.list.size(); ++k) {
            if (int(k) != terms.anchor && !containsFolded(note.utf16(), note.size(), terms.list[k], table))
                return false;
        }
        return true;
    }
    buffer.clear();
    AppendLowerCase(note, buffer);
    if (!ContainsTerm(buffer, anchor.text))
        return false;
    for (size_t k = 0; k < terms.list.size(); ++k) {
        if (int(k) != terms.anchor && !ContainsTerm(buffer, terms.list[k].text))
            return false;
    }
    return true;
}

// The first code unit at or after i that may end a line (below U+000E, or
// U+2028), n when there is none; full is set when a code unit before it needs
// the full lower case.
qsizetype findLineEnd(const char16_t *data, qsizetype i, qsizetype n, bool &full)
{
#if defined(__SSE2__)
    const __m128i bias = _mm_set1_epi16(short(0x8000));
    const __m128i bound = _mm_set1_epi16(short(0x000E ^ 0x8000));
    const __m128i separator = _mm_set1_epi16(short(0x2028));
    const __m128i dottedI = _mm_set1_epi16(short(0x0130));
    const __m128i surrogateBits = _mm_set1_epi16(short(0xF800));
    const __m128i surrogate = _mm_set1_epi16(short(0xD800));
    __m128i special = _mm_setzero_si128();
    for (; i + 8 <= n; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
        const __m128i hit = _mm_or_si128(_mm_cmplt_epi16(_mm_xor_si128(v, bias), bound), _mm_cmpeq_epi16(v, separator));
        const __m128i sp = _mm_or_si128(_mm_cmpeq_epi16(v, dottedI), _mm_cmpeq_epi16(_mm_and_si128(v, surrogateBits), surrogate));
        if (const int mask = _mm_movemask_epi8(hit)) {
            const int bit = __builtin_ctz(unsigned(mask));
            full |= (_mm_movemask_epi8(_mm_or_si128(special, sp)) & ((1 << bit) - 1)) != 0
                    || _mm_movemask_epi8(special) != 0;
            return i + bit / 2;
        }
        special = _mm_or_si128(special, sp);
    }
    full |= _mm_movemask_epi8(special) != 0;
#endif
    for (; i < n; ++i) {
        if (data[i] < 0x0E || data[i] == 0x2028)
            break;
        full |= NeedsFullLowerCase(data[i]);
    }
    return i;
}

// Splits a UTF-16 stack text into notes by the line-end rule of the stack
// files (CR LF, CR, LF, U+2028; CR LF U+2028 is one line end; a NUL ends the
// text) and calls onNote(note, needsFull) for each, without a copy.
template <typename OnNote>
void forEachNote(QStringView text, OnNote &&onNote)
{
    const char16_t *data = text.utf16();
    const qsizetype n = text.size();
    qsizetype start = 0;
    qsizetype i = 0;
    qsizetype end = n;
    bool full = false;
    while (i < n) {
        const qsizetype at = findLineEnd(data, i, n, full);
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
        onNote(text.sliced(start, at - start), full);
        full = false;
        i = at + 1;
        if (c == u'\r' && i < n && data[i] == u'\n') {
            ++i;
            if (i < n && data[i] == 0x2028)
                ++i;
        }
        start = i;
    }
    if (start < end)
        onNote(text.sliced(start, end - start), full);
}

bool needsFullLowerCase(QStringView note)
{
    for (const QChar c : note) {
        if (NeedsFullLowerCase(c.unicode()))
            return true;
    }
    return false;
}

DirectCount countNotes(QStringView text, const Terms &terms)
{
    DirectCount out;
    QString buffer;
    forEachNote(text, [&](QStringView note, bool full) {
        ++out.notes;
        if (terms.never)
            return;
        out.hits += terms.always || noteHoldsTerms(note, full, terms, buffer);
    });
    return out;
}

// The text of a stack file in the usual form (UTF-16LE with its mark), mapped;
// empty when the file has another form.
class MappedStack final {
public:
    explicit MappedStack(const QString &path) : m_file(path)
    {
        if (!m_file.open(QIODevice::ReadOnly))
            return;
        m_opened = true;
        const qint64 size = m_file.size();
        if (size < 2 || size % 2 != 0 || QSysInfo::ByteOrder != QSysInfo::LittleEndian)
            return;
        m_mapped = m_file.map(0, size);
        if (!m_mapped)
            return;
        if (m_mapped[0] != 0xFF || m_mapped[1] != 0xFE || reinterpret_cast<quintptr>(m_mapped) % alignof(char16_t) != 0)
            return;
        m_text = QStringView(reinterpret_cast<const char16_t *>(m_mapped + 2), (size - 2) / 2);
        m_usable = true;
    }
    ~MappedStack()
    {
        if (m_mapped)
            m_file.unmap(m_mapped);
    }
    Q_DISABLE_COPY_MOVE(MappedStack)
    bool opened() const { return m_opened; }
    bool usable() const { return m_usable; }
    QStringView text() const { return m_text; }

private:
    QFile m_file;
    uchar *m_mapped = nullptr;
    QStringView m_text;
    bool m_opened = false;
    bool m_usable = false;
};

// Searches one stack file where it lies; false when it cannot be read.
bool countInFile(const QString &path, const Terms &terms, DirectCount &out)
{
    {
        const MappedStack mapped(path);
        if (!mapped.opened())
            return false;
        if (mapped.usable()) {
            out = countNotes(mapped.text(), terms);
            return true;
        }
    }
    // every other form goes through the stack reader
    DecodedStack decoded;
    if (!ReadStackFile(path, decoded))
        return false;
    out = {};
    QString buffer;
    for (const QString &note : std::as_const(decoded.notes)) {
        ++out.notes;
        if (!terms.never)
            out.hits += terms.always || noteHoldsTerms(note, needsFullLowerCase(note), terms, buffer);
    }
    return true;
}

// ------------------------------------------------------ the copies kept

void appendToEntry(Entry &entry, QStringView note, QString &buffer)
{
    buffer.clear();
    AppendLowerCase(note, buffer);
    bool latin1 = true;
    for (const QChar c : std::as_const(buffer))
        latin1 &= c.unicode() < 0x100;
    if (latin1) {
        const qsizetype at = entry.narrow.size();
        entry.narrow.resize(at + buffer.size() + 1);
        char *out = entry.narrow.data() + at;
        for (const QChar c : std::as_const(buffer))
            *out++ = char(c.unicode());
        *out = '\n';
    } else {
        entry.wide += buffer;
        entry.wide += QLatin1Char('\n');
    }
    ++entry.notes;
}

std::shared_ptr<Entry> makeEntry(const QString &path, const std::atomic<bool> &stop)
{
    auto entry = std::make_shared<Entry>();
    if (!fileState(path, entry->state))
        return nullptr;
    QString buffer;
    {
        const MappedStack mapped(path);
        if (!mapped.opened())
            return nullptr;
        if (mapped.usable()) {
            forEachNote(mapped.text(), [&](QStringView note, bool) {
                if (!stop.load(std::memory_order_relaxed))
                    appendToEntry(*entry, note, buffer);
            });
            if (stop)
                return nullptr;
            entry->narrow.squeeze();
            entry->wide.squeeze();
            return entry;
        }
    }
    DecodedStack decoded;
    if (!ReadStackFile(path, decoded))
        return nullptr;
    for (QString &note : decoded.notes) {
        appendToEntry(*entry, note, buffer);
        note = QString(); // give the memory back early
    }
    entry->narrow.squeeze();
    entry->wide.squeeze();
    return entry;
}

// The first occurrence of term (m >= 1 bytes) in text at or after from, -1 if none.
qsizetype findBytes(const char *text, qsizetype n, const char *term, qsizetype m, qsizetype from)
{
    if (m > n - from)
        return -1;
    const char first = term[0];
    const char last = term[m - 1];
    qsizetype i = from;
#if defined(__SSE2__)
    const __m128i vFirst = _mm_set1_epi8(first);
    const __m128i vLast = _mm_set1_epi8(last);
    for (; i + m - 1 + 16 <= n; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text + i + m - 1));
        unsigned mask = unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, vFirst), _mm_cmpeq_epi8(b, vLast))));
        while (mask) {
            const int bit = __builtin_ctz(mask);
            if (m <= 2 || std::memcmp(text + i + bit + 1, term + 1, size_t(m - 2)) == 0)
                return i + bit;
            mask &= mask - 1;
        }
    }
#endif
    for (; i + m <= n; ++i) {
        if (text[i] == first && text[i + m - 1] == last && (m <= 2 || std::memcmp(text + i + 1, term + 1, size_t(m - 2)) == 0))
            return i;
    }
    return -1;
}

// The notes of a '\n'-joined lower-cased text that hold every term: the
// anchor term is looked for in the whole text, the others in its note.
template <typename Find>
int countJoined(qsizetype n, const Terms &terms, Find &&find, const std::function<qsizetype(qsizetype, bool)> &lineEnd)
{
    int count = 0;
    qsizetype from = 0;
    while (from < n) {
        const qsizetype at = find(terms.anchor, from, n);
        if (at < 0)
            break;
        const qsizetype end = lineEnd(at, true); // the '\n' after
        if (terms.list.size() == 1) {
            ++count;
            from = end + 1;
            continue;
        }
        const qsizetype begin = lineEnd(at, false); // just after the '\n' before
        bool all = true;
        for (int t = 0; t < int(terms.list.size()) && all; ++t) {
            if (t != terms.anchor)
                all = find(t, begin, end) >= 0;
        }
        count += all;
        from = end + 1;
    }
    return count;
}

int countInEntry(const Entry &entry, const Terms &terms)
{
    if (terms.never)
        return 0;
    if (terms.always)
        return entry.notes;
    int count = 0;
    if (terms.allLatin1 && !entry.narrow.isEmpty()) {
        const char *text = entry.narrow.constData();
        const auto find = [&](int t, qsizetype from, qsizetype to) -> qsizetype {
            const QByteArray &term = terms.list[size_t(t)].narrow;
            if (term.isEmpty())
                return from;
            return findBytes(text, to, term.constData(), term.size(), from);
        };
        const qsizetype n = entry.narrow.size();
        count += countJoined(n, terms, find, [&](qsizetype at, bool forward) -> qsizetype {
            if (forward) {
                const void *p = std::memchr(text + at, '\n', size_t(n - at));
                return p ? static_cast<const char *>(p) - text : n;
            }
            const void *p = ::memrchr(text, '\n', size_t(at));
            return p ? static_cast<const char *>(p) - text + 1 : 0;
        });
    }
    if (!entry.wide.isEmpty()) {
        const QStringView text(entry.wide);
        const auto find = [&](int t, qsizetype from, qsizetype to) -> qsizetype {
            return FindTerm(text.first(to), terms.list[size_t(t)].text, from);
        };
        count += countJoined(text.size(), terms, find, [&](qsizetype at, bool forward) -> qsizetype {
            if (forward) {
                const qsizetype e = text.indexOf(QLatin1Char('\n'), at);
                return e < 0 ? text.size() : e;
            }
            return text.first(at).lastIndexOf(QLatin1Char('\n')) + 1;
        });
    }
    return count;
}

QStringList lowerTerms(const QStringList &terms)
{
    QStringList out;
    out.reserve(terms.size());
    for (const QString &t : terms)
        out.append(LowerCaseText(t));
    return out;
}

int threadsFor(int wanted, size_t jobs)
{
    const int threads = wanted > 0 ? wanted : int(std::max(1u, std::thread::hardware_concurrency()));
    return std::clamp(threads, 1, int(std::max<size_t>(jobs, 1)));
}

} // namespace

// The threads that make the copies after a search.
struct GlobalSearchEngine::Copier {
    struct Job {
        QString path;
        std::shared_ptr<Entry> entry;
    };
    std::vector<Job> jobs;
    QSet<QString> touched; // every stack of the search that started the copies
    std::atomic<size_t> next{0};
    std::atomic<qint64> bytes{0};
    std::atomic<bool> stop{false};
    qint64 budget = 0;
    std::vector<std::thread> threads;

    void work()
    {
        // below the user interface and the searches: the copies only make the next search faster
        ::setpriority(PRIO_PROCESS, id_t(::syscall(SYS_gettid)), 10);
        for (size_t i = next++; i < jobs.size() && !stop; i = next++) {
            if (bytes >= budget)
                break;
            jobs[i].entry = makeEntry(jobs[i].path, stop);
            if (jobs[i].entry)
                bytes += jobs[i].entry->bytes();
        }
    }
    void join()
    {
        for (std::thread &t : threads)
            t.join();
        threads.clear();
    }
};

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

DirectCount CountNotesInStackText(QStringView text, const QStringList &loweredTerms)
{
    return countNotes(text, prepareTerms(loweredTerms));
}

GlobalSearchEngine::GlobalSearchEngine() = default;

GlobalSearchEngine::~GlobalSearchEngine()
{
    if (m_copier) {
        m_copier->stop = true;
        m_copier->join();
    }
}

void GlobalSearchEngine::clearCache()
{
    if (m_copier) {
        m_copier->stop = true;
        m_copier->join();
        m_copier.reset();
    }
    m_cache.clear();
}

void GlobalSearchEngine::settle() const
{
    if (!m_copier)
        return;
    m_copier->join();
    const std::unique_ptr<Copier> copier = std::move(m_copier);
    for (const Copier::Job &job : copier->jobs) {
        if (job.entry)
            m_cache.insert(job.path, job.entry);
    }
    // Over the budget: the texts of stacks that search did not touch go first,
    // then those of the last stacks searched.
    qint64 total = 0;
    for (const auto &entry : std::as_const(m_cache))
        total += entry->bytes();
    if (total <= m_budget)
        return;
    for (auto it = m_cache.begin(); it != m_cache.end() && total > m_budget;) {
        if (!copier->touched.contains(it.key())) {
            total -= it.value()->bytes();
            it = m_cache.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = copier->jobs.rbegin(); it != copier->jobs.rend() && total > m_budget; ++it) {
        const auto kept = m_cache.constFind(it->path);
        if (kept != m_cache.cend()) {
            total -= kept.value()->bytes();
            m_cache.erase(kept);
        }
    }
}

qint64 GlobalSearchEngine::cachedBytes() const
{
    settle();
    qint64 total = 0;
    for (const auto &entry : m_cache)
        total += entry->bytes();
    return total;
}

QList<GlobalStackCount> GlobalSearchEngine::count(const QString &folder, const QStringList &names,
                                                  const QStringList &terms)
{
    settle();
    struct Job {
        QString name;
        QString path;
        std::shared_ptr<const Entry> kept; // from an earlier search
        bool exists = false;
        bool fromFile = false;
        bool readable = false;
        int hits = 0;
        int notes = 0;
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
    const Terms prepared = prepareTerms(lowerTerms(terms));

    std::atomic<size_t> next{0};
    const auto work = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) {
            Job &job = jobs[i];
            Entry::FileState state;
            if (!fileState(job.path, state))
                continue;
            job.exists = true;
            if (job.kept && job.kept->state == state) {
                job.readable = true;
                job.notes = job.kept->notes;
                job.hits = countInEntry(*job.kept, prepared);
                continue;
            }
            job.kept.reset();
            job.fromFile = true;
            DirectCount c;
            job.readable = countInFile(job.path, prepared, c);
            job.notes = c.notes;
            job.hits = c.hits;
        }
    };
    const int threads = threadsFor(m_threads, jobs.size());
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
    auto copier = std::make_unique<Copier>();
    copier->budget = m_budget;
    for (const Job &job : jobs) {
        copier->touched.insert(job.path);
        if (job.fromFile) {
            ++m_filesRead;
            m_namesRead.append(job.name);
        }
        if (!job.readable) {
            m_skipped.append(job.name);
            m_cache.remove(job.path);
            continue;
        }
        if (job.fromFile) {
            m_cache.remove(job.path); // the old copy is stale
            copier->jobs.push_back({job.path, nullptr});
        }
        out.append(GlobalStackCount{job.name, job.hits, job.notes});
    }
    if (m_keepCopies && !copier->jobs.empty()) {
        // the copies kept of stacks this search touched count against the budget
        for (auto it = m_cache.cbegin(); it != m_cache.cend(); ++it) {
            if (copier->touched.contains(it.key()))
                copier->bytes += it.value()->bytes();
        }
        Copier *c = copier.get();
        const int copyThreads = threadsFor(m_threads, c->jobs.size());
        for (int t = 0; t < copyThreads; ++t)
            c->threads.emplace_back([c] { c->work(); });
        m_copier = std::move(copier);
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
        const QStringList *known = m_notesInMemory && fileState(path, state) ? m_notesInMemory(path) : nullptr;
        if (known) {
            out.append(GlobalStackCount{name, counter ? counter(*known) : 0, int(known->size())});
            continue;
        }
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
