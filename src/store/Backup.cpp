/*
 * Rotates backup folders by renaming them and fills the newest one by copying files one at a time.
 * RunDailyBackup works from the oldest generation to the newest, so that each rename finds its
 * target name free, and returns the new counters for the caller to store. BackupAllStacks deletes
 * its target before copying, so FolderLostByBackupTarget has to be asked first. Both backups share
 * CopyFolderFiles, which leaves subfolders out; a "Backup" folder inside the data folder is
 * therefore not copied into itself.
 */
#include "store/Backup.h"

#include "dialogs/TextRoutines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace folivo {

namespace {

const QStringList kLocalFiles{u"*.fvl"_s, u"*.ini"_s, u"*.set"_s};

QString slashed(QString folder)
{
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

// The absolute, cleaned form; symbolic links resolved where the folder exists.
QString realFolder(const QString &folder)
{
    // canonicalFilePath is empty for a folder that does not exist, such as a new target; the
    // cleaned absolute path stands in then.
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    return slashed(canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical);
}

// Both paths must end in "/": otherwise "/data2" would count as inside "/data". Equal folders
// count as inside.
bool isInside(const QString &inner, const QString &outer) { return inner.startsWith(outer); }

// A copy that overwrites: through a temporary file in the target folder, renamed
// over the old copy only when complete.
bool copyOver(const QString &from, const QString &to)
{
    const QString temporary = to + u".folivo-copy"_s;
    // QFile::copy refuses an existing target, so a temporary file left by an interrupted run would
    // block this copy.
    QFile::remove(temporary);
    if (!QFile::copy(from, temporary))
        return false;
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(to).constData()) != 0) {
        QFile::remove(temporary);
        return false;
    }
    return true;
}

void renameGeneration(const QString &backup, const QString &from, const QString &to)
{
    if (QFileInfo(backup + from).isDir())
        QDir().rename(backup + from, backup + to);
}

} // namespace

QString TwoDigits(int n) { return n <= 9 ? u"0"_s + QString::number(n) : QString::number(n); }

// 64 is one below the code of "A", so k counts from 1 and gives capital letters up to 26.
QString GenerationLetter(int k) { return QString(QChar(64 + k)); }

bool DeleteFolderTree(const QString &folder)
{
    const QFileInfo info(folder);
    // Tested before exists(), which follows the link and reports false for one whose target is
    // gone.
    if (info.isSymLink())
        return QFile::remove(info.absoluteFilePath());
    if (!info.exists())
        return true;
    return QDir(folder).removeRecursively();
}

int CopyFolderFiles(const QString &from, const QString &to, const QStringList &nameFilters,
                    const std::function<void()> &afterEachFile)
{
    int copied = 0;
    const QDir source(from);
    const QStringList files = source.entryList(nameFilters, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &name : files) {
        if (copyOver(source.filePath(name), slashed(to) + name))
            ++copied;
        if (afterEachFile)
            afterEachFile();
    }
    return copied;
}

DailyBackupOutcome RunDailyBackup(const QString &dataFolder, const QString &programFolder, const QDate &today,
                                  const DailyBackupState &state, const std::function<void()> &afterEachFile)
{
    DailyBackupOutcome out;
    out.sinceLongTerm = state.sinceLongTerm;
    const QString todayKey = DateToKey(today);
    out.lastDay = todayKey;
    const QString backup = dataFolder + u"Backup/"_s;
    const int daily = state.daily;
    const int longTerm = state.longTerm;
    if (daily > 0)
        QDir().mkpath(backup);
    // Keys are compared as text; an empty lastDay sorts before any key, so the first run makes a
    // backup.
    if (daily > 0 && todayKey > state.lastDay && QFileInfo(backup).isDir()) {
        const QString oldest = u"Bak-"_s + TwoDigits(daily);
        // With daily = 14 and a counter of 15, "Bak-14" becomes "Bak-A" instead of being deleted.
        // The counter restarts at 0 and this backup makes it 1.
        if (longTerm > 0 && out.sinceLongTerm > daily) {
            const QString last = u"Bak-"_s + GenerationLetter(longTerm);
            if (QFileInfo(backup + last).exists())
                DeleteFolderTree(backup + last);
            for (int k = longTerm; k >= 2; --k)
                renameGeneration(backup, u"Bak-"_s + GenerationLetter(k - 1), u"Bak-"_s + GenerationLetter(k));
            renameGeneration(backup, oldest, u"Bak-A"_s);
            out.sinceLongTerm = 0;
        }
        if (QFileInfo(backup + oldest).exists())
            DeleteFolderTree(backup + oldest);
        // Counts down so that "Bak-13" moves to "Bak-14" before "Bak-12" needs the name "Bak-13".
        for (int k = daily - 1; k >= 0; --k)
            renameGeneration(backup, u"Bak-"_s + TwoDigits(k), u"Bak-"_s + TwoDigits(k + 1));
        const QString newest = backup + u"Bak-01/"_s;
        if (QDir().mkpath(newest + u"Local"_s)) {
            out.sinceLongTerm += 1;
            out.newGeneration = true;
            CopyFolderFiles(dataFolder, newest, {}, afterEachFile);
        }
    }
    // The newest generation always holds the local files of the last start.
    const QString local = backup + u"Bak-01/Local/"_s;
    // Also runs when no new generation was made. Files that have since left the program folder
    // stay in "Local".
    if (QFileInfo(local).isDir())
        CopyFolderFiles(programFolder, local, kLocalFiles, afterEachFile);
    return out;
}

QString FolderLostByBackupTarget(const QString &target, const QString &dataFolder, const QString &programFolder)
{
    // Only a target around the folders is refused: "/home/" would lose "/home/stacks/", while
    // "/home/stacks/copy/" gives an empty result.
    const QString t = realFolder(target);
    if (isInside(realFolder(dataFolder), t))
        return dataFolder;
    if (isInside(realFolder(programFolder), t))
        return programFolder;
    return QString();
}

bool BackupAllStacks(const QString &target, const QString &dataFolder, const QString &programFolder,
                     const std::function<void()> &afterEachFile)
{
    const QString folder = slashed(target);
    // cleanPath drops the final "/", so that a target that is a symbolic link is seen as the link
    // itself.
    DeleteFolderTree(QDir::cleanPath(folder));
    if (!QDir().mkpath(folder + u"Local"_s))
        return false;
    CopyFolderFiles(dataFolder, folder, {}, afterEachFile);
    CopyFolderFiles(programFolder, folder + u"Local/"_s, kLocalFiles, afterEachFile);
    return true;
}

} // namespace folivo
