// The layout of the real main window: normal and maximized heights kept apart,
// "Auto" sidebars (also alternately), the temporary enlargements, the main
// toolbar's narrow widths, the width commands, the view options across a
// restart, the sidebar modes and the keyboard's menu and focus commands.
#include "app/ui/ViewCommands.h"
#include "editor/ui/TTnTRichEditURL.h"
#include "notes/ui/NotesListCommands.h"
#include "store/StackFile.h"
#include "support/MainWindowHarness.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;
using namespace Qt::StringLiterals;

namespace {

// Starts the real main window from a chosen ini text, drives it by menu actions, splitter drags,
// focus changes and key clicks, and compares splitter sizes, visibility and the saved ini with
// what is expected. The fixture writes one stack beforehand; a test then calls start(), which
// creates the window that the size helpers read through h.form. Layout and focus work is partly
// queued, so settle() stands between most actions and their checks. Values in the ini are checked
// after h.exit() or restart(), because the run has to end before they are compared.
const QString kDel = QString(QChar(0x7F));

class ViewLayoutTest : public ::testing::Test {
protected:
    // Runs before the window exists, so that start() finds a stack with two notes. Both entries
    // are a title closed by the delimiter, with no body.
    void SetUp() override { h.writeStack(u"Home"_s, {u"first"_s + kDel, u"second"_s + kDel}); }

    // The ini text has to be in place before h.start(), as the window takes its sizes and modes
    // from it. The window is made active because hasFocus() is false for a widget in an inactive
    // window.
    TForm1 &start(const QString &ini = QString())
    {
        h.notFirstRun(ini);
        TForm1 &f = h.start();
        f.activateWindow();
        QApplication::setActiveWindow(&f);
        settle();
        return f;
    }
    // Several rounds, as handling one resize or focus event can post further ones. A size read too
    // early would still be the old one.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    // Ends the run as a user would and starts again from the files it left behind; no ini text is
    // passed this time. References to the earlier window are stale afterwards, so a caller takes
    // h.form anew.
    void restart()
    {
        h.exit();
        h.stop();
        TForm1 &f = h.start();
        f.activateWindow();
        settle();
    }
    ViewCommands &view() const { return *h.form->viewCommands; }
    // The editor is the second pane of Splitter2, the left sidebar the first of Splitter1, the
    // right sidebar the second of Splitter5. value() gives 0 for a pane that does not exist
    // instead of asserting.
    int editorHeight() const { return h.form->Splitter2->sizes().value(1); }
    int leftWidth() const { return h.form->Splitter1->sizes().value(0); }
    int rightWidth() const { return h.form->Splitter5->sizes().value(1); }
    QString ini() const { return QString::fromUtf8(readBytes(h.home() + u"Folivo.ini"_s)); }

    // Drags a splitter's handle by dy pixels with the mouse.
    static void drag(QSplitter *splitter, int dx, int dy)
    {
        // Handle 0 of a QSplitter is never shown; handle 1 is the one between the first two panes.
        QWidget *handle = splitter->handle(1);
        const QPoint from = handle->rect().center();
        QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, from);
        // A move on the way and one to the end, with the button held, make this a drag and not a
        // click. The callers check just the direction or the fact of a change, no exact distance.
        QTest::mouseMove(handle, from + QPoint(dx / 2, dy / 2));
        QTest::mouseMove(handle, from + QPoint(dx, dy));
        QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, from + QPoint(dx, dy));
        settle();
    }

    MainWindowHarness h;
};

} // namespace

