// The pickers through the real main window: the picker list and its window, the
// calendar, the file and folder link pickers, the clipboard history with its
// window and the editor's cut, copy and paste.
#include "app/ModalWindow.h"
#include "editor/ui/PickerCommands.h"
#include "editor/ui/TForm5.h"
#include "editor/ui/TForm6.h"
#include "lists/ListFile.h"
#include "lists/ui/TForm3.h"
#include "lists/ui/TForm7.h"
#include "support/MainWindowHarness.h"

#include <QAction>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;
using namespace Qt::StringLiterals;

namespace {

// The stored form of a line break, which lets a text of several lines fit into one line of a list
// or stack file.
const QString kDel = QString(QChar(0x7F));

// Each test writes its list files, starts the main window and then drives it with keys, clicks and
// menu actions. The widget that has the focus when a picker opens decides where the picked text
// goes, so tests set the focus before they trigger one. The expected dates rely on the harness
// running on 16.12.2026.
class PickerCommandsTest : public ::testing::Test {
protected:
    // The clipboard belongs to the whole process, so a text left by one test would otherwise still
    // be there in the next.
    void SetUp() override { QGuiApplication::clipboard()->clear(); }

    // Writes the ini file and the Home stack before the program starts. Other files a test needs
    // must be written before this call if the start is to find them. Activating the window and
    // handling the events lets later focus changes take effect.
    TForm1 &startWith(const QStringList &notes, const QString &ini = QString())
    {
        h.notFirstRun(ini);
        h.writeStack(u"Home"_s, notes);
        TForm1 &f = h.start();
        f.activateWindow();
        QApplication::processEvents();
        return f;
    }
    QString pickerPath() const { return h.data() + u"Picker.fvl"_s; }
    QString clipboardPath() const { return h.home() + u"Clipboard.fvl"_s; }
    void writePicker(const QStringList &lines) { writeBytes(pickerPath(), stackBytes(lines)); }
    QString editorText() const { return h.form->TnTRichEditURL1->text(); }
    // The main window active again (as after a modal window closed), the focus on w.
    static void focus(TForm1 &f, QWidget *w)
    {
        QApplication::setActiveWindow(&f);
        w->setFocus();
        QApplication::processEvents();
    }
    // The click gives the editor the focus but also puts the caret where it lands. Tests that
    // depend on the position call caretToEnd or selectInEditor afterwards.
    void clickEditor(TForm1 &f)
    {
        QApplication::setActiveWindow(&f);
        QTest::mouseClick(f.TnTRichEditURL1->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 60));
        QApplication::processEvents();
    }
    void caretToEnd(TForm1 &f)
    {
        QTextCursor c = f.TnTRichEditURL1->textCursor();
        c.movePosition(QTextCursor::End);
        f.TnTRichEditURL1->setTextCursor(c);
    }
    // The first call sets the anchor and the second moves only the caret. With from equal to to
    // there is no selection, just a caret at that position.
    void selectInEditor(TForm1 &f, int from, int to)
    {
        QTextCursor c = f.TnTRichEditURL1->textCursor();
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        f.TnTRichEditURL1->setTextCursor(c);
    }
    // Opens the picker, selects row and presses Enter; returns the caption.
    QString pickRow(TForm1 &f, int row)
    {
        QString caption;
        // The handler must be set before the trigger, because the picker is modal: trigger returns
        // only after the window has closed, and by then the handler has filled caption.
        whenShown<TForm6>([&](TForm6 &w) {
            caption = w.windowTitle();
            w.TntListView1->setCurrentRow(row);
            QTest::keyClick(w.TntListView1, Qt::Key_Return);
        });
        f.trigger(u"Picker1"_s);
        return caption;
    }
    // The history keeps a fixed number of slots, so the unused ones are left out here.
    QStringList history() const { return h.form->pickerCommands->history.nonEmpty(); }
    // Appends text to the note, selects exactly that piece and copies it with Ctrl+C. The note
    // grows with each call, while the clipboard gets only the new text.
    void copyInEditor(TForm1 &f, const QString &text)
    {
        f.TnTRichEditURL1->setFocus();
        QTextCursor c = f.TnTRichEditURL1->textCursor();
        c.movePosition(QTextCursor::End);
        const int from = c.position();
        c.insertText(text);
        // insertText leaves the caret behind the new text, so the selection is set up again from
        // the remembered start.
        c.setPosition(from);
        c.setPosition(from + int(text.size()), QTextCursor::KeepAnchor);
        f.TnTRichEditURL1->setTextCursor(c);
        QTest::keyClick(f.TnTRichEditURL1, Qt::Key_C, Qt::ControlModifier);
    }

