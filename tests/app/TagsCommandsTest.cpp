// The tags list and the tag commands through the real main window: the list file,
// adding and removing the selected tag, the Group run, Check tags and the list's
// own commands with their messages.
#include "notes/ui/FilterCommands.h"
#include "notes/ui/TagsCommands.h"
#include "lists/ui/TForm2.h"
#include "support/MainWindowHarness.h"
#include "ModalWindow.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;

namespace {

// Drives one real main window per test and compares its tag list, notes and messages with exact
// expected values. A test usually writes the tags file, starts the window on a Home stack, selects
// a row and triggers an action by its object name, then reads the rows and note lines held in
// memory. The order matters: files must exist before the start that loads them, and dialog answers
// must be set before the trigger that opens the dialog. Changes to the tag list reach its file
// only at exit, so tests that check the file call h.exit() first.
const QString kDel = QString(QChar(0x7F));

// Lets test data show the 0x7F field separator as a tilde: "work~old" is the tag work with the
// comment old, and "Title~body~" is a note with two closed fields. A literal tilde therefore can't
// appear in text passed through here.
QString n(const char *text) { return QString::fromUtf8(text).replace(u'~', QChar(0x7F)); }

class TagsCommandsTest : public ::testing::Test {
protected:
    void SetUp() override { h.notFirstRun(); }
    // Call this before startWith(), because the window loads the list while starting. A later call
    // would change only the file until the list is reloaded.
    void writeTags(const QStringList &lines) { writeBytes(tagsFile(), stackBytes(lines)); }
    QString tagsFile() const { return h.data() + QStringLiteral("Tags.fvl"); }
    // Writes the notes as the Home stack and then starts the window on it. The returned form
    // belongs to the harness, so the reference is good only as long as that window lives.
    TForm1 &startWith(const QStringList &notes)
    {
        h.writeStack(QStringLiteral("Home"), notes);
        return h.start();
    }
    void selectTag(const QString &name)
    {
        TForm1 &f = *h.form;
        const int row = f.tagsCommands->FindTagRow(name);
        // A failed ASSERT leaves only this helper, not the calling test, which would then carry on
        // with whatever row was selected before.
        ASSERT_GE(row, 0) << name.toStdString();
        f.tagsCommands->selectRow(row);
    }
    QStringList tagNames() const
    {
        QStringList names;
        for (const TagRow &row : h.form->tagsCommands->rows())
            names << row.name;
        return names;
    }
    QString editorText() const { return h.form->TnTRichEditURL1->text(); }
    MainWindowHarness h;
};

} // namespace

// The default rows count as a list still to be saved, so exit creates the file although no command
// touched the list. The headline row "--------" occurs twice, so names in this list are not
// unique.
TEST_F(TagsCommandsTest, missingTagsFile_listsDefaults_andWritesThemAtExit)
{
    TForm1 &f = startWith({n("Note~")});
    EXPECT_EQ(tagNames(), (QStringList{QStringLiteral("**"), QStringLiteral("&"), QStringLiteral("0"),
                                       QStringLiteral("--------"), QStringLiteral("1"), QStringLiteral("2"),
                                       QStringLiteral("--------"), QStringLiteral("tag")}));
    EXPECT_EQ(f.TntListView3->currentItem(), f.TntListView3->topLevelItem(0));
    h.exit();
    EXPECT_EQ(readBytes(tagsFile()),
              stackBytes({n("**~Alarm (Tickler)"), n("&~Bookmark tag"), n("0~temp. tag (OR)"), n("--------~Headline"),
                          n("1~temp. tag"), n("2~temp. tag"), n("--------~Headline"), n("tag~Comment")}));
}

// The file has no "**" row, so loading appends one, and the comment " my job " is trimmed to "my
// job". Neither counts as a change: after exit the file still has its single row with the blanks
// in place.
TEST_F(TagsCommandsTest, unchangedList_isNotWritten_alarmRowAddedInMemory)
{
    writeTags({n("work~ my job ")});
    startWith({n("Note~")});
    EXPECT_EQ(tagNames(), (QStringList{QStringLiteral("work"), QStringLiteral("**")}));
    EXPECT_EQ(h.form->tagsCommands->rows().constFirst().comment, QStringLiteral("my job"));
    h.exit();
    EXPECT_EQ(readBytes(tagsFile()), stackBytes({n("work~ my job ")}));
}

