// "Backup of all stacks" and the daily backup at start, through the main window.
#include "lists/IniFile.h"
#include "support/MainWindowHarness.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;

namespace {

// Runs the manual and the daily backup through a started main window, then compares dialogs,
// copied files and the state kept in Global.cfg. Whatever the program reads at start has to be on
// disk before h.start(), so the fixture writes the stack first and single tests add their own
// Global.cfg. Folder choices and dialog answers are set before the trigger, because the command
// asks while it runs. Dates come from the harness clock, which stands at 16 December 2026 until a
// test moves it.
const QString kDone = QStringLiteral("A new backup has been created !");

class BackupCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        h.notFirstRun();
        h.writeStack(QStringLiteral("Home"), {QStringLiteral("home note")});
    }
    // Loads Global.cfg anew on each call, so it shows what has reached the disk and not what the
    // running program holds in f.settings.
    QString globalValue(const QString &key) const
    {
        IniFile ini;
        ini.load(h.data() + QStringLiteral("Global.cfg"));
        return ini.readString(QStringLiteral("Global"), key);
    }
    MainWindowHarness h;
};

} // namespace

TEST_F(BackupCommandsTest, chosenBackupFolder_writesIntoExtraAfterConfirmation)
{
    TForm1 &f = h.start();
    writeBytes(h.home() + QStringLiteral("Links.fvl"), "l");
    // The backup folder itself is chosen, in capitals. The target becomes Backup/Extra/, so the
    // generations beside it are not deleted, and the comparison must ignore case.
    h.dialogs.chooseFolder(h.data() + QStringLiteral("BACKUP"));
    h.dialogs.answer(QStringLiteral("1"));
    ASSERT_TRUE(f.trigger(QStringLiteral("Backup1")));
    const QString extra = h.data() + QStringLiteral("Backup/Extra/");
    // The question is the last dialog but one and the success message the last; with fewer than
    // two, at(size - 2) would be out of range.
    ASSERT_GE(h.dialogs.shown.size(), 2);
    const ShownDialog question = h.dialogs.shown.at(h.dialogs.shown.size() - 2);
    EXPECT_EQ(question.kind, kConfirmation);
    EXPECT_EQ(question.defaultText, QStringLiteral("2"));
    EXPECT_EQ(question.text, QStringLiteral("The whole directory will be deleted !\r\n\r\n") + extra);
    EXPECT_EQ(h.dialogs.lastKind(), kInformation);
    EXPECT_EQ(h.dialogs.lastText(), kDone);
    EXPECT_EQ(readBytes(extra + QStringLiteral("Home.fvs")), h.stackOnDisk(QStringLiteral("Home")));
    EXPECT_EQ(readBytes(extra + QStringLiteral("Local/Links.fvl")), QByteArray("l"));
}

TEST_F(BackupCommandsTest, noOrEsc_deletesNothing)
{
    TForm1 &f = h.start();
    const QString target = h.home() + QStringLiteral("Target/");
    writeBytes(target + QStringLiteral("keep.txt"), "keep");
    // 2 is No and 0 is Esc. Both must leave keep.txt alone and copy no stack.
    for (const char *answer : {"2", "0"}) {
        h.dialogs.chooseFolder(target);
        h.dialogs.answer(QString::fromLatin1(answer));
        f.trigger(QStringLiteral("Backup1"));
        EXPECT_EQ(readBytes(target + QStringLiteral("keep.txt")), QByteArray("keep"));
        EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral("Home.fvs")));
    }
    // cancelled folder dialog: nothing asked
    h.dialogs.clear();
    f.trigger(QStringLiteral("Backup1"));
    EXPECT_TRUE(h.dialogs.shown.isEmpty());
}

