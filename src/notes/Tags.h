#pragma once
// Tags inside notes and the tags list.
//
// A note's tag area begins at the first blank followed by the tag character
// (setting "tag", default "|"); every tag follows as its name and a closing tag
// character: " |alpha|beta|". A tag occurs in a note when the note holds tag
// character + name + tag character anywhere. The routines here only ever replace
// one occurrence of such a token or of the area's opening, so a note whose area is
// unbalanced or odd keeps every character it had besides the one token.
//
// The tags list is the user's vocabulary: rows of name and comment, kept in the
// list file "Tags.fvl" as name, U+007F, comment.

#include <QList>
#include <QString>
#include <QStringList>

namespace folivo {

// tag + name + tag, e.g. "|alpha|".
QString TagToken(const QString &name, const QString &tag);

// True when the note holds blank + tag character, the start of a tag area.
bool HasTagArea(const QString &note, const QString &tag);

// True when the note holds the tag's token.
bool HasTag(const QString &note, const QString &name, const QString &tag);

// Puts the tag in front of the area's first tag: the first blank + tag character
// becomes blank + token. Nothing when the note has no tag area or already holds the
// token. Returns true when the note changed.
bool AddTag(QString &note, const QString &name, const QString &tag);

// Replaces the first occurrence of the token by one tag character. Nothing when the
// note has no tag area or does not hold the token. Returns true when it changed.
bool RemoveTag(QString &note, const QString &name, const QString &tag);

// The names of the tags in the note's area, lower-cased, in order: from the
// character after the first blank + tag character up to the first blank, tab or
// line break (U+007F); every tag character ends a name, empty names are skipped.
// A trailing name without its closing tag character is not a tag.
QStringList TagsOfNote(const QString &note, const QString &tag);

// One row of the tags list. A row whose name begins with the separator character
// (setting "sep") is a headline, not a tag.
struct TagRow {
    QString name;
    QString comment;
    bool operator==(const TagRow &) const = default;
};

bool IsHeadlineName(const QString &name, const QString &separator);

// The row whose name equals name, ignoring case; -1 when there is none.
int FindTagRow(const QList<TagRow> &rows, const QString &name);

// The lines of "Tags.fvl" as rows: the name is the text before the first U+007F,
// the comment the text after it, blanks trimmed at both ends. An empty line carries
// nothing and gives no row.
QList<TagRow> ParseTagLines(const QStringList &lines);
// The rows as lines of "Tags.fvl": trimmed name, U+007F, trimmed comment.
QStringList FormatTagLines(const QList<TagRow> &rows);

// The rows of a new tags list: the alarm tag, the bookmark tag, temporary tags and
// two headlines.
QList<TagRow> DefaultTagRows(const QString &alarmMarker);

// Appends the alarm tag's row ("Alarm (Tickler)") when no row's name equals the
// alarm marker. Returns true when it appended one.
bool EnsureAlarmRow(QList<TagRow> &rows, const QString &alarmMarker);

// Reads "Tags.fvl" as at program start: a missing file gives the default rows and
// *changed = true, so that the list is written at the end; a present one its rows
// plus the alarm row when missing. False (and *error) when the file exists but
// cannot be read; rows then stays empty.
bool LoadTagsFile(const QString &path, const QString &alarmMarker, QList<TagRow> &rows, bool *changed,
                  QString *error = nullptr);

} // namespace folivo
