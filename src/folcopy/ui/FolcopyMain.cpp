/*
 * Shows the window and runs the event loop until its closed signal, then restores the quit setting
 * it changed.
 */
#include "folcopy/ui/FolcopyMain.h"

#include "folcopy/ui/TForm1.h"

#include <QApplication>

namespace folivo::folcopy {

int RunFolcopy(const QString &programFolder)
{
    const bool quitOnLastWindow = QGuiApplication::quitOnLastWindowClosed();
    // The window's "closed" ends the program, nothing else does.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    int code = 0;
    {
        TForm1 window(programFolder);
        // Queued, so quit() runs from the event loop after the code that emitted the signal has
        // returned.
        QObject::connect(&window, &TForm1::closed, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        window.show();
        code = QApplication::exec();
    }
    QGuiApplication::setQuitOnLastWindowClosed(quitOnLastWindow);
    return code;
}

} // namespace folivo::folcopy
