/*
 * Turns keyboard output into text that a test can compare: each key sent through the
 * KeyboardDevice interface adds one string to a single list, in call order. The character lookup
 * records nothing; it only tells the caller which key and modifiers to send. Tests read the list
 * joined by spaces, or add markers of their own to it, so that keys, pauses and window changes
 * share one timeline.
 */
#pragma once
// A keyboard with a US layout that writes down every event: "<a" key down,
// ">a" key up (layout keys by their unshifted character), "<Shift", ">Left*"
// (a star marks the extended flag), "NumLock" for a toggle.

#include "typomat/KeyString.h"

#include <QStringList>

namespace folivo::test {

class FakeKeyboard final : public KeyboardDevice {
public:
    std::optional<LayoutKey> keyForCharacter(char32_t c) override
    {
        // The two strings are paired by index, so a character added to one needs its partner at
        // the same place in the other. "+" is at 38 in shifted, where base has "=", which gives
        // "=" with Shift.
        static const QString base = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789`-=[]\\;',./");
        static const QString shifted = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ)!@#$%^&*(~_+{}|:\"<>?");
        if (c == U' ')
            return LayoutKey{U' '};
        if (c == U'\u20AC') // the euro sign is on AltGr+E
            return LayoutKey{U'e', false, false, false, true};
        // The cast below keeps only 16 bits: without this check U+10061 would be taken for "a".
        if (c > 0xFFFF)
            return std::nullopt;
        const QChar ch{char16_t(c)};
        if (const qsizetype i = base.indexOf(ch); i >= 0)
            return LayoutKey{base.at(i).unicode()};
        if (const qsizetype i = shifted.indexOf(ch); i >= 0)
            return LayoutKey{base.at(i).unicode(), true};
        return std::nullopt;
    }
    void sendLayoutKey(quint32 code, bool down) override
    {
        // Space is spelled out because text() separates the events with spaces.
        events.append((down ? QStringLiteral("<") : QStringLiteral(">"))
                      + (code == U' ' ? QStringLiteral("space") : QString(QChar(char16_t(code)))));
    }
    void sendVirtualKey(int key, bool down, bool extended) override
    {
        events.append((down ? QStringLiteral("<") : QStringLiteral(">")) + name(key)
                      + (extended ? QStringLiteral("*") : QString()));
    }
    void toggleNumLock() override { events.append(QStringLiteral("NumLock")); }

    QString text() const { return events.join(QLatin1Char(' ')); }

    QStringList events;

private:
    static QString name(int key)
    {
        // Relies on consecutive codes: vk::F1 + 4 gives "F5".
        if (key >= vk::F1 && key < vk::F1 + 16)
            return QStringLiteral("F") + QString::number(key - vk::F1 + 1);
        switch (key) {
        case vk::Shift: return QStringLiteral("Shift");
        case vk::Control: return QStringLiteral("Ctrl");
        case vk::Alt: return QStringLiteral("Alt");
        case vk::AltGr: return QStringLiteral("AltGr");
        case vk::Enter: return QStringLiteral("Enter");
        case vk::Back: return QStringLiteral("Back");
        case vk::Left: return QStringLiteral("Left");
        case vk::Right: return QStringLiteral("Right");
        case vk::Up: return QStringLiteral("Up");
        case vk::Down: return QStringLiteral("Down");
        case vk::Home: return QStringLiteral("Home");
        case vk::End: return QStringLiteral("End");
        case vk::PageUp: return QStringLiteral("PgUp");
        case vk::PageDown: return QStringLiteral("PgDn");
        case vk::Insert: return QStringLiteral("Ins");
        case vk::Delete: return QStringLiteral("Del");
        case vk::Tab: return QStringLiteral("Tab");
        case vk::Escape: return QStringLiteral("Esc");
        // A key without a name still leaves a trace, in hex: 0x2F gives "vk2f".
        default: return QStringLiteral("vk") + QString::number(key, 16);
        }
    }
};

} // namespace folivo::test
