/*
 * Finds, adds, removes and renews marks by plain string search, with the markers supplied by the
 * caller. The alarm path runs from HasAlarmMarker through AlarmDateText to ParseLooseDate, whose
 * key isDue compares with today's. IsDue does this for one note; AlarmFlags prepares today's key
 * and the alarm tag once for a whole list, and CountDue counts the flags it sets. An empty marker
 * switches its mark off, because an empty string would be found in any note.
 */
#include "notes/Marks.h"

#include "dialogs/DateFormat.h"
#include "notes/LooseDate.h"
#include "notes/Tags.h"
#include "store/StackFile.h"

namespace folivo {

namespace {

// Must keep the same fixed-width form as ParseLooseDate's result, because isDue compares the two
// as strings.
QString dateKey(const QDate &date) { return QString::asprintf("%04d%02d%02d", date.year(), date.month(), date.day()); }

bool endsAlarmDate(QChar c) { return c == u' ' || c == u'\t' || c == kNoteBreak; }

bool endsUpdateDate(QChar c)
{
    return c == u'>' || c == u')' || c == u']' || c == u'}' || c == u' ' || c == u'\t' || c == kNoteBreak;
}

} // namespace

bool IsBookmarked(const QString &note, const MarkSettings &marks)
{
    return !marks.bookmark.isEmpty() && note.startsWith(marks.bookmark);
}

bool AddBookmark(QString &note, const MarkSettings &marks)
{
    bool changed = false;
    if (!marks.bookmark.isEmpty() && !note.startsWith(marks.bookmark)) {
        note.prepend(marks.bookmark);
        changed = true;
    }
    // AddTag stands left of the || so that it still runs when the marker has just been added.
    if (!marks.bookmarkTag.isEmpty() && !note.contains(marks.bookmarkTag))
        changed = AddTag(note, marks.bookmarkTag, marks.tag) || changed;
    return changed;
}

bool RemoveBookmark(QString &note, const MarkSettings &marks)
{
    bool changed = false;
    if (IsBookmarked(note, marks)) {
        note.remove(0, marks.bookmark.size());
        changed = true;
    }
    // Only the whole token goes, so a tag that merely begins with the bookmark
    // tag's name ("|&x|") keeps its name.
    if (!marks.bookmarkTag.isEmpty() && !marks.tag.isEmpty()) {
        const QString token = TagToken(marks.bookmarkTag, marks.tag);
        const qsizetype at = note.indexOf(token);
        if (at >= 0) {
            // One tag marker stays behind because neighbouring tags share it: with the token
            // "|x|", "|a|x|b|" becomes "|a|b|".
            note.replace(at, token.size(), marks.tag);
            changed = true;
        }
    }
    return changed;
}

QString AlarmDateText(const QString &note, const MarkSettings &marks)
{
    if (marks.alarm.isEmpty())
        return QString();
    const qsizetype at = note.indexOf(marks.alarm);
    if (at < 0)
        return QString();
    const qsizetype from = at + marks.alarm.size();
    qsizetype to = from;
    while (to < note.size() && !endsAlarmDate(note.at(to)))
        ++to;
    return note.mid(from, to - from);
}

bool HasAlarmMarker(const QString &note, const MarkSettings &marks)
{
    return !marks.alarm.isEmpty() && note.contains(marks.alarm);
}

namespace {

bool isDue(const QString &note, const MarkSettings &marks, const QString &todayKey, const QDate &today,
           const QString &alarmTag)
{
    // The alarm tag contains the alarm marker, so this early exit cannot miss a note that carries
    // the tag.
    if (!HasAlarmMarker(note, marks))
        return false;
    // With dd.mm.yyyy and today's key "20251220", the note "**24.12. call" yields "24.12." and
    // then "20251224", which is greater, so the date does not make it due.
    const QString date = ParseLooseDate(AlarmDateText(note, marks), true, marks.dateFormat, today);
    if (!date.isEmpty() && date <= todayKey)
        return true;
    // With an empty tag character the alarm tag would be the bare marker, and any note with a
    // marker would be due.
    return !marks.tag.isEmpty() && note.contains(alarmTag);
}

} // namespace

bool IsDue(const QString &note, const MarkSettings &marks, const QDate &today)
{
    return isDue(note, marks, dateKey(today), today, marks.alarmTag());
}

QByteArray BookmarkFlags(const QStringList &notes, const MarkSettings &marks)
{
    QByteArray flags(notes.size(), '0');
    for (qsizetype i = 0; i < notes.size(); ++i) {
        if (IsBookmarked(notes.at(i), marks))
            flags[i] = '1';
    }
    return flags;
}

QByteArray AlarmFlags(const QStringList &notes, const MarkSettings &marks, const QDate &today, bool *anyMarker)
{
    QByteArray flags(notes.size(), '0');
    const QString todayKey = dateKey(today);
    const QString alarmTag = marks.alarmTag();
    bool any = false;
    for (qsizetype i = 0; i < notes.size(); ++i) {
        const QString &note = notes.at(i);
        if (!HasAlarmMarker(note, marks))
            continue;
        // Set before the due test, so a marker with a future or unreadable date counts too.
        any = true;
        if (isDue(note, marks, todayKey, today, alarmTag))
            flags[i] = '1';
    }
    if (anyMarker)
        *anyMarker = any;
    return flags;
}

int CountDue(const QStringList &notes, const MarkSettings &marks, const QDate &today)
{
    return int(AlarmFlags(notes, marks, today).count('1'));
}

bool RenewUpdateDate(QString &note, const QString &marker, const QString &dateFormat, const QDate &today)
{
    if (marker.isEmpty())
        return false;
    const qsizetype at = note.indexOf(marker);
    if (at < 0)
        return false;
    qsizetype end = at + marker.size();
    // The terminating character stays: in "(^01.02.2025)" the old date goes and the bracket
    // remains. A marker with no date behind it gets one.
    while (end < note.size() && !endsUpdateDate(note.at(end)))
        ++end;
    // The mark's first occurrence is the one found, so it is replaced in place.
    note.replace(at, end - at, marker + FormatDateText(dateFormat, today));
    return true;
}

} // namespace folivo
