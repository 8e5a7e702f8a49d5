/*
 * Computes text changes without touching the editor: the functions read a flat text and offsets
 * and return a TextEdit or a plain string. The line commands find their range with lineStart and
 * lineEnd and pack the result with caretEdit; nullopt means there is nothing to change. Case
 * changes run through mapCodePoints, which keeps the length, so the old selection range still
 * fits. NoteLink builds on NoteIdentifier and falls back to the note's title when no identifier is
 * long enough. No state survives a call.
 */
#include "editor/TextEdits.h"

#include "editor/Decimal.h"
#include "editor/EditorText.h"
#include "lists/ListText.h"

#include <QStringList>

namespace folivo {

namespace {

constexpr char16_t kBreak = u'\n';

// A break belongs to the line it ends, since only the text before pos is searched: in "ab\ncd"
// position 2 gives 0 and position 3 gives 3. Without a break before pos, -1 + 1 gives 0.
qsizetype lineStart(QStringView text, qsizetype pos)
{
    if (pos <= 0)
        return 0;
    return text.first(pos).lastIndexOf(kBreak) + 1;
}

// The result is the offset of the break itself, or the text size on the last line. Callers compare
// it with the size to learn whether a line follows.
qsizetype lineEnd(QStringView text, qsizetype pos)
{
    const qsizetype at = text.indexOf(kBreak, pos);
    return at < 0 ? text.size() : at;
}

TextEdit caretEdit(qsizetype from, qsizetype to, QString text, qsizetype caret)
{
    return TextEdit{from, to, std::move(text), caret, caret};
}

// Each code point mapped, so that the text keeps its length and the same range
// can be selected again.
template <typename Map>
QString mapCodePoints(QStringView text, Map map)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        char32_t c = text[i].unicode();
        qsizetype width = 1;
        // A surrogate pair is mapped as one code point, because its halves have no case of their
        // own.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            width = 2;
        }
        const char32_t mapped = map(c, i);
        if (QChar::requiresSurrogates(mapped) == (width == 2))
            out += QStringView(QString::fromUcs4(&mapped, 1));
        else
            out += text.sliced(i, width); // a mapping that would change the length is left out
        i += width;
    }
    return out;
}

bool isUpperAt(QStringView text, qsizetype i)
{
    if (i >= text.size())
        return false;
    if (text[i].isHighSurrogate() && i + 1 < text.size())
        return QChar::isUpper(QChar::surrogateToUcs4(text[i], text[i + 1]));
    return text[i].isUpper();
}

// Other characters do not start a new word, so "DON'T" becomes "Don't" and not "Don'T".
bool isWordSeparator(char32_t c) { return c == u' ' || c == u'-' || c == u'\n' || c == u'\t'; }

const QString kNumberCharacters = QStringLiteral("-.1234567890");

bool isNumberCharacter(QChar c) { return kNumberCharacters.contains(c); }

// Only A to Z change; letters such as "Ä" stay as they are.
QString latinLower(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    }
    return out;
}

} // namespace

QString CycledCase(QStringView selected)
{
    if (selected.isEmpty())
        return QString();
    // The first two code points alone decide the step: "ABC" becomes "Abc", "Abc" becomes "abc",
    // and "abc" becomes "ABC". The second one starts at index 2 when the first is a surrogate
    // pair.
    if (isUpperAt(selected, 0) && isUpperAt(selected, QChar::isHighSurrogate(selected[0].unicode()) ? 2 : 1)) {
        // capitalised words: upper case after a separator and at the start
        bool wordStart = true;
        // The lambda carries wordStart from one character to the next, which relies on
        // mapCodePoints visiting the text from front to back.
        return mapCodePoints(selected, [&wordStart](char32_t c, qsizetype) {
            if (isWordSeparator(c)) {
                wordStart = true;
                return c;
            }
            const char32_t mapped = wordStart ? QChar::toUpper(c) : QChar::toLower(c);
            wordStart = false;
            return mapped;
        });
    }
    if (isUpperAt(selected, 0))
        return mapCodePoints(selected, [](char32_t c, qsizetype) { return QChar::toLower(c); });
    return mapCodePoints(selected, [](char32_t c, qsizetype) { return QChar::toUpper(c); });
}

