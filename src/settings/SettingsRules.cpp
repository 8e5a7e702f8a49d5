/*
 * Turns the raw texts of the settings fields into the values to store, together with flags for
 * what had to be corrected. NormaliseDialogFields() first copies the keys whose list says how they
 * are taken, then gives the numbers their ranges, and last runs the global checks, which look at
 * values already in the result. Nothing is stored or shown here: everything goes back in
 * NormalisedSettings. The remaining functions are independent lookups and text helpers.
 */
#include "settings/SettingsRules.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace folivo {

namespace {

// The three lists share no key, so the order in which SectionOfDialogKey() asks them does not
// matter. A key added here also needs a step in NormaliseDialogFields(), or it will have no entry
// in the result.
const QStringList kLocalKeys{
    u"hk1"_s, u"hk2"_s, u"hk3"_s, u"hk4"_s, u"hk5"_s, u"hk6"_s, u"hk7"_s, u"del"_s, u"svi"_s, u"mip"_s,
    u"min"_s, u"mil"_s, u"dio"_s, u"esc"_s, u"ind"_s, u"sap"_s, u"tqf"_s, u"tql"_s, u"stb"_s, u"hkm"_s,
    u"auk"_s, u"asc"_s, u"aup"_s, u"ros"_s, u"roh"_s, u"rop"_s, u"anz"_s, u"row"_s, u"rov"_s, u"lsp"_s,
    u"rtp"_s, u"dds"_s, u"ddr"_s, u"num"_s, u"smx"_s, u"hmx"_s, u"cmx"_s, u"fmx"_s, u"ala"_s};
const QStringList kFilesKeys{u"epr"_s, u"epa"_s, u"bro"_s, u"eml"_s, u"med"_s, u"vie"_s, u"vex"_s, u"vpa"_s,
                             u"syn"_s, u"os1"_s, u"os2"_s, u"os3"_s, u"os4"_s, u"br1"_s, u"br2"_s};
const QStringList kGlobalKeys{u"dat"_s, u"tim"_s, u"cnt"_s, u"id1"_s, u"id2"_s, u"tik"_s, u"upd"_s, u"upf"_s,
                              u"ups"_s, u"net"_s, u"bk1"_s, u"bk2"_s, u"hlw"_s, u"fld"_s, u"tag"_s, u"bmk"_s,
                              u"bmt"_s, u"lnk"_s, u"spa"_s, u"sep"_s, u"spl"_s, u"dlm"_s, u"mlk"_s, u"tll"_s,
                              u"hll"_s};

// Taken as they stand; the program paths are expanded by the caller, which
// knows the program folder.
const QStringList kTakenAsTyped{u"hk1"_s, u"hk2"_s, u"hk3"_s, u"hk4"_s, u"hk5"_s, u"hk6"_s, u"hk7"_s,
                                u"epr"_s, u"bro"_s, u"eml"_s, u"med"_s, u"vie"_s, u"syn"_s, u"os1"_s,
                                u"os2"_s, u"os3"_s, u"os4"_s, u"dat"_s, u"tim"_s, u"id1"_s, u"id2"_s,
                                u"tik"_s, u"upd"_s, u"upf"_s, u"ups"_s, u"fld"_s, u"tag"_s, u"bmk"_s,
                                u"bmt"_s, u"lnk"_s, u"spa"_s, u"sep"_s, u"spl"_s, u"dlm"_s};
const QStringList kTrimmed{u"epa"_s, u"br1"_s, u"br2"_s, u"num"_s};
const QStringList kTrimmedLower{u"vex"_s, u"vpa"_s};
const QStringList kCheckBoxes{u"min"_s, u"mil"_s, u"dio"_s, u"esc"_s, u"ind"_s, u"tqf"_s, u"tql"_s,
                              u"stb"_s, u"hkm"_s, u"auk"_s, u"asc"_s, u"aup"_s, u"ros"_s};
const QStringList kListIndexes{u"ala"_s, u"rtp"_s, u"lsp"_s, u"roh"_s, u"net"_s, u"bk1"_s, u"bk2"_s};

// The empty global texts and what they become, in the order they are checked.
struct EmptyRule {
    QString key;
    QString fallback;
};
// A rule applies to a text of length zero only. These values are not trimmed, so a single space
// counts as filled and is kept.
const EmptyRule kEmptyBefore[] = {{u"dat"_s, u"dd.mm.yyyy"_s}, {u"tim"_s, u"hh:nn"_s}};
const EmptyRule kEmptyAfter[] = {
    {u"fld"_s, u"_"_s}, {u"tag"_s, u"|"_s}, {u"sep"_s, u"-"_s}, {u"spa"_s, u"\u00B0"_s}, {u"lnk"_s, u"\u00A6"_s},
    {u"id1"_s, u"<"_s}, {u"id2"_s, u"*"_s}};
const EmptyRule kEmptyLast[] = {{u"tik"_s, u"**"_s}, {u"upd"_s, u"^"_s},   {u"upf"_s, u"^{"_s}, {u"ups"_s, u"^\u00B0"_s},
                                {u"bmk"_s, u"+"_s},  {u"dlm"_s, u"~"_s},   {u"spl"_s, u"--"_s}};

constexpr qint64 kCounterLimit = 2147483600;
// "mlk", "tll", "hlw", "hll" are kept in one byte: a larger number is the largest
// a byte holds, not what is left of it after the overflow.
constexpr qint64 kByteLimit = 255;

QString number(qint64 value) { return QString::number(value); }

} // namespace

