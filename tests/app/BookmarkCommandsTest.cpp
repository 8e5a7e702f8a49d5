// Bookmarks through the real main window: the command on one note and with the
// Group option, the bookmark tag, and the bookmark filter.
#include "support/MainWindowHarness.h"

#include <QAction>
#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;

namespace {

// Checks that a bookmark is a leading "+" in the stored note, and that the list, the editor and
// the filter follow it. Notes are written with "~" for the character 0x7F that ends a line in the
// stack, so "+Title |x|~body~" appears in the editor as two lines, each with a line break.
// startWith puts settings and stack on disk before the window starts; the tests then trigger
// commands and compare NoteLines with the visible titles. The same command adds and removes,
// depending on the state of the current note.
QString n(const char *text) { return QString::fromUtf8(text).replace(u'~', QChar(0x7F)); }

class BookmarkCommandsTest : public ::testing::Test {
protected:
    // The text in global is put under [Global] and has to be there before the start; when it is
    // empty, no Global.cfg is written.
    TForm1 &startWith(const QStringList &notes, const QByteArray &global = QByteArray())
    {
        h.notFirstRun();
        if (!global.isEmpty())
            writeBytes(h.data() + QStringLiteral("Global.cfg"), "[Global]\n" + global);
        h.writeStack(QStringLiteral("Home"), notes);
        return h.start();
    }
    MainWindowHarness h;
};

} // namespace

TEST_F(BookmarkCommandsTest, twice_givesBackTheNote_andTheRowShowsTheMarker)
{
    TForm1 &f = startWith({n("Title |x|~body~"), n("Other~")});
    f.trigger(QStringLiteral("miBookmark"));
    EXPECT_EQ(f.stack.NoteLines.at(0), n("+Title |x|~body~"));
    EXPECT_EQ(h.titles().at(0), QStringLiteral("+Title |x|"));
    EXPECT_EQ(f.TnTRichEditURL1->text(), QStringLiteral("+Title |x|\nbody\n"));
    EXPECT_EQ(h.panel(4), QStringLiteral("Modified"));
    // The tool button shares the toggle with the menu command, so this second call removes the
    // marker.
    f.trigger(QStringLiteral("ToolButton43"));
    EXPECT_EQ(f.stack.NoteLines.at(0), n("Title |x|~body~"));
    EXPECT_EQ(h.titles().at(0), QStringLiteral("Title |x|"));
}

TEST_F(BookmarkCommandsTest, bookmarkTag_goesFirstIntoTheTagArea_andLeavesWithTheMarker)
{
    // With "&" as bookmark tag, the three notes cover a tag area, no tag area, and a tag that
    // merely starts with "&".
    TForm1 &f = startWith({n("Title |x|~"), n("No area~"), n("Title |&x|~")}, "bmt=&\n");
    f.trigger(QStringLiteral("miBookmark"));
    // The new tag shares its bar with the next one: "|x|" becomes "|&|x|".
    EXPECT_EQ(f.stack.NoteLines.at(0), n("+Title |&|x|~"));
    f.trigger(QStringLiteral("miBookmark"));
    EXPECT_EQ(f.stack.NoteLines.at(0), n("Title |x|~"));

    f.stackCommands->ShowNote(1);
    f.trigger(QStringLiteral("miBookmark"));
    // Without a tag area none is created; the note gets the marker alone.
    EXPECT_EQ(f.stack.NoteLines.at(1), n("+No area~"));

    // a tag that only begins with the bookmark tag's name is kept
    f.stackCommands->ShowNote(2);
    f.trigger(QStringLiteral("miBookmark"));
    EXPECT_EQ(f.stack.NoteLines.at(2), n("+Title |&x|~"));
    f.trigger(QStringLiteral("miBookmark"));
    EXPECT_EQ(f.stack.NoteLines.at(2), n("Title |&x|~"));
}

TEST_F(BookmarkCommandsTest, group_addsToEveryListedNote_thenFilterAndGroupOff)
{
    // The current note A has no bookmark, so the whole group is asked about adding. B already has
    // one and must not get a second "+".
    TForm1 &f = startWith({n("A |x|~"), n("+B~"), n("C~")}, "bmt=&\n");
    f.trigger(QStringLiteral("miGruppe"));
    h.dialogs.answer(QStringLiteral("1"));
    f.trigger(QStringLiteral("miBookmark"));
    EXPECT_EQ(h.dialogs.lastText(),
              QStringLiteral("Warning: option  'Group'  is enabled !\r\n\r\nAdd bookmark to  A L L  notes in filter/stack ?"));
    EXPECT_EQ(f.stack.NoteLines, (QStringList{n("+A |&|x|~"), n("+B~"), n("+C~")}));
    EXPECT_FALSE(f.action(QStringLiteral("miGruppe"))->isChecked());
    EXPECT_EQ(h.titles(), (QStringList{QStringLiteral("+A |&|x|"), QStringLiteral("+B"), QStringLiteral("+C")}));

    // The group run switched the option off, so it is switched on again. A now has its bookmark,
    // which turns the question into removing.
    f.trigger(QStringLiteral("miGruppe"));
    h.dialogs.answer(QStringLiteral("2"));
    f.trigger(QStringLiteral("miBookmark"));
    EXPECT_EQ(h.dialogs.lastText(), QStringLiteral(
        "Warning: option  'Group'  is enabled !\r\n\r\nRemove bookmark from  A L L  notes in filter/stack ?"));
    EXPECT_EQ(f.stack.NoteLines.at(0), n("+A |&|x|~"));
}

TEST_F(BookmarkCommandsTest, filter_listsBookmarkedNotes_andTogglesOff)
{
    // The "+" in D is not at the start, so D is no bookmark.
    TForm1 &f = startWith({n("+A~"), n("B~"), n("+C~"), n("D +~")});
    f.trigger(QStringLiteral("miFilterBmk"));
    EXPECT_EQ(h.titles(), (QStringList{QStringLiteral("+A"), QStringLiteral("+C")}));
    EXPECT_EQ(f.filter.FilterText, QStringLiteral("Bookmarks"));
    EXPECT_TRUE(f.action(QStringLiteral("ToolButton45"))->isChecked());
    // "Bookmarks" is just the label of this filter; no search term may be left for find to use.
    EXPECT_TRUE(f.filter.SearchTerm.isEmpty());
    f.trigger(QStringLiteral("ToolButton45"));
    EXPECT_FALSE(f.action(QStringLiteral("miFilter"))->isChecked());
    EXPECT_EQ(h.titles().size(), 4);
}

TEST_F(BookmarkCommandsTest, filter_withoutBookmarks_showsWholeStack)
{
    TForm1 &f = startWith({n("A~"), n("B~")});
    f.trigger(QStringLiteral("miFilterBmk"));
    // With no hit the filter must not stay on, or the list would be empty.
    EXPECT_FALSE(f.action(QStringLiteral("miFilter"))->isChecked());
    EXPECT_EQ(h.titles().size(), 2);
}
