// The editor cycle through the real main window and real keystrokes: entering,
// typing, auto indent, Escape, leaving with the write-back, find, reload,
// special characters, the update date and notes the editor must not damage.
#include "editor/ui/EditorCommands.h"
#include "notes/ui/NotesListCommands.h"
#include "store/StackFile.h"
#include "support/MainWindowHarness.h"

#include <QAction>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;
using namespace Qt::StringLiterals;

namespace {

// Follows a note from the stack into the editor and back, with real key and mouse events. In the
// stack the character 0x7F ends a line, while the editor shows line breaks. Moving the focus from
// the editor to the list is what triggers the write-back: a changed note is trimmed at both ends,
// closed with a final kDel and stored, an unchanged one keeps its exact characters. Many tests
// therefore use notes without that final kDel, as an unwanted write-back would add it and show up
// in the comparison.
const QString kDel = QString(QChar(0x7F));

class EditorCycleTest : public ::testing::Test {
protected:
    void SetUp() override { h.notFirstRun(); }
    // The window must be active before the tests send events, as focus changes drive entering and
    // leaving; processEvents lets the activation arrive.
    TForm1 &startWith(const QStringList &notes)
    {
        h.writeStack(u"Home"_s, notes);
        TForm1 &f = h.start();
        f.activateWindow();
        QApplication::processEvents();
        return f;
    }
    // A click into the editor, as the user enters it.
    void clickEditor(TForm1 &f)
    {
        // The editor is a scroll area, so its mouse events go to the viewport and not to the
        // widget itself.
        QTest::mouseClick(f.TnTRichEditURL1->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 60));
    }
    void leaveEditor(TForm1 &f) { f.VST1->setFocus(Qt::MouseFocusReason); }
    // Takes the focus to the list first, so that an open edit is written back to its own note
    // before another row is selected.
    void selectNote(TForm1 &f, int row)
    {
        f.VST1->setFocus(Qt::MouseFocusReason);
        f.notesListCommands->selectRow(row);
    }
    // Ctrl+End goes behind the last line break. After "Note" + kDel the text therefore becomes a
    // new line, while after "edit me" without kDel it continues the same line.
    void typeAtEnd(TForm1 &f, const QString &text)
    {
        QTest::keyClick(f.TnTRichEditURL1, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(f.TnTRichEditURL1, text);
    }
    MainWindowHarness h;
};

} // namespace

TEST_F(EditorCycleTest, typingIntoEmptyStack_storesFirstNoteAtIndexZero)
{
    TForm1 &f = startWith({});
    ASSERT_TRUE(f.isActiveWindow());
    clickEditor(f);
    ASSERT_TRUE(f.TnTRichEditURL1->hasFocus());
    QTest::keyClicks(f.TnTRichEditURL1, u"abc"_s);
    // The star marks the new note as changed while it is still in the editor.
    EXPECT_EQ(h.panel(3), u"1 *"_s);
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_Return);
    QTest::keyClicks(f.TnTRichEditURL1, u"def"_s);
    EXPECT_EQ(h.panel(5), u"INS"_s);
    // Line and column count from 1: behind "def" in the second line the caret is at column 4.
    EXPECT_EQ(h.panel(4), u"2 : 4"_s);
    leaveEditor(f);

    EXPECT_EQ(f.stack.NoteLines, QStringList{u"abc"_s + kDel + u"def"_s + kDel});
    // There is one flag for each note, so the first note of an empty stack must bring its own "0".
    EXPECT_EQ(f.stack.FilterFlags, QByteArray("0"));
    EXPECT_EQ(h.titles(), QStringList{u"abc"_s});
    EXPECT_EQ(f.notesListCommands->selectedNote(), 0);
    EXPECT_EQ(f.editor.EditedNote, 0);
    EXPECT_EQ(h.panel(1), u"1"_s);
    EXPECT_EQ(h.panel(4), u"Modified"_s);
    EXPECT_EQ(h.panel(5), QString());
    h.exit();
    EXPECT_EQ(h.stackOnDisk(u"Home"_s), stackBytes({u"abc"_s + kDel + u"def"_s + kDel}));
}

TEST_F(EditorCycleTest, leavingUnchangedNote_writesNothingThoughTheEditorIsTrimmed)
{
    // Blanks and a tab around the text make the editor's version differ from the stored one, so
    // comparing the two texts would wrongly report a change.
    const QStringList notes{u"  \tTitle"_s + kDel + u"body  "_s, u"Second"_s};
    TForm1 &f = startWith(notes);
    clickEditor(f);
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_Down); // moving the caret is no change
    leaveEditor(f);
    EXPECT_EQ(f.stack.NoteLines, notes);
    EXPECT_FALSE(f.stack.modified);
    EXPECT_EQ(h.panel(4), QString());
    EXPECT_EQ(f.TnTRichEditURL1->text(), u"Title\nbody"_s);
}

