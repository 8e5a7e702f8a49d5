// The replace dialog on its own: the rules that keep fields and options
// consistent, the placeholder buttons and the focus-dependent captions.
#include "replace/ui/TForm9.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace folivo;
using namespace Qt::StringLiterals;

namespace {

struct FromCase {
    const char16_t *typed;
    const char16_t *after;
    // Compared with the dialog's own record of its active field, not with the Qt focus, because
    // the dialog isn't shown in this test.
    bool focusToTo;
    bool optionsCleared;
};

class FromExitCases : public ::testing::TestWithParam<FromCase> {};

// setChecked doesn't run the rules that a click runs, so "only first" and "each occurrence" can be
// on together here, which clicking wouldn't allow.
void checkAll(TForm9 &d)
{
    d.CheckBox1->setChecked(true);
    d.CheckBox2->setChecked(true);
    d.CheckBox5->setChecked(true);
}

} // namespace

TEST_P(FromExitCases, leavingFrom_checksLineAndEnd)
{
    const FromCase &c = GetParam();
    TForm9 d;
    checkAll(d);
    d.setFromText(QString::fromUtf16(c.typed));
    // Called directly, in place of the focus leaving the field. It may rewrite the text, clear the
    // three options and make "To:" the active field.
    d.fromExit();
    EXPECT_EQ(d.fromText(), QString::fromUtf16(c.after));
    EXPECT_EQ(!d.fromActive(), c.focusToTo);
    EXPECT_EQ(!d.CheckBox1->isChecked(), c.optionsCleared);
    EXPECT_EQ(!d.CheckBox2->isChecked(), c.optionsCleared);
    EXPECT_EQ(!d.CheckBox5->isChecked(), c.optionsCleared);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, FromExitCases,
    ::testing::Values(FromCase{u"  {{line}}3 ", u"{{line}}3", false, true},
                      FromCase{u"{{line}} -1.5", u"{{line}} -1.5", false, true},
                      FromCase{u"{{line}}", u"{{line}}1", true, true},
                      FromCase{u"{{line}}00", u"{{line}}1", true, true},
                      FromCase{u"{{line}}2a", u"{{line}}1", true, true},
                      FromCase{u"x{{line}}2", u"{{line}}1", true, true},
                      FromCase{u"a{{end}}", u"{{end}}", true, true},
                      FromCase{u"{{end}}", u"{{end}}", false, true},
                      FromCase{u"plain {{CR}}", u"plain {{CR}}", false, false}));

// A counter in "To:" excludes all stacks but is what "each occurrence" needs, so that box stays.
// Once "From:" is "{{end}}" there are no occurrences to number, and the box is cleared although
// the counter is still there.
TEST(TForm9, leavingToWithCounter_unchecksAllStacks_elseEachOccurrence)
{
    TForm9 d;
    d.CheckBox3->setChecked(true);
    d.CheckBox5->setChecked(true);
    d.setToText(u"n{{00}}"_s);
    d.toExit();
    EXPECT_FALSE(d.CheckBox3->isChecked());
    EXPECT_TRUE(d.CheckBox5->isChecked());
    d.setFromText(u"{{end}}"_s);
    d.toExit();
    EXPECT_FALSE(d.CheckBox5->isChecked());
}

TEST(TForm9, onlyFirstAndEachOccurrence_excludeEachOther)
{
    TForm9 d;
    // Needed for the clicks below: without a counter "each occurrence" would be refused at once.
    d.setToText(u"{{#0}}"_s);
    d.CheckBox5->click();
    EXPECT_TRUE(d.CheckBox5->isChecked());
    d.CheckBox1->click();
    EXPECT_TRUE(d.CheckBox1->isChecked());
    EXPECT_FALSE(d.CheckBox5->isChecked());
    d.CheckBox5->click();
    EXPECT_TRUE(d.CheckBox5->isChecked());
    EXPECT_FALSE(d.CheckBox1->isChecked());
}

// The click checks the box and the dialog takes it back. It also makes "To:" the active field,
// where the missing counter has to be entered.
TEST(TForm9, eachOccurrenceWithoutCounter_isRefused)
{
    TForm9 d;
    d.setToText(u"plain"_s);
    d.CheckBox5->click();
    EXPECT_FALSE(d.CheckBox5->isChecked());
    EXPECT_FALSE(d.fromActive());
}

