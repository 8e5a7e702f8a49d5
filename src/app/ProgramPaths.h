#pragma once
// The path notation of the settings files: "../" (also read as "..\") stands for
// the program folder and "%usb%" for the root of the file system that holds it,
// so that a portable install on a stick keeps working under another mount point.

#include <QString>

namespace folivo {

// The folder with a trailing "/" (an empty text stays empty).
QString WithTrailingSlash(QString folder);

// The mount point of the file system that holds the folder, ending in "/". A
// folder that does not exist yet is looked up through its nearest existing parent.
QString ProgramDriveRoot(const QString &programFolder);

// A leading "../" or "..\" becomes programFolder, every "%usb%" (any case) the
// drive root; remaining backslashes become "/". Only a leading "../" counts: in
// the middle of a path it is an ordinary parent step.
QString ExpandProgramPath(const QString &text, const QString &programFolder, const QString &driveRoot);

// The reverse for writing: a path inside programFolder starts with "../", else a
// path on the program's drive starts with "%usb%" (not when that drive is the
// system root "/", where the notation would say nothing).
QString CollapseProgramPath(const QString &path, const QString &programFolder, const QString &driveRoot);

// "../Data/" and "..\Data\" are the same setting.
bool SamePathSetting(const QString &a, const QString &b);

} // namespace folivo
