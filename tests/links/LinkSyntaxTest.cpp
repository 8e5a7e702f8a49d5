// The forms of link texts, search links, the path variables in both directions
// and reading and writing file links.
#include "links/LinkSyntax.h"

#include "support/TempFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;
using namespace Qt::StringLiterals;

namespace {

// Character 0x7F ends a line inside a note; the notes built for FileLinksInNote below use it.
const QString kDel = QString(QChar(0x7F));

// A program folder with the data folder inside it, as after a default install.
LinkFolders installFolders()
{
    LinkFolders f;
    f.program = u"/home/ann/Folivo/"_s;
    f.data = u"/home/ann/Folivo/Data/"_s;
    f.files = u"/srv/shared/Files/"_s;
    f.temp = u"/home/ann/Folivo/Data/Backup/"_s;
    // The drive root is the system root here, the case in which %usb% must not be used.
    f.driveRoot = u"/"_s;
    return f;
}

// A portable install on a stick.
LinkFolders stickFolders()
{
    LinkFolders f;
    f.program = u"/media/ann/STICK/Folivo/"_s;
    f.data = u"/media/ann/STICK/Folivo/Data/"_s;
    f.files = u"/media/ann/STICK/Folivo/Files/"_s;
    f.temp = u"/media/ann/STICK/Folivo/Data/Backup/"_s;
    // Everything on the stick begins with this path, the program folder included, so it is the
    // widest of the folders.
    f.driveRoot = u"/media/ann/STICK/"_s;
    return f;
}

// ASSERT_TRUE leaves just this function, which has to return void for it. A failure is recorded,
// but the calling test goes on.
void makeFolder(const QString &path) { ASSERT_TRUE(QDir().mkpath(path)); }

// Sets the owner's execute permission after writing, since on Linux that permission, not the name,
// can make a file a program.
void makeProgram(const QString &path, const QByteArray &content)
{
    writeBytes(path, content);
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

TEST(LinkSyntax, classify_firstMatchingFormWins)
{
    const LinkMarkers m;
    struct Case {
        QString text;
        LinkKind kind;
    };
    // The order of the tests shows in the mixed forms: two backslashes with a delimiter make a
    // search link even when "file:" follows, while a delimiter inside an https address changes
    // nothing.
    const Case cases[] = {
        {u"\\\\\u00A6apple"_s, LinkKind::Search},
        {u"\\\\?\u00A6apple"_s, LinkKind::Search},
        {u"\\\\Home\u00A6apple\u00A6pear"_s, LinkKind::Search},
        {u"\\\\Home"_s, LinkKind::Web}, // no delimiter: not a search link
        {u"\\\\file:x\u00A6y"_s, LinkKind::Search},
        {u"file:%data%x.txt"_s, LinkKind::File},
        {u"FILE:/tmp/x"_s, LinkKind::File},
        {u"MailTo:ann@example.org"_s, LinkKind::Mail},
        {u"www.example.org"_s, LinkKind::Web},
        {u"https://example.org/a\u00A6b"_s, LinkKind::Web},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ClassifyLink(c.text, m), c.kind) << c.text.toStdString();
}

TEST(LinkSyntax, searchLink_nameAndTermsWithBlanks)
{
    const LinkMarkers m;
    // The part between the backslashes and the first delimiter is the name and may be empty or
    // "?". Text without a delimiter, or without the two backslashes, gives no value at all, not an
    // empty link.
    EXPECT_EQ(ParseSearchLink(u"\\\\\u00A6apple"_s, m), (SearchLink{QString(), {u"apple"_s}}));
    EXPECT_EQ(ParseSearchLink(u"\\\\?\u00A6apple"_s, m), (SearchLink{u"?"_s, {u"apple"_s}}));
    EXPECT_EQ(ParseSearchLink(u"\\\\Books\u00A6red\u00B0apple\u00A6pie"_s, m),
              (SearchLink{u"Books"_s, {u"red apple"_s, u"pie"_s}}));
    EXPECT_FALSE(ParseSearchLink(u"\\\\Books"_s, m).has_value());
    EXPECT_FALSE(ParseSearchLink(u"file:x\u00A6y"_s, m).has_value());
}

TEST(LinkSyntax, searchLink_usesTheFirst20Terms)
{
    QStringList terms;
    // Builds t1 to t25. The link stays valid with too many terms: t1 to t20 are kept in order and
    // t21 to t25 are dropped.
    for (int i = 1; i <= 25; ++i)
        terms.append(u"t%1"_s.arg(i));
    const auto link = ParseSearchLink(u"\\\\Home\u00A6"_s + terms.join(u"\u00A6"_s), LinkMarkers{});
    ASSERT_TRUE(link.has_value());
    EXPECT_EQ(link->terms, terms.mid(0, 20));
}

TEST(LinkSyntax, searchLink_otherMarkersFromSettings)
{
    const LinkMarkers m = MarkersFromSettings(u"#"_s, u"_"_s);
    // Once "#" is the delimiter, the default one is an ordinary character, so the same text falls
    // through to the web form.
    EXPECT_EQ(ClassifyLink(u"\\\\Home\u00A6x"_s, m), LinkKind::Web);
    EXPECT_EQ(ParseSearchLink(u"\\\\Home#big_red#x"_s, m), (SearchLink{u"Home"_s, {u"big red"_s, u"x"_s}}));
    EXPECT_EQ(WriteSearchLink(u"Home"_s, {u"big red"_s, u"x"_s}, m), u"\\\\Home#big_red#x"_s);
}

TEST(LinkSyntax, searchLink_writtenFormReadsBack)
{
    const LinkMarkers m;
    // The blank in "red apple" is written as the marker, so the whole link is free of spaces, and
    // reading it turns the marker back into a blank.
    const QString link = WriteSearchLink(u"Books"_s, {u"red apple"_s, u"pie"_s}, m);
    EXPECT_EQ(link, u"\\\\Books\u00A6red\u00B0apple\u00A6pie"_s);
    EXPECT_FALSE(link.contains(u' '));
    EXPECT_EQ(ParseSearchLink(link, m), (SearchLink{u"Books"_s, {u"red apple"_s, u"pie"_s}}));
}

TEST(LinkSyntax, markersFromSettings_oneCharacterEachEmptyGivesDefault)
{
    // The empty delimiter falls back to the default, and of "xy" the first character alone is
    // used, so each marker is one character long.
    const LinkMarkers m = MarkersFromSettings(QString(), u"xy"_s);
    EXPECT_EQ(m.delimiter, u"\u00A6"_s);
    EXPECT_EQ(m.blank, u"x"_s);
}

TEST(LinkSyntax, webAddress_wwwGetsHttp)
{
    EXPECT_EQ(WebAddress(u"WWW.example.org"_s), u"http://WWW.example.org"_s);
    EXPECT_EQ(WebAddress(u"https://example.org"_s), u"https://example.org"_s);
    EXPECT_EQ(WebAddress(u"example.org"_s), u"example.org"_s);
}

TEST(LinkSyntax, expand_variablesInAnyCaseAndOldBackslashForms)
{
    const LinkFolders f = stickFolders();
    struct Case {
        QString text;
        QString expanded;
    };
    // Backslashes become slashes, and one right after a variable is dropped because the folder
    // already ends with a slash: "%data%\x.txt" gives ".../Data/x.txt", not ".../Data//x.txt". The
    // blank marker stays in the result, since expanding handles folders and separators but not
    // markers.
    const Case cases[] = {
        {u"%DATA%notes.txt"_s, u"/media/ann/STICK/Folivo/Data/notes.txt"_s},
        {u"%Files%a/b.pdf"_s, u"/media/ann/STICK/Folivo/Files/a/b.pdf"_s},
        {u"%temp%x"_s, u"/media/ann/STICK/Folivo/Data/Backup/x"_s},
        {u"..\\Tools\\run.exe"_s, u"/media/ann/STICK/Folivo/Tools/run.exe"_s},
        {u"../Tools/run.exe"_s, u"/media/ann/STICK/Folivo/Tools/run.exe"_s},
        {u"%usb%Music\\song.mp3"_s, u"/media/ann/STICK/Music/song.mp3"_s},
        {u"%usb%\\Music"_s, u"/media/ann/STICK/Music"_s},
        {u"%data%\\x.txt"_s, u"/media/ann/STICK/Folivo/Data/x.txt"_s},
        // a parent step inside a path is not the program folder
        {u"/home/ann/docs/../x.txt"_s, u"/home/ann/docs/../x.txt"_s},
        {u"%data%old/..\\x.txt"_s, u"/media/ann/STICK/Folivo/Data/old/../x.txt"_s},
        // where a parameter begins, a path begins too
        {u"../run.exe\u00B0../in.txt"_s, u"/media/ann/STICK/Folivo/run.exe\u00B0/media/ann/STICK/Folivo/in.txt"_s},
        {u"/usr/bin/x --in=%DATA%a"_s, u"/usr/bin/x --in=/media/ann/STICK/Folivo/Data/a"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ExpandLinkPath(c.text, f), c.expanded) << c.text.toStdString();
}

TEST(LinkSyntax, collapse_dataBeforeProgramFolderAndDriveLast)
{
    const LinkFolders f = stickFolders();
    struct Case {
        QString path;
        QString compact;
    };
    // The order of the attempts decides the result. Data lies inside the program folder, so trying
    // the program folder first would give "../Data/notes.txt" instead of "%data%notes.txt". The
    // drive root contains them all and must come last, or the whole stick would be written with
    // %usb%. A folder counts just at the start of a path and in its exact letter case.
    const Case cases[] = {
        {u"/media/ann/STICK/Folivo/Data/notes.txt"_s, u"%data%notes.txt"_s},
        {u"/media/ann/STICK/Folivo/Files/a.pdf"_s, u"%files%a.pdf"_s},
        // the temporary folder lies in the data folder, which is tried first
        {u"/media/ann/STICK/Folivo/Data/Backup/x"_s, u"%data%Backup/x"_s},
        {u"/media/ann/STICK/Folivo/Tools/run"_s, u"../Tools/run"_s},
        {u"/media/ann/STICK/Music/song.mp3"_s, u"%usb%Music/song.mp3"_s},
        {u"/home/ann/x.txt"_s, u"/home/ann/x.txt"_s},
        // Linux names differ by case: another folder
        {u"/media/ann/stick/Folivo/Data/x"_s, u"/media/ann/stick/Folivo/Data/x"_s},
        // the data folder inside another path is not the data folder
        {u"/mnt/copy/media/ann/STICK/Folivo/Data/x"_s, u"/mnt/copy/media/ann/STICK/Folivo/Data/x"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CollapseLinkPath(c.path, f), c.compact) << c.path.toStdString();
}

TEST(LinkSyntax, collapse_systemRootIsNoDriveVariable)
{
    const LinkFolders f = installFolders();
    // Each absolute path begins with "/", so a drive root of "/" would turn this one into
    // "%usb%home/ann/x.txt". It has to stay whole, while the files folder is still shortened.
    EXPECT_EQ(CollapseLinkPath(u"/home/ann/x.txt"_s, f), u"/home/ann/x.txt"_s);
    EXPECT_EQ(CollapseLinkPath(u"/srv/shared/Files/y"_s, f), u"%files%y"_s);
}

TEST(LinkSyntax, writeFileLink_compactWithoutBlanksAndReadsBack)
{
    TempFolder tmp;
    LinkFolders f;
    f.program = tmp.path();
    f.data = tmp.path() + u"Data/"_s;
    f.files = tmp.path() + u"Files/"_s;
    f.temp = tmp.path() + u"Data/Backup/"_s;
    // Creates the data folder as well, because mkpath makes missing parents.
    makeFolder(f.data + u"Old Letters"_s);
    const QString path = f.data + u"Old Letters/to Bob.txt"_s;
    writeBytes(path, "x");

    const QString link = WriteFileLink(path, f, LinkMarkers{});
    // Two steps make this text: the data folder shrinks to %data%, and the two blanks become
    // markers, so the link is not cut at a space when it is found in a note.
    EXPECT_EQ(link, u"file:%data%Old\u00B0Letters/to\u00B0Bob.txt"_s);
    // Reading reverses both steps and also reports the kind, with empty parameters for a plain
    // file, while FileLinkPath gives the path alone.
    EXPECT_EQ(ReadFileLink(link, f, LinkMarkers{}), (FileLinkTarget{FileLinkKind::File, path, QString()}));
    EXPECT_EQ(FileLinkPath(u"file:%data%Old\u00B0Letters/to\u00B0Bob.txt"_s, f, LinkMarkers{}), path);
}

TEST(LinkSyntax, readFileLink_variableInCapitalsAndNamesInAnotherCase)
{
    TempFolder tmp;
    LinkFolders f;
    f.program = tmp.path();
    f.data = tmp.path() + u"Data/"_s;
    makeFolder(f.data);
    // The name on the disk differs from the link in the capital R and in the ending, so a plain
    // lookup on a file system that knows letter case would miss it.
    writeBytes(f.data + u"Report 2026.PDF"_s, "x");
    // links written lower-cased by older installs still find the file
    const FileLinkTarget t = ReadFileLink(u"file:%DATA%report\u00B02026.pdf"_s, f, LinkMarkers{});
    EXPECT_EQ(t.path, f.data + u"Report 2026.PDF"_s);
    EXPECT_EQ(t.kind, FileLinkKind::File);
    // a missing file keeps the name as written, expanded
    EXPECT_EQ(ReadFileLink(u"file:%DATA%missing\u00B0one.txt"_s, f, LinkMarkers{}).path,
              f.data + u"missing one.txt"_s);
}

// A leading ".." stands for the program folder itself and not for its parent or for the folder
// above the current one: "..\Tools\x.txt" leads to "/home/ann/Folivo/Tools/x.txt".
TEST(LinkSyntax, readFileLink_dotDotIsAlwaysTheProgramFolder)
{
    LinkFolders f = installFolders();
    EXPECT_EQ(ReadFileLink(u"file:..\\Tools\\x.txt"_s, f, LinkMarkers{}).path, u"/home/ann/Folivo/Tools/x.txt"_s);
}

TEST(LinkSyntax, readFileLink_forms)
{
    // The test creates none of these paths, so the kind has to follow from the text of the link.
    const LinkFolders f = installFolders();
    const LinkMarkers m;
    struct Case {
        QString link;
        FileLinkTarget target;
    };
    // A closing slash or backslash makes a folder, ".fvs" a stack and ".exe" a program, the
    // endings in any letter case. What follows ".exe" becomes the parameters, with markers turned
    // into blanks, variables expanded and the leading blank kept. In "my.exercises" the letters go
    // on after ".exe", so the path is not split there.
    const Case cases[] = {
        {u"file:%data%"_s, {FileLinkKind::Folder, u"/home/ann/Folivo/Data/"_s, QString()}},
        {u"file:%data%Letters\\"_s, {FileLinkKind::Folder, u"/home/ann/Folivo/Data/Letters/"_s, QString()}},
        {u"file:%data%Books.FVS"_s, {FileLinkKind::Stack, u"/home/ann/Folivo/Data/Books.FVS"_s, QString()}},
        {u"file:%files%a.pdf"_s, {FileLinkKind::File, u"/srv/shared/Files/a.pdf"_s, QString()}},
        {u"file:..\\Tools\\Setup.EXE"_s, {FileLinkKind::Program, u"/home/ann/Folivo/Tools/Setup.EXE"_s, QString()}},
        {u"file:..\\run.exe\u00B0-q\u00B0%DATA%In.txt"_s,
         {FileLinkKind::Program, u"/home/ann/Folivo/run.exe"_s, u" -q /home/ann/Folivo/Data/In.txt"_s}},
        // ".exe" inside a name is no program
        {u"file:%data%my.exercises/a.txt"_s, {FileLinkKind::File, u"/home/ann/Folivo/Data/my.exercises/a.txt"_s, QString()}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ReadFileLink(c.link, f, m), c.target) << c.link.toStdString();
}

TEST(LinkSyntax, readFileLink_linuxProgramWithParameters)
{
    TempFolder tmp;
    LinkFolders f;
    f.program = tmp.path();
    f.data = tmp.path() + u"Data/"_s;
    makeFolder(f.data);
    // The name has no ending, so the execute permission is what makes it a program.
    makeProgram(tmp.file(u"backup"_s), "#!/bin/sh\nexit 0\n");
    // a document that a stick shows as executable is no program
    makeProgram(tmp.file(u"scan.pdf"_s), "%PDF-1.4\n");

    // The path ends at the first blank marker, where "backup" is an executable file; the rest
    // becomes the parameters, again with its leading blank. Without parameters the kind is still a
    // program.
    const FileLinkTarget prog = ReadFileLink(u"file:../backup\u00B0--to\u00B0%data%"_s, f, LinkMarkers{});
    EXPECT_EQ(prog, (FileLinkTarget{FileLinkKind::Program, tmp.file(u"backup"_s), u" --to "_s + f.data}));
    EXPECT_EQ(ReadFileLink(u"file:../backup"_s, f, LinkMarkers{}).kind, FileLinkKind::Program);
    // The ending of a document outweighs the execute permission, because some drives show all
    // their files as executable.
    EXPECT_EQ(ReadFileLink(u"file:../scan.pdf"_s, f, LinkMarkers{}).kind, FileLinkKind::File);
}

TEST(LinkSyntax, fileLinksInNote_flattenedAndEndingAtBlanks)
{
    // A link ends at a tab, a blank or a 0x7F, and blanks after "file:" are skipped. Since line
    // ends count as blanks, the "file:" at the end of a line takes the "x" of the next line, while
    // the last "file:" has nothing behind it and adds no entry.
    const QString note = u"Letters"_s + kDel + u"see file:%data%a.txt\tand FILE:  ../b°c.pdf"_s + kDel +
                         u"file:"_s + kDel + u"x"_s + kDel + u"file:"_s;
    // The texts come back as written, without "file:" but with variables and markers still in
    // them. Turning them into paths is left to the caller.
    EXPECT_EQ(FileLinksInNote(note), (QStringList{u"%data%a.txt"_s, u"../b°c.pdf"_s, u"x"_s}));
    EXPECT_TRUE(FileLinksInNote(u"no links here"_s).isEmpty());
}

TEST(LinkSyntax, matchPathCase_findsExistingNamesAndKeepsTheRest)
{
    TempFolder tmp;
    makeFolder(tmp.file(u"Docs/Photos"_s));
    writeBytes(tmp.file(u"Docs/Photos/Beach.JPG"_s), "x");
    // Each part of the path is matched in turn against the names on the disk, so folders are
    // corrected as well as the file, and a closing slash is kept.
    EXPECT_EQ(MatchPathCase(tmp.file(u"docs/photos/beach.jpg"_s)), tmp.file(u"Docs/Photos/Beach.JPG"_s));
    EXPECT_EQ(MatchPathCase(tmp.file(u"DOCS/PHOTOS/"_s)), tmp.file(u"Docs/Photos/"_s));
    // Matching stops at the first part that is not there: "docs" becomes "Docs", and from
    // "Missing" on the text stays as given. A relative path is returned untouched.
    EXPECT_EQ(MatchPathCase(tmp.file(u"docs/Missing/beach.jpg"_s)), tmp.file(u"Docs/Missing/beach.jpg"_s));
    EXPECT_EQ(MatchPathCase(u"relative/path"_s), u"relative/path"_s);
}

TEST(LinkSyntax, programArguments_noShellMeaning)
{
    // Parameters are split at blanks, so an unquoted "/tmp/a b" becomes two arguments, and the
    // leading blank adds no empty one.
    EXPECT_EQ(ProgramLinkArguments(u" -q /tmp/a b"_s), (QStringList{u"-q"_s, u"/tmp/a"_s, u"b"_s}));
    // Double quotes hold a path with blanks together and are removed. The semicolon, the tilde and
    // "$(id)" come out as plain text, since no shell expands them.
    EXPECT_EQ(ProgramLinkArguments(u" \"/tmp/My Docs/x.txt\" ; rm -rf ~ $(id)"_s),
              (QStringList{u"/tmp/My Docs/x.txt"_s, u";"_s, u"rm"_s, u"-rf"_s, u"~"_s, u"$(id)"_s}));
    EXPECT_TRUE(ProgramLinkArguments(QString()).isEmpty());
}
