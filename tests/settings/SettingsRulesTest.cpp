// The rules that turn the settings dialog's fields into settings, case by case.

#include "settings/SettingsRules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace folivo {
namespace {

// Fields as a freshly opened dialog holds them with the default settings.
QHash<QString, QString> defaultFields()
{
    // Several rules compare one field with another, so changing a value here can shift the outcome
    // of cases that never mention it: mip is measured against svi (300), and tll against mlk (3).
    // The keys bmt, vex, epa and syn are absent, and the cases that use them add them.
    QHash<QString, QString> f{
        {u"del"_s, u"300"_s}, {u"svi"_s, u"300"_s}, {u"mip"_s, u"100"_s}, {u"rov"_s, u"300"_s},
        {u"row"_s, u"400"_s}, {u"rop"_s, u"50"_s},  {u"anz"_s, u"9"_s},   {u"dds"_s, u"20"_s},
        {u"ddr"_s, u"15"_s},  {u"cnt"_s, u"0"_s},   {u"mlk"_s, u"3"_s},   {u"tll"_s, u"50"_s},
        {u"hlw"_s, u"4"_s},   {u"hll"_s, u"60"_s},  {u"smx"_s, u"30"_s},  {u"hmx"_s, u"30"_s},
        {u"cmx"_s, u"30"_s},  {u"fmx"_s, u"30"_s},  {u"dat"_s, u"dd.mm.yyyy"_s}, {u"tim"_s, u"hh:nn"_s},
        {u"fld"_s, u"_"_s},   {u"tag"_s, u"|"_s},   {u"sep"_s, u"-"_s},   {u"spa"_s, u"\u00B0"_s},
        {u"lnk"_s, u"\u00A6"_s}, {u"id1"_s, u"<"_s}, {u"id2"_s, u"*"_s}, {u"tik"_s, u"**"_s},
        {u"upd"_s, u"^"_s},   {u"upf"_s, u"^{"_s},  {u"ups"_s, u"^\u00B0"_s}, {u"bmk"_s, u"+"_s},
        {u"dlm"_s, u"~"_s},   {u"spl"_s, u"--"_s},  {u"sap"_s, u"0"_s}};
    return f;
}

// The third member is the daily counter, where 0 raises no warning and -1 does. The first member
// goes with the width50 case, which expects 646, six more than the 640 given here.
DialogContext context() { return DialogContext{640, 300, 0}; }

// One row of the table: the text typed into the field named by key, the text expected under that
// same key afterwards, and whether globalWarning is expected. All other fields keep their
// defaults.
struct Case {
    // GoogleTest builds the test name from this, so it must be unique within the table and hold
    // only letters, digits or underscores.
    const char *name;
    QString key;
    QString typed;
    QString stored;
    bool warning;
};

// Needs no members of its own; it only gives TEST_P a suite whose GetParam() returns a Case.
class FieldRule : public testing::TestWithParam<Case> {};

// Replaces a single field in a fresh set of defaults, so a changed value or a warning can be
// traced to that field alone. Both sides are converted to std::string so that a mismatch prints as
// readable text.
TEST_P(FieldRule, typedTextIsStoredAsExpected)
{
    const Case &c = GetParam();
    QHash<QString, QString> fields = defaultFields();
    fields.insert(c.key, c.typed);
    const NormalisedSettings out = NormaliseDialogFields(fields, context());
    EXPECT_EQ(out.values.value(c.key).toStdString(), c.stored.toStdString());
    EXPECT_EQ(out.globalWarning, c.warning);
}

// Rows sit in pairs around the limits. The counter 2147483600 is kept, while 2147483601 becomes 0
// with a warning. A tll of 3 equals mlk and stays, while 2 falls below it and returns to 50 with a
// warning. A minus sign is dropped, so -25 becomes 25, and text without a number falls back to the
// field's default. Most replacements are silent: a warning is expected just for the oversized
// counter, the short tll and the emptied fields that may not be empty. The sap field is stored
// inverted, so a typed 1 gives 0.
INSTANTIATE_TEST_SUITE_P(
    Fields, FieldRule,
    testing::Values(
        Case{"delayZero", u"del"_s, u"0"_s, u"300"_s, false},
        Case{"delayNegative", u"del"_s, u"-25"_s, u"25"_s, false},
        Case{"delayNoNumber", u"svi"_s, u"abc"_s, u"300"_s, false},
        Case{"delayTop", u"svi"_s, u"9999"_s, u"9999"_s, false},
        Case{"tempListBelow100", u"mip"_s, u"50"_s, u"300"_s, false},
        Case{"tempListAboveStacksList", u"mip"_s, u"301"_s, u"300"_s, false},
        Case{"tempListInside", u"mip"_s, u"150"_s, u"150"_s, false},
        Case{"width1200", u"row"_s, u"1200"_s, u"400"_s, false},
        Case{"width50", u"row"_s, u"50"_s, u"646"_s, false},
        Case{"width99", u"row"_s, u"99"_s, u"99"_s, false},
        Case{"height0", u"rov"_s, u"0"_s, u"300"_s, false},
        Case{"height1000", u"rov"_s, u"1000"_s, u"300"_s, false},
        Case{"pixel9", u"rop"_s, u"9"_s, u"3"_s, false},
        Case{"pixel15", u"rop"_s, u"15"_s, u"20"_s, false},
        Case{"pixel0", u"rop"_s, u"0"_s, u"3"_s, false},
        Case{"pixel1000", u"rop"_s, u"1000"_s, u"3"_s, false},
        Case{"pixel20", u"rop"_s, u"20"_s, u"20"_s, false},
        Case{"pixel8", u"rop"_s, u"8"_s, u"8"_s, false},
        Case{"number0", u"anz"_s, u"0"_s, u"9"_s, false},
        Case{"number10", u"anz"_s, u"10"_s, u"9"_s, false},
        Case{"number1", u"anz"_s, u"1"_s, u"1"_s, false},
        Case{"dropDown2", u"dds"_s, u"2"_s, u"5"_s, false},
        Case{"replaceDropDownNoNumber", u"ddr"_s, u"x"_s, u"15"_s, false},
        Case{"historySize2", u"smx"_s, u"2"_s, u"5"_s, false},
        Case{"searchHistoryNoNumber", u"hmx"_s, u""_s, u"30"_s, false},
        Case{"clipboardHistory10", u"cmx"_s, u"10"_s, u"10"_s, false},
        Case{"minIdLengthNoNumber", u"mlk"_s, u"x"_s, u"3"_s, false},
        Case{"minIdLengthOne", u"mlk"_s, u"1"_s, u"1"_s, false},
        Case{"headlineLengthAboveAByte", u"hll"_s, u"300"_s, u"255"_s, false},
        Case{"wordsBeforeLinkNoNumber", u"hlw"_s, u"-"_s, u"4"_s, false},
        Case{"counterNegative", u"cnt"_s, u"-12"_s, u"12"_s, false},
        Case{"counterTooLarge", u"cnt"_s, u"2147483601"_s, u"0"_s, true},
        Case{"counterLargest", u"cnt"_s, u"2147483600"_s, u"2147483600"_s, false},
        Case{"tagEmptied", u"tag"_s, u""_s, u"|"_s, true},
        Case{"separatorEmptied", u"sep"_s, u""_s, u"-"_s, true},
        Case{"dateEmptied", u"dat"_s, u""_s, u"dd.mm.yyyy"_s, true},
        Case{"dateMonthName", u"dat"_s, u"dd. mmm yyyy"_s, u"dd. mmm yyyy"_s, false},
        Case{"timeEmptied", u"tim"_s, u""_s, u"hh:nn"_s, true},
        Case{"spaceEmptied", u"spa"_s, u""_s, u"\u00B0"_s, true},
        Case{"linkDelimiterEmptied", u"lnk"_s, u""_s, u"\u00A6"_s, true},
        Case{"noteDelimiterEmptied", u"spl"_s, u""_s, u"--"_s, true},
        Case{"bookmarkTagMayBeEmpty", u"bmt"_s, u""_s, u""_s, false},
        Case{"titleLinkBelowIdLength", u"tll"_s, u"2"_s, u"50"_s, true},
        Case{"titleLinkEqualsIdLength", u"tll"_s, u"3"_s, u"3"_s, false},
        Case{"extensionsLowered", u"vex"_s, u" .JPG*.Png "_s, u".jpg*.png"_s, false},
        Case{"fileManagerParametersTrimmed", u"epa"_s, u"  %path% "_s, u"%path%"_s, false},
        Case{"syncTitlesAsTyped", u"syn"_s, u" - SMPlayer"_s, u" - SMPlayer"_s, false},
        Case{"saveAlwaysChecked", u"sap"_s, u"1"_s, u"0"_s, false},
        Case{"saveAlwaysUnchecked", u"sap"_s, u"0"_s, u"1"_s, false}),
    [](const testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

// A width of 1200 is replaced too, by 400 as the width1200 case shows, yet widthReplaced must stay
// false for it. The flag therefore reports the too-narrow case and not every replacement.
TEST(SettingsRules, widthBelow99_isReportedForTheField)
{
    QHash<QString, QString> fields = defaultFields();
    fields.insert(u"row"_s, u"50"_s);
    EXPECT_TRUE(NormaliseDialogFields(fields, context()).widthReplaced);
    fields.insert(u"row"_s, u"1200"_s);
    EXPECT_FALSE(NormaliseDialogFields(fields, context()).widthReplaced);
}

// The fields are the plain defaults, which warn about nothing by themselves, so both flags can
// only come from the -1 in the context.
TEST(SettingsRules, negativeDailyCounter_isResetWithTheWarning)
{
    const NormalisedSettings out = NormaliseDialogFields(defaultFields(), DialogContext{640, 300, -1});
    EXPECT_TRUE(out.dailyCounterReset);
    EXPECT_TRUE(out.globalWarning);
}

TEST(SettingsRules, defaultFields_changeNothingAndWarnNothing)
{
    const QHash<QString, QString> fields = defaultFields();
    const NormalisedSettings out = NormaliseDialogFields(fields, context());
    EXPECT_FALSE(out.globalWarning);
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        // The sap field cannot match its input because it is stored inverted: 0 goes in and 1
        // comes out. The rules for mip and rop are covered by their own rows in the case table.
        if (it.key() != u"sap"_s && it.key() != u"mip"_s && it.key() != u"rop"_s) {
            EXPECT_EQ(out.values.value(it.key()).toStdString(), it.value().toStdString()) << it.key().toStdString();
        }
    }
    // every key of the dialog gets a value
    for (const QString &section : {u"Local"_s, u"Files"_s, u"Global"_s}) {
        // This asks for presence and not for content, so a dialog key that defaultFields() leaves
        // out must still get an entry.
        for (const QString &key : DialogKeys(section))
            EXPECT_TRUE(out.values.contains(key)) << key.toStdString();
    }
}

// The second argument is the fallback for text that is not a whole number. Surrounding blanks are
// ignored and the sign is dropped, so " -7 " gives 7.
TEST(SettingsRules, fieldNumber)
{
    EXPECT_EQ(FieldNumber(u"12"_s, 3), 12);
    EXPECT_EQ(FieldNumber(u" -7 "_s, 3), 7);
    EXPECT_EQ(FieldNumber(u"x"_s, 4), 4);
    EXPECT_EQ(FieldNumber(u""_s, 4), 4);
    EXPECT_EQ(FieldNumber(u"1.5"_s, 4), 4);
    // This is the smallest signed 64-bit value. Its magnitude is one more than the largest
    // positive one, so dropping the sign would overflow, and the fallback 4 is expected instead.
    EXPECT_EQ(FieldNumber(u"-9223372036854775808"_s, 4), 4);
}

// The day, month and year must appear as exactly dd, mm and yyyy, in either order shown here; a
// longer run such as mmm or ddd fails. A false result does not block storing: the dateMonthName
// case keeps "dd. mmm yyyy" without a warning.
TEST(SettingsRules, dateFormatCheck)
{
    EXPECT_TRUE(DateFormatLooksRight(u"dd.mm.yyyy"_s));
    EXPECT_TRUE(DateFormatLooksRight(u"yyyy-mm-dd"_s));
    EXPECT_FALSE(DateFormatLooksRight(u"dd.mm.yy"_s));
    EXPECT_FALSE(DateFormatLooksRight(u"dd. mmm yyyy"_s));
    EXPECT_FALSE(DateFormatLooksRight(u"ddd, dd.mm.yyyy"_s));
    EXPECT_FALSE(DateFormatLooksRight(u"mm.yyyy"_s));
}

// The replacement happens only when the text starts with the old separator. Later separators stay,
// so "- Work -" keeps its last dash, and a name without a leading separator or an empty name comes
// back unchanged.
TEST(SettingsRules, separatorChangesOnlyTheFirstCharacter)
{
    EXPECT_EQ(ReplaceSeparatorStart(u"--------"_s, u"-"_s, u"="_s), u"=-------"_s);
    EXPECT_EQ(ReplaceSeparatorStart(u"- Work -"_s, u"-"_s, u"="_s), u"= Work -"_s);
    EXPECT_EQ(ReplaceSeparatorStart(u"Home"_s, u"-"_s, u"="_s), u"Home"_s);
    EXPECT_EQ(ReplaceSeparatorStart(u""_s, u"-"_s, u"="_s), u""_s);
}

// A key that belongs to none of the dialog's sections gives an empty name, so callers can tell it
// from a real section.
TEST(SettingsRules, sections)
{
    EXPECT_EQ(SectionOfDialogKey(u"hk3"_s), u"Local"_s);
    EXPECT_EQ(SectionOfDialogKey(u"bro"_s), u"Files"_s);
    EXPECT_EQ(SectionOfDialogKey(u"sep"_s), u"Global"_s);
    EXPECT_EQ(SectionOfDialogKey(u"dat"_s), u"Global"_s);
    EXPECT_TRUE(SectionOfDialogKey(u"Path"_s).isEmpty());
}

} // namespace
} // namespace folivo
