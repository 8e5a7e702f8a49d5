/*
 * Keeps the open stack's notes with their filter flags and runs its file steps: read, lock, merge,
 * write, unlock. Opening goes in two steps, ReadForOpening and then Adopt, so a failed read leaves
 * the current stack as it was. fileNotes and fileVersion record what the disk held at the last
 * read or write; TakeInChangesMadeElsewhere compares them with the file to merge another writer's
 * edits, so it has to run before Save. The modified field is not written here and is left to the
 * caller.
 */
#include "store/StackState.h"

#include "store/LockNote.h"
#include "store/SaveFiles.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>

#include <sys/stat.h>

namespace folivo {

namespace {

QString folderOf(const QString &path)
{
    // The folder of "/a.fvs" is "/" and already ends in a slash; other folders get one, so that
    // they compare equal to dataFolder.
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

// The target index counts after the removal, for the flag as for the note: with flags "100",
// moving 0 to 2 takes out the '1', leaves "00" and inserts at 2, giving "001".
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

// When stat fails the default value with inode -1 comes back, for which exists() is false.
StackFileVersion StackFileVersionOf(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {qint64(info.st_ino), qint64(info.st_size), qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

// Removed notes before i shift it down and the added ones at the top shift it up: with removed {1,
// 3} and two added, note 4 becomes 4 - 2 + 2 = 4, and note 3 gives -1.
int ChangesElsewhere::newIndex(int i) const
{
    const auto before = std::lower_bound(removed.cbegin(), removed.cend(), i);
    if (before != removed.cend() && *before == i)
        return -1;
    return i - int(before - removed.cbegin()) + int(added.size());
}

ChangesElsewhere ChangesMadeElsewhere(const QStringList &base, const QStringList &ours, const QStringList &theirs)
{
    struct Counts {
        qsizetype base = 0, ours = 0, theirs = 0;
    };
    // Notes have no identity but their text, so the merge works on how often each text occurs.
    QHash<QString, Counts> counts;
    for (const QString &note : base)
        ++counts[note].base;
    for (const QString &note : ours)
        ++counts[note].ours;
    for (const QString &note : theirs)
        ++counts[note].theirs;
    // how many more (or, below 0, fewer) of each note ours must hold
    QHash<QString, qsizetype> change;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const Counts &c = it.value();
        const qsizetype byUs = c.ours - c.base;
        const qsizetype byThem = c.theirs - c.base;
        qsizetype wanted = c.base + byUs + byThem;
        // Without this case a text both sides added would count twice: base 0, ours 1, theirs 1
        // gives a sum of 2, while the larger gain gives 1 and nothing changes.
        if (byUs > 0 && byThem > 0)
            wanted = c.base + std::max(byUs, byThem); // added on both sides: once
        else if (byUs < 0 && byThem < 0)
            wanted = c.base + std::min(byUs, byThem); // deleted on both sides
        wanted = std::max<qsizetype>(wanted, 0);
        if (wanted != c.ours)
            change.insert(it.key(), wanted - c.ours);
    }
    ChangesElsewhere out;
    if (change.isEmpty())
        return out;
    for (const QString &note : theirs) {
        auto it = change.find(note);
        if (it != change.end() && it.value() > 0) {
            out.added.append(note);
            --it.value();
        }
    }
    // of a note that is there more than once, the last ones go
    for (qsizetype i = ours.size() - 1; i >= 0; --i) {
        auto it = change.find(ours.at(i));
        if (it != change.end() && it.value() < 0) {
            // The walk runs from the end, so prepending keeps the list ascending, which the binary
            // search in newIndex needs.
            out.removed.prepend(int(i));
            ++it.value();
        }
    }
    return out;
}

bool StackState::ReadForOpening(const QString &path, StackFileRead &read, QString *error)
{
    read = StackFileRead();
    read.path = path;
    read.existed = QFileInfo::exists(path);
    // Taken before the content is read: if another writer replaces the file in between, the
    // recorded version is the older one and the next comparison notices the change.
    read.version = StackFileVersionOf(path);
    return !read.existed || ReadStackFile(path, read.content, error);
}

bool StackState::TakeInChangesMadeElsewhere(ChangesElsewhere &changes, QString *error)
{
    changes = ChangesElsewhere();
    const QString path = stackPath();
    const StackFileVersion now = StackFileVersionOf(path);
    // A file that has vanished is no change to merge; the notes in memory stay as they are.
    if (!now.exists() || now == fileVersion)
        return true;
    DecodedStack theirs;
    if (!ReadStackFile(path, theirs, error))
        return false;
    changes = ChangesMadeElsewhere(fileNotes, NoteLines, theirs.notes);
    // what they wrote is what ours is measured against from now on
    fileNotes = theirs.notes;
    fileVersion = now;
    // From the highest index down, because removing note 1 first would turn note 3 into note 2.
    for (auto i = changes.removed.crbegin(); i != changes.removed.crend(); ++i)
        removeNote(*i);
    NoteLines = changes.added + NoteLines;
    FilterFlags.prepend(QByteArray(changes.added.size(), '0'));
    return true;
}

StackOpened StackState::Adopt(StackFileRead read, const StackLockRules &rules)
{
    const QString &path = read.path;
    if (rules.mode != 0) {
        // Must come before the fields below are replaced, since stackPath() still names the
        // previous stack here.
        if (isOpen() && IsWriteProtected(stackPath()))
            unlock(stackPath());
        // IsTemporary cannot be used yet: StackFolder still holds the previous stack's folder.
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
        // A failure is only reported through createError; the stack is opened empty all the same.
        WriteStackFile(path, {}, &opened.createError);
    }
    opened.truncatedAtNul = read.content.truncatedAtNul;
    // Copied before the notes are moved out in load, or the merge would have an empty base.
    fileNotes = read.content.notes;
    // For a file just created the version from the read describes a missing file, so it is taken
    // anew.
    fileVersion = read.existed ? read.version : StackFileVersionOf(path);
    load(std::move(read.content.notes));
    return opened;
}

// Writes NoteLines as they are, without looking for changes made elsewhere.
bool StackState::Save(const StackLockRules &rules, QString *error)
{
    // a nameless stack would be written as a hidden ".fvs" and locked there
    if (StackName.isEmpty()) {
        if (error)
            *error = QStringLiteral("No stack is open !");
        return false;
    }
    const QString path = stackPath();
    // The safe write refuses a file without write bits, our own lock included.
    if (rules.mode != 0 && IsWriteProtected(path))
        ClearFileLock(path);
    const bool written = WriteStackFile(path, NoteLines, error);
    // After a failed write the old base stays, so changes made elsewhere can still be told from
    // it. Setting the lock later changes permission bits only, not inode, size or modification
    // time, so the version taken here still matches.
    if (written) {
        fileNotes = NoteLines;
        fileVersion = StackFileVersionOf(path);
    }
    if (rules.mode != 0 && (IsTemporary(rules) || rules.mode == 2))
        lockWhenPresent(path);
    else
        RemoveOwnLockNote(path);
    return written;
}

bool StackState::WriteCopy(const QString &path, QString *error)
{
    // a copy written over the stack's own file is the version on disk now
    const bool ownFile = QFileInfo(path) == QFileInfo(stackPath());
    if (!WriteStackFile(path, NoteLines, error))
        return false;
    if (ownFile) {
        fileNotes = NoteLines;
        fileVersion = StackFileVersionOf(path);
    }
    return true;
}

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
    // A plain text comparison: dataFolder must be spelled as folderOf returns it, absolute and
    // with the final slash.
    return StackFolder != rules.dataFolder && rules.stacksListShown;
}

bool StackState::IsLockedByName(const QString &name, const StackLockRules &rules) const
{
    if (rules.mode != 2 || !IsWriteProtected(rules.dataFolder + name + QStringLiteral(".fvs")))
        return false;
    // Letter case is ignored, so asking for "notes" while "Notes" is open in the data folder does
    // not report our own lock as another's.
    return (rules.dataFolder + name).compare(StackFolder + StackName, Qt::CaseInsensitive) != 0;
}

bool StackState::IsLockedByPath(const QString &path, const StackLockRules &rules) const
{
    return rules.mode == 2 && IsWriteProtected(path)
        && QFileInfo(path).absoluteFilePath() != QFileInfo(stackPath()).absoluteFilePath();
}

// Unlike the two tests above, this one also answers in mode 1 and does not exclude the open stack,
// whose own lock counts too.
bool StackState::IsLockedFile(const QString &path, const StackLockRules &rules)
{
    return rules.mode != 0 && IsWriteProtected(path);
}

} // namespace folivo
