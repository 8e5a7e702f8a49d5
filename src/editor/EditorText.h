#pragma once
// The text forms of a note in the editor: the editor shows each U+007F of the
// stored note as a line break ("\n"); a note written back ends with exactly one
// U+007F. Also the update-date rule, the special-characters view, the find in
// the note, auto indent and the recognition of link texts.

#include <QList>
#include <QString>
#include <QStringView>

namespace folivo {

// The stored note as the editor shows it.
QString NoteToEditorText(const QString &note);
// The editor text with every character below U+0021 removed at both ends.
QString TrimControlEnds(const QString &text);
// The form the editor writes back: trailing characters below U+0021 removed,
// line breaks as U+007F, one U+007F appended.
QString StoredNoteForm(const QString &editorText);

// Tabs, blanks and line breaks made visible, and back.
QString ShowSpecialCharacters(const QString &text);
QString HideSpecialCharacters(const QString &text);

// The number of tabs a line starts with.
int LeadingTabs(QStringView line);

// Where the find in the note selects next: the first occurrence of term at or
// after from, ignoring case, else the first from the start; -1 when none.
qsizetype FindInNote(const QString &text, const QString &term, qsizetype from);

// A link text inside a line: a search link ("\\" ...), "file:", "mailto:" or a
// web address ("http://", "https://", "ftp://", "www."). A link never holds a
// blank: it ends before the next character below U+0021.
struct LinkSpan {
    qsizetype start = 0;
    qsizetype length = 0;
    bool operator==(const LinkSpan &) const = default;
};
QList<LinkSpan> FindLinks(QStringView line);
// The link that covers position pos of line (0-based), length 0 when none.
LinkSpan LinkAt(QStringView line, qsizetype pos);

} // namespace folivo
