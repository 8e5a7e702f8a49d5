/*
 * Walks a key string once from left to right and turns it into press and release calls on a
 * KeyboardDevice. KeyTyper::type handles the one-character signs itself and leaves the brace forms
 * to typeBraces. Keys go out through typeCharacter, which asks the device for the layout key of a
 * character, or through typeVirtualKey, which sends a fixed key. Both share the modifier state in
 * m_held and m_down, and afterKey lets held modifiers go once a key is sent, unless a group is
 * open. Key names are resolved by a binary search in a sorted table.
 */
#include "typomat/KeyString.h"

#include <QList>

#include <algorithm>
#include <array>
#include <iterator>

using namespace Qt::StringLiterals;

namespace folivo {

namespace {

// LookupKeyName relies on the entries being in order of their characters, so F10 to F16 stand
// between F1 and F2. A new name must be in upper case and go in at its sorted place, or the search
// can miss it and its neighbours.
struct KeyName {
    QStringView name;
    int key;
};

// KeyNameTable, sorted by name for the binary search.
constexpr std::array<KeyName, 43> kKeyNames{{
    {u"BACK", vk::Back},         {u"BACKSPACE", vk::Back},    {u"BKSP", vk::Back},
    {u"BREAK", vk::Break},       {u"BS", vk::Back},           {u"CAPSLOCK", vk::CapsLock},
    {u"CLEAR", vk::Clear},       {u"DEL", vk::Delete},        {u"DELETE", vk::Delete},
    {u"DOWN", vk::Down},         {u"END", vk::End},           {u"ENTER", vk::Enter},
    {u"ESC", vk::Escape},        {u"ESCAPE", vk::Escape},     {u"F1", vk::F1},
    {u"F10", vk::F1 + 9},        {u"F11", vk::F1 + 10},       {u"F12", vk::F1 + 11},
    {u"F13", vk::F1 + 12},       {u"F14", vk::F1 + 13},       {u"F15", vk::F1 + 14},
    {u"F16", vk::F1 + 15},       {u"F2", vk::F1 + 1},         {u"F3", vk::F1 + 2},
    {u"F4", vk::F1 + 3},         {u"F5", vk::F1 + 4},         {u"F6", vk::F1 + 5},
    {u"F7", vk::F1 + 6},         {u"F8", vk::F1 + 7},         {u"F9", vk::F1 + 8},
    {u"HELP", vk::Help},         {u"HOME", vk::Home},         {u"INS", vk::Insert},
    {u"LEFT", vk::Left},         {u"NUMLOCK", vk::NumLock},   {u"PGDN", vk::PageDown},
    {u"PGUP", vk::PageUp},       {u"PRTSC", vk::Print},       {u"RIGHT", vk::Right},
    {u"SCROLLLOCK", vk::ScrollLock}, {u"SPACE", vk::Space},   {u"TAB", vk::Tab},
    {u"UP", vk::Up},
}};

bool lessByName(const KeyName &a, QStringView b) { return a.name.compare(b) < 0; }

// The values index kModifierKeys, m_held, m_down and the `needed` array of typeCharacter, so all
// of them must keep this order. ModAltGr has no sign in the key string; it is pressed only for a
// character whose layout key needs it.
enum Mod { ModShift, ModCtrl, ModAlt, ModAltGr, ModCount };
constexpr std::array<int, ModCount> kModifierKeys{vk::Shift, vk::Control, vk::Alt, vk::AltGr};

// One pass over a key string: which modifiers the string holds, which are
// down at the moment, and whether a group is open.
class KeyTyper final {
public:
    explicit KeyTyper(KeyboardDevice &device) : m_device(device) {}

    void type(const QString &keys)
    {
        // With one element per code point, a character stored as a surrogate pair reaches
        // keyForCharacter whole.
        const QList<uint> text = keys.toUcs4();
        const qsizetype n = text.size();
        qsizetype i = 0;
        while (i < n) {
            const char32_t c = text.at(i);
            switch (c) {
            case U'+':
                hold(ModShift);
                ++i;
                break;
            case U'^':
                hold(ModCtrl);
                ++i;
                break;
            case U'%':
                hold(ModAlt);
                ++i;
                break;
            case U'(':
                // Groups do not nest: in "+(a(b)c)" the first ")" already releases Shift, and c is
                // typed without it.
                m_group = true;
                ++i;
                break;
            case U')':
                m_group = false;
                releaseHeld();
                ++i;
                break;
            case U'~':
                typeVirtualKey(vk::Enter, 1);
                ++i;
                break;
            case U'{':
                if (!typeBraces(text, i)) {
                    releaseHeld();
                    return;
                }
                break;
            default:
                typeCharacter(c, 1);
                ++i;
                break;
            }
        }
        // Covers a string that ends in a sign or an open group, such as "+(ab"; without this,
        // Shift would stay down after the call.
        releaseHeld();
    }

private:
    // The brace forms; i is at "{" and is moved past the form. False when the
    // closing brace is missing.
    bool typeBraces(const QList<uint> &text, qsizetype &i)
    {
        const qsizetype n = text.size();
        if (i + 1 < n && text.at(i + 1) == U'{') {
            // two opening braces and a closing brace
            typeCharacter(U'{', 1);
            i += 3;
            return true;
        }
        const qsizetype close = text.indexOf(uint(U'}'), i + 1);
        if (close < 0)
            return false;
        // In "{}}" the first "}" is the character to type and the second closes the form. A bare
        // "{}" goes on with an empty name, which the table does not hold, and types nothing.
        if (close == i + 1 && close + 1 < n && text.at(close + 1) == U'}') {
            // one opening and two closing braces
            typeCharacter(U'}', 1);
            i = close + 2;
            return true;
        }
        QString name = QString::fromUcs4(reinterpret_cast<const char32_t *>(text.constData() + i + 1), close - i - 1);
        i = close + 1;

        // For "{TAB 5}" the blank is at 3, the count becomes 5 and the name is cut to "TAB". A
        // count that is not a number leaves 1. A negative one becomes 0: a known key is then not
        // pressed, but afterKey still releases the held modifiers.
        int count = 1;
        const qsizetype blank = name.indexOf(u' ');
        if (blank >= 0) {
            bool ok = false;
            const int parsed = name.mid(blank + 1).trimmed().toInt(&ok);
            if (ok)
                count = qBound(0, parsed, kMaxKeyRepeat);
            name.truncate(blank);
        }
        const QList<uint> nameChars = name.toUcs4();
        if (nameChars.size() == 1) {
            // The brace form of a single character types that very character.
            typeCharacter(nameChars.first(), count);
            return true;
        }
        // The longest table name has 10 characters, so cutting at 20 cannot turn an unknown name
        // into a known one. An unknown name returns before afterKey, so in "+{XYZ}a" Shift still
        // applies to a.
        const std::optional<int> key = LookupKeyName(QStringView(name.left(20).toUpper()));
        if (!key)
            return true; // a name the table does not know is skipped
        if (*key == vk::NumLock) {
            for (int k = 0; k < count; ++k)
                m_device.toggleNumLock();
            // This branch bypasses typeVirtualKey, so it has to end the hold of "+", "^" and "%"
            // itself.
            afterKey();
            return true;
        }
        typeVirtualKey(*key, count);
        return true;
    }

