#pragma once
// Where the user manual is and which part of it a help topic opens. The
// manual is one HTML page with an anchor per help topic; "Folivo-en.html" is
// the English one, "Folivo.html" the German one. A file of that name in the
// program folder (a user's own, or a portable install's) wins over the one
// installed with the program.

#include <QList>
#include <QString>

namespace folivo {

// The folder of the manual installed with the program: share/folivo/help/
// beside the executable's bin/ folder, ending in "/".
QString InstalledHelpFolder();

// The manual of the language: in programFolder, else in installedFolder; empty
// when neither holds it.
QString FindHelpFile(const QString &programFolder, const QString &installedFolder, bool german);

// The anchor of a help topic ("notes-list" for 8); empty for a topic the
// manual has no part for, which opens its beginning.
QString HelpAnchor(int topic);

// The topics with a part in the manual.
QList<int> HelpTopics();

// The address of the manual at the topic's anchor, for the desktop's browser.
QString HelpAddress(const QString &file, int topic);

} // namespace folivo