TEST_F(ViewLayoutTest, maximizedHeight_isKeptApartFromTheNormalOne)
{
    // sp2 is the editor height of the normal window and sp5 that of the maximized one. Two
    // different numbers, 250 and 200, show at once if one is used for the other.
    TForm1 &f = start(u"[Window]\nsp2=250\nsp5=200\n[Local]\nsap=0\n"_s);
    EXPECT_EQ(editorHeight(), 250);
    f.showMaximized();
    settle();
    ASSERT_TRUE(f.isMaximized());
    EXPECT_EQ(editorHeight(), 200);
    // The temporary enlargement and the width command are off while the window is maximized, and
    // Up1 must come back with the normal size below.
    EXPECT_FALSE(f.action(u"Up1"_s)->isEnabled());
    EXPECT_FALSE(f.action(u"miWidthLeft"_s)->isEnabled());
    // Up is negative: the editor lies under the handle, so moving the handle up makes it taller
    // than 200.
    drag(f.Splitter2, 0, -40);
    const int dragged = editorHeight();
    EXPECT_GT(dragged, 200);
    f.showNormal();
    settle();
    EXPECT_EQ(editorHeight(), 250);
    EXPECT_TRUE(f.action(u"Up1"_s)->isEnabled());
    // The drag was made while maximized, so it may change sp5 alone; sp2 must still be written as
    // 250.
    h.exit();
    EXPECT_TRUE(ini().contains(u"sp2=250"_s)) << ini().toStdString();
    EXPECT_TRUE(ini().contains(u"sp5="_s + QString::number(dragged))) << ini().toStdString();
}

TEST_F(ViewLayoutTest, tempLargerEditorTwice_returnsToTheStartHeight_evenAfterADrag)
{
    TForm1 &f = start(u"[Window]\nsp2=260\n"_s);
    ASSERT_EQ(editorHeight(), 260);
    f.trigger(u"Up1"_s);
    // The first Up1 leaves 100 pixels of Panel1 to the rest: a panel 600 high gives an editor of
    // 500.
    EXPECT_EQ(editorHeight(), f.Panel1->height() - 100);
    // The drag alters the enlarged height. The second Up1 must nevertheless go back to the 260
    // from before the first one, not to the dragged value.
    drag(f.Splitter2, 0, 50);
    EXPECT_NE(editorHeight(), 260);
    f.trigger(u"Up1"_s);
    EXPECT_EQ(editorHeight(), 260);
    f.trigger(u"Down1"_s);
    // Down1 is the counterpart: it shrinks the editor to 100 and, used again, returns to the same
    // 260.
    EXPECT_EQ(editorHeight(), 100);
    f.trigger(u"Down1"_s);
    EXPECT_EQ(editorHeight(), 260);
}

TEST_F(ViewLayoutTest, autoSidebars_collapseToOnePixel_andOpenAtTheirWidthWithTheFocus)
{
    // The value 1 for lsp and rtp makes both sidebars automatic, and alt=1 lets them take turns.
    // sp1 and sp4 are the widths they open at, not the widths they start with.
    TForm1 &f = start(u"[Window]\nsp1=210\nsp4=170\n[Local]\nlsp=1\nrtp=1\n[View]\nalt=1\n"_s);
    EXPECT_EQ(leftWidth(), 1);
    EXPECT_EQ(rightWidth(), 1);
    // A collapsed sidebar must not be pulled open by hand, so the handle is disabled and takes no
    // room.
    EXPECT_FALSE(f.Splitter1->handle(1)->isEnabled());
    EXPECT_EQ(f.Splitter1->handleWidth(), 0);
    EXPECT_TRUE(f.action(u"miSidebars"_s)->isEnabled());
    EXPECT_TRUE(f.action(u"miSidebars"_s)->isChecked());
    EXPECT_FALSE(f.action(u"miWidthEditor"_s)->isEnabled());

    // Focus is what opens an automatic sidebar; the mouse reason makes this count as a click into
    // the list.
    f.TntListView2->setFocus(Qt::MouseFocusReason);
    settle();
    EXPECT_EQ(leftWidth(), 210);
    EXPECT_EQ(rightWidth(), 1);
    // a click into the tags list opens it and collapses the left sidebar
    f.TntListView3->setFocus(Qt::MouseFocusReason);
    settle();
    EXPECT_EQ(rightWidth(), 170);
    EXPECT_EQ(leftWidth(), 1);
    // leaving the tags list collapses it and opens the other one again
    f.VST1->setFocus(Qt::MouseFocusReason);
    settle();
    EXPECT_EQ(rightWidth(), 1);
    EXPECT_EQ(leftWidth(), 210);

    // "Show left sidebar" closes and opens it; its width stays remembered
    f.trigger(u"miShowleftpanel"_s);
    settle();
    EXPECT_EQ(leftWidth(), 1);
    f.trigger(u"miShowleftpanel"_s);
    settle();
    EXPECT_EQ(leftWidth(), 210);
    // The right sidebar is one pixel wide at this moment, yet 170 must be written: the ini gets
    // the remembered width, not the current one.
    h.exit();
    EXPECT_TRUE(ini().contains(u"sp1=210"_s)) << ini().toStdString();
    EXPECT_TRUE(ini().contains(u"sp4=170"_s)) << ini().toStdString();
}

