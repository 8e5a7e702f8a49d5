// Auto correction and the spell check in the real main window: keys pressed in
// the editor, the check window answered as a user would, the notes in memory,
// the messages and the files on disk.
#include "app/FirstRun.h"
#include "app/ModalWindow.h"
#include "notes/ui/NotesListCommands.h"
#include "proofing/SpellChecker.h"
#include "proofing/ui/AutoCorrectionCommands.h"
#include "proofing/ui/SpellCheckDialog.h"
#include "proofing/ui/SpellCommands.h"
#include "proofing/ui/SpellHighlighter.h"
#include "proofing/ui/SpellOptionsDialog.h"
#include "store/StackFile.h"
#include "support/MainWindowHarness.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <gtest/gtest.h>

// Each test puts a stack named Home and a list of correction rules on disk, starts the main window
// through the harness and then acts by key presses, clicks and menu actions. Edited text goes from
// the editor into the notes when the editor loses the focus, and the correction rules are applied
// on that way. The spell check walks through the shown note and waits at an unknown word until the
// check window is answered. Results are read along this path: editor text, notes in memory,
// titles, status panel, recorded messages and the file after exit. Settings and environment have
// to be prepared before the start.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

using namespace folivo;
using namespace folivo::test;
using namespace Qt::StringLiterals;

namespace {

// Tests write the line break of a note as a bar; this puts the real character in before anything
// reaches the disk.
QString stored(QString text) { return text.replace(u'|', QChar(0x7F)); }
QStringList stored(const QStringList &notes)
{
    QStringList out;
    for (const QString &n : notes)
        out << stored(n);
    return out;
}

class ProofingCommandsTest : public ::testing::Test {
protected:
    // Tests that need other settings call notFirstRun again with their own text, before the window
    // starts.
    void SetUp() override { h.notFirstRun(); }
    // The variable belongs to the process. Left set, it would take the dictionaries away from the
    // tests that run afterwards.
    void TearDown() override { qunsetenv("FOLIVO_DICTIONARIES"); }

    // Writes the stack and the rules first, since the window is started on those files. The rules
    // of the test come after the default ones and so run on text the defaults have already
    // changed.
    TForm1 &startWith(const QStringList &notes, const QStringList &autoCorr = {})
    {
        h.writeStack(u"Home"_s, stored(notes));
        QDir().mkpath(h.data());
        writeBytes(h.data() + u"AutoCorr.fvl"_s, stackBytes(DefaultAutoCorrLines() + autoCorr));
        TForm1 &f = h.start();
        f.activateWindow();
        QApplication::processEvents();
        // Messages from the start are dropped, so that a test counts just those it causes.
        h.dialogs.clear();
        return f;
    }
    void clickEditor(TForm1 &f)
    {
        // The viewport is the part of a Qt scroll area that receives the mouse, so the click goes
        // there and not to the editor itself.
        QTest::mouseClick(f.TnTRichEditURL1->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 40));
        ASSERT_TRUE(f.TnTRichEditURL1->hasFocus());
    }
    // Types at the end of the note's first line.
    void typeAtEnd(TForm1 &f, const QString &text)
    {
        // The click left the cursor somewhere in the text, so it goes to the very top before it
        // goes to the end of the line.
        QTest::keyClick(f.TnTRichEditURL1, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(f.TnTRichEditURL1, Qt::Key_End);
        QTest::keyClicks(f.TnTRichEditURL1, text);
    }
    // Moving the focus to the notes list is what makes the editor hand over its text.
    void leaveEditor(TForm1 &f) { f.VST1->setFocus(Qt::MouseFocusReason); }
    QStringList notes() const
    {
        QStringList out;
        // Each note is copied, because replace works in place and would otherwise put bars into
        // the stack under test.
        for (QString n : h.form->stack.NoteLines)
            out << n.replace(QChar(0x7F), u'|');
        return out;
    }
    // Looked up at each call and not kept in the fixture, so that nothing stale is used after a
    // restart within a test.
    SpellCheckDialog &checkWindow() { return *h.form->spellCommands->checkDialog(); }
    // Picks a suggestion in the check window as a click in its list would.
    void pick(const QString &suggestion)
    {
        const QList<QListWidgetItem *> items = checkWindow().suggestionList->findItems(suggestion, Qt::MatchExactly);
        // A failed assertion leaves this helper but not the test that called it; the message names
        // the missing suggestion.
        ASSERT_FALSE(items.isEmpty()) << suggestion.toStdString();
        checkWindow().suggestionList->setCurrentItem(items.first());
    }
    MainWindowHarness h;
};

} // namespace

