#pragma once
// The cycle of the note editor `TnTRichEditURL1`: entering it, typing (auto
// indent, Escape), the caret and insert mode in the status bar, and leaving it,
// which writes a changed note back into the open stack. Also the editor's own
// commands "Find", "Reload note", "Undo" and "Special characters".

#include "workbench/EditorPort.h"

#include <QObject>
#include <QString>

#include <functional>

namespace folivo {

class TForm1;

class EditorCommands final : public QObject, public EditorPort {
    Q_OBJECT
public:
    explicit EditorCommands(TForm1 &form);

    void registerCommands();

    void enterEditor() override;
    void leaveEditor() override;
    void storeEditor() override;
    void insertAtCaret(const QString &text) override;
    void findNext() override { miFindNextClick(); }
    void startNewNote() override;
    void editorChange();
    void keyPress(int key, Qt::KeyboardModifiers modifiers);
    void keyUp(int key, Qt::KeyboardModifiers modifiers);
    void click();
    void doubleClick();

    void miFindNextClick();
    void miNeuLadenClick();
    void miUndo1Click();
    void Show1Click();

    // Places other parts fill in.
    std::function<void(int noteIndex)> autoCorrect;        // the auto correction run
    std::function<void()> spellCheckEditor;                // whole editor, no end message
    std::function<void(int noteIndex)> recordVisit;        // `RecordVisit`
    std::function<void()> shiftVisitsForInsertAtTop;       // `ShiftVisitsForInsertAtTop`
    std::function<void(int noteIndex, const QString &title)> visitForNewNote; // entry 0 of `LastVisits`
    std::function<void(const QString &title)> renameVisitHead; // title of `LastVisits` entry 0
    std::function<void()> afterLeaveSync;                  // the file-link synchronization, when active
    std::function<void(const QString &link, Qt::KeyboardModifiers modifiers)> activateLink; // `ActivateLink`

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Replaces the editor text without counting it as the user's change.
    void replaceTextQuietly(const QString &text);
    void showCaretPosition();
    void writeBack();
    int lineCount() const;
    bool setting(const char *key) const;
    TForm1 &f;
    bool m_leaving = false;
    bool m_quiet = false;
};

} // namespace folivo
