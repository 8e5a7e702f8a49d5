#pragma once
// What the program asks about spelling: is a word misspelt, what could it be.
// It joins the dictionary of the chosen language with the user's own words (the
// personal word list in the "Spell" folder, UTF-8, one word a line), the words
// "Ignore all" skipped in this session, and the options that leave words in
// capitals or with digits unchecked. Verdicts are remembered per word, so a long
// note with the same words again and again asks the dictionary once per word.

#include "proofing/SpellEngine.h"
#include "proofing/SpellWords.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace folivo {

struct SpellOptions {
    QString language; // "en_US", "de_DE"; empty: the program's language
    bool ignoreCapitals = true;
    bool ignoreDigits = true;
    bool operator==(const SpellOptions &) const = default;
};
// The options file "Spell.cfg" (INI, section "Spell"); defaults for a missing file.
SpellOptions ReadSpellOptions(const QString &path);
bool WriteSpellOptions(const QString &path, const SpellOptions &options, QString *error = nullptr);

// The language a check uses: the chosen one, else German with the language file.
QString SpellLanguage(const SpellOptions &options, bool german);

// The personal word list file of the user running the program.
QString PersonalWordsFile(const QString &programFolder);
// One word a line; blank lines and blanks around words are dropped.
QStringList ReadPersonalWords(const QString &path);
bool WritePersonalWords(const QString &path, const QStringList &words, QString *error = nullptr);

class SpellChecker final {
public:
    // Opens the language's dictionary from the folders; false when it is not
    // there (then every word counts as correct).
    bool open(const QString &language, const QStringList &folders);
    bool isOpen() const { return m_engine != nullptr; }
    const QString &language() const { return m_language; }

    void setOptions(bool ignoreCapitals, bool ignoreDigits);

    // The personal words, as read or changed; addWord and removeWord write the
    // file at once (false with the error when that failed; the word is then
    // still known or gone for this session).
    void setPersonalFile(const QString &path);
    const QStringList &personalWords() const { return m_personal; }
    bool addWord(const QString &word, QString *error = nullptr);
    bool removeWord(const QString &word, QString *error = nullptr);
    void ignoreAll(const QString &word);

    bool isMisspelt(const QString &word);
    // The remembered verdict, without asking the dictionary.
    std::optional<bool> knownVerdict(const QString &word) const;
    QStringList suggestions(const QString &word) const;
    // The first misspelt word of text that starts at or after from, and before
    // end; length 0 when there is none.
    WordSpan nextMisspelt(QStringView text, qsizetype from, qsizetype end = -1);

    // Changes whenever a word's verdict may have changed.
    int revision() const { return m_revision; }

private:
    bool isUnchecked(QStringView word) const;
    bool isOwnWord(const QString &word) const;
    void forget();
    std::shared_ptr<const SpellEngine> m_engine;
    QString m_language;
    bool m_ignoreCapitals = true;
    bool m_ignoreDigits = true;
    QString m_personalFile;
    QStringList m_personal;
    QSet<QString> m_own; // personal and ignored words
    QHash<QString, bool> m_verdicts;
    int m_revision = 0;
};

} // namespace folivo