// ---------------------------------------------------------------- auto correction

TEST_F(ProofingCommandsTest, leavingTheEditor_correctsTheEditedNoteOnly)
{
    // Both notes hold "teh" and surplus blanks, but just the first is edited. Its "teh note  TEH"
    // becomes "the note the": the star rule ignores case and a default rule shortens the blanks.
    TForm1 &f = startWith({u"First teh note|"_s, u"Other teh  |note   here|"_s}, {u"*teh|the"_s});
    clickEditor(f);
    typeAtEnd(f, u"  TEH"_s);
    leaveEditor(f);
    EXPECT_EQ(notes(), (QStringList{u"First the note the|"_s, u"Other teh  |note   here|"_s}));
    // The editor shows the corrected text at once, with a newline where the note has its own break
    // character.
    EXPECT_EQ(f.TnTRichEditURL1->text(), u"First the note the\n"_s);
    EXPECT_EQ(h.titles().value(0), u"First the note the"_s);
    EXPECT_EQ(h.panel(4), u"Modified"_s);
}

TEST_F(ProofingCommandsTest, ctrlF6_correctsAnUnchangedNoteAndMarksTheStack)
{
    TForm1 &f = startWith({u"a   b  |teh end\t|"_s, u"teh   |"_s}, {u"teh|the"_s});
    clickEditor(f);
    // Nothing was typed, so it is the command and not the leaving that corrects here. It still
    // moves the focus to the list.
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_F6, Qt::ControlModifier);
    EXPECT_TRUE(f.VST1->hasFocus());
    EXPECT_EQ(notes(), (QStringList{u"a b|the end|"_s, u"teh   |"_s}));
    EXPECT_EQ(f.TnTRichEditURL1->text(), u"a b\nthe end\n"_s);
    EXPECT_TRUE(f.stack.modified);
    h.exit();
    // After exit the file has the corrected first note, while the second keeps its "teh" and its
    // blanks.
    EXPECT_EQ(h.stackOnDisk(u"Home"_s), stackBytes(stored({u"a b|the end|"_s, u"teh   |"_s})));
}

TEST_F(ProofingCommandsTest, withAukOff_leavingKeepsTheTextAsTyped)
{
    // Replaces the settings from SetUp; it has to come before startWith, which starts the window.
    h.notFirstRun(u"[Local]\nauk=0\n"_s);
    TForm1 &f = startWith({u"First note|"_s}, {u"*teh|the"_s});
    clickEditor(f);
    typeAtEnd(f, u" teh"_s);
    leaveEditor(f);
    EXPECT_EQ(notes(), (QStringList{u"First note teh|"_s}));
    // The same switch turns off the correction of hotkey texts.
    EXPECT_EQ(f.autoCorrectionCommands->correctHotkeyText(u"teh"_s), u"teh"_s);
}

TEST_F(ProofingCommandsTest, hotkeyText_correctedWithTheListWhenAukIsOn)
{
    TForm1 &f = startWith({u"x|"_s}, {u"*teh|the"_s});
    // The blank at the end stays, because a hotkey text keeps its end; the two in the middle
    // become one.
    EXPECT_EQ(f.autoCorrectionCommands->correctHotkeyText(u"TEH  word "_s), u"the word "_s);
}

// ---------------------------------------------------------------- spell check