TEST_F(TagsCommandsTest, addThenRemove_onTheNoteInTheEditor)
{
    writeTags({n("alpha~"), n("beta~")});
    TForm1 &f = startWith({n("Title |alpha|~body~"), n("Other~")});
    selectTag(QStringLiteral("beta"));
    f.trigger(QStringLiteral("dummy6"));
    // A tag that the note lacks goes to the front of the tag area and shares the next bar:
    // "|alpha|" becomes "|beta|alpha|". The same action removes a tag that the note already has.
    EXPECT_EQ(f.stack.NoteLines.at(0), n("Title |beta|alpha|~body~"));
    // The editor shows each 0x7F separator as a line break, so the note's two fields become two
    // lines.
    EXPECT_EQ(editorText(), QStringLiteral("Title |beta|alpha|\nbody\n"));
    EXPECT_EQ(f.TnTRichEditURL1->textCursor().position(), 0);
    EXPECT_EQ(h.panel(4), QStringLiteral("Modified"));

    selectTag(QStringLiteral("alpha"));
    f.trigger(QStringLiteral("dummy6"));
    EXPECT_EQ(f.stack.NoteLines.at(0), n("Title |beta|~body~"));
    h.exit();
    EXPECT_EQ(h.stackOnDisk(QStringLiteral("Home")), stackBytes({n("Title |beta|~body~"), n("Other~")}));
}

TEST_F(TagsCommandsTest, noteWithoutTagArea_orHeadline_changesNothing)
{
    writeTags({n("alpha~"), n("-- head~")});
    // The bar follows "Title" without a blank, so "|x|" is part of the title and not a tag area.
    // The action then has no place for the tag and must leave the stack unmodified.
    TForm1 &f = startWith({n("Title|x|~")});
    selectTag(QStringLiteral("alpha"));
    f.trigger(QStringLiteral("dummy6"));
    EXPECT_EQ(f.stack.NoteLines.at(0), n("Title|x|~"));
    EXPECT_FALSE(f.stack.modified);

    h.stop();
    h.writeStack(QStringLiteral("Home"), {n("Title |x|~")});
    // A second start gives a new form, so the checks below go through g. selectTag() follows along
    // because it reads h.form each time.
    TForm1 &g = h.start();
    selectTag(QStringLiteral("-- head"));
    g.trigger(QStringLiteral("dummy6"));
    EXPECT_EQ(g.stack.NoteLines.at(0), n("Title |x|~"));
    EXPECT_FALSE(g.stack.modified);
}

// Adding puts "|new" in front of the area and removing takes out just that piece. The missing
// closing bar and the empty tag in "||" are not tidied up, so add followed by remove gives back
// the original string.
TEST_F(TagsCommandsTest, unbalancedTagArea_keepsEveryCharacter)
{
    writeTags({n("new~")});
    TForm1 &f = startWith({n("Title |open|and||odd~")});
    selectTag(QStringLiteral("new"));
    f.trigger(QStringLiteral("dummy6"));
    EXPECT_EQ(f.stack.NoteLines.at(0), n("Title |new|open|and||odd~"));
    f.trigger(QStringLiteral("dummy6"));
    EXPECT_EQ(f.stack.NoteLines.at(0), n("Title |open|and||odd~"));
}

