// The editor's text commands through the real main window, each reached by its
// key in the focused editor: the case cycle, the line commands, join, sort, sum,
// URL encoding, "Field", "Last selected text", the links to the note, and
// `PopupMenu0`. After each change one Ctrl+Z gives back the text before it.
#include "editor/TextEdits.h"
#include "editor/ui/PickerCommands.h"
#include "editor/ui/TextCommands.h"
#include "support/MainWindowHarness.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;
using namespace Qt::StringLiterals;

namespace {

// The line break within a stored note, where the editor's text has '\n'.
const QString kDel = QString(QChar(0x7F));

// A note whose lines are the editor's lines.
QString noteOf(const QString &editorText)
{
    // QString::replace changes the string it is called on, hence the copy.
    return QString(editorText).replace(u'\n', kDel);
}

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
// The keys must agree with the shortcuts of the main window's actions: after a change there, the
// tests below would press a key that runs something else or nothing.
const Key kCase{Qt::Key_K, Qt::ControlModifier};
const Key kDeleteLine{Qt::Key_Y, Qt::ControlModifier};
const Key kDuplicateLine{Qt::Key_L, Qt::ControlModifier};
const Key kLineUp{Qt::Key_Up, Qt::AltModifier};
const Key kLineDown{Qt::Key_Down, Qt::AltModifier};
const Key kJoin{Qt::Key_J, Qt::ControlModifier};
const Key kSort{Qt::Key_O, Qt::ControlModifier};
const Key kSum{Qt::Key_B, Qt::ControlModifier};
const Key kUrl{Qt::Key_U, Qt::AltModifier};
const Key kLastSelected{Qt::Key_L, Qt::AltModifier};
const Key kField{Qt::Key_Tab, Qt::ControlModifier};
const Key kHyperlink{Qt::Key_H, Qt::ControlModifier};
const Key kTitleLink{Qt::Key_I, Qt::ControlModifier};
const Key kUndo{Qt::Key_Z, Qt::ControlModifier};

// A test calls editing() to get a focused editor with a known text, sets the caret or a range with
// select(), and presses the command's key. The helpers reach the window through h.form, so
// editing() has to come first.
class TextCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clipboard is shared by the whole process. Clearing it keeps a text copied by an
        // earlier test from satisfying a check in this one.
        QGuiApplication::clipboard()->clear();
        h.notFirstRun();
    }

    // The stack "Home" with one note showing text; the editor has the focus.
    TForm1 &editing(const QString &content, const QString &stack = u"Home"_s)
    {
        // The note is written without a kDel at its end, so the editor shows exactly content, with
        // no line break added. A stack other than "Home" is opened by handing its path to the
        // start.
        h.writeStack(stack, {noteOf(content)});
        TForm1 &f = stack == u"Home"_s ? h.start() : h.start({h.data() + stack + u".fvs"_s});
        f.activateWindow();
        QApplication::processEvents();
        clickEditor();
        // EXPECT rather than ASSERT, because googletest's ASSERT macros cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(f.TnTRichEditURL1->hasFocus());
        EXPECT_EQ(text(), content);
        return f;
    }
    void clickEditor()
    {
        // The window must be active for the click to give the editor the focus, also after another
        // widget or a menu had it. The click moves the caret too, so select() belongs after it.
        QApplication::setActiveWindow(h.form.get());
        QTest::mouseClick(h.form->TnTRichEditURL1->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 60));
        QApplication::processEvents();
    }
    QString text() const { return h.form->TnTRichEditURL1->text(); }
    // The anchor may lie behind the caret: select(9, 5) selects 5 to 9 with the caret at 5. Equal
    // values select nothing and just place the caret.
    void select(int anchor, int caret)
    {
        QTextCursor c = h.form->TnTRichEditURL1->textCursor();
        c.setPosition(anchor);
        c.setPosition(caret, QTextCursor::KeepAnchor);
        h.form->TnTRichEditURL1->setTextCursor(c);
    }
    int caret() const { return h.form->TnTRichEditURL1->textCursor().position(); }
    // QTextCursor returns line breaks as U+2029, not '\n', so comparisons with this are simple
    // within one line only.
    QString selected() const { return h.form->TnTRichEditURL1->textCursor().selectedText(); }
    // Sends the key to the editor unless another widget is given, as for the line edits of the
    // search boxes.
    void press(const Key &k, QWidget *on = nullptr)
    {
        QTest::keyClick(on ? on : h.form->TnTRichEditURL1, k.key, k.modifiers);
        QApplication::processEvents();
    }
    // Presses the key; the text must become after, and Ctrl+Z gives the text
    // before back, byte for byte, in one step.
    void pressAndUndo(const Key &k, const QString &after, const char *what)
    {
        // Fits only keys that change the text: after a key without effect, Ctrl+Z would take back
        // an earlier change. The number of undo steps is compared as well, since a command that
        // made two steps would leave one behind after a single undo.
        const QString before = text();
        const int steps = h.form->TnTRichEditURL1->document()->availableUndoSteps();
        press(k);
        EXPECT_EQ(text(), after) << what;
        press(kUndo);
        EXPECT_EQ(text(), before) << what << " (undone)";
        EXPECT_EQ(h.form->TnTRichEditURL1->document()->availableUndoSteps(), steps) << what << ": not one step";
    }
    void openPopupMenu()
    {
        TTnTRichEditURL *e = h.form->TnTRichEditURL1;
        // Sent straight to the viewport, as a right click at this point would do. The call returns
        // with the menu still open, so the menu can be checked and closed from here.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20), e->viewport()->mapToGlobal(QPoint(20, 20)));
        QApplication::sendEvent(e->viewport(), &event);
        QMenu *menu = h.form->textCommands->PopupMenu0;
        EXPECT_TRUE(menu->isVisible());
        QTest::keyClick(menu, Qt::Key_Escape); // closed as a user closes it
        QApplication::processEvents();
        // Closing the popup need not make the main window active again in a test run, and without
        // that the next key would miss the focused editor.
        QApplication::setActiveWindow(h.form.get()); // the focus back where the menu was opened
        QApplication::processEvents();
        EXPECT_TRUE(e->hasFocus());
    }

    MainWindowHarness h;
};

} // namespace

