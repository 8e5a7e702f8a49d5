/*
 * Answers each read of a setting from one of two INI objects, chosen by section, and falls back to
 * a built-in table of defaults when the key is missing. Typed readers and writers all go through
 * that choice of file. The places of the list files are kept apart in two copies, one in effect
 * and one pending, which have to be loaded before a list folder is asked for. Two repair steps
 * correct values that are out of range after the files were read.
 */
#include "app/Settings.h"

#include "app/ProgramPaths.h"

#include <QHash>

namespace folivo {

namespace {

// One row of the table. The value is text even for numbers and flags; number() converts it when it
// is needed.
struct KeyDefault {
    const char16_t *section;
    const char16_t *key;
    const char16_t *value;
};

// Defaults of every key that has one; the section and key compare without case.
constexpr KeyDefault kDefaults[] = {
    {u"Basic", u"Path", u"..\\Data\\"},
    {u"Basic", u"Files", u"..\\Files\\"},
    {u"Basic", u"Temp", u"..\\Data\\Backup\\"},
    {u"Basic", u"Stack", u"Home"},
    {u"Basic", u"Last", u"0"},
    {u"Local", u"esc", u"0"},
    {u"Local", u"hkm", u"0"},
    {u"Local", u"stb", u"1"},
    {u"Local", u"del", u"300"},
    {u"Local", u"ala", u"4"},
    {u"Local", u"ald", u""},
    {u"Local", u"hk1", u"Ctrl+Shift+Q"},
    {u"Local", u"hk2", u"Ctrl+Shift+A"},
    {u"Local", u"hk3", u"Ctrl+Alt+I"},
    {u"Local", u"hk4", u"Ctrl+Shift+S"},
    {u"Local", u"hk5", u"Ctrl+Shift+G"},
    {u"Local", u"hk6", u"Ctrl+Shift+F4"},
    {u"Local", u"hk7", u"Ctrl+Shift+F3"},
    {u"Local", u"lsp", u"0"},
    {u"Local", u"rtp", u"0"},
    {u"Color", u"Col1", u"$00FFFFFF"},
    {u"Color", u"Col4", u"$00EAEAEA"},
    {u"Global", u"net", u"1"},
    {u"Global", u"dat", u"dd.mm.yyyy"},
    {u"Global", u"tim", u"hh:nn"},
    {u"Global", u"tag", u"|"},
    {u"Global", u"bmk", u"+"},
    {u"Global", u"cnt", u"0"},
    {u"Global", u"dct", u"0"},
    // Every key of the settings store with its default (repeats of lines above
    // carry the same value). Keys whose default depends on the screen ("left",
    // "top", "sp5", "sp6") or on the program folder ("exp", "imp", "cpy") are
    // computed where they are read.
    {u"Window", u"width", u"980"},
    {u"Window", u"height", u"680"},
    {u"Window", u"sp1", u"190"},
    {u"Window", u"sp2", u"300"},
    {u"Window", u"sp3", u"300"},
    {u"Window", u"sp4", u"190"},
    {u"Window", u"cl1", u"60"},
    {u"Window", u"cl2", u"40"},
    {u"Window", u"cl3", u"60"},
    {u"Window", u"cl4", u"40"},
    {u"Window", u"ptw", u"300"},
    {u"Window", u"pth", u"512"},
    {u"Window", u"viw", u"300"},
    {u"Window", u"vih", u"512"},
    {u"Window", u"fiw", u"300"},
    {u"Window", u"fih", u"512"},
    {u"Window", u"edw", u"680"},
    {u"Window", u"edh", u"512"},
    {u"Window", u"clw", u"300"},
    {u"Window", u"clh", u"512"},
    {u"Window", u"stw", u"120"},
    {u"Window", u"sth", u"400"},
    {u"Window", u"rot", u"1"},
    {u"Window", u"rol", u"1"},
    {u"Window", u"sc2", u"0"},
    {u"Window", u"sc3", u"0"},
    {u"Window", u"sc4", u"1"},
    {u"View", u"grd", u"0"},
    {u"View", u"eda", u"0"},
    {u"View", u"xda", u"0"},
    {u"View", u"swh", u"1"},
    {u"View", u"snh", u"1"},
    {u"View", u"sce", u"0"},
    {u"View", u"ssb", u"1"},
    {u"View", u"rul", u"0"},
    {u"View", u"stb", u"1"},
    {u"View", u"fic", u"0"},
    {u"View", u"alt", u"0"},
    {u"View", u"sea", u"0"},
    {u"View", u"onl", u"0"},
    {u"View", u"txs", u"1"},
    {u"View", u"nsm", u"1"},
    {u"View", u"spc", u"1"},
    {u"View", u"dat", u"0"},
    {u"View", u"cnt", u"0"},
    {u"View", u"dcn", u"0"},
    {u"View", u"bcp", u"1"},
    {u"View", u"vwr", u"1"},
    {u"View", u"alk", u"1"},
    {u"Files", u"bro", u""},
    {u"Files", u"eml", u""},
    {u"Files", u"med", u""},
    {u"Files", u"epr", u""},
    {u"Files", u"epa", u"%path%"},
    {u"Files", u"vie", u""},
    {u"Files", u"vex", u".jpg*.bmp*.png*.mp4"},
    {u"Files", u"vpa", u"/fs /one"},
    {u"Files", u"os1", u"https://en.wikipedia.org/wiki/"},
    {u"Files", u"os2", u"https://en.wiktionary.org/wiki/"},
    {u"Files", u"os3", u"https://www.bing.com/search?q="},
    {u"Files", u"os4", u"https://html.duckduckgo.com/html/?q="},
    {u"Files", u"syn", u"- SMPlayer*foobar2000*- IrfanView*- PDF-XChange Viewer*- mpv*- VLC media player*\u2014 Okular*\u2014 Gwenview"},
    {u"Files", u"br1", u"Mozilla Firefox"},
    {u"Files", u"br2", u"QTWeb"},
    {u"Local", u"fil", u"3"},
    {u"Local", u"rtp", u"0"},
    {u"Local", u"lsp", u"0"},
    {u"Local", u"roh", u"2"},
    {u"Local", u"rov", u"300"},
    {u"Local", u"row", u"400"},
    {u"Local", u"rop", u"50"},
    {u"Local", u"anz", u"9"},
    {u"Local", u"dds", u"20"},
    {u"Local", u"ddr", u"15"},
    {u"Local", u"sap", u"1"},
    {u"Local", u"min", u"0"},
    {u"Local", u"mil", u"1"},
    {u"Local", u"auk", u"1"},
    {u"Local", u"asc", u"0"},
    {u"Local", u"dio", u"1"},
    {u"Local", u"aup", u"0"},
    {u"Local", u"ind", u"1"},
    {u"Local", u"wek", u"0"},
    {u"Local", u"tql", u"0"},
    {u"Local", u"tqf", u"1"},
    {u"Local", u"svi", u"300"},
    {u"Local", u"mip", u"100"},
    {u"Local", u"ros", u"0"},
    {u"Local", u"num", u"* .-,"},
    {u"Local", u"tmp", u""},
    {u"Local", u"smx", u"30"},
    {u"Local", u"hmx", u"30"},
    {u"Local", u"cmx", u"30"},
    {u"Local", u"fmx", u"30"},
    {u"Local", u"his", u"1"},
    {u"Local", u"vis", u"1"},
    {u"Local", u"cli", u"1"},
    {u"Local", u"fhi", u"1"},
    {u"Local", u"pik", u"1"},
    {u"Local", u"usm", u"0"},
    {u"Local", u"mam", u"0"},
    {u"Local", u"fim", u"0"},
    {u"Local", u"lim", u"0"},
    {u"Fnt1", u"Name", u"Microsoft Sans Serif"},
    {u"Fnt1", u"Color", u"-2147483640"},
    {u"Fnt1", u"Size", u"11"},
    {u"Fnt1", u"Style", u"0"},
    {u"Fnt2", u"Name", u"Microsoft Sans Serif"},
    {u"Fnt2", u"Color", u"-2147483640"},
    {u"Fnt2", u"Size", u"10"},
    {u"Fnt2", u"Style", u"0"},
    {u"Fnt3", u"Name", u"Microsoft Sans Serif"},
    {u"Fnt3", u"Color", u"-2147483640"},
    {u"Fnt3", u"Size", u"8"},
    {u"Fnt3", u"Style", u"0"},
    {u"Fnt4", u"Name", u"Microsoft Sans Serif"},
    {u"Fnt4", u"Color", u"-2147483640"},
    {u"Fnt4", u"Size", u"10"},
    {u"Fnt4", u"Style", u"0"},
    {u"Fnt5", u"Name", u"Microsoft Sans Serif"},
    {u"Fnt5", u"Color", u"-2147483640"},
    {u"Fnt5", u"Size", u"8"},
    {u"Fnt5", u"Style", u"0"},
    {u"Color", u"Col2", u"$00DEFFFF"},
    {u"Color", u"Col3", u"$00DEFFFF"},
    {u"Color", u"Col5", u"$00DEFFFF"},
    {u"Color", u"Col6", u"$00FFFFFF"},
    {u"Global", u"bmt", u""},
    {u"Global", u"tik", u"**"},
    {u"Global", u"upd", u"^"},
    {u"Global", u"upf", u"^{"},
    {u"Global", u"ups", u"^\u00B0"},
    {u"Global", u"lnk", u"\u00A6"},
    {u"Global", u"spa", u"\u00B0"},
    {u"Global", u"id1", u"<"},
    {u"Global", u"id2", u"*"},
    {u"Global", u"fld", u"_"},
    {u"Global", u"sep", u"-"},
    {u"Global", u"spl", u"--"},
    {u"Global", u"dlm", u"~"},
    {u"Global", u"ctd", u""},
    {u"Global", u"mlk", u"3"},
    {u"Global", u"tll", u"50"},
    {u"Global", u"hlw", u"4"},
    {u"Global", u"hll", u"60"},
    {u"Global", u"bk1", u"14"},
    {u"Global", u"bk2", u"10"},
    {u"Global", u"bad", u""},
    {u"Global", u"bak", u"0"},
};

// The section is part of the key because short names recur: "View" and "Global" both have "dat",
// with the defaults "0" and "dd.mm.yyyy". "Global" and "DAT" give "global/dat".
QString lookupKey(const QString &section, const QString &key)
{
    return section.toLower() + QLatin1Char('/') + key.toLower();
}

const QHash<QString, QString> &defaults()
{
    // Built once, at the first call, and only read afterwards.
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> t;
        // For a repeated key the last row wins here, while tableKeys() keeps the position of the
        // first, so repeated rows such as "Local" "rtp" must carry equal values.
        for (const KeyDefault &d : kDefaults)
            t.insert(lookupKey(QString::fromUtf16(d.section), QString::fromUtf16(d.key)), QString::fromUtf16(d.value));
        return t;
    }();
    return table;
}

bool isGlobal(const QString &section) { return section.compare(QLatin1String("Global"), Qt::CaseInsensitive) == 0; }

} // namespace

