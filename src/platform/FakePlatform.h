#pragma once
// A platform for tests: records what the program asked for and answers from
// tables the test fills.

#include "platform/Platform.h"

#include <QSet>

namespace folivo {

class FakePlatform final : public Platform {
public:
    struct Started {
        QString program;
        QStringList arguments;
        QString workingFolder;
    };

    bool isProcessRunning(const QString &name) override { return runningProcesses.contains(name); }
    bool startProgram(const QString &program, const QStringList &arguments,
                      const QString &workingFolder) override
    {
        started.append({program, arguments, workingFolder});
        if (startSucceeds && startedProgramTakesForeground != 0)
            foregroundId = startedProgramTakesForeground;
        return startSucceeds;
    }
    bool openWithDefaultHandler(const QString &pathOrUrl) override
    {
        opened.append(pathOrUrl);
        return openSucceeds;
    }
    QList<TopLevelWindow> topLevelWindows() override { return windows; }
    QString foregroundWindowTitle() override { return foregroundTitle; }
    bool activateWindow(quint64 id) override
    {
        activated.append(id);
        if (activationMovesForeground)
            foregroundId = id;
        return true;
    }
    quint64 foregroundWindow() override { return foregroundId; }
    QString windowTitle(quint64 id) override
    {
        for (const TopLevelWindow &w : std::as_const(windows)) {
            if (w.id == id)
                return w.title;
        }
        return QString();
    }
    bool createDesktopShortcut(const QString &name, const QString &program) override
    {
        shortcuts.append(name + QLatin1Char('=') + program);
        return true;
    }

    QSet<QString> runningProcesses;
    QList<Started> started;
    bool startSucceeds = true;
    QStringList opened;
    bool openSucceeds = true; // false: the desktop has no handler for what is opened
    QList<TopLevelWindow> windows;
    QString foregroundTitle;
    QList<quint64> activated;
    quint64 foregroundId = 0;
    bool activationMovesForeground = true; // false: a window that never takes the foreground
    quint64 startedProgramTakesForeground = 0; // not 0: the window a started program brings to the front
    QStringList shortcuts;
};

} // namespace folivo
