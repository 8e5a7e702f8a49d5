/*
 * Runs the backup command from the click to the closing message. The open stack is saved first,
 * the user picks a folder, and the path is normalised and checked before the question that allows
 * it to be emptied. BackupAllStacks does the copying; this code supplies the dialogs, the wait
 * cursor and the event pumping.
 */
#include "store/ui/BackupCommands.h"

#include "app/ProgramPaths.h"
#include "dialogs/ui/ShowDialog.h"
#include "dialogs/ui/WaitCursor.h"
#include "store/Backup.h"
#include "workbench/OpenStackPort.h"
#include "workbench/Workbench.h"

#include <QCoreApplication>
#include <QDir>
#include <QListView>

using namespace Qt::StringLiterals;

namespace folivo {

namespace {
const QString kDeleteAll = u"The whole directory will be deleted !\r\n\r\n%s"_s;
const QString kRefused =
    u"The backup cannot be written to  '%s'  !\r\n\r\nThis directory is emptied first and it holds  '%s'  ...\r\n\r\n"
    "Please choose or create another directory."_s;
const QString kNotCreated = u"The directory  '%s'  could not be created !"_s;

// Repaints and timers go on while clicks and keys stay queued, so user input cannot start another
// command in the middle of a backup.
void pumpMessages() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }
} // namespace

BackupCommands::BackupCommands(Workbench &workbench) : f(workbench) { }

void BackupCommands::registerCommands()
{
    f.commands.add({u"Backup1"_s, tr("Backup of all stacks"), QKeySequence(), QString(), 0},
                   [this] { Backup1Click(); });
}

void BackupCommands::Backup1Click()
{
    const Settings &s = f.settings;
    // Leaving the editor writes the edited note back, so modified is tested after that.
    f.VST1->setFocus();
    pumpMessages();
    if (f.stack.modified)
        f.openStack().SaveStack();

    const QString chosen = ChooseFolder(tr("Search folder"), s.DataFolder + u"Backup"_s,
                                        tr("Backup of all stacks to a directory ?\r\n\r\nOK for \"Backup/Extra\" / "
                                           "choose one else / create a new ..."));
    if (chosen.isEmpty())
        return;
    // cleanPath drops doubled and trailing slashes, so a choice of "Backup" or "Backup/" compares
    // equal below and leads to Backup/Extra/.
    QString target = WithTrailingSlash(QDir::cleanPath(chosen));
    if (target.compare(s.DataFolder + u"backup/"_s, Qt::CaseInsensitive) == 0) {
        target = s.DataFolder + u"Backup/Extra/"_s;
        QDir().mkpath(target);
    }
    const QString lost = FolderLostByBackupTarget(target, s.DataFolder, s.ProgramFolder);
    if (!lost.isEmpty()) {
        ShowDialog(kError, FormatMessage(kRefused, {target, lost}));
        return;
    }
    if (ShowDialog(kConfirmation, FormatMessage(kDeleteAll, target), u"2"_s) != u"1"_s)
        return;

    bool done = false;
    {
        // The block ends the life of the wait cursor before a message is shown.
        const WaitCursor wait;
        done = BackupAllStacks(target, s.DataFolder, s.ProgramFolder, pumpMessages);
    }
    if (!done) {
        ShowDialog(kError, FormatMessage(kNotCreated, target));
        return;
    }
    ShowDialog(kInformation, tr("A new backup has been created !"));
}

} // namespace folivo
