// The Folcopy program as a user meets it: its own event loop, the real shared
// dialog answered by keys, and the commands reached by their Alt keys. A
// closed question must never end the program; only the window's Exit does.

#include "FolcopyFixture.h"

#include "dialogs/ui/TForm0.h"
#include "folcopy/ui/FolcopyMain.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace folivo::test {
namespace {

using namespace Qt::StringLiterals;

// Each test writes files and a list, then calls `run`, which starts the program and blocks until
// its event loop ends. All input is therefore queued beforehand as zero-delay timers, which fire
// once that loop, or the loop of a modal question, is running. A watcher answers the questions
// from `pendingKeys` and records their texts. The window must be inspected in the `seen` callback,
// because it is not available after `run` returns; files and recorded questions are checked
// afterwards.
folcopy::TForm1 *copierWindow()
{
    // The program creates its window itself, so the test has to look for it among the top-level
    // widgets. A closed window counts as none, which is how `run` notices that the program is
    // ending by itself.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *form = qobject_cast<folcopy::TForm1 *>(w); form && form->isVisible())
            return form;
    }
    return nullptr;
}

// Presses a key in the window that has the keyboard.
void press(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Shortcuts and focus depend on the active window, so it is activated before the focus widget
    // is asked for. If the focus is missing or lies in another window, the key goes to the window
    // itself.
    QApplication::setActiveWindow(window);
    QWidget *target = QApplication::focusWidget();
    if (!target || target->window() != window)
        target = window;
    QTest::keyClick(target, key, modifiers);
}

// The program in a temporary folder, driven by keys: a command key pressed in
// its window, every question it asks answered by the next of the given keys
// (the texts asked are kept in `questions`), then Alt+X.
class FolcopyKeysTest : public ::testing::Test {
protected:
    QString src(const QString &name) const { return temp.file(u"src/"_s + name); }
    QString dst(const QString &name) const { return temp.file(u"dst/"_s + name); }
    QString listPath() const { return temp.file(u"Folcopy.fvl"_s); }

    // Takes source paths only and gives each the same target folder, "dst/". A listed source need
    // not exist; some tests rely on that for an incomplete pass.
    void list(const QStringList &sources)
    {
        QByteArray bytes;
        for (const QString &s : sources)
            bytes += (s + u'|' + temp.file(u"dst/"_s)).toUtf8() + "\r\n";
        writeBytes(listPath(), bytes);
    }

    // Checks once per turn of the event loop whether a question is open, and queues itself again
    // if not. It stops when the keys are used up, so the key list must match the number of
    // questions asked.
    void watchForQuestion(int polls)
    {
        if (pendingKeys.isEmpty())
            return;
        QTimer::singleShot(0, &guard, [this, polls] {
            auto *question = qobject_cast<TForm0 *>(QApplication::activeModalWidget());
            if (!question) {
                // The limit keeps a question that never appears from polling forever. The count
                // starts again at 0 after each answer.
                if (polls < 100000)
                    watchForQuestion(polls + 1);
                return;
            }
            // The text is read before the key is pressed, since the answer closes the question.
            questions << question->Label1->text();
            press(question, pendingKeys.takeFirst());
            watchForQuestion(0);
        });
    }

    // Presses Alt+key in the window; once the button of that key has done its
    // work, `seen` looks at the window, and Alt+X is pressed when the window is
    // still open. Returns the program's exit code.
    int run(Qt::Key key, QPushButton *folcopy::TForm1::*button, const QList<Qt::Key> &answers,
            const std::function<void(folcopy::TForm1 &)> &seen = {})
    {
        // Queued before the program starts, this runs in the first turns of its event loop, when
        // the window can be found.
        QTimer::singleShot(0, &guard, [=, this] {
            folcopy::TForm1 *w = copierWindow();
            if (!w) {
                ADD_FAILURE() << "no window";
                return;
            }
            // Replaces the window's waiting with nothing, so the tests do not spend time on its
            // pauses.
            w->pause = [](int) {};
            // after the window's own handler of the click
            QObject::connect(
                w->*button, &QPushButton::clicked, &guard,
                [=, this] {
                    // Qt calls slots in the order they were connected. The window's own handler
                    // has thus returned, with its modal questions answered, and `seen` finds the
                    // finished state.
                    if (seen)
                        seen(*w);
                    // Exit is pressed in a later turn, after the click has been fully handled. If
                    // the handler closed the window, none is found and `exitPressed` stays false.
                    QTimer::singleShot(0, &guard, [this] {
                        if (folcopy::TForm1 *still = copierWindow()) {
                            exitPressed = true;
                            press(still, Qt::Key_X, Qt::AltModifier);
                        }
                    });
                },
                Qt::SingleShotConnection);
            // The answers and the watcher must be in place before the command key: its press does
            // not return until the questions it raises are closed.
            pendingKeys = answers;
            watchForQuestion(0);
            press(w, key, Qt::AltModifier);
        });
        // Blocks until the program's event loop ends, either by Alt+X or because the window closed
        // itself.
        return folcopy::RunFolcopy(temp.path());
    }

