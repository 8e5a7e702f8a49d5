// The daily backup at start, played out day by day, and the backup on request
// with its target rule.
#include "store/Backup.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;

namespace {

// Plays a series of program starts against a temporary folder. The outcome of each start is kept
// in last and fed into the next one, as the saved settings would be. GoogleTest builds a new
// fixture for each test, so no generations or counters carry over.
class DailyBackupTest : public ::testing::Test {
protected:
    // Paths are joined by plain concatenation, so folder.path() has to end in a slash. The data
    // folder lies inside the program folder, which the local files are copied from.
    QString data() const { return folder.path() + QStringLiteral("Data/"); }
    QString program() const { return folder.path(); }
    QString backup(const QString &generation) const { return data() + QStringLiteral("Backup/") + generation + QLatin1Char('/'); }
    // What a generation holds: the day marker copied from the data folder.
    QByteArray dayIn(const QString &generation) const { return readBytes(backup(generation) + QStringLiteral("day.txt")); }

    void SetUp() override { QDir().mkpath(data()); }

    // One start on day n (day 1 = 2026-12-01) with the state of the last start.
    DailyBackupOutcome startOnDay(int n)
    {
        // Writing the day number first lets a generation be identified later by the day.txt it
        // holds, however often it has been moved to another name.
        writeBytes(data() + QStringLiteral("day.txt"), QByteArray::number(n));
        writeBytes(program() + QStringLiteral("Folivo.ini"), "[Basic]\nday=" + QByteArray::number(n) + '\n');
        // Only these two members are overwritten. The limits daily and longTerm stay as the test
        // set them, but a start value for sinceLongTerm must be put into last, not state.
        state.lastDay = last.lastDay;
        state.sinceLongTerm = last.sinceLongTerm;
        // Day n is n - 1 days after the first, so startOnDay(5) runs with 2026-12-05.
        last = RunDailyBackup(data(), program(), QDate(2026, 12, 1).addDays(n - 1), state);
        return last;
    }
    QStringList generations() const
    {
        // Sorting by name puts the numbered generations before the lettered ones. A missing Backup
        // folder gives an empty list.
        return QDir(data() + QStringLiteral("Backup")).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }

    TempFolder folder;
    DailyBackupState state;
    DailyBackupOutcome last;
};

} // namespace

// Daily generations are numbered with two digits so that they sort by name; long-term ones count
// from 1, which is A.
TEST(BackupNames, twoDigitsAndLetters)
{
    EXPECT_EQ(TwoDigits(1), QStringLiteral("01"));
    EXPECT_EQ(TwoDigits(9), QStringLiteral("09"));
    EXPECT_EQ(TwoDigits(10), QStringLiteral("10"));
    EXPECT_EQ(TwoDigits(14), QStringLiteral("14"));
    EXPECT_EQ(GenerationLetter(1), QStringLiteral("A"));
    EXPECT_EQ(GenerationLetter(10), QStringLiteral("J"));
}

TEST_F(DailyBackupTest, firstStartMakesBak01WithDataAndLocalFiles)
{
    writeBytes(data() + QStringLiteral("Home.fvs"), "\xFF\xFE");
    writeBytes(program() + QStringLiteral("Picker.fvl"), "p");
    writeBytes(program() + QStringLiteral("my.set"), "s");
    writeBytes(program() + QStringLiteral("notes.txt"), "not a local list");
    const DailyBackupOutcome out = startOnDay(1);
    EXPECT_TRUE(out.newGeneration);
    EXPECT_EQ(out.lastDay, QStringLiteral("20261201"));
    EXPECT_EQ(out.sinceLongTerm, 1);
    EXPECT_EQ(readBytes(backup(QStringLiteral("Bak-01")) + QStringLiteral("Home.fvs")), QByteArray("\xFF\xFE"));
    // The name sort is case-sensitive, so my.set comes after both capitalised names.
    EXPECT_EQ(QDir(backup(QStringLiteral("Bak-01")) + QStringLiteral("Local")).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("Folivo.ini"), QStringLiteral("Picker.fvl"), QStringLiteral("my.set")}));
}

