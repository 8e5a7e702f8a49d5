// Templates and counters through the real main window: the Templates menu built
// from Templates.fvl, templates applied to the editor, the counters on disk
// across a restart and a new day, the editor's date, time and counter keys,
// "to Templates" and F6.
#include "editor/ui/TemplateCommands.h"
#include "lists/ListFile.h"
#include "support/MainWindowHarness.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;
using namespace Qt::StringLiterals;

namespace {

// Stands for the line break inside one stored note or template entry: "Meeting" + 0x7F + "<N>" on
// disk is shown in the editor as "Meeting", a line break and "<N>".
const QString kDel = QString(QChar(0x7F));
const QString kAdded = u"Text added to the templates !\r\n\r\nEdit now ?"_s;

// The four internal templates and their comment, as a first start writes them.
QStringList internalLines()
{
    // The template text of an entry ends at its first "~"; the rest is a remark. The last line
    // starts with ";" and so is no entry, which makes the first entry after it number 5.
    return {u"*{{dd.mm.yyyy}} ~-------> (Shift+Ctrl+Q)"_s,
            kDel + u"<N> *{{dd.mm.yyyy}} |"_s + kDel + kDel + u"~-------> (Shift+Ctrl+A)"_s,
            u"%name%~-------> (Alt+F6)"_s,
            u"%link%~-------> (Alt+F)"_s,
            u";----------------------> The first 4 templates are for internal use and MUST be present and active !"_s};
}

class TemplateCommandsTest : public ::testing::Test {
protected:
    void SetUp() override { h.notFirstRun(); }

    // Takes the notes in stored form, with kDel for the line breaks. The window is activated and
    // the events are processed before the test goes on, because hasFocus() is true only in an
    // active window.
    TForm1 &startWith(const QStringList &notes)
    {
        h.writeStack(u"Home"_s, notes);
        TForm1 &f = h.start();
        f.activateWindow();
        QApplication::processEvents();
        return f;
    }
    // Replaces the whole file. The internal lines stay in front, so the first entry among
    // userLines gets number 5 and is the first one in the menu.
    void writeTemplates(const QStringList &userLines)
    {
        writeBytes(templatesPath(), stackBytes(internalLines() + userLines));
    }
    // Replaces the whole file as well. The lines handed in must bring their own "\n", also the
    // last one.
    void writeGlobal(const QByteArray &lines) { writeBytes(h.data() + u"Global.cfg"_s, "[Global]\n" + lines); }
    QString templatesPath() const { return h.data() + u"Templates.fvl"_s; }
    QString globalText() const { return QString::fromUtf8(readBytes(h.data() + u"Global.cfg"_s)); }

    QMenu *menu() const { return h.form->templateCommands->Templates1; }
    // A separator is listed as "-", so one comparison covers the captions, their order and the
    // places of the separators.
    QStringList captions() const
    {
        QStringList out;
        for (const QAction *a : menu()->actions())
            out << (a->isSeparator() ? u"-"_s : a->text());
        return out;
    }
    // A click on the menu item with this caption.
    void applyTemplate(const QString &caption)
    {
        for (QAction *a : menu()->actions()) {
            if (a->text() == caption) {
                a->trigger();
                QApplication::processEvents();
                return;
            }
        }
        // FAIL() leaves this helper only: the calling test runs on, and its next checks then see
        // an editor without the template.
        FAIL() << "no template " << caption.toStdString();
    }
    QString editorText() const { return h.form->TnTRichEditURL1->text(); }
    int caret() const { return h.form->TnTRichEditURL1->textCursor().position(); }
    // The click gives the editor the focus but also moves the caret to the clicked place, so a
    // test that depends on the caret or a selection has to set it afterwards.
    void clickEditor(TForm1 &f)
    {
        QTest::mouseClick(f.TnTRichEditURL1->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 60));
    }
    // Losing the focus is what makes the editor store its text, so the tests look at
    // stack.NoteLines after this call.
    void leaveEditor(TForm1 &f) { f.VST1->setFocus(Qt::MouseFocusReason); }
    // Exits before the new start, so that the counters are on disk when the second run reads them.
    // After this call the window is reached through h.form, not through a reference kept from the
    // earlier start.
    void restart()
    {
        h.exit();
        h.stop();
        h.start().activateWindow();
        QApplication::processEvents();
    }

