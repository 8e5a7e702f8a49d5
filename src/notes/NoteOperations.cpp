/*
 * Edits the notes of the open stack and reports how their indexes shifted. The operations change
 * notes and flags through StackState or, in DeleteNotes, directly, and return a NoteIndexChange
 * that ApplyToVisits carries into the visits list. Duplicate, join and split answer with
 * ForgetAll, which drops the stack's visits instead of shifting them. Rolling rewrites a note in
 * place and leaves indexes alone. WriteNotesToStack stands apart: it works on files and reports
 * through a status.
 */
#include "notes/NoteOperations.h"

#include "store/LastVisits.h"
#include "store/StackFile.h"
#include "store/StackState.h"

#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace folivo {

int RemapNoteIndex(const NoteIndexChange &change, int i)
{
    using Kind = NoteIndexChange::Kind;
    // A negative index names no note and passes through unchanged; otherwise -1 plus one inserted
    // note would turn into note 0.
    if (i < 0)
        return i;
    switch (change.kind) {
    case Kind::Unchanged:
        return i;
    case Kind::ForgetAll:
        return -1;
    case Kind::InsertedAtTop:
        return i + change.inserted;
    case Kind::Removed: {
        // A binary search, so removed must be ascending. The distance to the hit is the number of
        // deleted notes before i: with {2, 5} removed, 4 becomes 3, 5 gives -1 and 7 becomes 5.
        const auto it = std::lower_bound(change.removed.cbegin(), change.removed.cend(), i);
        if (it != change.removed.cend() && *it == i)
            return -1;
        return i - int(it - change.removed.cbegin());
    }
    case Kind::Moved: {
        // A move from 1 to 3 sends 1 to 3, 2 to 1 and 3 to 2; indexes outside that span stay.
        const int a = change.from, b = change.to;
        if (i == a)
            return b;
        if (a < b && i > a && i <= b)
            return i - 1;
        if (b < a && i >= b && i < a)
            return i + 1;
        return i;
    }
    }
    return i;
}

void ApplyToVisits(LastVisits &visits, const QString &stackName, const NoteIndexChange &change)
{
    using Kind = NoteIndexChange::Kind;
    switch (change.kind) {
    case Kind::Unchanged:
        return;
    case Kind::ForgetAll:
        visits.forgetStack(stackName);
        return;
    case Kind::InsertedAtTop:
        for (int i = 0; i < change.inserted; ++i)
            visits.shiftForInsertAtTop(stackName);
        return;
    case Kind::Moved:
        visits.remapAfterMove(stackName, change.from, change.to);
        return;
    case Kind::Removed:
        break;
    }
    if (change.removed.size() == 1) {
        visits.removeNote(stackName, change.removed.constFirst());
        return;
    }
    // Many notes at once (a group delete): the same result as removing them one by
    // one from the last to the first, in one walk over the ring.
    QList<Visit> kept;
    bool changed = false;
    for (const Visit &v : visits.entries()) {
        if (v.isEmpty())
            continue;
        if (v.stack != stackName) {
            kept.append(v);
            continue;
        }
        const int to = RemapNoteIndex(change, v.note);
        changed = true;
        if (to >= 0)
            kept.append(Visit{v.stack, to, v.title});
    }
    if (!changed)
        return;
    visits.reset(visits.size());
    // The entry pushed last ends up in front, so walking kept backwards restores its order.
    for (auto it = kept.crbegin(); it != kept.crend(); ++it)
        visits.pushFront(it->stack, it->note, it->title);
}

QString SectionSeparator(const QString &marker)
{
    // Both breaks belong to the separator, so a marker on the very first line of a note, with no
    // break before it, does not count as one.
    return kNoteBreak + marker + kNoteBreak;
}

NoteIndexChange DuplicateNote(StackState &stack, int index, bool filterOn)
{
    stack.insertNote(index + 1, stack.NoteLines.at(index), filterOn);
    return NoteIndexChange::forgetAll();
}

NoteIndexChange DeleteNote(StackState &stack, int index)
{
    stack.removeNote(index);
    return NoteIndexChange::removedNotes({index});
}

