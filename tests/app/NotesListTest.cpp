// The notes list through the real main window: filling it with and without the
// filter, the header and status texts at the three places, type-ahead, and the
// popup's enabling rules.
#include "notes/ui/FilterCommands.h"
#include "notes/ui/NotesListCommands.h"
#include "support/MainWindowHarness.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;
using namespace Qt::StringLiterals;

namespace {

// Ends a line inside a note. The title is the text before the first one, so a note that begins
// with it has an empty title.
const QString kDel = QString(QChar(0x7F));

// The tests fill the filter state by hand and then press keys or refill the list, so that the list
// is checked apart from the search itself.
class NotesListTest : public ::testing::Test {
protected:
    void SetUp() override { h.notFirstRun(); }
    TForm1 &startWith(const QStringList &notes)
    {
        h.writeStack(u"Home"_s, notes);
        TForm1 &f = h.start();
        // Widgets get the keyboard focus only in the active window, and the tests below send keys
        // and ask for the focus.
        f.activateWindow();
        QApplication::processEvents();
        return f;
    }
    // A search filter of two terms over the flagged notes, as the search sets it.
    void searchFilter(TForm1 &f, const QByteArray &flags)
    {
        f.stack.FilterFlags = flags;
        // Kept in step with the flags: "1001" gives 2.
        f.filter.FilterCount = int(flags.count('1'));
        f.filter.SearchTerms = {u"apple"_s, u"pear"_s};
        f.filter.FilterText = u"apple \u00A6 pear"_s;
        f.filter.filterOn = true;
        f.action(u"miFilter"_s)->setChecked(true);
        f.notesListCommands->FillNotesList(0);
    }
    MainWindowHarness h;
};

// Two titles begin with "a", at 0 and 3, so that type-ahead has something to wrap to. One note has
// a tab in its title, and two have no closing break.
const QStringList kFruit{u"apple"_s + kDel, u"Banana\twith tab"_s + kDel + u"body"_s, u"cherry"_s,
                         u"avocado"_s + kDel};

} // namespace

TEST_F(NotesListTest, titlesAreCutAtBreakAnd222_tabsShownAsBlanks)
{
    const QString longLine = QString(300, QLatin1Char('L'));
    // The break is the 222nd character, just inside the limit, so the title ends at 221 and "rest"
    // stays out.
    const QString exact = QString(221, QLatin1Char('e')) + kDel + u"rest"_s;
    TForm1 &f = startWith({longLine, exact, u"a\tb"_s, kDel + u"x"_s});
    EXPECT_EQ(h.titles(), (QStringList{QString(222, QLatin1Char('L')), QString(221, QLatin1Char('e')), u"a b"_s, QString()}));
    EXPECT_EQ(h.panel(1), u"4"_s);
    EXPECT_EQ(f.notesListCommands->header->text(), u"16.12.2026  -  4 Notes"_s);
    EXPECT_EQ(f.notesListCommands->selectedNote(), 0);
}

TEST_F(NotesListTest, filterTextsAtTheThreePlaces)
{
    TForm1 &f = startWith(kFruit);
    struct Case {
        int place;
        QString menu, header, status10;
        bool menuVisible;
    } cases[] = {
        {1, u"( apple \u00A6 pear )"_s, u"16.12.2026  -  2 Notes"_s, u" "_s + h.data(), true},
        {2, QString(), u"16.12.2026  -  2 Notes:  ( apple \u00A6 pear )"_s, u" "_s + h.data(), false},
        {3, QString(), u"16.12.2026  -  2 Notes"_s, u" ( apple \u00A6 pear )"_s, false},
    };
    for (const Case &c : cases) {
        // Chooses where the filter text appears: 1 in the menu bar, 2 in the list header, 3 in
        // status field 10. It has to be set before the list is filled, which writes the texts.
        f.settings.setNumber(u"Local"_s, u"fil"_s, c.place);
        searchFilter(f, "1001");
        EXPECT_EQ(h.titles(), (QStringList{u"apple"_s, u"avocado"_s}));
        EXPECT_EQ(f.action(u"FilterA"_s)->text(), c.menu);
        EXPECT_EQ(f.action(u"FilterA"_s)->isVisible(), c.menuVisible);
        EXPECT_EQ(f.notesListCommands->header->text(), c.header);
        EXPECT_EQ(h.panel(10), c.status10);
        EXPECT_EQ(h.panel(6), u"Filter:"_s);
        EXPECT_EQ(h.panel(7), u"2"_s);
        EXPECT_EQ(f.filter.FilterCount, 2);
    }
    // F8 off: the whole stack, the data path back in field 10
    QTest::keyClick(f.VST1, Qt::Key_F8);
    EXPECT_EQ(h.titles().size(), 4);
    EXPECT_EQ(h.panel(6), QString());
    EXPECT_EQ(h.panel(10), u" "_s + h.data());
    EXPECT_EQ(f.filter.FilterText, u"apple \u00A6 pear"_s); // kept for F8 on
    QTest::keyClick(f.VST1, Qt::Key_F8);
    EXPECT_EQ(h.titles().size(), 2);
}

