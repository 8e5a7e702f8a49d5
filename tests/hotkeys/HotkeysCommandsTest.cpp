// The global hotkeys on the real main window, with the other program played
// by the fake platform: its keyboard answers Ctrl+C with the selection (or the
// address after Ctrl+L). Registration and its failures, the note hotkeys with
// template, title and browser rules, the search hotkeys, the show/hide hotkey,
// the Hotkeys dialog with "HotKeys.ini", and "Hotkeys to a note".
#include "hotkeys/ui/HotkeysCommands.h"
#include "hotkeys/ui/TForm10.h"
#include "notes/ui/SearchCommands.h"
#include "support/MainWindowHarness.h"
#include "workbench/TriggerRecorder.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QKeySequenceEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;
using namespace Qt::StringLiterals;

namespace {

// Separates the lines inside one stored note and also ends it, so expected notes are built as line
// + kDel + line + kDel.
const QString kDel = QString(QChar(0x7F));
// Used as it stands for pressHotkey(), but shifted left by 16 wherever it is compared with a
// packed entry of the grabbed table.
constexpr int kCtrlShift = HotkeyControl | HotkeyShift;
constexpr quint64 kOther = 42; // the other program's window

// The order matters: hotkey 1 takes the first line and hotkey 2 the second. The part from "~" on
// never reaches the note, and the date mark becomes 16.12.2026, so line one with "selected words"
// gives "*16.12.2026 selected words". Line two opens with an empty line, which is where hotkey 2
// can put a title.
QStringList templateLines()
{
    return {u"*{{dd.mm.yyyy}} ~-------> (Shift+Ctrl+Q)"_s,
            kDel + u"<N> *{{dd.mm.yyyy}} |"_s + kDel + u"~-------> (Shift+Ctrl+A)"_s, u"%name%~-------> (Alt+F6)"_s,
            u"%link%~-------> (Alt+F)"_s};
}

class HotkeysCommandsTest : public ::testing::Test {
protected:
    // The recorder is set through a free function and its lambda captures the fixture, so it must
    // not stay behind once the fixture is destroyed.
    void TearDown() override { SetTriggerRecorder({}); }

    // The text in moreLocal is appended directly to the [Local] section, so each setting in it has
    // to end with its own newline, as "hk2=\n" does. Whatever a test wants in force from the first
    // grab must be set before this call.
    TForm1 &start(const QString &moreLocal = QString())
    {
        h.notFirstRun(u"[Local]\ndel=0\n"_s + moreLocal);
        if (!h.form) {
            writeBytes(h.data() + u"Templates.fvl"_s, stackBytes(templateLines()));
            // Many expectations count on these four notes: a count of 5 means one note was added,
            // three of them contain "alpha", and just one contains alpha, beta and gamma together.
            h.writeStack(u"Home"_s, {u"alpha beta gamma"_s + kDel, u"alpha beta"_s + kDel, u"alpha"_s + kDel,
                                     u"other"_s + kDel});
        }
        TForm1 &f = h.start();
        // Replaces the real clipboard by the member that the fake keyboard fills below. It can be
        // set only after h.start(), because the commands object is reached through the form.
        hotkeys().readClipboard = [this] { return clipboard; };
        // the other program: Ctrl+C copies its selection, or the address after Ctrl+L
        h.platform.fakeKeyboard.onKey = [this](const QStringList &keys) {
            // The list holds the keys sent so far, so only its last four entries are compared. A
            // chord therefore takes effect when its closing "-Ctrl" arrives, whatever was sent
            // before it.
            if (keys.size() >= 4 && keys.mid(keys.size() - 4) == QStringList{u"+Ctrl"_s, u"+l"_s, u"-l"_s, u"-Ctrl"_s})
                addressFocused = true;
            // After Ctrl+L the same Ctrl+C yields the address instead of the selection. The flag
            // then stays set for the rest of the test.
            if (keys.size() >= 4 && keys.mid(keys.size() - 4) == QStringList{u"+Ctrl"_s, u"+c"_s, u"-c"_s, u"-Ctrl"_s})
                clipboard = addressFocused ? address : selection;
        };
        // Done after the start so that the other program is in front when a hotkey arrives, and so
        // that windows activated during the start do not count in the checks on activated.
        h.platform.windows = {{kOther, otherTitle}};
        h.platform.foregroundId = kOther;
        h.platform.activated.clear();
        return f;
    }
    HotkeysCommands &hotkeys() { return *h.form->hotkeysCommands; }
    // The fake platform accepts only a combination that is grabbed at this moment. The event loop
    // then runs once so that work queued by the hotkey is finished before the test looks at the
    // result. A failed assertion leaves only this helper, and the test goes on.
    void press(int virtualKey, int modifiers)
    {
        ASSERT_TRUE(h.platform.pressHotkey(virtualKey, modifiers));
        QApplication::processEvents();
    }
    // value(0) returns an empty string for an empty stack, so a missing note shows up as a failed
    // comparison and not as a crash.
    QString firstNote() const { return h.form->stack.NoteLines.value(0); }