    MainWindowHarness h;
};

} // namespace

TEST_F(PickerCommandsTest, pickedEntry_deliversTheTextAfterTheTildeWithPlaceholdersExpanded)
{
    // The comment line takes no row in the picker, so the entry "Two" is row 2 although it is the
    // fourth line of the file. Only the first tilde separates label and text: "second~x" keeps its
    // own.
    writePicker({u"Greeting~Dear {{dd.mm.yyyy}}"_s, u"Whole entry, no label"_s, u"; hidden comment"_s,
                 u"Two~first"_s + kDel + u"second~x"_s});
    struct Case {
        int row;
        QString inserted;
    };
    const Case cases[] = {{0, u"Dear 16.12.2026"_s}, {1, u"Whole entry, no label"_s}, {2, u"first\nsecond~x"_s}};
    TForm1 &f = startWith({u"Note"_s});
    for (const Case &c : cases) {
        clickEditor(f);
        caretToEnd(f);
        // The note keeps growing from case to case, so each result is compared with the text just
        // before the pick.
        const QString before = editorText();
        EXPECT_EQ(pickRow(f, c.row), u"Picker - to Cursor"_s);
        EXPECT_EQ(editorText(), before + c.inserted) << c.row;
    }
    EXPECT_TRUE(f.editor.EditorChanged);
    EXPECT_TRUE(h.panel(3).endsWith(u" *"_s)) << h.panel(3).toStdString();
    // Moving the focus out of the editor writes its text back to the stack; the stored line can be
    // checked only after this.
    focus(f, f.VST1);
    EXPECT_EQ(f.stack.NoteLines.at(0),
              u"NoteDear 16.12.2026Whole entry, no labelfirst"_s + kDel + u"second~x"_s + kDel)
        << f.stack.NoteLines.at(0).toStdString();
}

TEST_F(PickerCommandsTest, overwriteMode_replacesAsManyCharactersAsThePickedText)
{
    writePicker({u"Word~ABC"_s});
    TForm1 &f = startWith({u"123456"_s});
    clickEditor(f);
    // An empty selection puts the caret after "1". The three picked characters then replace "234",
    // and "56" stays.
    selectInEditor(f, 1, 1);
    f.editor.InsertModeText = u"OVR"_s;
    pickRow(f, 0);
    EXPECT_EQ(editorText(), u"1ABC56"_s);
}

TEST_F(PickerCommandsTest, withoutPickerFile_defaultRowsGoToTheSearchBoxOrTheClipboard)
{
    TForm1 &f = startWith({u"Note"_s});
    focus(f, f.TntComboBox2);
    // Row 1 of the default list has no tilde, so the whole entry is delivered with its date filled
    // in.
    EXPECT_EQ(pickRow(f, 1), u"Picker - to Cursor"_s);
    EXPECT_EQ(f.TntComboBox2->currentText(), u"zurich, 16.12.2026"_s); // the search box writes lower case

    focus(f, f.VST1);
    // In the default list the comment does take a row, so the counter entry is row 3. The running
    // counter goes from 0 to 1, which gives "1x". With the focus on the tree there is no text
    // field to fill, so the text goes to the clipboard and also into the history.
    EXPECT_EQ(pickRow(f, 3), u"Picker - to Clipboard"_s);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"1x"_s);
    EXPECT_EQ(history(), QStringList{u"1x"_s});
    EXPECT_EQ(editorText(), u"Note"_s);

    // the default list is written at the end, each row trimmed
    h.exit();
    EXPECT_EQ(readBytes(pickerPath()),
              stackBytes({u"Time~at {{hh:nn}}"_s, u"Zurich, {{dd.mm.yyyy}}"_s, u"; comment"_s, u"No.~{{0}}x"_s}));
}

