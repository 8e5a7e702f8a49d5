// The X11 side of the platform and the file-link synchronization on a real X
// server with a window manager: the stacking list, titles from _NET_WM_NAME and
// from WM_NAME alone, the active window, and Folivo following a player window
// whose title names "holiday video.mp4".
#include "platform/x11/LinuxPlatform.h"
#include "support/MainWindowHarness.h"
#include "support/WindowManager.h"
#include "viewers/ui/SyncCommands.h"

#include <QAction>
#include <algorithm>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

using namespace folivo;
using namespace folivo::test;
using namespace Qt::StringLiterals;

namespace {

const QString kDel = QString(QChar(0x7F));
// Only a bound for a broken run; nothing here is timed.
constexpr int kPatience = 60000;

class RealWindowSyncTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        display = XOpenDisplay(nullptr);
        ASSERT_NE(display, nullptr) << "no X display";
        windowManager = new WindowManager(display);
        ASSERT_TRUE(windowManager->ready()) << "openbox could not be started or manages no windows";
    }
    static void TearDownTestSuite()
    {
        delete windowManager;
        windowManager = nullptr;
        if (display)
            XCloseDisplay(display);
        display = nullptr;
    }
    static bool hasWindow(LinuxPlatform &platform, const QString &title)
    {
        for (const TopLevelWindow &w : platform.topLevelWindows()) {
            if (w.title == title)
                return true;
        }
        return false;
    }
    static inline Display *display = nullptr;
    static inline WindowManager *windowManager = nullptr;
};

} // namespace

TEST_F(RealWindowSyncTest, windowsTitlesAndTheActiveWindow)
{
    LinuxPlatform platform;
    QWidget player;
    player.setWindowTitle(u"clip \u00E9t\u00E9.mp4 - mpv"_s);
    player.resize(200, 100);
    player.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return hasWindow(platform, player.windowTitle()); }, kPatience));
    EXPECT_EQ(platform.windowTitle(player.winId()), player.windowTitle());

    // a window that has only the old WM_NAME (Latin-1)
    const Window old = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 50, 50, 0, 0, 0);
    XStoreName(display, old, "caf\xe9 old.png - IrfanView");
    XMapWindow(display, old);
    XFlush(display);
    ASSERT_TRUE(QTest::qWaitFor([&] { return hasWindow(platform, u"caf\u00E9 old.png - IrfanView"_s); }, kPatience));
    // the stacking list is read topmost first (whether a new window goes on top
    // is the window manager's choice: it is brought there)
    ASSERT_TRUE(platform.activateWindow(quint64(old)));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QList<TopLevelWindow> windows = platform.topLevelWindows();
            return !windows.isEmpty() && windows.first().id == quint64(old);
        },
        kPatience));

    // activation through the window manager
    ASSERT_TRUE(platform.activateWindow(player.winId()));
    // (the window manager may pass the focus through "none" while it settles)
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return platform.foregroundWindow() == player.winId()
                   && platform.foregroundWindowTitle() == player.windowTitle();
        },
        kPatience))
        << platform.foregroundWindowTitle().toStdString();
    XDestroyWindow(display, old);
    // the server has done it before the platform's own connection asks
    XSync(display, False);
    // a window that is gone has no title, and asking does no harm
    EXPECT_EQ(platform.windowTitle(quint64(old)), QString());
}

TEST_F(RealWindowSyncTest, filterFollowsAPlayerWindowsTitle)
{
    LinuxPlatform platform;
    TempFolder folder;
    ScriptedDialogs dialogs;
    FixedClock clock(QDateTime(QDate(2026, 12, 16), QTime(9, 0)));
    writeBytes(folder.file(u"Folivo.ini"_s), QByteArray());
    // the blank marker of these settings is "\u00A7"
    writeBytes(folder.path() + u"Data/Global.cfg"_s, u"[Global]\r\nspa=\u00A7\r\n"_s.toUtf8());
    writeBytes(folder.path() + u"Data/Home.fvs"_s,
               stackBytes({u"Films"_s + kDel, u"Holiday"_s + kDel + u"file:%files%holiday\u00A7video.mp4"_s + kDel,
                           u"Beach"_s + kDel + u"file:%files%beach\u00A7day.mp4"_s + kDel}));
    qputenv("FOLIVO_HOME", folder.path().toUtf8());

    QWidget player;
    player.setWindowTitle(u"holiday video.mp4 - mpv"_s);
    player.resize(300, 100);
    player.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return hasWindow(platform, player.windowTitle()); }, kPatience));

    TForm1 f(TForm1::Services{&platform, &clock, {}});
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f, kPatience));
    f.VST1->setFocus();
    QTest::keyClick(f.VST1, Qt::Key_F8, Qt::ControlModifier);
    ASSERT_TRUE(f.action(u"miSync"_s)->isChecked()) << dialogs.lastText().toStdString();
    // the player was brought to the front
    EXPECT_TRUE(QTest::qWaitFor([&] { return platform.foregroundWindow() == player.winId(); }, kPatience));

    const auto titles = [&] {
        QStringList out;
        for (int r = 0; r < f.notesModel->rowCount(); ++r)
            out << f.notesModel->data(f.notesModel->index(r)).toString();
        return out;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return titles() == QStringList{u"Holiday"_s}; }, kPatience))
        << titles().join(u", "_s).toStdString();
    // the player goes on to the next file
    player.setWindowTitle(u"beach day.mp4 - mpv"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return titles() == QStringList{u"Beach"_s}; }, kPatience))
        << titles().join(u", "_s).toStdString();
    EXPECT_EQ(f.syncCommands->buttonState(), SyncCommands::ButtonState::Following);

    // the player closes: synchronization ends by itself
    player.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.action(u"miSync"_s)->isChecked(); }, kPatience));
    EXPECT_EQ(titles().size(), 3);
    f.trigger(u"miExit"_s);
    QApplication::processEvents();
}