    MainWindowHarness h;
    QStringList logLines() { return hotkeys().statusLog; }
    QString clipboard;
    QString selection = u"selected words"_s;
    QString address;
    QString otherTitle = u"notes.txt - gedit"_s;
    bool addressFocused = false;
};

} // namespace

TEST_F(HotkeysCommandsTest, startGrabsTheSevenHotkeysOfTheSettings)
{
    start();
    EXPECT_EQ(h.platform.grabbed.size(), 7);
    // An entry packs the key code into the low 16 bits and the modifiers into the bits above. The
    // table is indexed by hotkey number, which starts at 1.
    EXPECT_EQ(h.platform.grabbed.value(1), 'Q' | (kCtrlShift << 16));
    EXPECT_EQ(h.platform.grabbed.value(3), 'I' | ((HotkeyControl | HotkeyAlt) << 16));
    EXPECT_EQ(h.platform.grabbed.value(6), 0x73 | (kCtrlShift << 16)); // F4
    EXPECT_TRUE(logLines().isEmpty());
}

TEST_F(HotkeysCommandsTest, emptyAndRefusedHotkeysAreSkippedWithoutAMessage)
{
    // The combination has to be marked as taken before start(), since that is when the grabs are
    // tried. It belongs to hotkey 4, whose refusal must not stop hotkey 5 from being grabbed.
    h.platform.heldElsewhere.insert('S' | (kCtrlShift << 16));
    start(u"hk2=\n"_s);
    EXPECT_FALSE(h.platform.grabbed.contains(2)); // empty: none
    EXPECT_FALSE(h.platform.grabbed.contains(4)); // another program holds it
    EXPECT_TRUE(h.platform.grabbed.contains(5));
    EXPECT_TRUE(h.dialogs.shown.isEmpty()) << h.dialogs.texts().join(u"\n"_s).toStdString();
    // Only the refused hotkey leaves a log line. The empty hk2 counts as a choice of the user and
    // is passed over silently.
    ASSERT_EQ(logLines().size(), 1);
    EXPECT_TRUE(logLines().first().contains(u"Ctrl+Shift+S"_s)) << logLines().first().toStdString();
}

TEST_F(HotkeysCommandsTest, withoutX11NothingIsGrabbedAndTheLogSaysSoOnce)
{
    h.platform.hasHotkeys = false;
    TForm1 &f = start();
    // Applying the settings runs the registration a second time, yet the log must still hold the
    // one line from the start.
    emit f.settingsApplied();
    EXPECT_EQ(h.platform.grabbed.size(), 0);
    EXPECT_EQ(logLines(), QStringList{kHotkeysOff});
    EXPECT_FALSE(h.platform.pressHotkey('Q', kCtrlShift));
    // Calls the action directly, because without a grab the platform cannot deliver the key. The
    // four notes must remain as they are.
    hotkeys().GlobalHotkeyAction(1); // nothing to send the keys with
    EXPECT_EQ(h.form->stack.count(), 4);
}

TEST_F(HotkeysCommandsTest, settingsConfirmedRegrabsTheNewSet)
{
    TForm1 &f = start();
    f.settings.setText(u"Local"_s, u"hk1"_s, u"Ctrl+Alt+N"_s);
    emit f.settingsApplied();
    EXPECT_EQ(h.platform.grabbed.value(1), 'N' | ((HotkeyControl | HotkeyAlt) << 16));
    // The old combination has to be released as well as the new one grabbed, otherwise
    // Ctrl+Shift+Q would still be taken from other programs.
    EXPECT_FALSE(h.platform.pressHotkey('Q', kCtrlShift));
    press('N', HotkeyControl | HotkeyAlt);
    EXPECT_EQ(firstNote(), u"*16.12.2026 selected words"_s + kDel);
}