TEST_F(TagsCommandsTest, groupAdd_changesListedNotesWithTagArea_andSwitchesFilterOff)
{
    writeTags({n("t~")});
    // The four notes separate the two conditions for a group change: +A and +C are listed and have
    // a tag area, +B is listed without one, and D has one but is hidden by the bookmark filter.
    TForm1 &f = startWith({n("+A |x|~"), n("+B~"), n("+C |y|~"), n("D |z|~")});
    f.trigger(QStringLiteral("miFilterBmk"));
    ASSERT_EQ(h.titles(), (QStringList{QStringLiteral("+A |x|"), QStringLiteral("+B"), QStringLiteral("+C |y|")}));
    f.trigger(QStringLiteral("miGruppe"));
    selectTag(QStringLiteral("t"));
    // In these message boxes "1" answers Yes and "2" answers No.
    h.dialogs.answer(QStringLiteral("1"));
    f.trigger(QStringLiteral("dummy6"));

    EXPECT_EQ(h.dialogs.lastKind(), kWarningYesNo);
    EXPECT_EQ(h.dialogs.lastText(),
              QStringLiteral("Warning: option  'Group'  is enabled !\r\n\r\nAdd tag to  A L L  notes in filter/stack ?"));
    // Only +A and +C gain the tag. D stays as it was, which shows that the group run works on the
    // filtered list and not on the whole stack.
    EXPECT_EQ(f.stack.NoteLines, (QStringList{n("+A |t|x|~"), n("+B~"), n("+C |t|y|~"), n("D |z|~")}));
    EXPECT_FALSE(f.action(QStringLiteral("miFilter"))->isChecked());
    EXPECT_FALSE(f.action(QStringLiteral("miGruppe"))->isChecked());
    // With the filter switched off by the run, D is listed again beside the three bookmarked
    // notes.
    EXPECT_EQ(h.titles().size(), 4);
    EXPECT_EQ(h.panel(4), QStringLiteral("Modified"));
}

// The notes already carry t, so the warning speaks of removing. Answering No leaves Group checked,
// which is why the second trigger asks again without Group being switched on anew.
TEST_F(TagsCommandsTest, groupRemove_answeredNo_changesNothing_andKeepsGroupOn)
{
    writeTags({n("t~")});
    TForm1 &f = startWith({n("A |t|~"), n("B |t|~")});
    f.trigger(QStringLiteral("miGruppe"));
    selectTag(QStringLiteral("t"));
    h.dialogs.answer(QStringLiteral("2"));
    f.trigger(QStringLiteral("dummy6"));
    EXPECT_EQ(h.dialogs.lastText(),
              QStringLiteral("Warning: option  'Group'  is enabled !\r\n\r\nRemove tag from  A L L  notes in filter/stack ?"));
    EXPECT_EQ(f.stack.NoteLines, (QStringList{n("A |t|~"), n("B |t|~")}));
    EXPECT_FALSE(f.stack.modified);

    h.dialogs.answer(QStringLiteral("1"));
    f.trigger(QStringLiteral("dummy6"));
    // Removing the last tag takes one bar with it and leaves the other: "A |t|" becomes "A |".
    EXPECT_EQ(f.stack.NoteLines, (QStringList{n("A |~"), n("B |~")}));
    EXPECT_FALSE(f.action(QStringLiteral("miGruppe"))->isChecked());
}

TEST_F(TagsCommandsTest, checkTags_addsUnknownTagsOnce_andReportsTheCount)
{
    writeTags({n("**~Alarm"), n("known~")});
    // Only new and other count. Known matches known regardless of case, ** is listed, and the
    // second new is a repeat. The rest is outside a closed tag area: later follows a blank after
    // the area, nope has no blank before its bar, and half has no closing bar.
    TForm1 &f = startWith({n("A |Known|new|~"), n("B |**|new|other| |later|~"), n("C|nope|~"), n("D |half~")});
    h.dialogs.answer(QStringLiteral("1"));
    f.trigger(QStringLiteral("Checktags1"));
    ASSERT_EQ(h.dialogs.shown.size(), 2);
    EXPECT_EQ(h.dialogs.shown.at(0).kind, kConfirmation);
    EXPECT_EQ(h.dialogs.shown.at(0).text,
              QStringLiteral("All unknown tags in this stack\r\n\r\nwill be added to the list as '?\?' !"));
    EXPECT_EQ(h.dialogs.shown.at(1).kind, kInformation);
    EXPECT_EQ(h.dialogs.shown.at(1).text,
              QStringLiteral("2  unknown tags were found\r\n\r\nand added to the list as '?\?' !"));
    // Unknown tags are appended in the order they are found, behind the existing rows. No extra **
    // row appears because the file already has one.
    EXPECT_EQ(tagNames(), (QStringList{QStringLiteral("**"), QStringLiteral("known"), QStringLiteral("new"),
                                       QStringLiteral("other")}));
    EXPECT_EQ(f.tagsCommands->rows().last().comment, QStringLiteral("??"));
    h.exit();
    EXPECT_EQ(readBytes(tagsFile()), stackBytes({n("**~Alarm"), n("known~"), n("new~??"), n("other~??")}));
}

