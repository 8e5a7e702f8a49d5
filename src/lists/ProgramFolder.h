#pragma once
// Where the program keeps its settings, local lists and the batch list. Folivo
// and Folcopy call the same function so that both find "Folcopy.fvl" in the
// same place.

#include <QString>

namespace folivo {

// FOLIVO_HOME when it is set; else the folder of the running executable when it
// holds a "Folivo.ini" (a portable install); else $XDG_DATA_HOME/Folivo/, which
// is ~/.local/share/Folivo/ when XDG_DATA_HOME is unset or not absolute. The
// result is absolute and ends in "/". The folder is not created.
QString ResolveProgramFolder();

// The same rule with every input given, for callers that already know them.
QString ResolveProgramFolder(const QString &folivoHome, const QString &executableFolder,
                             const QString &xdgDataHome, const QString &homeFolder);

} // namespace folivo
