// Link maintenance and files to batch on the real main window, with real files
// in a temporary folder and the commands reached by their keys: marking missing
// links, reading a folder into notes, finding unlinked files, the file stamps,
// the batch list with its count in the menu bar, and the batch copier.
#include "folcopy/ui/TForm1.h"
#include "links/FilePlaceholders.h"
#include "links/LinkActivation.h"
#include "links/LinkSyntax.h"
#include "links/ui/BatchCommands.h"
#include "links/ui/LinkMaintenanceCommands.h"
#include "links/ui/LongRun.h"
#include "support/MainWindowHarness.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;
using namespace Qt::StringLiterals;

namespace {

// Presses the real shortcut keys in the main window and compares the notes, the batch list and the
// messages with what should result from real files in a temporary folder. A test creates its
// files, starts the window with notes that link to them, queues the dialog answers in the order of
// the questions, and then presses the key. The window and the separate batch copier share nothing
// but the list file in the program folder, and the count in the menu bar is read back from it. One
// test drives the wait box with its Esc key by itself, without a main window.
const QString kDel = QString(QChar(0x7F));

// Lets notes be written with # for the 0x7F character that ends their lines. File names that go
// through here must not contain a # themselves.
QString line(const QString &text) { return QString(text).replace(u'#', kDel); }

// Noon in UTC keeps the same calendar day in nearly every time zone, which matters because the
// notes show the date as text.
const QDateTime kJune(QDate(2024, 6, 1), QTime(12, 0), Qt::UTC);

// The helpers use the window that start creates, so start comes first. Files may be made before
// it, since the temporary folder exists from the beginning.
class LinkMaintenanceCommandsTest : public ::testing::Test {
protected:
    // Home holds the notes (# for line breaks); Other and a headline wait in the stacks list.
    TForm1 &start(const QStringList &homeNotes, const QStringList &otherNotes = {},
                  const QStringList &headlineNotes = {})
    {
        h.notFirstRun();
        QStringList home;
        for (const QString &n : homeNotes)
            home << line(n);
        // Stacks and list must be on disk before the window starts and reads them.
        h.writeStack(u"Home"_s, home);
        QStringList other;
        for (const QString &n : otherNotes)
            other << line(n);
        h.writeStack(u"Other"_s, other);
        QStringList headline;
        for (const QString &n : headlineNotes)
            headline << line(n);
        // The headline is given a stack file with notes of its own, so a test can show that these
        // are passed over.
        h.writeStack(u"-----"_s, headline);
        // The counts are fixed and do not follow the number of notes passed in. The headline row
        // has none and stands between the two stacks.
        writeBytes(h.data() + u"Stacks.fvl"_s,
                   stackBytes({line(u"Home##1"_s), line(u"-----##"_s), line(u"Other##1"_s)}));
        TForm1 &f = h.start();
        QApplication::setActiveWindow(&f);
        f.VST1->setFocus();
        return f;
    }
    // Creates the file with its folders and returns the full path. outside.file() on its own
    // merely names a path, which is how the tests refer to files that must be missing.
    QString file(const QString &relative, const QByteArray &bytes = "x", const QDateTime &modified = kJune)
    {
        const QString path = outside.file(relative);
        QDir().mkpath(path.left(path.lastIndexOf(u'/')));
        writeBytes(path, bytes);
        QFile f(path);
        // An open file is needed to set its time, and ReadWrite leaves the contents as they are.
        f.open(QIODevice::ReadWrite);
        f.setFileTime(modified, QFileDevice::FileModificationTime);
        return path;
    }
    // Presses a key where the user is: the notes list.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        // Tests move the focus into the editor or to another window, so both are set again before
        // the key is sent.
        QApplication::setActiveWindow(h.form.get());
        h.form->VST1->setFocus();
        QTest::keyClick(h.form->VST1, key, modifiers);
        QApplication::processEvents();
    }
    // What the user was told or asked, without the wait boxes.
    QStringList messages() const
    {
        QStringList out;
        for (const ShownDialog &d : h.dialogs.shown) {
            if (d.kind != kWaitBox)
                out << d.text;
        }
        return out;
    }
    // Makes the row current and selects it alone. The events are processed so that the editor
    // shows the note before a command works on it.
    void selectNote(int row)
    {
        QListView *list = h.form->VST1;
        list->setFocus();
        list->selectionModel()->setCurrentIndex(h.form->notesModel->index(row), QItemSelectionModel::ClearAndSelect);
        QApplication::processEvents();
    }
    // The menu bar entry's text is the number of lines in the batch list, and is empty when there
    // is none.
    QString batchCaption() const { return h.form->action(u"batchA"_s)->text(); }
    bool startEnabled() const { return h.form->action(u"StartBatch"_s)->isEnabled(); }
    QString batchList() const { return h.home() + u"Folcopy.fvl"_s; }

