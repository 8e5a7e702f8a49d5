#include "links/UserMenuStart.h"

#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace folivo {

namespace {

bool NamesWindowsProgram(const QString &command)
{
    for (const QString &extension : {u".exe"_s, u".com"_s, u".bat"_s, u".cmd"_s}) {
        if (command.contains(extension, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// The program the first word names, or empty when it names none.
QString ProgramOfWord(const QString &word, const LinkFolders &folders)
{
    if (word.isEmpty() || word.startsWith(u'-'))
        return QString();
    if (word.contains(u'/')) {
        const QString path = MatchPathCase(word);
        return IsProgramFile(path) ? path : QString();
    }
    const QString local = MatchPathCase(folders.program + word);
    if (QFileInfo::exists(local))
        return IsProgramFile(local) ? local : QString();
    return QStandardPaths::findExecutable(word);
}

} // namespace

UserMenuPlan PlanUserMenuEntry(const QString &target, const LinkFolders &folders,
                               const QList<OpenWithEntry> &openWith)
{
    UserMenuPlan plan;
    // Linux names differ by letter case, so the command keeps its case.
    const QString command = ExpandLinkPath(target, folders).trimmed();
    if (command.isEmpty())
        return plan;

    // a file without a folder, or with a relative one, lies in the program folder
    const QString path = MatchPathCase(command.startsWith(u'/') ? command : folders.program + command);
    const QFileInfo whole(path);
    // a file of that name is what the entry means, also when its words could name a program
    if (!whole.exists() || IsProgramFile(path)) {
        const QStringList words = whole.exists() ? QStringList{path} : ProgramLinkArguments(command);
        QString program = words.isEmpty() ? QString() : ProgramOfWord(words.first(), folders);
        if (program.isEmpty() && !words.isEmpty() && NamesWindowsProgram(command) && !words.first().startsWith(u'-'))
            program = words.first();
        if (!program.isEmpty()) {
            plan.action = UserMenuPlan::Action::Start;
            plan.start = {program, words.mid(1), QString()};
            return plan;
        }
    }

    const QString viewer = OpenWithProgram(openWith, path, folders);
    if (!viewer.isEmpty()) {
        plan.action = UserMenuPlan::Action::Start;
        plan.start = StartFor(viewer, path);
        return plan;
    }
    plan.path = path;
    plan.action = path.endsWith(u".rpl"_s, Qt::CaseInsensitive) ? UserMenuPlan::Action::ReplaceFile
                                                                  : UserMenuPlan::Action::OpenDefault;
    return plan;
}

} // namespace folivo