TEST(TForm9, lineOrEnd_refusesOnlyFirstAndCaseSensitive)
{
    TForm9 d;
    d.setFromText(u"{{line}}2"_s);
    d.CheckBox1->click();
    d.CheckBox2->click();
    EXPECT_FALSE(d.CheckBox1->isChecked());
    EXPECT_FALSE(d.CheckBox2->isChecked());
}

TEST(TForm9, allStacks_refusedWithCounter_andEndsTheGroup)
{
    TForm9 d;
    QList<bool> group;
    // Records each switch of the group mode in order, so the comparisons below also show that no
    // extra call was made, for instance by the refused click on all stacks.
    d.setGroupMode = [&](bool on) { group << on; };
    d.setToText(u"{{%0}}"_s);
    d.CheckBox3->click();
    EXPECT_FALSE(d.CheckBox3->isChecked());

    d.setToText(u"x"_s);
    d.CheckBox4->click(); // group on
    EXPECT_EQ(group, QList<bool>{true});
    // Checking all stacks unchecks the group box and reports false once. The two boxes exclude
    // each other in both directions.
    d.CheckBox3->click();
    EXPECT_TRUE(d.CheckBox3->isChecked());
    EXPECT_FALSE(d.CheckBox4->isChecked());
    EXPECT_EQ(group, (QList<bool>{true, false}));
    d.CheckBox4->click(); // the group again: all stacks off
    EXPECT_FALSE(d.CheckBox3->isChecked());
    EXPECT_EQ(group, (QList<bool>{true, false, true}));
}

// Zero is replaced in any spelling, with sign, blanks or several digits. A negative start is valid
// and stays, because it makes the local counter count down.
TEST(TForm9, startZero_becomesOne)
{
    TForm9 d;
    for (const QString &text : {u"0"_s, u"-0"_s, u" 00 "_s}) {
        d.Edit1->setText(text);
        d.startExit();
        EXPECT_EQ(d.Edit1->text(), u"1"_s);
    }
    d.Edit1->setText(u"-3"_s);
    d.startExit();
    EXPECT_EQ(d.Edit1->text(), u"-3"_s);
}

// The boxes are set without clicks and no field is left, so the earlier rules haven't run and OK
// has to apply them itself. "{{end}}" rules out the first two options, the counter rules out all
// stacks, and the dialog is still accepted.
TEST(TForm9, ok_dropsOptionsThatDoNotFit)
{
    TForm9 d;
    d.setFromText(u"{{end}}"_s);
    d.setToText(u"{{0}}"_s);
    d.CheckBox1->setChecked(true);
    d.CheckBox2->setChecked(true);
    d.CheckBox3->setChecked(true);
    d.okClicked();
    EXPECT_FALSE(d.CheckBox1->isChecked());
    EXPECT_FALSE(d.CheckBox2->isChecked());
    EXPECT_FALSE(d.CheckBox3->isChecked());
    EXPECT_EQ(d.result(), int(QDialog::Accepted));
}

TEST(TForm9, counterButtons_switchTheKindOfTheCounter)
{
    struct Case {
        const char16_t *before;
        int button; // 7 global, 8 daily, 9 local
        const char16_t *after;
    };
    // Changing the kind keeps the number of zeros and touches only the first placeholder:
    // "{{00}}{{00}}" becomes "{{#00}}{{00}}". Without a counter, one with a single zero is added
    // at the end.
    const Case cases[] = {
        {u"a{{%00}}", 7, u"a{{00}}"}, {u"a{{#00}}", 7, u"a{{00}}"}, {u"a", 7, u"a{{0}}"},
        {u"a{{00}}", 8, u"a{{%00}}"},  {u"a{{#0}}", 8, u"a{{%0}}"},   {u"", 8, u"{{%0}}"},
        {u"{{00}}{{00}}", 9, u"{{#00}}{{00}}"}, {u"{{%0}}", 9, u"{{#0}}"}, {u"x", 9, u"x{{#0}}"},
    };
    TForm9 d;
    // In "From:" the same buttons insert line and end targets instead of counters.
    d.setFromActive(false); // the buttons act on "To:"
    for (const Case &c : cases) {
        d.setToText(QString::fromUtf16(c.before));
        if (c.button == 7)
            d.lineOrCounterClick();
        else if (c.button == 8)
            d.endOrDailyClick();
        else
            d.localCounterClick();
        EXPECT_EQ(d.toText(), QString::fromUtf16(c.after)) << QString::fromUtf16(c.before).toStdString();
    }
}