TEST_F(PickerCommandsTest, rowsMovedAndDeleted_areWrittenAtTheEndAndEscDeliversNothing)
{
    writePicker({u"A~a"_s, u"B~b"_s, u"C~c"_s});
    TForm1 &f = startWith({u"Note"_s});
    clickEditor(f);
    bool seen = false;
    whenShown<TForm6>(
        [&](TForm6 &w) {
            w.TntListView1->setCurrentRow(0);
            // Alt+Down swaps the row with the one below, and the selection moves along with it.
            QTest::keyClick(w.TntListView1, Qt::Key_Down, Qt::AltModifier); // B A C
            EXPECT_EQ(w.TntListView1->currentRow(), 1);
            w.TntListView1->setCurrentRow(2);
            // The answer has to be waiting before Delete is pressed, because the question is asked
            // while that key is handled. "1" confirms and "2" declines.
            h.dialogs.answer(u"1"_s);
            QTest::keyClick(w.TntListView1, Qt::Key_Delete); // B A
            // The deleted row was the last one, so the selection falls back to the new last row.
            EXPECT_EQ(w.TntListView1->currentRow(), 1);
            w.TntListView1->setCurrentRow(0);
            QTest::keyClick(w.TntListView1, Qt::Key_Up, Qt::AltModifier); // nothing at the top
            QTest::keyClick(w.TntListView1, Qt::Key_Escape);
        },
        &seen);
    f.trigger(u"Picker1"_s);
    // Without this check the test could pass with the window never opened, since the expectations
    // in the handler would then not run at all.
    ASSERT_TRUE(seen);
    EXPECT_EQ(h.dialogs.lastText(), u"Delete entry ?"_s);
    EXPECT_EQ(editorText(), u"Note"_s);
    // Moves and deletions stay in memory while the program runs; the file gets them at exit, even
    // though the window was left with Esc.
    EXPECT_EQ(readBytes(pickerPath()), stackBytes({u"A~a"_s, u"B~b"_s, u"C~c"_s})); // not yet
    h.exit();
    EXPECT_EQ(readBytes(pickerPath()), stackBytes({u"B~b"_s, u"A~a"_s}));
}

TEST_F(PickerCommandsTest, deleteAnswerNo_keepsTheRowAndTheFile)
{
    writePicker({u"A~a"_s, u"B~b"_s});
    TForm1 &f = startWith({u"Note"_s});
    whenShown<TForm6>([&](TForm6 &w) {
        // "2" declines the deletion, so both rows must still be there.
        h.dialogs.answer(u"2"_s);
        QTest::keyClick(w.TntListView1, Qt::Key_Delete);
        EXPECT_EQ(w.TntListView1->count(), 2);
        // Closes the modal window; the trigger below would not return otherwise.
        w.reject();
    });
    f.trigger(u"Picker1"_s);
    h.exit();
    EXPECT_EQ(readBytes(pickerPath()), stackBytes({u"A~a"_s, u"B~b"_s}));
}

