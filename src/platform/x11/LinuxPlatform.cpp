#include "platform/x11/LinuxPlatform.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace folivo {

bool LinuxPlatform::isProcessRunning(const QString &name)
{
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pid : entries) {
        if (pid.isEmpty() || !pid.at(0).isDigit())
            continue;
        QFile comm(QStringLiteral("/proc/") + pid + QStringLiteral("/comm"));
        if (comm.open(QIODevice::ReadOnly) && QString::fromUtf8(comm.readAll()).trimmed() == name)
            return true;
    }
    return false;
}

bool LinuxPlatform::startProgram(const QString &program, const QStringList &arguments,
                                 const QString &workingFolder)
{
    return QProcess::startDetached(program, arguments, workingFolder);
}

bool LinuxPlatform::openWithDefaultHandler(const QString &pathOrUrl)
{
    const QUrl url = pathOrUrl.contains(QStringLiteral("://")) || pathOrUrl.startsWith(QStringLiteral("mailto:"))
                         ? QUrl(pathOrUrl)
                         : QUrl::fromLocalFile(pathOrUrl);
    return QDesktopServices::openUrl(url);
}

// Window enumeration and activation through X11 come with the synchronization
// and hotkey work; until then no other program's window is visible to us.
QList<TopLevelWindow> LinuxPlatform::topLevelWindows() { return {}; }
QString LinuxPlatform::foregroundWindowTitle() { return QString(); }
bool LinuxPlatform::activateWindow(quint64) { return false; }

bool LinuxPlatform::createDesktopShortcut(const QString &name, const QString &program)
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (desktop.isEmpty() || !QDir().mkpath(desktop))
        return false;
    QFile file(desktop + QLatin1Char('/') + name + QStringLiteral(".desktop"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QString text = QStringLiteral("[Desktop Entry]\nType=Application\nName=") + name
                         + QStringLiteral("\nExec=\"") + program + QStringLiteral("\"\nTerminal=false\n");
    file.write(text.toUtf8());
    file.close();
    file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeUser);
    return true;
}

} // namespace folivo
