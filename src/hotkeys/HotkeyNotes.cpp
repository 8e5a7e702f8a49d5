/*
 * Builds notes, search terms and the shortcut file from plain values, without touching a window.
 * Notes are put together with "\r\n" as the line break and turned into the stored form at the very
 * end by StoredNote, which knows only that pair; text from outside must therefore pass
 * NormalizeLineBreaks first. "HotKeys.ini" is read and written as a map from row number to stored
 * number, where a missing row and a stored 0 mean different things.
 */
#include "hotkeys/HotkeyNotes.h"

#include "lists/IniFile.h"

#include <QFile>
#include <QFileInfo>

namespace folivo {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QChar kNoteBreak(0x7F);

QString TrimRightBlanks(QString text)
{
    // Everything up to U+0020 goes, line breaks included. U+007F lies above it, so breaks that
    // come from a template stay.
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).unicode() <= 0x20)
        --end;
    text.truncate(end);
    return text;
}

// Line breaks as the stack stores them, and the one that ends every note.
QString StoredNote(QString text)
{
    text.replace(kCrLf, QString(kNoteBreak));
    return text + kNoteBreak;
}

} // namespace

// The pairs are reduced first; otherwise the "\r" and the "\n" of one pair would count as two
// breaks. "a\r\nb\rc" becomes "a\nb\nc" and then gets a pair at both places.
QString NormalizeLineBreaks(const QString &text)
{
    QString out = text;
    out.replace(kCrLf, QStringLiteral("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    out.replace(QStringLiteral("\n"), kCrLf);
    return out;
}

bool IsBrowserTitle(const QString &title, const QString &br1, const QString &br2)
{
    const QString lower = title.toLower();
    for (const QString &part : {br1, br2}) {
        const QString p = part.trimmed().toLower();
        // Every text contains the empty string, so without the test an empty setting would make
        // each window a browser.
        if (!p.isEmpty() && lower.contains(p))
            return true;
    }
    return false;
}

QString HotkeyNoteLine(const QString &expandedTemplate, const QString &copied, const QString &address,
                       int titleLimit)
{
    QString note = expandedTemplate;
    QString text = NormalizeLineBreaks(copied);
    if (note.startsWith(kNoteBreak)) {
        // The whole "\r\n" must lie within the first titleLimit characters: with a limit of 10 a
        // first line of 8 characters becomes the title, one of 9 does not. For "Title\r\nBody" the
        // note then starts with "Title", followed by the template's own break, and "Body" is left
        // as the text.
        const qsizetype lineEnd = text.left(titleLimit).indexOf(kCrLf);
        if (lineEnd >= 0) {
            note.prepend(text.left(lineEnd));
            text.remove(0, lineEnd + kCrLf.size());
        }
    }
    QString whole = TrimRightBlanks(note + text);
    // Added after the trimming, so exactly one empty line separates the address from the text.
    if (!address.isEmpty())
        whole += kCrLf + kCrLf + NormalizeLineBreaks(address).trimmed();
    return StoredNote(whole);
}

QStringList HotkeySearchTerms(const QString &joinedTerms, const QString &linkDelimiter)
{
    QStringList terms;
    // Splitting at an empty delimiter would cut between all characters, so the text then stays one
    // term.
    const QStringList parts = linkDelimiter.isEmpty() ? QStringList{joinedTerms} : joinedTerms.split(linkDelimiter);
    for (const QString &part : parts) {
        if (part.isEmpty())
            continue;
        terms.append(part);
        if (terms.size() == kMaxHotkeyTerms)
            break;
    }
    return terms;
}

bool IsSearchFilter(const QString &filterText, int filterCount, bool filterOn)
{
    static const QStringList special{QStringLiteral("manually"), QStringLiteral("Bookmarks"),
                                     QStringLiteral("Alarm"), QStringLiteral("Compare")};
    return !special.contains(filterText) && filterCount > 0 && filterOn;
}

// Keys that are not numbers of 0 or more are skipped. A value of 0 is kept, as it stands for a
// shortcut the user removed.
QMap<int, int> ReadHotKeysIni(const QString &path)
{
    QMap<int, int> rows;
    IniFile ini;
    if (!QFileInfo::exists(path) || !ini.load(path))
        return rows;
    const QString section = QStringLiteral("Keys");
    for (const QString &key : ini.keys(section)) {
        bool ok = false;
        const int row = key.trimmed().toInt(&ok);
        if (ok && row >= 0)
            rows.insert(row, ini.readInteger(section, key, 0));
    }
    return rows;
}

// Starts from an empty IniFile rather than the file on disk, so rows that are no longer changed
// disappear from it. With no rows at all, a file that does not exist already counts as success.
bool WriteHotKeysIni(const QString &path, const QMap<int, int> &changedRows, QString *error)
{
    if (changedRows.isEmpty()) {
        QFile file(path);
        if (!file.exists() || file.remove())
            return true;
        if (error)
            *error = file.errorString();
        return false;
    }
    IniFile ini;
    for (auto it = changedRows.cbegin(); it != changedRows.cend(); ++it)
        ini.writeInteger(QStringLiteral("Keys"), QString::number(it.key()), it.value());
    return ini.save(path, error);
}

// The first row is the title and stands without indent. A changed command is marked and shows its
// default: "--->", two tabs, then "Copy = Ctrl+C - (Ctrl+Ins)". Headings of popup menus are told
// apart only by "(Popup)" in their caption; they get an empty line before them, which is why the
// empty rows of the list are skipped.
QString HotkeysNoteLine(const QList<HotkeyRow> &rows, const QString &dateText, const QString &timeText)
{
    QString note = QStringLiteral("Hotkeys - ") + dateText + QStringLiteral(" - ") + timeText + kCrLf + kCrLf;
    if (!rows.isEmpty())
        note += rows.first().caption + QLatin1Char(':') + kCrLf;
    for (qsizetype i = 1; i < rows.size(); ++i) {
        const HotkeyRow &row = rows.at(i);
        if (row.caption.isEmpty())
            continue;
        const QString caption = row.caption.trimmed();
        if (!row.heading) {
            if (row.shortcut != row.defaultShortcut)
                note += QStringLiteral("--->\t\t") + caption + QStringLiteral(" = ") + row.shortcut
                        + QStringLiteral(" - (") + row.defaultShortcut + QLatin1Char(')') + kCrLf;
            else
                note += QStringLiteral("\t\t") + caption + QStringLiteral(" = ") + row.shortcut + kCrLf;
        } else if (row.caption.contains(QStringLiteral("(Popup)"))) {
            note += kCrLf + row.caption + QLatin1Char(':') + kCrLf;
        } else {
            note += QLatin1Char('\t') + caption + QLatin1Char(':') + kCrLf;
        }
    }
    return StoredNote(TrimRightBlanks(note));
}

} // namespace folivo