    // The temporary folder is declared second and so is destroyed before the window harness.
    MainWindowHarness h;
    TempFolder outside;
};

} // namespace

// ---------------------------------------------------------------- check file links

TEST_F(LinkMaintenanceCommandsTest, shiftF11_marksTheMissingLink_showsItsNote_againReportsZero)
{
    // One link is good and one is broken in the same note, so a mark on the wrong link would show.
    const QString there = file(u"there.txt"_s);
    TForm1 &f = start({u"Links#file:"_s + outside.file(u"gone.txt"_s) + u" file:"_s + there + u"#"_s,
                       u"Folder#file:"_s + outside.file(u"Gone/"_s) + u"#"_s, u"plain#"_s});
    // Two questions come before the run: whether folders are checked too, and whether to go on.
    h.dialogs.answer(u"2"_s); // not the folders
    h.dialogs.answer(u"1"_s);
    press(Qt::Key_F11, Qt::ShiftModifier);
    EXPECT_EQ(messages(), (QStringList{kAskFolderLinks, kCheckLinksNotice, u"1  invalid file links were marked."_s}));
    EXPECT_EQ(h.dialogs.shown.at(0).defaultText, u"2"_s);
    // The mark goes right behind "file:", and the rest of the note stays as it was. The second
    // link has no mark because its file exists.
    EXPECT_EQ(f.stack.NoteLines.at(0),
              line(u"Links#file:(?)"_s + outside.file(u"gone.txt"_s) + u" file:"_s + there + u"#"_s));
    EXPECT_EQ(h.titles(), QStringList{u"Links"_s}) << "the notes with marked links are shown";
    // The mark itself has become the search text, which is why the list above shows one note.
    EXPECT_EQ(f.TntComboBox2->currentText(), u"file:(?)"_s);
    EXPECT_TRUE(f.stack.modified);

    // the folder link only when asked for
    h.dialogs.clear();
    h.dialogs.answer(u"1"_s);
    h.dialogs.answer(u"1"_s);
    press(Qt::Key_F11, Qt::ShiftModifier);
    // One and not two: the link marked by the first run is not counted again. The folder's note
    // was outside the shown search, so the run covers the whole stack.
    EXPECT_EQ(messages().last(), u"1  invalid file links were marked."_s);
    EXPECT_EQ(f.stack.NoteLines.at(1), line(u"Folder#file:(?)"_s + outside.file(u"Gone/"_s) + u"#"_s));

    h.dialogs.clear();
    h.dialogs.answer(u"1"_s);
    h.dialogs.answer(u"1"_s);
    press(Qt::Key_F11, Qt::ShiftModifier);
    // Both broken links now carry their mark, so a further run finds nothing new.
    EXPECT_EQ(messages().last(), u"0  invalid file links were marked."_s);
}

TEST_F(LinkMaintenanceCommandsTest, checkFileLinks_escOrNo_changesNothing)
{
    TForm1 &f = start({u"Links#file:/nowhere/a.txt#"_s});
    const QStringList before = f.stack.NoteLines;
    // Esc ends at the first question. The other case answers the folder question and then says No
    // to the notice.
    for (const QStringList &answers : {QStringList{u"0"_s}, QStringList{u"2"_s, u"2"_s}}) {
        h.dialogs.clear();
        for (const QString &a : answers)
            h.dialogs.answer(a);
        press(Qt::Key_F11, Qt::ShiftModifier);
        EXPECT_EQ(f.stack.NoteLines, before);
        // As many messages as answers means that no further question and no final report appeared.
        EXPECT_EQ(messages().size(), answers.size());
    }
    EXPECT_FALSE(f.stack.modified);
}

