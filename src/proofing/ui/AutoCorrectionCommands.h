#pragma once
// Auto correction: the rules of "AutoCorr.fvl" applied to the edited note after
// editing (with "auk" on) and by "&Auto correction" (Ctrl+F6), and to the text
// the search hotkeys take.

#include "proofing/AutoCorrection.h"

#include <QObject>
#include <QString>

namespace folivo {

class EditorCommands;
class ListEditorCommands;
class Workbench;

class AutoCorrectionCommands final : public QObject {
    Q_OBJECT
public:
    AutoCorrectionCommands(Workbench &workbench, EditorCommands &editor, ListEditorCommands &listEditor);

    void registerCommands();

    // Reads "AutoCorr.fvl" of the data folder again (at start and after the
    // list editor closed); a file that cannot be read keeps the old rules.
    void loadRules();
    // All rules applied to one note of the open stack, which is then shown
    // again; no other note changes.
    void ApplyAutoCorrection(int note);
    // "&Auto correction": the edited note written back, then corrected.
    void miAutocorrectionClick();
    // The text of a search hotkey: corrected when "auk" is on, else as it is.
    QString correctHotkeyText(const QString &text) const;

    const AutoCorrection &rules() const { return m_rules; }

private:
    Workbench &f;
    AutoCorrection m_rules;
};

} // namespace folivo
