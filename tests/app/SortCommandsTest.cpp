// "Sort stack", "Delete duplicates", "Compare" and "Overview" in the real main
// window, with the sort and compare dialogs answered as a user would.
#include "ModalWindow.h"

#include "notes/ui/NotesListCommands.h"
#include "notes/ui/SortCommands.h"
#include "store/ui/VisitsCommands.h"
#include "notes/ui/TForm11.h"
#include "notes/ui/TForm8.h"
#include "store/StackFile.h"
#include "support/MainWindowHarness.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;
using namespace Qt::StringLiterals;

namespace {

// Drives the sort, duplicate, compare and overview commands and checks the notes, the filter, the
// visits and the status panels afterwards. A note is one string whose lines are separated by the
// character in kDel; the tests write "|" for it, start() puts the real character in and notes()
// turns it back. The sort and compare dialogs are modal, so whenShown() has to be given the user's
// steps before the command is triggered, and results are checked once trigger() has returned.
const QString kDel = QString(QChar(0x7F));

class SortCommandsTest : public ::testing::Test {
protected:
    void SetUp() override { h.notFirstRun(); }
    // Clears the dialogs after the start, so lastText() and lastKind() speak of the tested command
    // alone. Because each "|" is replaced, a test note cannot contain a real one.
    TForm1 &start(const QStringList &home)
    {
        QStringList notes;
        for (const QString &n : home)
            notes << QString(n).replace(u'|', kDel);
        h.writeStack(u"Home"_s, notes);
        TForm1 &f = h.start();
        h.dialogs.clear();
        return f;
    }
    QStringList notes() const
    {
        QStringList out;
        for (const QString &n : h.form->stack.NoteLines)
            out << QString(n).replace(kDel, u"|"_s);
        return out;
    }
    // Sets up a filter by hand: one flag per note, "1" for shown. The number passed on is the
    // first shown note, so "011" gives 1 and "1011" gives 0; flags without any "1" would give -1.
    void filterOn(const QByteArray &flags)
    {
        TForm1 &f = *h.form;
        f.stack.FilterFlags = flags;
        f.filter.FilterText = u"manually"_s;
        f.filter.filterOn = true;
        f.action(u"miFilter"_s)->setChecked(true);
        f.notesListCommands->FillNotesList(int(flags.indexOf('1')));
    }
    MainWindowHarness h;
};

} // namespace

TEST_F(SortCommandsTest, numericSort_throughTheDialog)
{
    TForm1 &f = start({u"a #10"_s, u"b #9"_s, u"c #-2"_s});
    // Visits and flags refer to notes by position, and a sort moves the notes. Both are filled
    // here so that the checks below can see them emptied.
    f.visitsCommands->RecordVisit(1);
    filterOn("011");
    QString caption, depth;
    bool ascending = true;
    bool seen = false;
    whenShown<TForm8>([&](TForm8 &w) {
        caption = w.windowTitle();
        // The kind is clicked first because it sets the depth and the check box; the values
        // captured after it are the defaults of the numeric kind.
        QTest::mouseClick(w.RadioButton2, Qt::LeftButton);
        depth = w.Edit2->text();
        ascending = w.CheckBox1->isChecked();
        QTest::keyClicks(w.Edit1, u"#"_s);
        QTest::keyClick(w.Edit1, Qt::Key_Return);
    }, &seen);
    f.trigger(u"ToolButton39"_s);
    // If the dialog never opened, none of the steps in the callback would run, and this is the
    // check that notices.
    EXPECT_TRUE(seen);
    EXPECT_EQ(caption, u"Sort the stack ?"_s);
    EXPECT_EQ(depth, u"10"_s);
    EXPECT_FALSE(ascending);
    // The values after "#" are compared as numbers: -2, 9, 10. As text, "10" would come before
    // "9". With CheckBox1 off the smallest comes first.
    EXPECT_EQ(notes(), QStringList({u"c #-2"_s, u"b #9"_s, u"a #10"_s}));
    EXPECT_EQ(f.stack.FilterFlags, "000");
    EXPECT_FALSE(f.filter.filterOn);
    EXPECT_EQ(h.titles(), QStringList({u"c #-2"_s, u"b #9"_s, u"a #10"_s}));
    EXPECT_TRUE(f.visitsCommands->visits.isEmpty());
    EXPECT_EQ(h.panel(4), u"Modified"_s);
}