TEST_F(LinkMaintenanceCommandsTest, checkFileLinks_escDuringTheRun_stopsWithAConsistentStack)
{
    QStringList notes;
    for (int i = 0; i < 3000; ++i)
        notes << u"Note %1#file:/nowhere/%1.txt#"_s.arg(i);
    TForm1 &f = start(notes);
    h.dialogs.answer(u"2"_s);
    h.dialogs.answer(u"1"_s);
    // the user presses Esc while the wait box shows
    QCoreApplication::postEvent(f.VST1, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    press(Qt::Key_F11, Qt::ShiftModifier);
    const int marked = int(std::count_if(f.stack.NoteLines.cbegin(), f.stack.NoteLines.cend(),
                                         [](const QString &n) { return n.contains(u"file:(?)"_s); }));
    // A stopped run keeps the marks it has set so far, and the report must give that number.
    EXPECT_LT(marked, 3000);
    EXPECT_EQ(messages().last(), u"%1  invalid file links were marked."_s.arg(marked));
    EXPECT_EQ(f.stack.NoteLines.size(), 3000);
    // FilterFlags holds one entry for each note, so the two lists must still have the same length
    // after the stop.
    EXPECT_EQ(f.stack.FilterFlags.size(), 3000);
    EXPECT_TRUE(f.isVisible()) << "Esc went to the run, not to the window";
}

TEST(LongRunTest, escStops_otherInputIsHeldBack)
{
    // Created before the run, so that the wait box opened by its constructor is recorded here.
    ScriptedDialogs dialogs;
    QPushButton button;
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&clicks] { ++clicks; });
    button.show();
    LongRun run(u"Working"_s);
    EXPECT_EQ(dialogs.lastKind(), kWaitBox);
    EXPECT_EQ(dialogs.lastText(), u"Working\r\n\r\n0   -   Esc = Stop"_s);
    // Press and release of the space bar would click the button if they got through.
    QCoreApplication::postEvent(&button, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier));
    QCoreApplication::postEvent(&button, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier));
    // True means carry on; the held keys do not count as a stop.
    EXPECT_TRUE(run.step(1, 10));
    QCoreApplication::postEvent(&button, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    // Sets the interval between looks at the event queue to zero, so that the next step meets the
    // waiting Esc without a delay.
    run.eventsEveryMs = 0;
    EXPECT_FALSE(run.step(2, 10));
    EXPECT_TRUE(run.stopped());
    // Checked after both steps, when the space bar events have had their chance to arrive.
    EXPECT_EQ(clicks, 0);
    // Large numbers are grouped with commas; the total appears once it is known, while the box
    // above began with a bare 0.
    EXPECT_EQ(LongRun::progressText(12345, 100000), u"12,345 / 100,000   -   Esc = Stop"_s);
}

// ---------------------------------------------------------------- read file links

