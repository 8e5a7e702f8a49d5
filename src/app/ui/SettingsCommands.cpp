#include "app/ui/SettingsCommands.h"

#include "app/ui/NotesListCommands.h"
#include "app/ui/StackCommands.h"
#include "app/ui/StacksListCommands.h"
#include "app/ui/TForm1.h"
#include "dialogs/ui/ShowDialog.h"
#include "lists/ProgramFolder.h"
#include "platform/Platform.h"
#include "store/StackFile.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QListView>

namespace folivo {

namespace {
const QString kNotSaved = QStringLiteral(
    "Stack  '%s'  could not be saved !\r\n\r\nExit anyway ? All changes since the last save will be lost ...");

QString withSlash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}
} // namespace

SettingsCommands::SettingsCommands(TForm1 &form) : f(form) {}

void SettingsCommands::registerCommands() {}

void SettingsCommands::resolveFolders()
{
    Settings &s = f.settings;
    const auto expand = [&](QString value) {
        value.replace(QLatin1String("..\\"), s.ProgramFolder);
        value.replace(QLatin1String("../"), s.ProgramFolder);
        value.replace(QLatin1Char('\\'), QLatin1Char('/'));
        return withSlash(value);
    };
    const auto folder = [&](const QString &key, const QString &fallback) {
        const QString value = s.text(QStringLiteral("Basic"), key);
        const QString expanded = expand(value);
        return (value == fallback || QFileInfo(expanded).isDir()) ? expanded : expand(fallback);
    };
    const QString path = s.text(QStringLiteral("Basic"), QStringLiteral("Path"));
    if (path != QStringLiteral("..\\Data\\") && !QFileInfo(expand(path)).isDir())
        QDir().mkpath(s.ProgramFolder + QStringLiteral("Data/Backup/"));
    s.DataFolder = folder(QStringLiteral("Path"), QStringLiteral("..\\Data\\"));
    s.FilesFolder = folder(QStringLiteral("Files"), QStringLiteral("..\\Files\\"));
    s.TempFolder = folder(QStringLiteral("Temp"), QStringLiteral("..\\Data\\Backup\\"));
    s.HomeStack = CleanStackName(s.text(QStringLiteral("Basic"), QStringLiteral("Stack")));
    QDir().mkpath(s.DataFolder);
}

void SettingsCommands::LoadSettings(int part, const QString &)
{
    if (part != 0)
        return;
    Settings &s = f.settings;
    s.ProgramFolder = ResolveProgramFolder();
    QDir().mkpath(s.ProgramFolder);
    QString error;
    if (!QFileInfo::exists(s.localFile())) {
        if (ShowDialog(kConfirmation, tr("Creating a shortcut on the desktop ?")) == QStringLiteral("1"))
            f.platform().createDesktopShortcut(QStringLiteral("Folivo"), QCoreApplication::applicationFilePath());
    } else if (!s.local.load(s.localFile(), &error)) {
        ShowDialog(kError, error);
    }
    QDir().mkpath(s.ProgramFolder + QStringLiteral("Files"));
    QDir().mkpath(s.ProgramFolder + QStringLiteral("Spell"));
    resolveFolders();
    if (!s.global.load(s.globalFile(), &error))
        ShowDialog(kError, error);

    // every stack file of the data folder is listed
    const QStringList files = QDir(s.DataFolder).entryList({QStringLiteral("*.fvs")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        const QString name = file.left(file.indexOf(QLatin1Char('.')));
        if (f.stacksList->FindStackEntry(name) < 0)
            f.stacksList->addStackEntry(name, QString(), QString());
    }
}

bool SettingsCommands::SaveSettings(int mode, const QString &)
{
    if (mode != 0)
        return true;
    f.VST1->setFocus();
    QApplication::processEvents();
    if (!f.stackCommands->SaveStack()
        && ShowDialog(kWarningYesNo, FormatMessage(kNotSaved, f.stack.StackName), QStringLiteral("2")) != QStringLiteral("1"))
        return false;
    if (f.filter.filterOn)
        f.notesList->PushFilterHistory();
    if (f.stack.isOpen() && IsWriteProtected(f.stack.stackPath()))
        ClearFileLock(f.stack.stackPath());

    Settings &s = f.settings;
    QString error;
    if (s.StackFolderIsData(f.stack.StackFolder))
        s.setText(QStringLiteral("Basic"), QStringLiteral("Stack"),
                  s.flag(QStringLiteral("Basic"), QStringLiteral("Last")) ? f.stack.StackName : s.HomeStack);
    if (!s.local.save(s.localFile(), &error))
        ShowDialog(kError, error);
    if (!s.global.save(s.globalFile(), &error))
        ShowDialog(kError, error);
    emit f.programEndRequested();
    return true;
}

} // namespace folivo
