#pragma once
// A platform for tests: records what the program asked for and answers from
// tables the test fills.

#include "platform/KeyboardDevice.h"
#include "platform/Platform.h"

#include <QMap>

#include <QSet>

namespace folivo {

// Records the keys sent as text: "+Ctrl", "+c", "-c", "-Ctrl" (a letter is its
// own layout code). onKey runs after each, for a test that plays the program
// that gets them (Ctrl+C copies its selection).
class RecordingKeyboard final : public KeyboardDevice {
public:
    std::optional<LayoutKey> keyForCharacter(char32_t character) override
    {
        if (character < 0x20 || character > 0x7E)
            return std::nullopt;
        LayoutKey key;
        key.code = quint32(character);
        return key;
    }
    void sendLayoutKey(quint32 code, bool down) override
    {
        record((down ? QStringLiteral("+") : QStringLiteral("-")) + QChar(char16_t(code)));
    }
    void sendVirtualKey(int virtualKey, bool down, bool) override
    {
        const QString name = virtualKey == vk::Control ? QStringLiteral("Ctrl")
                             : virtualKey == vk::Shift ? QStringLiteral("Shift")
                             : virtualKey == vk::Alt   ? QStringLiteral("Alt")
                                                       : QString::number(virtualKey);
        record((down ? QStringLiteral("+") : QStringLiteral("-")) + name);
    }
    void toggleNumLock() override { record(QStringLiteral("NumLock")); }

    QStringList keys;
    std::function<void(const QStringList &keys)> onKey;

private:
    void record(const QString &key)
    {
        keys.append(key);
        if (onKey)
            onKey(keys);
    }
};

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

    bool hotkeysAvailable() override { return hasHotkeys; }
    bool grabHotkey(int id, int virtualKey, int modifiers) override
    {
        ++grabCalls;
        const int combination = virtualKey | (modifiers << 16);
        if (!hasHotkeys || heldElsewhere.contains(combination))
            return false;
        grabbed.insert(id, combination);
        return true;
    }
    void releaseHotkeys() override { grabbed.clear(); }
    KeyboardDevice *keyboard() override { return hasHotkeys ? &fakeKeyboard : nullptr; }
    // What the X server would do when the user presses a combination: the id
    // of the hotkey that holds it is reported; false when none does.
    bool pressHotkey(int virtualKey, int modifiers)
    {
        const int combination = virtualKey | (modifiers << 16);
        for (auto it = grabbed.cbegin(); it != grabbed.cend(); ++it) {
            if (it.value() == combination) {
                if (hotkeyPressed)
                    hotkeyPressed(it.key());
                return true;
            }
        }
        return false;
    }

    bool hasHotkeys = true; // false: a session without X11
    QMap<int, int> grabbed; // id -> virtual key | modifiers << 16
    QSet<int> heldElsewhere; // combinations another program holds
    int grabCalls = 0;
    RecordingKeyboard fakeKeyboard;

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
