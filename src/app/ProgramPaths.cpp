/*
 * Translates between the path notation of the settings and real paths. The drive root is found
 * once from the program folder, then handed to the expanding and collapsing functions together
 * with that folder. Both must end in "/", since the rest of a path is joined on directly.
 */
#include "app/ProgramPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

using namespace Qt::StringLiterals;

namespace folivo {

QString WithTrailingSlash(QString folder)
{
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

QString ProgramDriveRoot(const QString &programFolder)
{
    QString existing = QDir::cleanPath(QDir(programFolder).absolutePath());
    // Climbs one parent at a time; "/" ends the loop.
    while (!QFileInfo(existing).isDir() && existing != u"/"_s)
        existing = QFileInfo(existing).absolutePath();
    const QStorageInfo storage(existing);
    return WithTrailingSlash(storage.isValid() ? storage.rootPath() : u"/"_s);
}

QString ExpandProgramPath(const QString &text, const QString &programFolder, const QString &driveRoot)
{
    QString result = text;
    if (result.startsWith(u"..\\"_s) || result.startsWith(u"../"_s))
        result = programFolder + result.mid(3);
    qsizetype at = 0;
    while ((at = result.indexOf(u"%usb%"_s, at, Qt::CaseInsensitive)) >= 0) {
        result.replace(at, 5, driveRoot);
        // Goes on behind the inserted root, so inserted text is not searched again.
        at += driveRoot.size();
    }
    result.replace(u'\\', u'/');
    // "%usb%/x" on a drive root that already ends in "/"
    result.replace(driveRoot + u'/', driveRoot);
    return result;
}

QString CollapseProgramPath(const QString &path, const QString &programFolder, const QString &driveRoot)
{
    // The program folder lies on the drive, so it is tested first: with "/mnt/s/app/" and
    // "/mnt/s/", "/mnt/s/app/Data/" becomes "../Data/" and "/mnt/s/x" becomes "%usb%x".
    if (!programFolder.isEmpty() && path.startsWith(programFolder))
        return u"../"_s + path.mid(programFolder.size());
    if (!driveRoot.isEmpty() && driveRoot != u"/"_s && path.startsWith(driveRoot))
        return u"%usb%"_s + path.mid(driveRoot.size());
    return path;
}

bool SamePathSetting(const QString &a, const QString &b)
{
    QString x = a;
    QString y = b;
    x.replace(u'\\', u'/');
    y.replace(u'\\', u'/');
    return x == y;
}

} // namespace folivo
