// The settings dialog on the real main window: opened with Ctrl+Alt+O or its
// tool button, filled from the settings, confirmed with Enter or "OK",
// cancelled with Esc; what it stores, what the main window shows at once and
// what is in "Folivo.ini" and "Global.cfg" after the end and the next start.
#include "app/ModalWindow.h"

#include "editor/ui/PickerCommands.h"
#include "settings/ui/SettingsDialogCommands.h"
#include "settings/ui/TForm4.h"
#include "store/ui/StacksListCommands.h"
#include "store/ui/VisitsCommands.h"
#include "support/MainWindowHarness.h"
#include "workbench/Appearance.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QScreen>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTest>
#include <QUrl>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;
using namespace Qt::StringLiterals;

namespace {

// U+007F plays two parts in the data files: it ends each line of a note and divides the fields of
// a line in the stacks list.
const QString kDel = QString(QChar(0x7F));
const QString kGlobalWrong =
    u"Some global settings are missing or wrong ...\r\n\r\nThey were returned to the default settings !"_s;

// The fields are name, comment and number of notes. A headline has the separator as its name, its
// caption as the comment and no number.
QString stacksLine(const QString &name, const QString &comment, const QString &count)
{
    return name + kDel + comment + kDel + count;
}

class SettingsDialogTest : public ::testing::Test {
protected:
    void SetUp() override { h.notFirstRun(); }
    // The choosers are static, so they would stay in place for the next test if they weren't reset
    // here.
    void TearDown() override { TForm4::setChoosers({}, {}); }

    TForm1 &start()
    {
        // The data is written only once. After a restart the files left by the previous run must
        // be read, not replaced by this starting data.
        if (!QFileInfo::exists(h.data() + u"Home.fvs"_s)) {
            h.writeStack(u"Home"_s, {u"h0"_s + kDel, u"h1"_s + kDel});
            h.writeStack(u"Alpha"_s, {u"a0"_s + kDel});
            writeBytes(h.data() + u"Stacks.fvl"_s,
                       stackBytes({stacksLine(u"Home"_s, {}, u"2"_s), stacksLine(u"--------"_s, u"Headline"_s, {}),
                                   stacksLine(u"Alpha"_s, {}, u"1"_s)}));
        }
        TForm1 &f = h.start();
        QApplication::setActiveWindow(&f);
        // The keys that open the dialog are sent to the notes list, so the list gets the focus in
        // an active window first.
        f.VST1->setFocus();
        return f;
    }
    // The main window is built again, so tests read it through h.form afterwards and not through
    // the reference from the first start.
    void restart()
    {
        h.stop();
        start();
    }

    // The user presses Ctrl+Alt+O in the notes list; act runs on the open dialog.
    bool openSettings(std::function<void(TForm4 &)> act)
    {
        bool seen = false;
        // Set up before the keys are pressed, because the press opens the dialog and the caller
        // checks the results as soon as this function returns. Each act in this file closes the
        // dialog itself, with Enter, Esc or reject().
        whenShown<TForm4>(std::move(act), &seen);
        QApplication::setActiveWindow(h.form.get());
        QTest::keyClick(h.form->VST1, Qt::Key_O, Qt::ControlModifier | Qt::AltModifier);
        QApplication::processEvents();
        return seen;
    }
    // Types text into a field (replacing what it holds) and presses Enter there.
    bool confirmWith(const QString &key, const QString &text)
    {
        // The assertion in here needs a function that returns void, which this lambda is; when it
        // fails, it leaves only the lambda. Key and text are copied into it.
        return openSettings([key, text](TForm4 &d) {
            auto *edit = d.findChild<QLineEdit *>(key);
            ASSERT_NE(edit, nullptr) << key.toStdString();
            edit->setText(text);
            QTest::keyClick(edit, Qt::Key_Return);
        });
    }

    // These two read the settings in memory, which change when the dialog is confirmed. The two
    // below read the files, so tests use them after the program's end or after a change that saves
    // at once.
    QString local(const QString &key) const { return h.form->settings.text(u"Local"_s, key); }
    QString global(const QString &key) const { return h.form->settings.text(u"Global"_s, key); }
    QString iniOnDisk() const { return QString::fromUtf8(readBytes(h.home() + u"Folivo.ini"_s)); }
    QString globalOnDisk() const { return QString::fromUtf8(readBytes(h.data() + u"Global.cfg"_s)); }

