#include "editor/EditorText.h"

#include "store/StackFile.h"

namespace folivo {

namespace {

bool isBelow21(QChar c) { return c.unicode() < 0x21; }

bool endsLink(QChar c) { return c.unicode() < 0x21 || c == kNoteBreak; }

// Link texts start at a word boundary with one of these prefixes and go on
// after it.
bool startsLink(QStringView rest)
{
    static const QLatin1String prefixes[] = {QLatin1String("file:"),   QLatin1String("mailto:"),
                                             QLatin1String("http://"), QLatin1String("https://"),
                                             QLatin1String("ftp://"),  QLatin1String("www.")};
    if (rest.startsWith(u"\\\\"))
        return rest.size() > 2 && !endsLink(rest.at(2));
    for (const QLatin1String &p : prefixes) {
        if (rest.size() > p.size() && !endsLink(rest.at(p.size())) && rest.startsWith(p, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

QString NoteToEditorText(const QString &note)
{
    QString text = note;
    text.replace(kNoteBreak, QLatin1Char('\n'));
    return text;
}

QString TrimControlEnds(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBelow21(text.at(begin)))
        ++begin;
    while (end > begin && isBelow21(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

QString StoredNoteForm(const QString &editorText)
{
    qsizetype end = editorText.size();
    while (end > 0 && isBelow21(editorText.at(end - 1)))
        --end;
    QString stored = editorText.left(end);
    stored.replace(QStringLiteral("\r\n"), QString(kNoteBreak));
    stored.replace(QLatin1Char('\n'), kNoteBreak);
    stored.append(kNoteBreak);
    return stored;
}

QString ShowSpecialCharacters(const QString &text)
{
    QString out;
    out.reserve(text.size() + text.size() / 4);
    for (QChar c : text) {
        if (c == QLatin1Char('\t'))
            out += QStringLiteral("\t\u00AC");
        else if (c == QLatin1Char(' '))
            out += QChar(0x00B7);
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\u00B6\n");
        else
            out += c;
    }
    return out;
}

QString HideSpecialCharacters(const QString &text)
{
    QString out = text;
    out.replace(QStringLiteral("\t\u00AC"), QStringLiteral("\t"));
    out.replace(QChar(0x00B7), QLatin1Char(' '));
    out.replace(QStringLiteral("\u00B6\n"), QStringLiteral("\n"));
    return out;
}

int LeadingTabs(QStringView line)
{
    int n = 0;
    while (n < line.size() && line.at(n) == QLatin1Char('\t'))
        ++n;
    return n;
}

qsizetype FindInNote(const QString &text, const QString &term, qsizetype from)
{
    if (term.isEmpty())
        return -1;
    qsizetype at = from <= text.size() ? text.indexOf(term, qMax<qsizetype>(from, 0), Qt::CaseInsensitive) : -1;
    if (at < 0)
        at = text.indexOf(term, 0, Qt::CaseInsensitive);
    return at;
}

QList<LinkSpan> FindLinks(QStringView line)
{
    QList<LinkSpan> links;
    const qsizetype n = line.size();
    qsizetype i = 0;
    while (i < n) {
        // links begin at the start of a word
        if ((i == 0 || endsLink(line.at(i - 1))) && startsLink(line.mid(i))) {
            qsizetype end = i;
            while (end < n && !endsLink(line.at(end)))
                ++end;
            links.append({i, end - i});
            i = end;
            continue;
        }
        ++i;
    }
    return links;
}

LinkSpan LinkAt(QStringView line, qsizetype pos)
{
    if (pos < 0 || pos >= line.size())
        return {};
    // walk back to the start of the word, then check it
    qsizetype start = pos;
    while (start > 0 && !endsLink(line.at(start - 1)))
        --start;
    if (endsLink(line.at(pos)) || !startsLink(line.mid(start)))
        return {};
    qsizetype end = pos;
    while (end < line.size() && !endsLink(line.at(end)))
        ++end;
    return {start, end - start};
}

} // namespace folivo