TEST_F(LinkMaintenanceCommandsTest, altF6_readsNewFilesOnly_lastFileOnTop_secondRunOnlyTheNewOne)
{
    // Five bytes, which come back as 5B in the size stamp below.
    file(u"Docs/a.txt"_s, "12345");
    file(u"Docs/b.jpg"_s);
    file(u"Docs/Sub/c.txt"_s);
    // A hidden file, a name without extension and an unfinished download suffix must give no note.
    for (const char *skipped : {"Docs/.hidden.txt", "Docs/README", "Docs/x.!ut"})
        file(QString::fromLatin1(skipped));
    const QString docs = outside.file(u"Docs/"_s);
    // b.jpg is already linked, so it must not get a second note.
    TForm1 &f = start({u"Old#file:"_s + docs + u"b.jpg#"_s});
    h.dialogs.chooseFolder(docs);
    h.dialogs.answer(u"1"_s); // with subfolders
    // An empty string accepts every extension. It is not the same as cancelling, for which the
    // tests use kCancelledInput.
    h.dialogs.answer(QString()); // all files
    press(Qt::Key_F6, Qt::AltModifier);
    EXPECT_EQ(messages(), (QStringList{kAskSubfolders, kAskFileFilter}));
    EXPECT_TRUE(h.dialogs.texts().filter(u"Read file links from:\r\n\r\n"_s + docs + u"\r\n"_s).size() == 1);
    // New notes go on top one after another: a.txt is read first, then c.txt in the subfolder,
    // which ends above it.
    EXPECT_EQ(h.titles(), (QStringList{u"c"_s, u"a"_s, u"Old"_s}));
    // The title is the file name without extension. Below it stand the type, the folder and the
    // date, then the link, and last the stamps for date and size that Ctrl+F11 can renew.
    EXPECT_EQ(f.stack.NoteLines.at(1),
              u"a"_s + kDel + u"TXT - Docs <F> *01.06.2024 |**|"_s + kDel + kDel + u"l_"_s + kDel + kDel + u"file:"_s
                  + docs + u"a.txt"_s + kDel + u"^{01.06.2024\t^\u00B05B}"_s + kDel);
    EXPECT_TRUE(f.stack.NoteLines.at(0).contains(u"TXT - Docs - Sub <F> *"_s));
    // One note before and two new ones; the flags must grow together with the notes.
    EXPECT_EQ(f.stack.FilterFlags.size(), 3);
    EXPECT_TRUE(f.stack.modified);

    file(u"Docs/d.txt"_s);
    h.dialogs.clear();
    h.dialogs.chooseFolder(docs);
    h.dialogs.answer(u"1"_s);
    h.dialogs.answer(QString());
    // Three files are linked by now, so one note is added and the earlier ones are not doubled.
    press(Qt::Key_F6, Qt::AltModifier);
    EXPECT_EQ(h.titles(), (QStringList{u"d"_s, u"c"_s, u"a"_s, u"Old"_s}));
}

TEST_F(LinkMaintenanceCommandsTest, readFolder_filterAndNoSubfolders_cancelChangesNothing)
{
    file(u"Docs/a.txt"_s);
    file(u"Docs/b.jpg"_s);
    file(u"Docs/Sub/c.jpg"_s);
    const QString docs = outside.file(u"Docs/"_s);
    TForm1 &f = start({u"Old#"_s});
    h.dialogs.chooseFolder(docs);
    h.dialogs.answer(u"2"_s);
    // The filter is in capitals and still fits b.jpg. c.jpg would fit too, but lies in the
    // subfolder that the answer before left out.
    h.dialogs.answer(u"*.JPG"_s);
    press(Qt::Key_F6, Qt::AltModifier);
    EXPECT_EQ(h.titles(), (QStringList{u"b"_s, u"Old"_s}));
    EXPECT_EQ(f.linkMaintenanceCommands->LastFileFilter, u"*.JPG"_s);

    // the next run offers the filter and the folder again; Esc ends it
    h.dialogs.clear();
    h.dialogs.chooseFolder(docs);
    h.dialogs.answer(u"1"_s);
    // Cancelling at the last question must end the run before anything is read, although the
    // earlier questions were answered.
    h.dialogs.answer(kCancelledInput);
    press(Qt::Key_F6, Qt::AltModifier);
    // The filter of the first run is offered as the default.
    EXPECT_EQ(h.dialogs.shown.last().defaultText, u"*.JPG"_s);
    EXPECT_EQ(h.titles(), (QStringList{u"b"_s, u"Old"_s}));
}

// ---------------------------------------------------------------- check files

