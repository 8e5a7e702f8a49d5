// Synchronization on the real main window with the windows of other programs
// played by the fake platform: following a player's title, the button's three
// looks, no search for an unchanged title, the synchronization stack opened
// again, the click that ends versus resumes, the global search of the file
// shown, and the hand-over of a note's file to a viewer program.
#include "notes/ui/SearchCommands.h"
#include "support/MainWindowHarness.h"
#include "viewers/ui/SyncCommands.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;
using namespace Qt::StringLiterals;

namespace {

const QString kDel = QString(QChar(0x7F));
using State = SyncCommands::ButtonState;

class SyncCommandsTest : public ::testing::Test {
protected:
    TForm1 &start(const QString &ini = QString())
    {
        h.notFirstRun(ini);
        h.writeStack(u"Home"_s, {u"Videos"_s + kDel, u"Holiday"_s + kDel + u"file:%files%holiday\u00B0video.mp4"_s + kDel,
                                 u"Beach"_s + kDel + u"file:%files%beach.mp4"_s + kDel, u"Notes"_s + kDel});
        h.writeStack(u"Work"_s, {u"plan"_s + kDel, u"beach.mp4 again"_s + kDel});
        TForm1 &f = h.start();
        QApplication::setActiveWindow(&f);
        f.VST1->setFocus();
        return f;
    }
    SyncCommands &sync() { return *h.form->syncCommands; }
    void player(const QString &title) { h.platform.windows = {{100, u"Folivo"_s}, {42, title}}; }
    void press(int key, Qt::KeyboardModifiers modifiers)
    {
        QApplication::setActiveWindow(h.form.get());
        h.form->VST1->setFocus();
        QTest::keyClick(h.form->VST1, Qt::Key(key), modifiers);
        QApplication::processEvents();
    }
    void tick() { sync().Timer1Timer(); }
    MainWindowHarness h;
};

} // namespace

TEST_F(SyncCommandsTest, noFollowedProgramRunning_saysSo)
{
    TForm1 &f = start();
    h.platform.windows = {{7, u"some editor"_s}};
    press(Qt::Key_F8, Qt::ControlModifier);
    EXPECT_EQ(h.dialogs.lastText(), u"None of the specified programs is running !\r\n\r\nStart one and try it again ..."_s);
    EXPECT_EQ(h.dialogs.lastKind(), int(kError));
    EXPECT_FALSE(f.action(u"miSync"_s)->isChecked());
    EXPECT_EQ(sync().buttonState(), State::Off);
    EXPECT_FALSE(sync().Timer1->isActive());
}

TEST_F(SyncCommandsTest, followsThePlayersTitle)
{
    TForm1 &f = start();
    const QStringList history = f.searchCommands->history[SearchHistory::Search];
    player(u"holiday video.mp4 - mpv"_s);
    press(Qt::Key_F8, Qt::ControlModifier);
    EXPECT_TRUE(f.action(u"miSync"_s)->isChecked());
    EXPECT_EQ(sync().buttonState(), State::Waiting);
    EXPECT_EQ(sync().SyncProgramTitle, u"- mpv"_s);
    EXPECT_EQ(h.platform.activated, QList<quint64>{42});
    EXPECT_TRUE(sync().Timer1->isActive());
    EXPECT_EQ(sync().Timer1->interval(), 500);

    tick();
    EXPECT_EQ(h.titles(), QStringList{u"Holiday"_s});
    EXPECT_TRUE(f.filter.filterOn);
    EXPECT_TRUE(f.filter.fromSync);
    EXPECT_EQ(f.TntComboBox2->currentText(), QString());
    EXPECT_EQ(f.searchCommands->history[SearchHistory::Search], history); // no history entry
    EXPECT_TRUE(h.dialogs.shown.isEmpty());
    tick();
    EXPECT_EQ(sync().buttonState(), State::Following);

    // an unchanged title runs no new search: the filter the user switched off stays off
    press(Qt::Key_F8, Qt::NoModifier);
    ASSERT_FALSE(f.filter.filterOn);
    tick();
    EXPECT_FALSE(f.filter.filterOn);
    EXPECT_EQ(h.titles().size(), 4);

    // a new title: the new file's note
    player(u"beach.mp4 - mpv"_s);
    tick();
    EXPECT_EQ(h.titles(), QStringList{u"Beach"_s});
    EXPECT_EQ(sync().LastSyncedText, u"beach.mp4"_s);

    // a file no note links: the button waits again, synchronization goes on
    player(u"unknown.mp4 - mpv"_s);
    tick();
    EXPECT_TRUE(f.action(u"miSync"_s)->isChecked());
    tick();
    EXPECT_EQ(sync().buttonState(), State::Waiting);
    EXPECT_TRUE(h.dialogs.shown.isEmpty());
}