TEST_F(DailyBackupTest, secondStartSameDay_onlyRefreshesLocal)
{
    startOnDay(1);
    writeBytes(data() + QStringLiteral("day.txt"), "changed");
    writeBytes(program() + QStringLiteral("Folivo.ini"), "newer");
    // The state is carried over by hand because startOnDay() would rewrite day.txt and Folivo.ini
    // and so undo the changes made above.
    state.lastDay = last.lastDay;
    state.sinceLongTerm = last.sinceLongTerm;
    const DailyBackupOutcome again = RunDailyBackup(data(), program(), QDate(2026, 12, 1), state);
    EXPECT_FALSE(again.newGeneration);
    EXPECT_EQ(again.sinceLongTerm, 1);
    EXPECT_EQ(generations(), QStringList{QStringLiteral("Bak-01")});
    EXPECT_EQ(dayIn(QStringLiteral("Bak-01")), QByteArray("1"));
    EXPECT_EQ(readBytes(backup(QStringLiteral("Bak-01")) + QStringLiteral("Local/Folivo.ini")), QByteArray("newer"));
}

// With 14 daily generations, sinceLongTerm reaches 15 on day 15. The next start finds it above the
// daily limit, saves the oldest daily generation as Bak-A and begins again at 1. That happens on
// day 16 and, 15 starts later, on day 31.
TEST_F(DailyBackupTest, thirtyOneDays_dailyAndLongTermRotation)
{
    for (int day = 1; day <= 14; ++day)
        startOnDay(day);
    EXPECT_EQ(dayIn(QStringLiteral("Bak-14")), QByteArray("1"));
    startOnDay(15);
    // the copy of the first day is gone on the 15th day
    EXPECT_EQ(dayIn(QStringLiteral("Bak-14")), QByteArray("2"));
    // The counter was 14 before this start, which is not yet above the limit, so day 1 is dropped
    // instead of becoming a long-term generation.
    EXPECT_FALSE(generations().contains(QStringLiteral("Bak-A")));
    // Before this start Bak-14 holds day 2. That copy moves to Bak-A, the others shift by one, and
    // day 3 becomes the oldest daily generation.
    startOnDay(16);
    EXPECT_EQ(dayIn(QStringLiteral("Bak-A")), QByteArray("2"));
    EXPECT_EQ(dayIn(QStringLiteral("Bak-01")), QByteArray("16"));
    EXPECT_EQ(dayIn(QStringLiteral("Bak-14")), QByteArray("3"));
    EXPECT_EQ(last.sinceLongTerm, 1);
    for (int day = 17; day <= 31; ++day)
        startOnDay(day);
    // On day 31 the oldest daily copy is day 17. It takes over Bak-A, and the former Bak-A with
    // day 2 moves on to Bak-B.
    EXPECT_EQ(dayIn(QStringLiteral("Bak-A")), QByteArray("17"));
    EXPECT_EQ(dayIn(QStringLiteral("Bak-B")), QByteArray("2"));
    EXPECT_EQ(dayIn(QStringLiteral("Bak-01")), QByteArray("31"));
    EXPECT_EQ(dayIn(QStringLiteral("Bak-14")), QByteArray("18"));
    // 14 daily generations plus Bak-A and Bak-B.
    EXPECT_EQ(generations().size(), 16);
    // every generation carries the local files of its start
    EXPECT_EQ(readBytes(backup(QStringLiteral("Bak-14")) + QStringLiteral("Local/Folivo.ini")),
              QByteArray("[Basic]\nday=18\n"));
}

// The long-term copies taken are days 2, 5, 8 and 11. With room for two, day 13 puts day 11 into
// Bak-A, moves day 8 to Bak-B and drops day 5.
TEST_F(DailyBackupTest, oldestLongTermGenerationIsDropped)
{
    state.daily = 2;
    state.longTerm = 2;
    for (int day = 1; day <= 13; ++day)
        startOnDay(day);
    // long-term generations are taken on days 4, 7, 10 and 13, from the oldest daily one
    QStringList expected{QStringLiteral("Bak-01"), QStringLiteral("Bak-02"), QStringLiteral("Bak-A"), QStringLiteral("Bak-B")};
    EXPECT_EQ(generations(), expected);
    EXPECT_EQ(dayIn(QStringLiteral("Bak-A")), QByteArray("11"));
    EXPECT_EQ(dayIn(QStringLiteral("Bak-B")), QByteArray("8"));
}

TEST_F(DailyBackupTest, bk1Zero_noGenerationButStateWritten)
{
    state.daily = 0;
    // Set in last because startOnDay() copies it into state. The value must come back as 3, since
    // the counter rises only when a generation is made.
    last.sinceLongTerm = 3;
    const DailyBackupOutcome out = startOnDay(5);
    EXPECT_FALSE(out.newGeneration);
    EXPECT_EQ(out.lastDay, QStringLiteral("20261205"));
    EXPECT_EQ(out.sinceLongTerm, 3);
    EXPECT_FALSE(QFileInfo::exists(data() + QStringLiteral("Backup")));
}

