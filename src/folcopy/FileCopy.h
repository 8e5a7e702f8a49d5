#pragma once
// Copying one file of the batch list: only when the source is newer than the
// copy in the target folder, and never leaving a half-written file under the
// real name — the bytes go to a temporary file in the target folder that is
// renamed over the target when it is complete.

#include <QDateTime>
#include <QString>

#include <functional>

namespace folivo {

// The last-write time of a file in UTC; false when the file cannot be opened.
bool FileWriteTime(const QString &path, QDateTime &time);

enum class CopyOutcome {
    Copied,
    UpToDate,      // the copy is as new as the source or newer
    SourceMissing, // no such file (a folder does not count as a file)
    Failed,        // the system refused; the error says why
    Abandoned,     // keepGoing said stop; the target is untouched
};

struct CopyOptions {
    qint64 blockSize = qint64(1) << 20;
    // Asked after every block; false abandons this copy.
    std::function<bool()> keepGoing;
};

// Copies source to targetFolder + the source's file name when the source's
// FileWriteTime is later than that of an existing copy (a missing copy counts as
// older). Missing folders of the target are created. The copy gets the source's
// modification time, so the next run sees it as up to date; an existing target
// keeps its permission bits, a new one gets the source's (less the umask). A
// target without any write bit is refused, as everywhere in the program.
CopyOutcome CopyIfNewer(const QString &source, const QString &targetFolder, QString *error = nullptr,
                        const CopyOptions &options = {});

// targetFolder + the file name of source, with a "/" between them when needed.
QString TargetPath(const QString &source, const QString &targetFolder);

} // namespace folivo