TEST_F(SyncCommandsTest, theSynchronizationStackIsOpenedAgain)
{
    TForm1 &f = start();
    player(u"holiday video.mp4 - mpv"_s);
    press(Qt::Key_F8, Qt::ControlModifier);
    ASSERT_TRUE(f.openStack().OpenDataStack(u"Work"_s, -1));
    tick();
    EXPECT_EQ(f.stack.StackName, u"Home"_s);
    EXPECT_EQ(h.titles(), QStringList{u"Holiday"_s});
}

TEST_F(SyncCommandsTest, clickEndsWhileItsResultIsShown_andResumesAfterAnotherSearch)
{
    TForm1 &f = start();
    player(u"holiday video.mp4 - mpv"_s);
    press(Qt::Key_F8, Qt::ControlModifier);
    tick();
    ASSERT_EQ(h.titles(), QStringList{u"Holiday"_s});

    // the user searches for something else: the click resumes following
    f.TntComboBox2->setEditText(u"notes"_s);
    f.trigger(u"Searchnotes1"_s);
    ASSERT_EQ(h.titles(), QStringList{u"Notes"_s});
    press(Qt::Key_F8, Qt::ControlModifier);
    EXPECT_TRUE(f.action(u"miSync"_s)->isChecked());
    EXPECT_NE(sync().buttonState(), State::Off);
    EXPECT_EQ(sync().LastSyncedText, QString());
    tick();
    EXPECT_EQ(h.titles(), QStringList{u"Holiday"_s});

    // its result is the filter: the click ends synchronization and the filter
    press(Qt::Key_F8, Qt::ControlModifier);
    EXPECT_FALSE(f.action(u"miSync"_s)->isChecked());
    EXPECT_EQ(sync().buttonState(), State::Off);
    EXPECT_FALSE(sync().Timer1->isActive());
    EXPECT_FALSE(f.filter.filterOn);
    EXPECT_EQ(h.titles().size(), 4);
    EXPECT_EQ(sync().SyncStack, QString());
}

TEST_F(SyncCommandsTest, endings)
{
    // Shift+F8 ends it and resets its filter
    {
        TForm1 &f = start();
        player(u"holiday video.mp4 - mpv"_s);
        press(Qt::Key_F8, Qt::ControlModifier);
        tick();
        press(Qt::Key_F8, Qt::ShiftModifier);
        EXPECT_EQ(sync().buttonState(), State::Off);
        EXPECT_FALSE(f.filter.filterOn);
        EXPECT_EQ(h.titles().size(), 4);
        h.exit();
        h.stop();
    }
    // the player closes: one more look a moment later, then it ends silently
    {
        TForm1 &f = start();
        player(u"holiday video.mp4 - mpv"_s);
        press(Qt::Key_F8, Qt::ControlModifier);
        tick();
        h.platform.windows.clear();
        tick();
        EXPECT_TRUE(f.action(u"miSync"_s)->isChecked());
        EXPECT_EQ(sync().Timer1->interval(), 555);
        tick();
        EXPECT_FALSE(f.action(u"miSync"_s)->isChecked());
        EXPECT_FALSE(sync().Timer1->isActive());
        EXPECT_FALSE(f.filter.filterOn);
        EXPECT_TRUE(h.dialogs.shown.isEmpty());
        h.exit();
        h.stop();
    }
    // the very first file is linked nowhere: synchronization ends
    {
        TForm1 &f = start();
        player(u"nowhere.mp4 - mpv"_s);
        press(Qt::Key_F8, Qt::ControlModifier);
        tick();
        EXPECT_FALSE(f.action(u"miSync"_s)->isChecked());
        EXPECT_EQ(h.titles().size(), 4);
    }
}

TEST_F(SyncCommandsTest, readOnlyWhileFollowing)
{
    TForm1 &f = start(u"[Local]\nros=1\n"_s);
    player(u"holiday video.mp4 - mpv"_s);
    press(Qt::Key_F8, Qt::ControlModifier);
    tick();
    tick();
    EXPECT_TRUE(f.openStack().readOnlyTemp());
    press(Qt::Key_F8, Qt::ShiftModifier);
    EXPECT_FALSE(f.openStack().readOnlyTemp());
}

TEST_F(SyncCommandsTest, hostileTitlesDoNoHarm)
{
    TForm1 &f = start();
    for (const QString &title : {QString(10000, u'a') + u" - mpv"_s, u"- mpv"_s,
                                 u"holiday\nvideo.mp4\u0007 - mpv"_s}) {
        player(title);
        press(Qt::Key_F8, Qt::ControlModifier);
        tick();
        f.trigger(u"SyncOFF"_s);
    }
    EXPECT_EQ(f.stack.count(), 4);
}