// Without long-term generations the counter is never set back, so it reaches 20 after 20 starts.
// The 14 kept copies are days 7 to 20.
TEST_F(DailyBackupTest, bk2Zero_oldestDailyIsDeleted)
{
    state.longTerm = 0;
    for (int day = 1; day <= 20; ++day)
        startOnDay(day);
    EXPECT_EQ(generations().size(), 14);
    EXPECT_FALSE(generations().contains(QStringLiteral("Bak-A")));
    EXPECT_EQ(dayIn(QStringLiteral("Bak-14")), QByteArray("7"));
    EXPECT_EQ(last.sinceLongTerm, 20);
}

TEST_F(DailyBackupTest, missingDataFolder_endsSilently)
{
    writeBytes(folder.path() + QStringLiteral("file"), "a file, not a folder");
    // A regular file stands where a folder would be needed, so this data path can neither exist
    // nor be created. The day is still returned as done.
    const DailyBackupOutcome out = RunDailyBackup(folder.path() + QStringLiteral("file/x/"), program(), QDate(2026, 12, 1), state);
    EXPECT_FALSE(out.newGeneration);
    EXPECT_EQ(out.lastDay, QStringLiteral("20261201"));
}

// The function returns the folder that emptying the target would destroy, or an empty string if
// the target is acceptable. Data is reported ahead of the program folder: choosing the program
// folder names data, which lies inside it.
TEST(BackupTarget, refusesDataProgramAndTheirParents)
{
    TempFolder folder;
    const QString program = folder.path() + QStringLiteral("Prog/");
    const QString data = program + QStringLiteral("Data/");
    QDir().mkpath(data + QStringLiteral("Backup/Extra"));
    QDir().mkpath(folder.path() + QStringLiteral("Elsewhere"));
    QDir().mkpath(folder.path() + QStringLiteral("DataCopy"));
    // The trailing slash must not matter, hence data with and without it. "Dat" is a textual
    // prefix of "Data" but a separate folder, so paths have to be compared by whole folder names.
    // A folder below data is allowed, as Backup/Extra shows.
    struct Case {
        QString target;
        QString lost;
    } cases[] = {
        {data, data},
        {data.chopped(1), data},
        {program, data},
        {folder.path(), data},
        {QStringLiteral("/"), data},
        {data + QStringLiteral("Backup/Extra"), QString()},
        {folder.path() + QStringLiteral("Elsewhere/"), QString()},
        {program + QStringLiteral("Dat"), QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FolderLostByBackupTarget(c.target, data, program), c.lost) << c.target.toStdString();
    // a data folder elsewhere: the program folder is protected on its own
    const QString outside = folder.path() + QStringLiteral("DataCopy/");
    EXPECT_EQ(FolderLostByBackupTarget(program, outside, program), program);
    // through a symbolic link
    QFile::link(folder.path() + QStringLiteral("Prog"), folder.path() + QStringLiteral("link"));
    // The link points to the program folder, so it must be resolved before comparing. The answer
    // is data as it was passed in, not a path through the link.
    EXPECT_EQ(FolderLostByBackupTarget(folder.path() + QStringLiteral("link"), data, program), data);
}

// The target gets the files of the data folder at its top level and the program's local files in
// Local. The Backup folder inside data is created here to show that earlier generations are not
// copied along.
TEST(BackupAllStacks, emptiesTargetAndCopiesDataAndLocal)
{
    TempFolder folder;
    const QString program = folder.path();
    const QString data = program + QStringLiteral("Data/");
    QDir().mkpath(data + QStringLiteral("Backup/Bak-01"));
    writeBytes(data + QStringLiteral("Home.fvs"), "home");
    writeBytes(data + QStringLiteral("Global.cfg"), "g");
    writeBytes(program + QStringLiteral("Folivo.ini"), "ini");
    const QString target = folder.path() + QStringLiteral("Target/");
    writeBytes(target + QStringLiteral("old.txt"), "old");
    ASSERT_TRUE(BackupAllStacks(target, data, program));
    // The exact list also proves that old.txt was removed. Local does not appear because only
    // files are listed.
    EXPECT_EQ(QDir(target).entryList(QDir::Files, QDir::Name), (QStringList{QStringLiteral("Global.cfg"), QStringLiteral("Home.fvs")}));
    EXPECT_EQ(readBytes(target + QStringLiteral("Local/Folivo.ini")), QByteArray("ini"));
    EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral("Backup")));
    // a second backup overwrites
    writeBytes(data + QStringLiteral("Home.fvs"), "home 2");
    ASSERT_TRUE(BackupAllStacks(target, data, program));
    EXPECT_EQ(readBytes(target + QStringLiteral("Home.fvs")), QByteArray("home 2"));
}
