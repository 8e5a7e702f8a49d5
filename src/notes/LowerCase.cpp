/*
 * Lower-cases UTF-16 text in bulk and keeps the results per note. AppendLowerCase lets lowerInto
 * write straight into the output, in blocks of eight where SSE2 is available, and hands the whole
 * text to Qt if lowerInto gives up. LowerCaseCache builds on this: lower renews one entry on
 * demand, while refresh renews the stale ones through RunInParts, which spreads an index range
 * over threads. Threads may read entries after refresh as long as nothing changes the vector.
 */
#include "notes/LowerCase.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace folivo {

namespace {

// U+0130 lower-cases to two characters; a surrogate is half of a character
// beyond the BMP. Text holding either is handed to Qt as a whole.
inline bool needsQt(char16_t c) { return NeedsFullLowerCase(c); }

// The one-character lower case of every BMP character, looked up instead of
// asking Qt's property tables for each character.
const char16_t *lowerTable()
{
    // Built on first use. C++ makes threads that arrive together wait for one initialisation,
    // which matters because refresh lower-cases from several threads.
    static const std::unique_ptr<char16_t[]> table = [] {
        auto t = std::make_unique<char16_t[]>(0x10000);
        for (char32_t c = 0; c < 0x10000; ++c)
            t[c] = char16_t(QChar::toLower(c));
        return t;
    }();
    return table.get();
}

inline char16_t lowerChar(char16_t c, const char16_t *table)
{
    if (c < 0x80)
        return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
    return table[c];
}

// Lower-cases n characters from src to dst; false when a character needs Qt.
bool lowerInto(const char16_t *src, char16_t *dst, qsizetype n)
{
    const char16_t *table = lowerTable();
    qsizetype i = 0;
#if defined(__SSE2__)
    // Unsigned 16-bit comparisons through the sign bit.
    const __m128i bias = _mm_set1_epi16(short(0x8000));
    const auto below = [&](__m128i v, char16_t bound) {
        // SSE2 compares 16-bit values as signed, so the top bit is flipped on both sides: 0x9000
        // and 0x100 become 0x1000 and 0x8100, and the second, now negative, is still the smaller.
        return _mm_cmplt_epi16(_mm_xor_si128(v, bias), _mm_set1_epi16(short(bound ^ 0x8000)));
    };
    const auto inRange = [&](__m128i v, char16_t lo, char16_t hi) {
        // Subtracting lo wraps smaller values round to large ones, so one comparison tests both
        // ends: for A to Z, '@' becomes 0xFFFF and fails the bound of 26.
        return below(_mm_sub_epi16(v, _mm_set1_epi16(short(lo))), char16_t(hi - lo + 1));
    };
    for (; i + 8 <= n; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src + i));
        // Ranges whose lower case is a fixed offset or the character itself:
        // Latin-1, basic Cyrillic, Hebrew, kana and CJK. The test against Qt over
        // every character keeps this table honest.
        const __m128i known = _mm_or_si128(_mm_or_si128(below(v, 0x100), inRange(v, 0x400, 0x45F)),
                                           _mm_or_si128(inRange(v, 0x590, 0x5FF), inRange(v, 0x3000, 0x9FFF)));
        // One character outside the ranges sends the whole block of eight to the table. U+0130 and
        // the surrogates lie outside them, so this path needs no needsQt check.
        if (_mm_movemask_epi8(known) == 0xFFFF) {
            const __m128i latinUpper = _mm_andnot_si128(_mm_cmpeq_epi16(v, _mm_set1_epi16(0xD7)), inRange(v, 0xC0, 0xDE));
            const __m128i plus32 = _mm_or_si128(_mm_or_si128(inRange(v, u'A', u'Z'), latinUpper), inRange(v, 0x410, 0x42F));
            const __m128i plus80 = inRange(v, 0x400, 0x40F);
            const __m128i add = _mm_or_si128(_mm_and_si128(plus32, _mm_set1_epi16(32)), _mm_and_si128(plus80, _mm_set1_epi16(80)));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + i), _mm_add_epi16(v, add));
            continue;
        }
        // other text: a table look-up for each character, without branches
        bool special = false;
        for (qsizetype k = i; k < i + 8; ++k) {
            const char16_t c = src[k];
            special |= needsQt(c);
            dst[k] = table[c];
        }
        if (special)
            return false;
    }
