#include "dialogs/CommandLine.h"
#include "yomano/ui/TForm1.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDate>

// The Hebrew date window: one window, no files, settings or arguments
// (only --help and --version).
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Yomano"));
    QApplication::setApplicationVersion(folivo::SuiteVersion());
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows the Hebrew date of the day chosen in a month calendar."));
    const folivo::CommandLineReply reply = folivo::ReadCommandLine(parser, QApplication::arguments(), 0);
    if (reply.finished())
        return folivo::FinishCommandLine(reply);
    folivo::yomano::TForm1 window(QDate::currentDate());
    window.show();
    return app.exec();
}
