/*
 * Compares the file links of notes with the files on disk, in both directions. Links whose target
 * is missing get a mark in the note, and folders are listed so that their files can be checked
 * against the links gathered in a FileLinkIndex. LinkSpanAt and LinkTextToPath lead from a "file:"
 * in a note to a path, and PathFinder then looks that path up without regard to case, keeping the
 * folder listings it has read. The index is filled first and sorts itself when it is asked.
 */
#include "links/LinkMaintenance.h"

#include "store/StackFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace folivo {

namespace {

const QString kFileScheme = u"file:"_s;

bool endsLink(QChar c) { return c == u' ' || c == u'\t' || c == kNoteBreak; }

// The step between two looks at the progress: often enough for a prompt Esc,
// rarely enough to cost nothing.
constexpr qsizetype kProgressStep = 512;

} // namespace

// In "file:  a.txt b" with from at 5, the span is 7 to 12. Only blanks are skipped, so a tab or
// note break right after "file:" gives an empty span, which callers take as no link.
TextSpan LinkSpanAt(QStringView note, qsizetype from)
{
    qsizetype begin = from;
    while (begin < note.size() && note.at(begin) == u' ')
        ++begin;
    qsizetype end = begin;
    while (end < note.size() && !endsLink(note.at(end)))
        ++end;
    return {begin, end};
}

QString LinkTextToPath(const QString &linkText, const LinkFolders &folders, const LinkMarkers &markers)
{
    QString path = ExpandLinkPath(linkText, folders);
    // A blank ends a link, so a marker stands for it in the text: with "_" as marker,
    // "My_Docs/a.txt" becomes "My Docs/a.txt". An empty marker must be kept out because
    // QString::replace would then put a blank around every character.
    if (!markers.blank.isEmpty())
        path.replace(markers.blank, u" "_s);
    return path;
}

// ---------------------------------------------------------------- PathFinder

const QHash<QString, QString> &PathFinder::listing(const QString &folder)
{
    // A folder is read once in the life of the finder, so later changes on disk are not seen in
    // its listing. An unreadable folder is kept as an empty listing.
    auto it = m_listings.find(folder);
    if (it != m_listings.end())
        return *it;
    QHash<QString, QString> names;
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        entries.next();
        const QString name = entries.fileName();
        // Names that differ only in case share one key, and the one read last stays.
        names.insert(name.toLower(), name);
    }
    return *m_listings.insert(folder, names);
}

QString PathFinder::find(const QString &path)
{
    if (path.isEmpty())
        return QString();
    if (QFileInfo::exists(path))
        return path;
    // A relative path is accepted only as spelled, since the walk below starts at "/".
    if (!path.startsWith(u'/'))
        return QString();
    const QStringList parts = path.split(u'/');
    QString matched = u"/"_s;
    // Part 0 is the empty text before the leading "/". If the disk holds "/Data/docs/A.txt", the
    // path "/data/DOCS/a.txt" grows through "/Data/" and "/Data/docs/" to that spelling.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString &name = parts.at(i);
        const bool last = i == parts.size() - 1;
        if (name.isEmpty()) { // a doubled "/" or the one that ends a folder
            continue;
        }
        QString found = name;
        // "." and ".." bypass the listing, which leaves them out. A name that exists as spelled
        // wins over one that differs in case.
        if (name != u"."_s && name != u".."_s && !QFileInfo::exists(matched + name)) {
            const QHash<QString, QString> &names = listing(matched);
            const auto hit = names.constFind(name.toLower());
            if (hit == names.constEnd())
                return QString();
            found = *hit;
        }
        matched += found;
        if (!last)
            matched += u'/';
    }
    // A listed name can still fail here, such as a symbolic link whose target is gone.
    return QFileInfo::exists(matched) ? matched : QString();
}

bool PathFinder::isFile(const QString &path)
{
    const QString found = find(path);
    return !found.isEmpty() && !QFileInfo(found).isDir();
}

bool PathFinder::isFolder(const QString &path)
{
    const QString found = find(path);
    return !found.isEmpty() && QFileInfo(found).isDir();
}

// ---------------------------------------------------------------- check file links

