#pragma once
// The command-line manners the small programs share: --help prints the usage,
// --version the program's name and version, and an unknown option or argument
// a clear message with the usage and exit code 2.

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

namespace folivo {

// The version every program of the suite reports.
QString SuiteVersion();

struct CommandLineReply {
    int exitCode = -1;     // -1: the program goes on; else it ends with this code
    QString standardOutput;
    QString standardError;
    bool finished() const { return exitCode >= 0; }
};

// Adds --help and --version to parser and reads arguments (the first one is
// the program). With maxPositional >= 0 more positional arguments than that
// are refused. Needs the application object for the usage line.
CommandLineReply ReadCommandLine(QCommandLineParser &parser, const QStringList &arguments, int maxPositional);

// The same before the program makes its window: a window-less application
// object named applicationName lives for the reading, so that --help, --version
// and a wrong option are answered from a terminal without a display.
CommandLineReply ReadCommandLineBeforeWindow(int &argc, char **argv, const QString &applicationName,
                                             QCommandLineParser &parser, int maxPositional);

// Prints the reply's texts to stdout and stderr and returns its exit code.
int FinishCommandLine(const CommandLineReply &reply);

} // namespace folivo
