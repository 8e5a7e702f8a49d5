/*
 * Looks for a stale lock, asks the user, and only after a yes takes it over; the result tells the
 * caller whether the stack may now be opened for writing.
 */
#include "store/ui/StaleLockOffer.h"

#include "dialogs/ui/ShowDialog.h"
#include "store/LockNote.h"

namespace folivo {

namespace {

const QString kStaleLock = QStringLiteral(
    "Stack  '%s'  is still locked by a Folivo that has ended without unlocking it (killed, crashed or a power cut) !"
    "\r\n\r\nTake the lock over and open the stack ?");

} // namespace

StaleLock OfferStaleLockTakeOver(const QString &path, const QString &nameOrPath)
{
    if (!HasStaleLock(path))
        return StaleLock::None;
    // An answer other than "1" counts as a no and leaves the lock in place.
    if (ShowDialog(kConfirmation, FormatMessage(kStaleLock, nameOrPath), QStringLiteral("1")) != QStringLiteral("1"))
        return StaleLock::Kept;
    if (!TakeOverStaleLock(path))
        return StaleLock::None; // the lock could not be lifted: it stays another user's
    return StaleLock::TakenOver;
}

} // namespace folivo