std::optional<TextEdit> UpperLowerCase(QStringView text, qsizetype selectionStart, qsizetype selectionEnd)
{
    if (selectionEnd - selectionStart >= 2) {
        const QString cycled = CycledCase(text.sliced(selectionStart, selectionEnd - selectionStart));
        return TextEdit{selectionStart, selectionEnd, cycled, selectionStart, selectionStart + cycled.size()};
    }
    if (selectionStart >= text.size())
        return std::nullopt;
    qsizetype width = 1;
    if (text[selectionStart].isHighSurrogate() && selectionStart + 1 < text.size()
        && text[selectionStart + 1].isLowSurrogate())
        width = 2;
    const QStringView one = text.sliced(selectionStart, width);
    const QString toggled = mapCodePoints(one, [](char32_t c, qsizetype) {
        return QChar::isUpper(c) ? QChar::toLower(c) : QChar::toUpper(c);
    });
    // The caret moves on even when the character has no case, so repeated calls walk through the
    // text.
    return caretEdit(selectionStart, selectionStart + width, toggled, selectionStart + width);
}

std::optional<TextEdit> DeleteLine(QStringView text, qsizetype caret)
{
    if (text.isEmpty())
        return std::nullopt;
    const qsizetype start = lineStart(text, caret);
    const qsizetype end = lineEnd(text, caret);
    if (end < text.size())
        return caretEdit(start, end + 1, QString(), start);
    // In "ab\ncd" with the caret at 4 the range is [2, 5) and the caret goes to 0, the start of
    // the line above.
    if (start > 0) // the last line goes with the break in front of it
        return caretEdit(start - 1, end, QString(), lineStart(text, start - 1));
    return caretEdit(0, end, QString(), 0);
}

std::optional<TextEdit> DuplicateLine(QStringView text, qsizetype caret)
{
    const qsizetype start = lineStart(text, caret);
    const qsizetype end = lineEnd(text, caret);
    // The copy brings its own break and goes in front of the line, so a last line without a break
    // needs no special case. The caret shifts by the length of the copy.
    const QString copy = text.sliced(start, end - start).toString() + QChar(kBreak);
    return caretEdit(start, start, copy, caret + copy.size());
}

std::optional<TextEdit> LineUp(QStringView text, qsizetype caret)
{
    const qsizetype start = lineStart(text, caret);
    if (start == 0)
        return std::nullopt;
    const qsizetype end = lineEnd(text, caret);
    const qsizetype aboveStart = lineStart(text, start - 1);
    const QStringView line = text.sliced(start, end - start);
    const QStringView above = text.sliced(aboveStart, start - 1 - aboveStart);
    // The range leaves out the break after the lower line, so the swap also works on the last
    // line. "ab\ncd" with the caret at 4 becomes "cd\nab" with the caret at 1.
    return caretEdit(aboveStart, end, line.toString() + QChar(kBreak) + above.toString(),
                     aboveStart + (caret - start));
}

std::optional<TextEdit> LineDown(QStringView text, qsizetype caret)
{
    const qsizetype end = lineEnd(text, caret);
    if (end >= text.size())
        return std::nullopt;
    const qsizetype start = lineStart(text, caret);
    const qsizetype belowEnd = lineEnd(text, end + 1);
    const QStringView line = text.sliced(start, end - start);
    const QStringView below = text.sliced(end + 1, belowEnd - end - 1);
    // The moved line now starts after the other line and one break: "ab\nc" with the caret at 1
    // becomes "c\nab" with the caret at 3.
    return caretEdit(start, belowEnd, below.toString() + QChar(kBreak) + line.toString(),
                     start + below.size() + 1 + (caret - start));
}