TEST_F(HotkeysCommandsTest, hotkey1MakesTheSelectionTheFirstNote)
{
    TForm1 &f = start();
    press('Q', kCtrlShift);
    // One Ctrl+C is all that is sent, because the title of the window in front does not belong to
    // a browser.
    EXPECT_EQ(h.platform.fakeKeyboard.keys, (QStringList{u"+Ctrl"_s, u"+c"_s, u"-c"_s, u"-Ctrl"_s}));
    EXPECT_EQ(f.stack.count(), 5);
    EXPECT_EQ(firstNote(), u"*16.12.2026 selected words"_s + kDel);
    EXPECT_EQ(h.titles().value(0), u"*16.12.2026 selected words"_s);
    EXPECT_EQ(f.VST1->currentIndex().row(), 0);
    EXPECT_FALSE(f.action(u"miSave"_s)->isChecked()); // the stack is modified
    EXPECT_TRUE(h.platform.activated.contains(quint64(f.winId()))); // the main window comes to the front
    h.exit();
    // The file goes on with the four older notes, so the expected bytes of a one-note stack lose
    // their last two bytes and are compared as a prefix.
    EXPECT_TRUE(h.stackOnDisk(u"Home"_s).startsWith(stackBytes({u"*16.12.2026 selected words"_s + kDel}).chopped(2)));
}

TEST_F(HotkeysCommandsTest, hotkeyWhileFolivoIsInFrontDoesNothing)
{
    TForm1 &f = start();
    // Needs the window id of the running form, so it follows start() and overrides the foreground
    // window set there. Neither a note hotkey nor a search hotkey may send keys or change the
    // filter now.
    h.platform.foregroundId = quint64(f.winId());
    press('Q', kCtrlShift);
    press('S', kCtrlShift);
    EXPECT_TRUE(h.platform.fakeKeyboard.keys.isEmpty());
    EXPECT_EQ(f.stack.count(), 4);
    EXPECT_FALSE(f.filter.filterOn);
}

TEST_F(HotkeysCommandsTest, emptyClipboardDoesNothingMore)
{
    // The fake keyboard reads the selection when Ctrl+C arrives, so the copy here puts an empty
    // string on the clipboard and no note is made from the template alone.
    selection.clear();
    TForm1 &f = start();
    press('Q', kCtrlShift);
    EXPECT_EQ(f.stack.count(), 4);
}

TEST_F(HotkeysCommandsTest, browserWindowAddsTheAddress)
{
    // The window title decides that an address is fetched. The first Ctrl+C takes the selection,
    // Ctrl+L moves to the address and the second Ctrl+C copies that. In the note an empty line
    // stands between the two texts.
    otherTitle = u"Daily news - Mozilla Firefox"_s;
    address = u"https://example.org/news"_s;
    start();
    press('Q', kCtrlShift);
    EXPECT_EQ(h.platform.fakeKeyboard.keys,
              (QStringList{u"+Ctrl"_s, u"+c"_s, u"-c"_s, u"-Ctrl"_s, u"+Ctrl"_s, u"+l"_s, u"-l"_s, u"-Ctrl"_s, u"+Ctrl"_s,
                           u"+c"_s, u"-c"_s, u"-Ctrl"_s}));
    EXPECT_EQ(firstNote(), u"*16.12.2026 selected words"_s + kDel + kDel + u"https://example.org/news"_s + kDel);
}

TEST_F(HotkeysCommandsTest, hotkey2TakesAShortFirstLineAsTitle)
{
    // "Short title" is moved in front of the template's leading kDel and so becomes the first line
    // of the note, which the list shows as its title. The rest follows the template, without its
    // two trailing spaces.
    selection = u"Short title\nthe body of the quote  "_s;
    start();
    press('A', kCtrlShift);
    EXPECT_EQ(firstNote(), u"Short title"_s + kDel + u"<N> *16.12.2026 |"_s + kDel + u"the body of the quote"_s + kDel);
    EXPECT_EQ(h.titles().value(0), u"Short title"_s);
}