// The cycle for a selection runs from lower case to upper case to capitalised words and back to
// lower case. Without a selection, the key changes the character after the caret and steps over
// it.
TEST_F(TextCommandsTest, upperLowerCase_cyclesTheSelectionAndWalksThroughAWord)
{
    TForm1 &f = editing(u"hello world\nAB-CD EF"_s);
    select(0, 11);
    press(kCase);
    EXPECT_EQ(text(), u"HELLO WORLD\nAB-CD EF"_s);
    // Keeping the range selected is what lets repeated presses walk through the cycle.
    EXPECT_EQ(selected(), u"HELLO WORLD"_s); // the same range stays selected
    press(kCase);
    EXPECT_EQ(text(), u"Hello World\nAB-CD EF"_s);
    press(kCase);
    EXPECT_EQ(text(), u"hello world\nAB-CD EF"_s);
    // Characters 12 to 20 are the second line. It is all upper case, so capitalised words come
    // next, and the letter after the hyphen starts a new word: "Ab-Cd Ef".
    select(12, 20);
    pressAndUndo(kCase, u"hello world\nAb-Cd Ef"_s, "AB-CD EF");

    // Two presses from 0 change "h" and "e" and leave the caret at 2.
    select(0, 0);
    press(kCase);
    press(kCase);
    EXPECT_EQ(text(), u"HEllo world\nAB-CD EF"_s);
    EXPECT_EQ(caret(), 2);
    // the change is the note's: it is written back when the editor is left
    f.VST1->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(f.stack.NoteLines.at(0), u"HEllo world"_s + kDel + u"AB-CD EF"_s + kDel);
}

