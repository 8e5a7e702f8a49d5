#pragma once
// The history of visited notes: a ring of a fixed number of entries (stack name,
// note index, title), newest first. Filled entries always form an unbroken run from
// entry 0; the tail holds empty entries (index -1, no name, no title). The note
// operations keep the indexes in step with the notes they insert, delete and move.
// Stack names compare exactly.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace folivo {

struct Visit {
    QString stack;
    int note = -1;
    QString title;

    // An entry without a note index is empty, whatever else it holds.
    bool isEmpty() const { return note < 0; }
    friend bool operator==(const Visit &, const Visit &) = default;
};

// The title a visit shows: the note's first 222 characters, without a leading
// bookmark symbol, cut before the first line break (U+007F).
QString VisitTitle(const QString &note, const QString &bookmarkSymbol);

class LastVisits final {
public:
    // The smallest ring the setting "smx" allows.
    static constexpr int kMinimumSize = 5;

    explicit LastVisits(int size = 30) { reset(size); }

    // size empty entries (at least one).
    void reset(int size);
    // Keeps the first size entries (at least one); new entries are empty.
    void resize(int size);
    int size() const { return int(m_entries.size()); }
    const Visit &at(int i) const { return m_entries.at(i); }
    const QList<Visit> &entries() const { return m_entries; }
    int filledCount() const;
    // Entry 0 is empty: there is nothing to go back to.
    bool isEmpty() const { return m_entries.constFirst().isEmpty(); }

    // The editor was entered with a note: unless entry 0 already is (stack, note),
    // older entries of the same note go and the note becomes entry 0, the oldest
    // entry dropping out. Returns whether the ring changed.
    bool record(const QString &stack, int note, const QString &title);
    // Every entry moves one place down (the last drops out); entry 0 := the visit.
    void pushFront(const QString &stack, int note, const QString &title);

    // The note of entry 0 was edited: the entry takes its new title (an empty
    // entry stays empty).
    void renameFirst(const QString &title);

    // A note was inserted at index 0 of stack.
    void shiftForInsertAtTop(const QString &stack);
    // Note index of stack was deleted.
    void removeNote(const QString &stack, int index);
    // A note of stack moved from index from to index to (its index afterwards).
    void remapAfterMove(const QString &stack, int from, int to);
    void forgetStack(const QString &stack);
    // Drops the entries whose stack is not known (no entry in the stacks list).
    void prune(const std::function<bool(const QString &stack)> &isKnown);
    // Removes entry i; the following entries close up.
    void removeAt(int i);
    void clear() { reset(size()); }

    // "LastVisits.fvl": N names, N titles, N indexes, then N.
    QStringList toLines() const;
    // Reads the lines of the file. The ring gets the smaller of the stored size and
    // maxSize entries; entries without a valid index are dropped and the rest close
    // up. Returns false (ring unchanged) when the last line does not hold a size of
    // at least one.
    bool fromLines(const QStringList &lines, int maxSize);

private:
    void removeIf(const std::function<bool(const Visit &)> &drop);
    QList<Visit> m_entries;
};

// Reads and writes "LastVisits.fvl" in the Unicode list format.
bool ReadLastVisitsFile(const QString &path, LastVisits &visits, int maxSize, QString *error = nullptr);
bool WriteLastVisitsFile(const QString &path, const LastVisits &visits, QString *error = nullptr);

} // namespace folivo
