#pragma once
// The global search over stack files: for each stack of a list, how many of its
// notes contain every term. The lower-cased text of each file read is kept while
// the file stays the same (size, time of change and file identity), so a
// repeated search reads nothing; a file that changed is read again. The files
// are searched on all cores.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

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
    // in skipped().
    QList<GlobalStackCount> count(const QString &folder, const QStringList &names, const QStringList &terms);

    // For each name, counter(notes of the stack); the files are read afresh and
    // the counter runs on the calling thread (the global alarm uses it).
    QList<GlobalStackCount> countWith(const QString &folder, const QStringList &names,
                                      const std::function<int(const QStringList &notes)> &counter);

    // The stacks left out by the last call.
    const QStringList &skipped() const { return m_skipped; }
    // How many files the last call read from disk (the others came from memory).
    int filesRead() const { return m_filesRead; }
    // The names of the stacks the last call read from disk.
    const QStringList &namesRead() const { return m_namesRead; }

    // Threads used by count(); 0 = one per core.
    void setThreadCount(int threads) { m_threads = threads; }
    // Forgets every text kept.
    void clearCache();
    // At most this many bytes of text are kept (the stacks searched first win);
    // the others are read at every search. 1 GiB by default.
    void setCacheBudget(qint64 bytes) { m_budget = bytes; }
    qint64 cachedBytes() const;

    struct Entry;

private:
    QHash<QString, std::shared_ptr<const Entry>> m_cache;
    QStringList m_skipped;
    QStringList m_namesRead;
    int m_filesRead = 0;
    int m_threads = 0;
    qint64 m_budget = qint64(1) << 30;
};

// The number of notes of a lower-cased, '\n'-joined stack text that contain every
// term. starts holds the index of the first character of each note, plus one
// past the end. Exposed for the tests and the benchmarks.
int CountNotesWithTerms(QStringView joined, const std::vector<qsizetype> &starts, const QStringList &terms);

} // namespace folivo