    TempFolder temp;
    QObject guard; // ends the test's timers with the test
    QList<Qt::Key> pendingKeys;
    QStringList questions;
    // Tells apart the two ways the program can end: false after `run` means it ended without
    // Alt+X.
    bool exitPressed = false;
};

TEST_F(FolcopyKeysTest, altM_yes_movesWhatExists_showsTheSummary_andStaysUntilExit)
{
    writeBytes(src(u"a.txt"_s), "a");
    // The second source does not exist, so one of two entries is moved. The pass is incomplete,
    // which keeps both the window and the list file.
    list({src(u"a.txt"_s), src(u"missing.txt"_s)});
    QString title;
    QString status;
    bool visible = false;
    const int code = run(Qt::Key_M, &folcopy::TForm1::Button4, {Qt::Key_Y}, [&](folcopy::TForm1 &w) {
        title = w.windowTitle();
        status = w.Label1->text();
        visible = w.isVisible();
    });
    EXPECT_EQ(questions, QStringList{u"Are you sure to delete the SOURCE files ?"_s});
    EXPECT_EQ(title, u"Only  1 of 2  file(s) were moved ..."_s);
    EXPECT_EQ(status, u"1  file(s) already exist or source not found  !"_s);
    EXPECT_TRUE(visible);
    EXPECT_TRUE(exitPressed) << "the program ended before its Exit was pressed";
    EXPECT_EQ(code, 0);
    EXPECT_EQ(readBytes(dst(u"a.txt"_s)), "a");
    EXPECT_FALSE(QFile::exists(src(u"a.txt"_s)));
    EXPECT_TRUE(QFile::exists(listPath()));
}

TEST_F(FolcopyKeysTest, altM_no_touchesNothing_andStaysUntilExit)
{
    writeBytes(src(u"a.txt"_s), "a");
    list({src(u"a.txt"_s)});
    QString title;
    run(Qt::Key_M, &folcopy::TForm1::Button4, {Qt::Key_N}, [&](folcopy::TForm1 &w) { title = w.windowTitle(); });
    EXPECT_EQ(questions, QStringList{u"Are you sure to delete the SOURCE files ?"_s});
    // This is the title from before the command: declining must leave the window as it was, not
    // show a summary of zero files.
    EXPECT_EQ(title, u"Found  1  file(s)  to:"_s);
    EXPECT_TRUE(exitPressed) << "the program ended before its Exit was pressed";
    EXPECT_TRUE(QFile::exists(src(u"a.txt"_s)));
    EXPECT_FALSE(QFile::exists(dst(u"a.txt"_s)));
}

