#pragma once
// A Hunspell dictionary, opened once per process and shared: it is never
// changed after opening (the user's own words and "Ignore all" are kept by
// SpellChecker), so every window and test that asks for the same files gets
// the same engine.

#include <QString>
#include <QStringList>

#include <memory>

class Hunspell;

namespace folivo {

class SpellEngine final {
public:
    ~SpellEngine();
    SpellEngine(const SpellEngine &) = delete;
    SpellEngine &operator=(const SpellEngine &) = delete;

    // The engine of the ".aff" and ".dic" files; null when either is missing
    // or cannot be read.
    static std::shared_ptr<const SpellEngine> open(const QString &affPath, const QString &dicPath);

    bool spell(const QString &word) const;
    QStringList suggest(const QString &word) const;

private:
    SpellEngine() = default;
    std::string encode(const QString &word) const;
    QString decode(const std::string &bytes) const;
    std::unique_ptr<Hunspell> m_hunspell;
    bool m_utf8 = true;
};

// The dictionary files of a language ("en_US", "de_DE").
struct DictionaryFiles {
    QString aff;
    QString dic;
    bool found() const { return !aff.isEmpty(); }
};
// The first folder that holds both files of the language.
DictionaryFiles FindDictionary(const QString &language, const QStringList &folders);
// Where dictionaries are looked for: the "Spell" folder of the program (a
// dictionary put there wins), then the folders of the environment variable
// FOLIVO_DICTIONARIES (separated by ":") when it is set, else the system's
// Hunspell folders.
QStringList DictionaryFolders(const QString &programFolder);
// The Debian package that brings the language's dictionary.
QString DictionaryPackage(const QString &language);

} // namespace folivo
