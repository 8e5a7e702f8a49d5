/*
 * Cuts a text out of a window title by taking away a program's entry, and gets a viewer's file and
 * arguments from a note's "file:" link. The title functions put raw titles through WindowTitleText
 * first, so they all compare the same cleaned form. Nothing is stored between calls.
 */
#include "viewers/SyncTitle.h"

#include <QFileInfo>

namespace folivo {

namespace {

constexpr int kTitleLength = 255;

QString withoutBrackets(QString text)
{
    text.remove(QLatin1Char('['));
    text.remove(QLatin1Char(']'));
    return text;
}

QString blanksMarked(QString text, const QString &blankMarker)
{
    return text.replace(QLatin1Char(' '), blankMarker);
}

} // namespace

// Control characters become blanks before the end is trimmed, so a trailing tab or line break goes
// too. Leading blanks stay.
QString WindowTitleText(const QString &rawTitle)
{
    QString title = rawTitle.left(kTitleLength);
    for (QChar &c : title) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    qsizetype end = title.size();
    while (end > 0 && title.at(end - 1) == QLatin1Char(' '))
        --end;
    title.truncate(end);
    return title;
}

std::optional<TopLevelWindow> FindWindowByTitlePart(const QList<TopLevelWindow> &windows, const QString &part)
{
    // An empty part would be contained in every title.
    if (part.isEmpty())
        return std::nullopt;
    for (const TopLevelWindow &window : windows) {
        if (WindowTitleText(window.title).contains(part, Qt::CaseSensitive))
            return window;
    }
    return std::nullopt;
}

QStringList SyncProgramEntries(const QString &syn)
{
    // Entries are not trimmed, so blanks around a name take part in the match.
    return syn.split(QLatin1Char('*'), Qt::SkipEmptyParts);
}

// With entry "Player - " and marker "_", "Player - Song [live]" gives "Song_live". Brackets are
// removed before the case-sensitive search.
QString SyncTextFromTitle(const QString &title, const QString &entry, const QString &blankMarker)
{
    const QString text = withoutBrackets(WindowTitleText(title));
    if (entry.isEmpty())
        return QString();
    QString part;
    if (text.startsWith(entry)) {
        part = text.mid(entry.size());
    } else {
        const qsizetype at = text.indexOf(entry);
        if (at < 0)
            return QString(); // the title no longer names the program
        // An entry further inside ends the text: "Song - Player 2" with " - Player" gives "Song".
        part = text.left(at);
    }
    return blanksMarked(part.trimmed(), blankMarker);
}

// Unlike SyncTextFromTitle, this ignores case and keeps the whole title when the entry is not
// found.
QString GlobalSyncTextFromTitle(const QString &title, const QString &entry, const QString &blankMarker)
{
    QString text = WindowTitleText(title);
    const qsizetype at = entry.isEmpty() ? -1 : text.indexOf(entry, 0, Qt::CaseInsensitive);
    if (at >= 0)
        text.remove(at, entry.size());
    // The second trim removes blanks the brackets had enclosed, as in "[ Song ]".
    text = withoutBrackets(text.trimmed()).trimmed();
    return blanksMarked(text, blankMarker);
}

QString ViewerFileOfNote(const QString &note, const LinkFolders &folders, const LinkMarkers &markers)
{
    // With tabs and line ends turned into blanks, one search for a blank finds the end of the
    // link.
    QString flat = note;
    for (QChar &c : flat) {
        if (c == QLatin1Char('\t') || c == QChar(0x7F) || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    }
    const qsizetype at = flat.indexOf(QStringLiteral("file:"), 0, Qt::CaseInsensitive);
    if (at < 0)
        return QString();
    QString link = flat.mid(at + 5).trimmed();
    const qsizetype blank = link.indexOf(QLatin1Char(' '));
    if (blank >= 0)
        link.truncate(blank);
    if (link.isEmpty())
        return QString();
    QString path = ExpandLinkPath(link, folders);
    // Blanks end a link, so a path carries them as the marker. An empty marker must be skipped:
    // replace would insert a blank around every character.
    if (!markers.blank.isEmpty())
        path.replace(markers.blank, QStringLiteral(" "));
    return path;
}

bool ViewerTakesExtension(const QString &path, const QString &vex)
{
    // Only the last suffix counts: "a.tar.gz" is compared as ".gz", so entries need their dot.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix.isEmpty())
        return false;
    const QString extension = QLatin1Char('.') + suffix;
    const QStringList entries = vex.toLower().split(QLatin1Char('*'), Qt::SkipEmptyParts);
    for (const QString &entry : entries) {
        if (entry.trimmed() == extension)
            return true;
    }
    return false;
}

// The path stays one argument even with blanks; vpa is split at each blank, without quoting rules.
QStringList ViewerArguments(const QString &path, const QString &vpa)
{
    QStringList arguments{path};
    arguments += vpa.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return arguments;
}

} // namespace folivo
