// Folivo: program entry with the single-instance rule and the command line.
#include "app/ui/ShellCommands.h"
#include "app/ui/SingleInstance.h"
#include "app/ui/TForm1.h"
#include "platform/TerminationSignals.h"
#include "platform/x11/LinuxPlatform.h"

#include <QApplication>
#include <QDir>
#include <QLockFile>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Folivo"));
    QApplication::setQuitOnLastWindowClosed(false);
    // caught from the start; answered once the window runs
    folivo::TerminationSignals terminationSignals;

    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const bool multiple = !arguments.isEmpty() && arguments.constFirst().toLower() == QStringLiteral("-mul");

    folivo::SingleInstance instance;
    if (!multiple) {
        // two starts at the same moment must not both become the running instance
        QLockFile startLock(QDir::tempPath() + QLatin1Char('/') + folivo::SingleInstance::defaultName()
                            + QStringLiteral(".lock"));
        startLock.tryLock(5000);
        if (instance.activateRunningInstance())
            return 0;
        instance.listen();
    }

    folivo::LinuxPlatform platform;
    folivo::SystemClock clock;
    folivo::TForm1 form({&platform, &clock, arguments});
    QObject::connect(&instance, &folivo::SingleInstance::activationRequested, &form,
                     [&form] { form.shellCommands->miTrayShowClick(); });
    QObject::connect(&terminationSignals, &folivo::TerminationSignals::terminationRequested, &form,
                     [&form] { form.shellCommands->endOnRequest(); });
    // The end asked for while the event loop runs: it ends once the current
    // command has returned. quit() before app.exec() would be lost, so an end
    // asked for during the start (a locked first stack, a termination signal)
    // is remembered and the loop never starts.
    bool endRequested = false;
    QObject::connect(&form, &folivo::TForm1::programEndRequested, &app, [&endRequested] { endRequested = true; });
    QObject::connect(&form, &folivo::TForm1::programEndRequested, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    form.show();
    if (endRequested)
        return 0;
    return app.exec();
}