TEST_F(TagsCommandsTest, checkTags_withOnlyKnownTags_reportsZero)
{
    writeTags({n("first~"), n("second~")});
    TForm1 &f = startWith({n("A |first|second|~")});
    h.dialogs.answer(QStringLiteral("1"));
    f.trigger(QStringLiteral("Checktags1"));
    EXPECT_EQ(h.dialogs.lastText(), QStringLiteral("0  unknown tags were found\r\n\r\nand added to the list as '?\?' !"));
    // A run that finds nothing leaves the changed flag off, so checking alone gives exit no reason
    // to rewrite the file.
    EXPECT_FALSE(f.tagsCommands->changed);
}

TEST_F(TagsCommandsTest, newTag_isLowerCased_insertedBeforeSelection_andDuplicateRefused)
{
    writeTags({n("a~"), n("b~")});
    TForm1 &f = startWith({n("Note~")});
    QString typed = QStringLiteral("NEW");
    // Stands in for the tag window: returning true means it was confirmed. The lambda holds typed
    // by reference, so assigning typed before a trigger changes what the next window "enters".
    f.tagsCommands->showTagWindow = [&](TagWindowRequest &request) {
        EXPECT_EQ(request.title, QStringLiteral("Create new tag"));
        EXPECT_TRUE(request.nameEnabled);
        request.name = typed;
        request.comment = QStringLiteral("fresh");
        return true;
    };
    selectTag(QStringLiteral("b"));
    f.trigger(QStringLiteral("miTagNeu3"));
    // b was selected at row 1, so new takes row 1 and pushes b to row 2. The new row becomes the
    // selected one, and the next insertion goes before it.
    EXPECT_EQ(tagNames(), (QStringList{QStringLiteral("a"), QStringLiteral("new"), QStringLiteral("b"), QStringLiteral("**")}));
    EXPECT_EQ(f.tagsCommands->selectedRow(), 1);

    typed = QStringLiteral("New");
    f.trigger(QStringLiteral("miTagNeu3"));
    // The name is lower-cased before the duplicate check, so New collides with the row new and the
    // list keeps its four rows.
    EXPECT_EQ(h.dialogs.lastKind(), kError);
    EXPECT_EQ(h.dialogs.lastText(), QStringLiteral("Tag  'new'  already exists !"));
    EXPECT_EQ(tagNames().size(), 4);

    // headlines may repeat
    typed = QStringLiteral("-- Part");
    f.trigger(QStringLiteral("miTagNeu3"));
    typed = QStringLiteral("-- part");
    f.trigger(QStringLiteral("miTagNeu3"));
    EXPECT_EQ(tagNames().count(QStringLiteral("-- part")), 2);
    h.exit();
    // Both headlines were inserted before new, which was still selected after the refused
    // duplicate. Because the list has changed, the ** row added while loading is now written too.
    EXPECT_EQ(readBytes(tagsFile()),
              stackBytes({n("a~"), n("-- part~fresh"), n("-- part~fresh"), n("new~fresh"), n("b~"), n("**~Alarm (Tickler)")}));
}

