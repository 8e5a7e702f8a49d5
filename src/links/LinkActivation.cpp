/*
 * Decides what a click on a link does and returns the decision as a LinkPlan, without starting
 * anything itself. PlanLinkActivation classifies the link text first: search, mail and web links
 * are settled in the switch, while file links go on to disk checks, where the modifier and the
 * state of the file choose between opening, copying and showing a folder. Helpers for drives,
 * extensions and program starts feed that decision. The batch line functions and the online search
 * address take no part in it.
 */
#include "links/LinkActivation.h"

#include "folcopy/BatchRun.h"
#include "lists/BatchListFile.h"
#include "store/StackFile.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace folivo {

namespace {

QString withSlash(const QString &folder) { return folder.endsWith(u'/') ? folder : folder + u'/'; }

// Keeps the closing "/". A path without any "/" gives an empty string.
QString folderOf(const QString &path) { return path.left(path.lastIndexOf(u'/') + 1); }

// A link path that is not absolute is taken from the program folder, where the
// program's own relative paths start; so no path can begin with "-".
QString absoluteLinkPath(const QString &path, const LinkFolders &folders)
{
    if (path.startsWith(u'/'))
        return path;
    return withSlash(folders.program.isEmpty() ? QDir::currentPath() : folders.program) + path;
}

} // namespace

LinkModifier LinkModifierFrom(bool ctrl, bool alt)
{
    // Both keys are tested before either one alone, otherwise CtrlAlt could not be returned.
    if (ctrl && alt)
        return LinkModifier::CtrlAlt;
    if (alt)
        return LinkModifier::Alt;
    if (ctrl)
        return LinkModifier::Ctrl;
    return LinkModifier::None;
}

QList<OpenWithEntry> ParseOpenWithList(const QStringList &lines)
{
    QList<OpenWithEntry> out;
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(u';'))
            continue;
        // The first "|" splits the line, so a later one stays in the program text. ".txt |
        // /opt/edit" gives "txt" and "/opt/edit". An empty extension is kept and matches files
        // without one.
        const qsizetype bar = line.indexOf(u'|');
        if (bar < 0)
            continue;
        QString extension = line.left(bar).trimmed();
        if (extension.startsWith(u'.'))
            extension.remove(0, 1);
        out.append({extension, line.mid(bar + 1).trimmed()});
    }
    return out;
}

QString OpenWithProgram(const QList<OpenWithEntry> &entries, const QString &filePath, const LinkFolders &folders)
{
    const QString name = filePath.mid(filePath.lastIndexOf(u'/') + 1);
    // The dot is searched in the name alone, so one in a folder name does not count. "a.tar.gz"
    // gives "gz", ".profile" gives "profile".
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString extension = dot < 0 ? QString() : name.mid(dot + 1);
    for (const OpenWithEntry &entry : entries) {
        if (entry.extension.compare(extension, Qt::CaseInsensitive) != 0)
            continue;
        // the first entry for the extension decides, also when its program is gone
        const QString program = MatchPathCase(ExpandLinkPath(entry.program, folders));
        return QFileInfo(program).isFile() ? program : QString();
    }
    return QString();
}

QString OpenableWebAddress(const QString &linkText)
{
    const QString text = WebAddress(linkText.trimmed());
    for (const QString &scheme : {u"http://"_s, u"https://"_s, u"ftp://"_s}) {
        if (text.startsWith(scheme, Qt::CaseInsensitive) && text.size() > scheme.size())
            return text;
    }
    return QString();
}

ProgramStart StartFor(const QString &program, const QString &argument)
{
    QString arg = argument;
    // The path is completed from the current directory: in /home/u, "-a.txt" becomes
    // "/home/u/-a.txt".
    if (arg.startsWith(u'-'))
        arg = QFileInfo(arg).absoluteFilePath();
    return {program, {arg}, folderOf(program)};
}

ProgramStart FileManagerStart(const QString &fileManager, const QString &parameters, const QString &folder)
{
    // The text is split before the folder goes in, so a folder such as "/mnt/disk/My Docs/" stays
    // one argument despite its blank.
    QStringList arguments = ProgramLinkArguments(parameters);
    for (QString &arg : arguments)
        arg.replace(u"%path%"_s, folder, Qt::CaseInsensitive);
    return {fileManager, arguments, folderOf(fileManager)};
}