TEST_F(FolcopyKeysTest, altD_noToSources_asksForTargets_yesTwice_deletesTheCopies)
{
    writeBytes(src(u"a.txt"_s), "a");
    writeBytes(dst(u"a.txt"_s), "a");
    writeBytes(src(u"b.txt"_s), "b");
    list({src(u"a.txt"_s), src(u"b.txt"_s)});
    QString title;
    // One key for each of four questions: no to the sources, yes to the targets, then two
    // confirmations. `b.txt` has no copy in the target folder, hence "1 of 2" in the title.
    run(Qt::Key_D, &folcopy::TForm1::Button3, {Qt::Key_N, Qt::Key_Y, Qt::Key_Y, Qt::Key_Y},
        [&](folcopy::TForm1 &w) { title = w.windowTitle(); });
    EXPECT_EQ(questions, (QStringList{u"Do you want to delete the SOURCE files ?"_s,
                                      u"Do you want to delete the TARGET files ?"_s,
                                      u"Are you sure to delete the TARGET files ?"_s,
                                      u"Are you really sure ?  -  Continue ?"_s}));
    EXPECT_EQ(title, u"Only  1 of 2  file(s) were deleted ..."_s);
    EXPECT_TRUE(exitPressed) << "the program ended before its Exit was pressed";
    EXPECT_FALSE(QFile::exists(dst(u"a.txt"_s)));
    // Both sources must survive: this pass may touch the targets only.
    EXPECT_TRUE(QFile::exists(src(u"a.txt"_s)));
    EXPECT_TRUE(QFile::exists(src(u"b.txt"_s)));
}

TEST_F(FolcopyKeysTest, altD_noToBoth_deletesNothing_andStaysUntilExit)
{
    writeBytes(src(u"a.txt"_s), "a");
    writeBytes(dst(u"a.txt"_s), "a");
    list({src(u"a.txt"_s)});
    // After two refusals no confirmation follows, so two keys are enough, and the exact list of
    // questions below would show an extra one.
    run(Qt::Key_D, &folcopy::TForm1::Button3, {Qt::Key_N, Qt::Key_N});
    EXPECT_EQ(questions, (QStringList{u"Do you want to delete the SOURCE files ?"_s,
                                      u"Do you want to delete the TARGET files ?"_s}));
    EXPECT_TRUE(exitPressed) << "the program ended before its Exit was pressed";
    EXPECT_TRUE(QFile::exists(src(u"a.txt"_s)));
    EXPECT_TRUE(QFile::exists(dst(u"a.txt"_s)));
}

TEST_F(FolcopyKeysTest, altD_yesToSources_allDeleted_listRetired_programEnds)
{
    writeBytes(src(u"a.txt"_s), "a");
    list({src(u"a.txt"_s)});
    bool closed = false;
    // The only entry is deleted, so the pass is complete. Visibility is read right after the
    // handler, which shows that the window closed as part of the command and not through a later
    // key.
    const int code = run(Qt::Key_D, &folcopy::TForm1::Button3, {Qt::Key_Y, Qt::Key_Y, Qt::Key_Y},
                         [&](folcopy::TForm1 &w) { closed = !w.isVisible(); });
    EXPECT_TRUE(closed) << "a complete pass closes the window";
    EXPECT_FALSE(exitPressed);
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(QFile::exists(src(u"a.txt"_s)));
    // The list is gone under its own name and present as the backup, so a finished list is not run
    // again at the next start.
    EXPECT_FALSE(QFile::exists(listPath()));
    EXPECT_TRUE(QFile::exists(temp.file(u"Folcopy.bak"_s)));
}

TEST_F(FolcopyKeysTest, window_isAToolWindowWithoutBorderIcons)
{
    writeBytes(src(u"a.txt"_s), "a");
    list({src(u"a.txt"_s)});
    // Both values start empty and an empty value fails the type check below, so the test cannot
    // pass if the callback never ran.
    Qt::WindowFlags flags;
    Qt::WindowFlags platformFlags;
    // Escape answers the question while the window stays open, so its flags can be read.
    run(Qt::Key_M, &folcopy::TForm1::Button4, {Qt::Key_Escape}, [&](folcopy::TForm1 &w) {
        flags = w.windowFlags();
        // The first value holds the widget's flags, the second those of the native window behind
        // it. That handle exists because the window has been shown.
        platformFlags = w.windowHandle()->flags();
    });
    for (Qt::WindowFlags f : {flags, platformFlags}) {
        // Window types share bits: `Qt::Tool` contains the bits of a dialog and a popup. The type
        // has to be masked out and compared as a whole, whereas the hints below are single bits.
        EXPECT_EQ(f & Qt::WindowType_Mask, Qt::Tool);
        EXPECT_FALSE(f & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
        EXPECT_FALSE(f & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(f & Qt::WindowSystemMenuHint);
    }
}

} // namespace
} // namespace folivo::test
