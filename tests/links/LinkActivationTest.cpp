// What a click on a link decides: searches, stacks, programs, files, folders,
// mail and web addresses, the modifier keys, the open-with list, online search
// addresses and the batch list line.
#include "links/LinkActivation.h"

#include "support/TempFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;
using namespace Qt::StringLiterals;

namespace {

using Action = LinkPlan::Action;

class LinkActivationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = tmp.path();
        // The values are assigned by position: data, files, backup, program and the root of the
        // drive. Swapping two of them still compiles but sends %data% and %files% to the wrong
        // place.
        c.folders = {root + u"prog/Data/"_s, root + u"prog/Files/"_s, root + u"prog/Data/Backup/"_s,
                     root + u"prog/"_s, u"/"_s};
        c.openStackName = u"Home"_s;
        c.stackNames = {u"Home"_s, u"Work/2026"_s, u"Recipes"_s};
        // mkpath() creates the parent folders too, so "prog" and "prog/Data" exist before files
        // are written into them.
        QDir().mkpath(root + u"prog/Data/Backup"_s);
        QDir().mkpath(root + u"prog/Files/Docs/Sub"_s);
        writeBytes(root + u"prog/Files/Docs/Sub/report.pdf"_s, "pdf");
        writeBytes(root + u"prog/Files/Docs/my notes.txt"_s, "txt");
        writeBytes(root + u"prog/Data/Recipes.fvs"_s, "");
        makeProgram(root + u"prog/viewer"_s);
    }
    // The file has to exist before its rights can be changed. The execute rights are added to the
    // present ones, so it stays readable; they are what separates a link that starts a program
    // from one that opens a file.
    void makeProgram(const QString &path)
    {
        writeBytes(path, "#!/bin/sh\n");
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeUser);
    }
    // Only decides and starts nothing, so the tests can name browsers and players freely and
    // compare the plan.
    LinkPlan plan(const QString &link, LinkModifier m = LinkModifier::None) const
    {
        return PlanLinkActivation(link, m, c);
    }

    TempFolder tmp;
    QString root;
    LinkContext c;
};

} // namespace

TEST(LinkModifierTest, ctrlAltBeforeAltBeforeCtrl)
{
    EXPECT_EQ(LinkModifierFrom(false, false), LinkModifier::None);
    EXPECT_EQ(LinkModifierFrom(true, false), LinkModifier::Ctrl);
    EXPECT_EQ(LinkModifierFrom(false, true), LinkModifier::Alt);
    // With both keys held the result is its own value, not one of the two single ones.
    EXPECT_EQ(LinkModifierFrom(true, true), LinkModifier::CtrlAlt);
}

TEST_F(LinkActivationTest, searchLinks_stackOnlyWhenItIsARowOfTheStacksList)
{
    struct Case {
        QString link;
        Action action;
        QString stack;
        QStringList terms;
    };
    // In the C++ text "\\\\" is two backslashes. Then come the stack name and the terms, each
    // after U+00A6. No name means the open stack, and a known name is found in any case but
    // returned in the list's spelling. "?" and an unknown name search all stacks. U+00B0 in a term
    // becomes a blank.
    const QList<Case> cases{
        {u"\\\\\u00A6pasta"_s, Action::SearchStack, u"Home"_s, {u"pasta"_s}},
        {u"\\\\recipes\u00A6red\u00B0wine\u00A6cheap"_s, Action::SearchStack, u"Recipes"_s, {u"red wine"_s, u"cheap"_s}},
        // a name holding "/" is a stack name, not a path
        {u"\\\\Work/2026\u00A6plan"_s, Action::SearchStack, u"Work/2026"_s, {u"plan"_s}},
        {u"\\\\?\u00A6pasta"_s, Action::SearchAllStacks, QString(), {u"pasta"_s}},
        {u"\\\\Gone\u00A6pasta"_s, Action::SearchAllStacks, QString(), {u"pasta"_s}},
    };
    for (const Case &k : cases) {
        const LinkPlan p = plan(k.link);
        EXPECT_EQ(p.action, k.action) << qPrintable(k.link);
        EXPECT_EQ(p.stackName, k.stack) << qPrintable(k.link);
        EXPECT_EQ(p.terms, k.terms) << qPrintable(k.link);
    }
}