// A key without a row gives an empty text, which number() then turns into 0.
QString Settings::defaultValue(const QString &section, const QString &key)
{
    return defaults().value(lookupKey(section, key));
}

// Any section name other than "Global" leads to the local file, a misspelled one too.
IniFile &Settings::fileOf(const QString &section) { return isGlobal(section) ? global : local; }
const IniFile &Settings::fileOf(const QString &section) const { return isGlobal(section) ? global : local; }

QStringList Settings::tableKeys(const QString &section)
{
    QStringList keys;
    for (const KeyDefault &d : kDefaults) {
        const QString key = QString::fromUtf16(d.key);
        // The second test drops repeated rows, so "lsp" and "rtp" of "Local" are listed once.
        if (section.compare(QString::fromUtf16(d.section), Qt::CaseInsensitive) == 0
            && !keys.contains(key, Qt::CaseInsensitive))
            keys << key;
    }
    return keys;
}

// Values already in ini stay untouched. A missing key gets what text() returns, which may come
// from this object's own file and not from the table. Keys without a row, such as "exp" or "left",
// are not added.
void Settings::completeSection(IniFile &ini, const QString &section, const QStringList &skipKeys) const
{
    for (const QString &key : tableKeys(section)) {
        if (!ini.hasKey(section, key) && !skipKeys.contains(key, Qt::CaseInsensitive))
            ini.writeString(section, key, text(section, key));
    }
}

