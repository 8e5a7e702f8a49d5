/*
 * Edits the tag area inside a note's text and turns the tags list from file lines into rows and
 * back. AddTag and RemoveTag make one replacement that lets neighbouring tags share a tag
 * character, while TagsOfNote walks the area once and collects names. LoadTagsFile takes the
 * default rows or the parsed file and then sees to the alarm row. No state is kept between calls.
 */
#include "notes/Tags.h"

#include "lists/ListFile.h"
#include "store/StackFile.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace folivo {

namespace {

QString areaStart(const QString &tag) { return u' ' + tag; }

// Strips U+0020 alone, so tabs stay, unlike QString::trimmed. The second loop stops at from, which
// makes a text of nothing but blanks come out empty.
QString trimBlanks(const QString &text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text.at(from) == u' ')
        ++from;
    while (to > from && text.at(to - 1) == u' ')
        --to;
    return text.mid(from, to - from);
}

} // namespace

QString TagToken(const QString &name, const QString &tag) { return tag + name + tag; }

bool HasTagArea(const QString &note, const QString &tag)
{
    // With an empty tag the searched text would be a lone blank, found in nearly any note, so that
    // case is refused first.
    return !tag.isEmpty() && note.contains(areaStart(tag));
}

bool HasTag(const QString &note, const QString &name, const QString &tag)
{
    return !tag.isEmpty() && note.contains(TagToken(name, tag));
}

bool AddTag(QString &note, const QString &name, const QString &tag)
{
    if (!HasTagArea(note, tag) || HasTag(note, name, tag))
        return false;
    const qsizetype at = note.indexOf(areaStart(tag));
    // The token brings its own closing tag character, so the old opening is replaced whole: "x
    // |beta|" plus alpha gives "x |alpha|beta|".
    note.replace(at, areaStart(tag).size(), u' ' + TagToken(name, tag));
    return true;
}

bool RemoveTag(QString &note, const QString &name, const QString &tag)
{
    if (!HasTagArea(note, tag))
        return false;
    const QString token = TagToken(name, tag);
    const qsizetype at = note.indexOf(token);
    if (at < 0)
        return false;
    // One tag character must stay because neighbours share it: " |alpha|beta|" without alpha is "
    // |beta|". Removing the last tag leaves " |", which AddTag still accepts as an area.
    note.replace(at, token.size(), tag);
    return true;
}

QStringList TagsOfNote(const QString &note, const QString &tag)
{
    QStringList names;
    if (tag.isEmpty())
        return names;
    const qsizetype start = note.indexOf(areaStart(tag));
    if (start < 0)
        return names;
    QString collected;
    qsizetype i = start + areaStart(tag).size();
    while (i < note.size()) {
        const QChar c = note.at(i);
        if (c == u' ' || c == u'\t' || c == kNoteBreak)
            break;
        // Compares the whole tag text at this place, so a tag of several characters is stepped
        // over at once.
        if (QStringView(note).sliced(i).startsWith(tag)) {
            if (!collected.isEmpty())
                names << collected.toLower();
            collected.clear();
            i += tag.size();
            continue;
        }
        collected += c;
        ++i;
    }
    return names;
}

bool IsHeadlineName(const QString &name, const QString &separator)
{
    return !separator.isEmpty() && name.startsWith(separator.at(0));
}

int FindTagRow(const QList<TagRow> &rows, const QString &name)
{
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QList<TagRow> ParseTagLines(const QStringList &lines)
{
    QList<TagRow> rows;
    rows.reserve(lines.size());
    for (const QString &line : lines) {
        if (line.isEmpty())
            continue;
        const qsizetype brk = line.indexOf(kNoteBreak);
        if (brk < 0)
            rows.append({line, QString()});
        else
            rows.append({line.left(brk), trimBlanks(line.mid(brk + 1))});
    }
    return rows;
}

QStringList FormatTagLines(const QList<TagRow> &rows)
{
    QStringList lines;
    lines.reserve(rows.size());
    for (const TagRow &row : rows)
        lines << trimBlanks(row.name) + kNoteBreak + trimBlanks(row.comment);
    return lines;
}

QList<TagRow> DefaultTagRows(const QString &alarmMarker)
{
    return {
        {alarmMarker, u"Alarm (Tickler)"_s},
        {u"&"_s, u"Bookmark tag"_s},
        {u"0"_s, u"temp. tag (OR)"_s},
        {u"--------"_s, u"Headline"_s},
        {u"1"_s, u"temp. tag"_s},
        {u"2"_s, u"temp. tag"_s},
        {u"--------"_s, u"Headline"_s},
        {u"tag"_s, u"Comment"_s},
    };
}

bool EnsureAlarmRow(QList<TagRow> &rows, const QString &alarmMarker)
{
    for (const TagRow &row : rows) {
        // Compared exactly, while FindTagRow ignores case.
        if (row.name == alarmMarker)
            return false;
    }
    rows.append({alarmMarker, u"Alarm (Tickler)"_s});
    return true;
}

bool LoadTagsFile(const QString &path, const QString &alarmMarker, QList<TagRow> &rows, bool *changed,
                  QString *error)
{
    rows.clear();
    if (changed)
        *changed = false;
    if (!QFileInfo::exists(path)) {
        rows = DefaultTagRows(alarmMarker);
        if (changed)
            *changed = true;
        return true;
    }
    QStringList lines;
    if (!ReadUnicodeList(path, lines, error))
        return false;
    rows = ParseTagLines(lines);
    EnsureAlarmRow(rows, alarmMarker);
    return true;
}

} // namespace folivo