TEST_F(LinkActivationTest, searchLinkWith25Terms_usesTheFirst20)
{
    QString link = u"\\\\Home"_s;
    for (int i = 1; i <= 25; ++i)
        link += u"\u00A6t"_s + QString::number(i);
    const LinkPlan p = plan(link);
    // The list is cut without a message: t21 to t25 are dropped and the search still runs.
    ASSERT_EQ(p.terms.size(), 20);
    EXPECT_EQ(p.terms.last(), u"t20"_s);
}

TEST_F(LinkActivationTest, webAndMailLinks_onlyKnownAddressFormsAreOpened)
{
    struct Case {
        QString link;
        Action action;
        QString target;
    };
    const QList<Case> cases{
        {u"https://example.org/a?b=c"_s, Action::OpenDefault, u"https://example.org/a?b=c"_s},
        {u"WWW.example.org"_s, Action::OpenDefault, u"http://WWW.example.org"_s},
        {u"ftp://files.example.org/x"_s, Action::OpenDefault, u"ftp://files.example.org/x"_s},
        {u"mailto:ann@example.org"_s, Action::OpenDefault, u"mailto:ann@example.org"_s},
        // a link must not run scripts or local programs through the desktop
        {u"javascript:alert(1)"_s, Action::Nothing, QString()},
        {u"/usr/bin/xterm"_s, Action::Nothing, QString()},
        {u"-e"_s, Action::Nothing, QString()},
        {u"\\\\NoDelimiter"_s, Action::Nothing, QString()},
    };
    for (const Case &k : cases) {
        const LinkPlan p = plan(k.link);
        EXPECT_EQ(p.action, k.action) << qPrintable(k.link);
        EXPECT_EQ(p.target, k.target) << qPrintable(k.link);
    }
}

TEST_F(LinkActivationTest, browserAndMailProgram_getTheAddressAsTheirOneArgument)
{
    c.programs.browser = root + u"prog/viewer"_s;
    c.programs.mail = root + u"prog/viewer"_s;
    LinkPlan p = plan(u"www.example.org"_s);
    EXPECT_EQ(p.action, Action::Start);
    // The whole start is compared: the program, a list with exactly one argument and the program
    // folder as working folder. No shell takes the address apart.
    EXPECT_EQ(p.start, (ProgramStart{c.programs.browser, {u"http://www.example.org"_s}, root + u"prog/"_s}));
    p = plan(u"mailto:ann@example.org"_s);
    EXPECT_EQ(p.start.arguments, QStringList{u"mailto:ann@example.org"_s});

    // Takes precedence although a browser is still set, so the user's choice of program is kept
    // while it is on.
    c.programs.defaultBrowser = true; // "Default browser (temp)"
    p = plan(u"www.example.org"_s);
    EXPECT_EQ(p.action, Action::OpenDefault);
    EXPECT_EQ(p.target, u"http://www.example.org"_s);
}

TEST_F(LinkActivationTest, fileLinks_plainClick)
{
    // a stack file opens as a stack
    LinkPlan p = plan(u"file:%data%Recipes.fvs"_s);
    // The extension .fvs decides. The file is empty in this test and is still planned as a stack.
    EXPECT_EQ(p.action, Action::OpenStackFile);
    EXPECT_EQ(p.path, root + u"prog/Data/Recipes.fvs"_s);

    // any other file: the desktop's default, with "Open with" when that fails
    p = plan(u"file:%FILES%Docs/my\u00B0notes.txt"_s);
    EXPECT_EQ(p.action, Action::OpenDefault);
    // The placeholder is recognised in capitals as well, and U+00B0 is turned back into a blank
    // before the file is looked up.
    EXPECT_EQ(p.target, root + u"prog/Files/Docs/my notes.txt"_s);
    EXPECT_TRUE(p.askWhenOpenFails);

    // a program link starts the program with its parameters, their case kept
    p = plan(u"file:../viewer\u00B0--Mode\u00B0\"Two\u00B0Words\""_s);
    EXPECT_EQ(p.action, Action::Start);
    // U+00B0 stands for the blanks between the parameters. The quotes hold "Two Words" together as
    // one argument and are then removed.
    EXPECT_EQ(p.start, (ProgramStart{root + u"prog/viewer"_s, {u"--Mode"_s, u"Two Words"_s}, root + u"prog/"_s}));
}

