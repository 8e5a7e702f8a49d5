#pragma once
// The temporary files of the safe replace (WriteFileSafely, WriteStackFile).

#include <QString>

namespace folivo {

// The name of the temporary file a save writes beside target before it is
// renamed over it: target + ".folivo-<process id>-<6 letters or digits>.tmp".
QString TemporarySaveName(const QString &target);
// Removes the temporary files of saves that were killed or lost their power in
// folder: only names of the form above whose process no longer runs (another
// instance may be saving right now). Returns how many were removed.
int RemoveLeftoverSaveFiles(const QString &folder);

} // namespace folivo
