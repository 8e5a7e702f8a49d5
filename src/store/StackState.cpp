#include "store/StackState.h"

#include "store/LockNote.h"
#include "store/SaveFiles.h"

#include <QFileInfo>

namespace folivo {

namespace {

QString folderOf(const QString &path)
{
    QString folder = QFileInfo(path).absolutePath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

void lockWhenPresent(const QString &path)
{
    // the note first: a lock without a note counts as another user's
    if (QFileInfo::exists(path)) {
        WriteLockNote(path);
        SetFileLock(path);
    }
}

void unlock(const QString &path)
{
    ClearFileLock(path);
    RemoveOwnLockNote(path);
}

} // namespace

void StackState::load(QStringList notes)
{
    NoteLines = std::move(notes);
    FilterFlags = QByteArray(NoteLines.size(), '0');
}

void StackState::clear()
{
    NoteLines.clear();
    FilterFlags.clear();
}

void StackState::insertNote(int i, const QString &note, bool flag)
{
    NoteLines.insert(i, note);
    FilterFlags.insert(i, flag ? '1' : '0');
}

void StackState::removeNote(int i)
{
    NoteLines.removeAt(i);
    FilterFlags.remove(i, 1);
}

void StackState::moveNote(int from, int to)
{
    if (from == to)
        return;
    NoteLines.move(from, to);
    const char f = FilterFlags.at(from);
    FilterFlags.remove(from, 1);
    FilterFlags.insert(to, f);
}

// ---------------------------------------------------------------- file steps

QString StackState::fileStem() const
{
    QString name = QFileInfo(stackPath()).fileName();
    if (name.endsWith(QStringLiteral(".fvs"), Qt::CaseInsensitive))
        name.chop(4);
    return name;
}

bool StackState::ReadForOpening(const QString &path, StackFileRead &read, QString *error)
{
    read = StackFileRead();
    read.path = path;
    read.existed = QFileInfo::exists(path);
    return !read.existed || ReadStackFile(path, read.content, error);
}

StackOpened StackState::Adopt(StackFileRead read, const StackLockRules &rules)
{
    const QString &path = read.path;
    if (rules.mode != 0) {
        if (isOpen() && IsWriteProtected(stackPath()))
            unlock(stackPath());
        if ((folderOf(path) != rules.dataFolder && rules.stacksListShown) || rules.mode == 2)
            lockWhenPresent(path);
    }

    clear();
    QString fileName = QFileInfo(path).fileName();
    const qsizetype extension = fileName.indexOf(QStringLiteral(".fvs"));
    if (extension >= 0)
        fileName.truncate(extension);
    StackName = CleanStackName(fileName);
    StackFolder = folderOf(path);
    filePath = QFileInfo(path).absoluteFilePath();

    // a stack outside the data folder may have been saved by a process that died
    if (StackFolder != rules.dataFolder)
        RemoveLeftoverSaveFiles(StackFolder);

    StackOpened opened;
    if (!read.existed) {
        opened.created = true;
        WriteStackFile(path, {}, &opened.createError);
    }
    opened.truncatedAtNul = read.content.truncatedAtNul;
    load(std::move(read.content.notes));
    return opened;
}

bool StackState::Save(const StackLockRules &rules, QString *error)
{
    // a nameless stack would be written as a hidden ".fvs" and locked there
    if (StackName.isEmpty()) {
        if (error)
            *error = QStringLiteral("No stack is open !");
        return false;
    }
    const QString path = stackPath();
    if (rules.mode != 0 && IsWriteProtected(path))
        ClearFileLock(path);
    const bool written = WriteStackFile(path, NoteLines, error);
    if (rules.mode != 0 && (IsTemporary(rules) || rules.mode == 2))
        lockWhenPresent(path);
    else
        RemoveOwnLockNote(path);
    return written;
}

bool StackState::WriteCopy(const QString &path, QString *error) const { return WriteStackFile(path, NoteLines, error); }

void StackState::Unlock()
{
    if (isOpen() && IsWriteProtected(stackPath()))
        unlock(stackPath());
}

void StackState::ApplyLock(const StackLockRules &rules)
{
    if (!isOpen() || StackName.isEmpty())
        return;
    const QString path = stackPath();
    if (rules.mode == 0) {
        if (IsWriteProtected(path))
            unlock(path);
    } else if (rules.mode == 2 || IsTemporary(rules)) {
        if (!IsWriteProtected(path))
            lockWhenPresent(path);
    }
}

bool StackState::IsTemporary(const StackLockRules &rules) const
{
    return StackFolder != rules.dataFolder && rules.stacksListShown;
}

bool StackState::IsLockedByName(const QString &name, const StackLockRules &rules) const
{
    if (rules.mode != 2 || !IsWriteProtected(rules.dataFolder + name + QStringLiteral(".fvs")))
        return false;
    return (rules.dataFolder + name).compare(StackFolder + StackName, Qt::CaseInsensitive) != 0;
}

bool StackState::IsLockedByPath(const QString &path, const StackLockRules &rules) const
{
    return rules.mode == 2 && IsWriteProtected(path)
        && QFileInfo(path).absoluteFilePath() != QFileInfo(stackPath()).absoluteFilePath();
}

bool StackState::IsLockedFile(const QString &path, const StackLockRules &rules)
{
    return rules.mode != 0 && IsWriteProtected(path);
}

} // namespace folivo