TEST_F(PickerCommandsTest, textToPicker_addsTheSelectionWithoutBookmarkAndWithTodayAsPlaceholder)
{
    writePicker({u"Old~o"_s});
    TForm1 &f = startWith({u"+Meet 16.12.2026"_s + kDel + u"room 4"_s});
    clickEditor(f);
    // The selection covers the whole note including the "+" at its start, which marks a bookmark
    // and must not get into the picker entry.
    selectInEditor(f, 0, int(editorText().size()));
    // Declines the offer to edit the list, so no further window opens.
    h.dialogs.answer(u"2"_s);
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(h.dialogs.lastText(), u"Text added to the picker !\r\n\r\nEdit now ?"_s);
    // An added text is written to the file at once, unlike moved or deleted rows, and goes in
    // front of the older entries. Today's date has become a placeholder.
    EXPECT_EQ(readBytes(pickerPath()), stackBytes({u"Meet {{dd.mm.yyyy}}"_s + kDel + u"room 4"_s, u"Old~o"_s}));
    // the new row is the first of the picker at once
    caretToEnd(f);
    // The entry has no tilde, so all of it is delivered, and the placeholder turns into today's
    // date again.
    pickRow(f, 0);
    EXPECT_TRUE(editorText().endsWith(u"room 4Meet 16.12.2026\nroom 4"_s)) << editorText().toStdString();
}

TEST_F(PickerCommandsTest, copy_fillsTheHistoryNewestFirstWithoutDuplicatesInAnyCase)
{
    TForm1 &f = startWith({u"Note"_s});
    clickEditor(f);
    copyInEditor(f, u"Alpha"_s);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"Alpha"_s);
    copyInEditor(f, u"beta"_s);
    copyInEditor(f, u"gamma"_s);
    EXPECT_EQ(history(), (QStringList{u"gamma"_s, u"beta"_s, u"Alpha"_s}));
    // The old "Alpha" is taken out and the new spelling goes to the top, so the history keeps its
    // length.
    copyInEditor(f, u"ALPHA"_s); // moves up, not added twice
    EXPECT_EQ(history(), (QStringList{u"ALPHA"_s, u"gamma"_s, u"beta"_s}));
    // A text that equals the newest entry leaves the history alone, including its spelling, yet
    // the clipboard itself gets the new spelling.
    copyInEditor(f, u"alpha"_s); // the same as the newest: unchanged
    EXPECT_EQ(history(), (QStringList{u"ALPHA"_s, u"gamma"_s, u"beta"_s}));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"alpha"_s);

    h.exit();
    // the entries only, without the empty slots of the history
    EXPECT_EQ(readBytes(clipboardPath()), stackBytes({u"ALPHA"_s, u"gamma"_s, u"beta"_s}));
    // copied texts are private to the user
    EXPECT_EQ(QFile::permissions(clipboardPath()) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());
}

TEST_F(PickerCommandsTest, historyIsReadAtStart_andIsKeptToItsSize)
{
    // The ini value cmx=5 sets the size of the history, so the five entries below fill it
    // completely.
    h.notFirstRun(u"[Local]\ncmx=5\n"_s);
    writeBytes(h.home() + u"Clipboard.fvl"_s, stackBytes({u"one"_s, u"two"_s, u"three"_s, u"four"_s, u"five"_s}));
    h.writeStack(u"Home"_s, {u"Note"_s});
    TForm1 &f = h.start();
    f.activateWindow();
    QApplication::processEvents();
    // The file lists the newest entry first, in the same order as the history in memory.
    EXPECT_EQ(history(), (QStringList{u"one"_s, u"two"_s, u"three"_s, u"four"_s, u"five"_s}));
    clickEditor(f);
    // The history becomes six, one, two, three, four; "five" falls out at the end.
    copyInEditor(f, u"six"_s); // the oldest is dropped
    // "Three" matches "three" in spite of the capital, so that entry is replaced and moved up, and
    // nothing else is dropped.
    copyInEditor(f, u"Three"_s);
    h.exit();
    EXPECT_EQ(readBytes(clipboardPath()), stackBytes({u"Three"_s, u"six"_s, u"one"_s, u"two"_s, u"four"_s}));
}

