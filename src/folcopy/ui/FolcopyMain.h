#pragma once
// Runs Folcopy's window over the batch list of a program folder until the
// window closes. The program ends only then: the shared dialog's questions are
// windows of their own, and closing one of them must not end the program
// while the copier's window (a tool window, which Qt does not count as a main
// window) is still open.

#include <QString>

namespace folivo::folcopy {

// Needs a QApplication; returns the exit code of its event loop.
int RunFolcopy(const QString &programFolder);

} // namespace folivo::folcopy