TEST_F(EditorCycleTest, changedNote_isTrimmedStoredAndRetitled)
{
    TForm1 &f = startWith({u"First"_s + kDel, u"\n"_s.isEmpty() ? QString() : u"Second"_s});
    f.settings.setFlag(u"Local"_s, u"auk"_s, false); // auto correction would take the blank at the line end
    selectNote(f, 1);
    clickEditor(f);
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(f.TnTRichEditURL1, u"  \tNew "_s);
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_Return);
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_Return);
    leaveEditor(f);
    // The leading blanks and tab go, but the blank after "New" stays, since it is inside the note
    // and not at its end. The two Returns give the empty line before "Second".
    EXPECT_EQ(f.stack.NoteLines.at(1), u"New "_s + kDel + kDel + u"Second"_s + kDel);
    EXPECT_EQ(h.titles(), (QStringList{u"First"_s, u"New "_s}));
    EXPECT_TRUE(f.stack.modified);
}

TEST_F(EditorCycleTest, autoIndent_repeatsLeadingTabsOnly)
{
    TForm1 &f = startWith({u"x"_s + kDel});
    f.settings.setFlag(u"Local"_s, u"auk"_s, false); // auto correction would make the two blanks one
    clickEditor(f);
    typeAtEnd(f, u"\t\ta"_s);
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_Return);
    QTest::keyClicks(f.TnTRichEditURL1, u"b"_s);
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_Return);
    // Return has repeated the two tabs of the line with "b"; both are removed so that the next
    // line can begin with blanks.
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_Backspace);
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_Backspace);
    QTest::keyClicks(f.TnTRichEditURL1, u"  c"_s);
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_Return);
    // The line before starts with blanks, which are not repeated, so "d" stands at the very start
    // of its line.
    QTest::keyClicks(f.TnTRichEditURL1, u"d"_s);
    leaveEditor(f);
    EXPECT_EQ(f.stack.NoteLines.at(0),
              u"x"_s + kDel + u"\t\ta"_s + kDel + u"\t\tb"_s + kDel + u"  c"_s + kDel + u"d"_s + kDel);
}

TEST_F(EditorCycleTest, escape_leavesTheEditorAndWritesBack_withoutEndingTheProgram)
{
    TForm1 &f = startWith({u"Note"_s + kDel});
    clickEditor(f);
    typeAtEnd(f, u"more"_s);
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_Escape);
    EXPECT_TRUE(f.VST1->hasFocus());
    EXPECT_EQ(f.stack.NoteLines.at(0), u"Note"_s + kDel + u"more"_s + kDel);
    // Escape in the editor may leave the editor only; a request to end the program would be
    // counted here.
    EXPECT_EQ(h.endRequests, 0);
    EXPECT_TRUE(f.isVisible());
}

TEST_F(EditorCycleTest, find_selectsFirstSecondThenFirstAgain)
{
    TForm1 &f = startWith({u"Apple pie and apple juice"_s + kDel});
    clickEditor(f);
    // The term is in lower case and must find both "Apple" at 0 and "apple" at 14; the third call
    // starts again from the top.
    f.filter.SearchTerm = u"apple"_s;
    const auto selected = [&] {
        const QTextCursor c = f.TnTRichEditURL1->textCursor();
        return std::pair{c.selectionStart(), c.selectedText()};
    };
    f.trigger(u"miFindNext"_s);
    EXPECT_EQ(selected(), (std::pair{0, u"Apple"_s}));
    f.trigger(u"miFindNext"_s);
    EXPECT_EQ(selected(), (std::pair{14, u"apple"_s}));
    f.trigger(u"miFindNext"_s);
    EXPECT_EQ(selected(), (std::pair{0, u"Apple"_s}));
    EXPECT_FALSE(f.editor.EditorChanged);
}