#endif
    for (; i < n; ++i) {
        const char16_t c = src[i];
        if (needsQt(c))
            return false;
        dst[i] = lowerChar(c, table);
    }
    return true;
}

} // namespace

const char16_t *SimpleLowerCaseTable() { return lowerTable(); }

void AppendLowerCase(QStringView text, QString &out)
{
    const qsizetype start = out.size();
    out.resize(start + text.size());
    if (lowerInto(text.utf16(), reinterpret_cast<char16_t *>(out.data()) + start, text.size()))
        return;
    // Drops what lowerInto had partly written; text that was in out before the call stays.
    out.resize(start);
    out += text.toString().toLower();
}

QString LowerCaseText(QStringView text)
{
    QString out;
    AppendLowerCase(text, out);
    return out;
}

const QString &LowerCaseCache::lower(const QStringList &notes, int i)
{
    if (qsizetype(m_entries.size()) < notes.size())
        m_entries.resize(size_t(notes.size()));
    Entry &e = m_entries[size_t(i)];
    const QString &note = notes.at(i);
    if (!isCopyOf(e, note)) {
        // Sharing the note's data keeps its buffer alive, so another string cannot get the same
        // address and pass isCopyOf by chance.
        e.source = note;
        e.lower = LowerCaseText(note);
        ++m_made;
    }
    return e.lower;
}

void RunInParts(qsizetype count, qsizetype minPerThread, const std::function<void(qsizetype, qsizetype)> &work)
{
    const qsizetype cores = qsizetype(std::max(1u, std::thread::hardware_concurrency()));
    const qsizetype parts = std::clamp<qsizetype>(count / std::max<qsizetype>(minPerThread, 1), 1, cores);
    if (parts <= 1) {
        work(0, count);
        return;
    }
    std::vector<std::thread> threads;
    // Rounding up covers the remainder but can leave late parts empty: 10 items in 7 parts give a
    // step of 2, so part 5 would begin at 10 and gets no thread.
    const qsizetype step = (count + parts - 1) / parts;
    for (qsizetype p = 1; p < parts; ++p) {
        const qsizetype begin = p * step;
        const qsizetype end = std::min(count, begin + step);
        if (begin < end)
            threads.emplace_back(work, begin, end);
    }
    work(0, std::min(count, step));
    // Joining before the return keeps what work captured by reference alive for the threads.
    for (std::thread &t : threads)
        t.join();
}

void LowerCaseCache::refresh(const QStringList &notes)
{
    // Sized before the threads start: they write to separate elements, and the vector must not
    // reallocate under them.
    m_entries.resize(size_t(notes.size()));
    std::atomic<qsizetype> made{0};
    RunInParts(notes.size(), 20000, [&](qsizetype begin, qsizetype end) {
        qsizetype count = 0;
        for (qsizetype i = begin; i < end; ++i) {
            Entry &e = m_entries[size_t(i)];
            const QString &note = notes.at(i);
            if (!isCopyOf(e, note)) {
                e.source = note;
                e.lower = LowerCaseText(note);
                ++count;
            }
        }
        made += count;
    });
    m_made += made;
}

void LowerCaseCache::noteInserted(int i)
{
    // An index equal to the size appends. One beyond it is ignored, since lower and refresh add
    // missing entries themselves.
    if (i >= 0 && size_t(i) <= m_entries.size())
        m_entries.insert(m_entries.begin() + i, Entry{});
}

void LowerCaseCache::noteRemoved(int i)
{
    if (i >= 0 && size_t(i) < m_entries.size())
        m_entries.erase(m_entries.begin() + i);
}

void LowerCaseCache::noteMoved(int from, int to)
{
    const int n = int(m_entries.size());
    if (from == to || from < 0 || to < 0 || from >= n || to >= n)
        return;
    // Moving 1 to 3 turns a b c d into a c d b; moving 3 to 1 gives a d b c.
    if (from < to)
        std::rotate(m_entries.begin() + from, m_entries.begin() + from + 1, m_entries.begin() + to + 1);
    else
        std::rotate(m_entries.begin() + to, m_entries.begin() + from, m_entries.begin() + from + 1);
}

void LowerCaseCache::noteChanged(int i)
{
    if (i >= 0 && size_t(i) < m_entries.size())
        m_entries[size_t(i)] = Entry{};
}

} // namespace folivo