TEST_F(LinkActivationTest, openWithList_firstEntryOfTheExtensionDecides)
{
    // A line starting with ";" and a line without "|" are left out, and blanks around both parts
    // are trimmed. Two entries remain, both for pdf, since capitals make no difference.
    c.openWith = ParseOpenWithList({u"; comment|x"_s, u"no bar"_s, u"  PDF | ../viewer  "_s, u"pdf|/usr/bin/other"_s});
    ASSERT_EQ(c.openWith.size(), 2);
    LinkPlan p = plan(u"file:%files%Docs/Sub/report.pdf"_s);
    EXPECT_EQ(p.action, Action::Start);
    EXPECT_EQ(p.start,
              (ProgramStart{root + u"prog/viewer"_s, {root + u"prog/Files/Docs/Sub/report.pdf"_s}, root + u"prog/"_s}));
    // The file is kept beside the start, so it can still be opened another way when the program
    // does not run.
    EXPECT_EQ(p.fallback, root + u"prog/Files/Docs/Sub/report.pdf"_s);

    // the entry's program is missing: the desktop's default opens the file
    c.openWith = ParseOpenWithList({u"pdf|../missing"_s, u"pdf|../viewer"_s});
    // The second pdf entry names a viewer that exists, yet it is not tried: the first entry for an
    // extension is the only one that counts.
    p = plan(u"file:%files%Docs/Sub/report.pdf"_s);
    EXPECT_EQ(p.action, Action::OpenDefault);
}

TEST_F(LinkActivationTest, modifiersAndMissingFiles_showTheNearestExistingFolder)
{
    struct Case {
        QString link;
        LinkModifier m;
        Action action;
        QString folder;
        QString missing;
    };
    const QString docs = root + u"prog/Files/Docs/"_s;
    // For Docs/Gone/x.txt the search goes upwards: "Gone" is missing, "Docs" exists and is shown.
    // Folders come back with a final "/", however the link was written. On an existing file Alt
    // and Ctrl+Alt both copy, so the action alone does not tell them apart.
    const QList<Case> cases{
        // Ctrl on an existing file opens its folder
        {u"file:%files%Docs/my\u00B0notes.txt"_s, LinkModifier::Ctrl, Action::ShowFolder, docs, QString()},
        // a missing file: the nearest existing folder, silently without Alt
        {u"file:%files%Docs/Gone/x.txt"_s, LinkModifier::None, Action::ShowFolder, docs, QString()},
        {u"file:%files%Docs/Gone/x.txt"_s, LinkModifier::Ctrl, Action::ShowFolder, docs, QString()},
        // Alt on a missing file reports the full path first
        {u"file:%files%Docs/Gone/x.txt"_s, LinkModifier::Alt, Action::ShowFolder, docs,
         root + u"prog/Files/Docs/Gone/x.txt"_s},
        {u"file:%files%Docs/Sub/"_s, LinkModifier::None, Action::ShowFolder, docs + u"Sub/"_s, QString()},
        // an existing folder written without the final "/"
        {u"file:%files%Docs/Sub"_s, LinkModifier::None, Action::ShowFolder, docs + u"Sub/"_s, QString()},
        {u"file:%files%Docs/Sub/report.pdf"_s, LinkModifier::Alt, Action::Copy, QString(), QString()},
        {u"file:%files%Docs/Sub/report.pdf"_s, LinkModifier::CtrlAlt, Action::Copy, QString(), QString()},
    };
    for (const Case &k : cases) {
        const LinkPlan p = plan(k.link, k.m);
        EXPECT_EQ(p.action, k.action) << qPrintable(k.link) << int(k.m);
        EXPECT_EQ(p.folder, k.folder) << qPrintable(k.link) << int(k.m);
        EXPECT_EQ(p.missingFile, k.missing) << qPrintable(k.link) << int(k.m);
        // When a folder is shown, target repeats it, which gives the desktop something to open if
        // no file manager is set.
        if (k.action == Action::ShowFolder) {
            EXPECT_EQ(p.target, k.folder);
        }
    }
    // This flag is the difference between the two kinds of copying: with Ctrl+Alt the file goes to
    // the batch list.
    EXPECT_TRUE(plan(u"file:%files%Docs/Sub/report.pdf"_s, LinkModifier::CtrlAlt).batch);
    EXPECT_FALSE(plan(u"file:%files%Docs/Sub/report.pdf"_s, LinkModifier::Alt).batch);
}