TEST_F(TextCommandsTest, lineCommands_byTheirKeys)
{
    // The lines start at 0, 4 and 8, which the carets in the table build on. Duplicating with the
    // caret at 6 (column 2 of "two") puts it at 10, column 2 of the copy; moving a line takes the
    // caret along in its column; deleting leaves it at the start of the line that follows.
    editing(u"one\ntwo\nthree"_s);
    struct Case {
        const char *name;
        Key key;
        int caret;
        QString after;
        int caretAfter;
    } cases[] = {
        {"delete line", kDeleteLine, 5, u"one\nthree"_s, 4},
        {"duplicate line", kDuplicateLine, 6, u"one\ntwo\ntwo\nthree"_s, 10},
        {"line up", kLineUp, 6, u"two\none\nthree"_s, 2},
        {"line down", kLineDown, 1, u"two\none\nthree"_s, 5},
        {"line up on the first line", kLineUp, 2, u"one\ntwo\nthree"_s, 2},
        {"line down on the last line", kLineDown, 10, u"one\ntwo\nthree"_s, 10},
    };
    for (const Case &c : cases) {
        select(c.caret, c.caret);
        const QString before = text();
        press(c.key);
        EXPECT_EQ(text(), c.after) << c.name;
        EXPECT_EQ(caret(), c.caretAfter) << c.name;
        // Every case starts from the same three lines, so a change is taken back here. The two
        // moves at the edges of the text change nothing and leave nothing to undo.
        if (c.after != before) {
            press(kUndo);
            EXPECT_EQ(text(), before) << c.name << " (undone)";
        }
    }
    // with a selection the line commands only collapse it to its start
    for (const Key &k : {kDeleteLine, kDuplicateLine, kLineUp, kLineDown}) {
        // The range runs from inside "two" into "three", with the caret at its front end.
        select(9, 5);
        press(k);
        EXPECT_EQ(text(), u"one\ntwo\nthree"_s);
        EXPECT_EQ(caret(), 5);
        EXPECT_EQ(selected(), QString());
    }
}

TEST_F(TextCommandsTest, joinLines_atTheCaretAndOverASelection)
{
    editing(u"abc \n def\nlast"_s);
    select(1, 1);
    // The caret's line is joined with the one below. "abc " and " def" both bring a blank at the
    // break, and one of the two remains.
    pressAndUndo(kJoin, u"abc def\nlast"_s, "join at the caret");
    select(12, 12);
    press(kJoin);
    EXPECT_EQ(text(), u"abc \n def\nlast"_s); // the last line: nothing
    // setPlainText also empties the undo history, so pressAndUndo counts from a fresh start here.
    h.form->TnTRichEditURL1->setPlainText(u"x\na\n b \nc\ny"_s);
    // Covers the lines "a", " b " and "c" up to the end of "c". The break at 9 lies behind the
    // selection, so "y" stays on its own line.
    select(2, 9);
    pressAndUndo(kJoin, u"x\na b c\ny"_s, "join a selection");
}

TEST_F(TextCommandsTest, sortLines_asksTheOrderAndNeedsASelection)
{
    editing(u"Item 10\nitem 9\nItem 9b\nend"_s);
    // Nothing is selected yet, so a message comes up in place of the question about the order.
    press(kSort);
    EXPECT_EQ(h.dialogs.lastKind(), 2);
    EXPECT_EQ(h.dialogs.lastText(), u"No lines selected !"_s);

    // The range ends at 23, the start of "end", and that line is not sorted: it stays last
    // although it would come first in ascending order.
    select(0, 23);
    h.dialogs.answer(u"1"_s);
    // Numbers count by value, so 9 comes before 10, and upper and lower case make no difference to
    // the order.
    pressAndUndo(kSort, u"item 9\nItem 9b\nItem 10\nend"_s, "ascending");
    EXPECT_EQ(h.dialogs.lastText(), u"Sort the lines ascending ?\r\n\r\nNo = descending  or  Esc !"_s);
    EXPECT_EQ(h.dialogs.shown.last().defaultText, u"1"_s);
    select(0, 23);
    h.dialogs.answer(u"2"_s);
    press(kSort);
    EXPECT_EQ(text(), u"Item 10\nItem 9b\nitem 9\nend"_s);
    select(0, 23);
    // "0" answers as Esc does. The lines stay in descending order, so a sort ascending by mistake
    // would show.
    h.dialogs.answer(u"0"_s);
    press(kSort);
    EXPECT_EQ(text(), u"Item 10\nItem 9b\nitem 9\nend"_s);
}

