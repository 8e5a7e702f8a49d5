// The key-string notation of Typomat against a keyboard that counts: any string
// ends, sends a bounded number of keys, and leaves no key held down.
#include "FuzzSupport.h"

#include "typomat/KeyString.h"

#include <set>

using namespace folivo;

namespace {

class CountingKeyboard final : public KeyboardDevice {
public:
    std::optional<LayoutKey> keyForCharacter(char32_t c) override
    {
        if (c < 0x20 || c > 0x7E)
            return c == U'\u20AC' ? std::optional(LayoutKey{U'e', false, false, false, true}) : std::nullopt;
        return LayoutKey{quint32(c), c >= U'A' && c <= U'Z'};
    }
    void sendLayoutKey(quint32 code, bool down) override { note(int(code) + 0x10000, down); }
    void sendVirtualKey(int key, bool down, bool) override { note(key, down); }
    void toggleNumLock() override { ++events; }

    std::set<int> held;
    qint64 events = 0;

private:
    void note(int key, bool down)
    {
        ++events;
        if (down)
            held.insert(key);
        else
            held.erase(key);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString keys = fuzz::TextOf(data, size);
    CountingKeyboard keyboard;
    TypeKeyString(keys, keyboard);
    FUZZ_CHECK(keyboard.held.empty());
    // each character of the string sends a few keys, a repeat count at most its limit
    FUZZ_CHECK(keyboard.events <= qint64(keys.size() + 1) * (2 * kMaxKeyRepeat + 16));
    return 0;
}
