// The global hotkeys on a real X server with a window manager: another
// program's window with selected text is in front, the hotkey is typed through
// XTest, the X server hands it to Folivo's grab, Folivo sends Ctrl+C into the
// other window, reads the clipboard and makes the note or runs the search.
// A hotkey while Folivo itself is in front does nothing.
#include "hotkeys/ui/HotkeysCommands.h"
#include "platform/KeyboardDevice.h"
#include "platform/x11/LinuxPlatform.h"
#include "platform/x11/X11Session.h"
#include "support/MainWindowHarness.h"
#include "support/WindowManager.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QProcess>
#include <QShortcut>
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
const char *const kHelperText = "FOLIVO_HOTKEYS_HELPER_TEXT";
const char *const kHelperTitle = "FOLIVO_HOTKEYS_HELPER_TITLE";
const char *const kHelperAddress = "FOLIVO_HOTKEYS_HELPER_ADDRESS";

class RealHotkeysTest : public ::testing::Test {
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
    void SetUp() override
    {
        if (QGuiApplication::platformName() != u"xcb"_s)
            GTEST_SKIP() << "needs an X server (run under xvfb-run)";
        keys = X11Session::open();
        ASSERT_TRUE(keys) << "no XTest";
    }
    void TearDown() override
    {
        if (helper.state() != QProcess::NotRunning) {
            helper.kill();
            helper.waitForFinished();
        }
        form.reset();
    }

    // The other program: this executable in its helper mode.
    quint64 startHelper(const QString &text, const QString &title, const QString &address = QString())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kHelperAddress), address);
        env.insert(QString::fromLatin1(kHelperText), text);
        env.insert(QString::fromLatin1(kHelperTitle), title);
        helper.setProcessEnvironment(env);
        helper.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=HotkeysHelper.*"_s});
        EXPECT_TRUE(helper.waitForStarted());
        quint64 id = 0;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                for (const TopLevelWindow &w : platform.topLevelWindows()) {
                    if (w.title == title)
                        id = w.id;
                }
                return id != 0;
            },
            kPatience));
        return id;
    }
    TForm1 &startFolivo()
    {
        writeBytes(folder.file(u"Folivo.ini"_s), "[Local]\r\ndel=200\r\n");
        writeBytes(folder.path() + u"Data/Templates.fvl"_s,
                   stackBytes({u"*{{dd.mm.yyyy}} ~1"_s, u"T2 ~2"_s, u"%name%~3"_s, u"%link%~4"_s}));
        writeBytes(folder.path() + u"Data/Home.fvs"_s,
                   stackBytes({u"alpha beta gamma"_s + kDel, u"alpha beta"_s + kDel, u"other"_s + kDel}));
        qputenv("FOLIVO_HOME", folder.path().toUtf8());
        form = std::make_unique<TForm1>(TForm1::Services{&platform, &clock, {}});
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get(), kPatience));
        return *form;
    }
    void activate(quint64 window)
    {
        ASSERT_TRUE(platform.activateWindow(window));
        ASSERT_TRUE(QTest::qWaitFor([&] { return platform.foregroundWindow() == window; }, kPatience));
    }
    // The user types Ctrl+Shift+<letter> on the keyboard.
    void typeHotkey(char16_t letter)
    {
        const std::optional<LayoutKey> key = keys->keyForCharacter(letter);
        ASSERT_TRUE(key.has_value());
        keys->sendVirtualKey(vk::Control, true, false);
        keys->sendVirtualKey(vk::Shift, true, false);
        keys->sendLayoutKey(key->code, true);
        keys->sendLayoutKey(key->code, false);
        keys->sendVirtualKey(vk::Shift, false, false);
        keys->sendVirtualKey(vk::Control, false, false);
    }

    static inline Display *display = nullptr;
    static inline WindowManager *windowManager = nullptr;
    LinuxPlatform platform;
    std::unique_ptr<X11Session> keys;
    TempFolder folder;
    ScriptedDialogs dialogs;
    FixedClock clock{QDateTime(QDate(2026, 12, 16), QTime(9, 0))};
    std::unique_ptr<TForm1> form;
    QProcess helper;
};

} // namespace

