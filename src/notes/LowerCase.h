#pragma once
// Lower-casing for the search. The search compares terms with lower-cased notes;
// lower-casing is the costly part of a search, so it is done quickly (ASCII and
// the simple mappings char by char, the rare multi-character mappings by Qt) and
// only once per note: LowerCaseCache keeps the lower-cased copy of each note of
// the open stack and renews it only when that note changed.

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace folivo {

// Runs work(begin, end) over parts of [0, count) on all cores, one part per
// core, when count is at least minPerThread per core; else on this thread.
void RunInParts(qsizetype count, qsizetype minPerThread, const std::function<void(qsizetype, qsizetype)> &work);

// The same text as QString::toLower(), made faster for ASCII and the characters
// that map to one character.
QString LowerCaseText(QStringView text);
// Appends the lower-cased text to out.
void AppendLowerCase(QStringView text, QString &out);

// The one-character lower case of every UTF-16 code unit (65,536 entries). For a
// text without U+0130 and without surrogates, LowerCaseText() is exactly this
// table applied to each code unit; such a text keeps its length.
const char16_t *SimpleLowerCaseTable();
// True for the code units after which that no longer holds: U+0130 (two
// characters in lower case) and every surrogate.
inline bool NeedsFullLowerCase(char16_t c) { return (c == 0x130) | ((c & 0xF800) == 0xD800); }

// The lower-cased copy of every note of a list of notes, keyed by note index.
// A copy is renewed when its note is no longer the very string it was made from
// (every edit of a QString in the list detaches it from the copy kept here), so a
// stale copy is never used even when a change was not reported. The reports of
// inserts, removes and moves keep the copies of the other notes in place, so that
// they need not be made again.
class LowerCaseCache final {
public:
    // The lower-cased text of notes[i].
    const QString &lower(const QStringList &notes, int i);
    // Makes the copies of all notes that have none or a stale one, on all cores
    // for a large stack.
    void refresh(const QStringList &notes);
    // The copy of note i after refresh(notes); safe to call from several threads.
    const QString &kept(int i) const { return m_entries[size_t(i)].lower; }

    void noteInserted(int i);
    void noteRemoved(int i);
    void noteMoved(int from, int to);
    void noteChanged(int i);
    void clear() { m_entries.clear(); }
    // How many copies were made since the last reset (tests and benchmarks).
    qsizetype madeCount() const { return m_made; }
    void resetMadeCount() { m_made = 0; }

private:
    struct Entry {
        QString source; // shares the note's data: the note it was made from
        QString lower;
    };
    static bool isCopyOf(const Entry &e, const QString &note)
    {
        return e.source.constData() == note.constData() && e.source.size() == note.size();
    }
    std::vector<Entry> m_entries;
    qsizetype m_made = 0;
};

} // namespace folivo
