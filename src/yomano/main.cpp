/*
 * Handles the command line before any QApplication exists, so a call that is answered there ends
 * without a window; otherwise it opens the calendar window on the current date and runs the event
 * loop.
 */
#include "dialogs/CommandLine.h"
#include "yomano/ui/TForm1.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDate>

// The Hebrew date window: one window, no files, settings or arguments
// (only --help and --version).
int main(int argc, char **argv)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows the Hebrew date of the day chosen in a month calendar."));
    const folivo::CommandLineReply reply
        = folivo::ReadCommandLineBeforeWindow(argc, argv, QStringLiteral("Yomano"), parser, 0);
    if (reply.finished())
        return folivo::FinishCommandLine(reply);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Yomano"));
    QApplication::setApplicationVersion(folivo::SuiteVersion());
    // Lives on the stack of main, so it is destroyed before the application object.
    folivo::yomano::TForm1 window(QDate::currentDate());
    window.show();
    return app.exec();
}
