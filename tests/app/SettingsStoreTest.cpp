// The settings store through the real main window: what survives a start and an
// end, the checks of "Global.cfg", folder fallbacks, settings files, and bad input.
#include "app/ui/SettingsCommands.h"
#include "lists/IniFile.h"
#include "store/StackFile.h"
#include "support/MainWindowHarness.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;

namespace {

// Runs whole program sessions on a prepared folder: a test writes "Folivo.ini" or "Global.cfg",
// starts the main window, looks at its settings and widgets, ends it and reads the files back from
// disk. The files have to be in place before h.start(), because the start reads them, and what a
// session saves is looked at after h.exit(). The folder and the list of shown dialogs outlive
// h.stop(), so a second start sees what the first one wrote, and a test that counts messages of
// the second session clears the list first.
const QString kGlobalWrong =
    QStringLiteral("Some global settings are missing or wrong ...\r\n\r\nThey were returned to the default settings !");

class SettingsStoreTest : public ::testing::Test {
protected:
    // A home stack has to exist, because a start without one shows an error and would spoil the
    // checks for an empty dialog list.
    void SetUp() override { h.writeStack(QStringLiteral("Home"), {QStringLiteral("first")}); }
    QByteArray localBytes() const { return readBytes(h.home() + QStringLiteral("Folivo.ini")); }
    QByteArray globalBytes() const { return readBytes(h.data() + QStringLiteral("Global.cfg")); }
    // Loads a fresh copy from disk, so the checks see what was written and not what the running
    // form holds in memory.
    IniFile iniAt(const QString &path) const
    {
        IniFile ini;
        ini.load(path);
        return ini;
    }
    void cycle()
    {
        h.start();
        h.exit();
        h.stop();
    }
    MainWindowHarness h;
};

} // namespace