TEST_F(HotkeysCommandsTest, hotkey2KeepsAFirstLineLongerThanTheLimit)
{
    selection = u"A first line that is longer than twenty\nbody"_s;
    // Lowers the limit to 20 and is written before the start. The first line of the selection has
    // 39 characters, so it stays in the body, the note begins with an empty line, and the newline
    // in the selection becomes a kDel.
    writeBytes(h.data() + u"Global.cfg"_s, "[Global]\nhll=20\n");
    start();
    press('A', kCtrlShift);
    EXPECT_EQ(firstNote(), kDel + u"<N> *16.12.2026 |"_s + kDel + u"A first line that is longer than twenty"_s + kDel
                               + u"body"_s + kDel);
}

TEST_F(HotkeysCommandsTest, hotkey4WithThreeWordsRunsOneSearchAndTwoAndSearches)
{
    selection = u"Alpha beta gamma"_s;
    TForm1 &f = start();
    press('S', kCtrlShift);
    EXPECT_TRUE(f.filter.filterOn);
    // The selection is split into words and put into lower case, so "Alpha" becomes "alpha". A
    // note must contain all three terms, which leaves one of the four.
    EXPECT_EQ(f.filter.SearchTerms, (QStringList{u"alpha"_s, u"beta"_s, u"gamma"_s}));
    EXPECT_EQ(h.titles(), QStringList{u"alpha beta gamma"_s});
    EXPECT_TRUE(h.dialogs.shown.isEmpty()) << h.dialogs.texts().join(u"\n"_s).toStdString();
    // found: the other program comes back to the front
    ASSERT_FALSE(h.platform.activated.isEmpty());
    EXPECT_EQ(h.platform.activated.last(), kOther);
}

TEST_F(HotkeysCommandsTest, hotkey4NotFoundShowsNoMessageAndStaysInFolivo)
{
    selection = u"nowhere"_s;
    TForm1 &f = start();
    press('S', kCtrlShift);
    EXPECT_TRUE(h.dialogs.shown.isEmpty()) << h.dialogs.texts().join(u"\n"_s).toStdString();
    // With no hit the user is left in Folivo to see the result, so the other program must not be
    // activated again. start() cleared the list, which means that only the hotkey can have filled
    // it.
    EXPECT_FALSE(h.platform.activated.contains(kOther));
    EXPECT_TRUE(h.platform.activated.contains(quint64(f.winId())));
}

TEST_F(HotkeysCommandsTest, searchImportExactlyTakesTheTextAsOneTerm)
{
    selection = u"alpha beta"_s;
    TForm1 &f = start();
    // With this option the words are not split. The single term "alpha beta" matches the first two
    // notes, while a note holding just "alpha" is left out.
    f.action(u"miSearchImport"_s)->setChecked(true);
    press('S', kCtrlShift);
    EXPECT_EQ(f.filter.SearchTerms, QStringList{u"alpha beta"_s});
    EXPECT_EQ(h.titles(), (QStringList{u"alpha beta gamma"_s, u"alpha beta"_s}));
}

TEST_F(HotkeysCommandsTest, hotkey6NarrowsAnActiveSearchFilter)
{
    TForm1 &f = start();
    f.TntComboBox2->setEditText(u"alpha"_s);
    f.searchCommands->ToolButton2Click();
    // Makes sure the filter on "alpha" is active with its three notes before hotkey 6 adds "gamma"
    // to the terms. Hotkey 4 below replaces the terms instead of adding to them.
    ASSERT_EQ(h.titles().size(), 3);
    selection = u"gamma"_s;
    press(0x73, kCtrlShift); // F4
    EXPECT_EQ(f.filter.SearchTerms, (QStringList{u"alpha"_s, u"gamma"_s}));
    EXPECT_EQ(h.titles(), QStringList{u"alpha beta gamma"_s});
    // hotkey 4 starts over
    selection = u"beta"_s;
    press('S', kCtrlShift);
    EXPECT_EQ(f.filter.SearchTerms, QStringList{u"beta"_s});
}

TEST_F(HotkeysCommandsTest, hotkey5SearchesAllStacks)
{
    h.writeStack(u"Work"_s, {u"gamma plan"_s + kDel});
    selection = u"gamma"_s;
    TForm1 &f = start();
    press('G', kCtrlShift);
    EXPECT_GT(f.TntListView4->topLevelItemCount(), 0);
    EXPECT_TRUE(h.dialogs.shown.isEmpty()) << h.dialogs.texts().join(u"\n"_s).toStdString();
}

