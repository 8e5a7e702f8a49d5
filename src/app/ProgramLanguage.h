#pragma once
// The program's language. A language file in the program folder ("Folivo."
// and the first two letters of the user's language, "Folivo.DE" on a German
// desktop) makes Folivo German: its own texts and messages, Qt's standard
// texts, the spell checker and the manual. A language file that is itself a
// compiled Qt translation supplies the texts; any other (an empty one will do)
// selects the German translation that comes with the program.

#include <QString>

#include <memory>

class QTranslator;

namespace folivo {

// The language file of the user's language exists in programFolder.
bool LanguageFilePresent(const QString &programFolder);

// The folder of the translations installed with the program:
// share/folivo/translations/ beside the executable's bin/ folder.
QString InstalledTranslationsFolder();

// While it lives, the German texts are installed when the language file is there.
class ProgramLanguage final {
public:
    ProgramLanguage(const QString &programFolder, const QString &translationsFolder);
    ~ProgramLanguage();
    ProgramLanguage(const ProgramLanguage &) = delete;
    ProgramLanguage &operator=(const ProgramLanguage &) = delete;

    // German texts are in place.
    bool german() const { return m_german; }

private:
    std::unique_ptr<QTranslator> m_own;
    std::unique_ptr<QTranslator> m_qt;
    bool m_german = false;
};

} // namespace folivo