    MainWindowHarness h;
};

TEST_F(SettingsDialogTest, ctrlAltO_opensLocalPageFilledFromTheSettings)
{
    start();
    EXPECT_TRUE(openSettings([](TForm4 &d) {
        EXPECT_EQ(d.windowTitle(), u"Settings"_s);
        const auto *pages = d.findChild<QTabWidget *>();
        ASSERT_NE(pages, nullptr);
        EXPECT_EQ(pages->currentIndex(), 0);
        EXPECT_EQ(pages->tabText(0), u"&Local"_s);
        EXPECT_EQ(pages->tabText(1), u"&Environment"_s);
        EXPECT_EQ(pages->tabText(2), u"&Global"_s);
        EXPECT_EQ(d.fieldText(u"del"_s), u"300"_s);
        EXPECT_EQ(d.fieldText(u"hk3"_s), u"Ctrl+Alt+I"_s);
        EXPECT_EQ(d.fieldText(u"HomeStack"_s), u"Home"_s);
        EXPECT_EQ(d.fieldText(u"dat"_s), u"dd.mm.yyyy"_s);
        EXPECT_EQ(d.fieldText(u"Path"_s), u"../Data/"_s);
        EXPECT_EQ(d.fieldText(u"pik"_s), u"1"_s);
        EXPECT_EQ(d.patternLabel(Pattern::Editors)->text(), u"Editors 11"_s);
        EXPECT_EQ(d.patternLabel(Pattern::ReadOnly)->text(), u"spec."_s);
        // fits a 1366 x 768 screen
        EXPECT_LE(d.frameGeometry().width(), 1366);
        EXPECT_LE(d.frameGeometry().height(), 740);
        d.reject();
    }));
}

TEST_F(SettingsDialogTest, toolButtonOpensTheDialogToo)
{
    TForm1 &f = start();
    auto *button = f.findChild<QToolButton *>(u"ToolButton69"_s);
    ASSERT_NE(button, nullptr);
    bool seen = false;
    // Set up by hand because openSettings() would use the keys, and before the click because the
    // click opens the dialog.
    whenShown<TForm4>([](TForm4 &d) { d.reject(); }, &seen);
    button->click();
    EXPECT_TRUE(seen);
}

TEST_F(SettingsDialogTest, helpKeyAndHelpButton_openTheHelpAtTopic4)
{
    // The help file has to exist in the program's folder before a help key is pressed.
    writeBytes(h.home() + u"Folivo-en.html"_s, "<html></html>");
    start();
    ASSERT_TRUE(openSettings([](TForm4 &d) {
        QTest::keyClick(d.findChild<QLineEdit *>(u"del"_s), Qt::Key_F1);
        d.findChild<QPushButton *>(u"Button3"_s)->click();
        EXPECT_TRUE(d.isVisible());
        d.reject();
    }));
    // The anchor is added to the finished address as text. As part of the file path its "#" would
    // be encoded and no longer mark an anchor.
    const QString topic = QUrl::fromLocalFile(h.home()).toString() + u"Folivo-en.html#settings"_s;
    // The topic appears twice, once for F1 in a field and once for the button; neither closes the
    // dialog.
    EXPECT_EQ(h.platform.opened, (QStringList{topic, topic}));
}

TEST_F(SettingsDialogTest, pageAccessKeysSwitchPages)
{
    start();
    EXPECT_TRUE(openSettings([](TForm4 &d) {
        auto *pages = d.findChild<QTabWidget *>();
        // The dialog opens on the first page, so the keys are tried from the last page back to it.
        // This way each one has to change the page.
        QTest::keyClick(&d, Qt::Key_G, Qt::AltModifier);
        EXPECT_EQ(pages->currentIndex(), 2);
        QTest::keyClick(&d, Qt::Key_E, Qt::AltModifier);
        EXPECT_EQ(pages->currentIndex(), 1);
        QTest::keyClick(&d, Qt::Key_L, Qt::AltModifier);
        EXPECT_EQ(pages->currentIndex(), 0);
        d.reject();
    }));
}

struct FieldCase {
    const char *name;
    QString key;
    QString typed;
    QString stored; // "editor+6": the editor's width + 6
    // True when the confirmed dialog must report wrong global settings. Local values are corrected
    // without a message.
    bool warning;
};

TEST_F(SettingsDialogTest, enterInAField_storesTheNormalisedValue)
{
    // Wrong values aren't clipped to the nearest limit in general: width 1200 becomes 400, and
    // pixel 9 becomes 3 while 15 becomes 20. Width 50 is replaced by the editor's width plus 6. A
    // title link length of 2 is below the id length of 3 and goes back to 50. The last case
    // presses Enter while the field still has the focus and gets 3; leaving the field first gives
    // 4, as a later test shows.
    const FieldCase cases[] = {
        {"delay 0", u"del"_s, u"0"_s, u"300"_s, false},
        {"width 1200", u"row"_s, u"1200"_s, u"400"_s, false},
        {"width 50", u"row"_s, u"50"_s, u"editor+6"_s, false},
        {"pixel 9", u"rop"_s, u"9"_s, u"3"_s, false},
        {"pixel 15", u"rop"_s, u"15"_s, u"20"_s, false},
        {"pixel 0", u"rop"_s, u"0"_s, u"3"_s, false},
        {"pixel 1000", u"rop"_s, u"1000"_s, u"3"_s, false},
        {"number 0", u"anz"_s, u"0"_s, u"9"_s, false},
        {"search history 2", u"hmx"_s, u"2"_s, u"5"_s, false},
        {"drop-down 1", u"dds"_s, u"1"_s, u"5"_s, false},
        {"tag symbol emptied", u"tag"_s, u""_s, u"|"_s, true},
        {"title link below id length", u"tll"_s, u"2"_s, u"50"_s, true},
        {"min id length x, Enter before leaving", u"mlk"_s, u"x"_s, u"3"_s, false},
    };
    TForm1 &f = start();
    for (const FieldCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Otherwise the warning of an earlier case would still be found in the list.
        h.dialogs.clear();
        // Lives outside the dialog, because the field is gone by the time the text is compared.
        QString fieldAfter;
        ASSERT_TRUE(openSettings([&](TForm4 &d) {
            auto *edit = d.findChild<QLineEdit *>(c.key);
            ASSERT_NE(edit, nullptr);
            edit->setText(c.typed);
            // the field as the confirmed dialog shows it before it goes
            QObject::connect(h.form.get(), &Workbench::settingsApplied, edit,
                             [&fieldAfter, edit] { fieldAfter = edit->text(); });
            // Enter applies the settings while the field still exists, so the connection above can
            // copy its corrected text. That connection belongs to the field and ends with it, so
            // the next case starts without it.
            QTest::keyClick(edit, Qt::Key_Return);
        }));
        // The width is taken from the editor itself, since it depends on the layout of the window.
        const QString expected =
            c.stored == u"editor+6"_s ? QString::number(f.TnTRichEditURL1->width() + 6) : c.stored;
        // Tag symbol, title link length and minimum id length are stored in the global section,
        // the other fields of the table in the local one.
        const QString section = c.key == u"tag"_s || c.key == u"tll"_s || c.key == u"mlk"_s ? u"Global"_s : u"Local"_s;
        EXPECT_EQ(f.settings.text(section, c.key), expected);
        EXPECT_EQ(h.dialogs.texts().contains(kGlobalWrong), c.warning);
        // None of these values may ask for a restart.
        EXPECT_EQ(h.endRequests, 0);
        // the replaced width shows in its field
        if (c.key == u"row"_s && c.typed == u"50"_s) {
            EXPECT_EQ(fieldAfter, expected);
        }
        // the global values back for the next case
        f.settings.setText(u"Global"_s, u"tag"_s, u"|"_s);
        f.settings.setText(u"Global"_s, u"tll"_s, u"50"_s);
        f.settings.setText(u"Global"_s, u"mlk"_s, u"3"_s);
    }
}

TEST_F(SettingsDialogTest, enterInEveryTextField_confirmsTheDialog)
{
    TForm1 &f = start();
    QStringList keys;
    // The first opening only collects names. Pointers would be useless later, as each round below
    // works on a newly opened dialog. Unnamed line edits and those inside combo boxes are left
    // out.
    ASSERT_TRUE(openSettings([&](TForm4 &d) {
        for (QLineEdit *edit : d.findChildren<QLineEdit *>()) {
            if (!edit->objectName().isEmpty() && !qobject_cast<QComboBox *>(edit->parentWidget()))
                keys << edit->objectName();
        }
        d.reject();
    }));
    // Makes sure that the search found the fields; with an empty list the loop below would pass
    // without testing anything.
    ASSERT_GT(keys.size(), 50);
    for (const QString &key : keys) {
        SCOPED_TRACE(key.toStdString());
        // Created anew for each field, so exactly one signal is expected every time.
        QSignalSpy applied(&f, &Workbench::settingsApplied);
        ASSERT_TRUE(openSettings([&](TForm4 &d) {
            auto *edit = d.findChild<QLineEdit *>(key);
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_Return);
            EXPECT_FALSE(d.isVisible());
            // If Enter didn't confirm, the failure is already recorded. The dialog is then closed
            // by hand so that the remaining fields can still be tried.
            if (d.isVisible())
                d.reject();
        }));
        EXPECT_EQ(applied.count(), 1);
    }
}

