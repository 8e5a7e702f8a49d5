// What the windows show around their content: titles and headlines of the
// folder choosers, the calendar's caption and its last row, windows wide
// enough for their titles, the global result columns inside the sidebar and
// the keys beside the moves of the notes list's popup.
#include "ModalWindow.h"

#include "dialogs/ui/TForm0.h"
#include "editor/ui/TForm5.h"
#include "lists/ui/TForm2.h"
#include "lists/ui/TForm3.h"
#include "notes/ui/NotesListCommands.h"
#include "support/MainWindowHarness.h"

#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;
using namespace Qt::StringLiterals;

namespace {

// The title in the bold font of a title bar plus room for an icon and three
// buttons: what a window manager needs to show it whole.
int roomForTitle(const QWidget &w)
{
    // A copy of the widget's font, so making it bold for measuring leaves the window itself
    // unchanged.
    QFont bold = w.font();
    bold.setBold(true);
    // The fixed part is 3 * 24 + 24 = 96 pixels, so a title that measures 200 pixels needs a
    // window at least 296 wide, and even an empty title needs 96.
    return QFontMetrics(bold).horizontalAdvance(w.windowTitle()) + 3 * 24 + 24;
}

class WindowDressingTest : public ::testing::Test {
protected:
    void SetUp() override { h.notFirstRun(); }
    // Both stacks are written before the harness starts the window, so they exist when it comes
    // up. The returned reference belongs to the harness, which lives as long as the test's fixture
    // object.
    TForm1 &start()
    {
        h.writeStack(u"Home"_s, {u"apple pie"_s, u"banana"_s});
        // "apple" occurs in both stacks, once in Home and twice in Fruit, which gives the global
        // search three matching notes.
        h.writeStack(u"Fruit"_s, {u"apple"_s, u"pear"_s, u"apple tart"_s});
        TForm1 &f = h.start();
        // Qt gives the keyboard focus only to widgets of the active window, so without this the
        // setFocus calls in the tests would not show in hasFocus().
        QApplication::setActiveWindow(&f);
        f.activateWindow();
        QApplication::processEvents();
        return f;
    }
    MainWindowHarness h;
};

} // namespace

TEST_F(WindowDressingTest, folderChoosersAreTitledSearchFolderWithTheirQuestionAsHeadline)
{
    TForm1 &f = start();
    f.TnTRichEditURL1->setFocus();
    f.trigger(u"miFolderPick"_s);
    ASSERT_EQ(h.dialogs.folderChoices.size(), 1);
    // Taken as a copy: the second trigger adds another entry to the list, which could invalidate a
    // reference into it.
    const FolderChoice link = h.dialogs.folderChoices.at(0);
    EXPECT_EQ(link.title, u"Search folder"_s);
    // The folder comes from the recorded choice itself, so this checks that headline and starting
    // folder agree, not which folder it is.
    EXPECT_EQ(link.headline, u"Insert link to folder ?\r\n("_s + link.initialFolder + u')');

    f.trigger(u"Backup1"_s);
    // The record keeps growing over the test, so the backup's request is the second entry, at
    // index 1.
    ASSERT_EQ(h.dialogs.folderChoices.size(), 2);
    const FolderChoice backup = h.dialogs.folderChoices.at(1);
    EXPECT_EQ(backup.title, u"Search folder"_s);
    EXPECT_EQ(backup.headline,
              u"Backup of all stacks to a directory ?\r\n\r\nOK for \"Backup/Extra\" / choose one else / create a new ..."_s);
    EXPECT_EQ(backup.initialFolder, h.data() + u"Backup"_s);
}