QString DriveOfPath(const QString &path, const LinkFolders &folders)
{
    // A drive root of "/" is passed over because every absolute path would match it. The added
    // slash keeps "/mnt/stick2/a.txt" from matching the root "/mnt/stick".
    if (folders.driveRoot.size() > 1 && path.startsWith(withSlash(folders.driveRoot)))
        return withSlash(folders.driveRoot);
    // Only the folder part is split, so a file name is not taken for a mount point: "/mnt/a.txt"
    // gives "/mnt/", while "/mnt/disk/a.txt" gives "/mnt/disk/".
    const QStringList names = folderOf(path).split(u'/', Qt::SkipEmptyParts);
    int depth = 0;
    if (names.size() >= 2 && names.at(0) == u"run"_s && names.at(1) == u"media"_s)
        depth = 4;
    else if (!names.isEmpty() && names.at(0) == u"media"_s)
        depth = 3;
    else if (!names.isEmpty() && names.at(0) == u"mnt"_s)
        depth = 2;
    depth = std::min(depth, int(names.size()));
    if (depth == 0)
        return u"/"_s;
    return u"/"_s + names.mid(0, depth).join(u'/') + u'/';
}

QString FolderBelowDrive(const QString &filePath, const LinkFolders &folders)
{
    const QString drive = DriveOfPath(filePath, folders);
    // Only the length of the drive is used, so the path has to begin with it. For "/home/u/a.txt"
    // the drive is "/" and the result "home/u/".
    return folderOf(filePath).mid(drive.size());
}

QString NearestExistingFolder(const QString &path)
{
    QString folder = path;
    while (folder.size() > 1) {
        if (QFileInfo(folder).isDir())
            return withSlash(folder);
        // Without dropping the closing "/" the cut below would return the same text and the loop
        // would not end. "/a/b/" becomes "/a/b", then "/a/".
        if (folder.endsWith(u'/'))
            folder.chop(1);
        folder = folder.left(folder.lastIndexOf(u'/') + 1);
    }
    return u"/"_s;
}

LinkPlan PlanLinkActivation(const QString &linkText, LinkModifier modifier, const LinkContext &context)
{
    // The plan starts as Nothing, so each early return before an action is set means the link is
    // not followed.
    LinkPlan plan;
    const LinkPrograms &programs = context.programs;
    switch (ClassifyLink(linkText, context.markers)) {
    case LinkKind::Search: {
        const std::optional<SearchLink> link = ParseSearchLink(linkText, context.markers);
        if (!link)
            return plan;
        // A search link without a stack name means the open stack. A name that matches no row
        // falls through to the search of all stacks.
        const QString name = link->stackName.isEmpty() ? context.openStackName : link->stackName;
        plan.terms = link->terms;
        for (const QString &row : context.stackNames) {
            if (row.compare(name, Qt::CaseInsensitive) == 0) {
                plan.action = LinkPlan::Action::SearchStack;
                plan.stackName = row;
                return plan;
            }
        }
        plan.action = LinkPlan::Action::SearchAllStacks;
        return plan;
    }
    case LinkKind::Mail:
        if (!programs.mail.isEmpty()) {
            plan.action = LinkPlan::Action::Start;
            plan.start = StartFor(programs.mail, linkText);
        } else {
            plan.action = LinkPlan::Action::OpenDefault;
            plan.target = linkText;
        }
        return plan;
    case LinkKind::Web: {
        const QString address = OpenableWebAddress(linkText);
        if (address.isEmpty())
            return plan;
        if (!programs.browser.isEmpty() && !programs.defaultBrowser) {
            plan.action = LinkPlan::Action::Start;
            plan.start = StartFor(programs.browser, address);
        } else {
            plan.action = LinkPlan::Action::OpenDefault;
            plan.target = address;
        }
        return plan;
    }
    case LinkKind::File:
        break;
    }

    // a path that is not absolute is taken from the program folder
    QString fileLink = linkText;
    // The text has to begin with the five characters of "file:". The expansion below serves only
    // the test; ReadFileLink gets the text as written. With the program folder /opt/fv,
    // "file:Docs/a.txt" becomes "file:/opt/fv/Docs/a.txt".
    const QString rest = fileLink.mid(5);
    if (!ExpandLinkPath(rest, context.folders).startsWith(u'/'))
        fileLink = u"file:"_s + withSlash(context.folders.program.isEmpty() ? QDir::currentPath() : context.folders.program) + rest;
    const FileLinkTarget link = ReadFileLink(fileLink, context.folders, context.markers);
    const QString path = absoluteLinkPath(link.path, context.folders);
    const QFileInfo info(path);
    // A link read as a folder does not count as a file, whatever lies on disk.
    const bool fileExists = link.kind != FileLinkKind::Folder && info.isFile();

    if (fileExists && modifier == LinkModifier::None) {
        plan.path = path;
        if (path.endsWith(u".fvs"_s, Qt::CaseInsensitive)) {
            plan.action = LinkPlan::Action::OpenStackFile;
            return plan;
        }
        // The open-with list is asked before the program test, so a program file whose extension
        // is listed opens in the listed program instead of being run.
        const QString chosen = OpenWithProgram(context.openWith, path, context.folders);
        if (!chosen.isEmpty()) {
            plan.action = LinkPlan::Action::Start;
            plan.start = {chosen, {path}, folderOf(chosen)};
            plan.fallback = path;
            return plan;
        }
        if (link.kind == FileLinkKind::Program && IsProgramFile(path)) {
            plan.action = LinkPlan::Action::Start;
            plan.start = {path, ProgramLinkArguments(link.parameters), folderOf(path)};
            return plan;
        }
        plan.action = LinkPlan::Action::OpenDefault;
        plan.target = path;
        plan.askWhenOpenFails = true;
        return plan;
    }

    if (fileExists && (modifier == LinkModifier::Alt || modifier == LinkModifier::CtrlAlt)) {
        plan.path = path;
        // The media program takes only a plain Alt click. Ctrl+Alt goes to the batch even when one
        // is configured.
        if (modifier == LinkModifier::Alt && !programs.media.isEmpty() && !programs.copyDirectly) {
            plan.action = LinkPlan::Action::Start;
            plan.start = StartFor(programs.media, path);
            return plan;
        }
        plan.action = LinkPlan::Action::Copy;
        plan.batch = modifier == LinkModifier::CtrlAlt;
        return plan;
    }

    // a missing file, a folder or Ctrl: the nearest existing folder is shown
    const QString drive = DriveOfPath(path, context.folders);
    // This must come before the search for an existing folder, which would climb past an absent
    // mount point: without the stick, "/media/u/stick/a.txt" would end up showing "/media/u/" or a
    // folder above it.
    if (!QFileInfo(drive).isDir()) {
        plan.action = LinkPlan::Action::DriveMissing;
        plan.drive = drive;
        return plan;
    }
    // Only the copy clicks report the missing file; a plain or Ctrl click just shows the nearest
    // folder.
    if ((modifier == LinkModifier::Alt || modifier == LinkModifier::CtrlAlt) && !info.exists())
        plan.missingFile = path;
    // An existing folder is passed whole, because folderOf would cut off its last name when the
    // link has no closing "/".
    plan.folder = NearestExistingFolder(info.isDir() ? path : folderOf(path));
    plan.action = LinkPlan::Action::ShowFolder;
    if (!programs.fileManager.isEmpty())
        plan.start = FileManagerStart(programs.fileManager, programs.fileManagerParameters, plan.folder);
    else
        plan.target = plan.folder;
    return plan;
}

