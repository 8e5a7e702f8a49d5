/*
 * Builds the start texts as plain strings and string lists and writes no file itself. The
 * functions share one line break character, so a note or template of several lines travels as a
 * single list entry. The welcome note gets today's date as finished text, while the templates
 * carry date placeholders in double braces that are still to be expanded.
 */
#include "app/FirstRun.h"

#include "dialogs/DateFormat.h"

using namespace Qt::StringLiterals;

namespace folivo {

namespace {
// Stands for a line break inside one entry; a real newline would split the entry when the list is
// stored line by line.
const QString kBreak = QString(QChar(0x7F));
}

QString WelcomeNote(const QDate &today)
{
    const QString b = kBreak;
    return u"Welcome to Folivo - your notes in plain text"_s + b + u"<N> *"_s
           + FormatDateText(u"dd.mm.yyyy"_s, today) + u" |**|0|1|2|"_s + b + b + b
           + u"Folivo is a very fast \"Personal Information Manager\" (PIM) and/or a \"Freeform Database\" for any "
             "kind of texts, notes, snippets and similarly data. (text-only, unicode)"_s
           + b + b + u"For English delete or rename the language file \"Folivo.DE\" and restart Folivo !"_s + b + b
           + u"For more and detailed information press F1 or see the Html-Help ..."_s + b + b
           + u"For updates visit my homepage\thttps://folivo.example.org/"_s;
}

QStringList DefaultTemplateLines(const QString &dateFormat)
{
    const QString b = kBreak;
    // With "dd.mm.yyyy" this gives "{{dd.mm.yyyy}}", so the date is filled in when the template is
    // used, not now.
    const QString date = u"{{"_s + dateFormat + u"}}"_s;
    // Order matters: the first four entries are the internal ones, as the fifth tells the user, so
    // new templates belong behind them.
    return {
        u"*"_s + date + u" ~-------> (Shift+Ctrl+Q)"_s,
        b + u"<N> *"_s + date + u" |"_s + b + b + u"~-------> (Shift+Ctrl+A)"_s,
        u"%name%"_s + b + u"%type% - %struc - % <F> *%date% |**|"_s + b + b + u"l_"_s + b + b + u"%link%"_s + b
            + u"^{%date%\t^\u00B0%size%}"_s + b + u"~-------> (Alt+F6)"_s,
        u"%link%"_s + b + u"^{%date%\t^\u00B0%size%}"_s + b + u"~-------> (Alt+F)"_s,
        u";----------------------> The first 4 templates are for internal use and MUST be present and active !"_s,
        u"&Standard~"_s + b + u"<N> *"_s + date + u" |"_s + b + b,
        u"&Notes with date~*"_s + date + u"-{{%00}} "_s,
        u"-"_s,
        u"&Books~+"_s + b + u"o_ y_ <B{{0}}x> *"_s + date + u" |&|"_s + b + b + u"l_"_s,
        u"&Music~"_s + b + u"a_ y_ <M> *"_s + date + u" |**| ^00.00.0000"_s + b + b + u"l_"_s,
        u"-"_s,
    };
}

QStringList DefaultAutoCorrLines()
{
    const QString b = kBreak;
    // The explaining lines spell out "pipe" because a "|" in them would turn them into rules. The
    // cleanup rules stand twice: one replacing pass turns four spaces into two, the second turns
    // those into one.
    return {
        u"Only lines with a \"pipe\" evaluated, all the others are comments ..."_s,
        u"; as the first character of a line = comment"_s,
        u"* as the first character of a line = search is case-insensitively"_s,
        QString(),
        u"; shortcuts"_s,
        u"$met|The Metropolitan Opera"_s,
        QString(),
        u"removes two SPACES, SPACE/TAB on end of line (no word wrap)"_s,
        u"  | "_s,
        u"  | "_s,
        u" "_s + b + u"|"_s + b,
        u" "_s + b + u"|"_s + b,
        u"\t"_s + b + u"|"_s + b,
        u"\t"_s + b + u"|"_s + b,
    };
}

QStringList DefaultPickerEntries()
{
    return {u"Time~at {{hh:nn}}"_s, u"Zurich, {{dd.mm.yyyy}}"_s, u"; comment"_s, u"No.~{{0}}x"_s};
}

} // namespace folivo