TEST_F(WindowDressingTest, calendarNamesItsTargetAndShowsItsLastRowWhole)
{
    TForm1 &f = start();
    struct Case {
        QWidget *focus;
        QString title;
    };
    for (const Case &c : {Case{f.VST1, u"Calendar - to Clipboard"_s}, Case{f.TnTRichEditURL1, u"Calendar - to Cursor"_s}}) {
        SCOPED_TRACE(c.title.toStdString());
        // the main window active again, as after the modal window closed
        QApplication::setActiveWindow(&f);
        // The editor gets its focus by a real click inside its viewport, the notes list by a plain
        // setFocus.
        if (c.focus == f.TnTRichEditURL1)
            QTest::mouseClick(f.TnTRichEditURL1->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 60));
        else
            c.focus->setFocus();
        QApplication::processEvents();
        // The expected title depends on which widget has the focus, so a pass without it would
        // test the wrong case.
        ASSERT_TRUE(c.focus->hasFocus());
        bool seen = false;
        // Registered before the trigger below, because the checks have to run while the calendar
        // is open; the reject at their end closes it again.
        whenShown<TForm5>(
            [&](TForm5 &w) {
                EXPECT_EQ(w.windowTitle(), c.title);
                EXPECT_GE(w.width(), roomForTitle(w));
                auto *view = w.MonthCalendar1->findChild<QTableView *>();
                ASSERT_NE(view, nullptr);
                const int last = view->model()->rowCount() - 1;
                // Top plus height is the row's lower edge: a row at 150 that is 25 high ends at
                // 175 and needs a viewport of at least 175.
                EXPECT_LE(view->rowViewportPosition(last) + view->rowHeight(last), view->viewport()->height());
                // A negative top would mean the view is scrolled so that the row begins above the
                // visible area.
                EXPECT_GE(view->rowViewportPosition(last), 0);
                w.reject();
            },
            &seen);
        f.trigger(u"miDatumPicker"_s);
        // If the calendar never appeared, none of the checks in the lambda ran; this keeps the
        // test from passing silently.
        EXPECT_TRUE(seen);
    }
}

TEST_F(WindowDressingTest, smallWindowsAreAsWideAsTheirTitles)
{
    TForm0 information(kInformation, u"OK"_s, QString());
    EXPECT_EQ(information.windowTitle(), u"Information"_s);
    EXPECT_GE(information.width(), roomForTitle(information));

    TForm2 stack(u"Create a new stack"_s);
    stack.show();
    EXPECT_GE(stack.width(), roomForTitle(stack));

    TForm3 visits(TForm3::LastVisitsMode, u"Last visits"_s, {u"a"_s});
    // 60 is below the 96 pixels that roomForTitle adds to any title, so the check after show()
    // passes only if the window widens itself.
    visits.resize(60, 200);
    visits.show();
    EXPECT_GE(visits.width(), roomForTitle(visits));
    // a longer title later widens it too
    visits.setWindowTitle(u"A much longer title than the window had before"_s);
    EXPECT_GE(visits.width(), roomForTitle(visits));
}

TEST_F(WindowDressingTest, globalResultsShowEveryColumnAtTheDefaultSidebarWidth)
{
    TForm1 &f = start();
    f.TnTComboBox1->setEditText(u"apple"_s);
    f.trigger(u"ToolButton8"_s);
    QTreeWidget *list = f.TntListView4;
    // At least two hits have to be listed before the widths of the columns say anything about
    // results.
    ASSERT_GE(list->topLevelItemCount(), 2);
    QApplication::processEvents();
    // The header's length is the sum of its column widths; at most the viewport's width means no
    // column is cut off on the right.
    EXPECT_LE(list->header()->length(), list->viewport()->width());
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    // Checked along with the equality below, which two columns of width zero would also satisfy.
    EXPECT_GT(list->columnWidth(2), 0);
    EXPECT_EQ(list->columnWidth(1), list->columnWidth(2));
}

TEST_F(WindowDressingTest, notesListPopupShowsTheKeysOfItsMoves)
{
    TForm1 &f = start();
    f.VST1->setFocus();
    // The signal is emitted by hand instead of sending a right click; the popup has to be there as
    // soon as the emit returns, since it is looked up next.
    emit f.VST1->customContextMenuRequested(QPoint(5, 5));
    QMenu *popup = f.VST1->findChild<QMenu *>(u"PopupMenu1"_s);
    ASSERT_NE(popup, nullptr);
    QStringList shown;
    // The texts are read while the popup is still open, before the close below.
    for (const char *name : {"miTop", "miUp", "miDown", "miBottom"})
        shown << f.action(QString::fromLatin1(name))->text();
    popup->close();
    // A menu shows what follows the tab in its shortcut column. The key names are built with
    // NativeText because they differ by platform and language; in English on Linux the first is
    // "Alt+Home".
    EXPECT_EQ(shown, (QStringList{u"&Top\t"_s + QKeySequence(Qt::ALT | Qt::Key_Home).toString(QKeySequence::NativeText),
                                  u"&Up\t"_s + QKeySequence(Qt::ALT | Qt::Key_Up).toString(QKeySequence::NativeText),
                                  u"&Down\t"_s + QKeySequence(Qt::ALT | Qt::Key_Down).toString(QKeySequence::NativeText),
                                  u"&Bottom\t"_s + QKeySequence(Qt::ALT | Qt::Key_End).toString(QKeySequence::NativeText)}));
    // the popup's own items hold no key: the main menu's moves keep theirs
    EXPECT_TRUE(f.action(u"miTop"_s)->shortcut().isEmpty());
}