TEST_F(LinkActivationTest, altWithMediaPlayer_playsUnlessCopyDirectlyIsChecked)
{
    c.programs.media = root + u"prog/viewer"_s;
    LinkPlan p = plan(u"file:%files%Docs/Sub/report.pdf"_s, LinkModifier::Alt);
    EXPECT_EQ(p.action, Action::Start);
    // The player receives the full path as its single argument.
    EXPECT_EQ(p.start.arguments, QStringList{root + u"prog/Files/Docs/Sub/report.pdf"_s});
    // The media player is still set, so this shows that the option outranks it.
    c.programs.copyDirectly = true;
    EXPECT_EQ(plan(u"file:%files%Docs/Sub/report.pdf"_s, LinkModifier::Alt).action, Action::Copy);
    // Ctrl+Alt always goes to the batch
    c.programs.copyDirectly = false;
    EXPECT_EQ(plan(u"file:%files%Docs/Sub/report.pdf"_s, LinkModifier::CtrlAlt).action, Action::Copy);
}

TEST_F(LinkActivationTest, fileManager_getsTheFolderInItsParameters)
{
    c.programs.fileManager = root + u"prog/viewer"_s;
    // The placeholder is replaced inside the quotes, so a folder name with blanks would stay one
    // argument. The expected list has two entries and no quotes.
    c.programs.fileManagerParameters = u"--select \"%PATH%\""_s;
    const LinkPlan p = plan(u"file:%files%Docs/Gone/x.txt"_s);
    EXPECT_EQ(p.action, Action::ShowFolder);
    EXPECT_EQ(p.start.arguments, (QStringList{u"--select"_s, root + u"prog/Files/Docs/"_s}));
}

TEST_F(LinkActivationTest, missingMedium_reportsItsMountPoint)
{
    // Below /media the mount point has two levels, user and label; below /mnt it has one, as the
    // last check shows. No folder is offered instead, since the nearest existing one would lie
    // outside the medium.
    const LinkPlan p = plan(u"file:/media/nobody-here/STICK/Docs/a.txt"_s);
    EXPECT_EQ(p.action, Action::DriveMissing);
    EXPECT_EQ(p.drive, u"/media/nobody-here/STICK/"_s);
    EXPECT_EQ(plan(u"file:/mnt/nothing-mounted-here/a.txt"_s).drive, u"/mnt/nothing-mounted-here/"_s);
}

TEST_F(LinkActivationTest, relativePath_isTakenFromTheProgramFolder)
{
    // "-rf" must never reach a program as an option
    makeProgram(root + u"prog/-rf"_s);
    const LinkPlan p = plan(u"file:-rf"_s);
    EXPECT_EQ(p.action, Action::Start);
    EXPECT_EQ(p.start.program, root + u"prog/-rf"_s);
    // The same for a file handed to a player: the argument begins with "/", so the player cannot
    // take "-x.mp3" for an option.
    EXPECT_EQ(StartFor(u"/usr/bin/player"_s, u"-x.mp3"_s).arguments.constFirst().front(), u'/');
}

TEST(DriveTest, folderBelowTheDrive)
{
    LinkFolders stick;
    // A drive root that is set is used as it stands. With an empty LinkFolders the mount point is
    // read from the path, and /home, which is none, is counted from "/".
    stick.driveRoot = u"/media/ann/STICK/"_s;
    EXPECT_EQ(FolderBelowDrive(u"/media/ann/STICK/Docs/Sub/a.txt"_s, stick), u"Docs/Sub/"_s);
    EXPECT_EQ(FolderBelowDrive(u"/run/media/ann/CARD/Photos/a.jpg"_s, LinkFolders{}), u"Photos/"_s);
    EXPECT_EQ(FolderBelowDrive(u"/home/ann/Docs/a.txt"_s, LinkFolders{}), u"home/ann/Docs/"_s);
    // A file directly in the root has no folder below the drive, and the result is empty rather
    // than "/".
    EXPECT_EQ(FolderBelowDrive(u"/a.txt"_s, LinkFolders{}), QString());
}