TEST(TForm9, focus_changesCaptionsAndRunsTheLeavingRules)
{
    // The owner is declared before the dialog, so the dialog is destroyed first. The other way
    // round, the owner would delete a child that lives on the stack.
    QWidget owner;
    owner.resize(800, 600);
    owner.show();
    TForm9 d(&owner);
    d.setModal(false);
    d.show();
    d.activateWindow();
    // Widgets only get the focus in the active window, and the captions and leaving rules below
    // depend on real focus changes.
    QApplication::setActiveWindow(&d);
    QApplication::processEvents();
    d.TntComboBox1->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(d.ToolButton4->text(), u"Line"_s);
    EXPECT_EQ(d.ToolButton7->text(), u"End"_s);
    EXPECT_FALSE(d.ToolButton9->isEnabled());

    // F7 in "From:" makes it the first line; typing garbage after it is undone
    // when the focus leaves, and the focus goes to "To:"
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);
    EXPECT_EQ(d.fromText(), u"{{line}}1"_s);
    d.TntComboBox1->lineEdit()->setText(u"{{line}}x"_s);
    d.CheckBox2->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(d.fromText(), u"{{line}}1"_s);
    // The focus of an editable combo box may be reported by the box or by its line edit, so either
    // one is accepted.
    EXPECT_TRUE(d.TntComboBox2->hasFocus() || d.TntComboBox2->lineEdit()->hasFocus());
    EXPECT_EQ(d.ToolButton4->text(), u"Cntr."_s);
    EXPECT_EQ(d.ToolButton7->text(), u"% Cntr."_s);
    EXPECT_TRUE(d.ToolButton9->isEnabled());

    // F9 in "To:" adds a local counter; leaving "To:" for "Start #" and back
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
    EXPECT_EQ(d.toText(), u"{{#0}}"_s);
    d.Edit1->setText(u"0"_s);
    // Entering and then leaving "Start #" runs its rule, which turns the 0 into 1.
    d.Edit1->setFocus(Qt::TabFocusReason);
    d.TntComboBox2->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(d.Edit1->text(), u"1"_s);
    d.hide();
}

TEST(TForm9, breakAndTab_goBehindTheSelectionOfTheFocusedField)
{
    TForm9 d;
    d.setFromText(u"abcd"_s);
    // The selection ends behind c, at position 3. The placeholder goes there and "bc" is kept, not
    // replaced. The tab placeholder then follows the break, so the insert position has moved on.
    d.TntComboBox1->lineEdit()->setSelection(1, 2); // "bc"
    d.insertBreakClick();
    EXPECT_EQ(d.fromText(), u"abc{{CR}}d"_s);
    d.insertTabClick();
    EXPECT_EQ(d.fromText(), u"abc{{CR}}{{TB}}d"_s);
    // not into a line or end target
    d.setFromText(u"{{end}}"_s);
    d.insertBreakClick();
    EXPECT_EQ(d.fromText(), u"{{end}}"_s);
}

TEST(TForm9, altL_putsTheLastSelectedTextIntoTheField)
{
    TForm9 d;
    EXPECT_FALSE(d.Label4->isEnabled());
    // The field has a single line, so the line break of the selection is written as "{{CR}}". A
    // new dialog starts with "From:" as the active field.
    d.setLastSelectedText(u"two\nlines"_s);
    EXPECT_TRUE(d.Label4->isEnabled());
    d.lastSelectionClick();
    EXPECT_EQ(d.fromText(), u"two{{CR}}lines"_s);
}

TEST(TForm9, histories_keepTheFieldTexts)
{
    TForm9 d;
    d.setFromText(u"typed"_s);
    // Filling an empty combo box would make its first entry the current text, so the dialog has to
    // keep "typed" over the change. The 15 is the number of entries shown in the open list.
    d.setHistories({u"a"_s, u"b"_s}, {u"c"_s}, 15);
    EXPECT_EQ(d.fromText(), u"typed"_s);
    EXPECT_EQ(d.TntComboBox1->count(), 2);
    EXPECT_EQ(d.TntComboBox1->maxVisibleItems(), 15);
    EXPECT_EQ(d.TntComboBox2->itemText(0), u"c"_s);
}
