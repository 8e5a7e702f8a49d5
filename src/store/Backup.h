#pragma once
// Copies of the data folder: the daily backup at start with its rotation of daily
// generations ("Bak-01" newest) and long-term generations ("Bak-A" newest) below
// the data folder's "Backup" folder, and the backup of all stacks into a folder
// the user chooses. Each copy holds every file directly in the data folder and,
// in "Local", the "*.fvl", "*.ini" and "*.set" files of the program folder.

#include <QDate>
#include <QString>

#include <functional>

namespace folivo {

// n in decimal with a leading "0" below 10: "01", "09", "10", "14".
QString TwoDigits(int n);
// The letter of long-term generation k: "A" for 1, "J" for 10.
QString GenerationLetter(int k);

// Deletes a folder with everything in it, without asking. Symbolic links are
// removed, never followed.
bool DeleteFolderTree(const QString &folder);

// Copies every file directly in from (no subfolders) into to, overwriting; only
// the names matching nameFilters when it is not empty. A file that cannot be
// copied is skipped. afterEachFile runs after every file (pending messages).
int CopyFolderFiles(const QString &from, const QString &to, const QStringList &nameFilters,
                    const std::function<void()> &afterEachFile = {});

// The backup state of "Global.cfg" and the two sizes of the rotation.
struct DailyBackupState {
    QString lastDay;       // "bad": date key of the last daily backup; empty = none yet
    int sinceLongTerm = 0; // "bak": daily backups since the last long-term generation
    int daily = 14;        // "bk1": daily generations kept, 0 = no automatic backup
    int longTerm = 10;     // "bk2": long-term generations kept
};

struct DailyBackupOutcome {
    QString lastDay;       // to be written as "Bad"
    int sinceLongTerm = 0; // to be written as "Bak"
    bool newGeneration = false;
};

// The backup at start. Folders end in "/". Errors are not reported: a step that
// fails is skipped and the start goes on.
DailyBackupOutcome RunDailyBackup(const QString &dataFolder, const QString &programFolder, const QDate &today,
                                  const DailyBackupState &state, const std::function<void()> &afterEachFile = {});

// The backup on request empties its target first. A target that is the data or
// the program folder, or holds one of them, would destroy what it is meant to
// save; this names the folder that would be lost, empty when the target is safe.
QString FolderLostByBackupTarget(const QString &target, const QString &dataFolder, const QString &programFolder);

// The backup on request into target (already checked): deletes target, creates
// it and target/Local, copies the files. False when target cannot be created.
bool BackupAllStacks(const QString &target, const QString &dataFolder, const QString &programFolder,
                     const std::function<void()> &afterEachFile = {});

} // namespace folivo