TEST_F(TagsCommandsTest, editTag_changesTheComment_andOnlyAHeadlinesName)
{
    writeTags({n("work~old"), n("-- head~")});
    TForm1 &f = startWith({n("Note~")});
    // Returns a new name as well as a new comment. For an ordinary tag the name is ignored, so
    // work keeps its name and takes only the comment.
    f.tagsCommands->showTagWindow = [&](TagWindowRequest &request) {
        request.name = QStringLiteral("renamed");
        request.comment = QStringLiteral("new comment");
        return true;
    };
    selectTag(QStringLiteral("work"));
    f.trigger(QStringLiteral("miTagMut3"));
    EXPECT_EQ(f.tagsCommands->rows().at(0), (TagRow{QStringLiteral("work"), QStringLiteral("new comment")}));

    f.tagsCommands->showTagWindow = [&](TagWindowRequest &request) {
        EXPECT_TRUE(request.nameEnabled);
        EXPECT_EQ(request.title, QStringLiteral("Edit tag"));
        request.name = QStringLiteral("-- other");
        return true;
    };
    selectTag(QStringLiteral("-- head"));
    f.trigger(QStringLiteral("miTagMut3"));
    EXPECT_EQ(f.tagsCommands->rows().at(1).name, QStringLiteral("-- other"));
    EXPECT_TRUE(f.tagsCommands->changed);
}

TEST_F(TagsCommandsTest, deleteTag_asksFirst_andSelectsTheNextRow)
{
    writeTags({n("a~"), n("b~"), n("**~x")});
    TForm1 &f = startWith({n("Note |a|~")});
    selectTag(QStringLiteral("b"));
    // No answer has been set, so the question counts as cancelled and all three rows stay.
    f.trigger(QStringLiteral("miTagDel3"));
    EXPECT_EQ(h.dialogs.lastText(), QStringLiteral("Delete  'b'  really ?"));
    EXPECT_EQ(tagNames().size(), 3); // Esc: nothing
    h.dialogs.answer(QStringLiteral("1"));
    f.trigger(QStringLiteral("miTagDel3"));
    EXPECT_EQ(tagNames(), (QStringList{QStringLiteral("a"), QStringLiteral("**")}));
    // The row index stays at 1, which is now the ** row that moved up. Deleting that last row
    // leaves no row 1, so the selection falls back to row 0.
    EXPECT_EQ(f.tagsCommands->selectedRow(), 1);
    h.dialogs.answer(QStringLiteral("1"));
    f.trigger(QStringLiteral("miTagDel3"));
    EXPECT_EQ(f.tagsCommands->selectedRow(), 0);
    EXPECT_EQ(f.stack.NoteLines.at(0), n("Note |a|~")); // notes keep their tags
}

TEST_F(TagsCommandsTest, moveSortAndReload)
{
    writeTags({n("c~"), n("a~"), n("B~"), n("**~")});
    TForm1 &f = startWith({n("Note~")});
    // The selection travels with the moved row, so the commands below all act on a: from row 1 to
    // 0, down to 1, then to the bottom at 3. Up on the first row and Down on the last do nothing.
    selectTag(QStringLiteral("a"));
    f.trigger(QStringLiteral("mitop3"));
    EXPECT_EQ(tagNames(), (QStringList{QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("B"), QStringLiteral("**")}));
    f.trigger(QStringLiteral("miUp3")); // already first
    f.trigger(QStringLiteral("miDown3"));
    EXPECT_EQ(tagNames(), (QStringList{QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("B"), QStringLiteral("**")}));
    f.trigger(QStringLiteral("miBottom3"));
    EXPECT_EQ(tagNames(), (QStringList{QStringLiteral("c"), QStringLiteral("B"), QStringLiteral("**"), QStringLiteral("a")}));
    f.trigger(QStringLiteral("miDown3")); // already last
    EXPECT_EQ(f.tagsCommands->selectedRow(), 3);
    EXPECT_TRUE(f.tagsCommands->changed);

    f.trigger(QStringLiteral("miSort3"));
    // Sorting ignores case: B lands between a and c, whereas plain character order would put it
    // before a.
    EXPECT_EQ(tagNames(), (QStringList{QStringLiteral("**"), QStringLiteral("a"), QStringLiteral("B"), QStringLiteral("c")}));

    // Reload drops the moves and the sort by reading the file again, which nothing has written
    // since the start. It also clears the changed flag and selects the first row.
    f.trigger(QStringLiteral("miReload3"));
    EXPECT_EQ(tagNames(), (QStringList{QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("B"), QStringLiteral("**")}));
    EXPECT_FALSE(f.tagsCommands->changed);
    EXPECT_EQ(f.tagsCommands->selectedRow(), 0);
}

