// The list editor window on real files: what each mode offers, the entry and
// line tools, the sort, and what closing writes to disk.
#include "lists/ui/TForm7.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QToolBar>
#include <gtest/gtest.h>

#include <memory>

using namespace folivo;
using namespace folivo::test;

namespace {

// The character that stands for a line break inside one entry. It is kept as it is in the text
// area and in the file, where a real line end would start a new entry.
const QString kBreak = QString(QChar(0x7F));

// Each test works on real files in its own folder: it writes the list, opens the window on it,
// sends keys to the text area and compares the bytes after closing. Dialogs are answered from a
// script, so nothing waits for a user.
class TForm7Test : public ::testing::Test {
protected:
    // The list file has to be written before this call, since load() runs here. A second call
    // replaces the window, and the reference returned by an earlier call must not be used after
    // that.
    TForm7 &open(TForm7::Mode mode, const QString &name = QStringLiteral("List.fvl"))
    {
        path = dir.file(name);
        window = std::make_unique<TForm7>(mode, QStringLiteral("Links - Exit with Esc / Ctrl+W/H"), path);
        window->setMacroFormats(QStringLiteral("dd.mm.yyyy"), QStringLiteral("hh:nn"));
        EXPECT_TRUE(window->load());
        window->show();
        // The line tools act only while the text area has the focus, so the window is made active
        // and the area focused before any key is sent.
        QApplication::setActiveWindow(window.get());
        area()->setFocus();
        return *window;
    }
    // Which of the two text areas is in use depends on the mode, so it is asked of the current
    // window each time instead of being kept.
    QPlainTextEdit *area() const { return window->textArea(); }
    QString text() const
    {
        // The raw text is taken because toPlainText() would turn non-breaking spaces into plain
        // ones and hide a change to them. Raw text separates lines with U+2029, which is turned
        // into "\n" for the comparisons.
        QString raw = area()->document()->toRawText();
        raw.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        return raw;
    }
    // Line and column count from 0, and the column has to lie within the line: the position is an
    // offset into the whole document, so a larger one would land on a later line.
    void setCaret(int line, int column)
    {
        const QTextBlock block = area()->document()->findBlockByNumber(line);
        QTextCursor cursor(block);
        cursor.setPosition(block.position() + column);
        area()->setTextCursor(cursor);
    }
    QPair<int, int> caret() const
    {
        const QTextCursor cursor = area()->textCursor();
        return {cursor.blockNumber(), cursor.positionInBlock()};
    }
    // Both values are offsets into the whole text, with each line break counting as one character.
    // In "one\ntwo" the range 4 to 6 selects "tw". The caret ends up at the second value.
    void select(int from, int to)
    {
        QTextCursor cursor = area()->textCursor();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        area()->setTextCursor(cursor);
    }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(area(), k, modifiers); }
    // Esc, and the answer to "Save changes ?"
    void closeAnswering(const QString &answer)
    {
        // The answer is queued first because the question comes up while the key press is still
        // being handled. For this question "1" saves, "2" closes without saving and "0" leaves the
        // window open.
        dialogs.answer(answer);
        key(Qt::Key_Escape);
    }
    QStringList shownButtons() const
    {
        QStringList names;
        // The names come in toolbar order, so comparing the lists checks the order of the buttons
        // as well as which ones are shown.
        for (const QAction *a : window->ToolBar1->actions()) {
            if (!a->isSeparator() && a->isVisible())
                names << a->text();
        }
        return names;
    }

    // Members are destroyed in reverse order, so the window goes first, while the scripted dialogs
    // and the folder still exist.
    TempFolder dir;
    ScriptedDialogs dialogs;
    QString path;
    std::unique_ptr<TForm7> window;
};

} // namespace

