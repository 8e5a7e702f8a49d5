// Program entry and the life cycle of the main window: one instance per user,
// "-mul", the tray, Esc, and the exit paths.
#include "app/ui/SingleInstance.h"
#include "support/MainWindowHarness.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>
#include <QUuid>
#include <gtest/gtest.h>

#include <QUrl>

#include <csignal>

using namespace folivo;
using namespace folivo::test;

TEST(SingleInstance, secondStartAsksTheFirstToShowItself)
{
    const QString name = QStringLiteral("folivo-test-") + QUuid::createUuid().toString(QUuid::Id128);
    SingleInstance first(name);
    ASSERT_FALSE(first.activateRunningInstance()); // nobody is there yet
    ASSERT_TRUE(first.listen());
    QSignalSpy shown(&first, &SingleInstance::activationRequested);
    SingleInstance second(name);
    EXPECT_TRUE(second.activateRunningInstance());
    EXPECT_TRUE(shown.wait(2000));
}

namespace {

// Starts the real program offscreen in a program folder of its own.
QProcess *startProgram(const TempFolder &home, const QString &runtime, const QStringList &args)
{
    auto *p = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FOLIVO_HOME"), home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("TMPDIR"), runtime); // the single-instance socket lives here
    p->setProcessEnvironment(env);
    p->start(QStringLiteral(FOLIVO_BINARY), args);
    p->waitForStarted();
    return p;
}

bool waitUntil(const std::function<bool()> &condition, int ms = 10000)
{
    QElapsedTimer t;
    t.start();
    while (!condition() && t.elapsed() < ms)
        QTest::qWait(20);
    return condition();
}

} // namespace

TEST(ProgramStart, secondStartEndsUnlessMul)
{
    TempFolder home;
    TempFolder runtime;
    writeBytes(home.file(QStringLiteral("Folivo.ini")), QByteArray());
    writeBytes(home.file(QStringLiteral("Data/Home.fvs")), stackBytes({QStringLiteral("note")}));

    std::unique_ptr<QProcess> first(startProgram(home, runtime.path(), {}));
    // the first instance is up once its socket is there
    const QString socket = runtime.path() + SingleInstance::defaultName();
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(socket); }));

    // without -mul a second start ends at once and the first runs on
    std::unique_ptr<QProcess> second(startProgram(home, runtime.path(), {}));
    EXPECT_TRUE(second->waitForFinished(5000));
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(first->state(), QProcess::Running);

    // with -mul a second window opens and stays
    std::unique_ptr<QProcess> third(startProgram(home, runtime.path(), {QStringLiteral("-mul")}));
    EXPECT_FALSE(third->waitForFinished(1500));
    EXPECT_EQ(third->state(), QProcess::Running);

    for (QProcess *p : {first.get(), third.get()}) {
        p->terminate();
        if (!p->waitForFinished(3000))
            p->kill();
        p->waitForFinished(3000);
    }
}

TEST(ProgramStart, terminationSignalRunsTheExitSequenceAndLiftsTheLock)
{
    struct Case {
        int signalNumber;
        bool temporary; // a stack outside the data folder, locked with the default "net" 1
        bool large;     // the start still fills the notes list when the signal comes
    };
    QStringList manyNotes;
    for (int i = 0; i < 200000; ++i)
        manyNotes << QStringLiteral("note %1").arg(i);
    for (const Case c : {Case{SIGTERM, false, false}, Case{SIGHUP, true, false}, Case{SIGTERM, true, false},
                         Case{SIGTERM, false, true}, Case{SIGTERM, true, true}}) {
        SCOPED_TRACE(c.signalNumber);
        SCOPED_TRACE(c.temporary);
        SCOPED_TRACE(c.large);
        TempFolder home;
        TempFolder runtime;
        writeBytes(home.file(QStringLiteral("Folivo.ini")), QByteArray());
        const QStringList notes = c.large ? manyNotes : QStringList{QStringLiteral("note")};
        writeBytes(home.file(QStringLiteral("Data/Home.fvs")), stackBytes(notes));
        QStringList args;
        QString stack = home.file(QStringLiteral("Data/Home.fvs"));
        if (c.temporary) {
            stack = home.file(QStringLiteral("elsewhere/Temp.fvs"));
            writeBytes(stack, stackBytes(notes));
            args << stack;
        } else {
            writeBytes(home.file(QStringLiteral("Data/Global.cfg")), "[Global]\nnet=2\n");
        }
        std::unique_ptr<QProcess> p(startProgram(home, runtime.path(), args));
        // running once the stack is locked
        ASSERT_TRUE(waitUntil([&] { return IsWriteProtected(stack); }, 60000));
        ASSERT_EQ(::kill(pid_t(p->processId()), c.signalNumber), 0);
        ASSERT_TRUE(p->waitForFinished(60000));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0);
        EXPECT_FALSE(IsWriteProtected(stack));
        EXPECT_EQ(readBytes(stack), stackBytes(notes));
        // the settings were written on the way out
        EXPECT_FALSE(readBytes(home.file(QStringLiteral("Folivo.ini"))).isEmpty());
    }
}