    MainWindowHarness h;
};

} // namespace

// No templates file is prepared here, so the start has to write one: 4 internal templates, their
// comment and 6 more lines, 11 in all. Those 6 lines are the 6 menu items, separators included.
TEST_F(TemplateCommandsTest, firstStart_writesDefaultTemplatesAndFillsTheMenu)
{
    startWith({u"Old"_s});
    QStringList lines;
    ASSERT_TRUE(ReadUnicodeList(templatesPath(), lines));
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines.at(0), internalLines().at(0));
    EXPECT_EQ(lines.at(1), internalLines().at(1));
    EXPECT_EQ(lines.at(4), internalLines().at(4));
    EXPECT_EQ(lines.at(6), u"&Notes with date~*{{dd.mm.yyyy}}-{{%00}} "_s);
    EXPECT_EQ(captions(), (QStringList{u"&Standard"_s, u"&Notes with date"_s, u"-"_s, u"&Books"_s, u"&Music"_s, u"-"_s}));
    // The missing file is filled in without a question or a message.
    EXPECT_TRUE(h.dialogs.shown.isEmpty());
}

// The template starts with an empty line meant for the title, hence caret 0: what is typed next
// becomes the first line of the new note.
TEST_F(TemplateCommandsTest, standardTemplate_newNoteWithEmptyFirstLineAndTheCaretOnIt)
{
    TForm1 &f = startWith({u"Old"_s + kDel});
    applyTemplate(u"&Standard"_s);
    EXPECT_EQ(editorText(), u"\n<N> *16.12.2026 |\n\n"_s);
    EXPECT_EQ(caret(), 0);
    EXPECT_TRUE(f.TnTRichEditURL1->hasFocus());
    // With -1 no stored note belongs to the text yet; leaving the editor puts a new one in front
    // of "Old" instead of changing "Old".
    EXPECT_EQ(f.editor.EditedNote, -1);

    QTest::keyClicks(f.TnTRichEditURL1, u"Meeting"_s);
    leaveEditor(f);
    // The template ends with two line breaks, but the stored note ends with a single kDel: the
    // empty line at the end is dropped.
    EXPECT_EQ(f.stack.NoteLines, (QStringList{u"Meeting"_s + kDel + u"<N> *16.12.2026 |"_s + kDel, u"Old"_s + kDel}));
    EXPECT_EQ(h.titles(), (QStringList{u"Meeting"_s, u"Old"_s}));
    h.exit();
    EXPECT_EQ(h.stackOnDisk(u"Home"_s),
              stackBytes({u"Meeting"_s + kDel + u"<N> *16.12.2026 |"_s + kDel, u"Old"_s + kDel}));
}

// Nothing is typed between applying the template and leaving the editor, so this covers a text
// that counts as a new note although the user has not edited it.
TEST_F(TemplateCommandsTest, untouchedTemplate_isStoredAsANoteWhenTheEditorIsLeft)
{
    TForm1 &f = startWith({u"Old"_s + kDel});
    applyTemplate(u"&Music"_s);
    leaveEditor(f);
    EXPECT_EQ(f.stack.NoteLines.at(0), u"a_ y_ <M> *16.12.2026 |**| ^00.00.0000"_s + kDel + kDel + u"l_"_s + kDel);
    EXPECT_TRUE(f.stack.modified);
}

