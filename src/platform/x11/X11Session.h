#pragma once
// A connection to the X server for sending keys: the keyboard (XTest key events
// with the server's keyboard mapping) and the top-level windows (EWMH client
// list and active-window request, or the root window's children when no window
// manager runs). Typomat types its key strings through it and folivo's global
// hotkeys send their Ctrl+C with it. The header stays free of X11 types.

#include "platform/Platform.h"
#include "platform/KeyboardDevice.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>

namespace folivo {

// The X key symbol of a virtual key number (letters and digits as their
// upper-case character, the named keys, the punctuation keys of a US layout);
// 0 for a number without one.
quint64 KeysymOfVirtualKey(int virtualKey);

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

private:
    struct Private;
    explicit X11Session(std::unique_ptr<Private> d);
    std::unique_ptr<Private> d;
};

} // namespace folivo
