// What an entry of the User menu starts or opens: programs with their argument
// lists, files with the "Open with" program for their extension, replace files,
// the desktop's handler, and texts full of shell characters that must stay
// plain arguments.
#include "links/UserMenuStart.h"

#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;
using namespace Qt::StringLiterals;

namespace {

using Action = UserMenuPlan::Action;

class UserMenuStartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        prog = tmp.path() + u"prog/"_s;
        folders = {prog + u"Data/"_s, prog + u"Files/"_s, prog + u"Data/Backup/"_s, prog, u"/"_s};
        QDir().mkpath(prog + u"Data/Backup"_s);
        QDir().mkpath(prog + u"Files"_s);
        makeProgram(prog + u"viewer"_s);
        makeProgram(prog + u"tool"_s);
        writeBytes(prog + u"readme.txt"_s, "text");
        writeBytes(prog + u"Files/Plan B.odt"_s, "doc");
        writeBytes(prog + u"Data/Fix.rpl"_s, "a|b");
        // a document whose first word is the name of a program on the search path
        writeBytes(prog + u"test notes.txt"_s, "text");
        openWith = {{u"txt"_s, u"../viewer"_s}, {u"pdf"_s, u"../missing-reader"_s}};
    }
    static void makeProgram(const QString &path)
    {
        writeBytes(path, "#!/bin/sh\n");
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeUser);
    }
    UserMenuPlan plan(const QString &target) const { return PlanUserMenuEntry(target, folders, openWith); }
    static UserMenuPlan start(const QString &program, const QStringList &arguments, const QString &folder = {})
    {
        UserMenuPlan p;
        p.action = Action::Start;
        p.start = {program, arguments, folder};
        return p;
    }
    static UserMenuPlan open(Action action, const QString &path)
    {
        UserMenuPlan p;
        p.action = action;
        p.path = path;
        return p;
    }

    TempFolder tmp;
    QString prog;
    LinkFolders folders;
    QList<OpenWithEntry> openWith;
};

} // namespace

TEST_F(UserMenuStartTest, programsStartWithTheirArguments)
{
    struct Case {
        QString target;
        UserMenuPlan plan;
    } cases[] = {
        {u"../tool"_s, start(prog + u"tool"_s, {})},
        {u"tool --fast \"two words\""_s, start(prog + u"tool"_s, {u"--fast"_s, u"two words"_s})},
        {u"/bin/echo hello"_s, start(u"/bin/echo"_s, {u"hello"_s})},
        // a name without a folder: the program folder first, then the search path
        {u"echo hello"_s, start(QStandardPaths::findExecutable(u"echo"_s), {u"hello"_s})},
        // a program of the old world keeps its place in the list; it starts or fails quietly
        {u"C:\\Tools\\edit.exe notes"_s, start(u"C:/Tools/edit.exe"_s, {u"notes"_s})},
    };
    for (const Case &c : cases)
        EXPECT_EQ(plan(c.target), c.plan) << c.target.toStdString();
}

TEST_F(UserMenuStartTest, filesOpenWithTheirProgramOrTheDesktop)
{
    struct Case {
        QString target;
        UserMenuPlan plan;
    } cases[] = {
        // no folder: the program folder; the open-with program for "txt"
        {u"readme.txt"_s, start(prog + u"viewer"_s, {prog + u"readme.txt"_s}, prog)},
        {u"README.TXT"_s, start(prog + u"viewer"_s, {prog + u"readme.txt"_s}, prog)},
        // a file whose first word names a program is still the file
        {u"test notes.txt"_s, start(prog + u"viewer"_s, {prog + u"test notes.txt"_s}, prog)},
        // no open-with entry: the desktop's handler
        {u"%files%Plan B.odt"_s, open(Action::OpenDefault, prog + u"Files/Plan B.odt"_s)},
        // the entry's program is missing: the desktop's handler too
        {u"%files%report.pdf"_s, open(Action::OpenDefault, prog + u"Files/report.pdf"_s)},
        {u"%data%Fix.rpl"_s, open(Action::ReplaceFile, prog + u"Data/Fix.rpl"_s)},
        {u"   "_s, UserMenuPlan{}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(plan(c.target), c.plan) << c.target.toStdString();
}

TEST_F(UserMenuStartTest, shellCharactersStayPlainText)
{
    struct Case {
        QString target;
        UserMenuPlan plan;
    } cases[] = {
        // arguments reach the program as they stand; nothing runs "touch" or "rm"
        {u"/bin/echo $(touch pwned); rm -rf ~ `id` 'x'"_s,
         start(u"/bin/echo"_s, {u"$(touch"_s, u"pwned);"_s, u"rm"_s, u"-rf"_s, u"~"_s, u"`id`"_s, u"'x'"_s})},
        {u"tool \"a;b\" \"$(c)\""_s, start(prog + u"tool"_s, {u"a;b"_s, u"$(c)"_s})},
        // no program: a file name in the program folder, opened as a path
        {u"$(touch pwned).txt"_s, start(prog + u"viewer"_s, {prog + u"$(touch pwned).txt"_s}, prog)},
        {u"; rm -rf x"_s, open(Action::OpenDefault, prog + u"; rm -rf x"_s)},
        // a leading "-" is never an option, nor a program
        {u"-rf readme.txt"_s, start(prog + u"viewer"_s, {prog + u"-rf readme.txt"_s}, prog)},
        {u"--help.exe"_s, open(Action::OpenDefault, prog + u"--help.exe"_s)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(plan(c.target), c.plan) << c.target.toStdString();
}