TEST_F(SortCommandsTest, sortDialog_kindsSetTheirDefaults_cancelChangesNothing)
{
    TForm1 &f = start({u"b|"_s, u"a|"_s});
    whenShown<TForm8>([&](TForm8 &w) {
        EXPECT_TRUE(w.RadioButton1->isChecked());
        EXPECT_EQ(w.Edit2->text(), u"30"_s);
        EXPECT_TRUE(w.CheckBox1->isChecked());
        // This kind has no use for a depth, so the field is emptied and disabled. Going back to
        // the first kind makes it editable again.
        QTest::mouseClick(w.RadioButton3, Qt::LeftButton);
        EXPECT_EQ(w.Edit2->text(), QString());
        EXPECT_FALSE(w.Edit2->isEnabled());
        EXPECT_FALSE(w.CheckBox1->isChecked());
        QTest::mouseClick(w.RadioButton1, Qt::LeftButton);
        w.Edit2->setText(u"1x2"_s);
        // setText() does not move the focus, so the leave handler is called directly. It drops
        // what is not a digit: "1x2" becomes "12".
        w.Edit2Exit();
        EXPECT_EQ(w.Edit2->text(), u"12"_s);
        QTest::keyClicks(w.Edit1, u"AB"_s);
        EXPECT_EQ(w.Edit1->text(), u"ab"_s); // typed in lower case
        QTest::keyClick(&w, Qt::Key_Escape);
    });
    f.trigger(u"miStkSort"_s);
    EXPECT_EQ(notes(), QStringList({u"b|"_s, u"a|"_s}));
    EXPECT_NE(h.panel(4), u"Modified"_s);
}

TEST_F(SortCommandsTest, deleteDuplicates_asksAndReports)
{
    TForm1 &f = start({u"b|"_s, u"A|"_s, u"a|"_s});
    f.trigger(u"miDuplicates"_s); // the question's default is "No"
    EXPECT_EQ(h.dialogs.lastKind(), kConfirmation);
    EXPECT_EQ(h.dialogs.lastText(), u"The whole stack must (!) be sorted\r\nto remove duplicates !"_s);
    EXPECT_EQ(h.dialogs.shown.last().defaultText, u"2"_s);
    EXPECT_EQ(f.stack.count(), 3);

    h.dialogs.answer(u"1"_s);
    f.trigger(u"miDuplicates"_s);
    // "A" and "a" count as the same note; the one that stood first stays. Three notes become two,
    // and the rest is left sorted.
    EXPECT_EQ(notes(), QStringList({u"A|"_s, u"b|"_s}));
    EXPECT_EQ(h.dialogs.lastKind(), kInformation);
    EXPECT_EQ(h.dialogs.lastText(), u"1  duplicates were deleted."_s);
    EXPECT_EQ(h.titles(), QStringList({u"A"_s, u"b"_s}));
    EXPECT_EQ(h.panel(1), u"2"_s);
}

TEST_F(SortCommandsTest, compareNumeric_setsTheCompareFilter_andSwitchesItOffAgain)
{
    TForm1 &f = start({u"price 12.50|"_s, u"price 9|"_s, u"no number|"_s});
    whenShown<TForm11>([&](TForm11 &w) {
        EXPECT_EQ(w.windowTitle(), u"Compare and set filter ?"_s);
        EXPECT_TRUE(w.RadioButton3->isChecked());
        // The expected day is a literal, so this holds only with the fixed clock of the harness.
        EXPECT_EQ(w.Edit2->text(), u"16.12.2026"_s); // today in the date format
        QTest::mouseClick(w.RadioButton2, Qt::LeftButton);
        EXPECT_EQ(w.Edit2->text(), u"1.0"_s);
        // The number is picked out of the text, leaving 10. Of the notes, 12.50 is at least 10 and
        // stays, 9 does not, and a note without a number never matches.
        w.Edit2->setText(u"ten 10 or so"_s);
        w.okClick();
    });
    f.trigger(u"ToolButton90"_s);
    EXPECT_EQ(h.titles(), QStringList({u"price 12.50"_s}));
    EXPECT_TRUE(f.filter.filterOn);
    EXPECT_EQ(f.filter.FilterText, u"Compare"_s);
    EXPECT_TRUE(f.action(u"miCompare"_s)->isChecked());
    EXPECT_EQ(h.panel(7), u"1"_s);

    // No dialog steps are prepared, because the command only switches its own filter off while
    // that is on.
    f.trigger(u"miCompare"_s); // on again: the filter goes off
    EXPECT_FALSE(f.filter.filterOn);
    EXPECT_EQ(h.titles().size(), 3);
    EXPECT_FALSE(f.action(u"miCompare"_s)->isChecked());

    // the dialog kept the numeric kind and its value
    whenShown<TForm11>([&](TForm11 &w) {
        EXPECT_TRUE(w.RadioButton2->isChecked());
        EXPECT_EQ(w.Edit2->text(), u"10"_s);
        // Turns the comparison round: 9 is less than 10 and is shown, while the note without a
        // number stays out again.
        QTest::mouseClick(w.CheckBox1, Qt::LeftButton); // less than
        w.okClick();
    });
    f.trigger(u"miCompare"_s);
    EXPECT_EQ(h.titles(), QStringList({u"price 9"_s}));
}

