// Keys pressed as a user presses them, through the main window's real shortcut
// handling: every shortcut of the command table reaches its command at the
// default window size with the notes list, the editor or the search field
// focused; Alt+X ends the program although "E&xtras" has X as its access key,
// and Alt, release, X opens that menu.
#include "app/ui/ShortcutsFirst.h"
#include "support/MainWindowHarness.h"
#include "workbench/TriggerRecorder.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;
using namespace Qt::StringLiterals;

namespace {

const QString kDel = QString(QChar(0x7F));

// Collects Qt's warnings, so that "Ambiguous shortcut overload" fails a test.
QStringList &warnings()
{
    static QStringList list;
    return list;
}

void collectWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings() << message;
}

class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        warnings().clear();
        m_previousHandler = qInstallMessageHandler(collectWarning);
        h.notFirstRun();
        h.writeStack(u"Home"_s, {u"first note"_s + kDel + u"second line"_s + kDel, u"other"_s + kDel});
    }
    void TearDown() override
    {
        SetTriggerRecorder({});
        qInstallMessageHandler(m_previousHandler);
    }

    TForm1 &start()
    {
        TForm1 &f = h.start();
        f.activateWindow();
        QApplication::setActiveWindow(&f);
        QApplication::processEvents();
        return f;
    }
    QWidget *searchField() const { return h.form->TntComboBox2; }

    // Gives the focus to w as a click would; the editor loads its note.
    bool focus(QWidget *w)
    {
        w->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        const QWidget *focus = QApplication::focusWidget();
        return focus == w || (focus && focus->focusProxy() == w) || w->isAncestorOf(focus);
    }
    QStringList ambiguities() const { return warnings().filter(u"Ambiguous"_s); }

    MainWindowHarness h;
    QtMessageHandler m_previousHandler = nullptr;
};

// The widget a command's key acts in, for the commands bound to one widget.
QList<QWidget *> homesOf(const QAction &a, TForm1 &f)
{
    QList<QWidget *> homes;
    for (QObject *o : a.associatedObjects()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || qobject_cast<QMenu *>(w) || qobject_cast<QToolButton *>(w) || w == &f)
            continue;
        homes << w;
    }
    // the search fields take Enter, Ctrl+Enter and Ctrl+Backspace themselves
    static const QStringList searchField{u"Searchnotes1"_s, u"SearchAND1"_s, u"DelAND1"_s};
    static const QStringList globalField{u"Openstack1"_s, u"ANDsearch1"_s, u"RemovelastAND1"_s};
    if (searchField.contains(a.objectName()))
        homes << f.TntComboBox2;
    if (globalField.contains(a.objectName()))
        homes << f.TnTComboBox1;
    return homes;
}

QString keyName(const QKeyCombination &key) { return QKeySequence(key).toString(QKeySequence::PortableText); }

} // namespace

TEST_F(KeyboardTest, altX_endsTheProgramThroughTheExitSequence_fromEveryFocus)
{
    for (int round = 0; round < 3; ++round) {
        TForm1 &f = start();
        QWidget *target = round == 0 ? static_cast<QWidget *>(f.VST1)
                                     : round == 1 ? static_cast<QWidget *>(f.TnTRichEditURL1) : searchField();
        ASSERT_TRUE(focus(target)) << round;
        const int before = h.endRequests;
        QTest::keyClick(target, Qt::Key_X, Qt::AltModifier);
        EXPECT_EQ(h.endRequests, before + 1) << "focus " << round;
        EXPECT_TRUE(f.shellCommands->exitDone) << round;
        // nothing typed into the note or the search field
        EXPECT_EQ(f.stack.NoteLines.value(0), u"first note"_s + kDel + u"second line"_s + kDel);
        EXPECT_TRUE(f.TntComboBox2->currentText().isEmpty());
        h.stop();
    }
    EXPECT_TRUE(ambiguities().isEmpty()) << ambiguities().join(u'\n').toStdString();
    EXPECT_TRUE(QFileInfo::exists(h.home() + u"Folivo.ini"_s));
}

TEST_F(KeyboardTest, altReleaseX_opensTheExtrasMenu)
{
    TForm1 &f = start();
    ASSERT_TRUE(focus(f.VST1));
    QMenu *extras = f.menuBar()->findChild<QMenu *>(u"Extra1"_s);
    ASSERT_NE(extras, nullptr);
    QTest::keyClick(f.VST1, Qt::Key_Alt, Qt::AltModifier);
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
    QApplication::processEvents();
    EXPECT_TRUE(extras->isVisible());
    EXPECT_EQ(h.endRequests, 0);
    extras->close();
    EXPECT_TRUE(ambiguities().isEmpty()) << ambiguities().join(u'\n').toStdString();
}

TEST_F(KeyboardTest, pickerKeys_workWhileTheirButtonsSitInTheToolbarOverflow)
{
    TForm1 &f = start();
    ASSERT_TRUE(focus(f.TnTRichEditURL1));
    QStringList ran;
    SetTriggerRecorder([&ran](const QString &name) { ran << name; });
    for (const Qt::Key key : {Qt::Key_C, Qt::Key_D, Qt::Key_F, Qt::Key_O})
        QTest::keyClick(f.TnTRichEditURL1, key, Qt::AltModifier);
    EXPECT_EQ(ran, (QStringList{u"miClipboard"_s, u"miDatumPicker"_s, u"miDateiPick"_s, u"miFolderPick"_s}));
    // no letter reached the note
    EXPECT_EQ(f.TnTRichEditURL1->toPlainText(), u"first note\nsecond line\n"_s);
}

// Every key of the command table, pressed where the command acts. A window
// command is pressed with the notes list, the editor and the search field
// focused; a command of one widget in that widget.
TEST_F(KeyboardTest, everyShortcutOfTheCommandTable_reachesItsCommand)
{
    TForm1 &f = start();
    ASSERT_EQ(f.size(), QSize(980, 680));
    QStringList ran;
    SetTriggerRecorder([&ran](const QString &name) { ran << name; });
    const QList<QWidget *> windowFocus{f.VST1, f.TnTRichEditURL1, searchField()};
    QStringList failures;
    int pressed = 0;
    for (const QString &name : f.commands.names()) {
        QAction *a = f.action(name);
        if (a->shortcuts().isEmpty() || !a->isEnabled())
            continue;
        const bool windowWide =
            a->shortcutContext() == Qt::WindowShortcut || a->shortcutContext() == Qt::ApplicationShortcut;
        const QList<QWidget *> places = windowWide ? windowFocus : homesOf(*a, f);
        if (places.isEmpty())
            failures << name + u": acts nowhere"_s;
        for (QWidget *place : places) {
            if (!place->isVisible())
                continue;
            if (!focus(place)) {
                failures << name + u": cannot focus "_s + place->objectName();
                continue;
            }
            for (const QKeySequence &shortcut : a->shortcuts()) {
                // keys the focused control handles itself as the same command
                if (place == f.TnTRichEditURL1 && name == u"miUndo1"_s)
                    continue;
                ran.clear();
                QTest::keyClick(place, shortcut[0].key(), shortcut[0].keyboardModifiers());
                QApplication::processEvents();
                ++pressed;
                if (ran != QStringList{name})
                    failures << keyName(shortcut[0]) + u" in "_s + place->objectName() + u" ran ["_s
                                    + ran.join(u", "_s) + u"] instead of "_s + name;
            }
        }
    }
    EXPECT_GT(pressed, 50);
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
    EXPECT_TRUE(ambiguities().isEmpty()) << ambiguities().join(u'\n').toStdString();
}