TEST_F(TagsCommandsTest, tagSearch_putsTheTokenIntoTheSearchFields_andNarrowsOnlyASearchFilter)
{
    writeTags({n("work~"), n("-- head~")});
    TForm1 &f = startWith({n("A |work|~"), n("B~")});
    QList<bool> stackRuns;
    QList<bool> globalRuns;
    // Replaces the searches with recorders, so the test sees only which kind was requested: true
    // narrows the present result, false searches anew.
    f.tagsCommands->runStackSearch = [&](bool andSearch) { stackRuns << andSearch; };
    f.tagsCommands->runGlobalSearch = [&](bool andSearch) { globalRuns << andSearch; };
    f.tagsCommands->globalListHasSearchResult = [] { return false; };
    selectTag(QStringLiteral("work"));
    f.trigger(QStringLiteral("Search2"));
    EXPECT_EQ(f.TntComboBox2->currentText(), QStringLiteral("|work|"));
    // no search filter is shown: the AND variant searches anew
    f.trigger(QStringLiteral("toSeach1"));
    f.filter.filterOn = true;
    f.filter.FilterCount = 1;
    f.filter.FilterText = QStringLiteral("apple");
    f.trigger(QStringLiteral("toSeach1"));
    f.filter.FilterText = QStringLiteral("Bookmarks");
    f.trigger(QStringLiteral("toSeach1"));
    // In order: the plain search, the AND variant without a filter, with the search filter
    // "apple", and with "Bookmarks". Only "apple" counts as a search result to narrow; a bookmark
    // filter is on too, but starts a new search.
    EXPECT_EQ(stackRuns, (QList<bool>{false, false, true, false}));

    f.trigger(QStringLiteral("miTagGlobal3"));
    EXPECT_EQ(f.TnTComboBox1->currentText(), QStringLiteral("|work|"));
    f.trigger(QStringLiteral("toGlobal1"));
    f.tagsCommands->globalListHasSearchResult = [] { return true; };
    f.trigger(QStringLiteral("toGlobal1"));
    f.trigger(QStringLiteral("miTagGlobal3"));
    // The AND variant narrows only once the global list reports a search result. The plain global
    // search starts anew even then, hence the last false.
    EXPECT_EQ(globalRuns, (QList<bool>{false, false, true, false}));

    // a headline searches nothing
    selectTag(QStringLiteral("-- head"));
    f.trigger(QStringLiteral("Search2"));
    f.trigger(QStringLiteral("miTagGlobal3"));
    EXPECT_EQ(stackRuns.size(), 4);
    EXPECT_EQ(globalRuns.size(), 4);
}

TEST_F(TagsCommandsTest, tagSearch_findsTheExactToken_inTheStackAndInAllStacks)
{
    writeTags({n("work~"), n("wor~")});
    h.writeStack(QStringLiteral("Other"), {n("X |work|~"), n("Y~")});
    TForm1 &f = startWith({n("A |work|~"), n("B |wor~"), n("C~")});
    // The bars are part of the search text, so "|work|" matches the whole tag and not a piece of a
    // longer one.
    selectTag(QStringLiteral("work"));
    f.trigger(QStringLiteral("Search2"));
    EXPECT_EQ(h.titles(), (QStringList{QStringLiteral("A |work|")}));
    EXPECT_EQ(f.filter.FilterText, QStringLiteral("|work|"));

    f.trigger(QStringLiteral("miTagGlobal3"));
    EXPECT_EQ(f.TnTComboBox1->currentText(), QStringLiteral("|work|"));
    EXPECT_GT(f.TntListView4->topLevelItemCount(), 0);

    // auto reduction on: a tag that is not found is not shortened to one that is
    h.dialogs.clear();
    f.settings.setFlag(QStringLiteral("Local"), QStringLiteral("min"), true);
    selectTag(QStringLiteral("wor"));
    f.trigger(QStringLiteral("Search2"));
    EXPECT_EQ(f.TntComboBox2->currentText(), QStringLiteral("|wor|"));
    // Neither note contains "|wor|", since B lacks the closing bar. Shortened to "|wor" the search
    // would hit both A and B, so the filter must not hold that text.
    EXPECT_NE(f.filter.FilterText, QStringLiteral("|wor"));
    // The user's reduction setting must still be on after the tag search.
    EXPECT_TRUE(f.settings.flag(QStringLiteral("Local"), QStringLiteral("min")));
}