TEST_F(TextCommandsTest, sumNumbers_asksForTheLinesAndInsertsTheExactSum)
{
    TForm1 &f = editing(u"Rent 12.50\nFood 7.125\nTotal: \n"_s);
    // The first two lines take 11 characters each and "Total: " takes 7, so 29 is the end of the
    // third line. The sum 12.50 + 7.125 = 19.625 is inserted there.
    select(29, 29);
    h.dialogs.answer(u"1"_s);
    pressAndUndo(kSum, u"Rent 12.50\nFood 7.125\nTotal: 19.625\n"_s, "sum");
    EXPECT_EQ(h.dialogs.lastKind(), 4);
    EXPECT_EQ(h.dialogs.lastText(), u"Add up all the first numbers in each\r\n\r\nof the 2 lines above the cursor ?"_s);

    h.dialogs.answer(u"2"_s); // No
    press(kSum);
    EXPECT_EQ(text(), u"Rent 12.50\nFood 7.125\nTotal: \n"_s);

    h.dialogs.clear();
    // The line directly above is now "Total: ", which has no number. No lines are counted then,
    // although two numbers stand further up, and so no question is asked.
    select(30, 30); // the line below "Total:"
    press(kSum);
    EXPECT_TRUE(h.dialogs.shown.isEmpty());
    EXPECT_EQ(text(), u"Rent 12.50\nFood 7.125\nTotal: \n"_s);
    (void)f;
}

TEST_F(TextCommandsTest, sumNumbers_badInput)
{
    // a number of 400 digits is added exactly
    editing(QString(400, u'9') + u"\n1\n"_s);
    select(int(text().size()), int(text().size()));
    h.dialogs.answer(u"1"_s);
    press(kSum);
    // 400 nines plus 1 is a 1 followed by 400 zeros. A double ends near 1.8e308, so the sum cannot
    // come from floating point.
    EXPECT_EQ(text(), QString(400, u'9') + u"\n1\n1"_s + QString(400, u'0'));
    // lines without numbers: no question, nothing changes
    h.form->TnTRichEditURL1->setPlainText(u"no\nnumbers\n"_s);
    h.dialogs.clear();
    select(11, 11);
    press(kSum);
    EXPECT_TRUE(h.dialogs.shown.isEmpty());
    EXPECT_EQ(text(), u"no\nnumbers\n"_s);
}

TEST_F(TextCommandsTest, joinLines_overAWholeNoteOf5MB_oneLineAndUndoGivesItBack)
{
    QString big;
    // A QString character takes two bytes, so the loop stops at half of 5 MB in characters.
    for (int i = 0; big.size() < 5 * 1024 * 1024 / 2; ++i)
        big += u"Line %1 of a long note \n  indented %1 \n"_s.arg(i);
    big += u"end"_s;
    editing(big);
    QTest::keyClick(h.form->TnTRichEditURL1, Qt::Key_A, Qt::ControlModifier); // select all
    press(kJoin);
    const QString joined = text();
    EXPECT_FALSE(joined.contains(u'\n'));
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both texts of several megabytes
    // on a failure.
    EXPECT_TRUE(joined == JoinedLines(big)); // every character but the line breaks and their blanks kept
    // One blank before the break and two after it leave two between "note" and "indented".
    EXPECT_TRUE(joined.startsWith(u"Line 0 of a long note  indented 0 Line 1 "_s)); // of two blanks one stays
    press(kUndo);
    EXPECT_TRUE(text() == big);
}

TEST_F(TextCommandsTest, urlEncoding_ofTheSelection)
{
    editing(u"it's über 1"_s);
    press(kUrl); // nothing selected: nothing
    EXPECT_EQ(text(), u"it's über 1"_s);
    // Just the four characters of "it's" are encoded; the rest of the line keeps its "ü" and its
    // blank.
    select(0, 4);
    pressAndUndo(kUrl, u"it%27s über 1"_s, "apostrophe");
    select(5, 11);
    // "ü" is two bytes in UTF-8, C3 and BC, each written as % and two digits, and the blank
    // becomes "+".
    pressAndUndo(kUrl, u"it's %C3%BCber+1"_s, "UTF-8 and blank");
}

