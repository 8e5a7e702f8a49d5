#include "notes/LowerCase.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace folivo {

namespace {

// U+0130 lower-cases to two characters; a surrogate is half of a character
// beyond the BMP. Text holding either is handed to Qt as a whole.
inline bool needsQt(char16_t c) { return c == 0x130 || (c >= 0xD800 && c <= 0xDFFF); }

inline char16_t lowerChar(char16_t c)
{
    if (c < 0x80)
        return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
    return char16_t(QChar::toLower(char32_t(c)));
}

// Lower-cases n characters from src to dst; false when a character needs Qt.
bool lowerInto(const char16_t *src, char16_t *dst, qsizetype n)
{
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i high = _mm_set1_epi16(short(0xFF80));
    const __m128i zero = _mm_setzero_si128();
    const __m128i beforeA = _mm_set1_epi16(u'A' - 1);
    const __m128i afterZ = _mm_set1_epi16(u'Z' + 1);
    const __m128i caseBit = _mm_set1_epi16(32);
    for (; i + 8 <= n; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(v, high), zero)) == 0xFFFF) {
            // all ASCII: add 32 to A..Z
            const __m128i upper = _mm_and_si128(_mm_cmpgt_epi16(v, beforeA), _mm_cmplt_epi16(v, afterZ));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + i), _mm_add_epi16(v, _mm_and_si128(upper, caseBit)));
            continue;
        }
        for (qsizetype k = i; k < i + 8; ++k) {
            const char16_t c = src[k];
            if (needsQt(c))
                return false;
            dst[k] = lowerChar(c);
        }
    }
#endif
    for (; i < n; ++i) {
        const char16_t c = src[i];
        if (needsQt(c))
            return false;
        dst[i] = lowerChar(c);
    }
    return true;
}

} // namespace

void AppendLowerCase(QStringView text, QString &out)
{
    const qsizetype start = out.size();
    out.resize(start + text.size());
    if (lowerInto(text.utf16(), reinterpret_cast<char16_t *>(out.data()) + start, text.size()))
        return;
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
        e.source = note;
        e.lower = LowerCaseText(note);
        ++m_made;
    }
    return e.lower;
}

void LowerCaseCache::refresh(const QStringList &notes)
{
    if (qsizetype(m_entries.size()) > notes.size())
        m_entries.resize(size_t(notes.size()));
    for (int i = 0; i < notes.size(); ++i)
        lower(notes, i);
}

void LowerCaseCache::noteInserted(int i)
{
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
