// The Folcopy window driven through its buttons over real files; the shared
// dialog is answered by ScriptedDialogs.

#include "FolcopyFixture.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <sys/resource.h>
#include <csignal>

namespace folivo::test {
namespace {

using namespace Qt::StringLiterals;

// Five lines go into the list and two are counted: the comment, the empty line and the text
// without a separator are passed over. The list has to be on disk before openWindow(), because the
// caption already shows the count when the window comes back.
TEST_F(FolcopyTest, start_countsOnlyLinesWithBar_andEnablesTheCommands)
{
    list({u"; a comment"_s, entry(src(u"a.txt"_s), dstFolder()), QString(), u"no separator here"_s,
          entry(src(u"b.txt"_s), dstFolder())});
    auto &w = openWindow();
    EXPECT_EQ(w.entryCount(), 2);
    EXPECT_EQ(w.windowTitle(), u"Found  2  file(s)  to:"_s);
    EXPECT_TRUE(w.Button1->isEnabled());
    EXPECT_TRUE(w.Button4->isEnabled());
    EXPECT_TRUE(w.Button3->isEnabled());
    EXPECT_EQ(w.Button2->text(), u"E&xit"_s);
}

// There is no list() call, so the window opens without a list file. That gives a count of zero
// instead of an error, and Button2 must still close the window.
TEST_F(FolcopyTest, missingList_reportsNoFiles_onlyExitWorks)
{
    auto &w = openWindow();
    EXPECT_EQ(w.windowTitle(), u"Found  0  file(s)  to:"_s);
    EXPECT_FALSE(w.Button1->isEnabled());
    EXPECT_FALSE(w.Button4->isEnabled());
    EXPECT_FALSE(w.Button3->isEnabled());
    w.Button2->click();
    EXPECT_FALSE(w.isVisible());
}

// The complete success path: every entry is copied, so the list is retired to the backup name and
// the window closes by itself. The tests below show that a single skipped entry prevents both.
TEST_F(FolcopyTest, copy_threeOlderCopies_allCopied_listBecomesBackup_windowCloses)
{
    source(src(u"a.txt"_s), "new a", kNew);
    source(src(u"b.txt"_s), "new b", kNew);
    source(src(u"c.txt"_s), "new c", kNew);
    source(dst(u"a.txt"_s), "old a", kOld);
    source(dst(u"b.txt"_s), "old b", kOld); // c.txt has no copy yet
    list({entry(src(u"a.txt"_s), dstFolder()), entry(src(u"b.txt"_s), dstFolder()),
          entry(src(u"c.txt"_s), dstFolder())});
    // Read before the pass, since afterwards the list is gone from its path and only the backup
    // can be compared with it.
    const QByteArray listBytes = readBytes(listPath());
    // A backup that is already there must be replaced; the check against listBytes would fail if
    // the older content survived or blocked the change of name.
    writeBytes(backupPath(), "an older backup\r\n");

    auto &w = openWindow();
    w.Button1->click();

    EXPECT_EQ(readBytes(dst(u"a.txt"_s)), "new a");
    EXPECT_EQ(readBytes(dst(u"b.txt"_s)), "new b");
    EXPECT_EQ(readBytes(dst(u"c.txt"_s)), "new c");
    // The copy carries the source's time, so the next pass sees it as up to date.
    EXPECT_EQ(writeTime(dst(u"c.txt"_s)), kNew);
    EXPECT_FALSE(QFile::exists(listPath()));
    EXPECT_EQ(readBytes(backupPath()), listBytes);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(readBytes(src(u"a.txt"_s)) == "new a") << "copy keeps the sources";
    // A plain copy asks for no confirmation, and a pass without errors reports nothing through the
    // dialog.
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

// An equal time counts as up to date, so an entry is copied only if its source is strictly newer
// than the target. With 3 entries and 2 copied, the label shows the difference, 3 - 2 = 1.
TEST_F(FolcopyTest, copy_oneCopyUpToDate_reportsTwoOfThree_andKeepsTheList)
{
    source(src(u"a.txt"_s), "new a", kNew);
    source(src(u"b.txt"_s), "same b", kOld);
    source(src(u"c.txt"_s), "new c", kNew);
    // Both sides of b.txt carry kOld but differ in content, so an unwanted copy would show up as
    // "same b" in the target.
    source(dst(u"b.txt"_s), "copy of b", kOld);
    list({entry(src(u"a.txt"_s), dstFolder()), entry(src(u"b.txt"_s), dstFolder()),
          entry(src(u"c.txt"_s), dstFolder())});
    const QByteArray listBytes = readBytes(listPath());

    auto &w = openWindow();
    w.Button1->click();

    EXPECT_EQ(w.windowTitle(), u"Only  2 of 3  file(s) were copied ..."_s);
    EXPECT_EQ(w.Label1->text(), u"1  file(s) already exist or source not found  !"_s);
    EXPECT_EQ(readBytes(dst(u"b.txt"_s)), "copy of b");
    EXPECT_EQ(readBytes(listPath()), listBytes);
    // An incomplete pass must not create a backup, because the list is still needed for another
    // try.
    EXPECT_FALSE(QFile::exists(backupPath()));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Button2->text(), u"E&xit"_s);
    EXPECT_FALSE(w.isRunning());
}

// The two entries are skipped for different reasons: the target of a.txt is newer than its source,
// and missing.txt has no source. When nothing was copied the label leaves the number out, although
// two entries were skipped.
TEST_F(FolcopyTest, copy_nothingToDo_statusHasNoNumber)
{
    source(src(u"a.txt"_s), "a", kOld);
    source(dst(u"a.txt"_s), "a", kNew);
    list({entry(src(u"a.txt"_s), dstFolder()), entry(src(u"missing.txt"_s), dstFolder())});

    auto &w = openWindow();
    w.Button1->click();

    EXPECT_EQ(w.windowTitle(), u"Only  0 of 2  file(s) were copied ..."_s);
    EXPECT_EQ(w.Label1->text(), u"file(s) already exist or source not found  !"_s);
    EXPECT_FALSE(QFile::exists(dst(u"missing.txt"_s)));
    EXPECT_TRUE(QFile::exists(listPath()));
}

TEST_F(FolcopyTest, copy_createsMissingTargetFolders)
{
    source(src(u"a.txt"_s), "a", kNew);
    // The closing slash matters: the check below appends the file name directly to this string.
    // None of the folders in the path is created here, so the copy has to make them.
    const QString deep = temp.file(u"backup/Docs/Sub/"_s);
    list({entry(src(u"a.txt"_s), deep)});

    openWindow().Button1->click();

    EXPECT_EQ(readBytes(deep + u"a.txt"_s), "a");
    EXPECT_FALSE(QFile::exists(listPath()));
}

// A move follows the same newer-than rule as a copy and removes a source only after its own copy
// was made. Here a.txt moves and b.txt is skipped, which leaves 1 of 2.
TEST_F(FolcopyTest, move_deletesOnlySourcesThatWereCopied)
{
    source(src(u"a.txt"_s), "new a", kNew);
    source(src(u"b.txt"_s), "old b", kOld);
    source(dst(u"b.txt"_s), "newer copy of b", kNew);
    list({entry(src(u"a.txt"_s), dstFolder()), entry(src(u"b.txt"_s), dstFolder())});

    auto &w = openWindow();
    // Answers are queued before the click, because the question is asked and answered inside
    // click(). "1" agrees and "2" refuses.
    dialogs.answer(u"1"_s);
    w.Button4->click();

    // This has to be an ASSERT: the next lines take the first shown dialog, which must exist.
    ASSERT_EQ(dialogs.texts(), QStringList{u"Are you sure to delete the SOURCE files ?"_s});
    EXPECT_EQ(dialogs.shown.first().kind, kConfirmation);
    EXPECT_EQ(dialogs.shown.first().defaultText, u"1"_s);
    EXPECT_FALSE(QFile::exists(src(u"a.txt"_s)));
    EXPECT_EQ(readBytes(dst(u"a.txt"_s)), "new a");
    // The source of b.txt is older than its target and was not copied, so deleting it would lose
    // the only file with this content.
    EXPECT_EQ(readBytes(src(u"b.txt"_s)), "old b");
    EXPECT_EQ(readBytes(dst(u"b.txt"_s)), "newer copy of b");
    EXPECT_EQ(w.windowTitle(), u"Only  1 of 2  file(s) were moved ..."_s);
    EXPECT_TRUE(QFile::exists(listPath()));
}

// A refusal leaves the window as it was at the start: the caption still shows the count and the
// commands stay enabled, so another one can be chosen.
TEST_F(FolcopyTest, move_answeredNo_touchesNothing)
{
    source(src(u"a.txt"_s), "a", kNew);
    list({entry(src(u"a.txt"_s), dstFolder())});

    auto &w = openWindow();
    dialogs.answer(u"2"_s);
    w.Button4->click();

    EXPECT_TRUE(QFile::exists(src(u"a.txt"_s)));
    EXPECT_FALSE(QFile::exists(dst(u"a.txt"_s)));
    EXPECT_EQ(w.windowTitle(), u"Found  1  file(s)  to:"_s);
    EXPECT_TRUE(w.Button1->isEnabled());
}

TEST_F(FolcopyTest, abort_stopsAfterTheCurrentEntry_andKeepsTheList)
{
    // None of the three has a target yet, so each would be copied if the pass went on. A missing
    // target is thus proof of the stop.
    for (const QString &name : {u"a.txt"_s, u"b.txt"_s, u"c.txt"_s})
        source(src(name), name.toLatin1(), kNew);
    list({entry(src(u"a.txt"_s), dstFolder()), entry(src(u"b.txt"_s), dstFolder()),
          entry(src(u"c.txt"_s), dstFolder())});
    const QByteArray listBytes = readBytes(listPath());

    auto &w = openWindow();
    // Set inside the timer's function and checked after the click. It stays false if the pass
    // never lets the event loop run, so the test cannot succeed without a real abort.
    bool sawAbortButton = false;
    // Runs at the first pass through the event loop, i.e. after the first entry.
    QTimer::singleShot(0, &w, [&] {
        // Button2 has two roles: at rest it closes the window, during a pass it only asks the pass
        // to stop. The window is therefore still visible at the end and the caption is back to
        // "E&xit".
        sawAbortButton = w.Button2->text() == u"&Abort"_s;
        w.Button2->click();
    });
    w.Button1->click();

    EXPECT_TRUE(sawAbortButton);
    EXPECT_TRUE(QFile::exists(dst(u"a.txt"_s)));
    EXPECT_FALSE(QFile::exists(dst(u"b.txt"_s)));
    EXPECT_FALSE(QFile::exists(dst(u"c.txt"_s)));
    EXPECT_EQ(w.windowTitle(), u"Only  1 of 3  file(s) were copied ..."_s);
    // Entries the pass never reached are counted together with the skipped ones: 3 entries - 1
    // copied = 2.
    EXPECT_EQ(w.Label1->text(), u"2  file(s) already exist or source not found  !"_s);
    EXPECT_EQ(readBytes(listPath()), listBytes);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Button2->text(), u"E&xit"_s);
}

// The first entry is skipped because its target is newer, the second is copied. The comment line
// between them takes no number, so the captions count to 2 and not to 3.
TEST_F(FolcopyTest, duringAPass_captionProgressAndStatusFollowTheEntries)
{
    source(src(u"a.txt"_s), "a", kOld);
    source(dst(u"a.txt"_s), "a", kNew);
    source(src(u"b.txt"_s), "b", kNew);
    list({entry(src(u"a.txt"_s), dstFolder()), u"comment"_s, entry(src(u"b.txt"_s), dstFolder())});
    auto &w = openWindow();
    QStringList titles;
    QList<int> positions;
    // Connected after openWindow(), so the caption set at the start is not recorded. Qt emits this
    // signal only when the title really changes.
    QObject::connect(&w, &QWidget::windowTitleChanged, [&](const QString &t) { titles.append(t); });
    QObject::connect(w.ProgressBar1, &QProgressBar::valueChanged, [&](int v) { positions.append(v); });
    w.Button1->click();
    // The skipped first entry gives one caption. The copied second entry gives two, one before the
    // copy with "done 0" and one after it with "done 1"; the result line comes last.
    EXPECT_EQ(titles, (QStringList{u"Copy file  1 of 2  |  done  0"_s, u"Copy file  2 of 2  |  done  0"_s,
                                   u"Copy file  2 of 2  |  done  1"_s, u"Only  1 of 2  file(s) were copied ..."_s}));
    // Two entries give two steps of the bar; the comment line causes none.
    EXPECT_EQ(positions, (QList<int>{45, 95}));
}

// The existing file gives a caption before and after its deletion. The missing one gives a single
// caption, in which "done" stays at 1.
TEST_F(FolcopyTest, deletePass_captionsCountFiles)
{
    source(src(u"a.txt"_s), "a", kNew);
    list({entry(src(u"a.txt"_s), dstFolder()), entry(src(u"none.txt"_s), dstFolder())});
    auto &w = openWindow();
    QStringList titles;
    QObject::connect(&w, &QWidget::windowTitleChanged, [&](const QString &t) { titles.append(t); });
    // The first answer chooses the sources and the other two confirm the choice; with fewer the
    // pass would not start.
    for (int i = 0; i < 3; ++i)
        dialogs.answer(u"1"_s);
    w.Button3->click();
    EXPECT_EQ(titles, (QStringList{u"Delete file  1 of 2  files ...   |  done  0"_s,
                                   u"Delete file  1 of 2  files ...   |  done  1"_s,
                                   u"Delete file  2 of 2  files ...   |  done  1"_s,
                                   u"Only  1 of 2  file(s) were deleted ..."_s}));
}

// One order of two sources that share a file name and a target folder, with the result expected
// from it.
struct SameNameCase {
    // Becomes the last part of the test's name, so it may hold only letters and digits and must
    // differ between the cases.
    const char *name;
    // Decides which source gets kNew; the other one gets kOld.
    bool newerSecond;
    const char *expectedContent;
    const char *expectedTitle;
    // True only where both entries were copied, since a skipped entry keeps the list.
    bool listRetired;
};

// Adds the parameter to the existing fixture. It takes WithParamInterface and not TestWithParam,
// which would bring in a second ::testing::Test base.
class SameNameTest : public FolcopyTest, public ::testing::WithParamInterface<SameNameCase> {};

// The second entry is compared with the file the first has just written. That works because a copy
// takes over its source's time: with a copy time of "now", the newer second source could look
// older than the target and be skipped.
TEST_P(SameNameTest, twoSourcesOfOneName_theNewerWins)
{
    const SameNameCase &c = GetParam();
    const QString first = temp.file(u"one/a.txt"_s);
    const QString second = temp.file(u"two/a.txt"_s);
    source(first, "from one", c.newerSecond ? kOld : kNew);
    source(second, "from two", c.newerSecond ? kNew : kOld);
    list({entry(first, dstFolder()), entry(second, dstFolder())});

    auto &w = openWindow();
    w.Button1->click();

    EXPECT_EQ(readBytes(dst(u"a.txt"_s)), QByteArray(c.expectedContent));
    EXPECT_EQ(w.windowTitle(), QString::fromLatin1(c.expectedTitle));
    EXPECT_EQ(!QFile::exists(listPath()), c.listRetired);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SameNameTest,
    ::testing::Values(
        // The older one is copied first, the newer one overwrites it.
        SameNameCase{"newerSecond", true, "from two", "Only  2 of 2  file(s) were copied ...", true},
        // The newer one is copied first, the older one is not newer than the copy.
        SameNameCase{"newerFirst", false, "from one", "Only  1 of 2  file(s) were copied ...", false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(FolcopyTest, copyFailsHalfway_keepsOldTarget_noTemporaryFileLeft_listStays)
{
    // Four times the limit set below, so the copy has written a part before it fails.
    const QByteArray big(256 * 1024, 'n');
    source(src(u"big.bin"_s), big, kNew);
    source(dst(u"big.bin"_s), "old copy", kOld);
    list({entry(src(u"big.bin"_s), dstFolder())});
    // Opened before the limit is lowered, so that only the click runs under it.
    auto &w = openWindow();

    // The system refuses files above 64 KiB: the write fails in the middle of the copy.
    struct rlimit saved {};
    // The old limit must be known before it is changed, or it could not be put back for the tests
    // that follow in this process.
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored the write returns an error, and that is what the copy has to handle.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit goes down. A process without special rights may raise it again up to the
    // unchanged hard limit, which the restore below depends on.
    small.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    w.Button1->click();
    // Restored before the checks, because the limit holds for every file the process writes. The
    // limit goes first and the signal handler second, so the default action is never active
    // together with the small limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    // Content and time are both those of the old copy, so the failed attempt left the target
    // alone.
    EXPECT_EQ(readBytes(dst(u"big.bin"_s)), "old copy");
    EXPECT_EQ(writeTime(dst(u"big.bin"_s)), kOld);
    // The part written before the failure must be cleaned up, not left in the target folder under
    // its temporary name.
    EXPECT_TRUE(filesStartingWith(dstFolder(), u".folcopy-"_s).isEmpty());
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown.first().kind, kError);
    EXPECT_TRUE(dialogs.lastText().startsWith(u"Cannot copy file \""_s + src(u"big.bin"_s)));
    EXPECT_EQ(w.windowTitle(), u"Only  0 of 1  file(s) were copied ..."_s);
    EXPECT_TRUE(QFile::exists(listPath()));
}

// Deleting needs three agreements in a row. The file gone.txt never existed, so it is not counted
// as deleted and the list stays.
TEST_F(FolcopyTest, deleteSources_afterThreeYes_deletesExistingOnes_pausingAfterEachEntry)
{
    source(src(u"a.txt"_s), "a", kNew);
    source(dst(u"a.txt"_s), "a", kNew);
    list({entry(src(u"a.txt"_s), dstFolder()), entry(src(u"gone.txt"_s), dstFolder())});

    auto &w = openWindow();
    dialogs.answer(u"1"_s);
    dialogs.answer(u"1"_s);
    dialogs.answer(u"1"_s);
    w.Button3->click();

    EXPECT_EQ(dialogs.texts(), (QStringList{u"Do you want to delete the SOURCE files ?"_s,
                                            u"Are you sure to delete the SOURCE files ?"_s,
                                            u"Are you really sure ?  -  Continue ?"_s}));
    EXPECT_FALSE(QFile::exists(src(u"a.txt"_s)));
    EXPECT_TRUE(QFile::exists(dst(u"a.txt"_s)));
    // One pause for each entry, the missing file included.
    EXPECT_EQ(pauses, (QList<int>{300, 300}));
    EXPECT_EQ(w.windowTitle(), u"Only  1 of 2  file(s) were deleted ..."_s);
    EXPECT_EQ(w.Label1->text(), u"1  file(s) not exist or aborted !"_s);
    EXPECT_TRUE(QFile::exists(listPath()));
}

// "2" at the first question does not end the command but leads on to the question about the
// targets; after that the three "1" answers choose and confirm. The source of b.txt is not
// created, which shows that this pass looks at the targets alone.
TEST_F(FolcopyTest, deleteTargets_allDeleted_listBecomesBackup)
{
    source(src(u"a.txt"_s), "a", kNew);
    source(dst(u"a.txt"_s), "a", kNew);
    source(dst(u"b.txt"_s), "b", kNew);
    list({entry(src(u"a.txt"_s), dstFolder()), entry(src(u"b.txt"_s), dstFolder())});

    auto &w = openWindow();
    for (const char *answer : {"2", "1", "1", "1"})
        dialogs.answer(QString::fromLatin1(answer));
    w.Button3->click();

    EXPECT_EQ(dialogs.texts(), (QStringList{u"Do you want to delete the SOURCE files ?"_s,
                                            u"Do you want to delete the TARGET files ?"_s,
                                            u"Are you sure to delete the TARGET files ?"_s,
                                            u"Are you really sure ?  -  Continue ?"_s}));
    EXPECT_TRUE(QFile::exists(src(u"a.txt"_s)));
    EXPECT_FALSE(QFile::exists(dst(u"a.txt"_s)));
    EXPECT_FALSE(QFile::exists(dst(u"b.txt"_s)));
    EXPECT_FALSE(QFile::exists(listPath()));
    EXPECT_TRUE(QFile::exists(backupPath()));
    EXPECT_FALSE(w.isVisible());
}

TEST_F(FolcopyTest, delete_anyNoOrEsc_deletesNothing)
{
    // Each script ends with the answer that must stop the command, so together they cover a
    // refusal at every stage of the source path and at the choice of the targets.
    const QList<QStringList> scripts = {
        {u"0"_s},                         // Esc at the first question
        {u"2"_s, u"2"_s},                 // neither sources nor targets
        {u"1"_s, u"2"_s},                 // not sure
        {u"1"_s, u"1"_s, u"0"_s},         // not really sure
    };
    source(src(u"a.txt"_s), "a", kNew);
    list({entry(src(u"a.txt"_s), dstFolder())});
    for (const QStringList &script : scripts) {
        // A new window for each script, so the caption is compared with a fresh start. The source
        // file is shared and must survive each round for the next one.
        auto &w = openWindow();
        for (const QString &answer : script)
            dialogs.answer(answer);
        w.Button3->click();
        // An empty queue proves that all the questions of the script were asked, so the refusal
        // took effect at the intended one and not earlier.
        EXPECT_TRUE(dialogs.answers.isEmpty()) << script.join(u',').toStdString();
        EXPECT_TRUE(QFile::exists(src(u"a.txt"_s))) << script.join(u',').toStdString();
        EXPECT_EQ(w.windowTitle(), u"Found  1  file(s)  to:"_s);
    }
}

TEST_F(FolcopyTest, close_writesPosition_nextStartUsesIt)
{
    auto &w = openWindow();
    w.move(123, 45);
    // Read back instead of assuming 123 and 45, since the platform may place the window
    // differently from the request.
    const QPoint where = w.pos();
    w.Button2->click();
    // The position is written on closing, so the file is worth reading only if the window did
    // close.
    ASSERT_FALSE(w.isVisible());

    const QString ini = QString::fromUtf8(readBytes(temp.file(u"Folcopy.ini"_s)));
    EXPECT_TRUE(ini.contains(u"[Window]"_s));
    // The order of the keys is fixed too: "top" stands before "left".
    EXPECT_LT(ini.indexOf(u"top="_s), ini.indexOf(u"left="_s));
    EXPECT_TRUE(ini.contains(u"left="_s + QString::number(where.x())));
    EXPECT_TRUE(ini.contains(u"top="_s + QString::number(where.y())));

    auto &again = openWindow();
    EXPECT_EQ(again.pos(), where);
}

} // namespace
} // namespace folivo::test