TEST_F(SortCommandsTest, compare_emptyValueCannotBeConfirmed_noMatchShowsTheWholeStack)
{
    TForm1 &f = start({u"a|"_s, u"b|"_s});
    bool stillOpen = false;
    whenShown<TForm11>([&](TForm11 &w) {
        QTest::mouseClick(w.RadioButton1, Qt::LeftButton);
        w.Edit2->clear();
        w.okClick();
        // Recorded inside the callback, since the second okClick() closes the dialog and it is
        // gone once trigger() returns.
        stillOpen = w.isVisible();
        w.Edit2->setText(u"zz"_s);
        w.okClick();
    });
    f.trigger(u"miCompare"_s);
    EXPECT_TRUE(stillOpen);
    // nothing is >= "zz": the list falls back to the whole stack, the filter off
    EXPECT_EQ(h.titles().size(), 2);
    EXPECT_FALSE(f.filter.filterOn);
    EXPECT_FALSE(f.action(u"miCompare"_s)->isChecked());
}

TEST_F(SortCommandsTest, overviewOfAFilteredList)
{
    TForm1 &f = start({u"+Beta|body|"_s, u"skip|"_s, u"alpha|"_s, u"gamma|"_s});
    f.visitsCommands->RecordVisit(2);
    filterOn("1011");
    f.trigger(u"ToolButton10"_s);
    // The overview takes the first line of each shown note, without the leading "+", and leaves
    // "skip" out. It begins with a separator, so its own title is empty.
    EXPECT_EQ(notes().first(), u"|Beta|alpha|gamma|"_s);
    EXPECT_EQ(f.stack.FilterFlags, "01011"); // the new note unflagged, the others as they were
    EXPECT_FALSE(f.filter.filterOn);
    EXPECT_EQ(h.titles().size(), 5);
    EXPECT_EQ(h.titles().first(), QString());
    EXPECT_EQ(f.notesListCommands->selectedNote(), 0);
    EXPECT_EQ(h.panel(1), u"5"_s);
    EXPECT_EQ(f.visitsCommands->visits.at(0).note, 3); // the visited note moved down by one
    EXPECT_EQ(h.panel(4), u"Modified"_s);
}

TEST_F(SortCommandsTest, overviewOfMoreThan999Rows_asksFirst)
{
    QStringList many;
    // A thousand notes, n0 to n999, is the smallest number above the limit of 999.
    for (int i = 0; i < 1000; ++i)
        many << u"n%1"_s.arg(i);
    TForm1 &f = start(many);
    f.trigger(u"miListe"_s); // default "No"
    EXPECT_EQ(h.dialogs.lastKind(), kWarningYesNo);
    EXPECT_EQ(h.dialogs.lastText(), u"A note with  1,000  lines can cause problems !\r\n\r\n Create the overview ?"_s);
    EXPECT_EQ(f.stack.count(), 1000);
    h.dialogs.answer(u"1"_s);
    f.trigger(u"miListe"_s);
    EXPECT_EQ(f.stack.count(), 1001);
    // One separator at the front and one after each of the 1000 titles make 1001.
    EXPECT_EQ(f.stack.NoteLines.first().count(kDel), 1001);
}
