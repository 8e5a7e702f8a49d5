/*
 * Scans all notes of the stack and marks the hits in a byte array with one '0' or '1' per note.
 * The term search and the auto reduction read the lower-cased notes from the cache, which they
 * refresh before the first read. The number search goes through the notes themselves and needs no
 * cache. All three leave the comparison to ContainsTerm.
 */
#include "notes/SearchEngine.h"

#include "notes/LowerCase.h"
#include "notes/SearchText.h"

#include <algorithm>
#include <atomic>

namespace folivo {

int ApplySearchTerms(const QStringList &notes, QByteArray &flags, const QStringList &terms, LowerCaseCache &cache)
{
    if (terms.isEmpty() || terms.size() > kMaxSearchTerms)
        return -1;
    const int n = int(notes.size());
    if (flags.size() != n)
        flags.resize(n, '0');
    // The longest term is the rarest as a rule: trying it first ends most notes
    // after one scan. The order does not change the result.
    QList<QStringView> ordered;
    for (const QString &t : terms)
        ordered.append(t);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](QStringView a, QStringView b) { return a.size() > b.size(); });
    cache.refresh(notes);
    std::atomic<int> hits{0};
    // Taking the pointer here detaches a shared byte array once, before the parts start to write.
    char *flag = flags.data();
    RunInParts(n, 20000, [&](qsizetype begin, qsizetype end) {
        int found = 0;
        for (qsizetype i = begin; i < end; ++i) {
            const QString &text = cache.kept(int(i));
            bool all = true;
            for (QStringView term : ordered) {
                if (!ContainsTerm(text, term)) {
                    all = false;
                    break;
                }
            }
            flag[i] = all ? '1' : '0';
            found += all;
        }
        // Each part counts on its own and touches the atomic once. The sum is complete only
        // because RunInParts is expected to return after its last part.
        hits += found;
    });
    return hits;
}

// Only ASCII digits count; digits of other scripts are dropped.
QString DigitsOf(const QString &text)
{
    QString digits;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            digits += c;
    }
    return digits;
}

// Taking out the ignored characters joins what stood around them: with "-" ignored, "12-34"
// becomes "1234" and contains "23". An empty number is found in every note.
int ApplyNumberSearch(const QStringList &notes, QByteArray &flags, const QString &number, const QString &ignored)
{
    const int n = int(notes.size());
    if (flags.size() != n)
        flags.resize(n, '0');
    int hits = 0;
    QString kept;
    for (int i = 0; i < n; ++i) {
        const QString &note = notes.at(i);
        kept.clear();
        kept.reserve(note.size());
        for (const QChar c : note) {
            if (!ignored.contains(c))
                kept += c;
        }
        const bool hit = ContainsTerm(kept, number);
        flags[i] = hit ? '1' : '0';
        hits += hit;
    }
    return hits;
}

QString AutoReduceTerm(const QStringList &notes, QString term, LowerCaseCache &cache)
{
    const int n = int(notes.size());
    cache.refresh(notes);
    // For "notex" and a note "my notes", the first round finds nothing and the second returns
    // "note". Each dropped character can cost a scan of all notes.
    while (!term.isEmpty()) {
        for (int i = 0; i < n; ++i) {
            if (ContainsTerm(cache.kept(i), term))
                return term;
        }
        term.chop(1);
    }
    return term;
}

} // namespace folivo
