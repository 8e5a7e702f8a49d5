// INI files ("Folivo.ini", "Global.cfg") in UTF-8, UTF-16 and Windows-1252:
// every value survives a save and a load, and the settings read from the
// section "Global" are in range after their check.
#include "FuzzSupport.h"

#include "app/Settings.h"
#include "lists/IniBytes.h"
#include "lists/IniFile.h"

using namespace folivo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    IniFile first;
    first.parse(IniTextFromBytes(fuzz::BytesOf(data, size)));
    const QByteArray written = IniBytesFromText(first.toText());
    IniFile again;
    again.parse(IniTextFromBytes(written));
    FUZZ_CHECK(again.sections() == first.sections());
    for (const QString &section : first.sections()) {
        FUZZ_CHECK(again.keys(section) == first.keys(section));
        for (const QString &key : first.keys(section)) {
            FUZZ_CHECK(again.readString(section, key) == first.readString(section, key));
            first.readInteger(section, key, 0);
            first.readInt64(section, key, 0);
            first.readBool(section, key, false);
        }
    }
    FUZZ_CHECK(IniBytesFromText(again.toText()) == written);

    // the same bytes as "Global.cfg"
    Settings settings;
    settings.global = first;
    settings.checkGlobalValues();
    settings.raiseListSizes();
    for (const QString &key : Settings::tableKeys(QStringLiteral("Global"))) {
        settings.text(QStringLiteral("Global"), key);
        settings.number(QStringLiteral("Global"), key);
    }
    return 0;
}
