#pragma once
// What the editor knows about the note it shows.

#include <QString>

namespace folivo {

struct EditorState {
    int EditedNote = -1;        // index of the note in the editor, -1 for a new note
    bool EditorChanged = false; // the editor text was changed since it was entered
    bool SpellPending = false;  // changed and still waiting for the spell check
    int findPosition = 0;       // where the next find in the note starts
    int fieldPosition = 0;      // where the next search for the field mark starts
    QString LastSelectedText;
    QString InsertModeText = QStringLiteral("INS");
    bool SpecialCharsShown = false;
};

} // namespace folivo