TEST_F(TForm7Test, eachMode_showsItsButtonsAndTextArea)
{
    const QStringList lineTools{QStringLiteral("Del"), QStringLiteral("Dupl."), QStringLiteral("Up"),
                                QStringLiteral("Down"), QStringLiteral("Sort")};
    const QStringList entryTools{QStringLiteral(" CR/LF "), QStringLiteral("Title~"), QStringLiteral("Date"),
                                 QStringLiteral("Time"), QStringLiteral("Counter "), QStringLiteral("Daily")};
    const QString help = QStringLiteral("Help  ");
    // The flag singleByte tells which text area the mode must use, Memo2 when set and Memo1
    // otherwise; the other one must stay hidden.
    const struct {
        TForm7::Mode mode;
        QStringList buttons;
        bool singleByte;
    } cases[] = {
        {TForm7::PickerMode, entryTools + lineTools + QStringList{help}, false},
        {TForm7::TemplatesMode, entryTools + lineTools + QStringList{help}, false},
        {TForm7::PlainMode, QStringList{QStringLiteral(" CR/LF ")} + lineTools + QStringList{help}, false},
        {TForm7::PlainNoBreakMode, lineTools + QStringList{help}, false},
        {TForm7::SingleByteMode, lineTools + QStringList{help}, true},
        {TForm7::BatchMode, lineTools + QStringList{QStringLiteral("Backup"), QStringLiteral("Clear"), help}, true},
    };
    for (const auto &c : cases) {
        TForm7 &w = open(c.mode);
        EXPECT_EQ(shownButtons(), c.buttons) << int(c.mode);
        EXPECT_EQ(area(), c.singleByte ? w.Memo2 : w.Memo1);
        EXPECT_TRUE(area()->isVisible());
        EXPECT_FALSE((c.singleByte ? w.Memo1 : w.Memo2)->isVisible());
        EXPECT_EQ(area()->lineWrapMode(), QPlainTextEdit::NoWrap);
        EXPECT_GE(w.minimumWidth(), 630);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Links - Exit with Esc / Ctrl+W/H          [") + path + u']');
        EXPECT_EQ(w.ToolButton17->toolTip(), QStringLiteral("Ctrl+Y - Delete line"));
        w.hide();
    }
}

TEST_F(TForm7Test, closingWithoutChange_asksNothingAndWritesNothing)
{
    // a UTF-8 list stays as it is when nothing was changed
    const QByteArray bytes("\xEF\xBB\xBF" "one\ntwo\xC2\xA0two");
    writeBytes(dir.file(QStringLiteral("List.fvl")), bytes);
    // The file has a UTF-8 mark, a bare LF and no final line end. Saving this mode would write
    // UTF-16 with CR LF, so equal bytes after closing show that nothing was written.
    TForm7 &w = open(TForm7::PlainMode);
    EXPECT_EQ(text(), QStringLiteral("one\ntwo\u00A0two"));
    EXPECT_FALSE(w.isChanged());
    key(Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(dialogs.texts().isEmpty());
    EXPECT_EQ(readBytes(path), bytes);
    EXPECT_FALSE(w.wasSaved());
}

TEST_F(TForm7Test, typedText_savedAsUtf16WithMarkCrLfAndBreakCharacter)
{
    writeBytes(dir.file(QStringLiteral("List.fvl")), stackBytes({QStringLiteral("a\u00A0b\tc")}));
    TForm7 &w = open(TForm7::PlainMode);
    // After opening, the caret stands at the start of the text, so it is moved to the end before
    // typing; otherwise the new entry would go in front of the old one.
    area()->moveCursor(QTextCursor::End);
    key(Qt::Key_Return);
    QTest::keyClicks(area(), QStringLiteral("first"));
    key(Qt::Key_Return, Qt::ControlModifier); // " CR/LF ": a line break inside the entry
    QTest::keyClicks(area(), QStringLiteral("second"));
    EXPECT_TRUE(w.isChanged());
    closeAnswering(QStringLiteral("1"));
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Save changes ?")});
    EXPECT_EQ(dialogs.lastKind(), kConfirmation);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.wasSaved());
    // the non-breaking space and the tab stay as they were
    EXPECT_EQ(readBytes(path), stackBytes({QStringLiteral("a\u00A0b\tc"), QStringLiteral("first") + kBreak + QStringLiteral("second")}));
}

TEST_F(TForm7Test, saveQuestion_noClosesWithoutWriting_escKeepsTheText)
{
    writeBytes(dir.file(QStringLiteral("List.fvl")), stackBytes({QStringLiteral("keep")}));
    TForm7 &w = open(TForm7::PlainMode);
    QTest::keyClicks(area(), QStringLiteral("x"));
    // The cancelled question comes first, since the window, its text and its changed state must
    // all survive it for the question to be asked a second time.
    closeAnswering(QStringLiteral("0"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(text(), QStringLiteral("xkeep"));
    EXPECT_TRUE(w.isChanged());
    closeAnswering(QStringLiteral("2"));
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(readBytes(path), stackBytes({QStringLiteral("keep")}));
}

TEST_F(TForm7Test, failedSave_keepsOldFileAndTheWindowOpen)
{
    writeBytes(dir.file(QStringLiteral("List.fvl")), stackBytes({QStringLiteral("old")}));
    TForm7 &w = open(TForm7::PlainMode);
    QTest::keyClicks(area(), QStringLiteral("new "));
    // Write permission is taken away only after loading, so that the save alone fails.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    closeAnswering(QStringLiteral("1"));
    // Two dialogs are expected: the save question and then the error.
    EXPECT_EQ(dialogs.texts().size(), 2);
    EXPECT_EQ(dialogs.lastKind(), kError);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.isChanged());
    EXPECT_EQ(readBytes(path), stackBytes({QStringLiteral("old")}));
    // once the file can be written again the same text goes out
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The question has to come again here, which it does only because the failed save left the
    // text marked as changed.
    closeAnswering(QStringLiteral("1"));
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(readBytes(path), stackBytes({QStringLiteral("new old")}));
}

TEST_F(TForm7Test, emptyText_deletesPlainAndSingleByteFiles_butPickerIsWritten)
{
    const struct {
        TForm7::Mode mode;
        bool fileStays;
        QByteArray bytes;
    } cases[] = {
        {TForm7::PlainMode, false, {}},
        {TForm7::PlainNoBreakMode, false, {}},
        {TForm7::SingleByteMode, false, {}},
        {TForm7::BatchMode, false, {}},
        {TForm7::PickerMode, true, QByteArray("\xFF\xFE")},
    };
    for (const auto &c : cases) {
        // The bytes carry no mark, so the Unicode modes read them as single-byte text and one file
        // content serves all modes.
        writeBytes(dir.file(QStringLiteral("List.fvl")), "x\r\n");
        TForm7 &w = open(c.mode);
        // The list starts filled so that a callback that never runs is noticed: the check at the
        // end passes only if onSaved was called with an empty list, also when the file is deleted.
        QStringList reported{QStringLiteral("not called")};
        w.onSaved = [&reported](const QStringList &entries) { reported = entries; };
        area()->selectAll();
        key(Qt::Key_Delete);
        closeAnswering(QStringLiteral("1"));
        // An emptied picker list stays on disk as the two mark bytes alone, while the other modes
        // tested here remove their file.
        EXPECT_EQ(QFile::exists(path), c.fileStays) << int(c.mode);
        if (c.fileStays) {
            EXPECT_EQ(readBytes(path), c.bytes);
        }
        EXPECT_TRUE(reported.isEmpty());
    }
}

TEST_F(TForm7Test, templates_fourLinesOrFewer_writeTheInternalTemplates)
{
    const QStringList fallback{QStringLiteral("one~"), QStringLiteral("two~"), QStringLiteral("three~"),
                               QStringLiteral("four~"), QStringLiteral(";comment")};
    // Five lines are just above the limit, so the first save must write the user's own lines. The
    // typed "0" lands before the first one and makes it "01".
    const QStringList mine{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                           QStringLiteral("&Mine~x")};
    writeBytes(dir.file(QStringLiteral("Templates.fvl")), stackBytes(mine));

    TForm7 &w = open(TForm7::TemplatesMode, QStringLiteral("Templates.fvl"));
    w.setTemplatesFallback(fallback);
    QTest::keyClicks(area(), QStringLiteral("0"));
    closeAnswering(QStringLiteral("1"));
    EXPECT_EQ(readBytes(path), stackBytes(QStringList{QStringLiteral("01")} + mine.mid(1)));

    TForm7 &again = open(TForm7::TemplatesMode, QStringLiteral("Templates.fvl"));
    // The fallback belongs to the window, so the new one has to be given it again before closing.
    again.setTemplatesFallback(fallback);
    area()->selectAll();
    key(Qt::Key_Delete);
    closeAnswering(QStringLiteral("1"));
    // With the text emptied, the whole fallback is written, its comment line included, instead of
    // an empty or deleted file.
    EXPECT_EQ(readBytes(path), stackBytes(fallback));
}

TEST_F(TForm7Test, singleByteList_writtenAsSingleByteText_otherCharactersShowAsQuestionMark)
{
    writeBytes(dir.file(QStringLiteral("UserMenu.fvl")), "M\xFCller|x\r\n");
    TForm7 &w = open(TForm7::SingleByteMode, QStringLiteral("UserMenu.fvl"));
    EXPECT_EQ(text(), QStringLiteral("M\u00FCller|x"));
    area()->moveCursor(QTextCursor::End);
    // The euro sign has a place in Windows-1252, as byte 0x80, and is kept. The Hebrew letter has
    // none and turns into "?" at once in the window, so the user sees before saving what will be
    // written; the second "?" is the one inserted here.
    area()->insertPlainText(QStringLiteral("\n\u20AC \u05D0?"));
    EXPECT_EQ(text(), QStringLiteral("M\u00FCller|x\n\u20AC ??"));
    closeAnswering(QStringLiteral("1"));
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(readBytes(path), QByteArray("M\xFCller|x\r\n\x80 ??\r\n"));
}

TEST_F(TForm7Test, entryTools_insertAtTheCaret)
{
    writeBytes(dir.file(QStringLiteral("Picker.fvl")), stackBytes({QStringLiteral("Standard")}));
    open(TForm7::PickerMode, QStringLiteral("Picker.fvl"));
    // The caret is put inside the word to show that "Title~" doesn't insert there: the "~" goes to
    // the start of the line and the caret ends up in front of it.
    setCaret(0, 4);
    key(Qt::Key_T, Qt::AltModifier); // "Title~"
    EXPECT_EQ(text(), QStringLiteral("~Standard"));
    EXPECT_EQ(caret(), qMakePair(0, 0));
    area()->moveCursor(QTextCursor::End);
    // Each tool leaves the caret behind what it inserted, so the five results follow one another
    // in the order of the keys. Date and time come from the formats given in open().
    key(Qt::Key_D, Qt::ControlModifier);
    key(Qt::Key_T, Qt::ControlModifier);
    key(Qt::Key_N, Qt::ControlModifier);
    key(Qt::Key_N, Qt::AltModifier);
    // This is the Enter key of the number pad; the main key, Key_Return, is used for the same tool
    // in another test.
    key(Qt::Key_Enter, Qt::ControlModifier);
    EXPECT_EQ(text(), QStringLiteral("~Standard{{dd.mm.yyyy}}{{hh:nn}}{{0}}{{%0}}") + kBreak);
    window->ToolButton5->trigger();
    EXPECT_TRUE(text().endsWith(QStringLiteral("{{dd.mm.yyyy}}")));
}

TEST_F(TForm7Test, toolsOutsideTheMode_doNothing)
{
    writeBytes(dir.file(QStringLiteral("List.fvl")), stackBytes({QStringLiteral("a"), QStringLiteral("b")}));
    TForm7 &w = open(TForm7::PlainNoBreakMode);
    // With the caret in front of "b", the text area's usual Ctrl+Delete, which removes up to the
    // end of a word, would show in the text. The key must therefore be swallowed even where the
    // mode has no "Clear".
    setCaret(1, 0);
    key(Qt::Key_Return, Qt::ControlModifier);
    key(Qt::Key_D, Qt::ControlModifier);
    key(Qt::Key_Delete, Qt::ControlModifier); // "Clear" belongs to the batch list
    key(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(text(), QStringLiteral("a\nb"));
    EXPECT_FALSE(w.isChanged());
    EXPECT_TRUE(dialogs.texts().isEmpty());
}

TEST_F(TForm7Test, lineTools_moveTheCaretWithTheLine)
{
    const QString start = QStringLiteral("one\ntwo\nthree");
    // The caret keeps its column where the new line is long enough and is cut back otherwise:
    // deleting "three" from column 4 leaves it at column 3, the end of "two". After duplicating,
    // it stands in the copy.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int line;
        int column;
        QString text;
        QPair<int, int> caret;
    } cases[] = {
        {Qt::Key_Y, Qt::ControlModifier, 1, 2, QStringLiteral("one\nthree"), {1, 2}},   // Del
        {Qt::Key_Y, Qt::ControlModifier, 2, 4, QStringLiteral("one\ntwo"), {1, 3}},     // Del on the last line
        {Qt::Key_L, Qt::ControlModifier, 2, 1, QStringLiteral("one\ntwo\nthree\nthree"), {3, 1}}, // Dupl. on the last
        {Qt::Key_L, Qt::ControlModifier, 0, 2, QStringLiteral("one\none\ntwo\nthree"), {1, 2}},
        {Qt::Key_Up, Qt::AltModifier, 2, 3, QStringLiteral("one\nthree\ntwo"), {1, 3}},
        {Qt::Key_Up, Qt::AltModifier, 0, 1, start, {0, 1}},                             // first line
        {Qt::Key_Down, Qt::AltModifier, 0, 2, QStringLiteral("two\none\nthree"), {1, 2}},
        {Qt::Key_Down, Qt::AltModifier, 2, 0, start, {2, 0}},                           // last line
    };
    // The file is written once for all cases, which works because no case saves.
    writeBytes(dir.file(QStringLiteral("List.fvl")), stackBytes(start.split(u'\n')));
    for (const auto &c : cases) {
        TForm7 &w = open(TForm7::PlainMode);
        setCaret(c.line, c.column);
        key(c.key, c.modifiers);
        EXPECT_EQ(text(), c.text) << c.key << " on line " << c.line;
        EXPECT_EQ(caret(), c.caret) << c.key << " on line " << c.line;
        // Moving the first line up or the last line down has no effect, so it must not mark the
        // text as changed either.
        EXPECT_EQ(w.isChanged(), c.text != start);
        // Hiding the window instead of pressing Esc avoids the save question, and the edits of
        // this case never reach the file.
        w.hide();
    }
}

TEST_F(TForm7Test, lineTools_withSelection_onlyCancelTheSelection)
{
    writeBytes(dir.file(QStringLiteral("List.fvl")), stackBytes({QStringLiteral("one"), QStringLiteral("two")}));
    for (const Qt::Key k : {Qt::Key_Y, Qt::Key_L}) {
        TForm7 &w = open(TForm7::PlainMode);
        // This selects "tw" in the second line. The first key press must only drop the selection,
        // leaving both lines as they are.
        select(4, 6);
        key(k, Qt::ControlModifier);
        EXPECT_EQ(text(), QStringLiteral("one\ntwo"));
        EXPECT_FALSE(area()->textCursor().hasSelection());
        EXPECT_FALSE(w.isChanged());
        w.hide();
    }
    // without the focus in the text the line tools do nothing
    TForm7 &w = open(TForm7::PlainMode);
    w.ToolBar1->setFocus();
    w.ToolButton17->trigger();
    EXPECT_EQ(text(), QStringLiteral("one\ntwo"));
}

TEST_F(TForm7Test, sort_selectedLinesAscendingOrDescending)
{
    const QStringList lines{QStringLiteral("head"), QStringLiteral("b2"), QStringLiteral("a10"),
                            QStringLiteral("a9"), QStringLiteral("tail")};
    writeBytes(dir.file(QStringLiteral("List.fvl")), stackBytes(lines));
    TForm7 &w = open(TForm7::PlainMode);

    // Nothing is selected yet, so an error must appear in place of the sort question, and no
    // answer is queued.
    key(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(dialogs.lastKind(), kError);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("No lines selected !"));

    // the lines b2, a10, a9 with the line break after a9
    select(5, 15);
    dialogs.answer(QStringLiteral("1"));
    key(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(dialogs.shown.last().kind, kConfirmation);
    EXPECT_EQ(dialogs.shown.last().text, QStringLiteral("Sort the lines ascending ?\r\n\r\nNo = descending  or  Esc !"));
    EXPECT_EQ(dialogs.shown.last().defaultText, QStringLiteral("1"));
    EXPECT_EQ(text(), QStringLiteral("head\na9\na10\nb2\ntail"));
    EXPECT_TRUE(w.isChanged());

    // Sorting left the total length of the three lines unchanged, so 5 still starts the first of
    // them and 14 is the end of the last.
    select(5, 14); // without the last line break
    dialogs.answer(QStringLiteral("2"));
    window->ToolButton22->trigger();
    EXPECT_EQ(text(), QStringLiteral("head\nb2\na10\na9\ntail"));

    select(5, 14);
    // Answer "0" stands for Esc: the lines keep the order they have and are not sorted descending.
    dialogs.answer(QStringLiteral("0"));
    window->ToolButton22->trigger();
    EXPECT_EQ(text(), QStringLiteral("head\nb2\na10\na9\ntail"));
}

TEST_F(TForm7Test, batch_clearAsksFirst_backupAppendsTheLastBatch)
{
    writeBytes(dir.file(QStringLiteral("Folcopy.fvl")), "/a|/t/\r\n");
    writeBytes(dir.file(QStringLiteral("Folcopy.bak")), "/b|/t/\r\n/c\xE9|/t/\r\n");
    TForm7 &w = open(TForm7::BatchMode, QStringLiteral("Folcopy.fvl"));
    EXPECT_FALSE(w.ToolButton25->isEnabled()); // no backup file given yet
    w.setBackupFile(dir.file(QStringLiteral("Folcopy.bak")));
    EXPECT_TRUE(w.ToolButton25->isEnabled());

    // The first answer is no, which must leave the text unchanged. This question also offers "2"
    // as its default, unlike the sort question with "1", so that a careless Enter deletes nothing.
    dialogs.answer(QStringLiteral("2"));
    key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(dialogs.lastKind(), kWarningYesNo);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Delete ALL entries ?"));
    EXPECT_EQ(dialogs.shown.last().defaultText, QStringLiteral("2"));
    EXPECT_EQ(text(), QStringLiteral("/a|/t/"));
    EXPECT_FALSE(w.isChanged());

    // The backup's lines are added behind those already in the text, which counts as a change. Its
    // byte 0xE9 has to arrive as one letter, as the next check shows.
    key(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(text(), QStringLiteral("/a|/t/\n/b|/t/\n/c\u00E9|/t/"));
    EXPECT_TRUE(w.isChanged());
    // The start value -1 sets a callback that never ran apart from one that reported an empty
    // list, which gives 0.
    int count = -1;
    w.onSaved = [&count](const QStringList &entries) { count = int(entries.size()); };
    closeAnswering(QStringLiteral("1"));
    // an old single-byte backup is read as it was; the list is written as UTF-8
    EXPECT_EQ(readBytes(path), QByteArray("/a|/t/\r\n/b|/t/\r\n/c\xC3\xA9|/t/\r\n"));
    EXPECT_EQ(count, 3);

    // The callback is set on each window, so the new one needs its own. It opens the three lines
    // saved just before.
    TForm7 &again = open(TForm7::BatchMode, QStringLiteral("Folcopy.fvl"));
    again.onSaved = [&count](const QStringList &entries) { count = int(entries.size()); };
    dialogs.answer(QStringLiteral("1"));
    key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(text(), QString());
    EXPECT_TRUE(again.isChanged());
    closeAnswering(QStringLiteral("1"));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(count, 0);
}

TEST_F(TForm7Test, widthAndHeight_askedWithTheCurrentValue)
{
    // No list file was written in this test, so opening also depends on a missing file being read
    // as an empty list.
    TForm7 &w = open(TForm7::PlainMode);
    // A known size is set first, because the dialog must offer the current width, here 700, as its
    // default.
    w.resize(700, 400);
    dialogs.answer(QStringLiteral("820"));
    key(Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(dialogs.lastKind(), kInput);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Width of this window ?\r\n\r\nin pixel"));
    EXPECT_EQ(dialogs.shown.last().defaultText, QStringLiteral("700"));
    EXPECT_EQ(w.width(), 820);
    // The answer "0" must leave the height at 400 and not be taken as a size.
    dialogs.answer(QStringLiteral("0"));
    key(Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Height of this window ?\r\n\r\nin pixel"));
    EXPECT_EQ(w.height(), 400);
    dialogs.answer(QStringLiteral("300"));
    key(Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(w.height(), 300);
    // Resizing the window is no edit of the list, so closing would have nothing to ask.
    EXPECT_FALSE(w.isChanged());
}

TEST_F(TForm7Test, singleByteListWithNul_keepsEveryLineThroughAnEdit)
{
    // The length is given because the NUL would otherwise end the bytes after "/a": 8 + 2 for the
    // first line and 6 + 2 for the second make 18. The added line brings another 8, hence 26
    // below.
    writeBytes(dir.file(QStringLiteral("Folcopy.fvl")), QByteArray("/a\0b|/t/\r\n/c|/t/\r\n", 18));
    TForm7 &w = open(TForm7::BatchMode, QStringLiteral("Folcopy.fvl"));
    area()->moveCursor(QTextCursor::End);
    key(Qt::Key_Return);
    QTest::keyClicks(area(), QStringLiteral("/d|/t/"));
    closeAnswering(QStringLiteral("1"));
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(readBytes(path), QByteArray("/a\0b|/t/\r\n/c|/t/\r\n/d|/t/\r\n", 26));
}

// A Unicode list ends at a NUL as a stack does: the user is told before an
// edit is saved over the lines that were not read.
TEST_F(TForm7Test, unicodeListWithNul_warnsThatTheRestWasNotRead)
{
    QByteArray bytes = stackBytes({QStringLiteral("one"), QStringLiteral("two")});
    // The mark takes bytes 0 and 1 and "one" takes bytes 2 to 7, so index 8 puts a whole UTF-16
    // NUL right behind "one". An odd index would split a character and shift all that follows.
    bytes.insert(8, QByteArray("\0\0", 2));
    writeBytes(dir.file(QStringLiteral("List.fvl")), bytes);
    open(TForm7::PlainMode);
    EXPECT_EQ(dialogs.lastKind(), kWarning);
    EXPECT_TRUE(dialogs.lastText().contains(QStringLiteral("contains a NUL character")));
    EXPECT_TRUE(dialogs.lastText().contains(path));
    EXPECT_EQ(text(), QStringLiteral("one"));
}

TEST_F(TForm7Test, unicodeListWithoutNul_opensWithoutWarning)
{
    writeBytes(dir.file(QStringLiteral("List.fvl")), stackBytes({QStringLiteral("one"), QStringLiteral("two")}));
    open(TForm7::PlainMode);
    // All dialogs are checked here, not only warnings, so any message on opening an intact list
    // fails the test.
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

// The batch list holds file names as the disk has them: letters beyond any
// single-byte code page are shown, typed and written whole.
TEST_F(TForm7Test, batchList_keepsEveryLetterOfTheNames)
{
    const QString name = QStringLiteral("/home/u/Caf\u00E9 \"\u05E9\u05DC\u05D5\u05DD\".txt|/t/");
    // The file has no mark, so its content alone must lead to it being read as UTF-8. Read as
    // single bytes, each Hebrew letter would show as two characters.
    writeBytes(dir.file(QStringLiteral("Folcopy.fvl")), (name + QStringLiteral("\r\n")).toUtf8());
    open(TForm7::BatchMode, QStringLiteral("Folcopy.fvl"));
    EXPECT_EQ(text(), name);
    area()->moveCursor(QTextCursor::End);
    key(Qt::Key_Return);
    // letters of a keyboard layout beyond Latin-1 come as key events with their text
    for (const QChar c : QStringLiteral("/\u041C\u043E\u0441\u043A\u0432\u0430.txt|/t/")) {
        // The key code is unknown on purpose, so the text area has only the event's text to go by.
        // The press alone is enough, since text is inserted on the press and not on the release.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(area(), &press);
    }
    closeAnswering(QStringLiteral("1"));
    EXPECT_EQ(readBytes(path),
              (name + QStringLiteral("\r\n/\u041C\u043E\u0441\u043A\u0432\u0430.txt|/t/\r\n")).toUtf8());
}
