#pragma once
// What an entry of the "User" menu does: start a program, open a file with the
// program the "Open with" list names for its extension, run a replace file, or
// hand a file to the desktop's default handler. Every program is started with
// an argument list; no text of the list reaches a shell.

#include "links/LinkActivation.h"

#include <QList>
#include <QString>

namespace folivo {

struct UserMenuPlan {
    enum class Action {
        Nothing,     // an empty target
        Start,       // start: a program with its arguments (also the "Open with" program with the file)
        ReplaceFile, // path: the rules of a replace file for the edited note
        OpenDefault, // path: the desktop's default handler
    };
    Action action = Action::Nothing;
    ProgramStart start;
    QString path;
    bool operator==(const UserMenuPlan &) const = default;
};

// The decision for the target of a user entry. Path variables are expanded.
// A program is a command that names a ".exe", ".com", ".bat" or ".cmd" file, or
// whose first word is a program file (a path, a name in the program folder or
// a program on the search path); the words after it are its arguments (double
// quotes hold words together). A file of the whole text's name is never taken
// for a program. Anything else is a file: a relative one lies in the program
// folder; the first "Open with" entry for its extension
// whose program exists opens it; otherwise a ".rpl" file is a replace file and
// any other is opened by the desktop.
UserMenuPlan PlanUserMenuEntry(const QString &target, const LinkFolders &folders,
                               const QList<OpenWithEntry> &openWith);

} // namespace folivo