TEST_F(TemplateCommandsTest, noteWithEmptyFirstLine_getsTheTemplateInFrontAndStaysTheSameNote)
{
    TForm1 &f = startWith({kDel + u"Body"_s + kDel, u"Other"_s + kDel});
    f.settings.setFlag(u"Local"_s, u"auk"_s, false); // auto correction would take the blank at the line end
    // The rest depends on this: the note with the empty first line must be the one in the editor,
    // or the template would have nothing to be put in front of.
    ASSERT_EQ(f.editor.EditedNote, 0);
    applyTemplate(u"&Notes with date"_s);
    // The template has no line break of its own. One is added after it, and the note's old text
    // "\nBody\n" follows unchanged, which gives the empty line in between.
    EXPECT_EQ(editorText(), u"*16.12.2026-01 \n\nBody\n"_s);
    EXPECT_EQ(f.editor.EditedNote, 0);
    EXPECT_EQ(caret(), editorText().size()); // no field mark: at the end
    leaveEditor(f);
    EXPECT_EQ(f.stack.NoteLines, (QStringList{u"*16.12.2026-01 "_s + kDel + kDel + u"Body"_s + kDel, u"Other"_s + kDel}));
}

// The file holds the last number given out. With cnt=41 the first template gets 42 and the second
// 43; 43 is saved, and the run after the restart goes on with 44.
TEST_F(TemplateCommandsTest, bookmarkTemplate_caretAfterTheMark_counterAdvancesAndSurvivesARestart)
{
    writeGlobal("cnt=41\n");
    TForm1 &f = startWith({u"Old"_s + kDel});
    applyTemplate(u"&Books"_s);
    EXPECT_EQ(editorText(), u"+\no_ y_ <B42x> *16.12.2026 |&|\n\nl_"_s);
    EXPECT_EQ(caret(), 1);
    applyTemplate(u"&Books"_s); // the first one is stored as a note
    EXPECT_EQ(editorText(), u"+\no_ y_ <B43x> *16.12.2026 |&|\n\nl_"_s);
    leaveEditor(f);
    // "Old" and the two bookmark notes: the first was stored by the second template, the second by
    // leaving the editor.
    EXPECT_EQ(f.stack.count(), 3);
    restart();
    EXPECT_TRUE(globalText().contains(u"\ncnt=43\n"_s)) << globalText().toStdString();
    applyTemplate(u"&Books"_s);
    EXPECT_TRUE(editorText().contains(u"<B44x>"_s)) << editorText().toStdString();
    h.exit();
    EXPECT_TRUE(globalText().contains(u"\ncnt=44\n"_s)) << globalText().toStdString();
}

// ctd is the day that dct belongs to. It equals the clock's day at first, so 5 is followed by 06,
// with two digits as {{%00}} asks.
TEST_F(TemplateCommandsTest, dailyCounter_countsOnTheSameDayAndStartsAgainOnTheNext)
{
    writeGlobal("dct=5\nctd=20261216\n");
    startWith({u"Old"_s + kDel});
    applyTemplate(u"&Notes with date"_s);
    EXPECT_TRUE(editorText().startsWith(u"*16.12.2026-06 "_s)) << editorText().toStdString();
    h.exit();
    EXPECT_TRUE(globalText().contains(u"\ndct=6\n"_s)) << globalText().toStdString();

    h.stop();
    // The clock is moved while the program is stopped, so the new day has to be noticed by the
    // next start.
    h.clock.addDays(1);
    h.start().activateWindow();
    QApplication::processEvents();
    // written at once (the key keeps the spelling the file had)
    EXPECT_TRUE(globalText().toLower().contains(u"\nctd=20261217\n"_s)) << globalText().toStdString();
    applyTemplate(u"&Notes with date"_s);
    EXPECT_TRUE(editorText().startsWith(u"*17.12.2026-01 "_s)) << editorText().toStdString();
}

