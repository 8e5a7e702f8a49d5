#pragma once
// The key string of Typomat: plain characters, the modifiers "+", "^" and "%",
// groups in parentheses, "~" for Enter and named keys in braces. TypeKeyString
// turns one string into key presses on a KeyboardDevice; the device knows the
// keyboard layout and talks to the display server.

#include "platform/KeyboardDevice.h"

#include <QString>

#include <optional>

namespace folivo {

// The virtual key of a name of KeyNameTable (upper case), or nullopt.
std::optional<int> LookupKeyName(QStringView upperName);

// Page Up, Page Down, End, Home, the arrow keys, Insert and Delete.
bool IsExtendedKey(int virtualKey);

// A repeat count in braces ("{TAB 5}") above this is taken as this many.
inline constexpr int kMaxKeyRepeat = 1000;

// Sends the keys of one string. Modifiers held by "+", "^" and "%" are released
// after the next key, or at ")" when a group is open, and always at the end of
// the string. A "{" without "}" ends the string at once.
void TypeKeyString(const QString &keys, KeyboardDevice &device);

} // namespace folivo
