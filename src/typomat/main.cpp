#include "dialogs/CommandLine.h"
#include "lists/ProgramFolder.h"
#include "platform/x11/LinuxPlatform.h"
#include "typomat/Typomat.h"
#include "platform/x11/X11Session.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QMessageBox>

#include <chrono>
#include <cstdio>
#include <thread>

using namespace folivo;
using namespace Qt::StringLiterals;

// The key sender: types a key string into the focused window or into a window
// found by its title, then activates windows or starts programs.
// Options count only before the key string; "--" ends them, so that a key
// string that starts with "-" is typed, not read as an option.
int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Types a key sequence into a window, then activates windows or starts programs."_s);
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    parser.addPositionalArgument(u"keys"_s, u"The keys to type; put \"--\" before keys that start with \"-\"."_s);
    parser.addPositionalArgument(u"names"_s, u"The window that receives the keys, then windows to activate or programs to start."_s,
                                 u"[name(1) name(2) ...]"_s);
    if (arguments.size() > 1 && arguments.at(1).startsWith(u'-')) {
        // The usage line needs an application object; a window-less one
        // works without a display.
        QCoreApplication textApp(argc, argv);
        QCoreApplication::setApplicationName(u"Typomat"_s);
        CommandLineReply reply = ReadCommandLine(parser, arguments, -1);
        if (reply.exitCode == 0 && parser.isSet(u"help"_s))
            reply.standardOutput += u'\n' + UsageText() + u'\n';
        if (reply.finished())
            return FinishCommandLine(reply);
    } else {
        parser.parse(arguments);
    }
    const QStringList parameters = parser.positionalArguments();

    std::unique_ptr<X11Session> session = X11Session::open();
    if (parameters.isEmpty()) {
        if (!session) {
            std::fprintf(stderr, "%s\n\n%s\n", qPrintable(UsageText()), qPrintable(NoDisplayText()));
            return 1;
        }
        QApplication app(argc, argv);
        QMessageBox box(QMessageBox::Information, kTypomatTitle, UsageText(), QMessageBox::Ok);
        box.exec();
        return 0;
    }
    if (!session) {
        std::fprintf(stderr, "%s\n", qPrintable(NoDisplayText()));
        return 1;
    }

    QCoreApplication app(argc, argv);
    LinuxPlatform platform;
    const QStringList iniFolders{QDir::currentPath(), ResolveProgramFolder()};
    TypomatServices services;
    services.keyboard = session.get();
    services.activateWindowByName = [&session](const QString &name) {
        const std::optional<quint64> id = FindWindowByName(session->topLevelWindows(), name);
        return id && session->activateWindow(*id);
    };
    services.platform = &platform;
    services.pause = [](int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); };
    services.readIni = [&iniFolders](const QString &file, const QString &section, const QString &key) {
        return ReadIniValue(file, section, key, iniFolders);
    };
    RunTypomat(parameters, services);
    return 0;
}
