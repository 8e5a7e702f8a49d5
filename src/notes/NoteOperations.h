#pragma once
// The note operations on the open stack as plain functions: duplicate, delete (one
// note or every listed note at once), move inside the stack, join, split, the two
// rolls, and writing notes into another stack file. Each keeps NoteLines and
// FilterFlags in step and tells the caller how the note indexes changed, so the
// visits list can follow the notes it names.

#include <QList>
#include <QString>
#include <QStringList>

namespace folivo {

class LastVisits;
class StackState;

// How the note indexes of one stack changed.
struct NoteIndexChange {
    enum class Kind {
        Unchanged,     // every note kept its index
        ForgetAll,     // indexes are no longer meaningful: drop every entry of the stack
        InsertedAtTop, // `inserted` notes were put in front of the old first note
        Removed,       // the notes at `removed` (old indexes, ascending) are gone
        Moved,         // one note went from `from` to `to`
    };
    Kind kind = Kind::Unchanged;
    int inserted = 0;
    QList<int> removed;
    int from = -1;
    int to = -1;

    static NoteIndexChange forgetAll()
    {
        NoteIndexChange c;
        c.kind = Kind::ForgetAll;
        return c;
    }
    static NoteIndexChange insertedAtTop(int count)
    {
        NoteIndexChange c;
        c.kind = Kind::InsertedAtTop;
        c.inserted = count;
        return c;
    }
    static NoteIndexChange removedNotes(QList<int> indexes)
    {
        NoteIndexChange c;
        c.kind = Kind::Removed;
        c.removed = std::move(indexes);
        return c;
    }
    static NoteIndexChange moved(int from, int to)
    {
        NoteIndexChange c;
        c.kind = Kind::Moved;
        c.from = from;
        c.to = to;
        return c;
    }
};

// The index a note has after the change, -1 when the note is gone (or its index
// can no longer be trusted). A move follows the visits rule: a swap of neighbours
// exchanges the two indexes; otherwise the moved note takes the new index and the
// notes in between close up by one.
int RemapNoteIndex(const NoteIndexChange &change, int oldIndex);
// Brings the entries of `stackName` in the visits list in step with the change.
void ApplyToVisits(LastVisits &visits, const QString &stackName, const NoteIndexChange &change);

// The section separator inside a note: a line consisting only of the marker.
QString SectionSeparator(const QString &marker);

// A copy of note `index` right after it, flagged when the filter is on.
NoteIndexChange DuplicateNote(StackState &stack, int index, bool filterOn);

// Deletes one note and its flag.
NoteIndexChange DeleteNote(StackState &stack, int index);
// Deletes every note named in `indexes` (any order, duplicates allowed) in one pass
// over the stack.
NoteIndexChange DeleteNotes(StackState &stack, QList<int> indexes);

enum class MoveTarget { Top, Up, Down, Bottom };
// The index a note at `index` goes to in a stack of `count` notes.
int MoveTargetIndex(MoveTarget target, int index, int count);
// Moves note and flag; a note already at the top moved up stays (Unchanged).
NoteIndexChange MoveNoteInStack(StackState &stack, int index, MoveTarget target);

// Appends note `next` to note `index` behind a section separator and deletes note
// `next`. Only the closing line break of note `index` is dropped, never text.
NoteIndexChange JoinNotes(StackState &stack, int index, int next, const QString &marker);
// Splits note `index` at its last section separator: the part behind it becomes a
// new note at the next index (flagged when the filter is on). Unchanged when the
// note has no separator.
NoteIndexChange SplitNote(StackState &stack, int index, const QString &marker, bool filterOn);
// The note's first section goes to the end (roll up) or its last section to the
// front (roll down). The note text without a separator comes back unchanged.
QString RollUpText(const QString &note, const QString &marker);
QString RollDownText(const QString &note, const QString &marker);
// Rolls note `index`; false when it has no section separator.
bool RollNote(StackState &stack, int index, const QString &marker, bool up);

// A new note at index 0 listing the titles of the listed notes, one per line below
// an empty first line; a leading bookmark marker is left out.
QString OverviewText(const QStringList &titles, const QString &bookmarkMarker);
NoteIndexChange InsertOverview(StackState &stack, const QStringList &titles, const QString &bookmarkMarker);

// Writing notes into another stack file.
struct WriteToStackResult {
    enum class Status { Written, IsOpenStack, Locked, Missing, HasNul, ReadFailed, WriteFailed };
    Status status = Status::Written;
    QString error;      // the system's message for ReadFailed and WriteFailed
    int newCount = 0;   // number of notes in the target after the write
    int inserted = 0;   // notes put in front of the target's old first note
    bool ok() const { return status == Status::Written; }
};
// Puts `notes` (in this order) in front of the notes of the stack file at
// `targetPath` and writes it back through the safe replace. Refuses, without
// touching any file, a target that is the file of the open stack, one whose write
// bits are all off (locked by another user), one that does not exist and one
// whose text stops at a NUL (writing it back would drop what follows the NUL).
WriteToStackResult WriteNotesToStack(const QString &targetPath, const QString &openStackPath,
                                     const QStringList &notes);

} // namespace folivo
