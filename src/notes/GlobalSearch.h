#pragma once
// The global search over stack files: for each stack of a list, how many of its
// notes contain every term.
//
// A stack not searched before is searched straight out of its mapped file: the
// notes are compared with the terms code unit by code unit through the
// one-character lower case, and only a note holding U+0130 or a character
// beyond the BMP is lower-cased as a whole first. No copy of the stack is made
// for that answer. After the answer, threads of low priority keep a lower-cased
// copy of each file searched (one byte per character for the notes whose lower
// case fits Latin-1), so that a repeated search reads nothing while the file
// stays the same (size, time of change and file identity); a file that changed
// is searched in its file again.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace folivo {

struct GlobalStackCount {
    QString name;
    int hits = 0;  // notes that contain every term (or that the counter counted)
    int notes = 0; // notes in the stack
};

class GlobalSearchEngine final {
public:
    GlobalSearchEngine();
    ~GlobalSearchEngine();
    GlobalSearchEngine(const GlobalSearchEngine &) = delete;
    GlobalSearchEngine &operator=(const GlobalSearchEngine &) = delete;

    // For each name in order, the stack folder + name + ".fvs" is searched for the
    // notes whose lower-cased text contains every term (terms are lower-cased
    // here too). Returns one count per stack that could be read, in the order of
    // names; a stack whose file is missing or unreadable is left out and named
    // in skipped(). The copies for the next search are made after it returns.
    QList<GlobalStackCount> count(const QString &folder, const QStringList &names, const QStringList &terms);

    // For each name, counter(notes of the stack); the files are read afresh and
    // the counter runs on the calling thread (the global alarm uses it).
    QList<GlobalStackCount> countWith(const QString &folder, const QStringList &names,
                                      const std::function<int(const QStringList &notes)> &counter);

    // The notes of a stack that are in memory already and equal to its file (the
    // open stack, saved): countWith() counts them instead of reading that file
    // again. lookup(path) returns nullptr for every other file.
    void setNotesInMemory(std::function<const QStringList *(const QString &path)> lookup)
    {
        m_notesInMemory = std::move(lookup);
    }

    // The stacks left out by the last call.
    const QStringList &skipped() const { return m_skipped; }
    // How many files the last call searched in the file (the others came from
    // the copies kept in memory).
    int filesRead() const { return m_filesRead; }
    // The names of the stacks the last call searched in the file.
    const QStringList &namesRead() const { return m_namesRead; }

    // Threads used by count(); 0 = one per core.
    void setThreadCount(int threads) { m_threads = threads; }
    // Forgets every text kept (and stops making copies).
    void clearCache();
    // Whether copies are made after a search for the next one (on by default).
    void setKeepCopies(bool keep) { m_keepCopies = keep; }
    // At most this many bytes of text are kept (the stacks searched first win);
    // the others are searched in their files every time. 1 GiB by default.
    void setCacheBudget(qint64 bytes) { m_budget = bytes; }
    // The bytes kept, once the copies under way are made.
    qint64 cachedBytes() const;

    struct Entry;
    struct Copier;

private:
    // Waits for the copies under way and keeps them within the budget.
    void settle() const;

    mutable QHash<QString, std::shared_ptr<const Entry>> m_cache;
    mutable std::unique_ptr<Copier> m_copier;
    std::function<const QStringList *(const QString &path)> m_notesInMemory;
    QStringList m_skipped;
    QStringList m_namesRead;
    int m_filesRead = 0;
    int m_threads = 0;
    bool m_keepCopies = true;
    qint64 m_budget = qint64(1) << 30;
};

// The number of notes of a lower-cased, '\n'-joined stack text that contain every
// term. starts holds the index of the first character of each note, plus one
// past the end. Exposed for the tests and the benchmarks.
int CountNotesWithTerms(QStringView joined, const std::vector<qsizetype> &starts, const QStringList &terms);

// The notes of a UTF-16 stack text (the text of a stack file after its mark)
// and how many of them contain every term, searched in place. terms must be
// lower-cased already. Exposed for the tests and the benchmarks.
struct DirectCount {
    int notes = 0;
    int hits = 0;
};
DirectCount CountNotesInStackText(QStringView text, const QStringList &loweredTerms);

} // namespace folivo
