#pragma once
// The file information placeholders ("%name%", "%type%", "%size%", "%link%", ...)
// that fill a template from one file: used when a link to a picked file is
// inserted into a note and when the files of a folder are read as notes.

#include "links/LinkSyntax.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace folivo {

// What the placeholders are computed from: one file, its size, its last change
// and the mount point that holds it (the "drive" of the file).
struct FileFacts {
    QString path;                            // the full path of the file, "/" between names
    qint64 size = 0;                         // bytes
    QDateTime modified;                      // last change, local time
    QString driveRoot = QStringLiteral("/"); // ending in "/"
};
// The facts of a file on disk (a missing file gives size 0 and no date).
FileFacts ReadFileFacts(const QString &path);

// Where a template is filled: inserting a link to a picked file, or reading the
// files of a folder as notes.
enum class FilePlaceholderMode { InsertLink, ReadFolder };

struct FilePlaceholderContext {
    FilePlaceholderMode mode = FilePlaceholderMode::InsertLink;
    LinkFolders folders;
    LinkMarkers markers;
    QString dateFormat = QStringLiteral("dd.mm.yyyy"); // setting "dat"
    // ReadFolder: the folder the user chose to read, ending in "/"; the folder
    // structure is told from the folder above it.
    QString readFolder;
};

// The file size in short form: 999B, 1.5K, 150K, 2.5M, 512M, 4.7G, "> 99G"
// (powers of 1000, one decimal where the range shows one, rounded half up, a
// zero decimal left out, the locale's decimal separator).
QString ShortFileSize(qint64 bytes);
// The size in bytes with the locale's thousands separators; a size of 0 shows
// nothing, as the pattern "##,###,###,###" has no digit that must be shown.
QString ByteCountText(qint64 bytes);

// The folder names between the drive root and the file, outermost first.
QStringList FolderNamesBelowDrive(const FileFacts &file);

// The template with every file information placeholder replaced by the value of
// the file. The values taken in are not read again as placeholders: a file named
// "%link%.txt" keeps its name.
QString FillFilePlaceholders(const QString &templ, const FileFacts &file, const FilePlaceholderContext &context);

// The text inserted into the editor for a picked file. linkTemplate is the link
// template's text before its first "~": when it holds "%link%" it is filled and
// its U+007F become line breaks ("\n", as the editor shows them); otherwise the
// bare file link is inserted.
QString InsertedLinkText(const QString &linkTemplate, const FileFacts &file, const FilePlaceholderContext &context);

// The note line made for one file read from a folder. noteTemplate is the file
// note template's text before its first "~"; expandDatePlaceholders expands its
// "{{...}}" placeholders first (counters advance there). Without "%link%" in
// the template the file link is appended to the text. Trailing blanks are
// removed, line breaks become U+007F and one U+007F ends the note.
QString FileNoteLine(const QString &noteTemplate, const FileFacts &file, const FilePlaceholderContext &context,
                     const std::function<QString(const QString &)> &expandDatePlaceholders = {});

} // namespace folivo
