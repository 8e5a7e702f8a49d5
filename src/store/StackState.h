#pragma once
// The open stack in memory: the notes in file order and one filter flag per note,
// always of the same length, plus the stack's name, folder and modified state.
// Every operation that inserts, removes or moves a note goes through the members
// here so that the flags move with their notes.
//
// The open stack also carries out the file steps of opening and saving — read,
// lock, write, unlock — and reports their outcome; the window only asks and
// shows the messages.

#include "store/StackFile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace folivo {

// How stacks are locked between program instances (the setting "net") and
// which stacks count as temporary; the caller takes them from the settings.
struct StackLockRules {
    int mode = 0; // 0 no lock, 1 temporary stacks only, 2 every stack
    QString dataFolder; // ends in "/"
    bool stacksListShown = true; // a stack outside the data folder is temporary only then
};

// Which version of a file is on disk: every save replaces the file by a new one
// (a new inode), and any other writer changes its size or time.
struct StackFileVersion {
    qint64 inode = -1;
    qint64 size = -1;
    qint64 modifiedNs = -1;
    bool exists() const { return inode >= 0; }
    bool operator==(const StackFileVersion &) const = default;
};
StackFileVersion StackFileVersionOf(const QString &path);

// What another program instance changed in a stack while we held it, told from
// base (the file as we read or wrote it last), ours (the notes in memory) and
// theirs (the file now), note by note: a note they added is added to ours (at
// the top, in their order), a note they deleted is removed from ours unless we
// added it again, and an edit is the old note deleted and the new one added. A
// note both sides added is there once; notes both edited keep both new texts.
// The order of ours stays.
struct ChangesElsewhere {
    QStringList added;
    QList<int> removed; // indexes into ours, ascending
    bool isEmpty() const { return added.isEmpty() && removed.isEmpty(); }
    // Where note i of ours is afterwards; -1 when it was removed.
    int newIndex(int i) const;
};
ChangesElsewhere ChangesMadeElsewhere(const QStringList &base, const QStringList &ours, const QStringList &theirs);

// A stack file read for opening, before it replaces the open stack.
struct StackFileRead {
    QString path;
    bool existed = false;
    DecodedStack content;
    StackFileVersion version; // the file's version when it was read
};

// What opening a read file did besides taking its notes.
struct StackOpened {
    bool created = false; // the file was missing and an empty one was made
    QString createError; // the system's error when that failed
    bool truncatedAtNul = false; // the text after a NUL was not read
};

class StackState final {
public:
    QStringList NoteLines;
    // One byte per note: '1' = the note passes the current filter, '0' = not.
    QByteArray FilterFlags;
    QString StackName;
    QString StackFolder; // ends in "/"; empty before the first open
    // The file the notes were read from. Usually StackFolder + StackName + ".fvs";
    // it differs when the file name is not a clean stack name (blanks, ".FVS"),
    // and then saving must still go back to the file that was opened.
    QString filePath;
    bool modified = false;
    // The notes as the file held them when we read or wrote it last, and that
    // file's version: what another instance changed since is told from them.
    QStringList fileNotes;
    StackFileVersion fileVersion;

    int count() const { return int(NoteLines.size()); }
    bool flag(int i) const { return FilterFlags.at(i) == '1'; }
    void setFlag(int i, bool on) { FilterFlags[i] = on ? '1' : '0'; }
    void setAllFlags(bool on) { FilterFlags.fill(on ? '1' : '0'); }

    // Replaces the notes; every flag "0".
    void load(QStringList notes);
    void clear();
    void insertNote(int i, const QString &note, bool flag = false);
    void appendNote(const QString &note, bool flag = false) { insertNote(count(), note, flag); }
    void removeNote(int i);
    // Moves note and flag from one index to another (the index it has afterwards).
    void moveNote(int from, int to);

    QString stackPath() const
    {
        return filePath.isEmpty() ? StackFolder + StackName + QStringLiteral(".fvs") : filePath;
    }
    // The file's name without ".fvs": the name the stacks list knows the stack
    // by, which may hold a blank that the stack name drops ("My notes").
    QString fileStem() const;
    bool isOpen() const { return !StackFolder.isEmpty() || !StackName.isEmpty(); }

    // ---- the file steps

    // Reads the stack file at path without touching the open stack; a missing
    // file reads as empty. False with the system's error when it exists and
    // cannot be read.
    static bool ReadForOpening(const QString &path, StackFileRead &read, QString *error = nullptr);
    // Makes a read file the open stack: the lock of the stack open so far is
    // lifted, the new stack is locked by the rules, a missing file is created
    // empty; its name, folder and notes are taken, every flag "0".
    StackOpened Adopt(StackFileRead read, const StackLockRules &rules);
    // Writes the notes to the stack's file. Our own lock is lifted for the write
    // and put back afterwards by the rules, also after a failed write, so that no
    // other instance starts on a stack we still hold changes for.
    bool Save(const StackLockRules &rules, QString *error = nullptr);
    // Another instance (a second Folivo on the same data folder, "-mul") wrote
    // the stack's file since we read or wrote it: its changes are taken into
    // the notes in memory (added notes at the top with flag "0") so that the
    // next save keeps them. False with the system's error when the file cannot
    // be read (then it must not be overwritten).
    bool TakeInChangesMadeElsewhere(ChangesElsewhere &changes, QString *error = nullptr);
    // Writes the notes to another file ("Save as"); the stack stays where it is.
    bool WriteCopy(const QString &path, QString *error = nullptr);
    // Lifts the lock from the stack's file (at the end of the program).
    void Unlock();
    // The lock of the open stack's file after the rules changed: mode 0 lifts
    // it, mode 1 sets it on a temporary stack, mode 2 sets it.
    void ApplyLock(const StackLockRules &rules);

    // The stack lies outside the data folder while the stacks list is shown.
    bool IsTemporary(const StackLockRules &rules) const;
    // The stack of the data folder called name is held by another instance:
    // with mode 2 its file is read-only, and it is not the open stack itself.
    bool IsLockedByName(const QString &name, const StackLockRules &rules) const;
    // The stack file at path is held by another instance: with mode 2 it is
    // read-only, and it is not the open stack's file.
    bool IsLockedByPath(const QString &path, const StackLockRules &rules) const;
    // A file read-only while locking is on at all: in use by another instance.
    static bool IsLockedFile(const QString &path, const StackLockRules &rules);
};

} // namespace folivo