TEST_F(BackupCommandsTest, targetHoldingDataOrProgram_isRefusedBeforeAnythingIsDeleted)
{
    TForm1 &f = h.start();
    const QByteArray home = h.stackOnDisk(QStringLiteral("Home"));
    // The data folder, the program folder and its parent: emptying the parent would take the
    // program folder with it.
    for (const QString &target : {h.data(), h.home(), QDir(h.home()).absoluteFilePath(QStringLiteral(".."))}) {
        h.dialogs.clear();
        h.dialogs.chooseFolder(target);
        // Yes is ready although no question is expected, so a command that did ask would go on and
        // the checks below would notice.
        h.dialogs.answer(QStringLiteral("1"));
        f.trigger(QStringLiteral("Backup1"));
        ASSERT_EQ(h.dialogs.shown.size(), 1) << target.toStdString();
        EXPECT_EQ(h.dialogs.lastKind(), kError);
        EXPECT_TRUE(h.dialogs.lastText().startsWith(QStringLiteral("The backup cannot be written to")));
        EXPECT_EQ(h.stackOnDisk(QStringLiteral("Home")), home);
        // The refusal leaves the prepared answer unused; it must not reach the next target.
        h.dialogs.answers.clear();
    }
    EXPECT_TRUE(QFileInfo::exists(h.home() + QStringLiteral("Folivo.ini")));
}

TEST_F(BackupCommandsTest, dailyBackup_secondDayShiftsGenerations)
{
    h.start();
    h.exit();
    h.stop();
    EXPECT_EQ(globalValue(QStringLiteral("bad")), QStringLiteral("20261216"));
    EXPECT_EQ(globalValue(QStringLiteral("bak")), QStringLiteral("1"));
    // Different content on the second day tells the generations apart: Bak-01 must hold the new
    // note, Bak-02 the old one.
    h.writeStack(QStringLiteral("Home"), {QStringLiteral("next day")});
    h.clock.addDays(1);
    h.start();
    EXPECT_EQ(readBytes(h.data() + QStringLiteral("Backup/Bak-01/Home.fvs")), h.stackOnDisk(QStringLiteral("Home")));
    EXPECT_EQ(readBytes(h.data() + QStringLiteral("Backup/Bak-02/Home.fvs")), stackBytes({QStringLiteral("home note")}));
    // the state is written at start, before the end
    EXPECT_EQ(globalValue(QStringLiteral("bad")), QStringLiteral("20261217"));
    EXPECT_EQ(globalValue(QStringLiteral("bak")), QStringLiteral("2"));
    EXPECT_TRUE(QFileInfo::exists(h.data() + QStringLiteral("Backup/Bak-01/Local/Folivo.ini")));
}

TEST_F(BackupCommandsTest, bk1Zero_noGenerationButBadAndBakWritten)
{
    // The old date makes this a new day. With bk1=0 the date still moves on, but the count stays 4
    // and no folder appears.
    writeBytes(h.data() + QStringLiteral("Global.cfg"), "[Global]\nbk1=0\nbak=4\nbad=20200101\n");
    h.start();
    EXPECT_FALSE(QFileInfo::exists(h.data() + QStringLiteral("Backup/Bak-01")));
    EXPECT_EQ(globalValue(QStringLiteral("bad")), QStringLiteral("20261216"));
    EXPECT_EQ(globalValue(QStringLiteral("bak")), QStringLiteral("4"));
}

TEST_F(BackupCommandsTest, dailyCounterIsResetOnANewDay)
{
    // The stored day is one before the clock's, so the count of 7 starts again at 0, in memory and
    // on disk.
    writeBytes(h.data() + QStringLiteral("Global.cfg"), "[Global]\ndct=7\nctd=20261215\n");
    TForm1 &f = h.start();
    EXPECT_EQ(f.settings.number(QStringLiteral("Global"), QStringLiteral("dct")), 0);
    EXPECT_EQ(globalValue(QStringLiteral("ctd")), QStringLiteral("20261216"));
    EXPECT_EQ(globalValue(QStringLiteral("dct")), QStringLiteral("0"));
}
