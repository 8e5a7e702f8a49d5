/*
 * Finds a term in a text and breaks a selection into terms. The search sends empty and
 * one-character terms down short paths and tests longer ones by their first and last character,
 * eight places at a time where SSE2 is present. A plain loop finishes the end of the text, or does
 * all the work without SSE2. Splitting makes one pass and looks at the last character written to
 * merge runs of delimiters.
 */
#include "notes/SearchText.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace folivo {

namespace {

qsizetype findChar(const char16_t *text, qsizetype n, char16_t c, qsizetype from)
{
    const qsizetype at = QStringView(text, n).indexOf(QChar(c), from);
    return at;
}

bool sameTail(const char16_t *a, const char16_t *b, qsizetype count)
{
    return std::memcmp(a, b, size_t(count) * sizeof(char16_t)) == 0;
}

} // namespace

qsizetype FindTerm(QStringView textView, QStringView termView, qsizetype from)
{
    const qsizetype n = textView.size();
    const qsizetype m = termView.size();
    if (from < 0)
        from = 0;
    if (m == 0)
        return from <= n ? from : -1;
    // Also catches a start beyond the end, and guarantees that at least one place is left to test.
    if (m > n - from)
        return -1;
    const char16_t *text = textView.utf16();
    const char16_t *term = termView.utf16();
    if (m == 1)
        return findChar(text, n, term[0], from);

    // Compare the first and the last character of the term at eight places at
    // once; only where both agree are the characters between compared.
    const char16_t first = term[0];
    const char16_t last = term[m - 1];
    qsizetype i = from;
#if defined(__SSE2__)
    const __m128i vFirst = _mm_set1_epi16(short(first));
    const __m128i vLast = _mm_set1_epi16(short(last));
    // The second load reads up to text[i + m + 6], so the bound keeps it inside the text. With n =
    // 22 and m = 5 the blocks start at 0 and 8, and places 16 and 17 are left to the loop below.
    for (; i + m - 1 + 8 <= n; i += 8) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text + i + m - 1));
        unsigned mask = unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi16(a, vFirst), _mm_cmpeq_epi16(b, vLast))));
        // The mask has two bits per character: 0x30 gives bit 4, which is place 2. The lowest bit
        // goes first, so the earliest occurrence is returned, and a failed place has both its bits
        // cleared.
        while (mask) {
            const int bit = __builtin_ctz(mask);
            const qsizetype at = i + bit / 2;
            if (sameTail(text + at + 1, term + 1, m - 2))
                return at;
            mask &= ~(3u << bit);
        }
    }
#endif
    for (; i + m <= n; ++i) {
        if (text[i] == first && text[i + m - 1] == last && sameTail(text + i + 1, term + 1, m - 2))
            return i;
    }
    return -1;
}

QString SplitIntoTerms(const QString &text, const SearchMarkers &markers)
{
    static const QString fixedDelimiters = QStringLiteral("\r\n\t !,.;:()[]{}+-=*/\\|\"\u00BB\u00AB'?");
    QString delimiters = fixedDelimiters;
    // Each character of a marker splits by itself, so "--" acts like "-".
    for (const QString *marker : {&markers.fld, &markers.tag, &markers.spa, &markers.lnk, &markers.id1, &markers.id2,
                                  &markers.tik, &markers.upd, &markers.bmk, &markers.dlm, &markers.spl})
        delimiters += *marker;
    const QChar lnk = markers.linkDelimiter();

    // With "¦" as the link delimiter, "Oak, (red)" becomes "Oak¦red": the comma writes the
    // delimiter, and the blank and the bracket after it add nothing.
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (delimiters.contains(c)) {
            // runs of delimiters become one, none at the start
            if (!out.isEmpty() && out.back() != lnk)
                out += lnk;
        } else if (c == lnk) {
            if (!out.isEmpty() && out.back() != lnk)
                out += lnk;
        } else {
            out += c;
        }
    }
    // Runs are already merged, so at most one delimiter is left to remove.
    if (out.endsWith(lnk))
        out.chop(1);
    // Takes off outer white space that is no delimiter, such as a no-break space.
    return out.trimmed();
}

} // namespace folivo