NoteIndexChange DeleteNotes(StackState &stack, QList<int> indexes)
{
    // Sorted and without duplicates, the list can be followed with one cursor below and searched
    // by RemapNoteIndex later. Sorting also gathers out-of-range indexes at the two ends, where
    // they are cut off.
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    while (!indexes.isEmpty() && indexes.constLast() >= stack.count())
        indexes.removeLast();
    while (!indexes.isEmpty() && indexes.constFirst() < 0)
        indexes.removeFirst();
    if (indexes.isEmpty())
        return {};

    // Compact both lists in place: one walk, each kept note moved once.
    const int n = stack.count();
    QStringList &notes = stack.NoteLines;
    QByteArray &flags = stack.FilterFlags;
    // Notes before the first deleted one stay put. With 6 notes and {1, 3}, note 2 goes to 1, 4 to
    // 2 and 5 to 3, and write ends at 4, the new count. The first step is a deletion, so write
    // stays behind read and no note is moved onto itself.
    int write = indexes.constFirst();
    int next = 0; // position in indexes
    for (int read = indexes.constFirst(); read < n; ++read) {
        if (next < indexes.size() && indexes.at(next) == read) {
            ++next;
            continue;
        }
        notes[write] = std::move(notes[read]);
        flags[write] = flags.at(read);
        ++write;
    }
    notes.resize(write);
    flags.truncate(write);
    return NoteIndexChange::removedNotes(std::move(indexes));
}

int MoveTargetIndex(MoveTarget target, int index, int count)
{
    switch (target) {
    case MoveTarget::Top:
        return 0;
    case MoveTarget::Up:
        return std::max(0, index - 1);
    case MoveTarget::Down:
        return std::min(count - 1, index + 1);
    case MoveTarget::Bottom:
        return count - 1;
    }
    return index;
}

NoteIndexChange MoveNoteInStack(StackState &stack, int index, MoveTarget target)
{
    const int to = MoveTargetIndex(target, index, stack.count());
    if (to == index)
        return {};
    stack.moveNote(index, to);
    return NoteIndexChange::moved(index, to);
}

// The note without the closing line break the editor gives every note.
static QString withoutClosingBreak(const QString &note)
{
    return note.endsWith(kNoteBreak) ? note.chopped(1) : note;
}

NoteIndexChange JoinNotes(StackState &stack, int index, int next, const QString &marker)
{
    // Writing / for a break, "a/" and "b/" with the marker % join to "a/%/b/"; the separator's own
    // first break replaces the one dropped.
    QString joined = withoutClosingBreak(stack.NoteLines.at(index)) + SectionSeparator(marker)
        + stack.NoteLines.at(next);
    // Stored before the removal, because removing a note that lies earlier in the stack would
    // shift index.
    stack.NoteLines[index] = std::move(joined);
    stack.removeNote(next);
    return NoteIndexChange::forgetAll();
}

NoteIndexChange SplitNote(StackState &stack, int index, const QString &marker, bool filterOn)
{
    const QString &note = stack.NoteLines.at(index);
    const QString separator = SectionSeparator(marker);
    const qsizetype at = note.lastIndexOf(separator);
    if (at < 0)
        return {};
    // The separator's first break stays as the closing break of the first half: "a/%/b/" splits
    // into "a/" and "b/". Both halves are copied out before the assignment, since note refers to
    // the slot that is overwritten.
    QString first = note.left(at + 1);
    QString second = note.mid(at + separator.size());
    stack.NoteLines[index] = std::move(first);
    stack.insertNote(index + 1, second, filterOn);
    return NoteIndexChange::forgetAll();
}

// front + separator + rest, rolled so that `moved` ends up on the other side.
QString RollUpText(const QString &note, const QString &marker)
{
    const QString separator = SectionSeparator(marker);
    const qsizetype at = note.indexOf(separator);
    if (at < 0)
        return note;
    // The search ran on note, not on body, because "a/%/" without its last break no longer
    // contains the separator. In that case mid starts past the end of body and gives an empty
    // rest. With more sections, "a/%/b/%/c/" becomes "b/%/c/%/a/".
    const QString body = withoutClosingBreak(note);
    const QString front = note.left(at);
    const QString rest = body.mid(at + separator.size()); // empty when the separator closed the note
    return rest + separator + front + kNoteBreak;
}

