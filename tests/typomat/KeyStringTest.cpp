// The key string notation against a recording keyboard: which keys go down and
// up, in which order.

#include "FakeKeyboard.h"

#include <gtest/gtest.h>

namespace folivo::test {
namespace {

struct KeyCase {
    const char *keys;
    const char *events;
};

void PrintTo(const KeyCase &c, std::ostream *os) { *os << c.keys; }

class TypeKeyStringTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(TypeKeyStringTest, sendsTheseEvents)
{
    FakeKeyboard keyboard;
    TypeKeyString(QString::fromUtf8(GetParam().keys), keyboard);
    EXPECT_EQ(keyboard.text().toStdString(), GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(
    Notation, TypeKeyStringTest,
    ::testing::Values(
        KeyCase{"ab", "<a >a <b >b"},
        KeyCase{"A", "<Shift <a >a >Shift"},
        // a modifier holds for the next key only
        KeyCase{"+ab", "<Shift <a >a >Shift <b >b"},
        KeyCase{"^c", "<Ctrl <c >c >Ctrl"},
        KeyCase{"%d", "<Alt <d >d >Alt"},
        KeyCase{"+^x", "<Shift <Ctrl <x >x >Shift >Ctrl"},
        // a group keeps the modifiers down until ")"
        KeyCase{"+(abc)", "<Shift <a >a <b >b <c >c >Shift"},
        KeyCase{"%(dr)f", "<Alt <d >d <r >r >Alt <f >f"},
        // a held Shift is not pressed again for a capital, nor released by it
        KeyCase{"+(Ab)", "<Shift <a >a <b >b >Shift"},
        KeyCase{"~", "<Enter >Enter"},
        KeyCase{"+~a", "<Shift <Enter >Enter >Shift <a >a"},
        KeyCase{"(^~~)", "<Ctrl <Enter >Enter <Enter >Enter >Ctrl"},
        // named keys, any case, with counts
        KeyCase{"{left 3}", "<Left* >Left* <Left* >Left* <Left* >Left*"},
        KeyCase{"{ENTER}{F5}{f12}", "<Enter >Enter <F5 >F5 <F12 >F12"},
        KeyCase{"{BS}{DEL}{PGUP}{PGDN}{HOME}{END}{INS}{TAB}",
                "<Back >Back <Del* >Del* <PgUp* >PgUp* <PgDn* >PgDn* <Home* >Home* <End* >End* <Ins* >Ins* <Tab >Tab"},
        KeyCase{"+{RIGHT 2}", "<Shift <Right* >Right* <Right* >Right* >Shift"},
        KeyCase{"{DOWN 0}x", "<x >x"},
        KeyCase{"{UP x}", "<Up* >Up*"},
        // a name the table does not know is skipped; the modifier waits for the next key
        KeyCase{"{NOSUCH}a", "<a >a"},
        KeyCase{"+{NOSUCH}a", "<Shift <a >a >Shift"},
        KeyCase{"{INSERT}a", "<a >a"},
        // one character in braces is typed as it stands
        KeyCase{"{+}", "<Shift <= >= >Shift"},
        KeyCase{"{^}{%}{~}", "<Shift <6 >6 >Shift <Shift <5 >5 >Shift <Shift <` >` >Shift"},
        KeyCase{"{(}{)}", "<Shift <9 >9 >Shift <Shift <0 >0 >Shift"},
        KeyCase{"{[}{]}", "<[ >[ <] >]"},
        KeyCase{"{<}{>}{\"}", "<Shift <, >, >Shift <Shift <. >. >Shift <Shift <' >' >Shift"},
        KeyCase{"{a 3}", "<a >a <a >a <a >a"},
        // the two brace forms
        KeyCase{"{{}", "<Shift <[ >[ >Shift"},
        KeyCase{"{}}", "<Shift <] >] >Shift"},
        KeyCase{"{{}x{}}", "<Shift <[ >[ >Shift <x >x <Shift <] >] >Shift"},
        // "{" without "}" stops the string and lets go of the modifiers
        KeyCase{"ab{left", "<a >a <b >b"},
        KeyCase{"+{left", "<Shift >Shift"},
        KeyCase{"+(a{x", "<Shift <a >a >Shift"},
        // characters the layout has no key for are skipped
        KeyCase{"a\u00E9b", "<a >a <b >b"},
        KeyCase{"+\u00E9a", "<Shift <a >a >Shift"},
        KeyCase{"\u20AC", "<AltGr <e >e >AltGr"},
        KeyCase{"a b", "<a >a <space >space <b >b"},
        // Num Lock flips its state without key events
        KeyCase{"{NUMLOCK}", "NumLock"},
        // an open group ends with the string
        KeyCase{"^(ab", "<Ctrl <a >a <b >b >Ctrl"}));

TEST(TypeKeyString, aHugeRepeatCountIsCutToTheLimit)
{
    for (const char *keys : {"{TAB 2147483647}", "{a 99999999}", "{NUMLOCK 5000}"}) {
        FakeKeyboard keyboard;
        TypeKeyString(QString::fromLatin1(keys), keyboard);
        const int perKey = QString::fromLatin1(keys).contains(QLatin1String("NUMLOCK")) ? 1 : 2;
        EXPECT_EQ(keyboard.events.size(), kMaxKeyRepeat * perKey) << keys;
    }
}

struct NameCase {
    const char *name;
    int key;
};

class KeyNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(KeyNameTest, isInTheTable)
{
    const std::optional<int> key = LookupKeyName(QString::fromLatin1(GetParam().name));
    ASSERT_TRUE(key.has_value()) << GetParam().name;
    EXPECT_EQ(*key, GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(
    AllNames, KeyNameTest,
    ::testing::Values(NameCase{"BACK", 0x08}, NameCase{"BACKSPACE", 0x08}, NameCase{"BKSP", 0x08},
                      NameCase{"BS", 0x08}, NameCase{"BREAK", 0x03}, NameCase{"CAPSLOCK", 0x14},
                      NameCase{"CLEAR", 0x0C}, NameCase{"DEL", 0x2E}, NameCase{"DELETE", 0x2E},
                      NameCase{"DOWN", 0x28}, NameCase{"UP", 0x26}, NameCase{"LEFT", 0x25},
                      NameCase{"RIGHT", 0x27}, NameCase{"END", 0x23}, NameCase{"HOME", 0x24},
                      NameCase{"ENTER", 0x0D}, NameCase{"ESC", 0x1B}, NameCase{"ESCAPE", 0x1B},
                      NameCase{"F1", 0x70}, NameCase{"F2", 0x71}, NameCase{"F9", 0x78}, NameCase{"F10", 0x79},
                      NameCase{"F11", 0x7A}, NameCase{"F12", 0x7B}, NameCase{"F13", 0x7C}, NameCase{"F14", 0x7D},
                      NameCase{"F15", 0x7E}, NameCase{"F16", 0x7F}, NameCase{"F3", 0x72}, NameCase{"F4", 0x73},
                      NameCase{"F5", 0x74}, NameCase{"F6", 0x75}, NameCase{"F7", 0x76}, NameCase{"F8", 0x77},
                      NameCase{"HELP", 0x2F}, NameCase{"INS", 0x2D}, NameCase{"NUMLOCK", 0x90},
                      NameCase{"PGDN", 0x22}, NameCase{"PGUP", 0x21}, NameCase{"PRTSC", 0x2A},
                      NameCase{"SCROLLLOCK", 0x91}, NameCase{"SPACE", 0x20}, NameCase{"TAB", 0x09}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(KeyName, unknownAndLowerCaseNamesAreNotInTheTable)
{
    for (const char *name : {"INSERT", "left", "F17", "", "PGUP "})
        EXPECT_FALSE(LookupKeyName(QString::fromLatin1(name)).has_value()) << name;
}

} // namespace
} // namespace folivo::test