TEST_F(SettingsStoreTest, startExitStart_keepsEverythingUnchanged)
{
    // "futureKey" and the section "Later" stand for entries the program does not know; they have
    // to come through a session untouched. The values also hold text outside ASCII and one with
    // "=" inside, where splitting at the wrong "=" would cut the address.
    h.notFirstRun(QStringLiteral("[Basic]\nStack=Home\n"
                                 "[Local]\nfutureKey=gr\u00FC\u00DFe \u05E9\u05DC\u05D5\u05DD \u2713\nnum=* .-,\nfil=2\n"
                                 "[Files]\nos1=https://example.org/\u00E4?q=\n"
                                 "[Fnt1]\nName=DejaVu Sans\nSize=13\nStyle=3\n"
                                 "[Later]\nwhatever=\u00B0 kept \u00B0\n"));
    writeBytes(h.data() + QStringLiteral("Global.cfg"),
               QStringLiteral("[Global]\nlnk=\u00A6\nfutureGlobal=\u20AC\nbmk=#\n").toUtf8());
    cycle();
    // The baseline is taken after the first session and not from the input, because the first exit
    // may add keys of its own. From then on a session without changes has to give the same bytes.
    const QByteArray local1 = localBytes();
    const QByteArray global1 = globalBytes();
    const QString text = QString::fromUtf8(local1);
    EXPECT_TRUE(text.contains(QStringLiteral("futureKey=gr\u00FC\u00DFe \u05E9\u05DC\u05D5\u05DD \u2713\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("[Later]\nwhatever=\u00B0 kept \u00B0\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("os1=https://example.org/\u00E4?q=\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("fil=2\n")));
    EXPECT_TRUE(QString::fromUtf8(global1).contains(QStringLiteral("futureGlobal=\u20AC\n")));
    EXPECT_TRUE(QString::fromUtf8(global1).contains(QStringLiteral("bmk=#\n")));

    cycle();
    EXPECT_EQ(localBytes(), local1);
    EXPECT_EQ(globalBytes(), global1);
    EXPECT_TRUE(h.dialogs.shown.isEmpty()) << h.dialogs.texts().join(QStringLiteral(" / ")).toStdString();
}

TEST_F(SettingsStoreTest, fontsAndColoursAreApplied)
{
    // The colour numbers hold red in the lowest byte: $000000FF becomes QColor(255, 0, 0) and
    // $00FF0000 becomes QColor(0, 0, 255). Swapping the two ends would exchange red and blue in
    // every saved settings file.
    h.notFirstRun(QStringLiteral("[Fnt2]\nName=DejaVu Serif\nSize=14\nStyle=1\n[Color]\nCol2=$000000FF\nCol1=$00FF0000\n"));
    TForm1 &f = h.start();
    EXPECT_EQ(f.VST1->font().pointSize(), 14);
    EXPECT_TRUE(f.VST1->font().bold());
    EXPECT_EQ(f.VST1->palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_EQ(f.TnTRichEditURL1->palette().color(QPalette::Base), QColor(0, 0, 255));
    // Only Fnt2 is in the file, so 11 and 8 are the sizes used when a font has no entry.
    EXPECT_EQ(f.TnTRichEditURL1->font().pointSize(), 11);
    EXPECT_EQ(f.TntListView2->font().pointSize(), 8);
}

TEST_F(SettingsStoreTest, emptyTagKey_warnsOnceAndRestoresDefault)
{
    h.notFirstRun();
    // Five wrong values at once must lead to a single message. A wrong number does not go to the
    // nearest limit in each case: mlk=1 becomes 3, but tll=2 becomes 50.
    writeBytes(h.data() + QStringLiteral("Global.cfg"), "[Global]\ntag=\nbmk=\nmlk=1\ntll=2\ncnt=-5\n");
    TForm1 &f = h.start();
    EXPECT_EQ(h.dialogs.texts().count(kGlobalWrong), 1);
    EXPECT_EQ(h.dialogs.shown.first().kind, kWarning);
    EXPECT_EQ(f.settings.text(QStringLiteral("Global"), QStringLiteral("tag")), QStringLiteral("|"));
    EXPECT_EQ(f.settings.text(QStringLiteral("Global"), QStringLiteral("bmk")), QStringLiteral("+"));
    EXPECT_EQ(f.settings.number(QStringLiteral("Global"), QStringLiteral("mlk")), 3);
    EXPECT_EQ(f.settings.number(QStringLiteral("Global"), QStringLiteral("tll")), 50);
    EXPECT_EQ(f.settings.number(QStringLiteral("Global"), QStringLiteral("cnt")), 0);
    h.exit();
    // The repaired value must also reach the disk at exit, otherwise the warning would come back
    // with each start.
    const IniFile global = iniAt(h.data() + QStringLiteral("Global.cfg"));
    EXPECT_EQ(global.readString(QStringLiteral("Global"), QStringLiteral("tag")), QStringLiteral("|"));
    h.stop();
    // The list still holds the warning of the first session, so without this the last check would
    // fail on the old message.
    h.dialogs.clear();
    h.start();
    EXPECT_FALSE(h.dialogs.texts().contains(kGlobalWrong));
}

TEST_F(SettingsStoreTest, globalChecksThatDoNotFire)
{
    h.notFirstRun();
    // These values sit just inside the limits: 3 passes for mlk and tll, while 1 and 2 are refused
    // in the test above. The count is 47 below the largest signed 32-bit number, and an empty bmt
    // is accepted although an empty tag or bmk is not.
    writeBytes(h.data() + QStringLiteral("Global.cfg"), "[Global]\ncnt=2147483600\nmlk=3\ntll=3\nbmt=\nnet=7\n");
    h.start();
    EXPECT_FALSE(h.dialogs.texts().contains(kGlobalWrong));
}

TEST_F(SettingsStoreTest, listSizeBelowFive_readsAsFive)
{
    // Only the value below five is raised; 7 stays 7. The raised number is also what the exit
    // writes, so the file no longer holds the 2.
    h.notFirstRun(QStringLiteral("[Local]\nsmx=2\nhmx=7\n"));
    TForm1 &f = h.start();
    EXPECT_EQ(f.settings.number(QStringLiteral("Local"), QStringLiteral("smx")), 5);
    EXPECT_EQ(f.settings.number(QStringLiteral("Local"), QStringLiteral("hmx")), 7);
    h.exit();
    EXPECT_EQ(iniAt(h.home() + QStringLiteral("Folivo.ini")).readString(QStringLiteral("Local"), QStringLiteral("smx")),
              QStringLiteral("5"));
}

TEST_F(SettingsStoreTest, pathToMissingFolder_fallsBackToDefaultDataFolder)
{
    // The default data folder goes too, so the fallback cannot just find it but has to create it
    // together with its "Backup" folder.
    QDir(h.data()).removeRecursively();
    h.notFirstRun(QStringLiteral("[Basic]\nPath=/nowhere/at/all/\nFiles=../NoFiles/\nTemp=%usb%nowhere-temp/\n"));
    TForm1 &f = h.start();
    EXPECT_EQ(f.settings.DataFolder, h.data());
    EXPECT_TRUE(QFileInfo(h.data() + QStringLiteral("Backup")).isDir());
    // Each setting falls back to a different place: "Files" to a folder beside the data folder,
    // "Temp" to the backup folder inside it.
    EXPECT_EQ(f.settings.FilesFolder, h.home() + QStringLiteral("Files/"));
    EXPECT_EQ(f.settings.TempFolder, h.data() + QStringLiteral("Backup/"));
    h.exit();
    // "Path" is written only when a new data folder was chosen
    const IniFile local = iniAt(h.home() + QStringLiteral("Folivo.ini"));
    EXPECT_EQ(local.readString(QStringLiteral("Basic"), QStringLiteral("Path")), QStringLiteral("/nowhere/at/all/"));
    // "Files", unlike "Path", is rewritten with the folder really in use, in the short notation.
    EXPECT_EQ(local.readString(QStringLiteral("Basic"), QStringLiteral("Files")), QStringLiteral("../Files/"));
}

TEST_F(SettingsStoreTest, pathNotations_resolveBelowProgramFolder)
{
    // The folders must exist before the start, or the fallbacks of the test above would take over.
    // The stack in "Other/Data" holds the note "other" while the one from SetUp holds "first", so
    // the title tells which folder was read.
    QDir().mkpath(h.home() + QStringLiteral("Other/Data"));
    QDir().mkpath(h.home() + QStringLiteral("Linked"));
    writeBytes(h.home() + QStringLiteral("Other/Data/Home.fvs"), stackBytes({QStringLiteral("other")}));
    h.notFirstRun(QStringLiteral("[Basic]\nPath=..\\Other\\Data\\\nFiles=../Linked\n"));
    TForm1 &f = h.start();
    EXPECT_EQ(f.settings.DataFolder, h.home() + QStringLiteral("Other/Data/"));
    EXPECT_EQ(f.settings.FilesFolder, h.home() + QStringLiteral("Linked/"));
    EXPECT_EQ(h.titles(), QStringList{QStringLiteral("other")});
    h.exit();
    const IniFile local = iniAt(h.home() + QStringLiteral("Folivo.ini"));
    // "Files" comes back with the slash that was missing in the input, while "Path" keeps its
    // backslashes exactly as typed.
    EXPECT_EQ(local.readString(QStringLiteral("Basic"), QStringLiteral("Files")), QStringLiteral("../Linked/"));
    EXPECT_EQ(local.readString(QStringLiteral("Basic"), QStringLiteral("Path")), QStringLiteral("..\\Other\\Data\\"));
}

TEST_F(SettingsStoreTest, positionsAreWrittenOnlyWhenAskedFor)
{
    h.notFirstRun(QStringLiteral("[Window]\nleft=10\ntop=20\nwidth=900\nheight=600\nrot=0\n"));
    TForm1 &f = h.start();
    EXPECT_EQ(f.size(), QSize(900, 600));
    EXPECT_FALSE(f.action(QStringLiteral("Savepositions1"))->isChecked());
    // The new size makes a difference between window and file; if the exit saved positions without
    // the check mark, the width would read 1000.
    f.resize(1000, 700);
    h.exit();
    IniFile local = iniAt(h.home() + QStringLiteral("Folivo.ini"));
    EXPECT_EQ(local.readString(QStringLiteral("Window"), QStringLiteral("width")), QStringLiteral("900"));
    // Not the whole section is held back: "rot" goes from 0 to 1 even with the check mark off.
    EXPECT_EQ(local.readString(QStringLiteral("Window"), QStringLiteral("rot")), QStringLiteral("1"));
    h.stop();

    TForm1 &again = h.start();
    // The check mark starts off, so one trigger turns it on, and the same resize as before is now
    // saved at exit.
    again.trigger(QStringLiteral("Savepositions1"));
    again.resize(1000, 700);
    h.exit();
    local = iniAt(h.home() + QStringLiteral("Folivo.ini"));
    EXPECT_EQ(local.readString(QStringLiteral("Window"), QStringLiteral("width")), QStringLiteral("1000"));
    EXPECT_EQ(local.readString(QStringLiteral("Window"), QStringLiteral("height")), QStringLiteral("700"));
}

TEST_F(SettingsStoreTest, saveAlways_disablesTheCheckMark)
{
    // With sap=0 the size is saved at every exit and the check mark is greyed out, since it has
    // nothing left to decide.
    h.notFirstRun(QStringLiteral("[Local]\nsap=0\n[Window]\nwidth=900\nheight=600\n"));
    TForm1 &f = h.start();
    EXPECT_FALSE(f.action(QStringLiteral("Savepositions1"))->isEnabled());
    f.resize(1010, 610);
    h.exit();
    EXPECT_EQ(iniAt(h.home() + QStringLiteral("Folivo.ini")).readString(QStringLiteral("Window"), QStringLiteral("width")),
              QStringLiteral("1010"));
}

TEST_F(SettingsStoreTest, saveSettingsFile_thenLoadColorsFontsOnly)
{
    // "fil" has to reach the settings file, "smx" and "his" must not, though all three stand in
    // the same section.
    h.notFirstRun(QStringLiteral("[Color]\nCol2=$000000FF\n[Fnt2]\nSize=14\n[Local]\nfil=2\nsmx=40\nhis=2\n[View]\ngrd=1\n"));
    TForm1 &f = h.start();
    const QString setFile = h.home() + QStringLiteral("mine.set");
    // The choice is queued before the command runs, because the file dialog opens and returns
    // inside trigger().
    h.dialogs.chooseFile(setFile);
    ASSERT_TRUE(f.trigger(QStringLiteral("miSaveSettings")));
    ASSERT_TRUE(h.dialogs.fileChoices.size() >= 1);
    EXPECT_EQ(h.dialogs.fileChoices.last().title, QStringLiteral("Save settings as"));
    EXPECT_EQ(h.dialogs.fileChoices.last().initialPath, h.home() + QStringLiteral("*.set"));
    IniFile saved = iniAt(setFile);
    // The comparison covers the order of the sections as well as their names. "Basic" is absent,
    // so loading such a file cannot switch the folders or the home stack.
    EXPECT_EQ(saved.sections(), (QStringList{QStringLiteral("Window"), QStringLiteral("Fnt1"), QStringLiteral("Fnt2"),
                                             QStringLiteral("Fnt3"), QStringLiteral("Fnt4"), QStringLiteral("Fnt5"),
                                             QStringLiteral("Color"), QStringLiteral("View"), QStringLiteral("Files"),
                                             QStringLiteral("Local")}));
    EXPECT_EQ(saved.readString(QStringLiteral("Color"), QStringLiteral("Col2")), QStringLiteral("$000000FF"));
    EXPECT_EQ(saved.readString(QStringLiteral("Fnt2"), QStringLiteral("Size")), QStringLiteral("14"));
    EXPECT_FALSE(saved.hasKey(QStringLiteral("Basic"), QStringLiteral("Stack")));
    EXPECT_EQ(saved.readString(QStringLiteral("Local"), QStringLiteral("fil")), QStringLiteral("2"));
    EXPECT_FALSE(saved.hasKey(QStringLiteral("Local"), QStringLiteral("smx")));
    EXPECT_FALSE(saved.hasKey(QStringLiteral("Local"), QStringLiteral("his")));

    // an existing file is overwritten only after the question
    h.dialogs.chooseFile(setFile);
    // The answer "2" means No here, so the bytes read before the command must still be there after
    // it.
    h.dialogs.answer(QStringLiteral("2"));
    const QByteArray before = readBytes(setFile);
    // Changes the state of the window, so a save that went ahead in spite of the No has something
    // different to write.
    f.resize(1111, 666);
    f.trigger(QStringLiteral("miSaveSettings"));
    EXPECT_EQ(h.dialogs.lastText(), QStringLiteral("File  '") + setFile + QStringLiteral("'  already exists !\r\n\r\nOverwrite ?"));
    EXPECT_EQ(readBytes(setFile), before);

    // Each value differs from the one in force, for example fil 1 against 2 and grd 0 against 1.
    // After loading, each check therefore shows whether that part of the file was taken or left
    // alone.
    writeBytes(setFile, "[Color]\nCol2=$0000FF00\n[Fnt2]\nSize=9\n[Local]\nfil=1\n[Window]\nwidth=850\n[View]\ngrd=0\n");
    const QSize size = f.size();
    h.dialogs.chooseFile(setFile);
    f.trigger(QStringLiteral("Colorsfonts1"));
    EXPECT_EQ(h.dialogs.fileChoices.last().title, QStringLiteral("Load  'Colors + fonts'  from"));
    EXPECT_EQ(f.VST1->palette().color(QPalette::Base), QColor(0, 255, 0));
    EXPECT_EQ(f.VST1->font().pointSize(), 9);
    // The file holds width=850, but loading colours and fonts must not touch the window, the list
    // settings or the view.
    EXPECT_EQ(f.size(), size);
    EXPECT_EQ(f.settings.number(QStringLiteral("Local"), QStringLiteral("fil")), 2);
    EXPECT_EQ(f.settings.number(QStringLiteral("View"), QStringLiteral("grd")), 1);

    h.dialogs.chooseFile(setFile);
    // The same file again, now taken as a whole: "fil" and the width follow it, and the check mark
    // for positions is on afterwards.
    f.trigger(QStringLiteral("Allsettings1"));
    EXPECT_EQ(f.settings.number(QStringLiteral("Local"), QStringLiteral("fil")), 1);
    EXPECT_EQ(f.width(), 850);
    EXPECT_TRUE(f.action(QStringLiteral("Savepositions1"))->isChecked());
    // Choosing files in dialogs must not move the working folder away from the program folder.
    // currentPath() has no slash at its end, so one is added for the comparison.
    EXPECT_EQ(QDir::currentPath() + QLatin1Char('/'), h.home());
}

TEST_F(SettingsStoreTest, garbageIniWithRepeatedSections_startsAndKeepsLines)
{
    // For a key given twice the first value counts, so "fil" reads 2 and not 3. The key "esc"
    // stands only in the second "[Local]", and the enabled command shows that later sections of
    // the same name are read as well.
    h.notFirstRun(QStringLiteral("\x01\x02 garbage\n[Local]\nfil=2\n[[[\nrandom text\n[Local]\nesc=1\nfil=3\n"));
    TForm1 &f = h.start();
    EXPECT_EQ(f.settings.number(QStringLiteral("Local"), QStringLiteral("fil")), 2);
    EXPECT_TRUE(f.action(QStringLiteral("miESC"))->isEnabled());
    h.exit();
    const QString text = QString::fromUtf8(localBytes());
    // Lines that are neither a section nor a key are carried along and written back.
    EXPECT_TRUE(text.contains(QStringLiteral("random text\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\x01\x02 garbage\n")));
}

TEST_F(SettingsStoreTest, utf16Ini_isRead)
{
    const QString text = QStringLiteral("[Basic]\r\nStack=B\u00FCcher\r\n");
    QByteArray bytes("\xFF\xFE", 2);
    // size() counts 16-bit units, hence the doubling for bytes. The units are taken in the
    // machine's own byte order, which fits the mark FF FE on a little-endian machine.
    bytes += QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    writeBytes(h.home() + QStringLiteral("Folivo.ini"), bytes);
    h.writeStack(QStringLiteral("B\u00FCcher"), {QStringLiteral("u")});
    TForm1 &f = h.start();
    EXPECT_EQ(f.settings.HomeStack, QStringLiteral("B\u00FCcher"));
    EXPECT_EQ(f.stack.StackName, QStringLiteral("B\u00FCcher"));
}

TEST_F(SettingsStoreTest, randomBytesInListFiles_areNotOverwritten)
{
    h.notFirstRun();
    // The fixed seed gives the same 3000 bytes in each run, so a failure can be repeated.
    // bounded(256) covers 0 to 255, which allows NUL bytes too.
    QRandomGenerator random(99);
    QByteArray bytes(3000, Qt::Uninitialized);
    for (char &c : bytes)
        c = char(random.bounded(256));
    for (const char *name : {"Picker.fvl", "AutoCorr.fvl", "Templates.fvl"})
        writeBytes(h.data() + QString::fromLatin1(name), bytes);
    h.start();
    h.exit();
    // The content makes no sense as a list, and an exit that wrote its own idea of it would
    // destroy a file the user might still rescue.
    for (const char *name : {"Picker.fvl", "AutoCorr.fvl", "Templates.fvl"})
        EXPECT_EQ(readBytes(h.data() + QString::fromLatin1(name)), bytes) << name;
}

TEST_F(SettingsStoreTest, unreadableSettings_areNotOverwritten)
{
    h.notFirstRun();
    // a folder where the file should be: it exists but cannot be read as a file
    QDir().mkpath(h.data() + QStringLiteral("Global.cfg"));
    h.start();
    EXPECT_FALSE(h.dialogs.texts().isEmpty());
    // The exit has to get through although "Global.cfg" cannot be written: the folder is still
    // there and the program asked to end exactly once.
    h.exit();
    EXPECT_TRUE(QFileInfo(h.data() + QStringLiteral("Global.cfg")).isDir());
    EXPECT_EQ(h.endRequests, 1);
}

TEST(SettingsStoreBadFolder, unwritableProgramFolder_startsAndSaysWhatFailed)
{
    // The form is built by hand here instead of through start(), because the program folder has to
    // differ from the folder of the harness.
    MainWindowHarness h;
    // below a plain file nothing can be created, not even by root
    writeBytes(h.home() + QStringLiteral("plain"), "x");
    const QString program = h.home() + QStringLiteral("plain/Folivo/");
    // Must be set before the form is built, which takes its program folder from this variable.
    qputenv("FOLIVO_HOME", program.toUtf8());
    h.form = std::make_unique<TForm1>(TForm1::Services{&h.platform, &h.clock, {}});
    h.form->show();
    QApplication::processEvents();
    TForm1 &f = *h.form;
    EXPECT_EQ(f.settings.ProgramFolder, program);
    const QString shown = h.dialogs.texts().join(QLatin1Char('\n'));
    EXPECT_TRUE(shown.contains(QStringLiteral("could not be created"))) << shown.toStdString();
    // Drops the messages of the start, so the check after the exit proves that the exit reports
    // its own failure.
    h.dialogs.clear();
    f.trigger(QStringLiteral("miExit"));
    QApplication::processEvents();
    EXPECT_FALSE(h.dialogs.shown.isEmpty());
    EXPECT_EQ(readBytes(h.home() + QStringLiteral("plain")), QByteArray("x"));
    h.stop();
}