TEST_F(ProofingCommandsTest, ctrlF7_offersCorrections_andChangeAllFixesEveryPlace)
{
    // "tset" stands twice in the first note and once in the second, to show how far "Change all"
    // reaches.
    TForm1 &f = startWith({u"Thsi is a tset|Another tset here|"_s, u"tset|"_s});
    clickEditor(f);
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_F7, Qt::ControlModifier);
    // The key press returns while the check is still open, so the test can go on and answer the
    // window.
    ASSERT_TRUE(f.spellCommands->checking());
    ASSERT_TRUE(checkWindow().isVisible());
    EXPECT_EQ(checkWindow().word(), u"Thsi"_s);
    EXPECT_TRUE(checkWindow().suggestions().contains(u"This"_s));
    EXPECT_EQ(f.TnTRichEditURL1->textCursor().selectedText(), u"Thsi"_s); // shown in the note
    pick(u"This"_s);
    checkWindow().changeButton->click();

    // After an answer the check moves to the next unknown word by itself.
    EXPECT_EQ(checkWindow().word(), u"tset"_s);
    EXPECT_TRUE(checkWindow().suggestions().contains(u"test"_s));
    // The context is taken from the text as corrected so far, so it already has "This".
    EXPECT_TRUE(checkWindow().context->text().contains(u"This is a "_s));
    pick(u"test"_s);
    checkWindow().changeAllButton->click();

    // "Change all" also dealt with the second "tset", so no word is left and the check ends by
    // itself.
    EXPECT_FALSE(f.spellCommands->checking());
    EXPECT_FALSE(checkWindow().isVisible());
    EXPECT_EQ(f.TnTRichEditURL1->text(), u"This is a test\nAnother test here\n"_s);
    EXPECT_EQ(h.dialogs.texts(), QStringList{kSpellCheckEnd});
    // The corrections are still in the editor alone; leaving it below puts them into the notes.
    EXPECT_TRUE(f.editor.EditorChanged);
    leaveEditor(f);
    EXPECT_EQ(notes(), (QStringList{u"This is a test|Another test here|"_s, u"tset|"_s}));
    EXPECT_EQ(h.panel(4), u"Modified"_s);
}

TEST_F(ProofingCommandsTest, ctrlF7_checksOnlyTheSelection_cancelShowsNoMessage)
{
    TForm1 &f = startWith({u"Thsi is|a tset and wrnog|"_s});
    clickEditor(f);
    QTextCursor c = f.TnTRichEditURL1->textCursor();
    // The line break counts as one character, so "Thsi is" takes positions 0 to 6, the break 7,
    // and "a tset" runs from 8 up to 14.
    c.setPosition(8);
    c.setPosition(14, QTextCursor::KeepAnchor); // "a tset"
    f.TnTRichEditURL1->setTextCursor(c);
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_F7, Qt::ControlModifier);
    ASSERT_TRUE(f.spellCommands->checking());
    // "Thsi" is not offered because it lies before the selection.
    EXPECT_EQ(checkWindow().word(), u"tset"_s);
    checkWindow().ignoreButton->click(); // "wrnog" lies after the selection
    EXPECT_FALSE(f.spellCommands->checking());
    EXPECT_EQ(h.dialogs.texts(), QStringList{kSpellCheckEnd});

    h.dialogs.clear();
    // The check has moved the selection to the words it showed, so the saved cursor is set again
    // for the second round.
    f.TnTRichEditURL1->setTextCursor(c);
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_F7, Qt::ControlModifier);
    // Escape in the check window cancels, and a cancelled check gives no end message. Ignoring and
    // cancelling also leave the note unmarked, as the panel shows.
    QTest::keyClick(&checkWindow(), Qt::Key_Escape);
    EXPECT_FALSE(f.spellCommands->checking());
    EXPECT_TRUE(h.dialogs.texts().isEmpty());
    EXPECT_FALSE(f.editor.EditorChanged);
    leaveEditor(f);
    EXPECT_EQ(notes(), (QStringList{u"Thsi is|a tset and wrnog|"_s}));
    EXPECT_EQ(h.panel(4), QString());
}

TEST_F(ProofingCommandsTest, ctrlF7FromTheNotesList_writesTheCorrectionsBack)
{
    TForm1 &f = startWith({u"A tset|"_s, u"Other|"_s});
    f.VST1->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(f.VST1, Qt::Key_F7, Qt::ControlModifier);
    ASSERT_TRUE(f.spellCommands->checking());
    pick(u"test"_s);
    checkWindow().changeButton->click();
    // The focus was never in the editor, so no leaving could store the text. The end of the check
    // has to do it, and the notes are read without leaveEditor.
    EXPECT_EQ(notes(), (QStringList{u"A test|"_s, u"Other|"_s}));
    EXPECT_EQ(h.panel(4), u"Modified"_s);
}