QString SectionOfDialogKey(const QString &key)
{
    if (kLocalKeys.contains(key))
        return u"Local"_s;
    if (kFilesKeys.contains(key))
        return u"Files"_s;
    if (kGlobalKeys.contains(key))
        return u"Global"_s;
    return {};
}

const QStringList &DialogKeys(const QString &section)
{
    // Static because a reference is returned; an unknown section gets this empty list.
    static const QStringList none;
    if (section == u"Local"_s)
        return kLocalKeys;
    if (section == u"Files"_s)
        return kFilesKeys;
    if (section == u"Global"_s)
        return kGlobalKeys;
    return none;
}

qint64 FieldNumber(const QString &text, qint64 fallback)
{
    bool ok = false;
    // Base 10 is fixed, so "010" is 10 and "0x10" is not a number. Numbers too large for 64 bits
    // fail as well and give the fallback; " -12 " gives 12.
    const qint64 value = text.trimmed().toLongLong(&ok, 10);
    if (!ok)
        return fallback;
    // the most negative number has no positive counterpart
    if (value == std::numeric_limits<qint64>::min())
        return fallback;
    return value < 0 ? -value : value;
}

bool DateFormatLooksRight(const QString &format)
{
    // The test is case sensitive and looks for the parts in no particular order: "dd.mm.yyyy"
    // passes, "d mmm yyyy" and "DD.MM.YYYY" do not. NormaliseDialogFields() does not call it.
    return format.contains(u"yyyy"_s) && format.contains(u'd') && format.contains(u'm')
           && !format.contains(u"mmm"_s) && !format.contains(u"ddd"_s);
}

