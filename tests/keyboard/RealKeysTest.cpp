// Alt+X and Alt, release, X sent through a real X server to the main window:
// the first ends the program through the exit sequence, the second opens
// "E&xtras"; neither prints "Ambiguous shortcut".
#include "support/MainWindowHarness.h"
#include "X11Settle.h"

#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

using namespace folivo;
using namespace folivo::test;
using namespace Qt::StringLiterals;

namespace {

// A Qt message handler is a plain function and cannot capture the fixture, so the list is static.
// It therefore outlives each test and has to be emptied in SetUp().
QStringList &warnings()
{
    static QStringList list;
    return list;
}

// Nothing is passed on to the previous handler, so warnings caught during a test are not printed.
void collectWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings() << message;
}

// Presses (true) or releases (false) keys through the X server, in order.
void sendKeys(const QList<std::pair<KeySym, bool>> &keys)
{
    // Uses its own connection to the server, so the events arrive in the program as real key
    // presses would. XSync() makes the server process them before the connection is closed.
    Display *display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    for (const auto &[sym, down] : keys)
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, sym), down ? True : False, CurrentTime);
    XSync(display, False);
    XCloseDisplay(display);
}

class RealKeysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        warnings().clear();
        m_previous = qInstallMessageHandler(collectWarning);
        h.notFirstRun();
        h.writeStack(u"Home"_s, {u"first note"_s + QChar(0x7F)});
    }
    void TearDown() override { qInstallMessageHandler(m_previous); }

    TForm1 &start()
    {
        TForm1 &f = h.start();
        f.activateWindow();
        // The server sends keys to the window that has the focus, so the main window must be
        // active before any are typed.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        f.VST1->setFocus();
        QApplication::processEvents();
        return f;
    }
    QStringList ambiguities() const { return warnings().filter(u"Ambiguous"_s); }

    MainWindowHarness h;
    QtMessageHandler m_previous = nullptr;
};

} // namespace

TEST_F(RealKeysTest, altX_endsTheProgram)
{
    TForm1 &f = start();
    sendKeys({{XK_Alt_L, true}, {XK_x, true}, {XK_x, false}, {XK_Alt_L, false}});
    // The keys travel through the server, so the test waits for them before it counts the end
    // requests.
    SettleX11Events(f.windowHandle());
    QApplication::processEvents();
    EXPECT_EQ(h.endRequests, 1);
    EXPECT_TRUE(ambiguities().isEmpty()) << ambiguities().join(u'\n').toStdString();
}

TEST_F(RealKeysTest, altReleasedThenX_opensExtras)
{
    TForm1 &f = start();
    // Alt pressed and released alone moves the focus to the menu bar, where a plain X then picks
    // the underlined letter of "E&xtras".
    sendKeys({{XK_Alt_L, true}, {XK_Alt_L, false}, {XK_x, true}, {XK_x, false}});
    SettleX11Events(f.windowHandle());
    QApplication::processEvents();
    QMenu *extras = f.menuBar()->findChild<QMenu *>(u"Extra1"_s);
    ASSERT_NE(extras, nullptr);
    EXPECT_TRUE(extras->isVisible());
    EXPECT_EQ(h.endRequests, 0);
    // The first Escape closes the menu and the second leaves the menu bar.
    sendKeys({{XK_Escape, true}, {XK_Escape, false}, {XK_Escape, true}, {XK_Escape, false}});
    SettleX11Events(f.windowHandle());
    EXPECT_TRUE(ambiguities().isEmpty()) << ambiguities().join(u'\n').toStdString();
}
