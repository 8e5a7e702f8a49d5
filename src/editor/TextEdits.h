#pragma once
// The editor's text commands as edits of the editor text (lines separated by
// "\n", offsets counted in characters of that text): case changes, the line
// commands, joining, sorting and summing lines, URL encoding, the field mark and
// the search link to a note. Each function returns what to replace and where
// the caret or selection goes, so that the editor can apply it as one step that
// a single Undo takes back.

#include <QString>
#include <QStringView>

#include <optional>

namespace folivo {

// Replace [from, to) by text; afterwards select from anchor to caret (the
// caret alone when they are equal). Offsets of the text after the edit.
struct TextEdit {
    qsizetype from = 0;
    qsizetype to = 0;
    QString text;
    qsizetype anchor = 0;
    qsizetype caret = 0;
    bool operator==(const TextEdit &) const = default;
};

// "Upper/lower case" on the selection [selectionStart, selectionEnd): with fewer
// than two characters selected the one character at the caret (or the one
// selected) changes its case and the caret stands after it; a longer selection
// cycles lower case -> upper case -> capitalised words -> lower case and stays
// selected. nullopt at the end of the text.
std::optional<TextEdit> UpperLowerCase(QStringView text, qsizetype selectionStart, qsizetype selectionEnd);
// The case cycle of a selection of two or more characters.
QString CycledCase(QStringView selected);

// The caret's line removed with its line break (the last line with the break
// before it).
std::optional<TextEdit> DeleteLine(QStringView text, qsizetype caret);
// A copy of the caret's line inserted in front of it; the caret stays in its line.
std::optional<TextEdit> DuplicateLine(QStringView text, qsizetype caret);
// The caret's line changes places with the one above or below; the caret keeps
// its column in the moved line. nullopt on the first or the last line.
std::optional<TextEdit> LineUp(QStringView text, qsizetype caret);
std::optional<TextEdit> LineDown(QStringView text, qsizetype caret);

// Selected lines joined: a blank after and a blank before each line break go,
// and each line break becomes one blank.
QString JoinedLines(const QString &selected);
// The caret's line joined with the next one in the same way; nullopt on the last line.
std::optional<TextEdit> JoinAtCaret(QStringView text, qsizetype caret);

// The lines of a selection in line order, ascending or descending; a final line
// break stays at the end.
QString SortedLines(const QString &selected, bool ascending);

// "Sum numbers": the first numbers of the lines directly above the caret's line,
// up to the first line without a number or the first line of the text.
struct LineSum {
    int lines = 0; // lines counted; 0: nothing to add up
    QString text; // the exact sum, with as many decimals as the most precise number
};
LineSum SumOfLinesAbove(QStringView text, qsizetype caret, QStringView decimalPoint);

// UTF-8 bytes: printable ASCII stays, a blank becomes "+", every other byte
// "%XX"; then "'" becomes "%27".
QString UrlEncoded(const QString &text);

// Where the field mark stands next at or after from, ignoring case; -1 when
// it does not.
qsizetype FindFieldMark(QStringView text, QStringView mark, qsizetype from);

// What the search link to a note is built from.
struct NoteLinkMarks {
    QString firstIdMark = QStringLiteral("<"); // "id1"
    QString secondIdMark = QStringLiteral("*"); // "id2"
    QString bookmark = QStringLiteral("+"); // "bmk"
    QString delimiter = QString(QChar(0xA6)); // "lnk"
    QString blankMarker = QString(QChar(0xB0)); // "spa"
    int minimumLength = 3; // "mlk"
    int words = 4; // "hlw"
    int titleLength = 50; // "tll"
};
// The identifier of a note for "Hyperlink": the text after the first "id1"
// mark (or "id2" when that one is too short), up to a blank or a closing bracket.
QString NoteIdentifier(const QString &note, const NoteLinkMarks &marks);
// "Hyperlink" (hyperlink true) or "Title link" of a stored note in the stack;
// empty when the title is too short for a link.
QString NoteLink(const QString &note, const QString &stackName, const NoteLinkMarks &marks, bool hyperlink);

} // namespace folivo
