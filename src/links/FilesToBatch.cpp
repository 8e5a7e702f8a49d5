/*
 * Cuts the file links out of a note, turns each into a batch list line, and appends such lines to
 * the list on disk. Link texts are expanded to paths and looked up through the caller's
 * PathFinder; the first link that leads to no file ends the walk.
 */
#include "links/FilesToBatch.h"

#include "folcopy/BatchRun.h"
#include "links/LinkActivation.h"
#include "lists/BatchListFile.h"
#include "store/StackFile.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace folivo {

NoteBatch BatchLinesOfNote(const QString &note, const QString &targetFolder, bool withStructure,
                           const LinkFolders &folders, const LinkMarkers &markers, PathFinder &finder)
{
    NoteBatch batch;
    QString flat = note;
    // LinkSpanAt skips only blanks in front of a link, so a tab after "file:" would otherwise
    // leave an empty span.
    for (QChar &c : flat) {
        if (c == u'\t' || c == kNoteBreak || c == u'\r' || c == u'\n')
            c = u' ';
    }
    const QString scheme = u"file:"_s;
    qsizetype at = 0;
    while ((at = flat.indexOf(scheme, at, Qt::CaseInsensitive)) >= 0) {
        const TextSpan span = LinkSpanAt(flat, at + scheme.size());
        at = span.end;
        if (span.end == span.begin)
            continue; // a bare "file:" names nothing
        const QString path = LinkTextToPath(flat.mid(span.begin, span.end - span.begin), folders, markers);
        const QString onDisk = finder.find(path);
        if (onDisk.isEmpty() || path.endsWith(u'/') || QFileInfo(onDisk).isDir()) {
            batch.missingFile = path;
            break;
        }
        batch.lines << BatchLine(onDisk, targetFolder, withStructure, folders);
    }
    return batch;
}

bool AppendBatchLines(const QString &listPath, const QStringList &lines, QString *error)
{
    QStringList all;
    // A failed read returns before the write, which would replace the whole list with just the new
    // lines.
    if (!ReadBatchList(listPath, all, error))
        return false;
    all += lines;
    return WriteBatchList(listPath, all, error);
}

int BatchCountOf(const QString &listPath) { return CountBatchEntries(listPath); }

} // namespace folivo