TEST_F(TextCommandsTest, field_worksAfterTheMenuOpenedAndWalksTheMarks)
{
    TForm1 &f = editing(u"abcde_ghijklmnopqrst_uvw"_s); // marks at 5 and 20
    EXPECT_FALSE(f.action(u"miFeldMrk"_s)->isEnabled());
    select(3, 3);
    press(kField); // "Field" starts disabled
    EXPECT_EQ(caret(), 3);
    // Opening the menu is what enables or disables "Field", depending on whether the text has a
    // mark, so the key works from here on.
    openPopupMenu();
    EXPECT_TRUE(f.action(u"miFeldMrk"_s)->isEnabled());
    // Each press puts the caret right after the next mark: 5 gives 6 and 20 gives 21. With no mark
    // left it goes to 0, and the following press starts over at 6.
    for (const int expected : {6, 21, 0, 6}) {
        press(kField);
        EXPECT_EQ(caret(), expected);
    }
    // opened on a text without the mark, the key does nothing any more
    f.TnTRichEditURL1->setPlainText(u"no mark"_s);
    openPopupMenu();
    EXPECT_FALSE(f.action(u"miFeldMrk"_s)->isEnabled());
}

TEST_F(TextCommandsTest, lastSelectedText_inTheEditorAndTheSearchBoxes)
{
    TForm1 &f = editing(u"alpha beta"_s);
    select(6, 10);
    // The text is taken over when the editor loses the focus, so "beta" is still available after
    // the selection itself is gone.
    f.VST1->setFocus(Qt::MouseFocusReason); // leaving keeps the selection's text
    EXPECT_EQ(f.editor.LastSelectedText, u"beta"_s);
    clickEditor();
    select(0, 0);
    pressAndUndo(kLastSelected, u"betaalpha beta"_s, "editor");

    f.TntComboBox2->setFocus();
    QApplication::processEvents();
    // The same key works in the search boxes. It goes to the line edit inside the combo box, which
    // is where a user types.
    press(kLastSelected, f.TntComboBox2->lineEdit());
    EXPECT_EQ(f.TntComboBox2->currentText(), u"beta"_s);
    f.TnTComboBox1->setFocus();
    QApplication::processEvents();
    press(kLastSelected, f.TnTComboBox1->lineEdit());
    EXPECT_EQ(f.TnTComboBox1->currentText(), u"beta"_s);
}

TEST_F(TextCommandsTest, hyperlinkAndTitleLink_toTheClipboard)
{
    const QString a6 = QString(QChar(0xA6));
    // A stack other than "Home" shows that the link carries the stack's name, written in lower
    // case: "Work" gives "\\work".
    TForm1 &f = editing(u"+Meeting with the design team <K12] about the offer\nbody"_s, u"Work"_s);
    ASSERT_EQ(f.stack.StackName, u"Work"_s);
    h.dialogs.answer(u"1"_s);
    press(kHyperlink);
    // The link is made of the title's first four words without the leading "+", then the stack and
    // the K12 taken from "<K12]".
    const QString hyperlink = u"Meeting with the design \\\\work"_s + a6 + u"K12"_s;
    EXPECT_EQ(h.dialogs.lastText(), u"This link to the clipboard ?\r\n\r\n"_s + hyperlink);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), hyperlink);
    EXPECT_EQ(h.form->pickerCommands->history.nonEmpty().value(0), hyperlink);
    EXPECT_EQ(text(), u"+Meeting with the design team <K12] about the offer\nbody"_s); // nothing inserted

    h.dialogs.answer(u"1"_s);
    press(kTitleLink);
    // The title link holds the title itself in place of K12, with "°" for the blanks; the title's
    // last word, "offer", is not part of it.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              u"\\\\work"_s + a6 + u"Meeting°with°the°design°team°<K12]°about°the"_s);

    // an edit not yet written back is in the link; No leaves the clipboard alone
    select(1, 8);
    QTest::keyClicks(f.TnTRichEditURL1, u"Talk"_s);
    h.dialogs.answer(u"2"_s);
    press(kHyperlink);
    EXPECT_EQ(h.dialogs.lastText(), u"This link to the clipboard ?\r\n\r\nTalk with the design \\\\work"_s + a6 + u"K12"_s);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              u"\\\\work"_s + a6 + u"Meeting°with°the°design°team°<K12]°about°the"_s);
    // The command writes the edit back to the note before it builds the link, even when the answer
    // is No and the editor keeps the focus.
    EXPECT_EQ(f.stack.NoteLines.at(0), u"+Talk with the design team <K12] about the offer"_s + kDel + u"body"_s + kDel);
}

