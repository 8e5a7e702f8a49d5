// Typomat against a real X server (Xvfb): the keys arrive in a window of this
// test process that writes down every key press it receives.

#include "platform/FakePlatform.h"
#include "support/TempFolder.h"
#include "typomat/Typomat.h"
#include "platform/x11/X11Session.h"
#include "X11Settle.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QProcess>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace folivo::test {
namespace {

using namespace Qt::StringLiterals;

// Writes down each key press: the text it types, with "Ctrl+" or "Alt+" in
// front when those were down; keys without text by their name ("Left").
class KeyRecorder final : public QWidget {
public:
    explicit KeyRecorder(const QString &title)
    {
        setWindowTitle(title);
        // A plain QWidget does not accept keyboard focus by default and would receive no key
        // presses.
        setFocusPolicy(Qt::StrongFocus);
        resize(320, 120);
    }
    QStringList keys;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const int key = event->key();
        // Modifiers arrive as key presses of their own. They are left out here and show up only
        // through their effect on the next key.
        if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_AltGr
            || key == Qt::Key_Meta || key == Qt::Key_NumLock)
            return;
        const Qt::KeyboardModifiers mods = event->modifiers();
        QString prefix;
        if (mods & Qt::ControlModifier)
            prefix += u"Ctrl+"_s;
        if (mods & Qt::AltModifier)
            prefix += u"Alt+"_s;
        const QString text = event->text();
        // Ctrl+A, Tab and Return carry control characters as text, which are not printable, so
        // they go on to be recorded by name.
        if (!text.isEmpty() && text.at(0).isPrint()) {
            keys.append(prefix + text);
            return;
        }
        // Shift is noted only for keys without printable text, since "A" already shows it. It goes
        // in front of the others, as in "Shift+Ctrl+Left".
        if (mods & Qt::ShiftModifier)
            prefix.prepend(u"Shift+"_s);
        keys.append(prefix + QKeySequence(key).toString());
    }
};

class TypomatX11Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Skipping in SetUp also keeps the test body from running, so no test uses the session
        // while it is still null.
        if (QGuiApplication::platformName() != u"xcb"_s)
            GTEST_SKIP() << "needs an X server (run under xvfb-run)";
        session = X11Session::open();
        ASSERT_TRUE(session) << "no X display or no XTest";
        decoy.move(400, 300);
        for (QWidget *w : {static_cast<QWidget *>(&recorder), static_cast<QWidget *>(&decoy)}) {
            w->show();
            // A window has to be on the screen before it can take the focus.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        }
        // The keys must find their window by themselves: the decoy has the focus.
        ASSERT_TRUE(session->activateWindow(decoy.winId()));
        // The focus change has to be finished before a test starts typing.
        settle();
    }

    // Lets every event the server produced so far reach the widgets.
    // Lets every event the server produced so far reach the widgets.
    void settle() { SettleX11Events(recorder.windowHandle()); }
    // Runs Typomat inside this process with real keys and a real window search, while pauses and
    // program starts are only recorded. It settles at the end, so the recorders are complete when
    // it returns.
    void run(const QStringList &parameters)
    {
        TypomatServices services;
        services.keyboard = session.get();
        services.activateWindowByName = [this](const QString &name) {
        const std::optional<quint64> id = FindWindowByName(session->topLevelWindows(), name);
        // Both an unknown title and a failed activation come out as false, and for either the keys
        // are not typed.
        return id && session->activateWindow(*id);
    };
        services.platform = &platform;
        services.pause = [this](int ms) { pauses.append(ms); };
        services.readIni = [](const QString &file, const QString &section, const QString &key) {
            // With no folders to search, the tests have to give the full path of an INI file.
            return ReadIniValue(file, section, key, {});
        };
        RunTypomat(parameters, services);
        settle();
    }

    std::unique_ptr<X11Session> session;
    KeyRecorder recorder{u"Key Recorder of the typomat test"_s};
    KeyRecorder decoy{u"Decoy window"_s};
    FakePlatform platform;
    QList<int> pauses;
};

TEST_F(TypomatX11Test, windowsAreListedWithTheirTitles)
{
    QStringList titles;
    for (const TopLevelWindow &w : session->topLevelWindows())
        titles.append(w.title);
    EXPECT_TRUE(titles.contains(u"Key Recorder of the typomat test"_s)) << titles.join(u", "_s).toStdString();
    EXPECT_TRUE(titles.contains(u"Decoy window"_s));
}

TEST_F(TypomatX11Test, example_typedIntoTheWindowFoundByTitlePrefix)
{
    run({u"+(abc){left 5}%dr[50]%fo"_s, u"key recorder"_s});
    // Shift covers the whole group, so all three letters are capitals, while Alt covers only the
    // "d" and leaves the "r" plain.
    EXPECT_EQ(recorder.keys, (QStringList{u"A"_s, u"B"_s, u"C"_s, u"Left"_s, u"Left"_s, u"Left"_s, u"Left"_s,
                                          u"Left"_s, u"Alt+d"_s, u"r"_s, u"Alt+f"_s, u"o"_s}));
    EXPECT_TRUE(decoy.keys.isEmpty());
    // 150 after each of the two activations, with the 50 from the brackets between them.
    EXPECT_EQ(pauses, (QList<int>{150, 50, 150}));
}