TEST(OnlineSearchTest, addressFromTheSelection)
{
    OnlineSearchInput in;
    in.prefix = u"https://en.wikipedia.org/wiki/"_s;
    in.bookmarkCharacter = u"+"_s;
    in.markerCharacters = {u"|"_s, u"\u00A6"_s, u"**"_s};

    // without a selection the site's start page opens
    EXPECT_EQ(OnlineSearchAddress(in), u"https://en.wikipedia.org/wiki/"_s);
    in.prefix = u"https://www.bing.com/search?q="_s;
    // With nothing selected the search part "search?q=" is cut off and the site's address remains.
    // The encyclopedia's address has no query and is used whole.
    EXPECT_EQ(OnlineSearchAddress(in), u"https://www.bing.com/"_s);

    // Punctuation, quotation marks, the line break and the marker "|" each count as a gap. Runs of
    // gaps shrink to one blank, which becomes %20, and those at the ends disappear: four words are
    // left.
    in.selection = u"+Red (wine),\n  \u00BBcheap\u00AB|tag"_s;
    in.selectionAtNoteStart = true;
    EXPECT_EQ(OnlineSearchAddress(in), u"https://www.bing.com/search?q=Red%20wine%20cheap%20tag"_s);

    // the bookmark character is dropped only at the note's start
    in.selectionAtNoteStart = false;
    // The same address as before: away from the start, "+" becomes a blank like other punctuation,
    // and a blank at the edge is trimmed. Between letters, as in "a+b", it leaves a gap.
    EXPECT_EQ(OnlineSearchAddress(in), u"https://www.bing.com/search?q=Red%20wine%20cheap%20tag"_s);
    in.selection = u"a+b"_s;
    EXPECT_EQ(OnlineSearchAddress(in), u"https://www.bing.com/search?q=a%20b"_s);

    // exactly: only blanks are tidied; "&" cannot add a parameter to the query
    in.exact = true;
    in.selection = u"  C++  &  more "_s;
    // The double blanks shrink to one and the outer ones go, giving "C++ & more". Encoding then
    // turns "+" into %2B and "&" into %26, so both arrive as part of the search text.
    EXPECT_EQ(OnlineSearchAddress(in), u"https://www.bing.com/search?q=C%2B%2B%20%26%20more"_s);
}

TEST(BatchListTest, appendKeepsTheOldLinesAndCreatesAMissingList)
{
    TempFolder tmp;
    const QString list = tmp.file(u"Folcopy.fvl"_s);
    LinkFolders folders;
    // With false the target is the plain folder, and a missing final "/" is added. The list does
    // not exist yet, so this call also has to create it.
    ASSERT_TRUE(AppendBatchLine(list, BatchLine(u"/home/ann/Docs/a.txt"_s, u"/backup"_s, false, folders)));
    EXPECT_EQ(readBytes(list), QByteArray("/home/ann/Docs/a.txt|/backup/\r\n"));

    writeBytes(list, "; old\r\nC:\\x.txt|D:\\\r\n");
    // With true the source's folder below its drive is added to the target: /backup/ and
    // home/ann/Docs/ give /backup/home/ann/Docs/.
    ASSERT_TRUE(AppendBatchLine(list, BatchLine(u"/home/ann/Docs/\u00E9t\u00E9.txt"_s, u"/backup/"_s, true, folders)));
    // The old lines stay byte for byte, comment and backslashes included. The new line is written
    // as UTF-8, where the accented letter takes the two bytes C3 A9.
    EXPECT_EQ(readBytes(list), QByteArray("; old\r\nC:\\x.txt|D:\\\r\n/home/ann/Docs/\xC3\xA9t\xC3\xA9.txt|"
                                          "/backup/home/ann/Docs/\r\n"));
}