TEST_F(TemplateCommandsTest, userEntries_captionsSeparatorsAndTheFieldMark)
{
    // The first entry has no "~": its first line is the caption, and the whole entry, title
    // included, is the text inserted.
    writeTemplates({u"Plain title"_s + kDel + u"second _line _two"_s, u"; a comment"_s, u"-"_s,
                    u"&Dated~Due {{dd.mm.}}"_s});
    TForm1 &f = startWith({u"Old"_s + kDel});
    EXPECT_EQ(captions(), (QStringList{u"Plain title"_s, u"-"_s, u"&Dated"_s}));
    EXPECT_EQ(menu()->actions().at(2)->data().toInt(), 7); // entries are counted without the comments

    applyTemplate(u"Plain title"_s);
    EXPECT_EQ(editorText(), u"Plain title\nsecond _line _two"_s);
    // "Plain title" and its line break take 12 characters and "second " takes 7, so the mark is at
    // 19 and the caret goes to 20.
    EXPECT_EQ(caret(), 20); // right after the first field mark
    EXPECT_EQ(f.editor.fieldPosition, 20);
    applyTemplate(u"&Dated"_s);
    EXPECT_EQ(editorText(), u"Due 16.12."_s);
}

// Neither added line is an entry, so the four internal templates are all there is, and these have
// no menu items.
TEST_F(TemplateCommandsTest, fourEntriesOrFewer_giveAnEmptyMenu)
{
    writeTemplates({u";-only comments"_s, u"  "_s});
    startWith({u"Old"_s + kDel});
    EXPECT_TRUE(captions().isEmpty());
}

TEST_F(TemplateCommandsTest, editorKeys_insertDateTimeAndCountersAtTheCaret)
{
    h.notFirstRun(u"[View]\ncnt=1\ndcn=1\n"_s);
    writeGlobal("cnt=1233\ndct=9\nctd=20261216\n");
    TForm1 &f = startWith({u"Note"_s + kDel});
    clickEditor(f);
    ASSERT_TRUE(f.TnTRichEditURL1->hasFocus());
    // The click has left the caret at an unknown place. Ctrl+Home and End bring it to the end of
    // "Note", before the line break.
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_End);
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_D, Qt::ControlModifier);
    QTest::keyClicks(f.TnTRichEditURL1, u" "_s);
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_T, Qt::ControlModifier);
    QTest::keyClicks(f.TnTRichEditURL1, u" "_s);
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_N, Qt::ControlModifier);
    QTest::keyClicks(f.TnTRichEditURL1, u" "_s);
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(editorText(), u"Note16.12.2026 09:00 1234 10\n"_s);
    // The action's text groups the thousands, while the number inserted in the editor above is
    // plain 1234.
    EXPECT_EQ(f.action(u"countA"_s)->text(), u"1,234"_s);
    EXPECT_EQ(f.action(u"dcountA"_s)->text(), u"10"_s);
    EXPECT_TRUE(f.action(u"countA"_s)->isVisible());

    // without the editor's focus the commands do nothing
    leaveEditor(f);
    for (const QString &name : {u"miDatum"_s, u"miZeit"_s, u"miCounter"_s, u"miCounterdaily"_s})
        f.trigger(name);
    EXPECT_EQ(editorText(), u"Note16.12.2026 09:00 1234 10"_s); // trimmed on leaving
    h.exit();
    // Still 1234 and 10: the commands triggered without the focus have not used up a number
    // either.
    EXPECT_TRUE(globalText().contains(u"\ncnt=1234\n"_s)) << globalText().toStdString();
    EXPECT_TRUE(globalText().contains(u"\ndct=10\n"_s)) << globalText().toStdString();
}

// The date has 10 characters and replaces "b" to "k", so "l" stays. The time has 5, but just "l"
// and the line break are left; both are replaced and the rest is appended.
TEST_F(TemplateCommandsTest, overwriteMode_replacesAsManyCharactersAsInserted)
{
    TForm1 &f = startWith({u"abcdefghijkl"_s + kDel});
    clickEditor(f);
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_Insert);
    ASSERT_EQ(f.editor.InsertModeText, u"OVR"_s);
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_Right);
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(editorText(), u"a16.12.2026l\n"_s);
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_T, Qt::ControlModifier); // longer than the rest of the line
    EXPECT_EQ(editorText(), u"a16.12.202609:00"_s);
}