TEST_F(LinkMaintenanceCommandsTest, shiftF9_allStacks_skipsHeadlines_writesTheUnlinkedFilesNote)
{
    const QString a = file(u"Docs/a.txt"_s);
    const QString b = file(u"Docs/b.jpg"_s);
    const QString c = file(u"Docs/Sub/c.txt"_s);
    file(u"Docs/.skip.txt"_s);
    const QString docs = outside.file(u"Docs/"_s);
    // a.txt is linked in the open stack, with FILE in capitals, and b.jpg in another one. The link
    // to c.txt stands under a headline and does not count, so c.txt is the one unlinked file.
    TForm1 &f = start({u"Home note#FILE:"_s + a + u"#"_s}, {u"Other note#file:"_s + b + u"#"_s},
                      {u"Headline note#file:"_s + c + u"#"_s});
    h.dialogs.chooseFolder(docs);
    h.dialogs.answer(u"1"_s);
    h.dialogs.answer(u"1"_s); // all stacks
    h.dialogs.answer(QString());
    press(Qt::Key_F9, Qt::ShiftModifier);
    EXPECT_EQ(messages(), (QStringList{kAskSubfolders, kAskAllStacks, kAskFileFilter}));
    // The report goes on top of the open stack: its title starts with the number of files found,
    // then come an empty line and the plain paths.
    EXPECT_EQ(f.stack.NoteLines.at(0),
              u"1 - unlinked files in all stacks - 16.12.2026 - 09:00"_s + kDel + kDel + c + kDel);

    h.dialogs.clear();
    h.dialogs.chooseFolder(docs);
    h.dialogs.answer(u"1"_s);
    h.dialogs.answer(u"2"_s); // this stack
    h.dialogs.answer(QString());
    press(Qt::Key_F9, Qt::ShiftModifier);
    // Limited to this stack, b.jpg is unlinked as well. The first report names c.txt too, but
    // without "file:", so it does not make the file linked.
    EXPECT_EQ(f.stack.NoteLines.at(0), u"2 - unlinked files in this stack - 16.12.2026 - 09:00"_s + kDel + kDel + b
                                           + kDel + c + kDel);
    // The second report is a new note and does not replace the first: two reports and the original
    // note.
    EXPECT_EQ(h.titles().size(), 3);
}

// ---------------------------------------------------------------- update file link

TEST_F(LinkMaintenanceCommandsTest, ctrlF11_writesTheFilesDateAndSize_noteWithoutStampsStays)
{
    // A size that is no whole number of kilobytes, 1.5 times 1024 bytes. The expected text comes
    // from ShortFileSize, so it follows that function's rounding.
    const QString doc = file(u"doc.txt"_s, QByteArray(1536, 'x'));
    // Three forms: both stamps, a date at the very end without closing bracket or line end, and a
    // link without stamps.
    TForm1 &f = start({u"Stamped#file:"_s + doc + u"#^{01.01.2020\t^\u00B01K}#"_s,
                       u"At the end#file:"_s + doc + u" ^{01.01.2020"_s, u"Bare#file:"_s + doc + u"#"_s});
    selectNote(0);
    press(Qt::Key_F11, Qt::ControlModifier);
    EXPECT_EQ(f.stack.NoteLines.at(0),
              line(u"Stamped#file:"_s + doc + u"#^{01.06.2024\t^\u00B0"_s + ShortFileSize(1536) + u"}#"_s));
    EXPECT_TRUE(f.stack.modified);
    // The open note must be renewed in the editor too, or the old stamp would still be on view.
    EXPECT_TRUE(f.TnTRichEditURL1->toPlainText().contains(u"^{01.06.2024"_s));

    selectNote(1);
    press(Qt::Key_F11, Qt::ControlModifier);
    // The date alone is replaced; no size and no bracket are added where the note had none.
    EXPECT_EQ(f.stack.NoteLines.at(1), u"At the end"_s + kDel + u"file:"_s + doc + u" ^{01.06.2024"_s);

    selectNote(2);
    const QString bare = f.stack.NoteLines.at(2);
    press(Qt::Key_F11, Qt::ControlModifier);
    EXPECT_EQ(f.stack.NoteLines.at(2), bare);
    // No message in any of the three cases, not even where there was nothing to renew.
    EXPECT_TRUE(h.dialogs.shown.isEmpty());
}

// ---------------------------------------------------------------- files to batch