TEST_F(HotkeysCommandsTest, hotkeysToANoteListsTheShortcuts)
{
    TForm1 &f = start();
    f.trigger(u"Hotkeystonote1"_s);
    const QString note = firstNote();
    EXPECT_TRUE(note.startsWith(u"Hotkeys - 16.12.2026 - 09:00"_s + kDel + kDel + u"Main menu:"_s + kDel))
        << note.toStdString();
    // The tabs show the depth in the menu: Save is an entry of a submenu of the main menu, so it
    // gets two.
    EXPECT_TRUE(note.contains(u"\t\tSave = Alt+F2"_s + kDel)) << note.toStdString();
    EXPECT_TRUE(note.contains(kDel + u"Editor (Popup):"_s + kDel));
    EXPECT_TRUE(note.endsWith(kDel));
    EXPECT_EQ(f.stack.count(), 5);
}

// ---------------------------------------------------------------- the dialog

namespace {

// The index found here serves three purposes: position in rows(), position of the item in
// ListView1 and key in "HotKeys.ini". An unknown command gives -1, which is not a valid row for
// any of them.
int rowOf(const QList<HotkeyRow> &rows, const QString &command)
{
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).command == command)
            return i;
    }
    return -1;
}

} // namespace

class HotkeysDialogTest : public HotkeysCommandsTest {
protected:
    // Opens the dialog and lets answer work in it before it closes.
    void inDialog(const std::function<void(TForm10 &)> &answer)
    {
        bool answered = false;
        // The timer is armed before the command is triggered, because the trigger returns only
        // after the dialog has closed. The lambda therefore runs in the dialog's own event loop,
        // and its references to local variables are still valid there.
        QTimer::singleShot(0, h.form.get(), [&] {
            TForm10 *d = hotkeys().hotkeysDialog();
            if (!d) {
                ADD_FAILURE() << "the Hotkeys dialog is not open";
                return;
            }
            QApplication::setActiveWindow(d);
            answer(*d);
            answered = true;
            // The test may have closed the dialog itself with a button or Esc. If it is still open
            // it is dismissed here, otherwise the trigger below would not return.
            if (d->isVisible())
                d->reject();
        });
        ASSERT_TRUE(h.form->trigger(u"Hotkeys1"_s));
        // Catches the case where the command was accepted but no dialog was there to work in, so
        // that the checks inside answer cannot be skipped unnoticed.
        EXPECT_TRUE(answered);
    }
    // The row must exist, since topLevelItem() returns null for -1 and nothing would be selected.
    void select(TForm10 &d, int row)
    {
        d.ListView1->setCurrentItem(d.ListView1->topLevelItem(row));
        d.ListView1->setFocus();
    }
    QString iniPath() const { return h.home() + u"HotKeys.ini"_s; }
    // A file that cannot be opened reads as empty, so tests that expect no file at all ask
    // QFile::exists() instead.
    QByteArray ini() const
    {
        QFile file(iniPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList ran;
    void pressOnWindow(QKeyCombination key)
    {
        // Recording is on only around the one key press, so commands triggered by the test itself
        // do not land in ran. The window is activated and the list focused first, because Qt runs
        // a window's shortcuts only while that window is active.
        SetTriggerRecorder([this](const QString &name) { ran << name; });
        QApplication::setActiveWindow(h.form.get());
        h.form->VST1->setFocus();
        QTest::keyClick(h.form->VST1, key.key(), key.keyboardModifiers());
        QApplication::processEvents();
        SetTriggerRecorder({});
    }
};

TEST_F(HotkeysDialogTest, rowsHeadingsAndTheThirdRowSelected)
{
    start();
    inDialog([](TForm10 &d) {
        EXPECT_EQ(d.windowTitle(), u"Hotkeys"_s);
        const QList<HotkeyRow> rows = d.rows();
        ASSERT_GT(rows.size(), 20);
        EXPECT_EQ(d.ListView1->topLevelItem(0)->text(0), u"Main menu"_s);
        EXPECT_EQ(d.ListView1->topLevelItem(0)->text(1), u":"_s);
        EXPECT_EQ(d.ListView1->topLevelItem(1)->text(0), u"     Stack"_s);
        EXPECT_EQ(d.ListView1->indexOfTopLevelItem(d.ListView1->currentItem()), 2);
        EXPECT_TRUE(d.ListView1->hasFocus());
        const int save = rowOf(rows, u"miSave"_s);
        ASSERT_GE(save, 0);
        EXPECT_EQ(d.ListView1->topLevelItem(save)->text(0), u"         Save"_s);
        EXPECT_EQ(d.ListView1->topLevelItem(save)->text(2), u"Alt+F2"_s);
        QStringList popups;
        for (const HotkeyRow &row : rows) {
            if (row.caption.endsWith(u"(Popup)"_s))
                popups << row.caption;
        }
        EXPECT_EQ(popups, (QStringList{u"Editor (Popup)"_s, u"Notes list (Popup)"_s, u"Global search list (Popup)"_s,
                                       u"Stacks list (Popup)"_s, u"Tags list (Popup)"_s, u"Search (Popup)"_s,
                                       u"Global search (Popup)"_s}));
        EXPECT_FALSE(d.Button3->isEnabled());
        EXPECT_FALSE(d.Button5->isEnabled());
    });
}

TEST_F(HotkeysDialogTest, changedShortcutIsStoredAndWorksNowAndAfterARestart)
{
    start();
    const QKeyCombination newKey(Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier, Qt::Key_J);
    int saveRow = -1;
    inDialog([&](TForm10 &d) {
        saveRow = rowOf(d.rows(), u"miSave"_s);
        select(d, saveRow);
        // Return on a row starts the editing of its shortcut. Until Button5 takes the new key
        // over, Button1 stays disabled, so the dialog cannot be confirmed with a half-made change.
        QTest::keyClick(d.ListView1, Qt::Key_Return);
        EXPECT_TRUE(d.Button5->isEnabled());
        EXPECT_FALSE(d.Button1->isEnabled());
        d.HotKey1->setKeySequence(QKeySequence(newKey));
        QTest::mouseClick(d.Button5, Qt::LeftButton);
        EXPECT_EQ(d.ListView1->topLevelItem(saveRow)->text(2), u"Ctrl+Alt+Shift+J"_s);
        EXPECT_FALSE(d.Button5->isEnabled());
        EXPECT_TRUE(d.Button1->isEnabled());
        QTest::mouseClick(d.Button1, Qt::LeftButton);
    });
    // One flag value for each of the three modifiers plus the letter code 74 makes 57418. The file
    // stores this number under the row number, and rows that keep their default are not written.
    const int code = 16384 + 32768 + 8192 + 'J';
    EXPECT_EQ(ini(), "[Keys]\n" + QByteArray::number(saveRow) + '=' + QByteArray::number(code) + "\n\n");
    pressOnWindow(newKey);
    EXPECT_EQ(ran, QStringList{u"miSave"_s});
    EXPECT_EQ(h.form->action(u"miSave"_s)->toolTip(), u"Ctrl+Alt+Shift+J - Save"_s);

    // The second run has to take the shortcut from the file. ran is emptied so that the final
    // check counts only the key press after the restart.
    h.exit();
    h.stop();
    ran.clear();
    start();
    EXPECT_EQ(h.form->action(u"miSave"_s)->shortcut(), QKeySequence(newKey));
    pressOnWindow(newKey);
    EXPECT_EQ(ran, QStringList{u"miSave"_s});
}

TEST_F(HotkeysDialogTest, defaultBackRemovesTheKeyAndAllDefaultsDeleteTheFile)
{
    start();
    int saveRow = -1;
    int otherRow = -1;
    inDialog([&](TForm10 &d) {
        saveRow = rowOf(d.rows(), u"miSave"_s);
        otherRow = rowOf(d.rows(), u"miPath"_s);
        select(d, saveRow);
        QTest::keyClick(d.ListView1, Qt::Key_Delete); // no shortcut
        EXPECT_EQ(d.ListView1->topLevelItem(saveRow)->text(2), QString());
        select(d, otherRow);
        QTest::keyClick(d.ListView1, Qt::Key_Delete);
        QTest::mouseClick(d.Button1, Qt::LeftButton);
    });
    // A 0 records that the user removed the shortcut, which differs from a missing line: that one
    // means the default applies.
    EXPECT_EQ(ini(), "[Keys]\n" + QByteArray::number(saveRow) + "=0\n" + QByteArray::number(otherRow) + "=0\n\n");
    EXPECT_TRUE(h.form->action(u"miSave"_s)->shortcut().isEmpty());

    inDialog([&](TForm10 &d) {
        select(d, saveRow);
        QTest::mouseClick(d.Button4, Qt::LeftButton); // "Default"
        EXPECT_EQ(d.ListView1->topLevelItem(saveRow)->text(2), u"Alt+F2"_s);
        QTest::mouseClick(d.Button1, Qt::LeftButton);
    });
    // Going back to the default removes the line of that row and keeps the other. When the last
    // one goes too, the file itself is deleted and not left with an empty section.
    EXPECT_EQ(ini(), "[Keys]\n" + QByteArray::number(otherRow) + "=0\n\n");
    EXPECT_EQ(h.form->action(u"miSave"_s)->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F2));

    inDialog([&](TForm10 &d) {
        select(d, otherRow);
        QTest::mouseClick(d.Button4, Qt::LeftButton);
        QTest::mouseClick(d.Button1, Qt::LeftButton);
    });
    EXPECT_FALSE(QFile::exists(iniPath()));
}

TEST_F(HotkeysDialogTest, cancelAndEscKeepEverything)
{
    start();
    inDialog([&](TForm10 &d) {
        select(d, rowOf(d.rows(), u"miSave"_s));
        QTest::keyClick(d.ListView1, Qt::Key_Delete);
        QTest::mouseClick(d.Button2, Qt::LeftButton);
    });
    // Repeats the change with Esc in place of Button2. Both ways have to drop the removed key, so
    // neither a file nor a changed action may result.
    inDialog([&](TForm10 &d) {
        select(d, rowOf(d.rows(), u"miSave"_s));
        QTest::keyClick(d.ListView1, Qt::Key_Delete);
        QTest::keyClick(d.ListView1, Qt::Key_Escape);
    });
    EXPECT_FALSE(QFile::exists(iniPath()));
    EXPECT_EQ(h.form->action(u"miSave"_s)->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F2));
}