TEST_F(TypomatX11Test, zeroInBrackets_typesTheBrackets)
{
    run({u"[0]"_s, u"Key Recorder"_s});
    // 0 is too short for a pause, so "[0]" stays in the key string and its brackets are typed like
    // other characters.
    EXPECT_EQ(recorder.keys, (QStringList{u"["_s, u"0"_s, u"]"_s}));
    EXPECT_EQ(pauses, QList<int>{150});
}

TEST_F(TypomatX11Test, iniValueWithPlus_typesAPlusSign)
{
    TempFolder temp;
    writeBytes(temp.file(u"macro.ini"_s), "[Keys]\ntext=1+2 (x)\n");
    // The value's "+", "(" and ")" have to arrive as characters; read as notation they would
    // become a Shift and a group. The file is named without its ".ini", which the reader adds.
    run({u"<[@"_s + temp.file(u"macro"_s) + u",Keys,text]>"_s, u"key recorder"_s});
    EXPECT_EQ(recorder.keys, (QStringList{u"<"_s, u"1"_s, u"+"_s, u"2"_s, u" "_s, u"("_s, u"x"_s, u")"_s, u">"_s}));
}

TEST_F(TypomatX11Test, braceForms_typeTheBraces)
{
    run({u"{{}x{}}"_s, u"key recorder"_s});
    EXPECT_EQ(recorder.keys, (QStringList{u"{"_s, u"x"_s, u"}"_s}));
}

TEST_F(TypomatX11Test, braceWithoutClosing_stopsOnlyThatPart_andLeavesNoModifierDown)
{
    run({u"a+{left[5]b~"_s, u"key recorder"_s});
    // A Shift left down by the first part would turn "b" into "B" and "Return" into
    // "Shift+Return".
    EXPECT_EQ(recorder.keys, (QStringList{u"a"_s, u"b"_s, u"Return"_s}));
}

TEST_F(TypomatX11Test, unknownWindow_typesNothing)
{
    run({u"abc"_s, u"no window has this title"_s});
    EXPECT_TRUE(recorder.keys.isEmpty());
    // The decoy has the focus, so keys sent in spite of the failed search would land there.
    EXPECT_TRUE(decoy.keys.isEmpty());
}

TEST_F(TypomatX11Test, zero_typesIntoTheFocusedWindow_andStartsBothPrograms)
{
    // "0" types into whichever window has the focus, and SetUp gave it to the decoy, so it is
    // moved to the recorder first.
    ASSERT_TRUE(session->activateWindow(recorder.winId()));
    settle();
    run({u"^a{TAB}"_s, u"0"_s, u"/bin/echo one \"two words\""_s, u"tool.exe --flag"_s});
    // The "A" is a capital because the key is recorded by name, not because of Shift. Ctrl ends
    // with that key, so Tab has no prefix.
    EXPECT_EQ(recorder.keys, (QStringList{u"Ctrl+A"_s, u"Tab"_s}));
    EXPECT_TRUE(decoy.keys.isEmpty());
    ASSERT_EQ(platform.started.size(), 2);
    EXPECT_EQ(platform.started.at(0).program, u"/bin/echo"_s);
    EXPECT_EQ(platform.started.at(0).arguments, (QStringList{u"one"_s, u"two words"_s}));
    EXPECT_EQ(platform.started.at(1).program, u"tool.exe"_s);
    EXPECT_EQ(platform.started.at(1).arguments, QStringList{u"--flag"_s});
}

} // namespace
} // namespace folivo::test

namespace folivo::test {
namespace {

using namespace Qt::StringLiterals;

TEST_F(TypomatX11Test, program_typesItsFirstParameterIntoTheNamedWindow)
{
    QProcess typomat;
    // TYPOMAT_PROGRAM must be defined by the build as a string literal, as QStringLiteral accepts
    // nothing else.
    typomat.start(QStringLiteral(TYPOMAT_PROGRAM), {u"Hi {+}1~"_s, u"key recorder"_s});
    ASSERT_TRUE(typomat.waitForFinished());
    EXPECT_EQ(typomat.exitCode(), 0);
    // The keys came from another process while this one was blocked in waitForFinished, so they
    // still have to be delivered to the widget.
    settle();
    EXPECT_EQ(recorder.keys, (QStringList{u"H"_s, u"i"_s, u" "_s, u"+"_s, u"1"_s, u"Return"_s}));
}

// Does without the fixture, so it also runs where there is no X server.
TEST(TypomatProgram, withoutDisplay_saysThatWaylandIsNotSupported)
{
    QProcess typomat;
    // Starts from the full environment and takes away only DISPLAY, so that the program fails for
    // this one reason.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"DISPLAY"_s);
    typomat.setProcessEnvironment(environment);
    for (const QStringList &arguments : {QStringList{}, QStringList{u"abc"_s}}) {
        typomat.start(QStringLiteral(TYPOMAT_PROGRAM), arguments);
        ASSERT_TRUE(typomat.waitForFinished());
        EXPECT_EQ(typomat.exitCode(), 1);
        const QString errors = QString::fromLocal8Bit(typomat.readAllStandardError());
        EXPECT_TRUE(errors.contains(u"Wayland sessions are not supported"_s)) << errors.toStdString();
        // The usage text is expected exactly when there are no arguments; with "abc" the message
        // about the display stands without it.
        EXPECT_EQ(errors.contains(u"Usage:  typomat"_s), arguments.isEmpty());
    }
}

} // namespace
} // namespace folivo::test
