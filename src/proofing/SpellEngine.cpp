/*
 * Finds a language's dictionary files and wraps Hunspell around them. FindDictionary picks the
 * pair of files from a folder list such as the one DictionaryFolders builds, and open turns a pair
 * into an engine that a static table keeps until the process ends. Words go in through encode and
 * suggestions come back through decode, both following the encoding noted when the dictionary was
 * opened.
 */
#include "proofing/SpellEngine.h"

#include <hunspell.hxx>

#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace folivo {

// Has to stand here, where Hunspell is a complete type, or the unique_ptr could not delete it.
SpellEngine::~SpellEngine() = default;

std::shared_ptr<const SpellEngine> SpellEngine::open(const QString &affPath, const QString &dicPath)
{
    // a large dictionary takes a noticeable moment to read: once per process
    static QHash<QString, std::shared_ptr<const SpellEngine>> opened;
    const QString key = affPath + QLatin1Char('\n') + dicPath;
    if (auto it = opened.constFind(key); it != opened.cend())
        return *it;
    // A failure is not stored in the table, so files that turn up later are found by the next
    // call.
    if (!QFileInfo(affPath).isReadable() || !QFileInfo(dicPath).isReadable())
        return nullptr;
    std::shared_ptr<SpellEngine> engine(new SpellEngine);
    engine->m_hunspell = std::make_unique<Hunspell>(QFile::encodeName(affPath).constData(),
                                                    QFile::encodeName(dicPath).constData());
    const QString encoding = QString::fromStdString(engine->m_hunspell->get_dict_encoding()).toUpper();
    // Hunspell's dictionaries are UTF-8 or one of the ISO 8859 sets; Latin-1
    // stands in for the others, whose letters outside it are not checked
    engine->m_utf8 = encoding == QLatin1String("UTF-8") || encoding.isEmpty();
    opened.insert(key, engine);
    return engine;
}

std::string SpellEngine::encode(const QString &word) const
{
    return m_utf8 ? word.toStdString() : word.toLatin1().toStdString();
}

QString SpellEngine::decode(const std::string &bytes) const
{
    return m_utf8 ? QString::fromStdString(bytes) : QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
}

bool SpellEngine::spell(const QString &word) const { return m_hunspell->spell(encode(word)); }

QStringList SpellEngine::suggest(const QString &word) const
{
    QStringList out;
    for (const std::string &s : m_hunspell->suggest(encode(word)))
        out << decode(s);
    return out;
}

DictionaryFiles FindDictionary(const QString &language, const QStringList &folders)
{
    // Both files must lie in the same folder: an .aff in one and a .dic in the next do not make a
    // pair.
    for (QString folder : folders) {
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        const QString aff = folder + language + QStringLiteral(".aff");
        const QString dic = folder + language + QStringLiteral(".dic");
        if (QFileInfo::exists(aff) && QFileInfo::exists(dic))
            return {aff, dic};
    }
    return {};
}

QStringList DictionaryFolders(const QString &programFolder)
{
    QStringList folders{programFolder + QStringLiteral("Spell/")};
    // A variable that is set but empty still shuts out the system folders: the split gives no
    // parts, and only the program's folder is left.
    if (qEnvironmentVariableIsSet("FOLIVO_DICTIONARIES")) {
        for (const QString &f : qEnvironmentVariable("FOLIVO_DICTIONARIES").split(QLatin1Char(':'), Qt::SkipEmptyParts))
            folders << f;
    } else {
        folders << QStringLiteral("/usr/share/hunspell/") << QStringLiteral("/usr/share/myspell/dicts/")
                << QStringLiteral("/usr/share/myspell/");
    }
    return folders;
}

QString DictionaryPackage(const QString &language)
{
    // "de_DE" becomes "hunspell-de-de".
    return QStringLiteral("hunspell-") + language.toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
}

} // namespace folivo
