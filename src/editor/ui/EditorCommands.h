#pragma once
// The cycle of the note editor `TnTRichEditURL1`: entering it, typing (auto
// indent, Escape), the caret and insert mode in the status bar, and leaving it,
// which writes a changed note back into the open stack. Also the editor's own
// commands "Find", "Reload note", "Undo" and "Special characters".

#include "workbench/EditorPort.h"

#include <QObject>
#include <QString>

namespace folivo {

class VisitsCommands;
class Workbench;

class EditorCommands final : public QObject, public EditorPort {
    Q_OBJECT
public:
    EditorCommands(Workbench &workbench, VisitsCommands &visits);

    void registerCommands();

    void enterEditor() override;
    void leaveEditor() override;
    void storeEditor() override;
    void insertAtCaret(const QString &text) override;
    void findNext() override { miFindNextClick(); }
    void startNewNote() override;
    void caretToStart() override;

    // The first change after entering: the note counts as changed.
    void editorChange();
    void keyPress(int key, Qt::KeyboardModifiers modifiers);
    void keyUp(int key, Qt::KeyboardModifiers modifiers);
    void click();
    void doubleClick();

    void miFindNextClick();
    void miNeuLadenClick();
    void miUndo1Click();
    void Show1Click();

signals:
    // With "auk" on, a note was just written back: its auto correction is due.
    void autoCorrectionDue(int noteIndex);
    // Esc with "asc" on and a change not yet checked: the spell check of the
    // whole editor is due (only asked for when something checks spelling).
    void spellCheckDue();
    // The editor was left and its note written back.
    void editorLeft();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Replaces the editor text without counting it as the user's change.
    void replaceTextQuietly(const QString &text);
    void showCaretPosition();
    void writeBack();
    int lineCount() const;
    bool setting(const char *key) const;
    Workbench &f;
    VisitsCommands &m_visits;
    bool m_leaving = false;
    bool m_quiet = false;
};

} // namespace folivo