TEST_F(ProofingCommandsTest, messageSwitchOff_checkEndsWithoutMessage)
{
    TForm1 &f = startWith({u"Fine words only|"_s});
    QAction *message = f.action(u"miSpellEndMsg"_s);
    ASSERT_TRUE(message->isChecked());
    // The action starts checked, so one trigger switches the message off and stores that in the
    // settings.
    message->trigger();
    EXPECT_FALSE(f.settings.flag(u"View"_s, u"spc"_s));
    f.VST1->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(f.VST1, Qt::Key_F7, Qt::ControlModifier);
    // The note has no unknown word, so the check is over when the key press returns. Without the
    // switch the end message would appear here.
    EXPECT_FALSE(f.spellCommands->checking());
    EXPECT_TRUE(h.dialogs.texts().isEmpty());
}

TEST_F(ProofingCommandsTest, addToDictionary_wordKnownAfterRestart)
{
    TForm1 &f = startWith({u"Zorblax and Quimbly|"_s});
    clickEditor(f);
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_F7, Qt::ControlModifier);
    ASSERT_EQ(checkWindow().word(), u"Zorblax"_s);
    checkWindow().addButton->click();
    ASSERT_EQ(checkWindow().word(), u"Quimbly"_s);
    checkWindow().ignoreAllButton->click();
    EXPECT_FALSE(f.spellCommands->checking());
    const QString file = PersonalWordsFile(h.home());
    // The word is in the file right after the check, before the program exits, one word to a line.
    // The ignored "Quimbly" is not written.
    EXPECT_EQ(readBytes(file), QByteArray("Zorblax\n"));

    h.exit();
    h.stop();
    // Starts directly and not through startWith, which would write the stack and the rules again
    // instead of using what the first session left.
    TForm1 &again = h.start();
    again.activateWindow();
    h.dialogs.clear();
    again.VST1->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(again.VST1, Qt::Key_F7, Qt::ControlModifier);
    ASSERT_TRUE(again.spellCommands->checking());
    EXPECT_EQ(checkWindow().word(), u"Quimbly"_s); // "Ignore all" lasted one session only
}

TEST_F(ProofingCommandsTest, germanLanguage_usesTheGermanDictionary)
{
    TForm1 &f = startWith({u"Das ist eine schöne Strase|"_s});
    f.settings.German = true; // the language file was found at start
    clickEditor(f);
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_F7, Qt::ControlModifier);
    ASSERT_TRUE(f.spellCommands->checking());
    // The language is chosen when the check starts, so setting the flag after the start of the
    // window is early enough.
    EXPECT_EQ(f.spellCommands->checker().language(), u"de_DE"_s);
    EXPECT_EQ(checkWindow().word(), u"Strase"_s);
    EXPECT_TRUE(checkWindow().suggestions().contains(u"Straße"_s));
    // The window's own texts follow the language too, not just the dictionary.
    EXPECT_EQ(checkWindow().ignoreButton->text(), u"&Ignorieren"_s);
    pick(u"Straße"_s);
    checkWindow().changeButton->click();
    EXPECT_EQ(h.dialogs.texts(), QStringList{kSpellCheckEndGerman});
    leaveEditor(f);
    EXPECT_EQ(notes(), (QStringList{u"Das ist eine schöne Straße|"_s}));
}

TEST_F(ProofingCommandsTest, missingDictionary_oneMessageNamingThePackage_restWorks)
{
    TempFolder empty;
    // Points to an empty folder, and must be set before the window starts; TearDown removes it
    // again.
    qputenv("FOLIVO_DICTIONARIES", empty.path().toUtf8());
    TForm1 &f = startWith({u"A tset|"_s});
    clickEditor(f);
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_F7, Qt::ControlModifier);
    EXPECT_FALSE(f.spellCommands->checking());
    // Exactly one warning may appear, naming the package to install, and no check window is left
    // waiting.
    ASSERT_EQ(h.dialogs.shown.size(), 1);
    EXPECT_EQ(h.dialogs.shown.first().kind, int(kWarning));
    EXPECT_TRUE(h.dialogs.lastText().contains(u"'hunspell-en-us'"_s)) << h.dialogs.lastText().toStdString();
    typeAtEnd(f, u" teh"_s);
    leaveEditor(f);
    // Editing goes on as usual. "teh" stays because this test adds no rule for it.
    EXPECT_EQ(notes(), (QStringList{u"A tset teh|"_s}));
}

