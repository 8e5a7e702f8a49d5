#include "folcopy/ui/TForm1.h"
#include "lists/ProgramFolder.h"

#include <QApplication>

// The batch copier: works through "Folcopy.fvl" in the program folder.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Folcopy"));
    folivo::folcopy::TForm1 window(folivo::ResolveProgramFolder());
    QObject::connect(&window, &folivo::folcopy::TForm1::closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    window.show();
    return app.exec();
}