NormalisedSettings NormaliseDialogFields(const QHash<QString, QString> &fields, const DialogContext &context)
{
    NormalisedSettings out;
    QHash<QString, QString> &v = out.values;
    // Both helpers read the raw field texts, not the values in the result. A missing key reads as
    // an empty text, so num() then gives its fallback.
    const auto field = [&](const QString &key) { return fields.value(key); };
    const auto num = [&](const QString &key, qint64 fallback) { return FieldNumber(field(key), fallback); };

    for (const QString &key : kTakenAsTyped)
        v.insert(key, field(key));
    for (const QString &key : kTrimmed)
        v.insert(key, field(key).trimmed());
    for (const QString &key : kTrimmedLower)
        v.insert(key, field(key).trimmed().toLower());
    for (const QString &key : kCheckBoxes)
        v.insert(key, field(key) == u"1"_s ? u"1"_s : u"0"_s);
    // "Save always positions + sizes" is the opposite of "sap"
    v.insert(u"sap"_s, field(u"sap"_s) == u"1"_s ? u"0"_s : u"1"_s);
    for (const QString &key : kListIndexes)
        v.insert(key, number(std::min(num(key, 0), kByteLimit)));

    // the read-only viewers
    qint64 rov = num(u"rov"_s, 300);
    if (rov < 1 || rov > 999)
        rov = 300;
    qint64 row = num(u"row"_s, 400);
    // A width below 99 follows the editor: with an editor width of 600, "50" gives 606 and sets
    // the flag. Above 999 it becomes 400 without a flag, and so does a text that is not a number.
    if (row < 99) {
        row = context.editorWidth + 6;
        out.widthReplaced = true;
    } else if (row > 999) {
        row = 400;
    }
    qint64 rop = num(u"rop"_s, 3);
    if (rop < 1 || rop > 999)
        rop = 3;
    // Some values inside the range are moved as well: 9 becomes 3 and 10 to 19 become 20, while 8
    // and 25 stay.
    if (rop == 9)
        rop = 3;
    else if (rop >= 10 && rop <= 19)
        rop = 20;
    qint64 anz = num(u"anz"_s, 9);
    if (anz < 1 || anz > 9)
        anz = 9;
    v.insert(u"rov"_s, number(rov));
    v.insert(u"row"_s, number(row));
    v.insert(u"rop"_s, number(rop));
    v.insert(u"anz"_s, number(anz));

    // drop-down counts
    v.insert(u"dds"_s, number(std::max<qint64>(num(u"dds"_s, 20), 5)));
    v.insert(u"ddr"_s, number(std::max<qint64>(num(u"ddr"_s, 15), 5)));

    // delays and the height of the temporary list
    for (const QString &key : {u"del"_s, u"svi"_s}) {
        const qint64 delay = num(key, 300);
        // A delay out of range goes back to 300, not to the nearest limit: "0" and "10000" both
        // give 300.
        v.insert(key, number(delay < 1 || delay > 9999 ? 300 : delay));
    }
    const qint64 mip = num(u"mip"_s, 100);
    // With a list height of 450, "50" and "600" both give 450 and "300" stays. If the list itself
    // is lower than 100, its height is still what is stored.
    v.insert(u"mip"_s, number(mip < 100 || mip > context.stacksListHeight ? context.stacksListHeight : mip));

    // link building and headlines
    v.insert(u"cnt"_s, number(num(u"cnt"_s, 0)));
    const qint64 mlk = std::min(num(u"mlk"_s, 3), kByteLimit);
    // Not stored yet: it has to be compared with mlk among the global checks first.
    qint64 tll = std::min(num(u"tll"_s, 50), kByteLimit);
    v.insert(u"mlk"_s, number(mlk));
    v.insert(u"hlw"_s, number(std::min(num(u"hlw"_s, 4), kByteLimit)));
    v.insert(u"hll"_s, number(std::min(num(u"hll"_s, 60), kByteLimit)));

    // history sizes
    for (const QString &key : {u"smx"_s, u"hmx"_s, u"cmx"_s, u"fmx"_s})
        v.insert(key, number(std::clamp<qint64>(num(key, 30), 5, kByteLimit)));

    // the global checks, in their order
    const auto emptyRules = [&](const auto &rules) {
        // The values have to be in the result before this runs, since it tests those and not the
        // fields. The parameter is generic because the rule arrays differ in length.
        for (const EmptyRule &rule : rules) {
            if (v.value(rule.key).isEmpty()) {
                v.insert(rule.key, rule.fallback);
                out.globalWarning = true;
            }
        }
    };
    emptyRules(kEmptyBefore);
    // The number stored above is replaced: 2147483600 is still kept, 2147483601 becomes 0 with the
    // warning.
    if (num(u"cnt"_s, 0) > kCounterLimit) {
        v.insert(u"cnt"_s, u"0"_s);
        out.globalWarning = true;
    }
    // The daily counter has no field and no entry in values; the flag alone carries the reset
    // back.
    if (context.dailyCounter < 0) {
        out.dailyCounterReset = true;
        out.globalWarning = true;
    }
    emptyRules(kEmptyAfter);
    // With mlk 10 and tll 5, tll becomes 50 and the warning is set; equal numbers are accepted.
    if (tll < mlk) {
        tll = 50;
        out.globalWarning = true;
    }
    v.insert(u"tll"_s, number(tll));
    emptyRules(kEmptyLast);
    return out;
}

const PatternKeys &KeysOfPattern(Pattern pattern)
{
    // The rows have to follow the order of the enum, which is the index. Font and colour numbers
    // do not run in parallel, Fnt4 going with Col5 for example, so one key cannot be worked out
    // from the other.
    static const PatternKeys patterns[kPatternCount] = {
        {u"Editors"_s, u"Fnt1"_s, u"Col1"_s, u"$00FFFFFF"_s, 11},
        {u"spec."_s, QString(), u"Col4"_s, u"$00EAEAEA"_s, 0},
        {u"Notes list"_s, u"Fnt2"_s, u"Col2"_s, u"$00DEFFFF"_s, 10},
        {u"Sidebars"_s, u"Fnt3"_s, u"Col3"_s, u"$00DEFFFF"_s, 9},
        {u"Popup windows"_s, u"Fnt4"_s, u"Col5"_s, u"$00DEFFFF"_s, 10},
        {u"Search fields"_s, u"Fnt5"_s, u"Col6"_s, u"$00FFFFFF"_s, 9},
    };
    // The clamp turns a value outside the enum into the first or last row instead of reading past
    // the table.
    return patterns[std::clamp(int(pattern), 0, kPatternCount - 1)];
}

QString ReplaceSeparatorStart(const QString &caption, const QString &oldSeparator, const QString &newSeparator)
{
    // Only the first character of each separator counts: with "-" and "=", "-Work" becomes
    // "=Work". The empty tests come first because at(0) needs a character; an empty caption
    // matches nothing and is returned as it is.
    if (oldSeparator.isEmpty() || newSeparator.isEmpty() || !caption.startsWith(oldSeparator.at(0)))
        return caption;
    return newSeparator.at(0) + caption.mid(1);
}

} // namespace folivo
