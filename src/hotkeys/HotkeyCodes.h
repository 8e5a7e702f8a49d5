#pragma once
// Key combinations as "HotKeys.ini" stores them and as the global hotkeys
// grab them: the virtual key number in the low byte, plus 8192 for Shift,
// 16384 for Ctrl and 32768 for Alt (0 = no shortcut). The table between Qt's
// keys and those numbers is here, so that the stored files keep their form.

#include <QKeyCombination>

#include <optional>

namespace folivo {

inline constexpr int kCodeShift = 8192;
inline constexpr int kCodeCtrl = 16384;
inline constexpr int kCodeAlt = 32768;

// The virtual key of a Qt key (keypad: the key was on the number pad); 0 for
// a key without one.
int VirtualKeyOfQtKey(int qtKey, bool keypad = false);
// The Qt key of a virtual key; 0 for an unknown number.
int QtKeyOfVirtualKey(int virtualKey);

// The stored number of a combination; 0 when its key has no virtual key.
int ShortcutCode(QKeyCombination combination);
// The combination of a stored number; nullopt for 0 or an unknown key.
std::optional<QKeyCombination> CombinationOfCode(int code);

// A global hotkey: a virtual key and HotkeyModifier bits (platform/Platform.h).
struct GlobalHotkey {
    int virtualKey = 0;
    int modifiers = 0;
    bool operator==(const GlobalHotkey &) const = default;
};
// nullopt for a combination whose key has no virtual key or that has no key.
std::optional<GlobalHotkey> GlobalHotkeyOf(QKeyCombination combination);

} // namespace folivo