TEST_F(ViewLayoutTest, mainToolbar_leavesOutExitWhenNarrow)
{
    // without the minimize button
    TForm1 &f = start(u"[Local]\nstb=0\n"_s);
    // The minimize button would take room and shift the limits tested below, so the test stops if
    // it is there.
    ASSERT_FALSE(f.ToolButton87->isVisible());
    ASSERT_NE(f.ToolButton69, nullptr);
    // The widths step down over both limits: at 860 both buttons fit, at 840 Exit is gone, at 820
    // Settings too. The jump to 980 proves that they return when there is room again.
    const struct {
        int width;
        bool exitShown;
        bool settingsShown;
    } cases[] = {{860, true, true}, {840, false, true}, {820, false, false}, {980, true, true}};
    for (const auto &c : cases) {
        f.resize(c.width, f.height());
        settle();
        // The expectations are in terms of the toolbar's width, so it has to span the whole
        // window.
        ASSERT_EQ(f.ToolBar1->width(), c.width);
        EXPECT_EQ(f.ToolButton7->isVisible(), c.exitShown) << c.width;
        // A separator goes with its button; left behind, it would show as a line with nothing
        // beside it.
        EXPECT_EQ(f.ToolButton7Separator->isVisible(), c.exitShown) << c.width;
        EXPECT_EQ(f.ToolButton69->isVisible(), c.settingsShown) << c.width;
        EXPECT_EQ(f.ToolButton69Separator->isVisible(), c.settingsShown) << c.width;
    }
}

TEST_F(ViewLayoutTest, widthCommands_takeANumberAndGrowTheWindow_ignoreZeroAndText)
{
    TForm1 &f = start();
    const int window = f.width();
    const int left = leftWidth();
    // Zero, a text and a lone escape character are no usable widths. None of them may change the
    // sidebar or the window.
    for (const QString &answer : {u"0"_s, u"abc"_s, QString(QChar(0x1B))}) {
        h.dialogs.answer(answer);
        f.trigger(u"miWidthLeft"_s);
        settle();
        EXPECT_EQ(leftWidth(), left) << answer.toStdString();
        EXPECT_EQ(f.width(), window) << answer.toStdString();
    }
    EXPECT_EQ(h.dialogs.lastText(), u"Width of left sidebar ?\r\n\r\nin pixel"_s);
    // The question offers the present width as its default, which after three ignored answers is
    // still the first one.
    EXPECT_EQ(h.dialogs.shown.constLast().defaultText, QString::number(left));
    h.dialogs.answer(u"250"_s);
    f.trigger(u"miWidthLeft"_s);
    settle();
    EXPECT_EQ(leftWidth(), 250);
    // The window grows by the same amount as the sidebar, so the other panes keep their widths.
    // From 200 to 250 the window gets 50 pixels wider.
    EXPECT_EQ(f.width(), window + 250 - left);

    // "Panels" names the widths when the View menu opens
    QMenu *viewMenu = f.menuBar()->findChild<QMenu *>(u"View1"_s);
    // The title is made up when the View menu is about to open. Sending the signal by hand does
    // that without a popup on the screen.
    emit viewMenu->aboutToShow();
    QMenu *panels = f.findChild<QMenu *>(u"miPanels"_s);
    // The three numbers are the left, middle and right widths. The right one is compared with the
    // remembered rightWidth, not with the splitter.
    EXPECT_EQ(panels->title(), u"&Panels:  | 250 | "_s + QString::number(f.Panel1->width()) + u" | "_s
                                   + QString::number(view().rightWidth) + u" |"_s);
}

