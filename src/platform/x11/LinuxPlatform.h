#pragma once
// The platform on Linux with an X11 session.

#include "platform/Platform.h"

namespace folivo {

class LinuxPlatform final : public Platform {
public:
    bool isProcessRunning(const QString &name) override;
    bool startProgram(const QString &program, const QStringList &arguments,
                      const QString &workingFolder) override;
    bool openWithDefaultHandler(const QString &pathOrUrl) override;
    QList<TopLevelWindow> topLevelWindows() override;
    QString foregroundWindowTitle() override;
    bool activateWindow(quint64 id) override;
    bool createDesktopShortcut(const QString &name, const QString &program) override;
};

} // namespace folivo
