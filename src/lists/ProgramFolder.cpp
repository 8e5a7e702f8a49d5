/*
 * Picks the folder for the program's data from four candidates, the first that qualifies winning:
 * the FOLIVO_HOME variable, the executable's folder if it holds Folivo.ini, the XDG data folder,
 * then .local/share under the home folder. Nothing is created here.
 */
#include "lists/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace folivo {

namespace {

QString withSlash(const QString &folder)
{
    // cleanPath() removes a final slash except for the root, so "/opt/x/" and "/opt/x" both end as
    // "/opt/x/" and "/" is not doubled.
    QString result = QDir::cleanPath(QDir(folder).absolutePath());
    if (!result.endsWith(u'/'))
        result += u'/';
    return result;
}

QString executableFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Before the application object exists the kernel still knows who we are.
    return QFileInfo(QFileInfo(u"/proc/self/exe"_s).symLinkTarget()).absolutePath();
}

} // namespace

QString ResolveProgramFolder(const QString &folivoHome, const QString &executableFolder,
                             const QString &xdgDataHome, const QString &homeFolder)
{
    if (!folivoHome.isEmpty())
        return withSlash(folivoHome);
    // An empty folder is ruled out first, since QDir would take it for the current directory.
    if (!executableFolder.isEmpty() && QFileInfo(QDir(executableFolder).filePath(u"Folivo.ini"_s)).isFile())
        return withSlash(executableFolder);
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (!xdgDataHome.isEmpty() && QDir::isAbsolutePath(xdgDataHome))
        return withSlash(QDir(xdgDataHome).filePath(u"Folivo"_s));
    return withSlash(QDir(homeFolder).filePath(u".local/share/Folivo"_s));
}

QString ResolveProgramFolder()
{
    // An unset variable arrives as an empty string and so passes to the next candidate.
    return ResolveProgramFolder(qEnvironmentVariable("FOLIVO_HOME"), executableFolder(),
                                qEnvironmentVariable("XDG_DATA_HOME"), QDir::homePath());
}

} // namespace folivo
