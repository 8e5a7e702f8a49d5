#pragma once
// What a click on a link does: the decision from the link text, the modifier keys
// and the configured programs, without windows. The main window's link commands
// carry the decision out (dialogs, opening stacks, searches, starting programs).
// Every program is started with an argument list; no text of a link reaches a
// shell, and no link text can turn into an option of the started program.

#include "links/LinkSyntax.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace folivo {

// The keys held during the click: 3 Ctrl+Alt, else 2 Alt, else 1 Ctrl, else 0.
// Shift is not looked at.
enum class LinkModifier { None = 0, Ctrl = 1, Alt = 2, CtrlAlt = 3 };
LinkModifier LinkModifierFrom(bool ctrl, bool alt);

inline const QString kStackLocked = QStringLiteral("Stack  '%s'  is locked by another user !\r\n\r\nTry again later ...");
inline const QString kDriveNotFound = QStringLiteral("Drive  '%s'  not found !");
inline const QString kFileNotFound = QStringLiteral("File not found !  -  Link correct ?\r\n\r\n%s");
inline const QString kCopierRunning =
    QStringLiteral("'Folcopy.exe'  is running !\r\n\r\nPlease wait until the batch is finished ...");
inline const QString kCopyBatchHeadline = QStringLiteral("Copy this file (batch) to folder ?");
inline const QString kCopyDirectHeadline = QStringLiteral("Copy this file (directly !) to folder ?");
inline const QString kAskStructure = QStringLiteral("Copy linked file(s) with directory structure ?");
inline const QString kConfirmWithStructure = QStringLiteral("Copy with directory structure to folder:\r\n\r\n%s ?");
inline const QString kConfirmFilesOnly = QStringLiteral("Copy only the file(s) to folder:\r\n\r\n%s ?");
inline const QString kCopyingTo = QStringLiteral("Copy file to:\r\n\r\n%s");
inline const QString kNoFileLinkSelected = QStringLiteral("No file link selected !");

// The programs of the "Files" settings (already expanded; empty when not set or
// missing) and the two temporary options of the View menu.
struct LinkPrograms {
    QString browser;     // "bro"
    QString mail;        // "eml"
    QString media;       // "med"
    QString fileManager; // "epr"
    QString fileManagerParameters = QStringLiteral("%path%"); // "epa"
    bool defaultBrowser = false; // "Default &browser (temp)"
    bool copyDirectly = false;   // "Copy &directly (Alt+Click)"
};

// One entry of "OpenWith.fvl": extension (without dot) + "|" + program.
struct OpenWithEntry {
    QString extension;
    QString program; // compact form, path variables allowed
    bool operator==(const OpenWithEntry &) const = default;
};
// The entries of the list's lines in file order: blanks trimmed, ";" comments
// and lines without "|" left out.
QList<OpenWithEntry> ParseOpenWithList(const QStringList &lines);
// The program of the first entry for the file's extension (compared without
// case), expanded; empty when there is none or its program does not exist.
QString OpenWithProgram(const QList<OpenWithEntry> &entries, const QString &filePath, const LinkFolders &folders);

// One program start: the program, its argument list and the folder it runs in.
struct ProgramStart {
    QString program;
    QStringList arguments;
    QString workingFolder;
    bool operator==(const ProgramStart &) const = default;
};

// Everything a decision needs to know besides the link.
struct LinkContext {
    LinkMarkers markers;
    LinkFolders folders;
    QString openStackName;   // `StackName`
    QStringList stackNames;  // the rows of the stacks list
    LinkPrograms programs;
    QList<OpenWithEntry> openWith;
};

// What a click does.
struct LinkPlan {
    enum class Action {
        Nothing,         // a link text that is not followed (no known address form)
        SearchStack,     // open stackName when it is not the open stack, then search the terms
        SearchAllStacks, // global search of the terms
        OpenStackFile,   // open the stack file at path
        Start,           // start a program (start); when it cannot start, open fallback
        OpenDefault,     // the desktop's handler opens target; when it fails, ask for a program
        ShowFolder,      // show folder (the file manager's start, or the desktop's handler)
        Copy,            // copy the file at path, directly or through the batch list
        DriveMissing,    // show the drive error for drive and stop
    };
    Action action = Action::Nothing;
    QString stackName;     // SearchStack: the stacks list's row (its own spelling)
    QStringList terms;     // SearchStack, SearchAllStacks
    QString path;          // OpenStackFile, Copy: the file; OpenDefault: the file, for the "Open with" question
    QString target;        // OpenDefault: file, folder or address
    ProgramStart start;    // Start, and ShowFolder with a file manager
    QString fallback;      // Start: what the desktop's handler opens when the start fails
    QString folder;        // ShowFolder: the nearest existing folder
    QString drive;         // DriveMissing: the drive (mount point) not present
    QString missingFile;   // ShowFolder: the link's file, reported as not found first
    bool batch = false;    // Copy: through the batch list (Ctrl+Alt)
    bool askWhenOpenFails = false; // OpenDefault: offer to choose a program when the handler fails
};

// The decision for a clicked link text. Files and folders are looked up on disk.
LinkPlan PlanLinkActivation(const QString &linkText, LinkModifier modifier, const LinkContext &context);

// The address a web link opens: http://, https:// and ftp:// addresses as they
// stand, "www." with "http://" in front; empty for anything else, which is not
// opened (a link must not start a local program or a script scheme).
QString OpenableWebAddress(const QString &linkText);

// How a program is started for an address or a file: the program with that one
// argument. A file path that could read as an option is made absolute.
ProgramStart StartFor(const QString &program, const QString &argument);
// The file manager's start for a folder: the parameter text split into
// arguments, "%path%" (any case) in each replaced by the folder.
ProgramStart FileManagerStart(const QString &fileManager, const QString &parameters, const QString &folder);

// The "drive" of a path: the mount point of a removable medium (/media/<user>/<name>/,
// /run/media/<user>/<name>/, /mnt/<name>/), the program's mount point ("%usb%")
// when the path lies on it, otherwise "/". Ends in "/".
QString DriveOfPath(const QString &path, const LinkFolders &folders);
// The path's folder below its drive: "/media/u/stick/Docs/Sub/a.txt" gives
// "Docs/Sub/" (empty for a file in the drive's root).
QString FolderBelowDrive(const QString &filePath, const LinkFolders &folders);
// The folder itself when it exists, else its nearest existing parent ("/" at least).
QString NearestExistingFolder(const QString &path);

// Online search: the address for prefix N and the editor's selection.
struct OnlineSearchInput {
    QString prefix;
    QString selection;          // empty: no selection
    bool selectionAtNoteStart = false;
    QString bookmarkCharacter;  // "bmk"
    bool exact = false;         // "&Online search exactly"
    QStringList markerCharacters; // "fld", "tag", "spa", "lnk", "id1", "id2", "tik", "upd", "bmk", "dlm", "spl"
};
QString OnlineSearchAddress(const OnlineSearchInput &input);

// The line appended to the batch list for a file: source + "|" + target folder,
// with structure the file's folder below its drive appended to the target.
QString BatchLine(const QString &source, const QString &targetFolder, bool withStructure, const LinkFolders &folders);
// Appends one line to the batch list at path (created when missing) through the
// safe replace; the list is written as UTF-8 with CR LF. False with error when
// the list cannot be read or written (it then stays as it was).
bool AppendBatchLine(const QString &listPath, const QString &line, QString *error = nullptr);

} // namespace folivo