TEST_F(SettingsDialogTest, escChangesNothing_andHotkeysAreSuspendedWhileOpen)
{
    TForm1 &f = start();
    QSignalSpy suspended(&f, &Workbench::globalHotkeysSuspended);
    QSignalSpy resumed(&f, &Workbench::globalHotkeysResumed);
    QSignalSpy applied(&f, &Workbench::settingsApplied);
    // the global hotkeys are let go while the dialog is open, so that its hotkey
    // fields get the keys, and are grabbed again when it closes
    const auto grabbedBefore = h.platform.grabbed;
    // With nothing grabbed at the start, the checks for released and restored hotkeys would prove
    // nothing.
    ASSERT_FALSE(grabbedBefore.isEmpty());
    ASSERT_TRUE(openSettings([&](TForm4 &d) {
        EXPECT_EQ(suspended.count(), 1);
        EXPECT_EQ(resumed.count(), 0);
        EXPECT_TRUE(h.platform.grabbed.isEmpty());
        auto *del = d.findChild<QLineEdit *>(u"del"_s);
        del->setText(u"999"_s);
        d.findChild<QCheckBox *>(u"asc"_s)->setChecked(true);
        // Confirmed, an empty start stack would set Last to 1. That it is still 0 below shows that
        // Esc dropped this change too.
        d.findChild<QLineEdit *>(u"HomeStack"_s)->clear();
        QTest::keyClick(del, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    }));
    EXPECT_EQ(local(u"del"_s), u"300"_s);
    EXPECT_EQ(local(u"asc"_s), u"0"_s);
    EXPECT_EQ(f.settings.text(u"Basic"_s, u"Last"_s), u"0"_s);
    // The hotkeys come back after a cancel as well, although no settings were applied.
    EXPECT_EQ(resumed.count(), 1);
    EXPECT_EQ(applied.count(), 0);
    EXPECT_EQ(h.platform.grabbed, grabbedBefore);
}

TEST_F(SettingsDialogTest, startWithEmptied_nextStartOpensTheLastUsedStack)
{
    TForm1 &f = start();
    ASSERT_TRUE(confirmWith(u"HomeStack"_s, QString()));
    // An empty field doesn't erase the stored name. It sets Last to 1, which makes the next start
    // open the stack used last, while HomeStack keeps "Home".
    EXPECT_EQ(f.settings.text(u"Basic"_s, u"Last"_s), u"1"_s);
    EXPECT_EQ(f.settings.HomeStack, u"Home"_s);
    // A stack other than the start stack has to be open at the end, or the next start couldn't
    // show which of the two rules was followed.
    ASSERT_TRUE(f.openStack().OpenDataStack(u"Alpha"_s, 0));
    h.exit();
    EXPECT_TRUE(iniOnDisk().contains(u"Last=1"_s));
    restart();
    EXPECT_EQ(h.form->stack.StackName, u"Alpha"_s);
    // typed again, it is cleaned as a stack name when the field is left
    ASSERT_TRUE(openSettings([](TForm4 &d) {
        EXPECT_EQ(d.fieldText(u"HomeStack"_s), QString());
        auto *home = d.findChild<QLineEdit *>(u"HomeStack"_s);
        home->setFocus();
        home->setText(u"my: books"_s);
        // Tab leaves the field, and that runs the cleaning: the colon and the blank go and the
        // first letter becomes a capital.
        QTest::keyClick(home, Qt::Key_Tab);
        EXPECT_EQ(home->text(), u"Mybooks"_s);
        QTest::keyClick(&d, Qt::Key_Return);
    }));
    EXPECT_EQ(h.form->settings.HomeStack, u"Mybooks"_s);
    // A name in the field switches back from the last used stack to the start stack.
    EXPECT_EQ(h.form->settings.text(u"Basic"_s, u"Last"_s), u"0"_s);
}

TEST_F(SettingsDialogTest, shrinkingLastVisits_dropsTheOlderEntriesAtOnce)
{
    TForm1 &f = start();
    LastVisits &visits = f.visitsCommands->visits;
    ASSERT_EQ(visits.size(), 30);
    // Each entry goes to the front, so the list ends up as t29, t28 and so on down to t0. Cut to
    // 10 entries, it keeps t29 to t20.
    for (int i = 0; i < 30; ++i)
        visits.pushFront(u"Home"_s, i % 2, u"t"_s + QString::number(i));
    ASSERT_TRUE(confirmWith(u"smx"_s, u"10"_s));
    EXPECT_EQ(visits.size(), 10);
    EXPECT_EQ(visits.filledCount(), 10);
    EXPECT_EQ(visits.at(0).title, u"t29"_s);
    EXPECT_EQ(visits.at(9).title, u"t20"_s);
    // growing adds empty entries
    ASSERT_TRUE(confirmWith(u"smx"_s, u"12"_s));
    EXPECT_EQ(visits.size(), 12);
    // The two new places are empty; the entries dropped before don't return.
    EXPECT_EQ(visits.filledCount(), 10);
    h.exit();
    EXPECT_TRUE(iniOnDisk().contains(u"smx=12"_s));
}

TEST_F(SettingsDialogTest, separatorChange_replacesOnlyTheFirstCharacterOfHeadlines)
{
    TForm1 &f = start();
    ASSERT_TRUE(confirmWith(u"sep"_s, u"="_s));
    EXPECT_EQ(global(u"sep"_s), u"="_s);
    // Row 1 is the headline "--------". Its first character changes to the new separator and the
    // other seven stay. The name of a real stack is left alone.
    EXPECT_EQ(f.TntListView2->topLevelItem(1)->text(0), u"=-------"_s);
    EXPECT_EQ(f.TntListView2->topLevelItem(0)->text(0), u"Home"_s);
    h.exit();
    const QByteArray bytes = readBytes(h.data() + u"Stacks.fvl"_s);
    // The text starts after two bytes. With a shorter file the length computed below could become
    // negative, and fromUtf16 would then read on until it meets a zero.
    ASSERT_GE(bytes.size(), 2);
    const QString stacks =
        QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    EXPECT_TRUE(stacks.contains(u"=-------"_s + kDel + u"Headline"_s));
    // The first equals sign ends the key, the second is the value.
    EXPECT_TRUE(globalOnDisk().contains(u"sep=="_s));
}

TEST_F(SettingsDialogTest, dateFormatWithMonthName_warnsOnLeaving_butIsTaken)
{
    start();
    ASSERT_TRUE(openSettings([this](TForm4 &d) {
        // The field has to be on the visible page before it can take the focus.
        QTest::keyClick(&d, Qt::Key_G, Qt::AltModifier);
        auto *dat = d.findChild<QLineEdit *>(u"dat"_s);
        dat->setFocus();
        dat->selectAll();
        // Sent as single key presses, since the change to lower case happens while typing.
        QTest::keyClicks(dat, u"DD. MMM YYYY"_s);
        // typed in lower case
        EXPECT_EQ(dat->text(), u"dd. mmm yyyy"_s);
        QTest::keyClick(dat, Qt::Key_Tab);
        EXPECT_EQ(h.dialogs.lastKind(), int(kWarning));
        EXPECT_EQ(h.dialogs.lastText(), u"Date format is incorrect !"_s);
        // The warning on leaving is only advice: the text stays, and confirming stores it without
        // the message about wrong global settings.
        EXPECT_EQ(dat->text(), u"dd. mmm yyyy"_s);
        // Tab has moved the focus on, so Enter goes to the widget that has it now.
        QTest::keyClick(d.focusWidget(), Qt::Key_Return);
    }));
    EXPECT_EQ(global(u"dat"_s), u"dd. mmm yyyy"_s);
    EXPECT_FALSE(h.dialogs.texts().contains(kGlobalWrong));
}

TEST_F(SettingsDialogTest, minIdLength_x_becomes4WhenLeft_counterItsAbsoluteValue)
{
    start();
    ASSERT_TRUE(openSettings([](TForm4 &d) {
        auto *mlk = d.findChild<QLineEdit *>(u"mlk"_s);
        auto *cnt = d.findChild<QLineEdit *>(u"cnt"_s);
        QTest::keyClick(&d, Qt::Key_G, Qt::AltModifier);
        mlk->setFocus();
        mlk->setText(u"x"_s);
        // Leaving the field turns text that is no number into 4. The minus sign of the counter
        // below is dropped in the same way, when its field is left.
        QTest::keyClick(mlk, Qt::Key_Tab);
        EXPECT_EQ(mlk->text(), u"4"_s);
        cnt->setFocus();
        cnt->setText(u"-17"_s);
        QTest::keyClick(cnt, Qt::Key_Tab);
        EXPECT_EQ(cnt->text(), u"17"_s);
        QTest::keyClick(mlk, Qt::Key_Return);
    }));
    EXPECT_EQ(global(u"mlk"_s), u"4"_s);
    EXPECT_EQ(global(u"cnt"_s), u"17"_s);
    // The command that shows the counter takes the new value at once, without a restart.
    EXPECT_EQ(h.form->action(u"countA"_s)->text(), u"17"_s);
}

TEST_F(SettingsDialogTest, clearingTheShowHideHotkey_disablesStartBoxes_andHidesTrayAndButton)
{
    TForm1 &f = start();
    ASSERT_TRUE(f.CoolTrayIcon1->isVisible());
    ASSERT_TRUE(openSettings([](TForm4 &d) {
        auto *hk3 = d.findChild<QLineEdit *>(u"hk3"_s);
        auto *hkm = d.findChild<QCheckBox *>(u"hkm"_s);
        auto *stb = d.findChild<QCheckBox *>(u"stb"_s);
        EXPECT_TRUE(hkm->isEnabled());
        EXPECT_TRUE(stb->isChecked());
        hk3->setFocus();
        // Backspace empties a hotkey field as a whole. The dependent boxes are checked after Tab,
        // when the field has been left.
        QTest::keyClick(hk3, Qt::Key_Backspace);
        EXPECT_EQ(hk3->text(), QString());
        QTest::keyClick(hk3, Qt::Key_Tab);
        EXPECT_FALSE(hkm->isEnabled());
        EXPECT_FALSE(stb->isEnabled());
        QTest::keyClick(d.focusWidget(), Qt::Key_Return);
    }));
    EXPECT_EQ(local(u"hk3"_s), QString());
    // The box was checked when the dialog opened. Without a show/hide hotkey it is disabled and
    // stored as 0, so the window can't start hidden with no key to bring it back.
    EXPECT_EQ(local(u"stb"_s), u"0"_s);
    EXPECT_FALSE(f.CoolTrayIcon1->isVisible());
    EXPECT_FALSE(f.ToolButton87->isVisible());
    // Without the hotkey the Esc command ends the program instead of minimizing it, and the window
    // may be 26 pixels narrower than with the tray button.
    EXPECT_EQ(f.action(u"miESC"_s)->text(), u"Exit"_s);
    EXPECT_EQ(f.minimumWidth(), 800);

    // a key pressed alone takes Alt; the clip import field takes it as it is
    ASSERT_TRUE(openSettings([](TForm4 &d) {
        auto *hk3 = d.findChild<QLineEdit *>(u"hk3"_s);
        auto *hk1 = d.findChild<QLineEdit *>(u"hk1"_s);
        QTest::keyClick(hk3, Qt::Key_K);
        EXPECT_EQ(hk3->text(), u"Alt+K"_s);
        // Shift alone isn't enough for this field: Alt is added to Shift+F5 as it was to K.
        // Ctrl+Shift+M below has Ctrl and is taken unchanged.
        QTest::keyClick(hk3, Qt::Key_F5, Qt::ShiftModifier);
        EXPECT_EQ(hk3->text(), u"Alt+Shift+F5"_s);
        QTest::keyClick(hk1, Qt::Key_F9);
        EXPECT_EQ(hk1->text(), u"F9"_s);
        QTest::keyClick(hk3, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(hk3->text(), u"Ctrl+Shift+M"_s);
        // A new hotkey enables the box at once, before the field is left. It has to be checked
        // again because 0 was stored for it above.
        EXPECT_TRUE(d.findChild<QCheckBox *>(u"stb"_s)->isEnabled());
        d.findChild<QCheckBox *>(u"stb"_s)->setChecked(true);
        QTest::keyClick(hk3, Qt::Key_Return);
    }));
    EXPECT_EQ(local(u"hk3"_s), u"Ctrl+Shift+M"_s);
    EXPECT_EQ(local(u"hk1"_s), u"F9"_s);
    EXPECT_TRUE(f.CoolTrayIcon1->isVisible());
    EXPECT_TRUE(f.ToolButton87->isVisible());
    EXPECT_EQ(f.action(u"miTrayHide"_s)->toolTip(), u"Ctrl+Shift+M - Minimize"_s);
    EXPECT_EQ(f.action(u"miESC"_s)->text(), u"Minimize"_s);
    EXPECT_EQ(f.minimumWidth(), 826);
}

TEST_F(SettingsDialogTest, colourChosenWhileOpen_showsAtOnce_andStaysAfterCancel)
{
    TForm1 &f = start();
    // The first function stands for the font dialog, the second for the colour dialog. Returning
    // true means that the user chose a colour, which is passed back through the reference.
    TForm4::setChoosers({}, [](QColor &c) {
        c = QColor(255, 0, 0);
        return true;
    });
    ASSERT_TRUE(openSettings([&](TForm4 &d) {
        d.findChild<QPushButton *>(u"Color3"_s)->click();
        // The colour is applied and stored as soon as it is chosen, not on OK, so Esc below has
        // nothing to take back.
        EXPECT_EQ(f.VST1->palette().color(QPalette::Base), QColor(255, 0, 0));
        EXPECT_EQ(d.patternColour(Pattern::NotesList), QColor(255, 0, 0));
        QTest::keyClick(&d, Qt::Key_Escape);
    }));
    // The stored number has the order blue, green, red, with red in the lowest byte: 255, 0, 0
    // becomes $000000FF. The buttons are numbered differently from the settings, here Color3 and
    // Col2.
    EXPECT_EQ(f.settings.text(u"Color"_s, u"Col2"_s), u"$000000FF"_s);
    EXPECT_EQ(f.VST1->palette().color(QPalette::Base), QColor(255, 0, 0));
    h.exit();
    EXPECT_TRUE(iniOnDisk().contains(u"Col2=$000000FF"_s));
}

TEST_F(SettingsDialogTest, fontChosenWhileOpen_changesTheAreaAndTheCaption)
{
    TForm1 &f = start();
    // Changes the font it is given, so the family stays and only size and weight differ.
    TForm4::setChoosers(
        [](QFont &font) {
            font.setPointSize(14);
            font.setBold(true);
            return true;
        },
        {});
    ASSERT_TRUE(openSettings([&](TForm4 &d) {
        d.findChild<QPushButton *>(u"Font4"_s)->click();
        EXPECT_EQ(d.patternLabel(Pattern::Sidebars)->text(), u"Sidebars 14"_s);
        // One button serves the three lists of the sidebars, so each of them is checked.
        EXPECT_EQ(f.TntListView2->font().pointSize(), 14);
        EXPECT_EQ(f.TntListView3->font().pointSize(), 14);
        EXPECT_TRUE(f.TntListView4->font().bold());
        EXPECT_EQ(f.settings.text(u"Fnt3"_s, u"Size"_s), u"14"_s);
        // Style 1 is bold; it returns to 0 when the defaults are restored.
        EXPECT_EQ(f.settings.text(u"Fnt3"_s, u"Style"_s), u"1"_s);
        // a click on a pattern restores its defaults
        d.findChild<QPushButton *>(u"Font1"_s)->click();
        EXPECT_EQ(f.TnTRichEditURL1->font().pointSize(), 14);
        QTest::mouseClick(d.patternLabel(Pattern::Editors), Qt::LeftButton);
        EXPECT_EQ(f.TnTRichEditURL1->font().pointSize(), 11);
        EXPECT_EQ(d.patternLabel(Pattern::Editors)->text(), u"Editors 11"_s);
        // by keyboard: Space on the pattern
        QTest::keyClick(d.patternLabel(Pattern::Sidebars), Qt::Key_Space);
        EXPECT_EQ(d.patternLabel(Pattern::Sidebars)->text(), u"Sidebars 9"_s);
        EXPECT_EQ(f.TntListView2->font().pointSize(), 9);
        QTest::keyClick(&d, Qt::Key_Escape);
    }));
    // Restoring takes effect at once too, so the defaults are stored although the dialog was left
    // with Esc.
    EXPECT_EQ(f.settings.text(u"Fnt3"_s, u"Size"_s), u"9"_s);
    EXPECT_EQ(f.settings.text(u"Fnt3"_s, u"Style"_s), u"0"_s);
    EXPECT_EQ(f.settings.text(u"Color"_s, u"Col3"_s), u"$00DEFFFF"_s);
    EXPECT_EQ(f.settings.text(u"Fnt1"_s, u"Size"_s), u"11"_s);
    EXPECT_EQ(f.settings.text(u"Fnt1"_s, u"Name"_s), kDefaultFontName);
}

TEST_F(SettingsDialogTest, readOnlyColour_goesToTheEditorOnlyWhileItIsReadOnly_dropDownsToBothSearchFields)
{
    TForm1 &f = start();
    const QColor editorBefore = f.TnTRichEditURL1->palette().color(QPalette::Base);
    TForm4::setChoosers({}, [](QColor &c) {
        c = QColor(0, 128, 0);
        return true;
    });
    ASSERT_TRUE(openSettings([&](TForm4 &d) {
        // The editor can be written in, so it keeps its colour; the new one is only stored for the
        // read-only state. After the switch below a second click shows it at once.
        d.findChild<QPushButton *>(u"Color2"_s)->click();
        EXPECT_EQ(f.TnTRichEditURL1->palette().color(QPalette::Base), editorBefore);
        f.TnTRichEditURL1->setReadOnly(true);
        d.findChild<QPushButton *>(u"Color2"_s)->click();
        EXPECT_EQ(f.TnTRichEditURL1->palette().color(QPalette::Base), QColor(0, 128, 0));
        d.findChild<QLineEdit *>(u"dds"_s)->setText(u"7"_s);
        QTest::keyClick(d.findChild<QLineEdit *>(u"dds"_s), Qt::Key_Return);
    }));
    f.TnTRichEditURL1->setReadOnly(false);
    // Green 128 is hexadecimal 80 in the middle byte, after blue and before red.
    EXPECT_EQ(f.settings.text(u"Color"_s, u"Col4"_s), u"$00008000"_s);
    EXPECT_EQ(f.TnTComboBox1->maxVisibleItems(), 7);
    EXPECT_EQ(f.TntComboBox2->maxVisibleItems(), 7);
}

TEST_F(SettingsDialogTest, browserPath_missingFileEmptiesIt_existingFileEnablesDefaultBrowser)
{
    TForm1 &f = start();
    const QString program = h.home() + u"mybrowser"_s;
    // The file must exist before the field is confirmed, because a path to a missing program is
    // emptied.
    writeBytes(program, "#!/bin/sh\n");
    ASSERT_TRUE(confirmWith(u"bro"_s, program));
    EXPECT_EQ(f.settings.text(u"Files"_s, u"bro"_s), program);
    EXPECT_TRUE(f.action(u"mibrowser"_s)->isEnabled());
    // shown collapsed; the browse button starts in the program's folder
    ASSERT_TRUE(openSettings([&](TForm4 &d) {
        // The settings keep the full path, while the field shows it in its short relative form.
        EXPECT_EQ(d.fieldText(u"bro"_s), u"../mybrowser"_s);
        // The answer of the file dialog is set before the click that opens it. It is empty here,
        // as only the title and the starting folder matter.
        h.dialogs.chooseFile(QString());
        d.findChild<QPushButton *>(u"broBrowse"_s)->click();
        ASSERT_FALSE(h.dialogs.fileChoices.isEmpty());
        EXPECT_EQ(h.dialogs.fileChoices.constLast().title, u"Browser (another then the default)"_s);
        EXPECT_EQ(h.dialogs.fileChoices.constLast().initialPath, h.home() + u"*"_s);
        d.reject();
    }));
    ASSERT_TRUE(confirmWith(u"bro"_s, h.home() + u"gone/firefox"_s));
    // The missing file also removes the program stored before, and its command is disabled again.
    EXPECT_EQ(f.settings.text(u"Files"_s, u"bro"_s), QString());
    EXPECT_FALSE(f.action(u"mibrowser"_s)->isEnabled());
}

TEST_F(SettingsDialogTest, pickerGlobalToLocal_showsRestartAndEndsAfterSaving)
{
    start();
    ASSERT_TRUE(openSettings([](TForm4 &d) {
        QTest::keyClick(&d, Qt::Key_E, Qt::AltModifier);
        auto *pik = d.findChild<QComboBox *>(u"pik"_s);
        EXPECT_EQ(pik->currentText(), u"Global"_s);
        // The list index is the stored value: 1 is global, 0 is local.
        pik->setCurrentIndex(0);
        QTest::keyClick(pik, Qt::Key_Return);
    }));
    EXPECT_TRUE(h.dialogs.texts().contains(kRestartRequired));
    EXPECT_EQ(h.endRequests, 1);
    // Read without ending the program first: the change that needs a restart writes the file
    // before it asks for the end.
    EXPECT_TRUE(iniOnDisk().contains(u"pik=0"_s));
    // the list still comes from its old place until the restart
    EXPECT_EQ(h.form->settings.filePlace(u"pik"_s), 1);
}

TEST_F(SettingsDialogTest, newDataFolder_isCreatedAndNeedsARestart)
{
    start();
    ASSERT_TRUE(openSettings([this](TForm4 &d) {
        QTest::keyClick(&d, Qt::Key_G, Qt::AltModifier);
        // The answer of the folder dialog has to be ready before the button is pressed. The chosen
        // folder doesn't exist yet and comes back with a slash added.
        h.dialogs.chooseFolder(h.home() + u"Other"_s);
        d.findChild<QPushButton *>(u"PathBrowse"_s)->click();
        ASSERT_FALSE(h.dialogs.folderChoices.isEmpty());
        EXPECT_EQ(h.dialogs.folderChoices.constLast().title, u"Search folder"_s);
        EXPECT_EQ(h.dialogs.folderChoices.constLast().headline,
                  u"Which directory ?\r\n\r\n("_s + h.data().chopped(1) + u")"_s);
        EXPECT_EQ(d.fieldText(u"Path"_s), h.home() + u"Other/"_s);
        // An empty backup folder isn't stored as empty. It becomes the Backup folder under the
        // data folder still in use, not under the new one.
        d.findChild<QLineEdit *>(u"Temp"_s)->clear();
        QTest::keyClick(d.findChild<QLineEdit *>(u"Files"_s), Qt::Key_Return);
    }));
    EXPECT_TRUE(QFileInfo(h.home() + u"Other"_s).isDir());
    EXPECT_TRUE(h.dialogs.texts().contains(kRestartRequired));
    EXPECT_EQ(h.endRequests, 1);
    const QString ini = iniOnDisk();
    // The field shows the full path, but the file gets it relative.
    EXPECT_TRUE(ini.contains(u"Path=../Other/"_s)) << ini.toStdString();
    EXPECT_TRUE(ini.contains(u"Temp=../Data/Backup/"_s));
}

TEST_F(SettingsDialogTest, everyConfirmedSetting_isOnDiskAndShowsAgainAfterARestart)
{
    start();
    // The values must suit each other and pass the checks on confirming, or they would be
    // replaced: the title link length 40, for instance, is above the minimum id length 5.
    const QHash<QString, QString> typed{
        {u"del"_s, u"500"_s},   {u"svi"_s, u"250"_s},     {u"rov"_s, u"350"_s},
        {u"rop"_s, u"40"_s},    {u"anz"_s, u"4"_s},       {u"dds"_s, u"12"_s},
        {u"ddr"_s, u"11"_s},    {u"epa"_s, u"--open"_s},  {u"vex"_s, u".gif"_s},
        {u"vpa"_s, u"-f"_s},    {u"syn"_s, u"- Player"_s}, {u"os1"_s, u"https://a.example/?q="_s},
        {u"br1"_s, u"Browser"_s}, {u"num"_s, u"#"_s},     {u"smx"_s, u"20"_s},
        {u"hmx"_s, u"21"_s},    {u"fmx"_s, u"22"_s},      {u"cmx"_s, u"23"_s},
        {u"tim"_s, u"hh.nn"_s}, {u"cnt"_s, u"42"_s},      {u"id1"_s, u"{"_s},
        {u"tik"_s, u"!!"_s},    {u"hlw"_s, u"6"_s},       {u"fld"_s, u"#"_s},
        {u"tag"_s, u"$"_s},     {u"bmt"_s, u"&"_s},       {u"spl"_s, u"=="_s},
        {u"mlk"_s, u"5"_s},     {u"tll"_s, u"40"_s},      {u"hll"_s, u"80"_s}};
    // For combo boxes the index is chosen, and the same number is what the files and fieldText()
    // give back.
    const QHash<QString, QString> chosen{{u"roh"_s, u"1"_s}, {u"lsp"_s, u"2"_s}, {u"ala"_s, u"2"_s},
                                         {u"net"_s, u"2"_s}, {u"bk1"_s, u"7"_s}, {u"bk2"_s, u"3"_s}};
    const QStringList checked{u"asc"_s, u"aup"_s, u"tql"_s};
    ASSERT_TRUE(openSettings([&](TForm4 &d) {
        for (auto it = typed.cbegin(); it != typed.cend(); ++it)
            d.findChild<QLineEdit *>(it.key())->setText(it.value());
        for (auto it = chosen.cbegin(); it != chosen.cend(); ++it)
            d.findChild<QComboBox *>(it.key())->setCurrentIndex(it.value().toInt());
        for (const QString &key : checked)
            d.findChild<QCheckBox *>(key)->setChecked(true);
        // A hotkey field is filled by pressing the keys, not by setting its text.
        QTest::keyClick(d.findChild<QLineEdit *>(u"hk2"_s), Qt::Key_J, Qt::ControlModifier | Qt::AltModifier);
        QTest::keyClick(d.findChild<QCheckBox *>(u"asc"_s), Qt::Key_Return);
    }));
    // A path or place that needs a restart would end the program in the middle of the test, so
    // none is among the values.
    EXPECT_FALSE(h.dialogs.texts().contains(kRestartRequired));
    // The files are read after the end, when both have been written.
    h.exit();
    const QString ini = iniOnDisk();
    const QString cfg = globalOnDisk();
    for (auto it = typed.cbegin(); it != typed.cend(); ++it) {
        const QString line = it.key() + u'=' + it.value();
        // A setting is in one of the two files, and it doesn't matter here which. The whole line
        // with key and value is searched.
        EXPECT_TRUE(ini.contains(line) || cfg.contains(line)) << line.toStdString();
    }
    for (auto it = chosen.cbegin(); it != chosen.cend(); ++it) {
        const QString line = it.key() + u'=' + it.value();
        EXPECT_TRUE(ini.contains(line) || cfg.contains(line)) << line.toStdString();
    }
    for (const QString &key : checked)
        EXPECT_TRUE(ini.contains(key + u"=1"_s)) << key.toStdString();
    EXPECT_TRUE(ini.contains(u"hk2=Ctrl+Alt+J"_s));

    // The window is built again from the files, so what the dialog shows now has come from the
    // disk and not from memory.
    restart();
    ASSERT_TRUE(openSettings([&](TForm4 &d) {
        for (auto it = typed.cbegin(); it != typed.cend(); ++it)
            EXPECT_EQ(d.fieldText(it.key()), it.value()) << it.key().toStdString();
        for (auto it = chosen.cbegin(); it != chosen.cend(); ++it)
            EXPECT_EQ(d.fieldText(it.key()), it.value()) << it.key().toStdString();
        for (const QString &key : checked)
            EXPECT_EQ(d.fieldText(key), u"1"_s) << key.toStdString();
        EXPECT_EQ(d.fieldText(u"hk2"_s), u"Ctrl+Alt+J"_s);
        d.reject();
    }));
    EXPECT_FALSE(h.form->action(u"miRoViewer"_s) && !h.form->action(u"miRoViewer"_s)->isEnabled());
}

TEST_F(SettingsDialogTest, saveAlwaysAndEscOption_switchTheirCommands)
{
    TForm1 &f = start();
    // The starting states are asserted so that the changes below are known to come from the
    // dialog.
    ASSERT_TRUE(f.action(u"Savepositions1"_s)->isEnabled());
    ASSERT_FALSE(f.action(u"miESC"_s)->isEnabled());
    ASSERT_TRUE(openSettings([](TForm4 &d) {
        d.findChild<QCheckBox *>(u"sap"_s)->setChecked(true);
        d.findChild<QCheckBox *>(u"esc"_s)->setChecked(true);
        // Index 0 means no viewer for read-only notes and disables its command; with index 1 the
        // test before finds it enabled.
        d.findChild<QComboBox *>(u"roh"_s)->setCurrentIndex(0);
        QTest::keyClick(&d, Qt::Key_Return);
    }));
    EXPECT_FALSE(f.action(u"Savepositions1"_s)->isEnabled());
    EXPECT_FALSE(f.action(u"Savepositions1"_s)->isChecked());
    // Checking this box stores 0, unlike asc, aup and tql, where a checked box is stored as 1. Its
    // menu command is both unchecked and disabled.
    EXPECT_EQ(local(u"sap"_s), u"0"_s);
    EXPECT_TRUE(f.action(u"miESC"_s)->isEnabled());
    EXPECT_FALSE(f.action(u"miRoViewer"_s)->isEnabled());
}

} // namespace
