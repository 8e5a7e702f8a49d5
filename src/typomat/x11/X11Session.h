#pragma once
// Typomat's connection to the X server: the keyboard (XTest key events with the
// server's keyboard mapping) and the top-level windows (EWMH client list and
// active-window request, or the root window's children when no window manager
// runs). The header stays free of X11 types.

#include "platform/Platform.h"
#include "typomat/KeyString.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>

namespace folivo {

class X11Session final : public KeyboardDevice {
public:
    // nullptr when no X display is reachable (or XTest is missing).
    static std::unique_ptr<X11Session> open();
    ~X11Session() override;
    X11Session(const X11Session &) = delete;
    X11Session &operator=(const X11Session &) = delete;

    std::optional<LayoutKey> keyForCharacter(char32_t character) override;
    void sendLayoutKey(quint32 code, bool down) override;
    void sendVirtualKey(int virtualKey, bool down, bool extended) override;
    void toggleNumLock() override;

    // Top-level windows with a title, the topmost first.
    QList<TopLevelWindow> topLevelWindows();
    // Brings a window to the foreground and gives it the keyboard focus.
    bool activateWindow(quint64 id);
    // FindWindowByName over topLevelWindows(), then activateWindow.
    bool activateWindowByName(const QString &name);

private:
    struct Private;
    explicit X11Session(std::unique_ptr<Private> d);
    std::unique_ptr<Private> d;
};

} // namespace folivo
