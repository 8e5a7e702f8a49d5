#pragma once
// The settings of the program in memory: the resolved folders, the local
// settings file ("Folivo.ini" in the program folder) and "Global.cfg" in the data
// folder. Values are read by section and key; a key that is missing takes its
// default from the table of defaults, so every caller gets the same default.
// Unknown keys stay in the INI objects and are written back unchanged.

#include "lists/IniFile.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace folivo {

class Settings final {
public:
    // Folders, each ending in "/".
    QString ProgramFolder;
    QString DataFolder;
    QString FilesFolder;
    QString TempFolder;
    QString HomeStack = QStringLiteral("Home");
    // The root of the file system that holds ProgramFolder ("%usb%").
    QString DriveRoot = QStringLiteral("/");
    // The data folder chosen in the settings dialog; differs from DataFolder
    // only until the restart it asks for.
    QString ConfiguredDataFolder;
    // The language file "Folivo.DE" was found: German texts, spell checker and help.
    bool German = false;
    // "Global.cfg" or the local settings file existed but could not be read: it
    // is not overwritten at the end.
    bool localUnreadable = false;
    bool globalUnreadable = false;

    // The file-place keys: where a list file is read and written. The values in
    // effect are read once at start; the settings dialog changes the pending ones,
    // which are written at the end and take effect at the next start.
    static const QStringList &filePlaceKeys();
    int filePlace(const QString &key) const { return m_places.value(key.toLower()); }
    int pendingFilePlace(const QString &key) const { return m_pendingPlaces.value(key.toLower()); }
    void setPendingFilePlace(const QString &key, int value) { m_pendingPlaces.insert(key.toLower(), value); }
    // Reads the file-place keys from the "Local" section into both copies.
    void takeFilePlaces();
    // Writes the pending file-place keys into the "Local" section.
    void storePendingFilePlaces();
    // The folder of a list file by its file-place key; empty when the list is not
    // kept ("his", "vis", "cli", "fhi" 0).
    QString listFolder(const QString &key) const;

    IniFile local;  // sections "Basic", "Window", "View", "Files", "Local", "Fnt1".."Fnt5", "Color"
    IniFile global; // section "Global"

    // The section "Global" lives in Global.cfg, every other one in the local file.
    QString text(const QString &section, const QString &key) const;
    int number(const QString &section, const QString &key) const;
    bool flag(const QString &section, const QString &key) const;
    void setText(const QString &section, const QString &key, const QString &value);
    void setNumber(const QString &section, const QString &key, qint64 value);
    void setFlag(const QString &section, const QString &key, bool value);

    // The table default; "exp", "imp" and "cpy" default to the program folder.
    QString defaultOf(const QString &section, const QString &key) const;
    static QString defaultValue(const QString &section, const QString &key);
    // The keys of a section that the table of defaults knows, in table order.
    static QStringList tableKeys(const QString &section);
    // Writes into ini every table key of the section that ini lacks, with the
    // value in effect, so that a saved file lists every setting.
    void completeSection(IniFile &ini, const QString &section, const QStringList &skipKeys = {}) const;

    // Replaces wrong values of "Global.cfg" by their defaults; true when at least
    // one was replaced (the caller warns once).
    bool checkGlobalValues();
    // "smx", "hmx", "cmx", "fmx": a list size below 5 is read as 5.
    void raiseListSizes();

    // "../" and "%usb%" notation of the settings files.
    QString expandPath(const QString &text) const;
    QString collapsePath(const QString &path) const;

    bool StackFolderIsData(const QString &stackFolder) const { return stackFolder == DataFolder; }

    QString localFile() const { return ProgramFolder + QStringLiteral("Folivo.ini"); }
    QString globalFile() const { return DataFolder + QStringLiteral("Global.cfg"); }

    // "net": 0 off, 1 only temporary stacks, 2 all stacks.
    int LockMode() const { return number(QStringLiteral("Global"), QStringLiteral("net")); }

private:
    QHash<QString, int> m_places;
    QHash<QString, int> m_pendingPlaces;
    IniFile &fileOf(const QString &section);
    const IniFile &fileOf(const QString &section) const;
};

} // namespace folivo