TEST_F(EditorCycleTest, doubleClickOnWord_takesItAsSearchTerm)
{
    TForm1 &f = startWith({u"one word two"_s + kDel});
    clickEditor(f);
    QTextCursor c(f.TnTRichEditURL1->document());
    // Position 6 lies between "o" and "r" of "word"; the two pixels to the right put the click on
    // a letter and not on the edge between two.
    c.setPosition(6);
    const QPoint at = f.TnTRichEditURL1->cursorRect(c).center() + QPoint(2, 0);
    QTest::mouseDClick(f.TnTRichEditURL1->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(f.filter.SearchTerm, u"word"_s);
    leaveEditor(f);
    EXPECT_EQ(f.editor.LastSelectedText, u"word"_s);
}

TEST_F(EditorCycleTest, reloadNote_discardsEditsAndLeavingWritesNothing)
{
    const QStringList notes{u"Keep"_s + kDel + u"this"_s};
    TForm1 &f = startWith(notes);
    clickEditor(f);
    typeAtEnd(f, u" changed"_s);
    // Without a noticed change the reload below would have nothing to discard and would prove
    // nothing.
    ASSERT_TRUE(f.editor.EditorChanged);
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(f.TnTRichEditURL1->text(), u"Keep\nthis"_s);
    leaveEditor(f);
    // The stored note has no final kDel, so even a write-back of the reloaded text would be
    // noticed.
    EXPECT_EQ(f.stack.NoteLines, notes);
    EXPECT_FALSE(f.stack.modified);
}

TEST_F(EditorCycleTest, specialCharacters_shownWhileEditing_neverStored)
{
    TForm1 &f = startWith({u"a b\tc"_s + kDel});
    clickEditor(f);
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_Backspace, Qt::ControlModifier);
    // A blank is replaced by a dot, a tab stays and gets a sign behind it, and a line end gets a
    // sign before the break. These signs are display only and do not count as a change.
    EXPECT_EQ(f.TnTRichEditURL1->text(), u"a\u00B7b\t\u00ACc\u00B6\n"_s);
    EXPECT_FALSE(f.editor.EditorChanged);
    typeAtEnd(f, u"d"_s);
    leaveEditor(f);
    // Text typed while the signs are shown is kept, but the signs are taken out before the note is
    // stored.
    EXPECT_EQ(f.stack.NoteLines.at(0), u"a b\tc"_s + kDel + u"d"_s + kDel);
    EXPECT_FALSE(f.editor.SpecialCharsShown);
}

TEST_F(EditorCycleTest, updateDate_onlyWithTheOptionAndTheMark)
{
    TForm1 &f = startWith({u"Task (^old) x"_s + kDel, u"No mark"_s + kDel});
    f.settings.setFlag(u"Local"_s, u"aup"_s, true);
    clickEditor(f);
    typeAtEnd(f, u"y"_s);
    leaveEditor(f);
    // Whatever stands between "(^" and ")" gives way to the clock's date. The editor must show it
    // too, or it would differ from the stack.
    EXPECT_EQ(f.stack.NoteLines.at(0), u"Task (^16.12.2026) x"_s + kDel + u"y"_s + kDel);
    EXPECT_EQ(f.TnTRichEditURL1->text(), u"Task (^16.12.2026) x\ny\n"_s);

    selectNote(f, 1);
    clickEditor(f);
    typeAtEnd(f, u"z"_s);
    leaveEditor(f);
    // The option is still on, but a note without the mark gets no date.
    EXPECT_EQ(f.stack.NoteLines.at(1), u"No mark"_s + kDel + u"z"_s + kDel);
}

TEST_F(EditorCycleTest, readOnlyTemp_blocksEntering)
{
    TForm1 &f = startWith({u"Note"_s + kDel});
    f.trigger(u"miReadOnly"_s);
    clickEditor(f);
    EXPECT_TRUE(f.VST1->hasFocus());
    // The keys are sent straight to the editor although the list has the focus, so the text itself
    // must be protected as well.
    QTest::keyClicks(f.TnTRichEditURL1, u"typed"_s);
    EXPECT_EQ(f.stack.NoteLines.at(0), u"Note"_s + kDel);
}

TEST_F(EditorCycleTest, newNoteLeftUnchanged_isDiscarded_changedGoesToTopWithFilterOff)
{
    TForm1 &f = startWith({u"One"_s + kDel, u"Two"_s + kDel});
    f.editorCommands->startNewNote();
    // -1 stands for a new note that has no place in the stack yet; leaving it unchanged adds
    // nothing.
    EXPECT_EQ(f.editor.EditedNote, -1);
    leaveEditor(f);
    EXPECT_EQ(f.stack.count(), 2);

    // The filter is set up by hand, so the count has to match the flags: "01" lists the second
    // note alone.
    f.stack.FilterFlags = "01";
    f.filter.FilterCount = 1;
    f.filter.FilterText = u"Two"_s;
    f.trigger(u"miFilter"_s);
    ASSERT_EQ(h.titles(), QStringList{u"Two"_s});
    f.editorCommands->startNewNote();
    QTest::keyClicks(f.TnTRichEditURL1, u"Three"_s);
    leaveEditor(f);
    EXPECT_EQ(f.stack.NoteLines.first(), u"Three"_s + kDel);
    // The new note goes in at index 0 with flag 0, and the old flags move along: "01" becomes
    // "001". Otherwise the flag of "Two" would belong to "One".
    EXPECT_EQ(f.stack.FilterFlags, QByteArray("001"));
    EXPECT_FALSE(f.action(u"miFilter"_s)->isChecked());
    EXPECT_EQ(h.titles(), (QStringList{u"Three"_s, u"One"_s, u"Two"_s}));
}