QString OnlineSearchAddress(const OnlineSearchInput &input)
{
    // Without a selection the prefix is cut after its last "/", so "host/find?q=" gives "host/".
    if (input.selection.isEmpty()) {
        const qsizetype slash = input.prefix.lastIndexOf(u'/');
        return slash < 0 ? input.prefix : input.prefix.left(slash + 1);
    }
    QString query = input.selection;
    if (input.selectionAtNoteStart && !input.bookmarkCharacter.isEmpty()
        && query.startsWith(input.bookmarkCharacter.at(0)))
        query.remove(0, 1);
    // Exact mode skips only this cleaning; blanks are still collapsed, trimmed and escaped.
    // Otherwise "foo(bar), baz" ends as "foo%20bar%20baz".
    if (!input.exact) {
        static const QString kCleaned = u"\r\n\t!,.;:()[]{}+-=*/\\|\"\u00BB\u00AB'?"_s;
        QString cleaned = kCleaned;
        for (const QString &marker : input.markerCharacters)
            cleaned += marker;
        for (QChar &c : query) {
            // 0x2029 is the paragraph separator that Qt's text cursors put into a selection where
            // a line break was.
            if (cleaned.contains(c) || c == QChar(0x2029) || c == QChar(0x7F))
                c = u' ';
        }
    }
    // One pass turns four blanks into two, so it is repeated until no pair is left.
    while (query.contains(u"  "_s))
        query.replace(u"  "_s, u" "_s);
    query = query.trimmed();
    // blanks become %20; characters that would end or split the query are
    // written as escapes too
    return input.prefix + QString::fromLatin1(QUrl::toPercentEncoding(query));
}

QString BatchLine(const QString &source, const QString &targetFolder, bool withStructure, const LinkFolders &folders)
{
    // With structure, "/media/u/stick/Docs/a.txt" and the target "/home/u/out" give
    // "/media/u/stick/Docs/a.txt|/home/u/out/Docs/".
    QString target = withSlash(targetFolder);
    if (withStructure)
        target += FolderBelowDrive(source, folders);
    return source + u'|' + target;
}

bool AppendBatchLine(const QString &listPath, const QString &line, QString *error)
{
    QStringList lines;
    // The list is rewritten as a whole, so a failed read must stop here or the old entries would
    // be lost.
    if (!ReadBatchList(listPath, lines, error))
        return false;
    lines.append(line);
    return WriteBatchList(listPath, lines, error);
}

} // namespace folivo
