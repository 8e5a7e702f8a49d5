/*
 * Answers the command line first and starts the window only when that reply does not already
 * finish the program.
 */
#include "dialogs/CommandLine.h"
#include "folcopy/ui/FolcopyMain.h"
#include "lists/ProgramFolder.h"

#include <QApplication>
#include <QCommandLineParser>

// The batch copier: works through "Folcopy.fvl" in the program folder.
int main(int argc, char **argv)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Copies, moves or deletes the files of the batch list \"Folcopy.fvl\" that Folivo prepares."));
    const folivo::CommandLineReply reply
        = folivo::ReadCommandLineBeforeWindow(argc, argv, QStringLiteral("Folcopy"), parser, 0);
    if (reply.finished())
        return folivo::FinishCommandLine(reply);
    // Created after the early return, so a finished command line needs no QApplication. Name and
    // version are set before RunFolcopy builds the window.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Folcopy"));
    QApplication::setApplicationVersion(folivo::SuiteVersion());
    return folivo::folcopy::RunFolcopy(folivo::ResolveProgramFolder());
}