TEST_F(ProofingCommandsTest, escapeWithAsc_checksAndWritesTheCorrectionBack)
{
    // With this setting Escape in the editor ends the editing and starts a check of the note.
    h.notFirstRun(u"[Local]\nasc=1\n"_s);
    TForm1 &f = startWith({u"Note|"_s, u"Other|"_s});
    clickEditor(f);
    typeAtEnd(f, u" wiht words"_s);
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_Escape);
    ASSERT_TRUE(f.spellCommands->checking());
    EXPECT_EQ(checkWindow().word(), u"wiht"_s);
    pick(u"with"_s);
    checkWindow().changeButton->click();
    EXPECT_FALSE(f.spellCommands->checking());
    EXPECT_TRUE(h.dialogs.texts().isEmpty()); // no end message after editing
    // The typed words and the correction are both stored, without another change of focus.
    EXPECT_EQ(notes(), (QStringList{u"Note with words|"_s, u"Other|"_s}));
    EXPECT_EQ(h.titles().value(0), u"Note with words"_s);
}

TEST_F(ProofingCommandsTest, anotherNoteShown_endsTheCheck)
{
    TForm1 &f = startWith({u"A tset|"_s, u"Other|"_s});
    f.VST1->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(f.VST1, Qt::Key_F7, Qt::ControlModifier);
    ASSERT_TRUE(f.spellCommands->checking());
    // The check works on positions in the shown text. If it went on after the change of note, its
    // answers would hit the wrong one.
    f.notesListCommands->selectRow(1);
    // Lets the events that follow the new selection run before the result is read.
    QApplication::processEvents();
    EXPECT_FALSE(f.spellCommands->checking());
    EXPECT_EQ(f.TnTRichEditURL1->text(), u"Other\n"_s);
    EXPECT_EQ(notes(), (QStringList{u"A tset|"_s, u"Other|"_s}));
}

// ---------------------------------------------------------------- options

TEST_F(ProofingCommandsTest, options_changeTheChecksAndDeleteOwnWords)
{
    const QString file = PersonalWordsFile(h.home());
    // The test creates the folder itself, as it puts the words there before the program has run.
    QDir().mkpath(h.home() + u"Spell"_s);
    writeBytes(file, "Zorblax\nQuimbly\n");
    TForm1 &f = startWith({u"Zorblax Quimbly NASAX|"_s});
    bool seen = false;
    // Registered before the trigger, because the dialog is answered while the trigger runs. The
    // checks inside would be skipped silently if no dialog came up, so seen is tested afterwards.
    whenShown<SpellOptionsDialog>(
        [](SpellOptionsDialog &d) {
            EXPECT_EQ(d.ownWords(), (QStringList{u"Zorblax"_s, u"Quimbly"_s}));
            EXPECT_TRUE(d.ignoreCapitals->isChecked());
            d.ignoreCapitals->setChecked(false);
            // Own words are listed in the order of the file, so row 1 is "Quimbly".
            d.words->setCurrentRow(1);
            d.deleteButton->click();
            d.okButton->click();
        },
        &seen);
    f.trigger(u"miSpellOpt"_s);
    ASSERT_TRUE(seen);
    EXPECT_EQ(f.focusWidget(), f.VST1);
    // Makes the main window active again after the dialog, since a Qt shortcut works in the active
    // window.
    QApplication::setActiveWindow(&f);
    EXPECT_EQ(readBytes(file), QByteArray("Zorblax\n"));
    EXPECT_EQ(ReadSpellOptions(f.spellCommands->optionsFile()).ignoreCapitals, false);

    QTest::keyClick(f.VST1, Qt::Key_F7, Qt::ControlModifier);
    ASSERT_TRUE(f.spellCommands->checking());
    // "Zorblax" is still an own word and is passed over, while the deleted "Quimbly" is unknown
    // again. "NASAX" follows because words in capitals are no longer ignored.
    EXPECT_EQ(checkWindow().word(), u"Quimbly"_s);
    checkWindow().ignoreButton->click();
    EXPECT_EQ(checkWindow().word(), u"NASAX"_s);
}

// ---------------------------------------------------------------- underlining

