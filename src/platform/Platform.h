#pragma once
// Everything that is not plain Qt: processes, other programs' windows, global
// hotkeys, synthesized keys, the desktop launcher. One interface, the X11/Linux
// implementation in x11/, and FakePlatform for tests. Logic and commands call
// this; none of them includes an X11 header.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace folivo {

class KeyboardDevice;

// Modifiers of a global hotkey.
enum HotkeyModifier : int { HotkeyShift = 1, HotkeyControl = 2, HotkeyAlt = 4 };

struct TopLevelWindow {
    quint64 id = 0;
    QString title;
};

class Platform {
public:
    virtual ~Platform() = default;

    // Is a process with this executable name running (Linux: /proc/*/comm)?
    virtual bool isProcessRunning(const QString &name) = 0;
    // Starts a program with an argument list, never through a shell.
    virtual bool startProgram(const QString &program, const QStringList &arguments,
                              const QString &workingFolder = QString()) = 0;
    // Opens a file, folder or address with the desktop's default handler.
    virtual bool openWithDefaultHandler(const QString &pathOrUrl) = 0;

    virtual QList<TopLevelWindow> topLevelWindows() = 0;
    virtual QString foregroundWindowTitle() = 0;
    virtual bool activateWindow(quint64 id) = 0;

    // Other programs' windows for the synchronization: the active window (0
    // when none is known) and the title of a window (empty when it is gone).
    virtual quint64 foregroundWindow() = 0;
    virtual QString windowTitle(quint64 id) = 0;

    // A .desktop launcher for the program in the user's desktop folder.
    virtual bool createDesktopShortcut(const QString &name, const QString &program) = 0;

    // Global hotkeys: key combinations taken from the whole desktop while
    // another program has the focus. Not available without an X11 display
    // (Wayland or none): then nothing is grabbed.
    virtual bool hotkeysAvailable() = 0;
    // Grabs virtualKey (the key numbers of KeyboardDevice.h, letters and digits
    // as their upper-case character) with modifiers (HotkeyModifier); Num Lock
    // and Caps Lock do not matter. False when the combination is taken by
    // another program or the key is unknown.
    virtual bool grabHotkey(int id, int virtualKey, int modifiers) = 0;
    // Gives back every grabbed combination.
    virtual void releaseHotkeys() = 0;
    // Called on the user-interface thread with the id of a pressed hotkey.
    std::function<void(int id)> hotkeyPressed;

    // The keyboard that sends synthesized keys to the focused window; nullptr
    // without an X11 display.
    virtual KeyboardDevice *keyboard() = 0;
};

// The clock, injected wherever "today" matters (backups, alarms, counters).
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    QDate today() const { return now().date(); }
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class FixedClock final : public Clock {
public:
    explicit FixedClock(QDateTime t) : m_now(std::move(t)) {}
    QDateTime now() const override { return m_now; }
    void set(const QDateTime &t) { m_now = t; }
    void addDays(int days) { m_now = m_now.addDays(days); }

private:
    QDateTime m_now;
};

} // namespace folivo
