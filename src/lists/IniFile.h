#pragma once
// An INI file held in memory: sections in brackets, key=value lines. Sections and
// keys compare without case, values are taken exactly as they stand (no quotes,
// no escapes). Unknown sections and keys are kept, so a program that does not use
// a key yet writes it back unchanged; so are comments, lines that are no key=value
// pair and repeated keys (only the first of them counts), so that a hand-edited
// file loses nothing. A section that appears twice is merged into the first.
// Written as UTF-8 through the safe replace; a UTF-16 file with a byte order mark
// is read too.

#include <QString>
#include <QStringList>

#include <vector>

namespace folivo {

class IniFile final {
public:
    IniFile() = default;

    // A missing file loads as empty and succeeds; an unreadable one fails and
    // leaves the object empty.
    bool load(const QString &path, QString *error = nullptr);
    bool save(const QString &path, QString *error = nullptr) const;
    void parse(const QString &text);
    QString toText() const;

    bool hasSection(const QString &section) const;
    bool hasKey(const QString &section, const QString &key) const;
    // Missing key: the default. Present with an empty value: empty.
    QString readString(const QString &section, const QString &key, const QString &defaultValue = QString()) const;
    // Missing, empty or not a number: the default. "$" starts a hexadecimal number.
    int readInteger(const QString &section, const QString &key, int defaultValue) const;
    qint64 readInt64(const QString &section, const QString &key, qint64 defaultValue) const;
    // Any integer other than 0 is true.
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;

    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, qint64 value);
    void writeBool(const QString &section, const QString &key, bool value);

    // Writes every key of other's section into this one, except the keys named in
    // skipKeys (compared without case); keys that only this file has stay.
    void copySectionFrom(const IniFile &other, const QString &section, const QStringList &skipKeys = {});

    void deleteKey(const QString &section, const QString &key);
    void eraseSection(const QString &section);
    QStringList sections() const;
    QStringList keys(const QString &section) const;

private:
    // An entry with an empty key is a line kept as it stood (comment, garbage,
    // a repeated key).
    struct Entry {
        QString key;
        QString value;
    };
    struct Section {
        QString name;
        std::vector<Entry> entries;
    };
    const Section *findSection(const QString &name) const;
    Section &sectionForWrite(const QString &name);
    const Entry *findEntry(const QString &section, const QString &key) const;

    QStringList m_preamble; // lines before the first section, kept as they stood
    std::vector<Section> m_sections;
};

} // namespace folivo
