/*
 * Decides by write time whether a copy is due, then streams the source into a temporary file and
 * renames that over the target. CopyIfNewer goes from checks to folder, temporary file,
 * permissions, data, times and finally the rename, so an exit before the rename leaves an existing
 * target as it was. The two guard structs own the descriptors, which lets every step simply return
 * on failure.
 */
#include "folcopy/FileCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace folivo {

namespace {

QString systemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

// Closes a descriptor and, unless released, removes the temporary file.
struct TemporaryCopy {
    int fd = -1;
    QByteArray path;
    // Set once the rename has succeeded, when the temporary name no longer exists.
    bool keep = false;
    ~TemporaryCopy()
    {
        if (fd >= 0)
            ::close(fd);
        if (!keep && !path.isEmpty())
            ::unlink(path.constData());
    }
};

struct SourceFile {
    int fd = -1;
    ~SourceFile()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

bool writeAll(int fd, const char *data, qint64 size)
{
    // write() may take fewer bytes than asked: if 1000 of 4096 are taken, the next round offers
    // the other 3096. On failure errno is left for the caller.
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

} // namespace

bool FileWriteTime(const QString &path, QDateTime &time)
{
    QFile file(path);
    // Opening doubles as a test of readability: a file that may not be read gives false.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    time = file.fileTime(QFileDevice::FileModificationTime).toUTC();
    return time.isValid();
}

QString TargetPath(const QString &source, const QString &targetFolder)
{
    QString folder = targetFolder;
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder + QFileInfo(source).fileName();
}

CopyOutcome CopyIfNewer(const QString &source, const QString &targetFolder, QString *error,
                        const CopyOptions &options)
{
    const QString target = TargetPath(source, targetFolder);
    const auto fail = [&](int code) {
        if (error)
            *error = u"Cannot copy file \"%1\" to \"%2\". %3"_s.arg(source, target, systemError(code));
        return CopyOutcome::Failed;
    };

    if (!QFileInfo(source).isFile())
        return CopyOutcome::SourceMissing;
    QDateTime sourceTime;
    if (!FileWriteTime(source, sourceTime))
        return fail(EACCES);
    const QFileInfo targetInfo(target);
    if (targetInfo.exists()) {
        QDateTime targetTime;
        // Equal times count as up to date. A target whose time cannot be read goes on to the
        // checks below.
        if (FileWriteTime(target, targetTime) && !(sourceTime > targetTime))
            return CopyOutcome::UpToDate;
        if (targetInfo.isDir())
            return fail(EISDIR);
        // The mode bits themselves: running as root, access() would say yes.
        struct stat existing {};
        // Renaming over a file needs write permission on its folder, not on the file, so without
        // this test a read-only target would be replaced.
        if (::stat(QFile::encodeName(target).constData(), &existing) == 0
            && !(existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)))
            return fail(EACCES);
    }

    QString folder = targetFolder;
    if (!folder.endsWith(u'/'))
        folder += u'/';
    if (!QDir().mkpath(folder))
        return fail(errno ? errno : EACCES);

    SourceFile in;
    in.fd = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    if (in.fd < 0)
        return fail(errno);
    struct stat sourceStat {};
    if (::fstat(in.fd, &sourceStat) != 0)
        return fail(errno);

    TemporaryCopy out;
    // Placed in the target folder because rename() cannot cross file systems. mkostemp writes the
    // real name into this buffer.
    QByteArray templ = QFile::encodeName(folder + u".folcopy-XXXXXX"_s);
    out.fd = ::mkostemp(templ.data(), O_CLOEXEC);
    if (out.fd < 0)
        return fail(errno);
    out.path = templ;

    mode_t mode = 0;
    struct stat targetStat {};
    if (::stat(QFile::encodeName(target).constData(), &targetStat) == 0) {
        mode = targetStat.st_mode & 07777;
    } else {
        // The mask can only be read by setting it, hence the second call to restore it. fchmod
        // ignores the mask, so it is taken off by hand: 0664 with mask 022 gives 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = sourceStat.st_mode & 0777 & ~mask;
    }
    if (::fchmod(out.fd, mode) != 0)
        return fail(errno);

    QByteArray block(int(qMax<qint64>(options.blockSize, 4096)), Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::read(in.fd, block.data(), size_t(block.size()));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno);
        }
        if (n == 0)
            break;
        if (!writeAll(out.fd, block.constData(), n))
            return fail(errno);
        // Also asked after the last block, so a stop there still discards a fully written copy.
        if (options.keepGoing && !options.keepGoing())
            return CopyOutcome::Abandoned;
    }
    // The data must be on disk before the rename gives it the real name.
    if (::fsync(out.fd) != 0)
        return fail(errno);
    // Set after the last write, which would otherwise move the modification time to now.
    const struct timespec times[2] = {sourceStat.st_atim, sourceStat.st_mtim};
    if (::futimens(out.fd, times) != 0)
        return fail(errno);
    const int fd = out.fd;
    // Taken from the guard first, so the descriptor is not closed twice when close() reports an
    // error.
    out.fd = -1;
    if (::close(fd) != 0)
        return fail(errno);
    if (::rename(out.path.constData(), QFile::encodeName(target).constData()) != 0)
        return fail(errno);
    out.keep = true;
    return CopyOutcome::Copied;
}

} // namespace folivo
