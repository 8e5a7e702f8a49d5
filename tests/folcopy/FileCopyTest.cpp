// Copying one file: the newer-than rule, the interrupted copy, and the list
// rules below the window.

#include "FolcopyFixture.h"

#include "folcopy/BatchRun.h"
#include "folcopy/FileCopy.h"
#include "lists/ProgramFolder.h"

#include <QPushButton>

#include <sys/stat.h>

namespace folivo::test {
namespace {

using namespace Qt::StringLiterals;

// Most tests lay out source files and copies with chosen contents and times in a temporary folder,
// call the copy function and compare its outcome with what is then on disk. The batch list tests
// write raw bytes, read them back as lines and split a line into source and target folder. A
// further group passes environment values and folders to the rule that finds the program folder.
// The last test joins the parts: a list on disk, read by the window, copies a file on a click.
TEST_F(FolcopyTest, fileWriteTime_isUtc_andFailsForAMissingFile)
{
    source(src(u"a.txt"_s), "a", kNew);
    QDateTime time;
    ASSERT_TRUE(FileWriteTime(src(u"a.txt"_s), time));
    EXPECT_EQ(time, kNew);
    // Two `QDateTime` values are equal when they mean the same instant, so a local time would pass
    // the comparison above. The time specification has to be checked separately.
    EXPECT_EQ(time.timeSpec(), Qt::UTC);
    EXPECT_FALSE(FileWriteTime(src(u"none.txt"_s), time));
}

// The age is subtracted from the copy's time: -1 makes the source one second later, which is
// already enough for a copy. With no copy present the age does not matter, as "noCopyYet" shows
// with a source an hour older.
struct NewerCase {
    const char *name;
    int sourceAgeSeconds; // relative to the copy: > 0 older, < 0 newer
    bool copyExists;
    CopyOutcome expected;
};

// The fixture already derives from `::testing::Test`, so the parameter comes in through the
// interface class. `TestWithParam` would add a second `Test` base.
class NewerThanTest : public FolcopyTest, public ::testing::WithParamInterface<NewerCase> {};

TEST_P(NewerThanTest, copiesOnlyWhenTheSourceIsLater)
{
    const NewerCase &c = GetParam();
    source(src(u"a.txt"_s), "source", kNew.addSecs(-c.sourceAgeSeconds));
    if (c.copyExists)
        source(dst(u"a.txt"_s), "copy", kNew);
    EXPECT_EQ(CopyIfNewer(src(u"a.txt"_s), dstFolder()), c.expected);
    // Source and copy differ in content, so the bytes show whether a copy really took place, apart
    // from what the outcome reports.
    EXPECT_EQ(readBytes(dst(u"a.txt"_s)), c.expected == CopyOutcome::Copied ? "source" : "copy");
}

// The last argument turns each case name into part of the test name, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, NewerThanTest,
                         ::testing::Values(NewerCase{"sourceNewer", -1, true, CopyOutcome::Copied},
                                           NewerCase{"sameTime", 0, true, CopyOutcome::UpToDate},
                                           NewerCase{"sourceOlder", 60, true, CopyOutcome::UpToDate},
                                           NewerCase{"noCopyYet", 3600, false, CopyOutcome::Copied}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(FolcopyTest, copyTwice_secondTimeIsUpToDate)
{
    // Sub-second times must survive the copy, or every pass would copy again.
    writeBytes(src(u"a.txt"_s), "a");
    // No time is set on this file. `kNew` falls on a whole second and would hide the loss of a
    // fraction.
    ASSERT_EQ(CopyIfNewer(src(u"a.txt"_s), dstFolder()), CopyOutcome::Copied);
    EXPECT_EQ(CopyIfNewer(src(u"a.txt"_s), dstFolder()), CopyOutcome::UpToDate);
}

TEST_F(FolcopyTest, copy_missingSourceOrFolder_isSourceMissing)
{
    // A folder that carries a file's name must be treated like a missing file.
    QDir().mkpath(src(u"folder.txt"_s));
    EXPECT_EQ(CopyIfNewer(src(u"none.txt"_s), dstFolder()), CopyOutcome::SourceMissing);
    EXPECT_EQ(CopyIfNewer(src(u"folder.txt"_s), dstFolder()), CopyOutcome::SourceMissing);
    // The target folder is not created when there is nothing to copy.
    EXPECT_FALSE(QFileInfo::exists(dstFolder()));
}

TEST_F(FolcopyTest, copyAbandonedHalfway_leavesNoFileUnderTheTargetName)
{
    const QByteArray big(64 * 1024, 'x');
    source(src(u"big.bin"_s), big, kNew);
    int blocks = 0;
    CopyOptions options;
    options.blockSize = 4096;
    // The callback is asked once per block and says no on the eighth call. The file has 16 blocks
    // of 4096 bytes, so the copy stops about halfway, with data already written.
    options.keepGoing = [&] { return ++blocks < 8; };

    EXPECT_EQ(CopyIfNewer(src(u"big.bin"_s), dstFolder(), nullptr, options), CopyOutcome::Abandoned);
    EXPECT_EQ(blocks, 8);
    EXPECT_FALSE(QFileInfo::exists(dst(u"big.bin"_s)));
    // The data is first written under a hidden name with this prefix, and an abandoned copy has to
    // remove that file too.
    EXPECT_TRUE(filesStartingWith(dstFolder(), u".folcopy-"_s).isEmpty());
}

TEST_F(FolcopyTest, copyAbandonedHalfway_keepsTheOldCopy)
{
    source(src(u"big.bin"_s), QByteArray(64 * 1024, 'x'), kNew);
    // The existing copy is older, so the newer-than rule lets the copy start; otherwise the
    // callback would not be reached.
    source(dst(u"big.bin"_s), "old", kOld);
    CopyOptions options;
    options.blockSize = 4096;
    options.keepGoing = [] { return false; };

    EXPECT_EQ(CopyIfNewer(src(u"big.bin"_s), dstFolder(), nullptr, options), CopyOutcome::Abandoned);
    EXPECT_EQ(readBytes(dst(u"big.bin"_s)), "old");
    // The listing includes hidden files and must match exactly, so a leftover under whatever name
    // would show.
    EXPECT_EQ(QDir(dstFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{u"big.bin"_s});
}

TEST_F(FolcopyTest, copy_writeProtectedCopy_isRefusedAndKept)
{
    source(src(u"a.txt"_s), "new", kNew);
    source(dst(u"a.txt"_s), "old", kOld);
    // On POSIX systems, renaming over a file needs write permission on the folder, not on the
    // file. A read-only copy would not block such a replacement by itself, yet it has to be
    // refused here, with an error text.
    ASSERT_TRUE(QFile::setPermissions(dst(u"a.txt"_s), QFile::ReadOwner | QFile::ReadUser));
    QString error;
    EXPECT_EQ(CopyIfNewer(src(u"a.txt"_s), dstFolder(), &error), CopyOutcome::Failed);
    EXPECT_FALSE(error.isEmpty());
    QFile::setPermissions(dst(u"a.txt"_s), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(readBytes(dst(u"a.txt"_s)), "old");
}

TEST_F(FolcopyTest, copy_overExistingCopy_keepsItsPermissionBits)
{
    source(src(u"a.txt"_s), "new", kNew);
    source(dst(u"a.txt"_s), "old", kOld);
    // The two modes differ from each other and from the usual 0644 of a new file, so the result
    // shows whose bits were kept. The copy stays at 0640 although the content comes from a source
    // with 0604.
    ASSERT_EQ(::chmod(QFile::encodeName(dst(u"a.txt"_s)).constData(), 0640), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(src(u"a.txt"_s)).constData(), 0604), 0);
    ASSERT_EQ(CopyIfNewer(src(u"a.txt"_s), dstFolder()), CopyOutcome::Copied);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(dst(u"a.txt"_s)).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(BatchLine, splitsAtTheFirstBar)
{
    // Everything after the first bar belongs to the target folder, further bars included, so a
    // source path containing a bar cannot be expressed. A line without a bar gives no entry.
    const auto entry = ParseBatchLine(QStringLiteral("/a/b|c.txt|/t/"));
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->source, QStringLiteral("/a/b"));
    EXPECT_EQ(entry->targetFolder, QStringLiteral("c.txt|/t/"));
    EXPECT_FALSE(ParseBatchLine(QStringLiteral("/a/b.txt /t/")).has_value());
}

TEST_F(FolcopyTest, listIsSingleByteText)
{
    // "é" is one byte in the list, as Folivo writes it.
    const QString name = QStringLiteral("caf\u00E9.txt");
    source(temp.file(QStringLiteral("src/") + name), "x", kNew);
    // A lone E9 byte followed by "." is not valid UTF-8, so the reader has to take the list as
    // Latin-1. The CR LF at the end must not count as a second entry.
    writeBytes(listPath(), QFile::encodeName(temp.path()) + "src/caf\xE9.txt|" + QFile::encodeName(dstFolder()) + "\r\n");
    EXPECT_EQ(CountBatchEntries(listPath()), 1);
    QStringList lines;
    ASSERT_TRUE(ReadBatchLines(listPath(), lines));
    EXPECT_EQ(ParseBatchLine(lines.first())->source, temp.file(QStringLiteral("src/") + name));
}

// The sources are tried in this order: the FOLIVO_HOME value, an ini file beside the program, an
// absolute XDG data folder, then the default below the home folder. An empty string stands for a
// variable that is not set. Results end in a slash whether or not the input did.
struct FolderCase {
    const char *name;
    const char *folivoHome;
    bool iniBesideProgram;
    const char *xdgDataHome;
    const char *expected; // relative to the temporary folder; "~" = the home folder
};

class ProgramFolderTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(ProgramFolderTest, followsTheRule)
{
    const FolderCase &c = GetParam();
    TempFolder temp;
    const QString exeFolder = temp.file(QStringLiteral("bin"));
    QDir().mkpath(exeFolder);
    // The ini file is empty, so its existence alone decides.
    if (c.iniBesideProgram)
        writeBytes(exeFolder + QStringLiteral("/Folivo.ini"), "");
    // Plain names are placed in the temporary folder. Empty, absolute and "./" values pass
    // unchanged, so that the unset and relative cases reach the function as they are.
    const auto inTemp = [&](const char *text) {
        const QString s = QString::fromLatin1(text);
        return s.isEmpty() || s.startsWith(u'/') || s.startsWith(u'.') ? s : temp.file(s);
    };
    const QString home = temp.file(QStringLiteral("home"));
    QString expected = QString::fromLatin1(c.expected);
    expected = expected.startsWith(u'~') ? home + expected.mid(1) : temp.file(expected);
    EXPECT_EQ(ResolveProgramFolder(inTemp(c.folivoHome), exeFolder, inTemp(c.xdgDataHome), home), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramFolderTest,
    ::testing::Values(FolderCase{"folivoHomeWins", "portable", true, "xdg", "portable/"},
                      FolderCase{"folivoHomeWithSlash", "portable/", false, "", "portable/"},
                      FolderCase{"iniBesideTheProgram", "", true, "xdg", "bin/"},
                      FolderCase{"xdgDataHome", "", false, "xdg", "xdg/Folivo/"},
                      FolderCase{"relativeXdgIsIgnored", "", false, "./xdg", "~/.local/share/Folivo/"},
                      FolderCase{"homeDefault", "", false, "", "~/.local/share/Folivo/"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ProgramFolder, environmentVariableIsRead)
{
    TempFolder temp;
    // The environment belongs to the whole process, so the old value is put back for later tests.
    // A null array means the variable was not set, which differs from set but empty.
    const QByteArray saved = qgetenv("FOLIVO_HOME");
    qputenv("FOLIVO_HOME", QFile::encodeName(temp.path() + QStringLiteral("p")));
    // This check must not be an ASSERT: that would leave the test on failure and skip the
    // restoring below.
    EXPECT_EQ(ResolveProgramFolder(), temp.path() + QStringLiteral("p/"));
    if (saved.isNull())
        qunsetenv("FOLIVO_HOME");
    else
        qputenv("FOLIVO_HOME", saved);
}

} // namespace
} // namespace folivo::test

namespace folivo::test {
namespace {

TEST_F(FolcopyTest, listInUtf8_isReadAsUtf8)
{
    // The Cyrillic letters do not exist in Latin-1, so this name survives only if the list is
    // decoded as UTF-8.
    const QString name = QStringLiteral("\u0437\u0430\u043C\u0435\u0442\u043A\u0438 caf\u00E9.txt");
    const QString path = temp.file(QStringLiteral("src/") + name);
    source(path, "x", kNew);
    writeBytes(listPath(), (path + QLatin1Char('|') + dstFolder() + QStringLiteral("\r\n")).toUtf8());
    QStringList lines;
    ASSERT_TRUE(ReadBatchLines(listPath(), lines));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(ParseBatchLine(lines.first())->source, path);

    // The window reads the same list for itself, which shows that its copy command also finds the
    // file by the decoded name.
    openWindow().Button1->click();
    EXPECT_EQ(readBytes(dst(name)), "x");
}

} // namespace
} // namespace folivo::test
