#pragma once
// The batch list "Folcopy.fvl" and one pass of Folcopy over it: copy, move
// (copy, then delete the source) or delete the sources or the copies. The window
// watches the pass through BatchRunObserver; the texts it shows are here too.

#include <QString>
#include <QStringList>

#include <optional>

namespace folivo {

inline const QString kBatchListName = QStringLiteral("Folcopy.fvl");
inline const QString kBatchBackupName = QStringLiteral("Folcopy.bak");

// A line with "|": source path before the first "|", target folder after it.
struct BatchEntry {
    QString source;
    QString targetFolder;
};

std::optional<BatchEntry> ParseBatchLine(const QString &line);

// The lines of the list file (UTF-8, or Windows-1252 from older versions; see
// lists/BatchListFile.h). False with error when it cannot be read; a missing
// list is an empty list.
bool ReadBatchLines(const QString &listPath, QStringList &lines, QString *error = nullptr);
// How many lines of the list are entries; 0 when it is missing or unreadable.
int CountBatchEntries(const QString &listPath);

enum class BatchMode { Copy, Move, DeleteSources, DeleteTargets };

// What the window does while a pass runs.
class BatchRunObserver {
public:
    virtual ~BatchRunObserver() = default;
    // number counts entries only, from 1.
    virtual void entryStarted(int number, int done, const QString &fileName) = 0;
    // A file was copied, moved or deleted; done already counts it.
    virtual void fileDone(int number, int done) = 0;
    // The system refused to copy or delete a file.
    virtual void fileFailed(const QString &error) = 0;
    // After each line (wasEntry tells whether it was an entry): the window
    // handles its pending events. False ends the pass (an abort was requested).
    virtual bool lineFinished(bool wasEntry) = 0;
    // Between blocks of a long copy; false abandons the copy of that file.
    virtual bool keepCopying() { return true; }
};

struct BatchRunResult {
    int done = 0;    // files copied, moved or deleted
    int entries = 0; // entries met in this pass
    bool aborted = false;
};

// One pass over the list at listPath. A missing source, a copy that is not
// older than its source and a file to delete that does not exist are skipped and
// not counted. A source is deleted (move) only after its copy is complete.
BatchRunResult RunBatch(const QString &listPath, BatchMode mode, BatchRunObserver &observer);

// After a complete pass: "Folcopy.bak" is replaced by the list; when the
// list cannot be renamed it is deleted.
void RetireBatchList(const QString &programFolder);

// The texts of the window.
QString FoundCaption(int entryCount);
QString ProgressCaption(BatchMode mode, int number, int entryCount, int done);
QString SummaryCaption(BatchMode mode, int done, int entryCount);
QString SummaryStatus(BatchMode mode, int done, int entryCount);
// The position of the progress bar for the entry being processed (may be below 0).
int ProgressPosition(int number, int entryCount);

} // namespace folivo
