#pragma once
// What controllers ask of the note editor `TnTRichEditURL1` (implemented by
// `EditorCommands`): entering and leaving it, storing the edited note, text at
// the caret, the find in the note and a new note.

#include <QString>

namespace folivo {

class EditorPort {
public:
    // The steps of entering the editor (caret, insert mode, undo), also when no
    // focus change reaches it.
    virtual void enterEditor() = 0;
    // Leaving the editor: a changed note is written back into the open stack.
    virtual void leaveEditor() = 0;
    // Focus to the notes list and the edited note written back, also when no
    // focus change reaches the editor (no active window).
    virtual void storeEditor() = 0;
    // Puts text in at the caret; in overwrite mode it replaces as many
    // characters after the caret.
    virtual void insertAtCaret(const QString &text) = 0;
    // "Find": the next place of `SearchTerm` in the note, selected.
    virtual void findNext() = 0;
    // The note being edited is written back, then the empty editor takes the
    // focus for a new note.
    virtual void startNewNote() = 0;
    // The caret to the start of the note, nothing selected.
    virtual void caretToStart() = 0;

protected:
    ~EditorPort() = default;
};

} // namespace folivo