TEST_F(HotkeysCommandsTest, hotkey3HidesAndShowsTheWindow)
{
    TForm1 &f = start();
    // The window is hidden although the other program is in front, so what counts for this hotkey
    // is whether the window is visible and not whether it is active.
    press('I', HotkeyControl | HotkeyAlt);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(h.platform.fakeKeyboard.keys.isEmpty()); // nothing is copied for it
    press('I', HotkeyControl | HotkeyAlt);
    EXPECT_TRUE(f.isVisible());
}

TEST_F(HotkeysCommandsTest, noteHotkeyShowsAWindowHiddenInTheTray)
{
    TForm1 &f = start();
    f.trigger(u"miTrayHide"_s);
    ASSERT_FALSE(f.isVisible());
    // The note hotkey must bring back a window hidden in the tray and still make the note from the
    // copied text.
    press('Q', kCtrlShift);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(firstNote(), u"*16.12.2026 selected words"_s + kDel);
}

TEST_F(HotkeysDialogTest, aGrabbedCombinationReachesTheShortcutFieldOfTheDialog)
{
    start();
    inDialog([&](TForm10 &d) {
        select(d, rowOf(d.rows(), u"miSave"_s));
        QTest::keyClick(d.ListView1, Qt::Key_Return);
        // QKeySequenceEdit may hand the focus to its inner line edit, so either of the two holding
        // it is accepted.
        ASSERT_TRUE(d.HotKey1->hasFocus() || d.HotKey1->focusProxy()->hasFocus());
        // the X server gives Ctrl+Shift+Q to the grab, not to the field
        ASSERT_TRUE(h.platform.pressHotkey('Q', kCtrlShift));
        QApplication::processEvents();
        EXPECT_EQ(d.HotKey1->keySequence(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Q));
        EXPECT_TRUE(h.platform.fakeKeyboard.keys.isEmpty()); // and nothing was copied
    });
    // The hotkey must not have made a note either, as it served only as input for the field.
    EXPECT_EQ(h.form->stack.count(), 4);
}
