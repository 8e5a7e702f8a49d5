#include "folcopy/ui/FolcopyMain.h"
#include "lists/ProgramFolder.h"

#include <QApplication>

// The batch copier: works through "Folcopy.fvl" in the program folder.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Folcopy"));
    return folivo::folcopy::RunFolcopy(folivo::ResolveProgramFolder());
}
