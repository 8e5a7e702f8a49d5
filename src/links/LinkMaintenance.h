#pragma once
// Keeping the file links of a stack and the linked files in step: marking links
// whose files are gone with "(?)", finding files of a folder tree that no note
// links to, reading a folder tree into one note per file, and renewing the file
// date and size stamps beside a note's first link. Pure logic over note lines
// and the file system; the link maintenance commands show the dialogs.

#include "links/LinkSyntax.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace folivo {

// Put directly after "file:" of a link whose file is gone; a link that
// carries it is not checked again.
inline const QString kInvalidLinkMark = QStringLiteral("(?)");

// Where a link taken out of a whole note text begins and ends: after `from`
// (just behind "file:"), leading blanks skipped, up to the next blank, tab or
// U+007F (or the end).
struct TextSpan {
    qsizetype begin = 0;
    qsizetype end = 0;
};
TextSpan LinkSpanAt(QStringView note, qsizetype from);

// A link text as a path: variables expanded, blank markers made blanks.
QString LinkTextToPath(const QString &linkText, const LinkFolders &folders, const LinkMarkers &markers);

// Tells whether paths exist, also when a link wrote a name in another letter
// case than the disk (links of older installs were stored lower-cased). The
// listings of folders looked into are kept, so that many links into the same
// folders cost one listing each.
class PathFinder final {
public:
    // The path as it is on disk; empty when nothing matches.
    QString find(const QString &path);
    bool exists(const QString &path) { return !find(path).isEmpty(); }
    bool isFile(const QString &path);
    bool isFolder(const QString &path);

private:
    // lower-cased name -> name on disk, per folder ending in "/"
    const QHash<QString, QString> &listing(const QString &folder);
    QHash<QString, QHash<QString, QString>> m_listings;
};

// One note with its missing file links marked. Links to folders (ending in
// "/") are checked only with checkFolders.
struct MarkedNote {
    QString note;
    int marked = 0;
};
MarkedNote MarkInvalidFileLinks(const QString &note, bool checkFolders, const LinkFolders &folders,
                                const LinkMarkers &markers, PathFinder &finder);

// Called between steps of a long run with (done, total); false stops the run.
using Progress = std::function<bool(qsizetype done, qsizetype total)>;

// "Check file links" over every note: each note with a missing link is
// replaced by its marked form. The number of links marked; `stopped` tells
// that progress asked to stop (the notes checked so far keep their marks).
int MarkInvalidFileLinksInStack(QStringList &notes, bool checkFolders, const LinkFolders &folders,
                                const LinkMarkers &markers, const Progress &progress = {}, bool *stopped = nullptr);

// A file that reading or checking a folder takes: a name with a "." that is not
// its first character and without ".!".
bool IsSelectedFileName(const QString &name);

// The folders of a tree in the order they are read: the folder itself, then
// (with subfolders) every direct subfolder of a folder in name order, then the
// same for each of them in that order. Folders end in "/"; links to folders are
// not followed. False when progress asked to stop.
bool FolderTree(const QString &folder, bool subfolders, QStringList &tree, const Progress &progress = {});
// The selected files of one folder that match the filter ("*.*" or empty for
// all; several patterns separated by ";"), letter case ignored, in name order.
QStringList SelectedFiles(const QString &folder, const QString &filter);

// The file links of notes, to ask whether any note contains a given link
// ("file:" + the link's text, compared lower-cased, as a part of the note).
class FileLinkIndex final {
public:
    void addNote(const QString &note);
    void addNotes(const QStringList &notes);
    // Whether some note contains link (which begins with "file:").
    bool contains(const QString &link);
    qsizetype size() const { return qsizetype(m_links.size()); }

private:
    // for every "file:" of a note, lower-cased: the text after it up to a blank
    std::vector<QString> m_links;
    bool m_sorted = true;
};

// The note "Check files" writes: the number, what was checked against, the
// date and time, and every unlinked file on a line of its own.
QString UnlinkedFilesNote(const QStringList &paths, bool allStacks, const QString &date, const QString &time);

// Replaces the first stamp that starts with marker (the marker and its value,
// up to before ">", ")", "]", "}", blank, tab or U+007F, or the end of the
// note) by marker + value. False when the note holds no such stamp.
bool ReplaceStamp(QString &note, const QString &marker, const QString &value);

// The path of a note's first file link ("file:" in any case); empty when the
// note holds none.
QString FirstFileLinkPath(const QString &note, const LinkFolders &folders, const LinkMarkers &markers);

} // namespace folivo
