#pragma once
// List files: one entry per line. Unicode list files have the byte format of
// stack files; single-byte list files are Windows-1252 text with CR LF. A missing
// file reads as an empty list. Both are read and written whole, through the
// safe replace.

#include <QString>
#include <QStringList>

namespace folivo {

// A NUL ends the text of a Unicode list as it ends a stack; truncatedAtNul tells
// that lines after it were not read.
bool ReadUnicodeList(const QString &path, QStringList &entries, QString *error = nullptr,
                     bool *truncatedAtNul = nullptr);
bool WriteUnicodeList(const QString &path, const QStringList &entries, QString *error = nullptr);
// The lines of a list's text: a line ends at CR LF, a lone CR or a lone LF; a NUL
// is a character like any other and does not end the list.
QStringList SplitListLines(const QString &text);
bool ReadAnsiList(const QString &path, QStringList &entries, QString *error = nullptr);
bool WriteAnsiList(const QString &path, const QStringList &entries, QString *error = nullptr);

// A line that, trimmed of characters below U+0021, is empty or starts with ";".
bool IsCommentOrEmpty(const QString &line);

} // namespace folivo