QString RollDownText(const QString &note, const QString &marker)
{
    const QString separator = SectionSeparator(marker);
    // Searching from the end cuts off the last section alone: "a/%/b/%/c/" becomes "c/%/a/%/b/".
    const qsizetype at = note.lastIndexOf(separator);
    if (at < 0)
        return note;
    const QString body = withoutClosingBreak(note);
    const QString front = note.left(at);
    const QString back = body.mid(at + separator.size());
    return back + separator + front + kNoteBreak;
}

bool RollNote(StackState &stack, int index, const QString &marker, bool up)
{
    const QString &note = stack.NoteLines.at(index);
    // Tested separately because comparing texts would not show whether a roll took place: "a/%/a/"
    // rolls to itself.
    if (!note.contains(SectionSeparator(marker)))
        return false;
    stack.NoteLines[index] = up ? RollUpText(note, marker) : RollDownText(note, marker);
    return true;
}

QString OverviewText(const QStringList &titles, const QString &bookmarkMarker)
{
    QString text;
    qsizetype size = 1;
    for (const QString &t : titles)
        size += t.size() + 1;
    text.reserve(size + 1);
    for (const QString &title : titles) {
        // The break goes in front of each title, which gives the empty first line: "+Milk" and
        // "Tea" with the marker "+" end as "/Milk/Tea/".
        text += kNoteBreak;
        if (!bookmarkMarker.isEmpty() && title.startsWith(bookmarkMarker))
            text += QStringView(title).mid(bookmarkMarker.size());
        else
            text += title;
    }
    // As the editor stores a note: no trailing blanks or line ends, one closing break.
    qsizetype end = text.size();
    // With no titles, or blank ones alone, this strips the whole text and a single break remains.
    while (end > 0 && (text.at(end - 1) == kNoteBreak || text.at(end - 1).isSpace()))
        --end;
    text.truncate(end);
    text += kNoteBreak;
    return text;
}

NoteIndexChange InsertOverview(StackState &stack, const QStringList &titles, const QString &bookmarkMarker)
{
    stack.insertNote(0, OverviewText(titles, bookmarkMarker), false);
    return NoteIndexChange::insertedAtTop(1);
}

static bool sameFile(const QString &a, const QString &b)
{
    if (a == b)
        return true;
    // canonicalFilePath resolves links and relative parts but is empty for a missing file, so
    // without the exists test two missing files would compare as equal.
    const QFileInfo fa(a), fb(b);
    if (!fa.exists() || !fb.exists())
        return false;
    return fa.canonicalFilePath() == fb.canonicalFilePath();
}

WriteToStackResult WriteNotesToStack(const QString &targetPath, const QString &openStackPath,
                                     const QStringList &notes)
{
    using Status = WriteToStackResult::Status;
    WriteToStackResult result;
    // Tested before any file is read: the open stack is also held in memory, and notes written to
    // its file here would not reach that copy.
    if (!openStackPath.isEmpty() && sameFile(targetPath, openStackPath)) {
        result.status = Status::IsOpenStack;
        return result;
    }
    if (!QFileInfo::exists(targetPath)) {
        result.status = Status::Missing;
        return result;
    }
    if (IsWriteProtected(targetPath)) {
        result.status = Status::Locked;
        return result;
    }
    DecodedStack target;
    if (!ReadStackFile(targetPath, target, &result.error)) {
        result.status = Status::ReadFailed;
        return result;
    }
    if (target.truncatedAtNul) {
        result.status = Status::HasNul;
        return result;
    }
    QStringList combined;
    combined.reserve(notes.size() + target.notes.size());
    // The new notes come first, so old note i of the target ends up at i plus the number inserted.
    combined << notes << target.notes;
    if (!WriteStackFile(targetPath, combined, &result.error)) {
        result.status = Status::WriteFailed;
        return result;
    }
    result.newCount = int(combined.size());
    result.inserted = int(notes.size());
    return result;
}

} // namespace folivo
