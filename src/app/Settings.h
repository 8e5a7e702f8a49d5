#pragma once
// The settings of the program in memory: the resolved folders, the local
// settings file ("Folivo.ini" in the program folder) and "Global.cfg" in the data
// folder. Values are read by section and key; a key that is missing takes its
// default from the table of defaults, so every caller gets the same default.
// Unknown keys stay in the INI objects and are written back unchanged.

#include "lists/IniFile.h"

#include <QString>

namespace folivo {

class Settings final {
public:
    // Folders, each ending in "/".
    QString ProgramFolder;
    QString DataFolder;
    QString FilesFolder;
    QString TempFolder;
    QString HomeStack = QStringLiteral("Home");

    IniFile local;  // sections "Basic", "Window", "View", "Files", "Local", "Fnt1".."Fnt5", "Color"
    IniFile global; // section "Global"

    // The section "Global" lives in Global.cfg, every other one in the local file.
    QString text(const QString &section, const QString &key) const;
    int number(const QString &section, const QString &key) const;
    bool flag(const QString &section, const QString &key) const;
    void setText(const QString &section, const QString &key, const QString &value);
    void setNumber(const QString &section, const QString &key, qint64 value);
    void setFlag(const QString &section, const QString &key, bool value);

    static QString defaultValue(const QString &section, const QString &key);

    bool StackFolderIsData(const QString &stackFolder) const { return stackFolder == DataFolder; }

    QString localFile() const { return ProgramFolder + QStringLiteral("Folivo.ini"); }
    QString globalFile() const { return DataFolder + QStringLiteral("Global.cfg"); }

    // "net": 0 off, 1 only temporary stacks, 2 all stacks.
    int LockMode() const { return number(QStringLiteral("Global"), QStringLiteral("net")); }

private:
    IniFile &fileOf(const QString &section);
    const IniFile &fileOf(const QString &section) const;
};

} // namespace folivo