TEST_F(ViewLayoutTest, viewOptions_surviveAnExitAndAStart)
{
    TForm1 &f = start();
    const QStringList options{u"miToolbar"_s, u"miNoteListHeader"_s, u"miScrollcenter"_s, u"miSidebarHeaders"_s,
                              u"miRuler"_s, u"miStatusbar"_s, u"miFlatIcons"_s, u"miGridLines"_s, u"Date1"_s,
                              u"miCounterView"_s, u"miDailyCounterView"_s, u"Batchcopy1"_s, u"miViewersView"_s,
                              u"miSidebars"_s, u"miSearchImport"_s, u"miOnline"_s, u"miText"_s, u"miLinkDel"_s,
                              u"miNotfoundMsg"_s, u"miSpellEndMsg"_s, u"miShortmenu0"_s, u"miShortmenu1"_s};
    // The start states are kept by name, because the actions themselves belong to a window that
    // the restart takes down.
    QHash<QString, bool> before;
    for (const QString &name : options) {
        QAction *a = f.action(name);
        ASSERT_NE(a, nullptr) << name.toStdString();
        before[name] = a->isChecked();
        // trigger() does nothing on a disabled action, and some options may be off in this state.
        // Enabling them first lets the whole list be toggled.
        a->setEnabled(true);
        a->trigger();
        EXPECT_NE(a->isChecked(), before[name]) << name.toStdString();
    }
    // The filter option is not in the list, so its state is checked apart after the restart.
    f.trigger(u"miFilterMenubar"_s);
    // The widgets are looked at as well as the check marks: the toggles must have changed the
    // window, not just the menu.
    EXPECT_FALSE(f.ToolBar1->isVisible());
    EXPECT_FALSE(f.TntStatusBar1->isVisible());
    EXPECT_TRUE(f.TnTRichEditURL2->isVisible());
    restart();
    // From here on the new window is checked; it has to show the toggled states that it read from
    // the ini.
    TForm1 &g = *h.form;
    for (const QString &name : options)
        EXPECT_NE(g.action(name)->isChecked(), before[name]) << name.toStdString();
    EXPECT_TRUE(g.action(u"miFilterMenubar"_s)->isChecked());
    EXPECT_TRUE(g.action(u"FilterA"_s)->isVisible());
    EXPECT_FALSE(g.ToolBar1->isVisible());
    EXPECT_FALSE(g.TntStatusBar1->isVisible());
    EXPECT_FALSE(g.notesListCommands->header->isVisible());
    EXPECT_TRUE(g.TntListView3->isHeaderHidden());
    EXPECT_TRUE(g.TnTRichEditURL2->isVisible());
    EXPECT_TRUE(g.action(u"DatumA"_s)->isVisible());
    EXPECT_TRUE(ini().contains(u"ssb=0"_s)) << ini().toStdString();
    EXPECT_TRUE(ini().contains(u"fil=1"_s)) << ini().toStdString();
}

TEST_F(ViewLayoutTest, hiddenSidebars_takeTheirCommandsWithThem)
{
    // With 2 the sidebars are hidden altogether, unlike the one-pixel strip that 1 leaves.
    TForm1 &f = start(u"[Local]\nlsp=2\nrtp=2\n"_s);
    EXPECT_FALSE(f.Panel3->isVisible());
    EXPECT_FALSE(f.TntListView3->isVisible());
    for (const char *name : {"miOpen", "toGlobalsearchlist", "miGlobSuch", "miItemCopy", "miItemMove", "toTagslist",
                             "miTag", "miAlarmTag", "miWidthLeft", "miWidthRight", "miShowleftpanel",
                             "miShowrightpanel", "miSidebars"}) {
        // Names without an action are passed over; those that have one must be disabled, since the
        // list they work on is not there.
        if (QAction *a = f.action(QString::fromLatin1(name))) {
            EXPECT_FALSE(a->isEnabled()) << name;
        }
    }
    // The editor is still on the screen, so its width command stays, whereas automatic sidebars
    // turn it off.
    EXPECT_TRUE(f.action(u"miWidthEditor"_s)->isEnabled());
}

