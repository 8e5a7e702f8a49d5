/*
 * Reads and writes the links held in note text, asking the disk only to resolve file links.
 * ParseSearchLink takes a text apart only if ClassifyLink finds it to be a search link. A file
 * link has its variables expanded by ExpandLinkPath and its names matched by MatchPathCase, and
 * ReadFileLink then tests its forms in a fixed order. Writing runs the other way, from
 * CollapseLinkPath to WriteFileLink. Folders and markers come in as arguments, and no state is
 * kept between calls.
 */
#include "links/LinkSyntax.h"

#include "store/StackFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace folivo {

namespace {

QString firstCharacter(const QString &text, const QString &fallback)
{
    if (text.isEmpty())
        return fallback;
    // A character outside the basic plane takes two UTF-16 units; taking both keeps a marker from
    // being half a surrogate pair.
    return text.left(text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1);
}

// Where a path may begin: at the start of the text, or after a character that
// cannot be part of a path name (a blank, a blank marker, a quote, "=" ...).
bool beginsPath(const QString &text, qsizetype at)
{
    if (at == 0)
        return true;
    const QChar before = text.at(at - 1);
    if (before.isLetterOrNumber())
        return false;
    // "%" is in this set so that "../" behind a variable not expanded yet, as in "%usb%../x",
    // stays a parent step; "/" does the same for "a/../b".
    return !u"/\\.-_~%"_s.contains(before);
}

// Every occurrence of the variable (any case) replaced by the folder; a
// separator written right after the variable is dropped, as the folder ends in one.
QString replaceVariable(const QString &text, const QString &variable, const QString &folder)
{
    QString result = text;
    qsizetype at = 0;
    while ((at = result.indexOf(variable, at, Qt::CaseInsensitive)) >= 0) {
        qsizetype length = variable.size();
        const qsizetype after = at + length;
        // With "/d/" for "%data%", both "%data%x" and "%data%/x" give "/d/x"; without the longer
        // cut the second would hold "//".
        if (folder.endsWith(u'/') && after < result.size() && (result.at(after) == u'/' || result.at(after) == u'\\'))
            ++length;
        result.replace(at, length, folder);
        // The search goes on behind the inserted folder, so a folder whose own name holds the
        // variable text is not expanded without end.
        at += folder.size();
    }
    return result;
}

// Only the first "../" of a run becomes the program folder: with "/p/", "../../x" turns into
// "/p/../x", as the second one then follows a "/".
QString replaceProgramFolder(const QString &text, const QString &programFolder)
{
    QString result = text;
    qsizetype at = 0;
    while (at + 3 <= result.size()) {
        const bool dots = result.at(at) == u'.' && at + 1 < result.size() && result.at(at + 1) == u'.';
        if (dots && (result.at(at + 2) == u'/' || result.at(at + 2) == u'\\') && beginsPath(result, at)) {
            result.replace(at, 3, programFolder);
            at += programFolder.size();
        } else {
            ++at;
        }
    }
    return result;
}

// Every occurrence of folder that begins a path replaced by the variable.
QString collapseFolder(const QString &text, const QString &folder, const QString &variable)
{
    // An empty folder text would be found at every position.
    if (folder.isEmpty())
        return text;
    QString result = text;
    qsizetype at = 0;
    while ((at = result.indexOf(folder, at)) >= 0) {
        if (beginsPath(result, at)) {
            result.replace(at, folder.size(), variable);
            at += variable.size();
        } else {
            ++at;
        }
    }
    return result;
}

bool endsProgramText(const QString &text, qsizetype end) { return end == text.size() || text.at(end) == u' '; }

} // namespace

LinkMarkers MarkersFromSettings(const QString &lnk, const QString &spa)
{
    const LinkMarkers defaults;
    return LinkMarkers{firstCharacter(lnk, defaults.delimiter), firstCharacter(spa, defaults.blank)};
}

// A text that starts with "\\" but has no delimiter behind it is no search link and falls through
// to Web, as does everything without a known prefix. The delimiter may stand at index 2 itself,
// which is the form with an empty stack name.
LinkKind ClassifyLink(const QString &text, const LinkMarkers &markers)
{
    if (text.startsWith(u"\\\\"_s) && !markers.delimiter.isEmpty() && text.indexOf(markers.delimiter, 2) >= 0)
        return LinkKind::Search;
    if (text.startsWith(u"file:"_s, Qt::CaseInsensitive))
        return LinkKind::File;
    if (text.startsWith(u"mailto:"_s, Qt::CaseInsensitive))
        return LinkKind::Mail;
    return LinkKind::Web;
}