MarkedNote MarkInvalidFileLinks(const QString &note, bool checkFolders, const LinkFolders &folders,
                                const LinkMarkers &markers, PathFinder &finder)
{
    MarkedNote result;
    QString out;
    qsizetype at = 0;
    // End of the part of the note already taken into out; links that need no mark are copied later
    // with the text around them.
    qsizetype copied = 0;
    while ((at = note.indexOf(kFileScheme, at)) >= 0) {
        const qsizetype after = at + kFileScheme.size();
        const TextSpan span = LinkSpanAt(note, after);
        // The search goes on right after the scheme, not after the link, so a second "file:"
        // inside a link text is looked at too.
        at = after;
        const QStringView link = QStringView(note).mid(span.begin, span.end - span.begin);
        // Skipping links that already bear the mark keeps a second run from marking them again.
        if (link.isEmpty() || link.startsWith(kInvalidLinkMark))
            continue;
        const QString path = LinkTextToPath(link.toString(), folders, markers);
        const bool folder = path.endsWith(u'/');
        // A path ending in "/" counts as a folder link and is looked up only when checkFolders is
        // set.
        const bool missing = folder ? checkFolders && !finder.isFolder(path) : !finder.exists(path);
        if (!missing)
            continue;
        // the mark goes right after "file:", the blanks before the link are dropped
        out += QStringView(note).mid(copied, after - copied);
        out += kInvalidLinkMark;
        copied = span.begin;
        ++result.marked;
    }
    if (result.marked == 0) {
        result.note = note;
        return result;
    }
    out += QStringView(note).mid(copied);
    result.note = out;
    return result;
}

int MarkInvalidFileLinksInStack(QStringList &notes, bool checkFolders, const LinkFolders &folders,
                                const LinkMarkers &markers, const Progress &progress, bool *stopped)
{
    if (stopped)
        *stopped = false;
    // One finder serves all notes, so a folder that many links share is listed only once.
    PathFinder finder;
    int marked = 0;
    const qsizetype total = notes.size();
    for (qsizetype i = 0; i < total; ++i) {
        // Asked before notes 0, 512, 1024 and so on. After a stop, the notes already handled keep
        // their marks and the count covers them.
        if (progress && i % kProgressStep == 0 && !progress(i, total)) {
            if (stopped)
                *stopped = true;
            break;
        }
        const QString &note = notes.at(i);
        if (!note.contains(kFileScheme))
            continue;
        MarkedNote checked = MarkInvalidFileLinks(note, checkFolders, folders, markers, finder);
        if (checked.marked > 0) {
            notes[i] = std::move(checked.note);
            marked += checked.marked;
        }
    }
    return marked;
}

// ---------------------------------------------------------------- folders

bool IsSelectedFileName(const QString &name)
{
    // A dot is needed after the first character: "a.txt" passes, while "README", ".profile" and
    // "a.!b" do not.
    return !name.startsWith(u'.') && name.indexOf(u'.', 1) > 0 && !name.contains(u".!"_s);
}

bool FolderTree(const QString &folder, bool subfolders, QStringList &tree, const Progress &progress)
{
    const QString root = folder.endsWith(u'/') ? folder : folder + u'/';
    tree = {root};
    if (!subfolders)
        return true;
    const auto subfoldersOf = [](const QString &parent) {
        // Symbolic links are left out, so a link back to a parent folder cannot make the walk
        // endless.
        QStringList names = QDir(parent).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                                                   QDir::Name | QDir::IgnoreCase);
        for (QString &name : names)
            name = parent + name + u'/';
        return names;
    };
    // every folder's subfolders are listed together, then each of them is taken
    // up in turn: a stack of the folders still to take up, next on top
    std::vector<QString> pending{root};
    while (!pending.empty()) {
        // The total is given as 0 because it is not known yet. On a stop, tree holds the folders
        // found so far.
        if (progress && !progress(tree.size(), 0))
            return false;
        const QString parent = pending.back();
        pending.pop_back();
        const QStringList children = subfoldersOf(parent);
        tree += children;
        // Pushed in reverse so that the first child is taken up first. With A and B below the root
        // and A1 in A, the tree reads root, A, B, A1.
        for (qsizetype i = children.size() - 1; i >= 0; --i)
            pending.push_back(children.at(i));
    }
    return true;
}