TEST_F(PickerCommandsTest, cutAndCopyAtTheNoteStart_leaveTheBookmarkMarkOut)
{
    TForm1 &f = startWith({u"+Title"_s});
    clickEditor(f);
    // Selects all six characters, "+" included. The cut still takes only the five of "Title" and
    // leaves the mark in the note.
    selectInEditor(f, 0, 6);
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"Title"_s);
    EXPECT_EQ(editorText(), u"+"_s);
    EXPECT_EQ(history(), QStringList{u"Title"_s});

    caretToEnd(f);
    // Pasting behind the remaining "+" restores the note.
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editorText(), u"+Title"_s);
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_A, Qt::ControlModifier);
    // Ctrl+A does select the mark; it is left out when cutting or copying, not when selecting.
    EXPECT_EQ(f.TnTRichEditURL1->textCursor().selectedText(), u"+Title"_s);
}

TEST_F(PickerCommandsTest, clipboardWindow_deliversToEditorSearchBoxOrClipboard)
{
    h.notFirstRun();
    writeBytes(h.home() + u"Clipboard.fvl"_s, stackBytes({u"line one"_s + kDel + u"line two"_s, u"plain"_s}));
    h.writeStack(u"Home"_s, {u"Note"_s});
    TForm1 &f = h.start();
    f.activateWindow();
    QApplication::processEvents();

    // Does for the clipboard window what pickRow does for the picker: chooses a row with Enter and
    // returns the caption, which names the destination.
    const auto choose = [&](int row) {
        QString caption;
        whenShown<TForm3>([&](TForm3 &w) {
            caption = w.windowTitle();
            w.TntListView1->setCurrentRow(row);
            QTest::keyClick(w.TntListView1, Qt::Key_Return);
        });
        f.trigger(u"miClipboard"_s);
        return caption;
    };
    clickEditor(f);
    caretToEnd(f);
    EXPECT_EQ(choose(0), u"Clipboard - to Cursor"_s);
    // The stored break becomes a real line break when the text is put into the editor.
    EXPECT_EQ(editorText(), u"Noteline one\nline two"_s);

    focus(f, f.TnTComboBox1);
    choose(0);
    // The search box holds a single line, so just the first line of the entry arrives there.
    EXPECT_EQ(f.TnTComboBox1->currentText(), u"line one"_s);

    focus(f, f.VST1);
    EXPECT_EQ(choose(1), u"Clipboard - to Clipboard"_s);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"plain"_s);
    // Delivering to the clipboard counts as a copy, so "plain" moves from second to first place.
    EXPECT_EQ(history(), (QStringList{u"plain"_s, u"line one"_s + kDel + u"line two"_s}));
}

TEST_F(PickerCommandsTest, clipboardWindowDelete_removesTheEntryFromTheFile)
{
    h.notFirstRun();
    writeBytes(h.home() + u"Clipboard.fvl"_s, stackBytes({u"a"_s, u"b"_s, u"c"_s}));
    h.writeStack(u"Home"_s, {u"Note"_s});
    TForm1 &f = h.start();
    whenShown<TForm3>([&](TForm3 &w) {
        w.TntListView1->setCurrentRow(1);
        h.dialogs.answer(u"1"_s);
        w.miDeleteClick();
        w.reject();
    });
    f.trigger(u"miClipboard"_s);
    // The history loses the entry at once, while the file is checked only after the exit has
    // written it.
    EXPECT_EQ(history(), (QStringList{u"a"_s, u"c"_s}));
    h.exit();
    EXPECT_EQ(readBytes(clipboardPath()), stackBytes({u"a"_s, u"c"_s}));
}

