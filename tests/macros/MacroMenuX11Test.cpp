// A macro chosen from the "Macros" menu of the real main window reaches the
// real key sender as its argument list, and the keys arrive in the window the
// macro names (Xvfb).
#include "notes/ui/QuickMenuCommands.h"
#include "lists/ListFile.h"
#include "support/MainWindowHarness.h"
#include "X11Settle.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;
using namespace Qt::StringLiterals;

namespace {

// Writes down the text of each key press it receives.
class KeyRecorder final : public QWidget {
public:
    KeyRecorder()
    {
        setWindowTitle(u"Key Recorder of the macro test"_s);
        setFocusPolicy(Qt::StrongFocus);
        resize(320, 120);
    }
    QStringList keys;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (!event->text().isEmpty() && event->text().at(0).isPrint())
            keys.append(event->text());
        else if (event->key() == Qt::Key_Return)
            keys.append(u"Return"_s);
    }
};

TEST(MacroMenuX11Test, macroFromTheMenu_typesItsKeysIntoTheNamedWindow)
{
    if (QGuiApplication::platformName() != u"xcb"_s)
        GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    KeyRecorder recorder;
    recorder.move(500, 400);
    recorder.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&recorder));

    MainWindowHarness h;
    h.notFirstRun();
    h.writeStack(u"Home"_s, {u"note"_s + QChar(0x7F)});
    WriteAnsiList(h.home() + u"MacroMenu.fvl"_s, {u"Greeting~Hi {+}1{ENTER}\" \"key recorder"_s});
    TForm1 &f = h.start();
    f.quickMenuCommands->typomatProgram = QStringLiteral(TYPOMAT_PROGRAM);
    f.quickMenuCommands->BuildMacroMenu();

    auto *macros = f.menuBar()->findChild<QMenu *>(u"MacroMenu"_s);
    ASSERT_NE(macros, nullptr);
    ASSERT_TRUE(macros->menuAction()->isEnabled());
    ASSERT_EQ(macros->actions().size(), 1);
    macros->actions().first()->trigger();
    ASSERT_EQ(h.platform.started.size(), 1);

    // what the program asked for, started as it is: the key sender with its argument list
    const FakePlatform::Started &start = h.platform.started.first();
    QProcess typomat;
    typomat.start(start.program, start.arguments);
    ASSERT_TRUE(typomat.waitForFinished());
    EXPECT_EQ(typomat.exitCode(), 0) << typomat.readAllStandardError().toStdString();
    SettleX11Events(recorder.windowHandle());
    EXPECT_EQ(recorder.keys, (QStringList{u"H"_s, u"i"_s, u" "_s, u"+"_s, u"1"_s, u"Return"_s}));
}

} // namespace