QString JoinedLines(const QString &selected)
{
    QString joined = selected;
    // Each replacement is a single pass, so only one blank goes on each side of a break: "a  \n b"
    // ends up as "a  b", with one old blank and one from the break.
    joined.replace(QStringLiteral("\n "), QStringLiteral("\n"));
    joined.replace(QStringLiteral(" \n"), QStringLiteral("\n"));
    joined.replace(QChar(kBreak), QChar(u' '));
    return joined;
}

std::optional<TextEdit> JoinAtCaret(QStringView text, qsizetype caret)
{
    const qsizetype end = lineEnd(text, caret);
    if (end >= text.size())
        return std::nullopt;
    qsizetype from = end;
    qsizetype to = end + 1;
    if (from > 0 && text[from - 1] == u' ')
        --from;
    if (to < text.size() && text[to] == u' ')
        ++to;
    // A caret behind the removed blank would land after the new one, so it is held at from: "ab
    // \ncd" with the caret at 3 gives "ab cd" with the caret at 2.
    return caretEdit(from, to, QStringLiteral(" "), qMin(caret, from));
}

QString SortedLines(const QString &selected, bool ascending)
{
    QString text = selected;
    QString end;
    // Left in place, the final break would make split yield an extra empty line that is sorted
    // among the others.
    if (text.endsWith(QChar(kBreak))) {
        end = QChar(kBreak);
        text.chop(1);
    }
    QStringList lines = text.split(QChar(kBreak));
    SortLines(lines, ascending);
    return lines.join(QChar(kBreak)) + end;
}

LineSum SumOfLinesAbove(QStringView text, qsizetype caret, QStringView decimalPoint)
{
    LineSum result;
    Decimal sum;
    qsizetype decimals = 0;
    qsizetype start = lineStart(text, caret);
    // Walks upwards from the line above the caret; start reaches 0 once the first line of the text
    // has been read.
    while (start > 0) {
        const qsizetype end = start - 1; // the break that ends the line above
        start = lineStart(text, end);
        const QStringView line = text.sliced(start, end - start);
        qsizetype first = 0;
        // The first run of number characters is taken, and a hyphen counts as one: "A-12" yields
        // "-12". The fraction is split at "." here, while decimalPoint is used only for writing
        // the sum.
        while (first < line.size() && !isNumberCharacter(line[first]))
            ++first;
        qsizetype last = first;
        while (last < line.size() && isNumberCharacter(line[last]))
            ++last;
        if (last == first)
            break;
        const QStringView number = line.sliced(first, last - first);
        ++result.lines;
        // a text that is no number ("-", "1.2.3", "10-12") adds nothing
        if (const std::optional<Decimal> value = Decimal::parse(number))
            sum += *value;
        const qsizetype point = number.indexOf(u'.');
        if (point >= 0)
            decimals = qMax(decimals, number.size() - point - 1);
    }
    if (result.lines > 0)
        result.text = sum.toText(int(decimals), decimalPoint);
    return result;
}

QString UrlEncoded(const QString &text)
{
    static const char hex[] = "0123456789ABCDEF";
    QString out;
    const QByteArray bytes = text.toUtf8();
    out.reserve(bytes.size() * 3);
    for (const char c : bytes) {
        // A plain char may be negative for bytes from 128 on, which would break the comparison and
        // the table index. "ä" has the bytes C3 A4 and becomes "%C3%A4".
        const auto byte = static_cast<unsigned char>(c);
        if (byte == ' ')
            out += u'+';
        else if (byte < 127)
            out += QLatin1Char(c);
        else
        {
            out += u'%';
            out += QLatin1Char(hex[byte >> 4]);
            out += QLatin1Char(hex[byte & 15]);
        }
    }
    out.replace(QStringLiteral("'"), QStringLiteral("%27"));
    return out;
}

