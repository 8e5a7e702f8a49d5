// Parts and pauses, INI references, window search and the parameters from the
// third on, with a recording keyboard and FakePlatform.

#include "FakeKeyboard.h"

#include "platform/FakePlatform.h"
#include "support/TempFolder.h"
#include "typomat/Typomat.h"

#include <QFile>
#include <QMap>

#include <gtest/gtest.h>

namespace folivo {
// GoogleTest finds PrintTo through the namespace of the argument's type, so this has to stay in
// folivo, next to KeyPart, and not in folivo::test.
void PrintTo(const KeyPart &part, std::ostream *os)
{
    *os << '"' << part.keys.toStdString() << "\" then " << part.pauseAfter << " ms";
}
} // namespace folivo

namespace folivo::test {
namespace {

using namespace Qt::StringLiterals;

struct PartsCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char *name;
    QString keys;
    // The pause of a part comes after its keys; 0 means that none follows.
    QList<KeyPart> parts;
};

class SplitKeyPartsTest : public ::testing::TestWithParam<PartsCase> {};

TEST_P(SplitKeyPartsTest, splitsAtPauses)
{
    EXPECT_EQ(SplitKeyParts(GetParam().keys), GetParam().parts);
}

// A bracket splits only if it holds a number of at least 1 once the fraction is dropped: 2.9 gives
// 2, but 0.5 splits nothing. The first bracket that fails this ends the splitting, so in
// "a[x]b[5]c" the valid [5] stays in the text too. Two pauses in a row leave an empty part between
// them, while a pause at the very end adds no empty part after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitKeyPartsTest,
    ::testing::Values(
        PartsCase{"example", u"+(abc){left 5}%dr[50]%fo"_s, {{u"+(abc){left 5}%dr"_s, 50}, {u"%fo"_s, 0}}},
        PartsCase{"noPause", u"abc"_s, {{u"abc"_s, 0}}},
        PartsCase{"zeroIsTypedAsItStands", u"[0]"_s, {{u"[0]"_s, 0}}},
        PartsCase{"notANumber", u"a[x]b[5]c"_s, {{u"a[x]b[5]c"_s, 0}}},
        PartsCase{"negative", u"a[-3]b"_s, {{u"a[-3]b"_s, 0}}},
        PartsCase{"fractionDropped", u"a[2.9]b"_s, {{u"a"_s, 2}, {u"b"_s, 0}}},
        PartsCase{"belowOne", u"a[0.5]b"_s, {{u"a[0.5]b"_s, 0}}},
        PartsCase{"closingBeforeOpening", u"a]b[5]c"_s, {{u"a]b[5]c"_s, 0}}},
        PartsCase{"pauseAtTheEnd", u"a[5]"_s, {{u"a"_s, 5}}},
        PartsCase{"pauseFirst", u"[10]x"_s, {{QString(), 10}, {u"x"_s, 0}}},
        PartsCase{"twoPauses", u"a[5][7]b"_s, {{u"a"_s, 5}, {QString(), 7}, {u"b"_s, 0}}},
        PartsCase{"restCutTo1000", u"a[5]"_s + QString(1500, u'b'), {{u"a"_s, 5}, {QString(1000, u'b'), 0}}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(EscapeKeyText, bracesEveryCharacterThatMeansSomething)
{
    // The braces themselves become "{{}" and "{}}", the two forms that the key string notation
    // reads as a typed brace.
    EXPECT_EQ(EscapeKeyText(u"a+b^c%d<e>f[g]h~i(j)k{l}m\"n"_s),
              u"a{+}b{^}c{%}d{<}e{>}f{[}g{]}h{~}i{(}j{)}k{{}l{}}m{\"}n"_s);
    EXPECT_EQ(EscapeKeyText(u"plain text 123"_s), u"plain text 123"_s);
}

TEST(ExpandIniReferences, replacesEachReferenceByItsEscapedValue)
{
    // Keeps what the reader was asked for, to show that file, section and key are cut at the
    // commas and that the slash stays in the file name.
    QStringList asked;
    const IniReader reader = [&](const QString &file, const QString &section, const QString &key) {
        asked.append(file + u'|' + section + u'|' + key);
        static const QMap<QString, QString> values{{u"a"_s, u"1+2"_s}, {u"b"_s, u"[@f,s,a]"_s}, {u"c"_s, u"x"_s}};
        return values.value(key);
    };
    // Only the inserted value is escaped. The "<" and ">" around the reference come out unchanged,
    // while the "+" from the value gets its braces.
    EXPECT_EQ(ExpandIniReferences(u"<[@dir/keys,Sec,a]>"_s, reader), u"<1{+}2>"_s);
    EXPECT_EQ(asked, QStringList{u"dir/keys|Sec|a"_s});
    EXPECT_EQ(ExpandIniReferences(u"[@f,s,c][@f,s,c]"_s, reader), u"xx"_s);
    // The map returns an empty string for a key it lacks, so the reference disappears and its
    // neighbours close up.
    EXPECT_EQ(ExpandIniReferences(u"a[@f,s,missing]b"_s, reader), u"ab"_s);
    // A value that looks like a reference is typed, not read again.
    EXPECT_EQ(ExpandIniReferences(u"[@f,s,b]"_s, reader), u"{[}@f,s,a{]}"_s);
    // No "]" after "[@": left as it is.
    EXPECT_EQ(ExpandIniReferences(u"a[@f,s,c"_s, reader), u"a[@f,s,c"_s);
}

TEST(ReadIniValue, addsIniToANameWithoutDot_andLooksInTheFolders)
{
    TempFolder temp;
    writeBytes(temp.file(u"keys.ini"_s), "[Macro]\nValue=a+b\n");
    writeBytes(temp.file(u"other.cfg"_s), "[Macro]\nValue=cfg\n");
    // The folder name has a dot but the file name has none, so ".ini" must still be added to
    // "dot.ted/keys".
    writeBytes(temp.file(u"dot.ted/keys.ini"_s), "[Macro]\nvalue=in dotted folder\n");
    // The first folder does not exist, so a hit shows that the search goes on to the next one.
    const QStringList folders{temp.file(u"nowhere"_s), temp.path()};

    EXPECT_EQ(ReadIniValue(temp.file(u"keys"_s), u"Macro"_s, u"Value"_s, {}), u"a+b"_s);
    // Section and key are found whatever their case, here "macro" for "[Macro]" and "VALUE" for
    // "Value".
    EXPECT_EQ(ReadIniValue(u"keys"_s, u"macro"_s, u"VALUE"_s, folders), u"a+b"_s);
    EXPECT_EQ(ReadIniValue(u"other.cfg"_s, u"Macro"_s, u"Value"_s, folders), u"cfg"_s);
    EXPECT_EQ(ReadIniValue(temp.file(u"dot.ted/keys"_s), u"Macro"_s, u"Value"_s, {}), u"in dotted folder"_s);
    // A missing key and a missing file both give an empty string, so the caller cannot tell them
    // apart.
    EXPECT_EQ(ReadIniValue(u"keys"_s, u"Macro"_s, u"Missing"_s, folders), QString());
    EXPECT_EQ(ReadIniValue(u"absent"_s, u"Macro"_s, u"Value"_s, folders), QString());
}

TEST(FindWindowByName, exactTitleFirst_thenPrefixIgnoringCase_withinEightyCharacters)
{
    // 89 characters, long enough to go past the limit of the prefix comparison.
    const QString longTitle = QString(85, u'x') + u" end"_s;
    const QList<TopLevelWindow> windows{{1, u"Notepad++ - notes.txt"_s},
                                        {2, u"notepad"_s},
                                        {3, u"Editor - notes.txt"_s},
                                        {4, longTitle}};
    // Window 1 comes first and starts with the same letters, but the exact title of window 2 wins.
    // In capitals no title is exact, so the first prefix match in list order is taken, which is
    // window 1.
    EXPECT_EQ(FindWindowByName(windows, u"notepad"_s), 2u);
    EXPECT_EQ(FindWindowByName(windows, u"NOTEPAD"_s), 1u);
    EXPECT_EQ(FindWindowByName(windows, u"editor"_s), 3u);
    // "notes" occurs in two titles, but at the start of neither.
    EXPECT_EQ(FindWindowByName(windows, u"notes"_s), std::nullopt);
    // 80 characters match as a prefix, and 81 do not, although the title does begin with them. The
    // full title of 89 is still found, because the exact comparison is not cut.
    EXPECT_EQ(FindWindowByName(windows, QString(80, u'x')), 4u);
    EXPECT_EQ(FindWindowByName(windows, QString(81, u'x')), std::nullopt);
    EXPECT_EQ(FindWindowByName(windows, longTitle), 4u);
}

TEST(IsProgramParameter, extensionsOrThePathOfAProgram)
{
    EXPECT_TRUE(IsProgramParameter(u"calc.exe"_s));
    EXPECT_TRUE(IsProgramParameter(u"run.bat x"_s));
    EXPECT_TRUE(IsProgramParameter(u"www.example.com"_s)); // the rule looks for the text anywhere
    EXPECT_FALSE(IsProgramParameter(u"CALC.EXE"_s));        // lower case only
    EXPECT_TRUE(IsProgramParameter(u"/bin/sh -c true"_s));
    EXPECT_FALSE(IsProgramParameter(u"/no/such/program"_s));
    EXPECT_FALSE(IsProgramParameter(u"Editor"_s));
    TempFolder temp;
    writeBytes(temp.file(u"notes.txt"_s), "text");
    // The permissions are set explicitly so that the result does not depend on the defaults for
    // new files: the two files differ in the execute bit, and that decides.
    ASSERT_TRUE(QFile::setPermissions(temp.file(u"notes.txt"_s), QFile::ReadOwner | QFile::WriteOwner));
    writeBytes(temp.file(u"run"_s), "#!/bin/sh\n");
    ASSERT_TRUE(QFile::setPermissions(temp.file(u"run"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    EXPECT_FALSE(IsProgramParameter(temp.file(u"notes.txt"_s))); // a file, but no program
    EXPECT_TRUE(IsProgramParameter(temp.file(u"run"_s) + u" --now"_s));
}

// The services of a run, all recording.
struct Recorder {
    FakeKeyboard keyboard;
    FakePlatform platform;
    QStringList activated;
    QList<int> pauses;
    bool activationWorks = true;

    // The returned services point into this Recorder, and their lambdas capture it, so it must
    // outlive the run and stay where it is.
    TypomatServices services()
    {
        TypomatServices s;
        s.keyboard = &keyboard;
        s.platform = &platform;
        s.activateWindowByName = [this](const QString &name) {
            activated.append(name);
            // Written into the keyboard's list as well, since separate lists could not show
            // whether a window was activated before or after a key.
            keyboard.events.append(u"[activate "_s + name + u']');
            return activationWorks;
        };
        // Notes the time without waiting, so long pauses cost the tests nothing.
        s.pause = [this](int ms) {
            pauses.append(ms);
            keyboard.events.append(u"[pause "_s + QString::number(ms) + u']');
        };
        // Just the key "plus" has a value; other keys read as empty.
        s.readIni = [](const QString &, const QString &, const QString &key) {
            return key == u"plus"_s ? u"+"_s : QString();
        };
        return s;
    }
};

TEST(RunTypomat, example_activatesTheWindowBeforeEachPart)
{
    Recorder r;
    // The text splits into two parts around [50]. Each part activates the window again and waits
    // 150 ms before its first key, because the focus may have moved during the pause.
    RunTypomat({u"+(abc){left 2}%dr[50]%fo"_s, u"notepad"_s}, r.services());
    EXPECT_EQ(r.keyboard.text(),
              u"[activate notepad] [pause 150] <Shift <a >a <b >b <c >c >Shift <Left* >Left* <Left* >Left* "
              "<Alt <d >d >Alt <r >r [pause 50] [activate notepad] [pause 150] <Alt <f >f >Alt <o >o"_s);
}

TEST(RunTypomat, windowNotFound_keysOfThatPartAreNotTyped_laterParametersStillRun)
{
    Recorder r;
    r.activationWorks = false;
    RunTypomat({u"ab[20]c"_s, u"nowhere"_s, u"/bin/true x"_s, u"Other window"_s}, r.services());
    // A failed activation drops the keys and the 150 ms wait after it, but the part's own pause of
    // 20 still runs. The two waits of 150 belong to the third and fourth parameters, one each.
    EXPECT_EQ(r.keyboard.text(),
              u"[activate nowhere] [pause 20] [activate nowhere] [pause 150] [pause 150] [activate Other window]"_s);
    ASSERT_EQ(r.platform.started.size(), 1);
    EXPECT_EQ(r.platform.started.first().program, u"/bin/true"_s);
}

TEST(RunTypomat, zeroMeansTheFocusedWindow_andTwoProgramsStartWithTheirArguments)
{
    Recorder r;
    RunTypomat({u"x"_s, u"0"_s, u"/bin/echo one \"two words\""_s, u"tool.exe -a"_s}, r.services());
    EXPECT_TRUE(r.activated.isEmpty());
    // With "0" there is no activation and no wait before the key; both pauses come from the two
    // program parameters.
    EXPECT_EQ(r.keyboard.text(), u"<x >x [pause 150] [pause 150]"_s);
    ASSERT_EQ(r.platform.started.size(), 2);
    EXPECT_EQ(r.platform.started.at(0).program, u"/bin/echo"_s);
    // Quotes keep "two words" together as one argument and are removed from it.
    EXPECT_EQ(r.platform.started.at(0).arguments, (QStringList{u"one"_s, u"two words"_s}));
    EXPECT_EQ(r.platform.started.at(1).program, u"tool.exe"_s);
    EXPECT_EQ(r.platform.started.at(1).arguments, QStringList{u"-a"_s});
    EXPECT_TRUE(r.platform.started.at(1).workingFolder.isEmpty()); // inherited
}

TEST(RunTypomat, failingProgramStart_isIgnored)
{
    Recorder r;
    r.platform.startSucceeds = false;
    RunTypomat({u"x"_s, u"0"_s, u"a.exe"_s, u"b.exe"_s}, r.services());
    // FakePlatform lists failed starts too, so 2 means that the second program was tried after the
    // first had failed.
    EXPECT_EQ(r.platform.started.size(), 2);
}

TEST(RunTypomat, iniValueWithPlus_isTypedAsAPlusSign)
{
    Recorder r;
    RunTypomat({u"1[@f,s,plus]2"_s}, r.services());
    // The reference expands to "1{+}2". Without the escaping, the "+" would act as Shift for the 2
    // and no plus sign would be typed.
    EXPECT_EQ(r.keyboard.text(), u"<1 >1 <Shift <= >= >Shift <2 >2"_s);
}

TEST(RunTypomat, braceWithoutClosing_stopsOnlyThatPart)
{
    Recorder r;
    RunTypomat({u"a+{left[5]b"_s}, r.services());
    // The pause is split off before the keys are read, which gives "a+{left" and "b". The open
    // brace ends the first part and releases Shift, so the "b" arrives without it.
    EXPECT_EQ(r.keyboard.text(), u"<a >a <Shift >Shift [pause 5] <b >b"_s);
}

} // namespace
} // namespace folivo::test