// A first start (no settings anywhere, no FOLIVO_HOME) in a working folder of
// its own, ended by SIGTERM while it waits on the first-run question: the
// question closes, the program ends at once with code 0, and neither the
// working folder nor the settings folder gets a file.
TEST(ProgramStart, terminationSignalAtTheFirstRunQuestionEndsAndWritesNothing)
{
    TempFolder user; // HOME and XDG_DATA_HOME
    TempFolder workingFolder;
    TempFolder runtime;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("FOLIVO_HOME"));
    env.insert(QStringLiteral("HOME"), user.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), user.file(QStringLiteral("share")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("TMPDIR"), runtime.path());
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(workingFolder.path());
    p.start(QStringLiteral(FOLIVO_BINARY), QStringList());
    ASSERT_TRUE(p.waitForStarted());
    // up once its single-instance socket is there; the signals are caught by
    // then, and the question waits for an answer that never comes
    const QString socket = runtime.path() + SingleInstance::defaultName();
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(socket); }, 60000));
    ASSERT_EQ(::kill(pid_t(p.processId()), SIGTERM), 0);
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_TRUE(QDir(workingFolder.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    // not even the settings folder was made
    EXPECT_FALSE(QFileInfo::exists(user.file(QStringLiteral("share/Folivo"))));
    EXPECT_TRUE(QDir(user.path()).isEmpty(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden));
}

namespace {
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        h.writeStack(QStringLiteral("Home"), {QStringLiteral("a")});
    }
    MainWindowHarness h;
};
} // namespace

// A termination signal is delivered by the first pump of the event loop after it
// came; the start pumps the loop before and after it opens the first stack.
// Either way the exit sequence runs once the stack is open, so that it is saved
// and its lock lifted.
TEST_F(ShellTest, endRequestedWhileStartingRunsTheExitSequenceOnceTheStackIsOpen)
{
    const QString stack = h.home() + QStringLiteral("elsewhere/Temp.fvs");
    writeBytes(stack, stackBytes({QStringLiteral("temp note")}));
    for (const bool afterTheLock : {false, true}) {
        SCOPED_TRACE(afterTheLock);
        h.notFirstRun();
        ASSERT_FALSE(IsWriteProtected(stack));
        bool requested = false;
        bool stackWasOpen = false;
        QObject pending; // a request still waiting goes with it
        std::function<void()> request = [&] {
            if (!h.form || (afterTheLock && !IsWriteProtected(stack))) {
                QTimer::singleShot(0, &pending, request); // at a later pump
                return;
            }
            requested = true;
            stackWasOpen = IsWriteProtected(stack);
            EXPECT_TRUE(h.form->shellCommands->endOnRequest());
        };
        QTimer::singleShot(0, &pending, request);
        TForm1 &f = h.start({stack});
        ASSERT_TRUE(requested) << "the start never pumped the event loop";
        EXPECT_EQ(stackWasOpen, afterTheLock);
        EXPECT_TRUE(f.shellCommands->exitDone);
        EXPECT_EQ(h.endRequests, 1);
        EXPECT_EQ(f.stack.stackPath(), stack);
        EXPECT_FALSE(IsWriteProtected(stack));
        EXPECT_EQ(readBytes(stack), stackBytes({QStringLiteral("temp note")}));
        EXPECT_FALSE(readBytes(h.home() + QStringLiteral("Folivo.ini")).isEmpty());
        h.stop();
        h.endRequests = 0;
    }
}