TEST_F(LinkMaintenanceCommandsTest, shiftF5_threeLinksSecondMissing_writesOne_namesTheMissing_countShows)
{
    const QString a = file(u"Docs/a.txt"_s);
    const QString c = file(u"Docs/c.txt"_s);
    const QString missing = outside.file(u"Docs/b.txt"_s);
    const QString target = outside.file(u"Backup/"_s);
    QDir().mkpath(target);
    // The missing file is the middle link of the first note, so the test can tell skipping it from
    // stopping there.
    TForm1 &f = start({u"Three#file:"_s + a + u" file:"_s + missing + u" file:"_s + c + u"#"_s,
                       u"Two#file:"_s + c + u"#file:"_s + a + u"#"_s});
    // Without a list file the count is empty and the copier cannot be started.
    EXPECT_EQ(batchCaption(), QString());
    EXPECT_FALSE(startEnabled());
    selectNote(0);
    h.dialogs.chooseFolder(target);
    h.dialogs.answer(u"2"_s); // only the files
    h.dialogs.answer(u"1"_s);
    press(Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_EQ(messages(), (QStringList{kAskStructure, u"Copy only the file(s) to folder:\r\n\r\n"_s + target + u" ?"_s,
                                       u"File not found !  -  Link correct ?\r\n\r\n"_s + missing}));
    EXPECT_EQ(h.dialogs.shown.last().kind, kError);
    // The links before the missing one are kept and those after it are not: a.txt is in the list,
    // c.txt is not.
    EXPECT_EQ(readBytes(batchList()), (a + u'|' + target + u"\r\n"_s).toUtf8());
    EXPECT_EQ(batchCaption(), u"1"_s);
    EXPECT_TRUE(startEnabled());

    // two links, in their order; the structure answer is offered again
    h.dialogs.clear();
    selectNote(1);
    h.dialogs.chooseFolder(target);
    h.dialogs.answer(u"2"_s);
    h.dialogs.answer(u"1"_s);
    press(Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_EQ(h.dialogs.shown.first().defaultText, u"2"_s);
    // New lines go behind the old one, in the order of the links within the note: first c.txt,
    // then a.txt.
    EXPECT_EQ(readBytes(batchList()),
              (a + u'|' + target + u"\r\n"_s + c + u'|' + target + u"\r\n"_s + a + u'|' + target + u"\r\n"_s).toUtf8());
    EXPECT_EQ(batchCaption(), u"3"_s);
    // The chosen target is stored under the key that the copy commands on a clicked link use as
    // well.
    EXPECT_EQ(f.settings.text(u"Local"_s, u"cpy"_s), target);
}

TEST_F(LinkMaintenanceCommandsTest, filesToBatch_groupWarningNo_writesNothing_optionStaysOn_yesWritesAll)
{
    const QString a = file(u"a.txt"_s);
    const QString b = file(u"b.txt"_s);
    const QString target = outside.file(u"T/"_s);
    QDir().mkpath(target);
    TForm1 &f = start({u"A#file:"_s + a + u"#"_s, u"B#file:"_s + b + u"#"_s});
    selectNote(0);
    // Turns Group on, which makes the next command work on the notes of the whole list and not
    // just on the selected one.
    press(Qt::Key_F9, Qt::NoModifier); // Group
    ASSERT_TRUE(f.filter.group);
    h.dialogs.chooseFolder(target);
    h.dialogs.answer(u"2"_s);
    h.dialogs.answer(u"1"_s);
    // A fourth answer is needed because the warning comes after the target has been confirmed.
    h.dialogs.answer(u"2"_s); // the Group warning
    press(Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_EQ(h.dialogs.lastKind(), kWarningYesNo);
    EXPECT_EQ(h.dialogs.lastText(),
              u"Warning: option  'Group'  is enabled !\r\n\r\nWrite linked files to batch file from  A L L  notes in filter/stack ?"_s);
    EXPECT_FALSE(QFile::exists(batchList()));
    // Saying No leaves the option as the user set it, in the filter as well as in the menu.
    EXPECT_TRUE(f.filter.group);
    EXPECT_TRUE(f.action(u"miGruppe"_s)->isChecked());

    h.dialogs.chooseFolder(target);
    h.dialogs.answer(u"2"_s);
    h.dialogs.answer(u"1"_s);
    h.dialogs.answer(u"1"_s);
    press(Qt::Key_F5, Qt::ShiftModifier);
    // from the last row up to the first
    EXPECT_EQ(readBytes(batchList()), (b + u'|' + target + u"\r\n"_s + a + u'|' + target + u"\r\n"_s).toUtf8());
    // A completed run turns Group off, so the next command is back to one note; the panel in the
    // status bar is emptied with it.
    EXPECT_FALSE(f.filter.group);
    EXPECT_EQ(h.panel(8), QString());
    EXPECT_EQ(batchCaption(), u"2"_s);
}

TEST_F(LinkMaintenanceCommandsTest, filesToBatch_refusedWhileTheCopierRuns_noLinkNothingHappens)
{
    const QString a = file(u"a.txt"_s);
    start({u"A#file:"_s + a + u"#"_s, u"plain#"_s});
    selectNote(1);
    press(Qt::Key_F5, Qt::ShiftModifier);
    // A note without a link ends the command silently, before the folder is asked for.
    EXPECT_TRUE(h.dialogs.shown.isEmpty());
    selectNote(0);
    // The list must not change while the copier works on it, so the command stops before its first
    // question.
    h.platform.runningProcesses.insert(u"folcopy"_s);
    press(Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_EQ(messages(),
              QStringList{u"'Folcopy.exe'  is running !\r\n\r\nPlease wait until the batch is finished ..."_s});
    EXPECT_FALSE(QFile::exists(batchList()));
}

TEST_F(LinkMaintenanceCommandsTest, ctrlAltB_copierMissing_saysSo_presentStartsItWithoutArguments)
{
    // Two lines left from earlier. They are there before the start, so the count has to be right
    // from the first moment.
    writeBytes(h.home() + u"Folcopy.fvl"_s, "/a.txt|/t/\r\n/b.txt|/t/\r\n");
    TForm1 &f = start({u"A#"_s});
    EXPECT_EQ(batchCaption(), u"2"_s);
    ASSERT_TRUE(startEnabled());
    // Points the command to a file that does not exist. The message gives the plain name of the
    // copier, not this path.
    f.batchCommands->copierPath = h.home() + u"no-such-folcopy"_s;
    press(Qt::Key_B, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(messages(), QStringList{u"'folcopy'  not found !"_s});
    EXPECT_TRUE(h.platform.started.isEmpty());

    f.batchCommands->copierPath = h.home() + u"folcopy"_s;
    writeBytes(f.batchCommands->copierPath, "#!/bin/sh\n");
    press(Qt::Key_B, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_EQ(h.platform.started.size(), 1);
    EXPECT_EQ(h.platform.started.first().program, h.home() + u"folcopy"_s);
    // The copier gets no list as an argument; it is started in the program folder, where the list
    // lies.
    EXPECT_TRUE(h.platform.started.first().arguments.isEmpty());
    EXPECT_EQ(h.platform.started.first().workingFolder, h.home());
}

// A name with blanks, letters beyond ASCII and quotes: from the link through
// the batch list and the copier to a copy of the same name; then the list is
// gone and the notes list clears the count.
TEST_F(LinkMaintenanceCommandsTest, oddFileName_travelsThroughTheBatchAndTheCopier_countClearedAfterwards)
{
    // Accented, Hebrew and Cyrillic letters test the encoding at each stage, and the quotes and
    // blanks test the splitting of the link and of the list line.
    const QString name = u"Caf\u00E9 \"d'\u00E9t\u00E9\" \u05E9\u05DC\u05D5\u05DD \u041C\u043E\u0441\u043A\u0432\u0430.txt"_s;
    const QString source = file(u"Docs/"_s + name, "contents");
    const QString target = outside.file(u"Copies/"_s);
    QDir().mkpath(target);
    // the link as the program writes it: blanks as blank markers
    const QString link = WriteFileLink(source, LinkFolders(), LinkMarkers());
    // A plain blank would end the link too early.
    EXPECT_FALSE(link.contains(u' '));
    TForm1 &f = start({u"Odd#"_s + link + u"#"_s});
    selectNote(0);
    h.dialogs.chooseFolder(target);
    h.dialogs.answer(u"2"_s);
    h.dialogs.answer(u"1"_s);
    press(Qt::Key_F5, Qt::ShiftModifier);
    // Two questions and no third message: the link was read back to a file that exists.
    ASSERT_EQ(messages().size(), 2) << qPrintable(messages().join(u'\n'));
    EXPECT_EQ(batchCaption(), u"1"_s);

    // the user works in the editor meanwhile
    f.TnTRichEditURL1->setFocus();
    QApplication::processEvents();
    // the batch copier over the same program folder, its Copy pressed
    {
        // The inner block destroys the copier's window before the main window is used again.
        folcopy::TForm1 copier(h.home());
        copier.show();
        EXPECT_EQ(copier.entryCount(), 1);
        QApplication::setActiveWindow(&copier);
        QSignalSpy clicked(copier.Button1, &QPushButton::clicked);
        // The click follows with a short delay, so the spy has to wait for it before the results
        // are checked.
        QTest::keyClick(&copier, Qt::Key_C, Qt::AltModifier);
        // the button shows itself pressed for a moment before its click
        ASSERT_TRUE(clicked.wait(5000));
        EXPECT_FALSE(copier.isVisible());
    }
    EXPECT_EQ(readBytes(target + name), "contents");
    // After the copy the list is gone and its backup remains.
    EXPECT_FALSE(QFile::exists(batchList()));
    EXPECT_TRUE(QFile::exists(h.home() + u"Folcopy.bak"_s));

    QApplication::setActiveWindow(&f);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), f.TnTRichEditURL1);
    // The file is gone but the count still shows 1: coming back to the window with the focus in
    // the editor does not read the list again.
    EXPECT_EQ(batchCaption(), u"1"_s);
    // It is the focus on the notes list that refreshes the count and disables the start.
    f.VST1->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(batchCaption(), QString());
    EXPECT_FALSE(startEnabled());
}

// With the Group option the lines of all notes are added to what the list held,
// in one write; a missing file ends only its own note.
TEST_F(LinkMaintenanceCommandsTest, filesToBatch_group_keepsEarlierLines_missingFileEndsOnlyItsNote)
{
    const QString a = file(u"a.txt"_s);
    const QString c = file(u"c.txt"_s);
    const QString missing = outside.file(u"gone.txt"_s);
    const QString target = outside.file(u"T/"_s);
    QDir().mkpath(target);
    // In the second note the missing file comes first and a.txt follows, so a.txt would be listed
    // twice if that note went on.
    TForm1 &f = start({u"A#file:"_s + a + u"#"_s, u"B#file:"_s + missing + u" file:"_s + a + u"#"_s,
                       u"C#file:"_s + c + u"#"_s});
    // The list exists before the run, so writing it anew without its old line would be noticed.
    writeBytes(batchList(), "/earlier/file.txt|/earlier/\r\n");
    selectNote(0);
    press(Qt::Key_F9, Qt::NoModifier); // Group
    h.dialogs.chooseFolder(target);
    h.dialogs.answer(u"2"_s);
    h.dialogs.answer(u"1"_s);
    h.dialogs.answer(u"1"_s); // the Group warning
    press(Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_EQ(h.dialogs.lastText(), u"File not found !  -  Link correct ?\r\n\r\n"_s + missing);
    // The old line stays first. The rows are then taken from the last to the first: c.txt, nothing
    // from the second note, and a.txt from the first, which makes three lines.
    EXPECT_EQ(readBytes(batchList()),
              (u"/earlier/file.txt|/earlier/\r\n"_s + c + u'|' + target + u"\r\n"_s + a + u'|' + target + u"\r\n"_s)
                  .toUtf8());
    EXPECT_EQ(batchCaption(), u"3"_s);
    // The missing file does not count as a refusal, so Group is turned off as after a full run.
    EXPECT_FALSE(f.filter.group);
}
