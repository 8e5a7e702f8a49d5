#include "store/StackState.h"

namespace folivo {

void StackState::load(QStringList notes)
{
    NoteLines = std::move(notes);
    FilterFlags = QByteArray(NoteLines.size(), '0');
}

void StackState::clear()
{
    NoteLines.clear();
    FilterFlags.clear();
}

void StackState::insertNote(int i, const QString &note, bool flag)
{
    NoteLines.insert(i, note);
    FilterFlags.insert(i, flag ? '1' : '0');
}

void StackState::removeNote(int i)
{
    NoteLines.removeAt(i);
    FilterFlags.remove(i, 1);
}

void StackState::moveNote(int from, int to)
{
    if (from == to)
        return;
    NoteLines.move(from, to);
    const char f = FilterFlags.at(from);
    FilterFlags.remove(from, 1);
    FilterFlags.insert(to, f);
}

} // namespace folivo
