#pragma once
// Spell checking of the note editor: "&Spell checker" (Ctrl+F7) checks the
// selection or the whole note in the check window, which changes the editor
// text in place; the check after editing ("asc"); "&Options"; the end-of-check
// message switch; and the underlining of misspelt words while typing.

#include "proofing/SpellChecker.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QTextCursor>

#include <memory>

namespace folivo {

class EditorCommands;
class SpellCheckDialog;
class SpellHighlighter;
class Workbench;

// The end-of-check message.
inline const QString kSpellCheckEnd = QStringLiteral("The spell check is complete.");
inline const QString kSpellCheckEndGerman = QStringLiteral("Die Rechtschreibprüfung ist abgeschlossen.");

class SpellCommands final : public QObject {
    Q_OBJECT
public:
    SpellCommands(Workbench &workbench, EditorCommands &editor);
    ~SpellCommands() override;

    void registerCommands();

    // "&Spell checker": the check with the end message as "Message: Spell check
    // end" says.
    void miSpellcheckClick();
    // "&Options" of the spell check.
    void miSpellOptClick();
    // Starts the check of the editor's selection, or of its whole text from the
    // start; quiet leaves out the end message.
    void SpellCheck(bool quiet);

    // Opens the dictionary of the language in effect when it is not open yet;
    // false when it is missing (with showMessage the user is told which
    // package brings it).
    bool ensureDictionary(bool showMessage);

    bool checking() const { return m_active; }
    SpellCheckDialog *checkDialog() const { return m_dialog; }
    SpellChecker &checker() { return m_checker; }
    SpellHighlighter *highlighter() const { return m_highlighter; }
    QString optionsFile() const;

signals:
    // A check ended (cancelled: by "Cancel", Esc or another note shown).
    void checkFinished(bool cancelled);

private:
    void next();
    void change(const QString &replacement, bool all);
    void skip();
    void markChanged();
    void finish(bool cancelled);
    // The word the window shows is still where it was; otherwise the search
    // starts again from there.
    bool wordStillThere();
    qsizetype checkEnd() const;

    Workbench &f;
    SpellChecker m_checker;
    SpellOptions m_options;
    bool m_optionsRead = false;
    QString m_triedLanguage;
    SpellCheckDialog *m_dialog = nullptr;
    SpellHighlighter *m_highlighter = nullptr;

    // the running check
    bool m_active = false;
    bool m_quiet = false;
    bool m_changed = false;
    bool m_ownEdit = false;
    bool m_wholeText = true;
    int m_note = -1;
    int m_documentLength = 0;
    int m_shownAt = 0;   // where the word shown started
    int m_shownEnd = 0;  // and where the selection checked ended then
    QTextCursor m_from;  // where the search goes on
    QTextCursor m_end;   // the end of the selection checked
    QTextCursor m_word;  // the misspelt word shown
    QHash<QString, QString> m_changeAll;
};

} // namespace folivo
