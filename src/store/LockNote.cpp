/*
 * Keeps a small text file of key=value lines beside a locked stack to tell which process holds it,
 * and judges later whether that process is gone. Writing gathers the host, process id, boot id and
 * process start from the system; reading parses them back into the same struct, so two notes can
 * be compared field by field. HasStaleLock looks at the write bits first, then at the note, then
 * asks IsStaleLock, and TakeOverStaleLock goes ahead only when it says yes.
 */
#include "store/LockNote.h"

#include "store/StackFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>

#include <signal.h>
#include <unistd.h>

namespace folivo {

namespace {

// The kernel draws this id anew at each boot. An unreadable file gives an empty string, which
// IsStaleLock takes as unknown.
QString bootId()
{
    QFile file(QStringLiteral("/proc/sys/kernel/random/boot_id"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(file.readAll()).trimmed();
}

// Field 22 of /proc/<pid>/stat: the start time of the process in clock ticks
// after the boot; 0 when it cannot be read.
qint64 processStart(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray stat = file.readAll();
    // the name in parentheses may hold blanks; the fields count from its end
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return 0;
    // close + 2 steps over the parenthesis and the blank after it, so "7 (a b) S 1" leaves "S 1"
    // to split.
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    // after the name come the state (field 3) and so on: field 22 is index 19
    return fields.size() > 19 ? fields.at(19).toLongLong() : 0;
}

bool processRuns(qint64 pid)
{
    // kill takes zero and negative ids as process groups, and a larger id would not fit pid_t.
    if (pid <= 0 || pid > 0x7FFFFFFF)
        return false;
    // Signal 0 is not delivered, it only tests the id; EPERM means the process exists but belongs
    // to another user.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

} // namespace

QString LockNotePath(const QString &stackPath) { return stackPath + QStringLiteral(".lock"); }

LockNote CurrentLockNote()
{
    LockNote note;
    note.host = QSysInfo::machineHostName();
    note.pid = ::getpid();
    note.boot = bootId();
    note.start = processStart(note.pid);
    return note;
}

std::optional<LockNote> ReadLockNote(const QString &stackPath)
{
    QFile file(LockNotePath(stackPath));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    LockNote note;
    const QList<QByteArray> lines = file.read(4096).split('\n');
    for (const QByteArray &raw : lines) {
        const QByteArray line = raw.trimmed();
        const qsizetype eq = line.indexOf('=');
        if (eq <= 0)
            continue;
        const QByteArray key = line.left(eq);
        const QString value = QString::fromUtf8(line.mid(eq + 1));
        if (key == "host")
            note.host = value;
        else if (key == "pid")
            note.pid = value.toLongLong();
        else if (key == "boot")
            note.boot = value;
        else if (key == "start")
            note.start = value.toLongLong();
    }
    // toLongLong gives 0 for text that is no number, so a garbled pid ends here too.
    if (note.pid <= 0 || note.host.isEmpty())
        return std::nullopt;
    return note;
}

bool WriteLockNote(const QString &stackPath)
{
    const LockNote note = CurrentLockNote();
    if (ReadLockNote(stackPath) == note)
        return true;
    const QString text = QStringLiteral("host=%1\npid=%2\nboot=%3\nstart=%4\n")
                             .arg(note.host)
                             .arg(note.pid)
                             .arg(note.boot)
                             .arg(note.start);
    return WriteFileSafely(LockNotePath(stackPath), text.toUtf8());
}

void RemoveOwnLockNote(const QString &stackPath)
{
    const std::optional<LockNote> note = ReadLockNote(stackPath);
    if (note && note->host == QSysInfo::machineHostName() && note->pid == ::getpid())
        QFile::remove(LockNotePath(stackPath));
}

void RemoveLockNote(const QString &stackPath) { QFile::remove(LockNotePath(stackPath)); }

bool IsStaleLock(const LockNote &note)
{
    const LockNote here = CurrentLockNote();
    if (note.host != here.host)
        return false; // another computer: nothing can be told about its processes
    // After another boot the process is gone even if its id is in use again, so this comes before
    // the look at the id.
    if (!note.boot.isEmpty() && !here.boot.isEmpty() && note.boot != here.boot)
        return true;
    if (note.pid == here.pid)
        return false;
    if (!processRuns(note.pid))
        return true;
    // the process id was handed out again to a process started later
    return note.start > 0 && processStart(note.pid) > 0 && processStart(note.pid) != note.start;
}

bool HasStaleLock(const QString &stackPath)
{
    if (!IsWriteProtected(stackPath))
        return false;
    const std::optional<LockNote> note = ReadLockNote(stackPath);
    return note && IsStaleLock(*note);
}

bool TakeOverStaleLock(const QString &stackPath)
{
    if (!HasStaleLock(stackPath))
        return false;
    // The write bits come first: if they cannot be set, the note stays and the lock can still be
    // recognised as stale.
    if (!ClearFileLock(stackPath))
        return false;
    RemoveLockNote(stackPath);
    return true;
}

} // namespace folivo