TEST_F(NotesListTest, filterOnWithEveryFlagZero_fallsBackToWholeStackFilterOff)
{
    TForm1 &f = startWith(kFruit);
    // No note is flagged, so filling the list must give up the filter instead of showing an empty
    // list.
    searchFilter(f, "0000");
    EXPECT_EQ(h.titles().size(), 4);
    EXPECT_FALSE(f.filter.filterOn);
    EXPECT_FALSE(f.action(u"miFilter"_s)->isChecked());
    // Here the text is cleared as well, whereas switching off with F8 keeps it for the next time.
    EXPECT_EQ(f.filter.FilterText, QString());
    EXPECT_EQ(f.filter.FilterCount, 0);
    EXPECT_EQ(h.panel(7), QString());
    EXPECT_EQ(h.panel(6), QString());
}

TEST_F(NotesListTest, f8WithNothingFlagged_checksFilterAndFocusesSearchField)
{
    TForm1 &f = startWith(kFruit);
    f.VST1->setFocus();
    f.notesListCommands->selectRow(2);
    // No search has run yet, so there is nothing to filter by. The key only checks the command and
    // moves to the search field; rows and selection stay.
    QTest::keyClick(f.VST1, Qt::Key_F8);
    EXPECT_TRUE(f.action(u"miFilter"_s)->isChecked());
    // The combo box may hand the focus on to its line edit, so either one counts.
    EXPECT_TRUE(f.TntComboBox2->hasFocus() || f.TntComboBox2->lineEdit()->hasFocus());
    EXPECT_EQ(h.titles().size(), 4);
    EXPECT_EQ(f.notesListCommands->selectedNote(), 2);
}

TEST_F(NotesListTest, typeAhead_findsNextTitleAndWraps)
{
    TForm1 &f = startWith(kFruit);
    f.VST1->setFocus();
    // The search begins behind the selected apple at 0, so the first hit is avocado at 3. The next
    // "a" wraps round to 0.
    QTest::keyClick(f.VST1, Qt::Key_A);
    EXPECT_EQ(f.notesListCommands->selectedNote(), 3);
    // The editor follows the selection and shows the break of the note as a newline.
    EXPECT_EQ(f.TnTRichEditURL1->text(), u"avocado\n"_s);
    QTest::keyClicks(f.VST1, u"a"_s);
    EXPECT_EQ(f.notesListCommands->selectedNote(), 0);
    QTest::keyClicks(f.VST1, u"B"_s);
    // "B" is looked up on its own and not added to the letters typed before it.
    EXPECT_EQ(f.notesListCommands->selectedNote(), 1);
    QTest::keyClicks(f.VST1, u"z"_s);
    // No title begins with "z", so the selection stays.
    EXPECT_EQ(f.notesListCommands->selectedNote(), 1);
}

TEST_F(NotesListTest, popupEnabling_followsTheKindOfFilter)
{
    TForm1 &f = startWith(kFruit);
    const auto enabled = [&](const char *name) { return f.action(QString::fromLatin1(name))->isEnabled(); };
    searchFilter(f, "1001");
    // The items are enabled or disabled as the popup opens, so this is called again after each
    // change of the filter.
    f.notesListCommands->PopupMenu1Popup();
    EXPECT_TRUE(enabled("miFilterlink1"));
    EXPECT_TRUE(enabled("miGlobalsearch1"));
    f.filter.FilterText = u"manually"_s;
    f.notesListCommands->PopupMenu1Popup();
    EXPECT_FALSE(enabled("miFilterlink1"));
    EXPECT_FALSE(enabled("miQuickLinks"));
    f.filter.FilterText = u"apple"_s;
    // The text is an ordinary term again, so only this flag can account for the disabled item
    // below.
    f.filter.fromSync = true;
    f.notesListCommands->PopupMenu1Popup();
    EXPECT_FALSE(enabled("miQuickFilters"));
    EXPECT_TRUE(enabled("miGlobalsearch1"));
    ASSERT_NE(f.notesListCommands->PopupMenu1, nullptr);
    EXPECT_TRUE(f.notesListCommands->PopupMenu1->actions().contains(f.action(u"miFilter"_s)));
}