TEST_F(SyncCommandsTest, globalSearchOfTheFileShown)
{
    TForm1 &f = start();
    h.platform.windows = {{9, u"foobar2000 [beach.mp4]"_s}};
    press(Qt::Key_F6, Qt::ShiftModifier);
    QStringList rows;
    for (int i = 0; i < f.TntListView4->topLevelItemCount(); ++i)
        rows << f.TntListView4->topLevelItem(i)->text(0);
    // the two stacks that name the file, then the blank row and the total
    EXPECT_EQ(rows, (QStringList{u"Home"_s, u"Work"_s, QString(), u"Total:"_s}));
    EXPECT_EQ(f.TnTComboBox1->currentText(), QString());
    EXPECT_TRUE(f.searchCommands->history[SearchHistory::GlobalSearch].isEmpty()
                || !f.searchCommands->history[SearchHistory::GlobalSearch].contains(u"beach.mp4"_s));
    h.platform.windows.clear();
    press(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(h.dialogs.lastText(), u"None of the specified programs is running !\r\n\r\nStart one and try it again ..."_s);
}

namespace {

class ViewerSyncTest : public SyncCommandsTest {
protected:
    TForm1 &startWithViewer(bool executable)
    {
        program = h.home() + u"viewer"_s;
        writeBytes(program, "#!/bin/sh\n");
        if (executable)
            QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner | QFile::ExeUser);
        QDir().mkpath(h.home() + u"Files"_s);
        writeBytes(h.home() + u"Files/holiday video.mp4"_s, "v");
        writeBytes(h.home() + u"Files/beach.mp4"_s, "v");
        return start(u"[Files]\nvie="_s + program + u"\n[Local]\nsvi=1\n"_s);
    }
    QString program;
};

} // namespace

TEST_F(ViewerSyncTest, notesShownAreHandedToTheViewer_andTheForegroundComesBack)
{
    TForm1 &f = startWithViewer(true);
    const quint64 main = f.winId();
    h.platform.foregroundId = main;
    h.platform.startedProgramTakesForeground = 77; // the viewer comes to the front
    f.notesList().FillNotesList(1);
    ASSERT_TRUE(f.action(u"miViewer"_s)->isEnabled());
    press(Qt::Key_F5, Qt::ControlModifier);
    EXPECT_TRUE(f.action(u"miViewer"_s)->isChecked());
    EXPECT_TRUE(sync().viewerButtonOn());
    ASSERT_EQ(h.platform.started.size(), 1);
    EXPECT_EQ(h.platform.started[0].program, program);
    EXPECT_EQ(h.platform.started[0].arguments,
              (QStringList{h.home() + u"Files/holiday video.mp4"_s, u"/fs"_s, u"/one"_s}));
    EXPECT_TRUE(h.platform.activated.contains(main));
    EXPECT_EQ(h.platform.foregroundId, main);
    EXPECT_EQ(sync().Timer3->interval(), 1000);
    EXPECT_TRUE(sync().Timer3->isActive());

    // the next note shown goes too; a note without a file link does not
    press(Qt::Key_Down, Qt::NoModifier);
    ASSERT_EQ(f.editor.EditedNote, 2);
    ASSERT_EQ(h.platform.started.size(), 2);
    EXPECT_EQ(h.platform.started[1].arguments.first(), h.home() + u"Files/beach.mp4"_s);
    press(Qt::Key_Down, Qt::NoModifier);
    EXPECT_EQ(h.platform.started.size(), 2);

    // the focus leaves the notes list: the next tick of the one-second timer ends it
    sync().Timer3Timer();
    EXPECT_TRUE(f.action(u"miViewer"_s)->isChecked());
    f.TnTRichEditURL1->setFocus();
    sync().Timer3Timer();
    EXPECT_FALSE(f.action(u"miViewer"_s)->isChecked());
    EXPECT_FALSE(sync().viewerButtonOn());
    EXPECT_FALSE(sync().Timer3->isActive());
}

TEST_F(ViewerSyncTest, aViewerThatNeverTakesTheForegroundDoesNotHoldTheProgram)
{
    TForm1 &f = startWithViewer(true);
    h.platform.activationMovesForeground = false;
    h.platform.foregroundId = 5; // another window keeps it
    f.notesList().FillNotesList(1);
    press(Qt::Key_F5, Qt::ControlModifier);
    EXPECT_EQ(h.platform.started.size(), 1);
    EXPECT_GE(h.platform.activated.size(), 1);
    EXPECT_LE(h.platform.activated.size(), 10);
}

TEST_F(ViewerSyncTest, aViewerProgramThatCannotRun_saysSo)
{
    TForm1 &f = startWithViewer(false);
    f.notesList().FillNotesList(1);
    press(Qt::Key_F5, Qt::ControlModifier);
    EXPECT_TRUE(h.platform.started.isEmpty());
    EXPECT_EQ(h.dialogs.lastKind(), int(kError));
    EXPECT_TRUE(h.dialogs.lastText().contains(program)) << h.dialogs.lastText().toStdString();
    EXPECT_FALSE(f.action(u"miViewer"_s)->isChecked());

    // a program that is gone at the start leaves the command disabled
    h.exit();
    h.stop();
    QFile::remove(program);
    TForm1 &g = start(u"[Files]\nvie="_s + program + u"\n"_s);
    EXPECT_FALSE(g.action(u"miViewer"_s)->isEnabled());
}