std::optional<SearchLink> ParseSearchLink(const QString &text, const LinkMarkers &markers)
{
    if (ClassifyLink(text, markers) != LinkKind::Search)
        return std::nullopt;
    // ClassifyLink has made sure that the delimiter is not empty and occurs here, so split is at
    // least 2.
    const qsizetype split = text.indexOf(markers.delimiter, 2);
    SearchLink link;
    link.stackName = text.mid(2, split - 2);
    // Empty pieces are kept: "\\s¦a¦¦b" gives the terms "a", "" and "b".
    const QStringList terms = text.mid(split + markers.delimiter.size()).split(markers.delimiter);
    for (const QString &term : terms) {
        if (link.terms.size() == kMaxLinkTerms)
            break;
        QString t = term;
        if (!markers.blank.isEmpty())
            t.replace(markers.blank, u" "_s);
        link.terms.append(t);
    }
    return link;
}

QString WriteSearchLink(const QString &stackName, const QStringList &terms, const LinkMarkers &markers)
{
    QString link = u"\\\\"_s + stackName;
    for (const QString &term : terms)
        link += markers.delimiter + term;
    // Done on the finished link, so blanks in the stack name become markers as well.
    link.replace(u' ', markers.blank);
    return link;
}

QString WebAddress(const QString &linkText)
{
    if (linkText.startsWith(u"www."_s, Qt::CaseInsensitive))
        return u"http://"_s + linkText;
    return linkText;
}

QString ExpandLinkPath(const QString &text, const LinkFolders &folders)
{
    QString result = replaceVariable(text, u"%data%"_s, folders.data);
    result = replaceVariable(result, u"%files%"_s, folders.files);
    result = replaceVariable(result, u"%temp%"_s, folders.temp);
    result = replaceProgramFolder(result, folders.program);
    result = replaceVariable(result, u"%usb%"_s, folders.driveRoot);
    // The separators are unified last, which is why the helpers accept "\" as well as "/" behind a
    // variable or "..".
    result.replace(u'\\', u'/');
    return result;
}

QString CollapseLinkPath(const QString &path, const LinkFolders &folders)
{
    QString result = collapseFolder(path, folders.data, u"%data%"_s);
    result = collapseFolder(result, folders.files, u"%files%"_s);
    result = collapseFolder(result, folders.temp, u"%temp%"_s);
    result = collapseFolder(result, folders.program, u"../"_s);
    // The drive root comes after the program folder because it holds it: with "/m/" and "/m/app/",
    // "/m/app/x" becomes "../x", while the other order would give "%usb%app/x".
    if (folders.driveRoot != u"/"_s)
        result = collapseFolder(result, folders.driveRoot, u"%usb%"_s);
    return result;
}

QString WriteFileLink(const QString &path, const LinkFolders &folders, const LinkMarkers &markers)
{
    QString compact = CollapseLinkPath(path, folders);
    compact.replace(u' ', markers.blank);
    return u"file:"_s + compact;
}