// The helper mode: a window whose line holds the text, all of it selected;
// with an address, Ctrl+L puts it into the line, selected, as a browser's
// address field would. Outside the helper mode it does nothing.
TEST(HotkeysHelper, windowWithSelectedText)
{
    if (qEnvironmentVariableIsEmpty(kHelperText))
        return;
    QLineEdit line;
    line.setWindowTitle(qEnvironmentVariable(kHelperTitle));
    line.setText(qEnvironmentVariable(kHelperText));
    line.resize(400, 40);
    line.show();
    line.selectAll();
    const QString address = qEnvironmentVariable(kHelperAddress);
    QShortcut toAddress(QKeySequence(Qt::CTRL | Qt::Key_L), &line);
    QObject::connect(&toAddress, &QShortcut::activated, &line, [&] {
        if (!address.isEmpty()) {
            line.setText(address);
            line.selectAll();
        }
    });
    QCoreApplication::exec(); // until the test ends this process
}

TEST_F(RealHotkeysTest, hotkey1TurnsTheSelectionOfAnotherProgramIntoTheFirstNote)
{
    TForm1 &f = startFolivo();
    ASSERT_TRUE(platform.hotkeysAvailable());
    ASSERT_TRUE(f.hotkeysCommands->statusLog.isEmpty()) << f.hotkeysCommands->statusLog.join(u"\n"_s).toStdString();
    const quint64 other = startHelper(u"words from elsewhere"_s, u"notes.txt - gedit"_s);
    activate(other);
    typeHotkey(u'q');
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.stack.count() == 4; }, kPatience));
    EXPECT_EQ(f.stack.NoteLines.value(0), u"*16.12.2026 words from elsewhere"_s + kDel);
}

TEST_F(RealHotkeysTest, hotkey4WithThreeWordsSearchesTheOpenStack)
{
    TForm1 &f = startFolivo();
    const quint64 other = startHelper(u"Alpha beta gamma"_s, u"article - reader"_s);
    activate(other);
    typeHotkey(u's');
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.filter.SearchTerms.size() == 3; }, kPatience));
    EXPECT_EQ(f.filter.SearchTerms, (QStringList{u"alpha"_s, u"beta"_s, u"gamma"_s}));
    EXPECT_EQ(f.notesModel->rowCount(), 1);
    // found: the other program is in front again
    EXPECT_TRUE(QTest::qWaitFor([&] { return platform.foregroundWindow() == other; }, kPatience));
}

TEST_F(RealHotkeysTest, hotkeyWhileFolivoIsInFrontDoesNothing)
{
    TForm1 &f = startFolivo();
    activate(quint64(f.winId()));
    typeHotkey(u'q');
    // the key went to Folivo's grab; a later hotkey from elsewhere shows that
    // the first one was handled (and did nothing)
    const quint64 other = startHelper(u"second"_s, u"other - editor"_s);
    activate(other);
    typeHotkey(u'q');
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.stack.count() == 4; }, kPatience));
    EXPECT_EQ(f.stack.NoteLines.value(0), u"*16.12.2026 second"_s + kDel);
    EXPECT_EQ(f.stack.count(), 4);
}

TEST_F(RealHotkeysTest, hotkey1OnABrowserAddsThePageAddress)
{
    TForm1 &f = startFolivo();
    const quint64 other =
        startHelper(u"quoted sentence"_s, u"Daily news - Mozilla Firefox"_s, u"https://example.org/news"_s);
    activate(other);
    typeHotkey(u'q');
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.stack.count() == 4; }, kPatience));
    EXPECT_EQ(f.stack.NoteLines.value(0),
              u"*16.12.2026 quoted sentence"_s + kDel + kDel + u"https://example.org/news"_s + kDel);
}