TEST_F(EditorCycleTest, oddNotes_areShownAndWrittenBackUnchanged)
{
    const QString big = QString(1 << 20, QLatin1Char('x'));
    // One line of 1048576 characters, a note of nothing but line ends, control characters, and
    // surrogates without a partner. Each is easily altered by a text control or by a conversion.
    const QStringList notes{big,
                            kDel + kDel + kDel,
                            u"ti\u0001tle\u001B\u0008"_s + kDel + u"\u0007"_s,
                            u"a"_s + QChar(0xD800) + u"b"_s + QChar(0xDC00) + QChar(0xDC00),
                            u"edit me"_s};
    TForm1 &f = startWith(notes);
    EXPECT_EQ(h.titles().at(0).size(), kTitleLength);
    EXPECT_EQ(h.titles().at(1), QString());
    // Just entering and leaving must not touch these four notes, whatever the editor makes of them
    // on screen.
    for (int row = 0; row < 4; ++row) {
        selectNote(f, row);
        clickEditor(f);
        leaveEditor(f);
    }
    selectNote(f, 4);
    clickEditor(f);
    typeAtEnd(f, u"!"_s);
    leaveEditor(f);
    QStringList expected = notes;
    // Only the edited note is stored anew, so it alone gains the final kDel.
    expected[4] = u"edit me!"_s + kDel;
    EXPECT_EQ(f.stack.NoteLines, expected);
    ASSERT_TRUE(f.trigger(u"miSave"_s));
    EXPECT_EQ(h.stackOnDisk(u"Home"_s), stackBytes(expected));
}

TEST_F(EditorCycleTest, insertTogglesOverwriteOnItsPressOnly_neverOnARelease)
{
    TForm1 &f = startWith({u"old"_s + kDel});
    f.VST1->setFocus(Qt::MouseFocusReason);
    // Ctrl+Ins makes a new note; Ctrl comes up before Insert does
    QTest::keyPress(f.VST1, Qt::Key_Insert, Qt::ControlModifier);
    // The press has moved the focus to the editor, so the release of the same key arrives there
    // and not in the list.
    ASSERT_TRUE(f.TnTRichEditURL1->hasFocus());
    ASSERT_EQ(f.editor.EditedNote, -1);
    // With Ctrl already up this looks like the release of Insert alone. If releases switched the
    // mode, the new note would start in overwrite mode.
    QTest::keyRelease(f.TnTRichEditURL1, Qt::Key_Insert, Qt::NoModifier);
    EXPECT_FALSE(f.TnTRichEditURL1->overwriteMode());
    QTest::keyClicks(f.TnTRichEditURL1, u"brand new"_s);
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_Home);
    QTest::keyClicks(f.TnTRichEditURL1, u"X"_s);
    // In insert mode "X" pushes the text along; overwriting would have replaced the "b".
    EXPECT_EQ(f.TnTRichEditURL1->toPlainText(), u"Xbrand new"_s);
    EXPECT_EQ(h.panel(5), u"INS"_s);

    // Insert alone switches on its press, before it is released
    QTest::keyPress(f.TnTRichEditURL1, Qt::Key_Insert);
    EXPECT_EQ(h.panel(5), u"OVR"_s);
    QTest::keyRelease(f.TnTRichEditURL1, Qt::Key_Insert);
    EXPECT_EQ(h.panel(5), u"OVR"_s);
    QTest::keyClicks(f.TnTRichEditURL1, u"Y"_s);
    // The caret stands behind "X", so "Y" replaces the "b" and the length stays the same.
    EXPECT_EQ(f.TnTRichEditURL1->toPlainText(), u"XYrand new"_s);
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_Insert);
    EXPECT_EQ(h.panel(5), u"INS"_s);
    EXPECT_FALSE(f.TnTRichEditURL1->overwriteMode());
}
