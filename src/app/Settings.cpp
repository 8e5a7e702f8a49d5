#include "app/Settings.h"

#include <QHash>

namespace folivo {

namespace {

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
};

QString lookupKey(const QString &section, const QString &key)
{
    return section.toLower() + QLatin1Char('/') + key.toLower();
}

const QHash<QString, QString> &defaults()
{
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> t;
        for (const KeyDefault &d : kDefaults)
            t.insert(lookupKey(QString::fromUtf16(d.section), QString::fromUtf16(d.key)), QString::fromUtf16(d.value));
        return t;
    }();
    return table;
}

bool isGlobal(const QString &section) { return section.compare(QLatin1String("Global"), Qt::CaseInsensitive) == 0; }

} // namespace

QString Settings::defaultValue(const QString &section, const QString &key)
{
    return defaults().value(lookupKey(section, key));
}

IniFile &Settings::fileOf(const QString &section) { return isGlobal(section) ? global : local; }
const IniFile &Settings::fileOf(const QString &section) const { return isGlobal(section) ? global : local; }

QString Settings::text(const QString &section, const QString &key) const
{
    return fileOf(section).readString(section, key, defaultValue(section, key));
}

int Settings::number(const QString &section, const QString &key) const
{
    return fileOf(section).readInteger(section, key, defaultValue(section, key).toInt());
}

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