TEST_F(TagsCommandsTest, nextTagOfTheNote_walksThroughItsTags)
{
    writeTags({n("alpha~"), n("beta~")});
    TForm1 &f = startWith({n("Title |alpha|beta|~")});
    f.show();
    f.trigger(QStringLiteral("miTagMrk"));
    EXPECT_EQ(f.tagsCommands->selectedRow(), 0);
    f.trigger(QStringLiteral("miTagMrk"));
    EXPECT_EQ(f.tagsCommands->selectedRow(), 1);
}

TEST_F(TagsCommandsTest, tagWindow_newTagTypedIntoTheRealWindow)
{
    writeTags({n("a~")});
    TForm1 &f = startWith({n("Note~")});
    bool seen = false;
    // Must be registered before the trigger: the window is modal, so trigger() returns only after
    // the callback has closed it with Return.
    whenShown<TForm2>(
        [](TForm2 &window) {
            EXPECT_EQ(window.windowTitle(), QStringLiteral("Create new tag"));
            QTest::keyClicks(window.TntEdit1, QStringLiteral("Typed"));
            window.TnTEdit2->setText(QStringLiteral("by hand"));
            QTest::keyClick(window.TntEdit1, Qt::Key_Return);
        },
        &seen);
    f.trigger(QStringLiteral("miTagNeu3"));
    EXPECT_TRUE(seen);
    EXPECT_EQ(f.tagsCommands->rows().at(0), (TagRow{QStringLiteral("typed"), QStringLiteral("by hand")}));

    // Esc: nothing
    whenShown<TForm2>([](TForm2 &window) { QTest::keyClick(window.TntEdit1, Qt::Key_Escape); });
    f.trigger(QStringLiteral("miTagNeu3"));
    // The three rows are typed, a and the ** row added at the start; the cancelled window added
    // none.
    EXPECT_EQ(f.tagsCommands->rows().size(), 3);
}

TEST_F(TagsCommandsTest, clicks_singleClickActsAsDoubleClick_escapeGoesToNotesList)
{
    writeTags({n("t~")});
    TForm1 &f = startWith({n("A |x|~")});
    f.TntListView3->clearSelection();
    // a click beside the rows with nothing selected selects the first row
    f.tagsCommands->TntListView3Click(nullptr);
    EXPECT_EQ(f.tagsCommands->selectedRow(), 0);
    // While sc3 is off, a single click on a row leaves the note alone. After sc3 is triggered, the
    // same click tags it, as the double click would.
    f.tagsCommands->TntListView3Click(f.TntListView3->topLevelItem(0));
    EXPECT_EQ(f.stack.NoteLines.at(0), n("A |x|~"));
    f.trigger(QStringLiteral("sc3"));
    f.tagsCommands->TntListView3Click(f.TntListView3->topLevelItem(0));
    EXPECT_EQ(f.stack.NoteLines.at(0), n("A |t|x|~"));
    EXPECT_TRUE(f.settings.flag(QStringLiteral("Window"), QStringLiteral("sc3")));

    // hasFocus() is true only in the active window, so the window is activated before the focus
    // move is tested.
    f.activateWindow();
    f.TntListView3->setFocus();
    QTest::keyClick(f.TntListView3, Qt::Key_Escape);
    EXPECT_TRUE(f.VST1->hasFocus());
}