namespace {
// The underlined words of the editor's lines.
QStringList underlined(TForm1 &f)
{
    QStringList out;
    // A Qt syntax highlighter puts its formats into the layout of each block and not into the
    // document, so the underlining can't be found in the text's own character formats.
    for (QTextBlock b = f.TnTRichEditURL1->document()->begin(); b.isValid(); b = b.next()) {
        for (const QTextLayout::FormatRange &r : b.layout()->formats()) {
            if (r.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
                out << b.text().mid(r.start, r.length);
        }
    }
    return out;
}
} // namespace

TEST_F(ProofingCommandsTest, typing_underlinesMisspeltWordsButNotLinks)
{
    TForm1 &f = startWith({u"A tset here|see https://exmple.org/wrds|"_s});
    clickEditor(f);
    // The highlighter works through the text in turns of the event loop; reading earlier could
    // give a part of the result.
    while (!f.spellCommands->highlighter()->isIdle())
        QApplication::processEvents();
    // "exmple" and "wrds" are misspelt as well, but they are parts of a link.
    EXPECT_EQ(underlined(f), QStringList{u"tset"_s});
    // The blank at the end completes the word, so it is no longer one still being typed.
    typeAtEnd(f, u" anothr "_s);
    // a busy machine may leave a new word to the next turns of the event loop
    while (!f.spellCommands->highlighter()->isIdle())
        QApplication::processEvents();
    EXPECT_EQ(underlined(f), (QStringList{u"tset"_s, u"anothr"_s}));
    EXPECT_EQ(f.editor.EditorChanged, true);
}

TEST_F(ProofingCommandsTest, readOnlyNote_isNeitherCorrectedNorChecked)
{
    // The text would give work to both commands: a rule for "teh", surplus blanks and an unknown
    // word.
    TForm1 &f = startWith({u"teh   tset|"_s}, {u"teh|the"_s});
    f.trigger(u"miReadOnly"_s);
    ASSERT_TRUE(f.openStack().readOnlyTemp());
    f.VST1->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(f.VST1, Qt::Key_F6, Qt::ControlModifier);
    QTest::keyClick(f.VST1, Qt::Key_F7, Qt::ControlModifier);
    EXPECT_FALSE(f.spellCommands->checking());
    EXPECT_EQ(notes(), (QStringList{u"teh   tset|"_s}));
    // Making the stack read-only for the session doesn't count as a change of it either.
    EXPECT_FALSE(f.stack.modified);
}

TEST_F(ProofingCommandsTest, exitWhileTheCheckIsOpen_keepsTheChangesMade)
{
    TForm1 &f = startWith({u"A tset and wrnog|"_s});
    f.VST1->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(f.VST1, Qt::Key_F7, Qt::ControlModifier);
    pick(u"test"_s);
    checkWindow().changeButton->click();
    ASSERT_EQ(checkWindow().word(), u"wrnog"_s);
    // The check still waits at "wrnog". The change already made has to reach the file, and the
    // open word stays as it is.
    h.exit();
    EXPECT_EQ(h.stackOnDisk(u"Home"_s), stackBytes({stored(u"A test and wrnog|"_s)}));
}

TEST_F(ProofingCommandsTest, leavingTheEditorDuringTheCheck_goesOnAtTheShownWord)
{
    TForm1 &f = startWith({u"Thsi is a tset|"_s});
    clickEditor(f);
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_F7, Qt::ControlModifier);
    ASSERT_EQ(checkWindow().word(), u"Thsi"_s);
    checkWindow().ignoreButton->click();
    ASSERT_EQ(checkWindow().word(), u"tset"_s);
    // The check window was the active one; the main window must take over before a change of focus
    // in it has its usual effect.
    QApplication::setActiveWindow(&f); // the user clicks into the main window
    leaveEditor(f);
    EXPECT_EQ(f.TnTRichEditURL1->text(), u"Thsi is a tset"_s); // trimmed on leaving
    // The check picks up again in the event loop, after the leaving has replaced the text.
    QApplication::processEvents();
    ASSERT_TRUE(f.spellCommands->checking());
    // It must not begin again at the top: "Thsi" was ignored just once and would be offered a
    // second time.
    EXPECT_EQ(checkWindow().word(), u"tset"_s);
    pick(u"test"_s);
    checkWindow().changeButton->click();
    EXPECT_FALSE(f.spellCommands->checking());
    EXPECT_EQ(notes(), (QStringList{u"Thsi is a test|"_s}));
}
