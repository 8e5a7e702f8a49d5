/*
 * Turns the lines of the list file into numbered entries and cuts those entries at their first "~"
 * for the program, the menu and the editor. TemplateEntries has to run first, because entry
 * numbers count only the lines it keeps. TemplateFromSelection goes the other way and makes an
 * entry from editor text. No state is kept between calls.
 */
#include "editor/Templates.h"

#include "lists/ListFile.h"

using namespace Qt::StringLiterals;

namespace folivo {

namespace {
constexpr QChar kBreak(0x7F);
}

QStringList TemplateEntries(const QStringList &lines)
{
    QStringList entries;
    for (const QString &line : lines) {
        if (!IsCommentOrEmpty(line))
            entries << line;
    }
    return entries;
}

QString InternalTemplate(const QStringList &entries, int entry)
{
    if (entry < 1 || entry > entries.size())
        return QString();
    const QString &text = entries.at(entry - 1);
    const qsizetype tilde = text.indexOf(u'~');
    return tilde < 0 ? text : text.left(tilde);
}

QString TemplateBody(const QString &entry)
{
    const qsizetype tilde = entry.indexOf(u'~');
    return tilde < 0 ? entry : entry.mid(tilde + 1);
}

QList<TemplateMenuItem> TemplateMenuItems(const QStringList &entries)
{
    QList<TemplateMenuItem> items;
    for (qsizetype i = kInternalTemplates; i < entries.size(); ++i) {
        const QString &text = entries.at(i);
        const qsizetype tilde = text.indexOf(u'~');
        QString caption;
        if (tilde >= 0) {
            caption = text.left(tilde);
        } else {
            const qsizetype cut = text.indexOf(kBreak);
            caption = cut < 0 ? text : text.left(cut);
        }
        items.append({int(i + 1), caption, caption == u"-"_s});
    }
    return items;
}

TemplateCaret TemplateCaretOf(const QString &body, const QString &bookmarkMark)
{
    // With an empty mark this test would match a bare leading break and give Offset1 instead of
    // Offset0.
    if (!bookmarkMark.isEmpty() && body.startsWith(bookmarkMark + kBreak))
        return TemplateCaret::Offset1;
    if (body.startsWith(kBreak))
        return TemplateCaret::Offset0;
    return TemplateCaret::FieldMark;
}

QString TemplateFromSelection(const QString &selected, const QString &todayText, const QString &dateFormat)
{
    QString entry = selected;
    // The pair goes first; otherwise "a\r\nb" would get two U+007F instead of one.
    entry.replace(u"\r\n"_s, QString(kBreak));
    entry.replace(QChar::ParagraphSeparator, kBreak);
    entry.replace(u'\n', kBreak);
    entry.replace(u'\r', kBreak);
    // Replacing an empty string would put the placeholder between all characters.
    if (!todayText.isEmpty())
        entry.replace(todayText, u"{{"_s + dateFormat + u"}}"_s);
    return entry;
}

} // namespace folivo
