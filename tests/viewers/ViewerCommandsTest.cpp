// The read-only viewers on the real main window: opening them with Ctrl+V in
// the notes list, where they go, their keys (pressed in the viewer), going to
// the viewer's note, closing, the origin that moves with viewer 1, and a link
// clicked in a viewer.
#include "editor/ui/TTnTRichEditURL.h"
#include "support/MainWindowHarness.h"
#include "viewers/ui/ViewerCommands.h"
#include "viewers/ui/ViewerWindow.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;
using namespace Qt::StringLiterals;

namespace {

const QString kDel = QString(QChar(0x7F));

class ViewerCommandsTest : public ::testing::Test {
protected:
    TForm1 &start(const QString &local = QString())
    {
        h.notFirstRun(u"[Local]\n"_s + local);
        QStringList notes;
        for (const char *title : {"alpha", "beta", "gamma", "delta", "epsilon"})
            notes << QString::fromLatin1(title) + kDel + u"text of "_s + QString::fromLatin1(title) + kDel;
        h.writeStack(u"Home"_s, notes);
        h.writeStack(u"Work"_s, {u"plan"_s + kDel, u"meeting"_s + kDel});
        TForm1 &f = h.start();
        QApplication::setActiveWindow(&f);
        return f;
    }
    ViewerCommands &viewers() { return *h.form->viewerCommands; }
    ViewerWindow *viewer(int slot) { return viewers().viewer(slot); }
    // Selects a note in the notes list and presses Ctrl+V there.
    void openViewerOn(int note)
    {
        TForm1 &f = *h.form;
        f.notesList().FillNotesList(note);
        QApplication::setActiveWindow(&f);
        f.VST1->setFocus();
        QTest::keyClick(f.VST1, Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();
    }
    void pressInViewer(int slot, Qt::Key key)
    {
        ViewerWindow *w = viewer(slot);
        QApplication::setActiveWindow(w);
        w->TnTRichEditURL1->setFocus();
        QTest::keyClick(w->TnTRichEditURL1, key);
        QApplication::processEvents();
    }
    QList<int> openSlots()
    {
        QList<int> out;
        for (int slot = 1; slot <= kViewerSlots; ++slot) {
            EXPECT_EQ(viewers().isOpen(slot), viewer(slot)->isVisible()) << "slot " << slot;
            if (viewers().isOpen(slot))
                out << slot;
        }
        return out;
    }
    QString countCaption() { return h.form->action(u"ViewerA"_s)->text(); }
    MainWindowHarness h;
};

} // namespace

TEST_F(ViewerCommandsTest, viewerShowsTheNoteWithTitleSizeAndColours)
{
    TForm1 &f = start(u"row=450\nrov=250\n"_s);
    openViewerOn(2);
    ViewerWindow *w = viewer(1);
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(w->TnTRichEditURL1->text().trimmed(), u"gamma\ntext of gamma"_s);
    EXPECT_TRUE(w->TnTRichEditURL1->isReadOnly());
    EXPECT_EQ(w->windowTitle(), u"(1) | Home | Backspace - Enter - Ins - Del - Home - Esc - End"_s);
    EXPECT_EQ(w->width(), 450);
    EXPECT_EQ(w->minimumWidth(), 450);
    EXPECT_EQ(w->maximumWidth(), 450);
    EXPECT_EQ(w->height(), 250);
    EXPECT_EQ(w->pos(), QPoint(1, 1));
    EXPECT_EQ(w->TnTRichEditURL1->palette().color(QPalette::Base), QColor(0xEA, 0xEA, 0xEA));
    EXPECT_EQ(w->TnTRichEditURL1->font().family(), f.TnTRichEditURL1->font().family());
    EXPECT_EQ(countCaption(), u"1"_s);
    EXPECT_TRUE(f.action(u"CloseVievers"_s)->isEnabled());
    EXPECT_TRUE(f.action(u"Staggerviewers"_s)->isEnabled());
    EXPECT_TRUE(f.VST1->hasFocus());
    // a snapshot: editing the note later leaves the viewer as it was
    f.stack.NoteLines[2] = u"changed"_s + kDel;
    f.openStack().ShowNote(2);
    EXPECT_TRUE(w->TnTRichEditURL1->text().startsWith(u"gamma"_s));
}

TEST_F(ViewerCommandsTest, highestSlotClosingAndGoingFromViewerToViewer)
{
    TForm1 &f = start(u"anz=3\n"_s);
    for (int note = 0; note < 4; ++note)
        openViewerOn(note);
    // "anz" 3: the fourth Ctrl+V does nothing
    EXPECT_EQ(openSlots(), (QList<int>{1, 2, 3}));
    EXPECT_EQ(countCaption(), u"3"_s);
    EXPECT_EQ(viewers().OpenViewerCount, 3);

    // Esc closes viewer 2; viewer 1 becomes the current one
    pressInViewer(2, Qt::Key_Escape);
    EXPECT_EQ(openSlots(), (QList<int>{1, 3}));
    EXPECT_EQ(viewers().CurrentViewer, 1);
    EXPECT_EQ(countCaption(), u"2"_s);
    // Ins in viewer 1: no viewer below it
    pressInViewer(1, Qt::Key_Insert);
    EXPECT_EQ(viewers().CurrentViewer, 1);
    // Del: the next open one, past the closed slot
    pressInViewer(1, Qt::Key_Delete);
    EXPECT_EQ(viewers().CurrentViewer, 3);
    pressInViewer(3, Qt::Key_Insert);
    EXPECT_EQ(viewers().CurrentViewer, 1);
    // the closed slot is taken again, with the note selected now
    openViewerOn(4);
    EXPECT_EQ(openSlots(), (QList<int>{1, 2, 3}));
    EXPECT_TRUE(viewer(2)->TnTRichEditURL1->text().startsWith(u"epsilon"_s));

    // Backspace in a viewer: back to the notes list, that viewer current;
    // Backspace in the notes list activates it again
    pressInViewer(3, Qt::Key_Backspace);
    EXPECT_EQ(viewers().CurrentViewer, 3);
    EXPECT_TRUE(f.VST1->hasFocus());
    QApplication::setActiveWindow(&f);
    QTest::keyClick(f.VST1, Qt::Key_Backspace);
    // the window system activates the viewer's window a moment later
    EXPECT_TRUE(QTest::qWaitFor([&] { return viewer(3)->TnTRichEditURL1->hasFocus(); }, 5000));

    // Ctrl+X in the notes list closes them all
    QApplication::setActiveWindow(&f);
    f.VST1->setFocus();
    QTest::keyClick(f.VST1, Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(openSlots().isEmpty());
    EXPECT_EQ(countCaption(), QString());
    EXPECT_FALSE(f.action(u"CloseVievers"_s)->isEnabled());
    EXPECT_FALSE(f.action(u"Staggerviewers"_s)->isEnabled());
}

TEST_F(ViewerCommandsTest, placesOfTheViewers)
{
    struct Case {
        const char *local;
        int slot;
        QPoint expected;
    } cases[] = {
        {"roh=1\nrop=50\n", 4, {151, 1}},       // 150 right of viewer 1, same top
        {"roh=2\nrop=50\n", 3, {1, 101}},       // a vertical cascade
        {"roh=2\nrop=3\n", 5, {401, 301}},      // grid: column 1, place 1
        {"roh=1\nrop=3\nrow=200\nrov=100\n", 6, {401, 101}}, // rows (1,2,3)(4,5,6)(7,8,9)
        {"roh=2\nrop=0\n", 5, {401, 301}},      // a hand-edited 0 still opens them: 3 columns
    };
    for (const Case &c : cases) {
        start(QString::fromLatin1(c.local));
        for (int note = 0; note < c.slot; ++note)
            openViewerOn(note % 5);
        EXPECT_EQ(viewer(c.slot)->pos(), c.expected) << c.local;
        h.exit();
        h.stop();
    }
}

TEST_F(ViewerCommandsTest, arrangementOffDisablesTheCommand)
{
    TForm1 &f = start(u"roh=0\n"_s);
    EXPECT_FALSE(f.action(u"miRoViewer"_s)->isEnabled());
    openViewerOn(0);
    EXPECT_TRUE(openSlots().isEmpty());
}

TEST_F(ViewerCommandsTest, originMovesWithViewerOneAndIsReset)
{
    TForm1 &f = start(u"roh=1\nrop=50\n"_s);
    openViewerOn(0);
    viewer(1)->move(300, 200);
    // opening viewer 2 takes viewer 1's place as the origin
    openViewerOn(1);
    EXPECT_EQ(viewer(2)->pos(), QPoint(350, 200));
    viewer(1)->move(320, 210);
    pressInViewer(1, Qt::Key_Escape);
    EXPECT_EQ(viewers().ViewerAnchor(), QPoint(320, 210));
    openViewerOn(2);
    EXPECT_EQ(viewer(1)->pos(), QPoint(320, 210));

    // "Reset viewers position" is enabled when the View menu opens
    QMenu *view = f.menuBar()->findChild<QMenu *>(u"View1"_s);
    ASSERT_NE(view, nullptr);
    emit view->aboutToShow();
    ASSERT_TRUE(f.action(u"Resetviewer1"_s)->isEnabled());
    f.trigger(u"Resetviewer1"_s);
    EXPECT_TRUE(openSlots().isEmpty());
    EXPECT_EQ(viewers().ViewerAnchor(), QPoint(1, 1));
    EXPECT_FALSE(f.action(u"Resetviewer1"_s)->isEnabled());
    emit view->aboutToShow();
    EXPECT_FALSE(f.action(u"Resetviewer1"_s)->isEnabled());

    // a moved origin is kept in the settings file
    openViewerOn(0);
    viewer(1)->move(77, 66);
    pressInViewer(1, Qt::Key_Escape);
    h.exit();
    const QByteArray ini = readBytes(h.home() + u"Folivo.ini"_s);
    EXPECT_TRUE(ini.contains("rol=77")) << ini.toStdString();
    EXPECT_TRUE(ini.contains("rot=66")) << ini.toStdString();
}

TEST_F(ViewerCommandsTest, enterGoesToTheViewersNote)
{
    TForm1 &f = start();
    openViewerOn(3);
    // the same stack: an active filter is switched off and the note selected
    f.TntComboBox2->setEditText(u"beta"_s);
    f.trigger(u"Searchnotes1"_s);
    ASSERT_TRUE(f.filter.filterOn);
    ASSERT_EQ(h.titles(), QStringList{u"beta"_s});
    pressInViewer(1, Qt::Key_Return);
    EXPECT_FALSE(f.filter.filterOn);
    EXPECT_EQ(h.titles().size(), 5);
    EXPECT_EQ(f.notesList().selectedNote(), 3);
    EXPECT_EQ(f.editor.EditedNote, 3);
    EXPECT_TRUE(f.VST1->hasFocus());

    // another stack: the viewer's stack is opened at its note
    ASSERT_TRUE(f.openStack().OpenDataStack(u"Work"_s, -1));
    ASSERT_EQ(f.stack.StackName, u"Work"_s);
    pressInViewer(1, Qt::Key_Enter);
    EXPECT_EQ(f.stack.StackName, u"Home"_s);
    EXPECT_EQ(f.notesList().selectedNote(), 3);
    EXPECT_EQ(viewers().CurrentViewer, 1);
}

TEST_F(ViewerCommandsTest, fullHeightAndCloseAllFromAViewer)
{
    TForm1 &f = start(u"rov=300\n"_s);
    openViewerOn(0);
    openViewerOn(1);
    ViewerWindow *w = viewer(2);
    const QPoint before = w->pos();
    pressInViewer(2, Qt::Key_Home);
    EXPECT_EQ(w->height(), w->screen()->geometry().height() - 1);
    EXPECT_EQ(w->pos().y(), viewers().ViewerAnchor().y());
    pressInViewer(2, Qt::Key_Home);
    EXPECT_EQ(w->height(), 300);
    EXPECT_EQ(w->pos(), before);

    // End asks first; "no" keeps them, "yes" closes all
    pressInViewer(2, Qt::Key_Home);
    h.dialogs.answer(u"2"_s);
    pressInViewer(2, Qt::Key_End);
    EXPECT_EQ(h.dialogs.lastKind(), int(kConfirmation));
    EXPECT_EQ(h.dialogs.lastText(), u"Close all viewers"_s);
    EXPECT_EQ(openSlots(), (QList<int>{1, 2}));
    EXPECT_EQ(w->height(), 300); // every viewer back to its height first
    h.dialogs.answer(u"1"_s);
    pressInViewer(2, Qt::Key_End);
    EXPECT_TRUE(openSlots().isEmpty());
    EXPECT_TRUE(f.VST1->hasFocus());
}

TEST_F(ViewerCommandsTest, linkInAViewerIsFollowed)
{
    h.notFirstRun();
    const QString target = h.home() + u"plan.txt"_s;
    writeBytes(target, "x");
    h.writeStack(u"Home"_s, {u"Links"_s + kDel + u"see file:"_s + target + u" now"_s + kDel});
    TForm1 &f = h.start();
    QApplication::setActiveWindow(&f);
    openViewerOn(0);
    TTnTRichEditURL *e = viewer(1)->TnTRichEditURL1;
    const int at = int(e->toPlainText().indexOf(u"file:"_s));
    ASSERT_GE(at, 0);
    QTextCursor c(e->document());
    c.setPosition(at + 2);
    QTest::mouseClick(e->viewport(), Qt::LeftButton, Qt::NoModifier, e->cursorRect(c).center());
    QApplication::processEvents();
    EXPECT_TRUE(h.platform.opened.contains(target) || !h.platform.started.isEmpty())
        << h.platform.opened.join(u", "_s).toStdString();
}
