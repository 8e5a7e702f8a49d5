/*
 * Keeps a list of visited notes, newest first, whose length changes only through reset, resize and
 * fromLines. Filled entries stand at the front and empty ones pad the end; removals go through
 * removeIf or removeAt, which keep it so. Entries refer to notes by index, so each insertion,
 * deletion or move in a stack has to be passed on here before later visits are recorded with the
 * new numbering.
 */
#include "store/LastVisits.h"

#include "store/StackFile.h"

#include <algorithm>

namespace folivo {

QString VisitTitle(const QString &note, const QString &bookmarkSymbol)
{
    // The symbol goes before the cut to kTitleLength, so it takes no place from the title. Only
    // its first character is compared.
    QStringView text(note);
    if (!bookmarkSymbol.isEmpty() && !text.isEmpty() && text.front() == bookmarkSymbol.front())
        text = text.sliced(1);
    text = text.left(kTitleLength);
    const qsizetype cut = text.indexOf(kNoteBreak);
    if (cut >= 0)
        text = text.left(cut);
    return text.toString();
}

void LastVisits::reset(int size)
{
    // At least one entry remains, because record and renameFirst read the first one unchecked.
    m_entries = QList<Visit>(std::max(size, 1));
}

void LastVisits::resize(int size)
{
    m_entries.resize(std::max(size, 1));
}

int LastVisits::filledCount() const
{
    int n = 0;
    while (n < size() && !m_entries.at(n).isEmpty())
        ++n;
    return n;
}

void LastVisits::pushFront(const QString &stack, int note, const QString &title)
{
    // Dropping the last entry first keeps the size. With three entries A, B, C, recording D gives
    // D, A, B; recording B gives B, A, C, since record has already taken the old B out.
    m_entries.removeLast();
    m_entries.prepend(Visit{stack, note, title});
}

bool LastVisits::record(const QString &stack, int note, const QString &title)
{
    const Visit &first = m_entries.constFirst();
    // Staying on the same note changes nothing, and the title passed is ignored; renameFirst
    // updates it.
    if (first.stack == stack && first.note == note)
        return false;
    removeIf([&](const Visit &v) { return v.stack == stack && v.note == note; });
    pushFront(stack, note, title);
    return true;
}

void LastVisits::renameFirst(const QString &title)
{
    if (!m_entries.constFirst().isEmpty())
        m_entries.first().title = title;
}

void LastVisits::shiftForInsertAtTop(const QString &stack)
{
    for (Visit &v : m_entries) {
        if (v.stack == stack && v.note >= 0)
            ++v.note;
    }
}

void LastVisits::removeNote(const QString &stack, int index)
{
    // The entry must go before the others move down: after deleting note 3, a visit to note 4
    // becomes 3 and would otherwise be dropped too.
    removeIf([&](const Visit &v) { return v.stack == stack && v.note == index; });
    for (Visit &v : m_entries) {
        if (v.stack == stack && v.note > index)
            --v.note;
    }
}

void LastVisits::remapAfterMove(const QString &stack, int from, int to)
{
    if (from == to)
        return;
    // Moving 2 to 5 turns 2 into 5 and 3, 4, 5 into 2, 3, 4; moving 5 to 2 does the reverse. The
    // branches exclude each other, so no entry is shifted twice.
    for (Visit &v : m_entries) {
        if (v.stack != stack || v.note < 0)
            continue;
        if (v.note == from) {
            v.note = to;
        } else if (std::abs(from - to) == 1) {
            if (v.note == to)
                v.note = from;
        } else if (to > from) {
            if (v.note > from && v.note <= to)
                --v.note;
        } else if (v.note >= to && v.note < from) {
            ++v.note;
        }
    }
}

void LastVisits::forgetStack(const QString &stack)
{
    removeIf([&](const Visit &v) { return v.stack == stack; });
}

void LastVisits::prune(const std::function<bool(const QString &)> &isKnown)
{
    removeIf([&](const Visit &v) { return !v.isEmpty() && !isKnown(v.stack); });
}

void LastVisits::removeAt(int i)
{
    if (i < 0 || i >= size())
        return;
    m_entries.removeAt(i);
    m_entries.append(Visit{});
}

void LastVisits::removeIf(const std::function<bool(const Visit &)> &drop)
{
    const int n = size();
    QList<Visit> kept;
    kept.reserve(n);
    for (const Visit &v : std::as_const(m_entries)) {
        // drop is not called for empty entries, so callers need not expect them.
        if (!v.isEmpty() && !drop(v))
            kept.append(v);
    }
    // Fills up with empty entries to the old size.
    kept.resize(n);
    m_entries = std::move(kept);
}

QStringList LastVisits::toLines() const
{
    const int n = size();
    QStringList lines;
    lines.reserve(3 * n + 1);
    for (const Visit &v : m_entries)
        lines.append(v.isEmpty() ? QString() : v.stack);
    for (const Visit &v : m_entries)
        lines.append(v.isEmpty() ? QString() : v.title);
    for (const Visit &v : m_entries)
        lines.append(QString::number(v.isEmpty() ? -1 : v.note));
    lines.append(QString::number(n));
    return lines;
}

bool LastVisits::fromLines(const QStringList &lines, int maxSize)
{
    if (lines.isEmpty())
        return false;
    bool ok = false;
    const int stored = lines.constLast().trimmed().toInt(&ok);
    if (!ok || stored < 1)
        return false;
    // The list may be cut to maxSize, but the blocks keep their stored length: with 20 stored and
    // 10 allowed, the first title is still at 20 and the first index at 40.
    const int n = std::min(stored, std::max(maxSize, 1));
    QList<Visit> read;
    read.reserve(n);
    for (int i = 0; i < n; ++i) {
        Visit v;
        // A line beyond the end reads as empty text, fails as a number and so skips the entry.
        v.note = lines.value(2 * qsizetype(stored) + i).trimmed().toInt(&ok);
        if (!ok || v.note < 0)
            continue; // an entry without an index is empty: the rest close up
        v.stack = lines.value(i);
        v.title = lines.value(qsizetype(stored) + i);
        read.append(v);
    }
    read.resize(n);
    m_entries = std::move(read);
    return true;
}

bool ReadLastVisitsFile(const QString &path, LastVisits &visits, int maxSize, QString *error)
{
    QStringList lines;
    if (!ReadStackFile(path, lines, error))
        return false;
    // Content that fromLines refuses leaves visits as they were, and the result is still true: it
    // tells only that the file could be read.
    visits.fromLines(lines, maxSize);
    return true;
}

bool WriteLastVisitsFile(const QString &path, const LastVisits &visits, QString *error)
{
    return WriteStackFile(path, visits.toLines(), error);
}

} // namespace folivo
