/*
 * Turns a program's arguments into a CommandLineReply and later prints it. ReadCommandLine does no
 * output and never ends the process itself; the caller checks finished() and, when it is true,
 * passes the reply to FinishCommandLine for the exit code. When it is false, the parser holds the
 * parsed options for the program to use.
 */
#include "dialogs/CommandLine.h"

#include <QCoreApplication>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace folivo {

QString SuiteVersion()
{
    return QStringLiteral(FOLIVO_VERSION);
}

// The help and version options are added here, so the caller must have added its own options
// before, but not these two.
CommandLineReply ReadCommandLine(QCommandLineParser &parser, const QStringList &arguments, int maxPositional)
{
    const QCommandLineOption helpOption(QStringList{u"h"_s, u"help"_s}, u"Shows this help and ends."_s);
    const QCommandLineOption versionOption(QStringList{u"v"_s, u"version"_s}, u"Shows the version and ends."_s);
    parser.addOption(helpOption);
    parser.addOption(versionOption);

    CommandLineReply reply;
    QString problem;
    // parse() only reports errors, whereas QCommandLineParser::process() would print and exit. A
    // parse error takes precedence over the argument count, and a negative maxPositional switches
    // the count check off.
    if (!parser.parse(arguments))
        problem = parser.errorText();
    else if (maxPositional >= 0 && parser.positionalArguments().size() > maxPositional)
        problem = maxPositional == 0
                      ? u"Unexpected argument \"%1\": this program takes no arguments."_s.arg(parser.positionalArguments().constFirst())
                      : u"Too many arguments: at most %1 expected."_s.arg(maxPositional);
    // Errors are answered before help and version, so --help beside an unknown option still gives
    // exit code 2. The help text follows the message in either case.
    if (!problem.isEmpty()) {
        reply.exitCode = 2;
        reply.standardError = QCoreApplication::applicationName().toLower() + u": "_s + problem + u"\n\n"_s
                              + parser.helpText();
        return reply;
    }
    if (parser.isSet(helpOption)) {
        reply.exitCode = 0;
        reply.standardOutput = parser.helpText();
    } else if (parser.isSet(versionOption)) {
        reply.exitCode = 0;
        reply.standardOutput = QCoreApplication::applicationName() + u' ' + SuiteVersion() + u'\n';
    }
    return reply;
}

CommandLineReply ReadCommandLineBeforeWindow(int &argc, char **argv, const QString &applicationName,
                                             QCommandLineParser &parser, int maxPositional)
{
    // Lives only until this function returns, which leaves room for the real application object,
    // as Qt allows just one at a time. arguments() below needs it to exist.
    const QCoreApplication textApp(argc, argv);
    QCoreApplication::setApplicationName(applicationName);
    return ReadCommandLine(parser, QCoreApplication::arguments(), maxPositional);
}

int FinishCommandLine(const CommandLineReply &reply)
{
    if (!reply.standardOutput.isEmpty()) {
        std::fputs(reply.standardOutput.toLocal8Bit().constData(), stdout);
        std::fflush(stdout);
    }
    if (!reply.standardError.isEmpty()) {
        std::fputs(reply.standardError.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
    }
    // For a reply that is not finished this is -1, so it is no usable exit code then.
    return reply.exitCode;
}

} // namespace folivo