TEST_F(ShellTest, withShowHideHotkey_trayIconShowsAndEscMinimizes)
{
    h.notFirstRun(QStringLiteral("[Local]\nesc=1\n"));
    TForm1 &f = h.start();
    EXPECT_TRUE(f.CoolTrayIcon1->isVisible());
    EXPECT_TRUE(f.ToolButton87->isVisible());
    EXPECT_EQ(f.minimumWidth(), 826);
    EXPECT_EQ(f.action(QStringLiteral("miESC"))->text(), QStringLiteral("Minimize"));
    f.stack.NoteLines[0] = QStringLiteral("changed");
    f.stackCommands->SetStackModified(true);
    f.VST1->setFocus();
    QTest::keyClick(f.VST1, Qt::Key_Escape);
    EXPECT_TRUE(f.shellCommands->hiddenInTray);
    EXPECT_FALSE(f.isVisible());
    // minimizing to the tray saves the stack
    EXPECT_EQ(h.stackOnDisk(QStringLiteral("Home")), stackBytes({QStringLiteral("changed")}));
    EXPECT_EQ(h.endRequests, 0);
    f.trigger(QStringLiteral("miTrayShow"));
    EXPECT_FALSE(f.shellCommands->hiddenInTray);
    EXPECT_TRUE(f.isVisible());
}

TEST_F(ShellTest, withoutShowHideHotkey_escExitsAndMinNeedsTheHotkey)
{
    h.notFirstRun(QStringLiteral("[Local]\nesc=1\nhk3=\n"));
    TForm1 &f = h.start({QStringLiteral("-min")});
    EXPECT_FALSE(f.CoolTrayIcon1->isVisible());
    EXPECT_FALSE(f.Timer2->isActive());
    EXPECT_EQ(f.minimumWidth(), 800);
    EXPECT_EQ(f.action(QStringLiteral("miESC"))->text(), QStringLiteral("Exit"));
    f.VST1->setFocus();
    QTest::keyClick(f.VST1, Qt::Key_Escape);
    EXPECT_EQ(h.endRequests, 1);
}

TEST_F(ShellTest, escIsOffByDefault)
{
    h.notFirstRun();
    TForm1 &f = h.start();
    EXPECT_FALSE(f.action(QStringLiteral("miESC"))->isEnabled());
    QTest::keyClick(f.VST1, Qt::Key_Escape);
    EXPECT_EQ(h.endRequests, 0);
}

TEST_F(ShellTest, minArgumentWithHotkey_startsTimerThatHidesInTray)
{
    h.notFirstRun(QStringLiteral("[Local]\ndel=5\n"));
    TForm1 &f = h.start({QStringLiteral("-MIN")});
    EXPECT_TRUE(f.Timer2->isActive());
    EXPECT_EQ(f.Timer2->interval(), 5);
    EXPECT_TRUE(waitUntil([&] { return f.shellCommands->hiddenInTray; }, 2000));
    EXPECT_FALSE(f.Timer2->isActive());
}

TEST_F(ShellTest, closeBox_runsExitSequenceOnce)
{
    h.notFirstRun();
    TForm1 &f = h.start();
    f.stack.NoteLines[0] = QStringLiteral("b");
    f.stackCommands->SetStackModified(true);
    f.showMaximized();
    // the close itself is refused; the program ends through the end request
    f.close();
    EXPECT_EQ(h.endRequests, 1);
    EXPECT_FALSE(f.isMaximized());
    EXPECT_EQ(h.stackOnDisk(QStringLiteral("Home")), stackBytes({QStringLiteral("b")}));
    // the exit sequence does not run again
    f.trigger(QStringLiteral("miExit"));
    EXPECT_EQ(h.endRequests, 1);
}

TEST_F(ShellTest, trayClickTogglesAndTrayExitEnds)
{
    h.notFirstRun();
    TForm1 &f = h.start();
    f.shellCommands->trayIconClicked();
    EXPECT_TRUE(f.shellCommands->hiddenInTray);
    f.shellCommands->trayIconClicked();
    EXPECT_FALSE(f.shellCommands->hiddenInTray);
    f.trigger(QStringLiteral("miTrayExit"));
    EXPECT_EQ(h.endRequests, 1);
}

TEST_F(ShellTest, helpOpensTheHtmlFileAtTheTopicOfTheFocus)
{
    writeBytes(h.home() + QStringLiteral("Folivo-en.html"), "<html></html>");
    h.notFirstRun();
    TForm1 &f = h.start();
    ASSERT_TRUE(f.action(QStringLiteral("miHilfe"))->isEnabled());
    f.VST1->setFocus();
    f.trigger(QStringLiteral("miHilfe"));
    ASSERT_EQ(h.platform.opened.size(), 1);
    EXPECT_EQ(h.platform.opened[0], QUrl::fromLocalFile(h.home()).toString() + QStringLiteral("Folivo-en.html#notes-list"));
}

TEST_F(ShellTest, helpIsDisabledWithoutHelpFile)
{
    h.notFirstRun();
    TForm1 &f = h.start();
    EXPECT_FALSE(f.action(QStringLiteral("miHilfe"))->isEnabled());
}
