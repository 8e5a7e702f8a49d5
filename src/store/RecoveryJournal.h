#pragma once
// The recovery journal beside an open stack ("<stack file>.fvj"): the changes
// made to the notes since the stack was last saved, so that a crash, a power cut
// or a kill loses none of them. It starts with a header naming the stack file as
// it was (size and time of the last change) and the process that writes it, then
// holds records, each with its length and a checksum:
//   a splice   - from note `at` on, `removed` notes are replaced by new ones
//   the editor - the note the editor holds and has not given back yet
// A record that is cut off or does not match its checksum ends the journal: a
// journal damaged at its end gives back everything before the damage. The stack
// file format is never touched; a normal save or exit removes the journal.

#include "store/LockNote.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace folivo {

QString RecoveryJournalPath(const QString &stackPath);

struct JournalSplice {
    int at = 0;
    int removed = 0;
    QStringList inserted;
    bool operator==(const JournalSplice &) const = default;
};

// The editor's note: note -1 is a new note (it goes to the top of the stack).
struct JournalEditor {
    bool pending = false;
    int note = -1;
    QString text;
    bool operator==(const JournalEditor &) const = default;
};

// The file the journal starts from.
struct JournalBase {
    qint64 size = -1;
    qint64 modified = 0; // ms since the epoch
    bool operator==(const JournalBase &) const = default;
};
JournalBase StackFileIdentity(const QString &stackPath);

// The changes from before to after as splices. Notes that share their text are
// compared by reference first, so a large stack with few changes is quick.
QList<JournalSplice> DiffNotes(const QStringList &before, const QStringList &after);
// False (notes unchanged) when the splice does not fit the notes.
bool ApplySplice(QStringList &notes, const JournalSplice &splice);

QByteArray JournalHeader(const JournalBase &base, const LockNote &writer);
QByteArray JournalRecord(const JournalSplice &splice);
QByteArray JournalRecord(const JournalEditor &editor);

struct JournalContent {
    JournalBase base;
    LockNote writer;
    QList<JournalSplice> splices;
    JournalEditor editor; // the last editor record
    int changes = 0;      // splice records and editor records with a note
    bool damaged = false; // something after the last whole record was not read
};
// Nothing when the bytes do not start with a whole header.
std::optional<JournalContent> ReadJournal(const QByteArray &bytes);
// The notes after the journal: the splices in order (up to the first that does
// not fit), then the editor's note.
QStringList ReplayJournal(QStringList notes, const JournalContent &journal);

// Appends to a journal file on a thread of its own, in the order given, each
// batch flushed to disk, so that typing never waits for the disk.
class JournalWriter final {
public:
    JournalWriter();
    ~JournalWriter();
    JournalWriter(const JournalWriter &) = delete;
    JournalWriter &operator=(const JournalWriter &) = delete;

    // A new journal at path, beginning with bytes (replaces an old one).
    void start(const QString &path, const QByteArray &bytes);
    void append(const QByteArray &bytes);
    // Removes the journal.
    void remove();
    // Returns once everything asked so far is done.
    void wait();

private:
    struct Job {
        enum Kind { Start, Append, Remove } kind;
        QByteArray bytes;
        QString path;
    };
    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Job> m_jobs;
    bool m_busy = false;
    bool m_stop = false;
    QString m_path;
    int m_fd = -1;
    std::thread m_thread;
};

} // namespace folivo