TEST_F(PickerCommandsTest, calendar_keysMoveTheDateAndEnterPicksIt)
{
    struct Case {
        QList<Qt::Key> keys;
        QString picked;
    };
    // Each case starts at 16.12.2026. Right and Down add 1 and 7 days, which gives the 24th; Left
    // and Up take off as many, which gives the 8th. PageUp and PageDown step by a month, Home and
    // End by a year: End once and Home twice end one year back, in 2025.
    const Case cases[] = {
        {{}, u"16.12.2026"_s},
        {{Qt::Key_Right, Qt::Key_Down}, u"24.12.2026"_s},
        {{Qt::Key_Left, Qt::Key_Up}, u"08.12.2026"_s},
        {{Qt::Key_PageDown, Qt::Key_PageDown}, u"16.02.2027"_s},
        {{Qt::Key_End, Qt::Key_Home, Qt::Key_Home}, u"16.12.2025"_s},
        {{Qt::Key_PageUp}, u"16.11.2026"_s},
    };
    TForm1 &f = startWith({u"x"_s});
    for (const Case &c : cases) {
        clickEditor(f);
        // Empties the editor in each round, so its text afterwards is the picked date alone.
        QTextCursor all = f.TnTRichEditURL1->textCursor();
        all.select(QTextCursor::Document);
        all.removeSelectedText();
        whenShown<TForm5>([&](TForm5 &w) {
            EXPECT_EQ(w.windowTitle(), u"Calendar - to Cursor"_s);
            // Keys go to the widget that really has the focus, which may be a child of the
            // calendar; the calendar itself is used only when nothing has the focus.
            QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : w.MonthCalendar1;
            for (Qt::Key key : c.keys)
                QTest::keyClick(target, key);
            QTest::keyClick(target, Qt::Key_Return);
        });
        f.trigger(u"miDatumPicker"_s);
        EXPECT_EQ(editorText(), c.picked);
    }
}

TEST_F(PickerCommandsTest, calendarEsc_picksNothing)
{
    TForm1 &f = startWith({u"Note"_s});
    clickEditor(f);
    whenShown<TForm5>([&](TForm5 &w) { QTest::keyClick(w.MonthCalendar1, Qt::Key_Escape); });
    f.trigger(u"miDatumPicker"_s);
    EXPECT_EQ(editorText(), u"Note"_s);
}

TEST_F(PickerCommandsTest, linkToFile_inFolderWithBlanks_writesTheBlankMarker)
{
    // The file must exist before the start. A file link uses the fourth template, in which %link%
    // becomes the link to the file and %fold% the one to its folder.
    writeBytes(h.data() + u"Templates.fvl"_s,
               stackBytes({u"*{{dd.mm.yyyy}} ~-------> (Shift+Ctrl+Q)"_s, u"<N>~-------> (Shift+Ctrl+A)"_s,
                           u"%name%~-------> (Alt+F6)"_s, u"[%link%]"_s + kDel + u"in %fold%~-------> (Alt+F)"_s,
                           u";----------------------> The first 4 templates are for internal use"_s}));
    TForm1 &f = startWith({u"Note "_s});
    const QString folder = h.home() + u"Files/My Docs/"_s;
    QDir().mkpath(folder);
    writeBytes(folder + u"a b.txt"_s, "x");
    clickEditor(f);
    caretToEnd(f);
    h.dialogs.chooseFile(folder + u"a b.txt"_s);
    f.trigger(u"miDateiPick"_s);
    // %files% stands for the Files folder under home. Each blank in the path becomes U+00B0,
    // because a link ends at the first blank.
    EXPECT_EQ(editorText(), u"Note [file:%files%My\u00B0Docs/a\u00B0b.txt]\nin file:%files%My\u00B0Docs/"_s)
        << editorText().toStdString();
    EXPECT_TRUE(f.editor.EditorChanged);
    // The folder of the chosen file is remembered, with its closing slash.
    EXPECT_EQ(f.pickerCommands->LastPickFolder, folder);
}

TEST_F(PickerCommandsTest, linkToFolder_getsTheTrailingSlashAndIsRemembered)
{
    TForm1 &f = startWith({u"Note "_s});
    // The path is passed without a slash at its end; both the link and the remembered folder must
    // gain one.
    const QString folder = h.data() + u"Sub Dir"_s;
    QDir().mkpath(folder);
    clickEditor(f);
    caretToEnd(f);
    h.dialogs.chooseFolder(folder);
    f.trigger(u"miFolderPick"_s);
    EXPECT_EQ(editorText(), u"Note file:%data%Sub\u00B0Dir/"_s);
    EXPECT_EQ(f.pickerCommands->LastPickFolder, folder + u"/"_s);
}

