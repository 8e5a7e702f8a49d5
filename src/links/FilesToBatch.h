#pragma once
// "Files to batch": the batch list lines for the file links of a note, and the
// count of files waiting in the batch list.

#include "links/LinkMaintenance.h"
#include "links/LinkSyntax.h"

#include <QString>
#include <QStringList>

namespace folivo {

// The lines one note gives. A link whose file does not exist ends the note:
// missingFile names it (the lines before it stay).
struct NoteBatch {
    QStringList lines;
    QString missingFile;
};
// Every file link of the note ("file:" in any case; tabs and line breaks count
// as blanks) in the order of the note, each as source "|" target folder; with
// structure the source's folder below its drive follows the target.
NoteBatch BatchLinesOfNote(const QString &note, const QString &targetFolder, bool withStructure,
                           const LinkFolders &folders, const LinkMarkers &markers, PathFinder &finder);

// Appends lines to the batch list (created when missing). False with the
// system's error when it could not be read or written (it stays as it was).
bool AppendBatchLines(const QString &listPath, const QStringList &lines, QString *error = nullptr);

// The files waiting: the entries of the batch list (0 when it is missing).
int BatchCountOf(const QString &listPath);

} // namespace folivo
