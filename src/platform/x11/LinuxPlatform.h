#pragma once
// The platform on Linux with an X11 session.

#include "platform/Platform.h"

#include <memory>

namespace folivo {

class LinuxPlatform final : public Platform {
public:
    LinuxPlatform();
    ~LinuxPlatform() override;
    LinuxPlatform(const LinuxPlatform &) = delete;
    LinuxPlatform &operator=(const LinuxPlatform &) = delete;

    bool isProcessRunning(const QString &name) override;
    bool startProgram(const QString &program, const QStringList &arguments,
                      const QString &workingFolder) override;
    bool openWithDefaultHandler(const QString &pathOrUrl) override;
    QList<TopLevelWindow> topLevelWindows() override;
    QString foregroundWindowTitle() override;
    bool activateWindow(quint64 id) override;
    quint64 foregroundWindow() override;
    QString windowTitle(quint64 id) override;
    bool createDesktopShortcut(const QString &name, const QString &program) override;
    bool hotkeysAvailable() override;
    bool grabHotkey(int id, int virtualKey, int modifiers) override;
    void releaseHotkeys() override;
    KeyboardDevice *keyboard() override;

private:
    // The grabs have a connection of their own, so that their key events are
    // never read by the window requests; its socket wakes the event loop.
    struct X11Hotkeys;
    X11Hotkeys *hotkeys();
    std::unique_ptr<X11Hotkeys> m_hotkeys;
    bool m_hotkeysTried = false;
    std::unique_ptr<KeyboardDevice> m_keyboard;
    bool m_keyboardTried = false;

    // The connection to the X server for other programs' windows, opened at
    // the first use; none without a display.
    struct X11Windows;
    X11Windows *windows();
    X11Windows *m_windows = nullptr;
    bool m_windowsTried = false;
};

} // namespace folivo
