// The logic of link maintenance and files to batch over real files: marking
// missing links, the folder tree and the files taken from it, the index of the
// links of notes, the stamps, and the batch lines of a note.
#include "links/FilesToBatch.h"
#include "links/LinkMaintenance.h"

#include "lists/BatchListFile.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;
using namespace Qt::StringLiterals;

namespace {

// Character 0x7F ends a line inside a note, so a link such as "file:/a.txt" followed by it stops
// there.
const QString kDel = QString(QChar(0x7F));

// Google Test builds a new fixture object for each test, so a test starts with its own temporary
// folder and sees no files of another test.
class LinkMaintenanceTest : public ::testing::Test {
protected:
    // Makes the parent folders before writing, because a file cannot be created in a folder that
    // is not there, and returns the full path for use in a link.
    QString file(const QString &relative, const QByteArray &bytes = "x")
    {
        const QString path = temp.file(relative);
        QDir().mkpath(path.left(path.lastIndexOf(u'/')));
        writeBytes(path, bytes);
        return path;
    }
    // Of the four folders set here, data alone lies in the temporary folder. A test that needs
    // %data% to lead to a real file therefore creates it below "Data/".
    LinkFolders folders() const
    {
        LinkFolders f;
        f.program = u"/opt/Folivo/"_s;
        f.data = temp.file(u"Data/"_s);
        f.files = u"/opt/Folivo/Files/"_s;
        f.temp = u"/opt/Folivo/Data/Backup/"_s;
        return f;
    }
    // A new PathFinder for each call keeps a second run independent of whatever the first one
    // looked up.
    MarkedNote mark(const QString &note, bool checkFolders = false)
    {
        PathFinder finder;
        return MarkInvalidFileLinks(note, checkFolders, folders(), LinkMarkers(), finder);
    }
    TempFolder temp;
};

TEST_F(LinkMaintenanceTest, oneMissingOneExisting_onlyTheMissingIsMarked_secondRunFindsNothing)
{
    const QString there = file(u"there.txt"_s);
    // Both links stand on one line of the note, so the mark has to go to the right one and leave
    // the text between them as it was.
    const QString note = u"Links"_s + kDel + u"file:"_s + temp.file(u"gone.txt"_s) + u" and file:"_s + there + kDel;
    const MarkedNote first = mark(note);
    EXPECT_EQ(first.marked, 1);
    EXPECT_EQ(first.note,
              u"Links"_s + kDel + u"file:(?)"_s + temp.file(u"gone.txt"_s) + u" and file:"_s + there + kDel);
    // The first result goes in again: a link that already carries "(?)" must not count or get a
    // second mark, or repeated maintenance would pile them up.
    const MarkedNote second = mark(first.note);
    EXPECT_EQ(second.marked, 0);
    EXPECT_EQ(second.note, first.note);
}

struct MarkCase {
    const char *name;
    QString link; // after "file:", with {T} for the temporary folder
    bool checkFolders;
    bool marked;
};

// Joins the fixture, for its folder and helpers, with the parameter interface that TEST_P needs.
class MarkCaseTest : public LinkMaintenanceTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(MarkCaseTest, marksOnlyWhatIsGone)
{
    // These two files exist in each case, so the link text and the folder switch alone decide the
    // result.
    file(u"Docs/My File.txt"_s);
    file(u"Data/plan.txt"_s);
    QString link = GetParam().link;
    // The folder name is filled in here because the case table is built before a fixture, and with
    // it a temporary folder, exists. The path ends with a slash, so "{T}Docs/" needs none of its
    // own.
    link.replace(u"{T}"_s, temp.path());
    const MarkedNote result = mark(u"t"_s + kDel + u"file:"_s + link + kDel, GetParam().checkFolders);
    EXPECT_EQ(result.marked, GetParam().marked ? 1 : 0) << qPrintable(result.note);
}

// The cases pair up: "{T}Gone/" is left alone without the folder check and marked with it. The
// last function turns the case name into the test name, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarkCaseTest,
    ::testing::Values(MarkCase{"fileWithBlankMarker", u"{T}Docs/My\u00B0File.txt"_s, false, false},
                      MarkCase{"otherLetterCase", u"{T}docs/my\u00B0file.TXT"_s, false, false},
                      MarkCase{"dataVariable", u"%DATA%plan.txt"_s, false, false},
                      MarkCase{"missingFile", u"{T}Docs/none.txt"_s, false, true},
                      MarkCase{"missingFolderUnchecked", u"{T}Gone/"_s, false, false},
                      MarkCase{"missingFolderChecked", u"{T}Gone/"_s, true, true},
                      MarkCase{"existingFolderChecked", u"{T}Docs/"_s, true, false},
                      MarkCase{"alreadyMarked", u"(?){T}Docs/none.txt"_s, true, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(LinkMaintenanceTest, stackRun_countsMarks_andLeavesNotesWithoutMissingLinksAlone)
{
    const QString there = file(u"a.txt"_s);
    // The marks add up over the notes: 0 without a link, 0 for the existing file, 1 for x.txt and
    // 2 for the note with y.txt and z.txt, which gives 3. Marking also drops the blanks after
    // "file:", while the note with the existing file keeps its blank.
    QStringList notes{u"no links"_s + kDel, u"file: "_s + there + kDel, u"file:  /nowhere/x.txt"_s + kDel,
                      u"file:/nowhere/y.txt file:/nowhere/z.txt"_s + kDel};
    const QStringList before = notes;
    // Starts as true so that the check below proves the run itself sets it to false.
    bool stopped = true;
    EXPECT_EQ(MarkInvalidFileLinksInStack(notes, false, folders(), LinkMarkers(), {}, &stopped), 3);
    EXPECT_FALSE(stopped);
    EXPECT_EQ(notes.at(0), before.at(0));
    EXPECT_EQ(notes.at(1), before.at(1));
    EXPECT_EQ(notes.at(2), u"file:(?)/nowhere/x.txt"_s + kDel);
    EXPECT_EQ(notes.at(3), u"file:(?)/nowhere/y.txt file:(?)/nowhere/z.txt"_s + kDel);
}

TEST_F(LinkMaintenanceTest, stackRun_stoppedByProgress_keepsWholeNotes)
{
    QStringList notes;
    // One missing link per note makes the number of marks equal to the number of finished notes,
    // which the loop at the end relies on.
    for (int i = 0; i < 2000; ++i)
        notes << u"file:/nowhere/%1.txt"_s.arg(i) + kDel;
    int calls = 0;
    bool stopped = false;
    // The callback answers true on its first call and false on its second, which asks the run to
    // stop. 2000 notes are enough for a second call to come before the end.
    const int marked = MarkInvalidFileLinksInStack(
        notes, false, folders(), LinkMarkers(), [&calls](qsizetype, qsizetype) { return ++calls < 2; }, &stopped);
    EXPECT_TRUE(stopped);
    EXPECT_GT(marked, 0);
    EXPECT_LT(marked, 2000);
    // Notes below the returned count carry the mark and the others are untouched: with a count of
    // 500, notes 0 to 499 are marked and 500 to 1999 are not.
    for (int i = 0; i < 2000; ++i)
        EXPECT_EQ(notes.at(i).startsWith(u"file:(?)"_s), i < marked) << i;
}

// A name needs a dot that is not its first character, and its last extension must not begin with
// "!". So "photo.jpg.!qb" is refused although it contains ".jpg".
TEST_F(LinkMaintenanceTest, selectedFileNames)
{
    for (const QString &name : {u"a.txt"_s, u"archive.tar.gz"_s, u"x.y"_s})
        EXPECT_TRUE(IsSelectedFileName(name)) << qPrintable(name);
    for (const QString &name : {u".hidden.txt"_s, u"README"_s, u"part.!ut"_s, u"photo.jpg.!qb"_s, u".bashrc"_s})
        EXPECT_FALSE(IsSelectedFileName(name)) << qPrintable(name);
}

TEST_F(LinkMaintenanceTest, folderTree_listsEachFoldersSubfoldersBeforeGoingDown)
{
    for (const char *dir : {"R/b/x", "R/a/y/deep", "R/a/z", "R/c"})
        QDir().mkpath(temp.file(QString::fromLatin1(dir)));
    QStringList tree;
    ASSERT_TRUE(FolderTree(temp.file(u"R"_s), true, tree));
    const QString r = temp.file(u"R/"_s);
    // This is not a plain level-by-level order: "a/y/deep/" comes before "b/x/", because
    // everything below a is finished before b is entered. The folders come back with a closing
    // slash, even though the start folder was given without one.
    EXPECT_EQ(tree, (QStringList{r, r + u"a/"_s, r + u"b/"_s, r + u"c/"_s, r + u"a/y/"_s, r + u"a/z/"_s,
                                 r + u"a/y/deep/"_s, r + u"b/x/"_s}));
    // The list still holds the eight folders of the first call, so this also shows that the call
    // replaces its content instead of adding to it.
    ASSERT_TRUE(FolderTree(r, false, tree));
    EXPECT_EQ(tree, QStringList{r});
}

TEST_F(LinkMaintenanceTest, selectedFiles_followTheFilterAndSkipDotFiles)
{
    for (const char *name : {"b.txt", "A.TXT", "c.jpg", ".d.txt", "noext", "e.!txt", "f.txt.!ut"})
        file(u"F/"_s + QString::fromLatin1(name));
    // A folder whose name fits "*.txt" must not show up among the files.
    QDir().mkpath(temp.file(u"F/sub.txt"_s));
    const QString folder = temp.file(u"F/"_s);
    // An empty filter works like "*.*". Patterns ignore case, so "*.txt" takes "A.TXT", and with
    // several patterns the result is ordered by name, not by pattern: "*.jpg;b*" gives b.txt
    // before c.jpg.
    EXPECT_EQ(SelectedFiles(folder, QString()), (QStringList{u"A.TXT"_s, u"b.txt"_s, u"c.jpg"_s}));
    EXPECT_EQ(SelectedFiles(folder, u"*.*"_s), (QStringList{u"A.TXT"_s, u"b.txt"_s, u"c.jpg"_s}));
    EXPECT_EQ(SelectedFiles(folder, u"*.txt"_s), (QStringList{u"A.TXT"_s, u"b.txt"_s}));
    EXPECT_EQ(SelectedFiles(folder, u"*.jpg;b*"_s), (QStringList{u"b.txt"_s, u"c.jpg"_s}));
}

TEST_F(LinkMaintenanceTest, linkIndex_findsALinkThatIsPartOfANote_ignoringCase)
{
    FileLinkIndex index;
    // The index is asked for a piece of note text, not for a whole link, so the ")" after Plan.txt
    // does no harm.
    index.addNotes({u"see FILE:%data%Plan.txt)"_s + kDel, u"file:/a/b.txt.bak"_s, u"file: /spaced/c.txt"_s});
    EXPECT_TRUE(index.contains(u"file:%data%plan.txt"_s));
    EXPECT_TRUE(index.contains(u"file:/a/b.txt"_s)); // a part of the longer link
    EXPECT_FALSE(index.contains(u"file:/a/b.txt.bak2"_s));
    EXPECT_FALSE(index.contains(u"file:/spaced/c.txt"_s)); // "file:" + blank is not this link
    EXPECT_FALSE(index.contains(u"file:/a/c.txt"_s));
}

TEST_F(LinkMaintenanceTest, unlinkedFilesNote)
{
    // The first line holds count, scope, date and time, an empty line follows, and then each path
    // ends with its own 0x7F in the order given. The flag chooses between "all stacks" and "this
    // stack".
    EXPECT_EQ(UnlinkedFilesNote({u"/f/a.txt"_s, u"/f/B.txt"_s}, true, u"17.12.2026"_s, u"23:15"_s),
              u"2 - unlinked files in all stacks - 17.12.2026 - 23:15"_s + kDel + kDel + u"/f/a.txt"_s + kDel
                  + u"/f/B.txt"_s + kDel);
    EXPECT_TRUE(UnlinkedFilesNote({u"/x.y"_s}, false, u"d"_s, u"t"_s).startsWith(u"1 - unlinked files in this stack"_s));
}

struct StampCase {
    const char *name;
    QString note;
    QString expected;
    bool replaced;
};

class StampTest : public ::testing::TestWithParam<StampCase> {};

// ReplaceStamp changes the note in place and returns whether it found a stamp; without one the
// text must stay as it was.
TEST_P(StampTest, replacesTheFirstStampOnly)
{
    QString note = GetParam().note;
    EXPECT_EQ(ReplaceStamp(note, u"^{"_s, u"17.12.2026"_s), GetParam().replaced);
    EXPECT_EQ(note, GetParam().expected);
}

// A stamp value runs from "^{" to a closing brace, a closing parenthesis, a tab or the end of the
// note. That end character stays, and an empty value, as in "^{)", is filled in.
INSTANTIATE_TEST_SUITE_P(
    Cases, StampTest,
    ::testing::Values(StampCase{"closingBrace", u"a ^{01.01.2020} b ^{02.02.2020}"_s,
                                u"a ^{17.12.2026} b ^{02.02.2020}"_s, true},
                      StampCase{"endsAtTab", u"^{01.01.2020\t^\u00B0"_s, u"^{17.12.2026\t^\u00B0"_s, true},
                      StampCase{"atTheVeryEnd", u"x file:/a.txt ^{01.01.2020"_s, u"x file:/a.txt ^{17.12.2026"_s, true},
                      StampCase{"emptyValue", u"^{)"_s, u"^{17.12.2026)"_s, true},
                      StampCase{"none", u"plain"_s, u"plain"_s, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(LinkMaintenanceTest, firstFileLinkPath)
{
    // The file is never created here, so the path comes from the text: blanks after "File:" are
    // skipped, the tab ends the link, %data% is expanded and the blank marker becomes a space.
    EXPECT_EQ(FirstFileLinkPath(u"t"_s + kDel + u"File:  %data%My\u00B0Plan.txt\tmore"_s, folders(), LinkMarkers()),
              temp.file(u"Data/My Plan.txt"_s));
    EXPECT_EQ(FirstFileLinkPath(u"no link"_s, folders(), LinkMarkers()), QString());
}

TEST_F(LinkMaintenanceTest, batchLines_threeLinksSecondMissing_oneLineAndTheMissingFile)
{
    const QString a = file(u"Docs/a.txt"_s);
    const QString c = file(u"Docs/c.txt"_s);
    const QString note = u"t"_s + kDel + u"file:"_s + a + u"\tFILE:"_s + temp.file(u"Docs/b.txt"_s) + kDel + u"file:"_s + c;
    PathFinder finder;
    const NoteBatch batch = BatchLinesOfNote(note, u"/backup/"_s, false, folders(), LinkMarkers(), finder);
    // The lines stop at the first missing file: c.txt exists and is linked after b.txt, yet it
    // gets no line. A line is the source path, "|" and the target folder.
    EXPECT_EQ(batch.lines, QStringList{a + u"|/backup/"_s});
    EXPECT_EQ(batch.missingFile, temp.file(u"Docs/b.txt"_s));
}

TEST_F(LinkMaintenanceTest, batchLines_twoLinksInOrder_withStructure_realNamesOfTheDisk)
{
    const QString b = file(u"Docs/Sub/B.txt"_s);
    const QString a = file(u"Docs/a b.txt"_s);
    // The links are written in another letter case and with a blank marker, while the lines must
    // carry the names found on the disk. Their order follows the note, so Sub/B.txt comes first.
    const QString note = u"file:"_s + temp.file(u"docs/sub/b.txt"_s) + u" file:"_s + temp.file(u"Docs/a\u00B0b.txt"_s);
    PathFinder finder;
    const NoteBatch batch = BatchLinesOfNote(note, u"/backup"_s, true, folders(), LinkMarkers(), finder);
    const QString below = temp.path().mid(1); // the folder below the drive "/"
    // With structure, the source folder is rebuilt below the target, and "/backup" gets its
    // missing slash. For a temporary folder "/tmp/x/" the first target would be
    // "/backup/tmp/x/Docs/Sub/".
    EXPECT_EQ(batch.lines, (QStringList{b + u"|/backup/"_s + below + u"Docs/Sub/"_s, a + u"|/backup/"_s + below + u"Docs/"_s}));
    EXPECT_TRUE(batch.missingFile.isEmpty());
}

TEST_F(LinkMaintenanceTest, batchList_keepsNonAsciiNames_andReadsOldSingleByteLists)
{
    const QString list = temp.file(u"Folcopy.fvl"_s);
    // A lone byte 0xFC is not valid UTF-8, which is how such a list can be told from a newer one.
    writeBytes(list, "C:/M\xFCller/a.txt|/t/\r\n"); // Windows-1252 from an older version
    const QString name = u"/home/u/Caf\u00E9 \"d'\u00E9t\u00E9\" \u05E9\u05DC\u05D5\u05DD.txt|/t/"_s;
    ASSERT_TRUE(AppendBatchLines(list, {name}));
    QStringList lines;
    ASSERT_TRUE(ReadBatchList(list, lines));
    EXPECT_EQ(lines, (QStringList{u"C:/M\u00FCller/a.txt|/t/"_s, name}));
    // Appending has to convert the old line as well, otherwise one file would mix two encodings.
    // The new name holds Hebrew letters, which Windows-1252 cannot store.
    EXPECT_EQ(readBytes(list), (u"C:/M\u00FCller/a.txt|/t/\r\n"_s + name + u"\r\n"_s).toUtf8());
    EXPECT_EQ(BatchCountOf(list), 2);
    EXPECT_EQ(BatchCountOf(temp.file(u"none.fvl"_s)), 0);
}

} // namespace
