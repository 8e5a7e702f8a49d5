// The first start in an empty program folder: the shortcut question, the
// folders, the home stack with the welcome note, the default lists, the first
// backup, and what the end writes.
#include "app/FirstRun.h"
#include "app/ui/SettingsCommands.h"
#include "store/ui/StacksListCommands.h"
#include "store/StackFile.h"
#include "support/MainWindowHarness.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;

namespace {

QStringList stackRows(const TForm1 &f)
{
    QStringList rows;
    for (int i = 0; i < f.TntListView2->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = f.TntListView2->topLevelItem(i);
        rows << item->text(0) + QLatin1Char('|') + item->text(1) + QLatin1Char('|') + item->text(2);
    }
    return rows;
}

QStringList notesOf(const QString &path)
{
    QStringList notes;
    ReadStackFile(path, notes);
    return notes;
}

} // namespace

TEST(FirstRunTest, emptyProgramFolder_writesTheFirstRunFiles)
{
    MainWindowHarness h;
    h.dialogs.answer(QStringLiteral("1")); // the shortcut
    TForm1 &f = h.start();

    ASSERT_GE(h.dialogs.shown.size(), 1);
    EXPECT_EQ(h.dialogs.shown.first().kind, kConfirmation);
    EXPECT_EQ(h.dialogs.shown.first().text, QStringLiteral("Creating a shortcut on the desktop ?"));
    EXPECT_EQ(h.dialogs.shown.size(), 1) << h.dialogs.texts().join(QStringLiteral(" / ")).toStdString();
    ASSERT_EQ(h.platform.shortcuts.size(), 1);
    EXPECT_TRUE(h.platform.shortcuts.first().startsWith(QStringLiteral("Folivo=")));
    EXPECT_TRUE(f.action(QStringLiteral("Savepositions1"))->isChecked());

    EXPECT_EQ(f.settings.ProgramFolder, h.home());
    EXPECT_EQ(f.settings.DataFolder, h.data());
    EXPECT_EQ(f.settings.FilesFolder, h.home() + QStringLiteral("Files/"));
    EXPECT_EQ(f.settings.TempFolder, h.data() + QStringLiteral("Backup/"));
    for (const char *folder : {"Files", "Spell", "Data/Backup/Bak-01/Local"})
        EXPECT_TRUE(QFileInfo(h.home() + QString::fromLatin1(folder)).isDir()) << folder;

    // the home stack holds the welcome note with today's date
    const QStringList home = notesOf(h.data() + QStringLiteral("Home.fvs"));
    ASSERT_EQ(home.size(), 1);
    EXPECT_EQ(home.first(), WelcomeNote(h.clock.today()));
    EXPECT_TRUE(home.first().contains(QStringLiteral("\u007F<N> *16.12.2026 |**|0|1|2|\u007F")));
    EXPECT_EQ(h.titles().value(0), NoteTitle(home.first()));
    EXPECT_EQ(readBytes(h.data() + QStringLiteral("Books.fvs")), QByteArray("\xFF\xFE", 2));
    EXPECT_EQ(stackRows(f), (QStringList{QStringLiteral("Home|Stack|1"), QStringLiteral("--------|Headline|"),
                                         QStringLiteral("Books|Comment|0")}));
    EXPECT_EQ(f.settings.text(QStringLiteral("Global"), QStringLiteral("bmt")), QStringLiteral("&"));

    const QStringList autoCorr = notesOf(h.data() + QStringLiteral("AutoCorr.fvl"));
    EXPECT_EQ(autoCorr.size(), 14);
    EXPECT_EQ(readBytes(h.data() + QStringLiteral("AutoCorr.fvl")), stackBytes(DefaultAutoCorrLines()));
    EXPECT_EQ(autoCorr.value(5), QStringLiteral("$met|The Metropolitan Opera"));
    EXPECT_EQ(autoCorr.value(13), QStringLiteral("\t\u007F|\u007F"));
    const QStringList templates = notesOf(h.data() + QStringLiteral("Templates.fvl"));
    ASSERT_EQ(templates.size(), 11);
    EXPECT_EQ(templates.first(), QStringLiteral("*{{dd.mm.yyyy}} ~-------> (Shift+Ctrl+Q)"));
    EXPECT_EQ(templates.value(5), QStringLiteral("&Standard~\u007F<N> *{{dd.mm.yyyy}} |\u007F\u007F"));
    EXPECT_EQ(templates.value(6), QStringLiteral("&Notes with date~*{{dd.mm.yyyy}}-{{%00}} "));

    h.exit();
    EXPECT_EQ(h.endRequests, 1);
    EXPECT_EQ(notesOf(h.home() + QStringLiteral("Picker.fvl")).size(), 0) << "the picker lives in the data folder";
    EXPECT_EQ(notesOf(h.data() + QStringLiteral("Picker.fvl")),
              (QStringList{QStringLiteral("Time~at {{hh:nn}}"), QStringLiteral("Zurich, {{dd.mm.yyyy}}"),
                           QStringLiteral("; comment"), QStringLiteral("No.~{{0}}x")}));
    IniFile local;
    ASSERT_TRUE(local.load(h.home() + QStringLiteral("Folivo.ini")));
    EXPECT_TRUE(local.hasKey(QStringLiteral("Window"), QStringLiteral("width")));
    EXPECT_EQ(local.readString(QStringLiteral("Basic"), QStringLiteral("Files")), QStringLiteral("../Files/"));
    EXPECT_EQ(local.readString(QStringLiteral("Basic"), QStringLiteral("Temp")), QStringLiteral("../Data/Backup/"));
    EXPECT_EQ(local.readString(QStringLiteral("Local"), QStringLiteral("pik")), QStringLiteral("1"));
    IniFile global;
    ASSERT_TRUE(global.load(h.data() + QStringLiteral("Global.cfg")));
    EXPECT_EQ(global.readString(QStringLiteral("Global"), QStringLiteral("bad")), QStringLiteral("20261216"));
    EXPECT_EQ(global.readString(QStringLiteral("Global"), QStringLiteral("bak")), QStringLiteral("1"));
    EXPECT_EQ(global.readString(QStringLiteral("Global"), QStringLiteral("bmt")), QStringLiteral("&"));
    EXPECT_EQ(global.readString(QStringLiteral("Global"), QStringLiteral("tag")), QStringLiteral("|"));
}

TEST(FirstRunTest, shortcutDeclined_noLauncher)
{
    MainWindowHarness h;
    h.dialogs.answer(QStringLiteral("2"));
    h.start();
    EXPECT_TRUE(h.platform.shortcuts.isEmpty());
}

TEST(FirstRunTest, dataFolderWithStacksButNoList_rebuildsFromFiles)
{
    MainWindowHarness h;
    h.notFirstRun();
    h.writeStack(QStringLiteral("Home"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    h.writeStack(QStringLiteral("Work"), {QStringLiteral("x")});
    TForm1 &f = h.start();
    QStringList rows = stackRows(f);
    rows.sort();
    EXPECT_EQ(rows, (QStringList{QStringLiteral("Home||3"), QStringLiteral("Work||1")}));
    EXPECT_FALSE(QFileInfo::exists(h.data() + QStringLiteral("Books.fvs")));
    EXPECT_EQ(f.settings.text(QStringLiteral("Global"), QStringLiteral("bmt")), QString());
}