QStringList SelectedFiles(const QString &folder, const QString &filter)
{
    QString patterns = filter.trimmed();
    if (patterns.isEmpty() || patterns == u"*.*"_s)
        patterns = u"*"_s;
    QStringList nameFilters;
    // " *.txt; *.pdf " gives the two patterns "*.txt" and "*.pdf"; empty pieces are dropped.
    for (const QString &p : patterns.split(u';', Qt::SkipEmptyParts)) {
        const QString pattern = p.trimmed();
        if (!pattern.isEmpty())
            nameFilters << (pattern == u"*.*"_s ? u"*"_s : pattern);
    }
    QStringList names = QDir(folder).entryList(nameFilters, QDir::Files | QDir::Hidden | QDir::System,
                                               QDir::Name | QDir::IgnoreCase);
    names.erase(std::remove_if(names.begin(), names.end(), [](const QString &n) { return !IsSelectedFileName(n); }),
                names.end());
    return names;
}

// ---------------------------------------------------------------- FileLinkIndex

void FileLinkIndex::addNote(const QString &note)
{
    if (!note.contains(kFileScheme, Qt::CaseInsensitive))
        return;
    const QString lower = note.toLower();
    qsizetype at = 0;
    while ((at = lower.indexOf(kFileScheme, at)) >= 0) {
        // Blanks after the scheme are not skipped here, so "file: a.txt" adds nothing to the
        // index.
        at += kFileScheme.size();
        qsizetype end = at;
        while (end < lower.size() && !endsLink(lower.at(end)))
            ++end;
        if (end > at)
            m_links.push_back(lower.mid(at, end - at));
    }
    // Sorting waits for the next contains(), so adding many notes costs one sort.
    m_sorted = false;
}

void FileLinkIndex::addNotes(const QStringList &notes)
{
    for (const QString &note : notes)
        addNote(note);
}

bool FileLinkIndex::contains(const QString &link)
{
    if (!m_sorted) {
        std::sort(m_links.begin(), m_links.end());
        m_sorted = true;
    }
    // "file:" + text is a part of a note exactly when text begins a run that
    // follows one of its "file:" (a link's text holds no blank)
    const QString text = link.mid(kFileScheme.size()).toLower();
    // The first five characters were cut off unchecked, so link has to begin with "file:". A bare
    // "file:" is found once any link has been gathered.
    if (text.isEmpty())
        return !m_links.empty();
    // If any gathered text begins with the one sought, the first entry not below it does too, so
    // one look is enough: "docs/" finds "docs/a.txt".
    const auto it = std::lower_bound(m_links.begin(), m_links.end(), text);
    return it != m_links.end() && it->startsWith(text);
}

// ---------------------------------------------------------------- notes

QString UnlinkedFilesNote(const QStringList &paths, bool allStacks, const QString &date, const QString &time)
{
    QString note = QString::number(paths.size()) + u" - "_s
                   + (allStacks ? u"unlinked files in all stacks"_s : u"unlinked files in this stack"_s) + u" - "_s
                   + date + u" - "_s + time + kNoteBreak + kNoteBreak;
    for (const QString &path : paths)
        note += path + kNoteBreak;
    return note;
}

bool ReplaceStamp(QString &note, const QString &marker, const QString &value)
{
    if (marker.isEmpty())
        return false;
    // Only the first marker is updated. With "@" as marker and the value "34", "x (@12) y" becomes
    // "x (@34) y"; without an end character the old value runs to the end of the note.
    const qsizetype at = note.indexOf(marker);
    if (at < 0)
        return false;
    qsizetype end = at + marker.size();
    static const QString enders = u">)]} \t"_s + kNoteBreak;
    while (end < note.size() && !enders.contains(note.at(end)))
        ++end;
    note.replace(at, end - at, marker + value);
    return true;
}

QString FirstFileLinkPath(const QString &note, const LinkFolders &folders, const LinkMarkers &markers)
{
    // Only the first "file:" counts: when no text follows it, the result is empty even if a later
    // link exists. The path is not looked up on disk.
    const qsizetype at = note.indexOf(kFileScheme, 0, Qt::CaseInsensitive);
    if (at < 0)
        return QString();
    const TextSpan span = LinkSpanAt(note, at + kFileScheme.size());
    if (span.end == span.begin)
        return QString();
    return LinkTextToPath(note.mid(span.begin, span.end - span.begin), folders, markers);
}

} // namespace folivo
