#include "lists/ProgramFolder.h"
#include "platform/x11/LinuxPlatform.h"
#include "typomat/Typomat.h"
#include "typomat/x11/X11Session.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>

#include <chrono>
#include <cstdio>
#include <thread>

using namespace folivo;

// The key sender: types a key string into the focused window or into a window
// found by its title, then activates windows or starts programs.
int main(int argc, char **argv)
{
    QStringList parameters;
    for (int i = 1; i < argc; ++i)
        parameters.append(QString::fromLocal8Bit(argv[i]));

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
    services.activateWindowByName = [&session](const QString &name) { return session->activateWindowByName(name); };
    services.platform = &platform;
    services.pause = [](int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); };
    services.readIni = [&iniFolders](const QString &file, const QString &section, const QString &key) {
        return ReadIniValue(file, section, key, iniFolders);
    };
    RunTypomat(parameters, services);
    return 0;
}