qsizetype FindFieldMark(QStringView text, QStringView mark, qsizetype from)
{
    if (mark.isEmpty() || from > text.size())
        return -1;
    // Qt counts a negative start from the end of the text, so it is raised to 0.
    return text.indexOf(mark, qMax<qsizetype>(from, 0), Qt::CaseInsensitive);
}

namespace {

// The mark must occur in flat. At most 25 characters after it are read, and cutting at each end
// character in turn leaves the text before the earliest one: "<ab12> x" gives "ab12".
QString identifierAfter(const QString &flat, const QString &mark)
{
    const qsizetype at = flat.indexOf(mark);
    QString id = flat.mid(at + mark.size(), 25) + QLatin1Char(' ');
    for (const QChar end : {u' ', u']', u')', u'}', u'>'}) {
        const qsizetype cut = id.indexOf(end);
        if (cut >= 0)
            id.truncate(cut);
    }
    return id;
}

} // namespace

QString NoteIdentifier(const QString &note, const NoteLinkMarks &marks)
{
    QString flat = note;
    // Line breaks and tabs become blanks so that they end an identifier too.
    flat.replace(QChar(0x7F), QChar(u' '));
    flat.replace(QChar(u'\t'), QChar(u' '));
    QString id;
    if (!marks.firstIdMark.isEmpty() && flat.contains(marks.firstIdMark))
        id = identifierAfter(flat, marks.firstIdMark);
    if (id.size() < marks.minimumLength && !marks.secondIdMark.isEmpty() && flat.contains(marks.secondIdMark))
        id = identifierAfter(flat, marks.secondIdMark);
    return id;
}

QString NoteLink(const QString &note, const QString &stackName, const NoteLinkMarks &marks, bool hyperlink)
{
    // A title link leaves the identifier empty, which leads to the title branch below as long as
    // minimumLength is above 0.
    const QString identifier = hyperlink ? NoteIdentifier(note, marks) : QString();
    QString title = note.section(QChar(0x7F), 0, 0);
    const bool bookmarked = !marks.bookmark.isEmpty() && title.startsWith(marks.bookmark);
    title = TrimControlEnds(title);
    if (bookmarked)
        title.remove(0, 1);
    const QString target = QStringLiteral("\\\\") + latinLower(stackName) + marks.delimiter;

    if (identifier.size() >= marks.minimumLength) {
        title.replace(QChar(u'\t'), QChar(u' '));
        const QStringList words = title.split(QChar(u' '), Qt::SkipEmptyParts);
        const QString leading = words.mid(0, qMax(marks.words, 0)).join(QChar(u' '));
        return TrimControlEnds(leading + QChar(u' ') + target + identifier);
    }

    const qsizetype tab = title.indexOf(QChar(u'\t'));
    if (tab >= 0)
        title.truncate(tab);
    title.replace(QChar(u' '), marks.blankMarker);
    if (marks.blankMarker.isEmpty() || !title.contains(marks.blankMarker)) {
        title.truncate(qMax(marks.titleLength, 0));
    } else {
        // The added marker lets the last word count as complete. With titleLength 10, "Plan my
        // trip" becomes "Plan°my°trip°"; the last marker at index 8 or lower is at 7, which leaves
        // "Plan°my". Below 2 the start index would turn negative and count from the end, so no
        // search is made.
        title += marks.blankMarker;
        // the last marker that stands (counted from 1) below the length
        const qsizetype cut = marks.titleLength >= 2 ? title.lastIndexOf(marks.blankMarker, marks.titleLength - 2) : -1;
        title.truncate(qMax<qsizetype>(cut, 0));
    }
    // The length is checked after shortening, so a long title cut down too far gives no link
    // either.
    if (title.size() < marks.minimumLength)
        return QString();
    return target + title;
}

} // namespace folivo
