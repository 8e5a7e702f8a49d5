#pragma once
// Reading another program's window title for the synchronization: which window
// belongs to a followed program, the file name its title shows (in the form a
// file link of a note writes it), and which file of a note a viewer program is
// handed.

#include "links/LinkSyntax.h"
#include "platform/Platform.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace folivo {

// A title as it is compared: at most 255 characters, control characters
// (a line break in a title, say) turned into blanks, trailing blanks removed.
QString WindowTitleText(const QString &rawTitle);

// `FindWindowByTitlePart`: the first window (topmost first) whose title holds
// part, compared with its case; nothing for an empty part or no match.
std::optional<TopLevelWindow> FindWindowByTitlePart(const QList<TopLevelWindow> &windows, const QString &part);

// The entries of "syn" in their order (separated by "*"; empty ones left out).
QStringList SyncProgramEntries(const QString &syn);

// The file name in a followed program's title: "[" and "]" removed; the text
// after entry when the title begins with it, else the text before its first
// occurrence; trimmed, and every blank made the blank marker. Empty when the
// title no longer holds entry.
QString SyncTextFromTitle(const QString &title, const QString &entry, const QString &blankMarker);

// The same for "Global search file link": the first occurrence of entry
// (ignoring case) removed, trimmed, "[" and "]" removed, trimmed again, blanks
// made the blank marker.
QString GlobalSyncTextFromTitle(const QString &title, const QString &entry, const QString &blankMarker);

// The file a note hands to the viewer program: the text after its first
// "file:" (any case) up to the next blank (tabs and line breaks count as
// blanks), with the path variables expanded and blank markers made blanks.
// Empty when the note holds no file link.
QString ViewerFileOfNote(const QString &note, const LinkFolders &folders, const LinkMarkers &markers);

// Whether the viewer takes a file: its lower-cased extension, with the dot, is
// one of the entries of "vex" (separated by "*").
bool ViewerTakesExtension(const QString &path, const QString &vex);

// The viewer program's arguments: the file as one argument, then the words of
// "vpa".
QStringList ViewerArguments(const QString &path, const QString &vpa);

} // namespace folivo
