/*
 * Translates between Qt keys and virtual key numbers, and packs a combination either into the
 * stored number or into a GlobalHotkey. Letters, digits and function keys are converted by their
 * distance from the first of their range; the rest is looked up in two tables, which serve both
 * directions. Both packed forms go through VirtualKeyOfQtKey, where 0 means that the key has no
 * number. The number pad is a flag on Qt's side but a number range of its own on the other, so
 * each direction has to carry it over.
 */
#include "hotkeys/HotkeyCodes.h"

#include "platform/KeyboardDevice.h"
#include "platform/Platform.h"

#include <array>
#include <utility>

namespace folivo {

namespace {

// Keys that are neither letters, digits nor function keys. The punctuation keys
// are those of a US keyboard, as the stored numbers name them.
constexpr std::array<std::pair<int, int>, 34> kNamedKeys{{
    {Qt::Key_Backspace, vk::Back},
    {Qt::Key_Tab, vk::Tab},
    {Qt::Key_Clear, vk::Clear},
    {Qt::Key_Return, vk::Enter},
    {Qt::Key_Enter, vk::Enter},
    {Qt::Key_Pause, 0x13},
    {Qt::Key_CapsLock, vk::CapsLock},
    {Qt::Key_Escape, vk::Escape},
    {Qt::Key_Space, vk::Space},
    {Qt::Key_PageUp, vk::PageUp},
    {Qt::Key_PageDown, vk::PageDown},
    {Qt::Key_End, vk::End},
    {Qt::Key_Home, vk::Home},
    {Qt::Key_Left, vk::Left},
    {Qt::Key_Up, vk::Up},
    {Qt::Key_Right, vk::Right},
    {Qt::Key_Down, vk::Down},
    {Qt::Key_Print, 0x2C},
    {Qt::Key_Insert, vk::Insert},
    {Qt::Key_Delete, vk::Delete},
    {Qt::Key_Help, vk::Help},
    {Qt::Key_NumLock, vk::NumLock},
    {Qt::Key_ScrollLock, vk::ScrollLock},
    {Qt::Key_Semicolon, 0xBA},
    {Qt::Key_Equal, 0xBB},
    {Qt::Key_Comma, 0xBC},
    {Qt::Key_Minus, 0xBD},
    {Qt::Key_Period, 0xBE},
    {Qt::Key_Slash, 0xBF},
    {Qt::Key_QuoteLeft, 0xC0},
    {Qt::Key_BracketLeft, 0xDB},
    {Qt::Key_Backslash, 0xDC},
    {Qt::Key_BracketRight, 0xDD},
    {Qt::Key_Apostrophe, 0xDE},
}};

// The keypad's operators.
constexpr std::array<std::pair<int, int>, 5> kKeypadKeys{{
    {Qt::Key_Asterisk, 0x6A},
    {Qt::Key_Plus, 0x6B},
    {Qt::Key_Minus, 0x6D},
    {Qt::Key_Period, 0x6E},
    {Qt::Key_Slash, 0x6F},
}};

} // namespace

int VirtualKeyOfQtKey(int qtKey, bool keypad)
{
    // The number pad comes first because its keys share Qt codes with the main keys: Key_5 gives
    // 0x60 + 5 = 0x65 here but '5' = 0x35 below, and Key_Minus 0x6D instead of 0xBD. Pad keys not
    // found here, such as Enter, go on to the common ranges and tables.
    if (keypad) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
            return 0x60 + (qtKey - Qt::Key_0);
        for (const auto &[qt, code] : kKeypadKeys) {
            if (qt == qtKey)
                return code;
        }
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return '0' + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return vk::F1 + (qtKey - Qt::Key_F1);
    for (const auto &[qt, code] : kNamedKeys) {
        if (qt == qtKey)
            return code;
    }
    return 0;
}

// The result does not tell that a key is on the number pad: 0x65 and 0x35 both give Key_5. A
// caller that needs the difference must look at the number.
int QtKeyOfVirtualKey(int virtualKey)
{
    if (virtualKey >= 'A' && virtualKey <= 'Z')
        return Qt::Key_A + (virtualKey - 'A');
    if (virtualKey >= '0' && virtualKey <= '9')
        return Qt::Key_0 + (virtualKey - '0');
    if (virtualKey >= 0x60 && virtualKey <= 0x69)
        return Qt::Key_0 + (virtualKey - 0x60);
    if (virtualKey >= vk::F1 && virtualKey < vk::F1 + 24)
        return Qt::Key_F1 + (virtualKey - vk::F1);
    // The first match wins, so the order of the table matters: Enter's number gives Key_Return,
    // which stands before Key_Enter.
    for (const auto &[qt, code] : kNamedKeys) {
        if (code == virtualKey)
            return qt;
    }
    for (const auto &[qt, code] : kKeypadKeys) {
        if (code == virtualKey)
            return qt;
    }
    return 0;
}

// Ctrl+Shift+A becomes 65 + 16384 + 8192 = 24641. The parts can be joined with | because the key
// numbers stay below 256. Meta adds nothing to the number.
int ShortcutCode(QKeyCombination combination)
{
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    const int key = VirtualKeyOfQtKey(int(combination.key()), modifiers.testFlag(Qt::KeypadModifier));
    if (key == 0)
        return 0;
    return key | (modifiers.testFlag(Qt::ShiftModifier) ? kCodeShift : 0)
           | (modifiers.testFlag(Qt::ControlModifier) ? kCodeCtrl : 0)
           | (modifiers.testFlag(Qt::AltModifier) ? kCodeAlt : 0);
}

// Undoes ShortcutCode: 24641 & 0xFF is 65, the A, and the bits for Shift and Ctrl are set. A
// modifier without a key, such as 8192 alone, gives nullopt, and so does a negative number, whose
// high bits would otherwise pass for modifiers.
std::optional<QKeyCombination> CombinationOfCode(int code)
{
    const int virtualKey = code & 0xFF;
    const int qtKey = QtKeyOfVirtualKey(virtualKey);
    if (code <= 0 || qtKey == 0)
        return std::nullopt;
    Qt::KeyboardModifiers modifiers;
    if (code & kCodeShift)
        modifiers |= Qt::ShiftModifier;
    if (code & kCodeCtrl)
        modifiers |= Qt::ControlModifier;
    if (code & kCodeAlt)
        modifiers |= Qt::AltModifier;
    // Restores what QtKeyOfVirtualKey drops. Without the flag, 0x65 would be packed again as 0x35,
    // the 5 of the main keys.
    if ((virtualKey >= 0x60 && virtualKey <= 0x6F))
        modifiers |= Qt::KeypadModifier;
    return QKeyCombination(modifiers, Qt::Key(qtKey));
}

std::optional<GlobalHotkey> GlobalHotkeyOf(QKeyCombination combination)
{
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    const int key = VirtualKeyOfQtKey(int(combination.key()), modifiers.testFlag(Qt::KeypadModifier));
    if (key == 0)
        return std::nullopt;
    GlobalHotkey hotkey;
    hotkey.virtualKey = key;
    // The number pad needs no bit here: it is already part of the virtual key.
    hotkey.modifiers = (modifiers.testFlag(Qt::ShiftModifier) ? HotkeyShift : 0)
                       | (modifiers.testFlag(Qt::ControlModifier) ? HotkeyControl : 0)
                       | (modifiers.testFlag(Qt::AltModifier) ? HotkeyAlt : 0);
    return hotkey;
}

} // namespace folivo
