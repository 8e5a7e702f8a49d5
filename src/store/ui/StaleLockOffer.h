#pragma once
// A write-protected stack whose lock was left by a Folivo that no longer runs
// (store/LockNote.h): the user is told so and asked whether to take the lock over.

#include <QString>

namespace folivo {

enum class StaleLock {
    None,      // no stale lock: the stack is locked by another user, or not at all
    TakenOver, // the user took it over; the stack is writable again
    Kept,      // the user left it locked
};
StaleLock OfferStaleLockTakeOver(const QString &path, const QString &nameOrPath);

} // namespace folivo
