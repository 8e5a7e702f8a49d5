/*
 * Finds the language file from the user's locale and, when it exists, installs up to two
 * translators: one for the program's texts and one for Qt's own. The object keeps both alive and
 * takes them out again at its end, so it has to be created after the application object and
 * outlive the windows.
 */
#include "app/ProgramLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace folivo {

namespace {

QString languageFile(const QString &programFolder)
{
    // QLocale() is the system's unless the program (or a test) chose another
    const QString language = QLocale().name().left(2).toUpper();
    if (language.isEmpty() || language == u"C"_s)
        return QString();
    // The name is appended directly, so programFolder must end in "/": "de_DE" and "/opt/folivo/"
    // give "/opt/folivo/Folivo.DE".
    return programFolder + u"Folivo."_s + language;
}

} // namespace

bool LanguageFilePresent(const QString &programFolder)
{
    const QString file = languageFile(programFolder);
    return !file.isEmpty() && QFileInfo(file).isFile();
}

QString InstalledTranslationsFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + u"/../share/folivo/translations"_s) + u'/';
}

ProgramLanguage::ProgramLanguage(const QString &programFolder, const QString &translationsFolder)
{
    if (!LanguageFilePresent(programFolder))
        return;
    m_german = true;
    m_own = std::make_unique<QTranslator>();
    // A file that is no compiled translation fails the first load, and only then is the supplied
    // one tried.
    if (m_own->load(languageFile(programFolder)) || m_own->load(translationsFolder + u"folivo_de.qm"_s))
        QCoreApplication::installTranslator(m_own.get());
    else
        m_own.reset();
    // the standard buttons and dialogs of Qt itself
    m_qt = std::make_unique<QTranslator>();
    if (m_qt->load(QLocale(QLocale::German, QLocale::Germany), u"qtbase"_s, u"_"_s,
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(m_qt.get());
    else
        m_qt.reset();
}

ProgramLanguage::~ProgramLanguage()
{
    // The application does not own installed translators.
    if (m_own)
        QCoreApplication::removeTranslator(m_own.get());
    if (m_qt)
        QCoreApplication::removeTranslator(m_qt.get());
}

} // namespace folivo