    void hold(Mod mod)
    {
        m_held[mod] = true;
        press(mod);
    }

    // Does nothing for a modifier that is already down, so "++a" sends a single Shift press.
    void press(Mod mod)
    {
        if (m_down[mod])
            return;
        m_device.sendVirtualKey(kModifierKeys[mod], true, false);
        m_down[mod] = true;
    }

    void release(Mod mod)
    {
        if (!m_down[mod])
            return;
        m_device.sendVirtualKey(kModifierKeys[mod], false, false);
        m_down[mod] = false;
    }

    void releaseHeld()
    {
        // AltGr is left out because no sign sets m_held for it; typeCharacter releases it right
        // after the character.
        for (Mod mod : {ModShift, ModCtrl, ModAlt}) {
            if (m_held[mod])
                release(mod);
            m_held[mod] = false;
        }
    }

    // In "+ab" Shift goes up after a; in "+(ab)" it stays down for both letters until ")" releases
    // it.
    void afterKey()
    {
        if (!m_group)
            releaseHeld();
    }

    // The modifiers are released after the last repeat, so "+{LEFT 5}" is one Shift hold around
    // five presses.
    void typeVirtualKey(int key, int count)
    {
        const bool extended = IsExtendedKey(key);
        for (int k = 0; k < count; ++k) {
            m_device.sendVirtualKey(key, true, extended);
            m_device.sendVirtualKey(key, false, extended);
        }
        afterKey();
    }

    // Adds the modifiers the layout needs to those the string holds. In "^A", with A on a shifted
    // key, Ctrl is already down, Shift is pressed for the letter and released again, and afterKey
    // then releases Ctrl. A character without a key leaves the held modifiers down for the next
    // one.
    void typeCharacter(char32_t c, int count)
    {
        const std::optional<LayoutKey> key = m_device.keyForCharacter(c);
        if (!key)
            return; // no key of the layout types it
        const std::array<bool, ModCount> needed{key->shift, key->ctrl, key->alt, key->altGr};
        std::array<bool, ModCount> pressedHere{};
        // A modifier that is already down (held by the string) is not pressed
        // again, so that releasing it here does not end the hold.
        for (int mod = 0; mod < ModCount; ++mod) {
            if (needed[mod] && !m_down[mod]) {
                press(Mod(mod));
                pressedHere[mod] = true;
            }
        }
        for (int k = 0; k < count; ++k) {
            m_device.sendLayoutKey(key->code, true);
            m_device.sendLayoutKey(key->code, false);
        }
        for (int mod = 0; mod < ModCount; ++mod) {
            if (pressedHere[mod])
                release(Mod(mod));
        }
        afterKey();
    }

    KeyboardDevice &m_device;
    // Modifiers requested by a sign in the string, to be released by releaseHeld.
    std::array<bool, ModCount> m_held{};
    // Modifiers pressed at the device and not yet released, whether for a sign or for a single
    // character.
    std::array<bool, ModCount> m_down{};
    bool m_group = false;
};

} // namespace

// The search yields the first entry not below the name, so equality must still be checked: "F17"
// lands on "F2" and is rejected. The comparison is case-sensitive, so callers convert to upper
// case first.
std::optional<int> LookupKeyName(QStringView upperName)
{
    const auto it = std::lower_bound(kKeyNames.begin(), kKeyNames.end(), upperName, lessByName);
    if (it == kKeyNames.end() || it->name != upperName)
        return std::nullopt;
    return it->key;
}

bool IsExtendedKey(int virtualKey)
{
    switch (virtualKey) {
    case vk::PageUp:
    case vk::PageDown:
    case vk::End:
    case vk::Home:
    case vk::Left:
    case vk::Up:
    case vk::Right:
    case vk::Down:
    case vk::Insert:
    case vk::Delete:
        return true;
    default:
        return false;
    }
}

// Each call starts with a new KeyTyper, so no modifier or group carries over to the next string.
// RunTypomat calls this once per part: in "+(a[50]b)" Shift ends at the pause and b is typed
// without it.
void TypeKeyString(const QString &keys, KeyboardDevice &device)
{
    KeyTyper(device).type(keys);
}

} // namespace folivo