TEST_F(PickerCommandsTest, linkPickerCancelled_insertsNothing)
{
    TForm1 &f = startWith({u"Note"_s});
    clickEditor(f);
    // An empty path is what a cancelled dialog returns, here for the file and below for the
    // folder.
    h.dialogs.chooseFile(QString());
    f.trigger(u"miDateiPick"_s);
    h.dialogs.chooseFolder(QString());
    f.trigger(u"miFolderPick"_s);
    EXPECT_EQ(editorText(), u"Note"_s);
    // Cancelling must not mark the note as changed either.
    EXPECT_FALSE(f.editor.EditorChanged);
}

TEST_F(PickerCommandsTest, listEditor_getsTheMovedRowsAndItsSavedListIsWhatThePickerShows)
{
    writePicker({u"A~a"_s, u"B~b"_s});
    TForm1 &f = startWith({u"Note"_s});
    // The moved row is not in the file yet, so the list editor opened next can show the new order
    // only if it gets it from memory.
    whenShown<TForm6>([&](TForm6 &w) {
        w.TntListView1->setCurrentRow(0);
        QTest::keyClick(w.TntListView1, Qt::Key_Down, Qt::AltModifier);
        w.reject();
    });
    f.trigger(u"Picker1"_s);

    QString shown;
    whenShown<TForm7>([&](TForm7 &w) {
        shown = w.textArea()->toPlainText();
        // Adds a third line at the end of the list. Esc then asks whether to save, and "1" says
        // yes.
        w.textArea()->moveCursor(QTextCursor::End);
        QTest::keyClick(w.textArea(), Qt::Key_Return);
        QTest::keyClicks(w.textArea(), u"C~c"_s);
        h.dialogs.answer(u"1"_s);
        QTest::keyClick(w.textArea(), Qt::Key_Escape);
    });
    f.trigger(u"miEditPick"_s);
    EXPECT_EQ(shown, u"B~b\nA~a"_s);

    // The picker is opened again to show that it uses the saved list without a restart.
    QStringList rows;
    whenShown<TForm6>([&](TForm6 &w) {
        rows = w.rows();
        w.reject();
    });
    f.trigger(u"Picker1"_s);
    EXPECT_EQ(rows, (QStringList{u"B~b"_s, u"A~a"_s, u"C~c"_s}));
}

TEST_F(PickerCommandsTest, readOnlyNote_takesNoPickedText)
{
    writePicker({u"Word~ABC"_s});
    TForm1 &f = startWith({u"Note"_s});
    f.trigger(u"miReadOnly"_s);
    clickEditor(f);
    // If the note were still writable, the rest of the test would say nothing about read-only
    // notes.
    ASSERT_TRUE(f.TnTRichEditURL1->isReadOnly());
    pickRow(f, 0);
    EXPECT_EQ(editorText(), u"Note"_s);
    EXPECT_FALSE(f.editor.EditorChanged);
}

TEST_F(PickerCommandsTest, lastRowDeleted_enterDoesNothingAndTheEmptyListIsWritten)
{
    writePicker({u"Only~o"_s});
    TForm1 &f = startWith({u"Note"_s});
    clickEditor(f);
    bool stillOpen = false;
    whenShown<TForm6>([&](TForm6 &w) {
        h.dialogs.answer(u"1"_s);
        QTest::keyClick(w.TntListView1, Qt::Key_Delete);
        QTest::keyClick(w.TntListView1, Qt::Key_Return);
        // Has to be read before reject() closes the window. With no row left, Enter must neither
        // pick anything nor close the picker.
        stillOpen = w.isVisible();
        w.reject();
    });
    f.trigger(u"Picker1"_s);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(editorText(), u"Note"_s);
    h.exit();
    QStringList lines;
    ASSERT_TRUE(ReadUnicodeList(pickerPath(), lines));
    // An empty list may be read back as no lines or as one empty line; both count as empty.
    EXPECT_TRUE(lines.isEmpty() || lines == QStringList{QString()}) << lines.join(u'|').toStdString();
}
