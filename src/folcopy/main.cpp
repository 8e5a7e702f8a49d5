#include "dialogs/CommandLine.h"
#include "folcopy/ui/TForm1.h"
#include "lists/ProgramFolder.h"

#include <QApplication>
#include <QCommandLineParser>

// The batch copier: works through "Folcopy.fvl" in the program folder.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Folcopy"));
    QApplication::setApplicationVersion(folivo::SuiteVersion());
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Copies, moves or deletes the files of the batch list \"Folcopy.fvl\" that Folivo prepares."));
    const folivo::CommandLineReply reply = folivo::ReadCommandLine(parser, QApplication::arguments(), 0);
    if (reply.finished())
        return folivo::FinishCommandLine(reply);
    folivo::folcopy::TForm1 window(folivo::ResolveProgramFolder());
    QObject::connect(&window, &folivo::folcopy::TForm1::closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    window.show();
    return app.exec();
}