TEST_F(TextCommandsTest, titleLink_tooShort_warnsAndLeavesTheClipboard)
{
    editing(u"ab"_s);
    // A known text is put in first, so the check at the end can tell an untouched clipboard from
    // an emptied one.
    QGuiApplication::clipboard()->setText(u"before"_s);
    press(kTitleLink);
    EXPECT_EQ(h.dialogs.lastKind(), 1);
    EXPECT_EQ(h.dialogs.lastText(), u"No link can be created !"_s);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"before"_s);
}

TEST_F(TextCommandsTest, popupMenu0_entriesAndTheShortMenu)
{
    TForm1 &f = editing(u"text"_s);
    QMenu *menu = f.textCommands->PopupMenu0;
    // Reads the menu's actions anew on each call, so the same lambda serves the full and the short
    // menu. Separators are left out.
    const auto captions = [menu] {
        QStringList out;
        for (const QAction *a : menu->actions()) {
            if (!a->isSeparator())
                out << a->text();
        }
        return out;
    };
    openPopupMenu();
    const QStringList all = captions();
    for (const QString &caption :
         {u"Field"_s, u"Tags"_s, u"Find"_s, u"Date"_s, u"Last selected text"_s, u"Select all"_s, u"Cut"_s,
          u"Copy file link"_s, u"Delete line"_s, u"Undo"_s, u"Reload note"_s, u"Upper/lower case"_s,
          u"Sum numbers"_s, u"Sort lines"_s, u"URL encoding"_s, u"Hyperlink"_s, u"Title link"_s,
          u"to Online search 1"_s, u"Duplicate line"_s, u"Line up"_s, u"Line down"_s, u"Join lines"_s,
          u"Special characters"_s})
        EXPECT_TRUE(all.contains(caption)) << caption.toStdString();
    EXPECT_LT(all.indexOf(u"Field"_s), all.indexOf(u"Find"_s));
    EXPECT_LT(all.indexOf(u"Join lines"_s), all.indexOf(u"Special characters"_s));

    // The menu is opened again before its captions are read, both here and after switching back.
    f.textCommands->setShortMenu(true);
    openPopupMenu();
    const QStringList shortMenu = captions();
    for (const QString &caption : {u"Copy file link"_s, u"Select all"_s, u"Cut"_s, u"Copy"_s, u"Paste"_s, u"Undo"_s,
                                   u"Delete line"_s, u"to Online search 1"_s, u"to Online search 4"_s})
        EXPECT_FALSE(shortMenu.contains(caption)) << caption.toStdString();
    EXPECT_TRUE(shortMenu.contains(u"Join lines"_s));
    // hidden from the menu, the key still works
    select(0, 0);
    press(kDeleteLine);
    EXPECT_EQ(text(), QString());
    f.textCommands->setShortMenu(false);
    openPopupMenu();
    // Compares the whole list, so the entries must also return to their old places.
    EXPECT_EQ(captions(), all);
}

TEST_F(TextCommandsTest, popupMenu0_aClickOnAnEntryRunsItOnTheEditor)
{
    TForm1 &f = editing(u"hello world"_s);
    select(0, 5);
    // The event is sent here directly because openPopupMenu() closes the menu again, and this test
    // needs it open for the click.
    TTnTRichEditURL *e = f.TnTRichEditURL1;
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20), e->viewport()->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(e->viewport(), &event);
    QMenu *menu = f.textCommands->PopupMenu0;
    ASSERT_TRUE(menu->isVisible());
    QAction *entry = f.action(u"miCase"_s);
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
    QApplication::processEvents();
    EXPECT_FALSE(menu->isVisible());
    // The command works on the selection made before the menu opened: characters 0 to 5 change and
    // "world" stays as it was.
    EXPECT_EQ(text(), u"HELLO world"_s);
}
