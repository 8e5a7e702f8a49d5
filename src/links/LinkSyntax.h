#pragma once
// The links written inside notes: search links ("\\" + stack name + link delimiter
// + terms), file links ("file:" + a path in compact form), mail and web links.
// This file tells a link text's form, reads and writes search and file links, and
// swaps the folders of a path for the path variables "%data%", "%files%",
// "%temp%", "../" and "%usb%" and back, so that links stay valid when the data
// folder, the program folder or the mount point of a stick changes.
//
// Paths are Linux paths with "/" between the names. Links stored by older
// installs may use "\" and "..\"; both are read as "/" and "../".

#include <QString>
#include <QStringList>

#include <optional>

namespace folivo {

// The two marker characters of links (settings "lnk" and "spa").
struct LinkMarkers {
    // Separates the stack name and the terms of a search link.
    QString delimiter = QStringLiteral("\u00A6");
    // Stands for a blank inside a link; a link itself never holds a blank.
    QString blank = QStringLiteral("\u00B0");
};
// The markers from the setting texts: the first character of each, the default
// for an empty setting.
LinkMarkers MarkersFromSettings(const QString &lnk, const QString &spa);

// The folders the path variables stand for, each ending in "/".
struct LinkFolders {
    QString data;    // "%data%"
    QString files;   // "%files%"
    QString temp;    // "%temp%"
    QString program; // "../"
    QString driveRoot = QStringLiteral("/"); // "%usb%": the mount point that holds the program folder
};

// The forms of a link text, told apart in this order.
enum class LinkKind { Search, File, Mail, Web };
LinkKind ClassifyLink(const QString &text, const LinkMarkers &markers);

// A search link: "\\" + stack name + delimiter + term, optionally followed by
// further delimiter + term pairs. An empty name means the open stack; a name that
// is not in the stacks list (such as "?") means all stacks.
struct SearchLink {
    QString stackName;
    QStringList terms; // blank markers turned into blanks, at most kMaxLinkTerms
    bool operator==(const SearchLink &) const = default;
};
inline constexpr int kMaxLinkTerms = 20;
// The parts of a search link; nothing when the text is no search link.
std::optional<SearchLink> ParseSearchLink(const QString &text, const LinkMarkers &markers);
// The written form of a search link; every blank of the terms becomes the blank
// marker.
QString WriteSearchLink(const QString &stackName, const QStringList &terms, const LinkMarkers &markers);

// The address a web link opens: "http://" is put in front of "www." (any case).
QString WebAddress(const QString &linkText);

// The path variables replaced by their folders: "%data%", "%files%", "%temp%",
// "../" (also "..\"), "%usb%", in this order, every occurrence, variables in any
// letter case. "../" stands for the program folder only where a path begins (at
// the start of the text or after a character that cannot belong to a path name,
// e.g. a blank or a blank marker); right after a name or a "/" it is an ordinary
// parent step. Every "\" becomes "/".
QString ExpandLinkPath(const QString &text, const LinkFolders &folders);
// The reverse, in the same order: data folder, files folder, temporary folder,
// program folder ("../"), the program's mount point ("%usb%", not when that is
// "/", where it would say nothing). A folder is replaced where a path begins and
// compared with its case, as Linux file names are.
QString CollapseLinkPath(const QString &path, const LinkFolders &folders);

// "file:" + the compact form of path with every blank as the blank marker.
QString WriteFileLink(const QString &path, const LinkFolders &folders, const LinkMarkers &markers);

// What a file link points to, told apart once the path is expanded.
enum class FileLinkKind {
    Program, // a program, possibly followed by a parameter text
    Folder,  // the path ends with "/"
    Stack,   // extension ".fvs"
    File,    // any other file
};
struct FileLinkTarget {
    FileLinkKind kind = FileLinkKind::File;
    QString path;       // the full path, "/" between names
    QString parameters; // of a program link: the text after the program, normally starting with a blank
    bool operator==(const FileLinkTarget &) const = default;
};
// The text after "file:" ("file:" itself, in any case, may be left on) read as a
// link is followed: variables expanded, blank markers made blanks. Names are
// matched on the disk ignoring their case (a link keeps working when it was
// written lower-cased or the file was renamed in another case).
//
// A program link is a path ending in ".exe" (links from older installs) followed
// by the end or a blank, or an existing program file (a native executable or a
// script starting with "#!") followed by the end or a blank; what follows the
// program is its parameter text.
FileLinkTarget ReadFileLink(const QString &linkText, const LinkFolders &folders, const LinkMarkers &markers);

// The parameter text of a program link as the argument list the program is
// started with (split at blanks; double quotes hold a text with blanks together).
// A program link never goes through a shell, so no text of a note can change
// what is run.
QStringList ProgramLinkArguments(const QString &parameters);

// The expanded path of a file link without telling its form: "file:" removed
// (every occurrence, any case), blank markers made blanks, variables expanded.
QString FileLinkPath(const QString &linkText, const LinkFolders &folders, const LinkMarkers &markers);

// The file links of a whole note (tabs, line breaks and U+007F count as blanks):
// each is the text after "file:" (any case), leading blanks skipped, up to the
// next blank. Empty links are left out.
QStringList FileLinksInNote(const QString &note);

// The path with each name that does not exist replaced by an existing name of the
// same folder that differs only in letter case; names that match nothing stay.
QString MatchPathCase(const QString &path);

// A regular file that may be run: execute permission and a native program or a
// script with "#!". Documents on sticks that show every file as executable do not
// count.
bool IsProgramFile(const QString &path);

} // namespace folivo
