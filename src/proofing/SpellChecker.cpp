/*
 * Decides whether a word is misspelt by asking, in this order, the options, the user's own words
 * and the dictionary, and keeps each verdict until something it rests on changes. A change to the
 * dictionary, the options or the own words ends in forget, which empties the verdicts and raises
 * the revision. m_personal is the list that goes to the file, while m_own also holds the words
 * ignored for the session and is what the check looks at. Free functions read and write the
 * options and the word list.
 */
#include "proofing/SpellChecker.h"

#include "lists/IniFile.h"
#include "store/StackFile.h"

#include <QFile>

namespace folivo {

namespace {
const QString kSection = QStringLiteral("Spell");
}

SpellOptions ReadSpellOptions(const QString &path)
{
    SpellOptions options;
    IniFile ini;
    if (!QFile::exists(path) || !ini.load(path))
        return options;
    options.language = ini.readString(kSection, QStringLiteral("Language")).trimmed();
    options.ignoreCapitals = ini.readBool(kSection, QStringLiteral("IgnoreCapitals"), true);
    options.ignoreDigits = ini.readBool(kSection, QStringLiteral("IgnoreDigits"), true);
    return options;
}

bool WriteSpellOptions(const QString &path, const SpellOptions &options, QString *error)
{
    IniFile ini;
    // Loaded first so that other settings in the file are still there when the whole object is
    // saved.
    if (QFile::exists(path))
        ini.load(path);
    ini.writeString(kSection, QStringLiteral("Language"), options.language);
    ini.writeBool(kSection, QStringLiteral("IgnoreCapitals"), options.ignoreCapitals);
    ini.writeBool(kSection, QStringLiteral("IgnoreDigits"), options.ignoreDigits);
    return ini.save(path, error);
}

QString SpellLanguage(const SpellOptions &options, bool german)
{
    if (!options.language.isEmpty())
        return options.language;
    return german ? QStringLiteral("de_DE") : QStringLiteral("en_US");
}

QString PersonalWordsFile(const QString &programFolder)
{
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = QStringLiteral("user");
    // The folder must end with a slash, as none is added: "/opt/app/" with USER unset gives
    // "/opt/app/Spell/user_sp.txt".
    return programFolder + QStringLiteral("Spell/") + user + QStringLiteral("_sp.txt");
}

QStringList ReadPersonalWords(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList words;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        // Trimming also takes off the carriage return of a Windows line end. A repeated word keeps
        // its first place.
        const QString word = line.trimmed();
        if (!word.isEmpty() && !words.contains(word))
            words << word;
    }
    return words;
}

bool WritePersonalWords(const QString &path, const QStringList &words, QString *error)
{
    QByteArray bytes;
    for (const QString &w : words)
        bytes += w.toUtf8() + '\n';
    return WriteFileSafely(path, bytes, error);
}

bool SpellChecker::open(const QString &language, const QStringList &folders)
{
    m_language = language;
    const DictionaryFiles files = FindDictionary(language, folders);
    m_engine = files.found() ? SpellEngine::open(files.aff, files.dic) : nullptr;
    forget();
    return m_engine != nullptr;
}

void SpellChecker::setOptions(bool ignoreCapitals, bool ignoreDigits)
{
    m_ignoreCapitals = ignoreCapitals;
    m_ignoreDigits = ignoreDigits;
    forget();
}

void SpellChecker::setPersonalFile(const QString &path)
{
    m_personalFile = path;
    m_personal = ReadPersonalWords(path);
    for (const QString &w : std::as_const(m_personal))
        m_own.insert(w);
    forget();
}

bool SpellChecker::addWord(const QString &word, QString *error)
{
    if (word.isEmpty())
        return true;
    m_own.insert(word);
    forget();
    // Tested against the list and not m_own, so that a word so far only ignored still goes into
    // the list and the file.
    if (m_personal.contains(word))
        return true;
    m_personal << word;
    return m_personalFile.isEmpty() || WritePersonalWords(m_personalFile, m_personal, error);
}

// Goes by the personal list alone: a word that was only ignored is not found there and stays
// accepted.
bool SpellChecker::removeWord(const QString &word, QString *error)
{
    if (!m_personal.removeAll(word))
        return true;
    m_own.remove(word);
    forget();
    return m_personalFile.isEmpty() || WritePersonalWords(m_personalFile, m_personal, error);
}

void SpellChecker::ignoreAll(const QString &word)
{
    m_own.insert(word);
    forget();
}

void SpellChecker::forget()
{
    m_verdicts.clear();
    ++m_revision;
}

bool SpellChecker::isUnchecked(QStringView word) const
{
    return (m_ignoreCapitals && IsWordInCapitals(word)) || (m_ignoreDigits && HasDigit(word));
}

// With "folivo" as own word, "Folivo" matches by its lowered first letter and "FOLIVO" by the scan
// without case, but "FoLivo" matches neither way. The scan walks the whole set, so it is kept for
// words in capitals.
bool SpellChecker::isOwnWord(const QString &word) const
{
    if (m_own.contains(word))
        return true;
    // "Folivo" known also at the start of a sentence and in capitals
    if (!word.isEmpty() && word.at(0).isUpper()) {
        QString lowerFirst = word;
        lowerFirst[0] = lowerFirst.at(0).toLower();
        if (m_own.contains(lowerFirst))
            return true;
        if (IsWordInCapitals(word)) {
            for (const QString &own : m_own) {
                if (own.compare(word, Qt::CaseInsensitive) == 0)
                    return true;
            }
        }
    }
    return false;
}

// An empty result means that the word has no verdict yet; isMisspelt works it out and stores it.
std::optional<bool> SpellChecker::knownVerdict(const QString &word) const
{
    if (!m_engine)
        return false;
    if (auto it = m_verdicts.constFind(word); it != m_verdicts.cend())
        return *it;
    return std::nullopt;
}

bool SpellChecker::isMisspelt(const QString &word)
{
    if (!m_engine)
        return false;
    if (auto it = m_verdicts.constFind(word); it != m_verdicts.cend())
        return *it;
    const bool misspelt = !isUnchecked(word) && !isOwnWord(word) && !m_engine->spell(word);
    m_verdicts.insert(word, misspelt);
    return misspelt;
}

QStringList SpellChecker::suggestions(const QString &word) const
{
    return m_engine ? m_engine->suggest(word) : QStringList();
}

// A word that runs past end stops the search: in "teh cat" with end 2 the first word covers 0 to
// 3, so nothing is found. A negative end stands for the end of the text.
WordSpan SpellChecker::nextMisspelt(QStringView text, qsizetype from, qsizetype end)
{
    if (end < 0 || end > text.size())
        end = text.size();
    qsizetype at = from;
    while (at < end) {
        const WordSpan w = NextWord(text, at);
        if (w.length == 0 || w.start + w.length > end)
            break;
        if (isMisspelt(text.mid(w.start, w.length).toString()))
            return w;
        at = w.start + w.length;
    }
    return {};
}

} // namespace folivo
