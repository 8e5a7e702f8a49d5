#pragma once
// The keyboard of the display server as the key sender (typomat) and the
// global hotkeys of folivo use it: virtual key numbers, the key that types a
// character on the current layout, and the device that sends key events. The
// X11 device is X11Session (platform/x11); tests record the keys instead.

#include <QtGlobal>

#include <optional>

namespace folivo {

// Virtual key numbers as the key names and stored macros know them.
namespace vk {
inline constexpr int Break = 0x03;
inline constexpr int Back = 0x08;
inline constexpr int Tab = 0x09;
inline constexpr int Clear = 0x0C;
inline constexpr int Enter = 0x0D;
inline constexpr int Shift = 0x10;
inline constexpr int Control = 0x11;
inline constexpr int Alt = 0x12;
inline constexpr int CapsLock = 0x14;
inline constexpr int Escape = 0x1B;
inline constexpr int Space = 0x20;
inline constexpr int PageUp = 0x21;
inline constexpr int PageDown = 0x22;
inline constexpr int End = 0x23;
inline constexpr int Home = 0x24;
inline constexpr int Left = 0x25;
inline constexpr int Up = 0x26;
inline constexpr int Right = 0x27;
inline constexpr int Down = 0x28;
inline constexpr int Print = 0x2A;
inline constexpr int Insert = 0x2D;
inline constexpr int Delete = 0x2E;
inline constexpr int Help = 0x2F;
inline constexpr int F1 = 0x70; // F1 ... F16 follow one by one
inline constexpr int NumLock = 0x90;
inline constexpr int ScrollLock = 0x91;
// The right Alt key, which the layout needs for third-level characters.
inline constexpr int AltGr = 0xA5;
} // namespace vk

// The key that types a character on the current layout and the modifiers the
// layout needs for it.
struct LayoutKey {
    quint32 code = 0;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool altGr = false;
};

// What TypeKeyString drives: the keyboard of the display server.
class KeyboardDevice {
public:
    virtual ~KeyboardDevice() = default;
    // nullopt when no key of the layout types the character.
    virtual std::optional<LayoutKey> keyForCharacter(char32_t character) = 0;
    virtual void sendLayoutKey(quint32 code, bool down) = 0;
    virtual void sendVirtualKey(int virtualKey, bool down, bool extended) = 0;
    // Flips the Num Lock state without sending key events.
    virtual void toggleNumLock() = 0;
};

} // namespace folivo
