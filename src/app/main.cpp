// Folivo: program entry with the single-instance rule and the command line.
#include "app/ui/ShellCommands.h"
#include "app/ui/SingleInstance.h"
#include "app/ui/TForm1.h"
#include "app/ProgramLanguage.h"
#include "dialogs/CommandLine.h"
#include "lists/ProgramFolder.h"
#include "platform/TerminationSignals.h"
#include "platform/x11/LinuxPlatform.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLockFile>

int main(int argc, char **argv)
{
    // -mul and -min are words after one dash, and were always read in any case.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        const QString lower = argument.toLower();
        arguments.append(i > 0 && (lower == QStringLiteral("-mul") || lower == QStringLiteral("-min")) ? lower : argument);
    }
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Note manager and free-form text database.\nOptions may be written with one dash too (-mul, -min)."));
    parser.addOption(QCommandLineOption(QStringLiteral("mul"), QStringLiteral("Starts even when Folivo already runs.")));
    parser.addOption(QCommandLineOption(
        QStringLiteral("min"), QStringLiteral("Starts minimized to the notification area (needs the show/hide hotkey).")));
    parser.addPositionalArgument(QStringLiteral("stack"),
                                 QStringLiteral("The stack (.fvs) to open instead of the home stack."),
                                 QStringLiteral("[stack.fvs]"));
    {
        const QCoreApplication textApp(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Folivo"));
        const folivo::CommandLineReply reply = folivo::ReadCommandLine(parser, arguments, 1);
        if (reply.finished())
            return folivo::FinishCommandLine(reply);
    }
    // the window reads the first argument as it stands; "--" only protected
    // a stack name that starts with "-"
    arguments.removeFirst();
    arguments.removeOne(QStringLiteral("--"));

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Folivo"));
    QApplication::setQuitOnLastWindowClosed(false);
    // caught from the start; answered once the window runs
    folivo::TerminationSignals terminationSignals;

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

    // the texts are German before the first window is made
    const folivo::ProgramLanguage language(folivo::ResolveProgramFolder(), folivo::InstalledTranslationsFolder());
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