QString Settings::defaultOf(const QString &section, const QString &key) const
{
    // These three depend on the folder of this object, which the static defaultValue() cannot
    // know.
    if (section.compare(QLatin1String("Local"), Qt::CaseInsensitive) == 0
        && QStringList({QStringLiteral("exp"), QStringLiteral("imp"), QStringLiteral("cpy")}).contains(key, Qt::CaseInsensitive))
        return ProgramFolder;
    return defaultValue(section, key);
}

// Paths come back in the notation of the file. With the program folder "/opt/folivo/", the default
// of "Path" is "..\Data\" here and becomes "/opt/folivo/Data/" only through expandPath().
QString Settings::text(const QString &section, const QString &key) const
{
    return fileOf(section).readString(section, key, defaultOf(section, key));
}

int Settings::number(const QString &section, const QString &key) const
{
    // A default that is no decimal number counts as 0, so colors such as "$00FFFFFF" have to be
    // read with text().
    return fileOf(section).readInteger(section, key, defaultOf(section, key).toInt());
}

const QStringList &Settings::filePlaceKeys()
{
    // Keep these in lower case: takeFilePlaces() stores them as they stand, while filePlace() and
    // pendingFilePlace() look up the lowered key.
    static const QStringList keys{QStringLiteral("his"), QStringLiteral("vis"), QStringLiteral("cli"),
                                  QStringLiteral("fhi"), QStringLiteral("pik"), QStringLiteral("usm"),
                                  QStringLiteral("mam"), QStringLiteral("fim"), QStringLiteral("lim")};
    return keys;
}

// Overwrites both copies, so a pending choice that was not stored yet is lost by a second call.
void Settings::takeFilePlaces()
{
    for (const QString &key : filePlaceKeys()) {
        m_places.insert(key, number(QStringLiteral("Local"), key));
        m_pendingPlaces.insert(key, m_places.value(key));
    }
}

