/*
 * Works through the batch list line by line, handing each entry to CopyIfNewer or deleting one
 * file for it, and words the captions that report the progress. RunBatch reads the whole list
 * before it touches a file, so an edit of the list during a pass has no effect on that pass.
 * Nothing is kept between calls: the counters travel through the observer's arguments and the
 * returned result, and the caption functions only format the numbers they are given. RunBatch
 * leaves the list file in place; retiring it is a separate call.
 */
#include "folcopy/BatchRun.h"

#include "folcopy/FileCopy.h"
#include "lists/BatchListFile.h"
#include "lists/ListFile.h"
#include "store/StackFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <cerrno>
#include <cstring>

using namespace Qt::StringLiterals;

namespace folivo {

std::optional<BatchEntry> ParseBatchLine(const QString &line)
{
    // Only the first bar splits, so "a|b|c" gives source "a" and folder "b|c". Nothing is trimmed
    // and either half may be empty.
    const qsizetype bar = line.indexOf(u'|');
    if (bar < 0)
        return std::nullopt;
    return BatchEntry{line.left(bar), line.mid(bar + 1)};
}

bool ReadBatchLines(const QString &listPath, QStringList &lines, QString *error)
{
    return ReadBatchList(listPath, lines, error);
}

int CountBatchEntries(const QString &listPath)
{
    QStringList lines;
    if (!ReadBatchLines(listPath, lines))
        return 0;
    int count = 0;
    for (const QString &line : std::as_const(lines)) {
        // The same test as in ParseBatchLine, so the count equals the entries a full pass meets
        // while the list is unchanged.
        if (line.contains(u'|'))
            ++count;
    }
    return count;
}

namespace {

bool isCopyMode(BatchMode mode) { return mode == BatchMode::Copy || mode == BatchMode::Move; }

} // namespace

BatchRunResult RunBatch(const QString &listPath, BatchMode mode, BatchRunObserver &observer)
{
    BatchRunResult result;
    QStringList lines;
    if (!ReadBatchLines(listPath, lines))
        return result; // a list that cannot be read ends the pass silently

    for (const QString &line : std::as_const(lines)) {
        const std::optional<BatchEntry> entry = ParseBatchLine(line);
        if (entry) {
            ++result.entries;
            const QString fileName = QFileInfo(entry->source).fileName();
            observer.entryStarted(result.entries, result.done, fileName);
            if (isCopyMode(mode)) {
                QString error;
                CopyOptions options;
                options.keepGoing = [&observer] { return observer.keepCopying(); };
                const CopyOutcome outcome = CopyIfNewer(entry->source, entry->targetFolder, &error, options);
                // UpToDate, SourceMissing and Abandoned pass without count or message. Abandoned
                // drops this file only; whether the pass ends is decided by lineFinished below.
                if (outcome == CopyOutcome::Copied) {
                    ++result.done;
                    observer.fileDone(result.entries, result.done);
                    QFile sourceFile(entry->source);
                    // Reached only after Copied, so a source whose copy was already up to date
                    // stays. If the delete fails, the entry still counts as done.
                    if (mode == BatchMode::Move && !sourceFile.remove())
                        observer.fileFailed(u"Cannot delete file \"%1\". %2"_s.arg(entry->source, sourceFile.errorString()));
                } else if (outcome == CopyOutcome::Failed) {
                    observer.fileFailed(error);
                }
            } else {
                // TargetPath also names the file CopyIfNewer writes, so DeleteTargets finds
                // exactly the copies.
                const QString victim = mode == BatchMode::DeleteSources
                                           ? entry->source
                                           : TargetPath(entry->source, entry->targetFolder);
                const QFileInfo info(victim);
                // exists() follows links and is false for a dangling one; isSymLink() lets that
                // link be deleted too.
                if (info.exists() || info.isSymLink()) {
                    QFile file(victim);
                    // A folder is never passed to remove(), so errorString() would have nothing to
                    // tell and the EISDIR text is used below.
                    if (!info.isDir() && file.remove()) {
                        ++result.done;
                        observer.fileDone(result.entries, result.done);
                    } else {
                        observer.fileFailed(u"Cannot delete file \"%1\". %2"_s.arg(
                            victim, info.isDir() ? QString::fromLocal8Bit(std::strerror(EISDIR)) : file.errorString()));
                    }
                }
            }
        }
        // Asked after the work on the line, also for lines that are no entries. A stop on the very
        // last line still marks the pass as aborted.
        if (!observer.lineFinished(entry.has_value())) {
            result.aborted = true;
            break;
        }
    }
    return result;
}

void RetireBatchList(const QString &programFolder)
{
    const QString list = programFolder + kBatchListName;
    const QString backup = programFolder + kBatchBackupName;
    // QFile::rename does not overwrite, so the old backup has to go first. The names are appended
    // directly, so programFolder must end with a separator.
    QFile::remove(backup);
    if (!QFile::rename(list, backup))
        QFile::remove(list);
}

QString FoundCaption(int entryCount)
{
    return u"Found  "_s + QString::number(entryCount) + u"  file(s)  to:"_s;
}

QString ProgressCaption(BatchMode mode, int number, int entryCount, int done)
{
    switch (mode) {
    case BatchMode::Copy:
    case BatchMode::Move:
        return (mode == BatchMode::Move ? u"Move file  "_s : u"Copy file  "_s) + QString::number(number) + u" of "_s
               + QString::number(entryCount) + u"  |  done  "_s + QString::number(done);
    case BatchMode::DeleteSources:
    case BatchMode::DeleteTargets:
        break;
    }
    return u"Delete file  "_s + QString::number(number) + u" of "_s + QString::number(entryCount)
           + u"  files ...   |  done  "_s + QString::number(done);
}

QString SummaryCaption(BatchMode mode, int done, int entryCount)
{
    QString tail;
    switch (mode) {
    case BatchMode::Copy:
        tail = u"  file(s) were copied ..."_s;
        break;
    case BatchMode::Move:
        tail = u"  file(s) were moved ..."_s;
        break;
    case BatchMode::DeleteSources:
    case BatchMode::DeleteTargets:
        tail = u"  file(s) were deleted ..."_s;
        break;
    }
    return u"Only  "_s + QString::number(done) + u" of "_s + QString::number(entryCount) + tail;
}

QString SummaryStatus(BatchMode mode, int done, int entryCount)
{
    // With 10 entries and 7 done the status starts with "3"; in the copy modes with nothing done
    // the text stands without a number.
    if (!isCopyMode(mode))
        return QString::number(entryCount - done) + u"  "_s + u"file(s) not exist or aborted !"_s;
    const QString text = u"file(s) already exist or source not found  !"_s;
    if (done == 0)
        return text;
    return QString::number(entryCount - done) + u"  "_s + text;
}

int ProgressPosition(int number, int entryCount)
{
    if (entryCount <= 0)
        return 0;
    // Multiplying first keeps the integer division useful: entry 1 of 3 gives 33 - 5 = 28, entry 1
    // of 50 gives -3, and the last entry gives 95.
    return number * 100 / entryCount - 5;
}

} // namespace folivo