// The order of the tests decides: ".exe" text, which need not exist on disk, then the whole text
// as an existing file, then the shortest part before a blank that is a program, and last the
// ending alone. With "/p/" as the program folder, "file:../run.exe°-a" expands to "/p/run.exe -a"
// and gives the path "/p/run.exe" with the parameters " -a".
FileLinkTarget ReadFileLink(const QString &linkText, const LinkFolders &folders, const LinkMarkers &markers)
{
    QString text = linkText.startsWith(u"file:"_s, Qt::CaseInsensitive) ? linkText.mid(5) : linkText;
    text = ExpandLinkPath(text, folders);
    if (!markers.blank.isEmpty())
        text.replace(markers.blank, u" "_s);

    FileLinkTarget target;
    auto program = [&](qsizetype end) {
        target.kind = FileLinkKind::Program;
        target.path = MatchPathCase(text.left(end));
        target.parameters = text.mid(end);
        return target;
    };

    // ".exe" ends the program only before a blank or the end: "my.exercises/"
    // is a folder name, not a program.
    for (qsizetype at = 0; (at = text.indexOf(u".exe"_s, at, Qt::CaseInsensitive)) >= 0; ++at) {
        if (endsProgramText(text, at + 4))
            return program(at + 4);
    }

    const QString whole = MatchPathCase(text);
    // Tested before any cut at a blank, so an existing "/a/run me.txt" is taken as that file even
    // when "/a/run" is a program.
    if (QFileInfo(whole).isFile()) {
        target.path = whole;
        if (IsProgramFile(whole))
            target.kind = FileLinkKind::Program;
        else if (whole.endsWith(u".fvs"_s, Qt::CaseInsensitive))
            target.kind = FileLinkKind::Stack;
        return target;
    }
    for (qsizetype at = 0; (at = text.indexOf(u' ', at)) >= 0; ++at) {
        if (IsProgramFile(MatchPathCase(text.left(at))))
            return program(at);
    }

    target.path = whole;
    if (whole.endsWith(u'/'))
        target.kind = FileLinkKind::Folder;
    else if (whole.endsWith(u".fvs"_s, Qt::CaseInsensitive))
        target.kind = FileLinkKind::Stack;
    return target;
}

QStringList ProgramLinkArguments(const QString &parameters) { return QProcess::splitCommand(parameters.trimmed()); }

QString FileLinkPath(const QString &linkText, const LinkFolders &folders, const LinkMarkers &markers)
{
    QString text = linkText;
    text.remove(u"file:"_s, Qt::CaseInsensitive);
    // Markers become blanks before the variables are expanded, so a folder whose own name holds
    // the marker character keeps it.
    if (!markers.blank.isEmpty())
        text.replace(markers.blank, u" "_s);
    return MatchPathCase(ExpandLinkPath(text, folders));
}

QStringList FileLinksInNote(const QString &note)
{
    // Each separator is swapped for one blank in this copy, so a single search for a blank finds
    // the end of a link.
    QString flat = note;
    for (QChar &c : flat) {
        if (c == u'\t' || c == kNoteBreak || c == u'\r' || c == u'\n')
            c = u' ';
    }
    QStringList links;
    qsizetype at = 0;
    while ((at = flat.indexOf(u"file:"_s, at, Qt::CaseInsensitive)) >= 0) {
        qsizetype start = at + 5;
        while (start < flat.size() && flat.at(start) == u' ')
            ++start;
        qsizetype end = flat.indexOf(u' ', start);
        if (end < 0)
            end = flat.size();
        if (end > start)
            links.append(flat.mid(start, end - start));
        // Going on from the end of the link means that "file:afile:b" gives the one link "afile:b"
        // and no second one from its inside.
        at = end;
    }
    return links;
}

QString MatchPathCase(const QString &path)
{
    if (!path.startsWith(u'/') || QFileInfo::exists(path))
        return path;
    const QStringList parts = path.split(u'/');
    QString matched = u"/"_s;
    // Part 0 is the empty text before the leading "/". A path ending in "/" has an empty last
    // part, which adds nothing and so keeps the closing "/".
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString &name = parts.at(i);
        const bool last = i == parts.size() - 1;
        QString found = name;
        if (!name.isEmpty() && name != u"."_s && name != u".."_s && !QFileInfo::exists(matched + name)) {
            const QStringList entries =
                QDir(matched).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
            qsizetype hit = -1;
            // Entries come in name order, so of several names that differ only in case the first
            // is taken. For "/docs/a.txt" with "/Docs/A.txt" on disk the loop builds "/Docs/",
            // then "/Docs/A.txt".
            for (qsizetype e = 0; e < entries.size() && hit < 0; ++e) {
                if (entries.at(e).compare(name, Qt::CaseInsensitive) == 0)
                    hit = e;
            }
            if (hit < 0) // nothing further down can exist: keep the rest as written
                return matched + parts.mid(i).join(u'/');
            found = entries.at(hit);
        }
        matched += found;
        if (!last)
            matched += u'/';
    }
    return matched;
}

bool IsProgramFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isExecutable())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(4);
    // The ELF mark is written as two literals because "E" is a hex digit and would be read as part
    // of "\x7f". A file shorter than four bytes gives a shorter head, which is enough for "#!".
    return head == QByteArrayLiteral("\x7f" "ELF") || head.startsWith("#!");
}

} // namespace folivo