TEST_F(TemplateCommandsTest, toTemplates_appendsTheSelectionWithoutTheBookmarkAndWithTheDatePlaceholder)
{
    TForm1 &f = startWith({u"+Visit 16.12.2026"_s + kDel + u"room _"_s + kDel});
    QString edited;
    // Stands in for the templates editor and records the path, so the test can tell whether it
    // would have opened.
    f.templateCommands->openTemplatesEditor = [&](const QString &, const QString &path) { edited = path; };
    clickEditor(f);
    QTextCursor c = f.TnTRichEditURL1->textCursor();
    c.select(QTextCursor::Document);
    f.TnTRichEditURL1->setTextCursor(c);
    // The answer is laid ready before the key is pressed, because the question comes up while the
    // key is handled. "2" is No, "1" is Yes.
    h.dialogs.answer(u"2"_s);
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_M, Qt::ControlModifier);

    EXPECT_EQ(h.dialogs.lastText(), kAdded);
    // The leading "+" is taken out of the selection, so the new entry starts with "Visit".
    EXPECT_EQ(f.TnTRichEditURL1->textCursor().selectionStart(), 1);
    QStringList lines;
    ASSERT_TRUE(ReadUnicodeList(templatesPath(), lines));
    EXPECT_EQ(lines.constLast(), u"Visit {{dd.mm.yyyy}}"_s + kDel + u"room _"_s + kDel);
    EXPECT_EQ(captions().constLast(), u"Visit {{dd.mm.yyyy}}"_s);
    EXPECT_TRUE(edited.isEmpty());

    // the new entry inserts itself with today's date
    applyTemplate(u"Visit {{dd.mm.yyyy}}"_s);
    EXPECT_EQ(editorText(), u"Visit 16.12.2026\nroom _\n"_s);
    EXPECT_EQ(caret(), 23); // after the field mark

    // "yes" opens the templates editor
    clickEditor(f);
    c = f.TnTRichEditURL1->textCursor();
    c.setPosition(0);
    c.setPosition(5, QTextCursor::KeepAnchor);
    f.TnTRichEditURL1->setTextCursor(c);
    h.dialogs.answer(u"1"_s);
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(edited, templatesPath());
    EXPECT_EQ(captions().constLast(), u"Visit"_s);
}

TEST_F(TemplateCommandsTest, toTemplates_needsASelectionInTheEditor)
{
    TForm1 &f = startWith({u"Note"_s + kDel});
    // Read after the start, since the start itself writes this file when there is none.
    const QByteArray before = readBytes(templatesPath());
    clickEditor(f);
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_M, Qt::ControlModifier);
    leaveEditor(f);
    // Triggered directly, as the key would not reach the editor without its focus.
    f.trigger(u"miTexttotempl"_s);
    EXPECT_EQ(readBytes(templatesPath()), before);
    EXPECT_TRUE(h.dialogs.shown.isEmpty());
}

TEST_F(TemplateCommandsTest, f6_storesTheNoteAndOpensTheTemplatesMenu)
{
    TForm1 &f = startWith({u"Note"_s + kDel});
    clickEditor(f);
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_Home, Qt::ControlModifier);
    // Leaves an edit that is not stored yet, so the check of NoteLines shows that F6 stores it
    // before the menu opens.
    QTest::keyClicks(f.TnTRichEditURL1, u"x"_s);
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_F6);
    QApplication::processEvents();
    EXPECT_TRUE(f.VST1->hasFocus());
    EXPECT_EQ(f.stack.NoteLines.at(0), u"xNote"_s + kDel);
    EXPECT_EQ(f.menuBar()->activeAction(), f.action(u"Templates1"_s));
    EXPECT_TRUE(menu()->isVisible());
    menu()->close();

    // a read-only stack has no templates
    f.trigger(u"miReadOnly"_s);
    // The same action switches read-only on and off, and the menu has to follow both ways.
    EXPECT_FALSE(f.action(u"Templates1"_s)->isEnabled());
    f.trigger(u"miReadOnly"_s);
    EXPECT_TRUE(f.action(u"Templates1"_s)->isEnabled());
}