TEST_F(ViewLayoutTest, focusKeys_moveTheFocus_andCtrlAltSpaceOpensTheMenuOfTheFocusedControl)
{
    TForm1 &f = start();
    f.VST1->setFocus();
    settle();
    // The keys go to the control that has the focus at that moment, so the round also shows that
    // the commands work from each of the four controls: T, G, E and N lead back to the notes list.
    QTest::keyClick(f.VST1, Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(f.TntListView3->hasFocus());
    QTest::keyClick(f.TntListView3, Qt::Key_G, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(f.TntListView4->hasFocus());
    QTest::keyClick(f.TntListView4, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(f.TnTRichEditURL1->hasFocus());
    QTest::keyClick(f.TnTRichEditURL1, Qt::Key_N, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(f.VST1->hasFocus());

    QWidget *control = nullptr;
    // The call answers twice: the point is returned, and the control whose menu belongs there
    // comes back through the pointer.
    const QPoint expected = view().contextMenuPoint(&control);
    EXPECT_EQ(control, f.VST1);
    // The point is counted from the corner of the window frame: with Panel3 200 pixels wide it
    // lies 219 to the right and 100 down.
    EXPECT_EQ(expected, f.frameGeometry().topLeft() + QPoint(f.Panel3->width() + 19, 100));
    QTest::keyClick(f.VST1, Qt::Key_Space, Qt::ControlModifier | Qt::AltModifier);
    settle();
    QMenu *menu = f.notesListCommands->PopupMenu1;
    EXPECT_TRUE(menu->isVisible());
    // An open popup keeps taking mouse and keyboard input, so it is closed before the test ends.
    menu->close();
}

TEST_F(ViewLayoutTest, extrasShortMenu_hidesTheFocusCommands_andOpensTheMenuAgain)
{
    TForm1 &f = start();
    QMenu *extras = f.menuBar()->findChild<QMenu *>(u"Extra1"_s);
    const QStringList focusCommands{u"toNoteslist"_s, u"toGlobalsearchlist"_s, u"toTagslist"_s, u"toEditor"_s};
    for (const QString &name : focusCommands)
        EXPECT_TRUE(extras->actions().contains(f.action(name))) << name.toStdString();
    // This takes the entries out of the menu but leaves their actions alive, which is why their
    // keys can be used further down.
    f.trigger(u"miShortmenu1"_s);
    settle();
    for (const QString &name : focusCommands)
        EXPECT_FALSE(extras->actions().contains(f.action(name))) << name.toStdString();
    EXPECT_TRUE(extras->isVisible());
    extras->close();
    // the keys still work
    f.VST1->setFocus();
    QTest::keyClick(f.VST1, Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(f.TntListView3->hasFocus());
    // and the long menu has them back in their place
    f.trigger(u"miShortmenu1"_s);
    settle();
    const QList<QAction *> entries = extras->actions();
    // The four entries must follow one another from this place on. A missing first one gives -1,
    // which the assertion catches before it is used as an offset.
    const qsizetype first = entries.indexOf(f.action(u"toNoteslist"_s));
    ASSERT_GE(first, 0);
    for (qsizetype i = 0; i < focusCommands.size(); ++i)
        EXPECT_EQ(entries.value(first + i), f.action(focusCommands.at(i)));
    // Switched to short once more, so that the exit has xda=1 to write.
    f.trigger(u"miShortmenu1"_s);
    settle();
    extras->close();
    h.exit();
    EXPECT_TRUE(ini().contains(u"xda=1"_s)) << ini().toStdString();
}

TEST_F(ViewLayoutTest, mainToolbar_withTheMinimizeButton_needsMoreRoomForExit)
{
    TForm1 &f = start(u"[Local]\nhk3=Ctrl+Alt+I\nstb=1\n"_s);
    ASSERT_TRUE(f.ToolButton87->isVisible());
    // With the minimize button, 870 is too narrow for Exit and 880 is enough; without it 860 was
    // already enough.
    for (const auto &[width, shown] : {std::pair{870, false}, std::pair{880, true}}) {
        f.resize(width, f.height());
        settle();
        EXPECT_EQ(f.ToolButton7->isVisible(), shown) << width;
    }
}

TEST_F(ViewLayoutTest, defaultWindow_fitsTheSearchFields_andLeavesNoButtonInAnOverflow)
{
    TForm1 &f = start();
    // Both fields may grow to the width of their bar less a fixed amount for the rest of it: a bar
    // of 600 pixels allows the first field 182.
    EXPECT_EQ(f.TntComboBox2->maximumWidth(), f.ToolBar2->width() - 418);
    EXPECT_EQ(f.TnTComboBox1->maximumWidth(), f.ToolBar3->width() - 76);
    EXPECT_LE(f.TntComboBox2->width(), f.ToolBar2->width() - 418);
    for (QToolBar *bar : {f.ToolBar2, f.ToolBar3}) {
        // Qt gives a toolbar's overflow button this name and shows it when something does not fit.
        // No such button, or a hidden one, means that everything has room.
        const auto *more = bar->findChild<QWidget *>(u"qt_toolbar_ext_button"_s);
        EXPECT_TRUE(!more || !more->isVisible()) << bar->objectName().toStdString();
    }
    // the tags list's comment column takes the rest of the list
    EXPECT_EQ(f.TntListView3->columnWidth(1), std::max(20, f.TntListView3->width() - f.TntListView3->columnWidth(0) - 21));
}

// The editor menu is built elsewhere; the short menu finds it by its name.
TEST_F(ViewLayoutTest, editorShortMenu_takesOutItsEntries_andOpensTheMenuAgainWhereItWas)
{
    TForm1 &f = start();
    auto *menu = f.findChild<QMenu *>(u"PopupMenu0"_s);
    ASSERT_NE(menu, nullptr);
    // Reads the menu anew at each call. Separators, the key after the tab and the ampersand are
    // left out, so that plain captions can be compared.
    const auto shown = [menu] {
        QStringList captions;
        for (QAction *a : menu->actions()) {
            if (!a->isSeparator())
                captions << a->text().section(u'\t', 0, 0).remove(u'&');
        }
        return captions;
    };
    const QStringList full = shown();
    ASSERT_TRUE(full.contains(u"Select all"_s));
    ASSERT_TRUE(full.contains(u"Cut"_s));
    QList<QPoint> reopened;
    // Takes the place of the real reopening and just collects the points. It refers to the local
    // list, so it may not be called once this test has ended.
    view().reopenMenu = [&reopened](QMenu *, const QPoint &at) { reopened << at; };
    f.trigger(u"miShortmenu0"_s);
    settle();
    // The entries are put together when the menu is about to open, so the signal has to come
    // before they are read.
    emit menu->aboutToShow();
    const QStringList shortened = shown();
    EXPECT_FALSE(shortened.contains(u"Select all"_s));
    EXPECT_FALSE(shortened.contains(u"Cut"_s));
    EXPECT_TRUE(shortened.contains(u"Short menu"_s));
    EXPECT_EQ(reopened.size(), 1);
    f.trigger(u"miShortmenu0"_s);
    settle();
    emit menu->aboutToShow();
    // Comparing whole lists also proves the order: the entries must be back at their old places,
    // not appended.
    EXPECT_EQ(shown(), full);
    EXPECT_EQ(reopened.size(), 2);
}

// After the settings changed, the lock of the open stack's file follows "net":
// 0 lifts it, 2 sets it again.
TEST_F(ViewLayoutTest, applyPanelModes_lockOfTheOpenStackFollowsTheLockMode)
{
    // The lock mode must be in the file before the start, because the lock on the open stack's
    // file is expected as soon as the window is up.
    writeBytes(h.data() + u"Global.cfg"_s, "[Global]\nnet=2\n");
    TForm1 &f = start();
    const QString path = h.data() + u"Home.fvs"_s;
    ASSERT_TRUE(IsWriteProtected(path));
    // The setting is changed in the running window, and ApplyPanelModes() is the step that carries
    // it over to the file. No restart or reopening of the stack comes between.
    f.settings.setText(u"Global"_s, u"net"_s, u"0"_s);
    view().ApplyPanelModes();
    EXPECT_FALSE(IsWriteProtected(path));
    f.settings.setText(u"Global"_s, u"net"_s, u"2"_s);
    view().ApplyPanelModes();
    EXPECT_TRUE(IsWriteProtected(path));
}
