#pragma once
// The lock note: when Folivo locks a stack (its write bits off) it writes a small
// note beside it, "<stack file>.lock", naming the host, the process and the boot
// of the system that holds the lock. A lock whose note names this host and a
// process that no longer runs, or an earlier boot, was left by a Folivo that was
// killed or lost its power: a stale lock, which the user may take over. A locked
// stack without a note is locked by another user, as it always was.

#include <QString>

#include <optional>

namespace folivo {

struct LockNote {
    QString host;
    qint64 pid = 0;
    QString boot;     // the system's boot id; empty when the system has none
    qint64 start = 0; // when the process started, in clock ticks since boot; 0 unknown
    bool operator==(const LockNote &) const = default;
};

QString LockNotePath(const QString &stackPath);
// The note of this process.
LockNote CurrentLockNote();
// Reads the note beside a stack; nothing when there is none or it names no
// process.
std::optional<LockNote> ReadLockNote(const QString &stackPath);
// Writes this process's note beside the stack (through the safe replace); a note
// of ours that is already there is left as it is.
bool WriteLockNote(const QString &stackPath);
// Removes the note beside the stack when it is this process's own.
void RemoveOwnLockNote(const QString &stackPath);
// Removes the note whoever wrote it (the lock is taken over).
void RemoveLockNote(const QString &stackPath);

// The note names this host, and an earlier boot or a process that no longer
// runs (or a process id that now belongs to a process started later).
bool IsStaleLock(const LockNote &note);
// The stack is write-protected and its note tells a stale lock.
bool HasStaleLock(const QString &stackPath);
// Takes a stale lock over: the write bits come back and the old note goes.
bool TakeOverStaleLock(const QString &stackPath);

} // namespace folivo
