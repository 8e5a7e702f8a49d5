#pragma once
// What controllers ask of the notes list `VST1` (implemented by
// `NotesListCommands`): refilling it from the open stack and the filter, the
// filter history, the selected note and the Group option.

#include <QString>

#include <functional>

namespace folivo {

// The questions of the operations that honour the Group option.
inline const QString kGroupWarning = QStringLiteral("Warning: option  'Group'  is enabled !\r\n\r\n");
inline const QString kGroupDelete = QStringLiteral("Delete  A L L  notes in filter/stack ?");
inline const QString kGroupCopyMove = QStringLiteral("Copy/move  A L L  notes in filter/stack ?");
inline const QString kGroupAddTag = QStringLiteral("Add tag to  A L L  notes in filter/stack ?");
inline const QString kGroupRemoveTag = QStringLiteral("Remove tag from  A L L  notes in filter/stack ?");
inline const QString kGroupAddBookmark = QStringLiteral("Add bookmark to  A L L  notes in filter/stack ?");
inline const QString kGroupRemoveBookmark = QStringLiteral("Remove bookmark from  A L L  notes in filter/stack ?");
inline const QString kGroupReplace = QStringLiteral("Replace  A L L  notes in filter/stack ?");
inline const QString kGroupPrint = QStringLiteral("Print  A L L  notes in filter/stack ?");
inline const QString kGroupExport = QStringLiteral("Export  A L L  notes in filter/stack ?");
inline const QString kGroupBatch
    = QStringLiteral("Write linked files to batch file from  A L L  notes in filter/stack ?");

class NotesListPort {
public:
    // Lists the notes that pass the filter (all notes while it is off), selects
    // the row of noteIndex (the first row when it is not listed) and shows it.
    virtual void FillNotesList(int noteIndex) = 0;
    // Records the active AND filter in the filter history.
    virtual void PushFilterHistory() = 0;
    // Records an active filter in the history and switches it off.
    virtual void SwitchFilterOff() = 0;
    // The note of the selected row, -1 when nothing is selected.
    virtual int selectedNote() const = 0;
    // Scrolls the selected row into view (to the centre with "Scroll to the center").
    virtual void scrollToSelected() = 0;

    // The Group option (`miGruppe`, status panel "Group").
    virtual void setGroup(bool on) = 0;
    // An operation under the Group option: asks question (after the Group
    // warning), then calls work with the note of every listed row, from the last
    // row to the first, and switches the option off. False when the user said no.
    virtual bool runForGroup(const QString &question, const std::function<void(int noteIndex)> &work) = 0;

protected:
    ~NotesListPort() = default;
};

} // namespace folivo