void Settings::storePendingFilePlaces()
{
    for (const QString &key : filePlaceKeys()) {
        // Without an earlier takeFilePlaces() the pending copy can lack keys; they are skipped, so
        // no 0 replaces the value in the file.
        if (m_pendingPlaces.contains(key))
            setNumber(QStringLiteral("Local"), key, m_pendingPlaces.value(key));
    }
}

QString Settings::listFolder(const QString &key) const
{
    // A key that was not loaded gives 0: a history then counts as not kept, and any other list
    // goes to the program folder.
    const int place = filePlace(key);
    // the histories: 0 not kept, 1 program folder, 2 data folder
    static const QStringList histories{QStringLiteral("his"), QStringLiteral("vis"), QStringLiteral("cli"),
                                       QStringLiteral("fhi")};
    // Values outside 0 to 2 fall back to the program folder. The default of "his" is 1, thus the
    // program folder, while "pik" with the same 1 means the data folder below.
    if (histories.contains(key, Qt::CaseInsensitive))
        return place == 0 ? QString() : (place == 2 ? DataFolder : ProgramFolder);
    // the menus and the picker: 0 program folder, 1 data folder
    return place == 1 ? DataFolder : ProgramFolder;
}

QString Settings::expandPath(const QString &text) const { return ExpandProgramPath(text, ProgramFolder, DriveRoot); }
QString Settings::collapsePath(const QString &path) const { return CollapseProgramPath(path, ProgramFolder, DriveRoot); }

// Every number except 0 counts as set, so 2 and -1 are true as well.
bool Settings::flag(const QString &section, const QString &key) const { return number(section, key) != 0; }

void Settings::setText(const QString &section, const QString &key, const QString &value)
{
    fileOf(section).writeString(section, key, value);
}

void Settings::setNumber(const QString &section, const QString &key, qint64 value)
{
    fileOf(section).writeInteger(section, key, value);
}

void Settings::setFlag(const QString &section, const QString &key, bool value)
{
    fileOf(section).writeBool(section, key, value);
}

} // namespace folivo

namespace folivo {

// Works on the global INI object in a fixed order: first the texts that must not be empty, then
// the counters, then the two lengths that depend on each other. Several replaced values still give
// a single true.
bool Settings::checkGlobalValues()
{
    const QString g = QStringLiteral("Global");
    bool fired = false;
    // The only way values are replaced here, so that no change goes unreported.
    const auto reset = [&](const QString &key, const QString &value) {
        global.writeString(g, key, value);
        fired = true;
    };
    // Each of these has a default that is not empty, so an empty text can only come from the file,
    // and the reset cures it.
    static const char16_t *const notEmpty[] = {u"dat", u"tim", u"fld", u"tag", u"sep", u"spa", u"lnk", u"id1",
                                               u"id2", u"tik", u"upd", u"upf", u"ups", u"bmk", u"dlm", u"spl"};
    for (const char16_t *k : notEmpty) {
        const QString key = QString::fromUtf16(k);
        if (text(g, key).isEmpty())
            reset(key, defaultValue(g, key));
    }
    // Read in 64 bits so that a value beyond the int range is compared as written: 3000000000 is
    // reset to 0, 2147483600 is kept.
    const qint64 cnt = global.readInt64(g, QStringLiteral("cnt"), 0);
    if (cnt < 0 || cnt > 2147483600)
        reset(QStringLiteral("cnt"), QStringLiteral("0"));
    // Only the lower end is checked for this counter.
    if (global.readInt64(g, QStringLiteral("dct"), 0) < 0)
        reset(QStringLiteral("dct"), QStringLiteral("0"));
    // Must come before the check of "tll", which compares with the corrected value. With "mlk" 1
    // and "tll" 2, "mlk" becomes 3 and then "tll" becomes 50; in the other order "tll" would stay
    // at 2, below "mlk".
    if (number(g, QStringLiteral("mlk")) < 3)
        reset(QStringLiteral("mlk"), QStringLiteral("3"));
    if (number(g, QStringLiteral("tll")) < number(g, QStringLiteral("mlk")))
        reset(QStringLiteral("tll"), QStringLiteral("50"));
    return fired;
}

void Settings::raiseListSizes()
{
    for (const QString &key : {QStringLiteral("smx"), QStringLiteral("hmx"), QStringLiteral("cmx"), QStringLiteral("fmx")}) {
        // A missing key reads as its default 30 and is not written; 4, 0 or a negative number is
        // stored as 5, so later reads through number() need no check of their own.
        if (number(QStringLiteral("Local"), key) < 5)
            setNumber(QStringLiteral("Local"), key, 5);
    }
}

} // namespace folivo
