// The search in the open stack through the real main window: the field in lower
// case, search, AND search, remove last AND, auto reduction, number search, the
// search with the link delimiter and "SearchHistory.fvl".
#include "notes/ui/SearchCommands.h"
#include "notes/SearchHistory.h"
#include "support/MainWindowHarness.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;
using namespace Qt::StringLiterals;

// Readable QString values in failure messages.
static void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }

namespace {

// The tests fill the search field, trigger the commands by action name and check the outcome in
// the titles, the filter's terms and text, the flags of the stack and the messages shown.
// FilterFlags has one character per note in stack order, 1 for a hit and 0 for none. A search
// begins a new filter, while AND search and its removal work on the one left by the step before,
// so the order of the calls within a test matters.
const QString kDel = QString(QChar(0x7F));

class SearchCommandsTest : public ::testing::Test {
protected:
    void SetUp() override { h.notFirstRun(); }
    // notes: '|' stands for a line break inside a note
    TForm1 &start(const QStringList &notes, const QString &ini = QString())
    {
        // Replaces the settings made in SetUp(), so it has to come before the window starts and
        // reads them.
        if (!ini.isEmpty())
            h.notFirstRun(ini);
        QStringList lines;
        // The note "a|b" is stored as a, DEL, b, DEL: the same character breaks lines inside a
        // note and ends it.
        for (const QString &n : notes)
            lines << QString(n).replace(u'|', kDel) + kDel;
        h.writeStack(u"Home"_s, lines);
        TForm1 &f = h.start();
        f.activateWindow();
        QApplication::processEvents();
        // Drops messages from the start, so that tests can compare the whole list of texts with
        // just what their own steps caused.
        h.dialogs.clear();
        return f;
    }
    // Sends real key presses, which the test of lower case needs. search() and andSearch() set the
    // text in one go and trigger the action instead.
    void type(TForm1 &f, const QString &text)
    {
        f.TntComboBox2->setEditText(QString());
        f.TntComboBox2->setFocus();
        QTest::keyClicks(f.TntComboBox2->lineEdit(), text);
    }
    void search(TForm1 &f, const QString &text)
    {
        f.TntComboBox2->setEditText(text);
        f.trigger(u"ToolButton2"_s);
    }
    void andSearch(TForm1 &f, const QString &text)
    {
        f.TntComboBox2->setEditText(text);
        f.trigger(u"ToolButton67"_s);
    }
    MainWindowHarness h;
};

} // namespace

TEST_F(SearchCommandsTest, typedApple_isLowerCase_andFindsApplePineappleAPPLE)
{
    TForm1 &f = start({u"APPLE pie"_s, u"pear"_s, u"Apple"_s, u"pineapple"_s, u"plum"_s});
    type(f, u"Apple"_s);
    EXPECT_EQ(f.TntComboBox2->currentText(), u"apple"_s);
    QTest::keyClick(f.TntComboBox2->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(h.titles(), (QStringList{u"APPLE pie"_s, u"Apple"_s, u"pineapple"_s}));
    EXPECT_TRUE(f.action(u"miFilter"_s)->isChecked());
    EXPECT_EQ(f.filter.FilterText, u"apple"_s);
    // This panel shows the number of terms in the filter: 1 here, 20 after the AND searches below,
    // and nothing once the search is cleared.
    EXPECT_EQ(h.panel(9), u"1"_s);
    EXPECT_EQ(f.TntComboBox2->itemText(0), u"apple"_s);
}

TEST_F(SearchCommandsTest, termAcrossLineBreak_notFound_withMessage)
{
    // The first note holds a, DEL, b, so the two letters are not neighbours in the stored text and
    // "ab" has no hit.
    TForm1 &f = start({u"ends in a|b starts here"_s, u"other"_s});
    search(f, u"ab"_s);
    EXPECT_EQ(h.dialogs.texts(), QStringList{kSearchNotFound});
    EXPECT_FALSE(f.action(u"miFilter"_s)->isChecked());
    EXPECT_EQ(h.titles().size(), 2);
    EXPECT_EQ(f.stack.FilterFlags, QByteArray("00"));
}

TEST_F(SearchCommandsTest, andSearch_narrows_21stTermRefused_20Stay)
{
    QStringList notes;
    QString all;
    // The closing x keeps the terms apart: without it t1 would also be found in t10 to t19. The
    // first note gets all 21 terms, the second only t0x.
    for (int i = 0; i < 21; ++i)
        all += u"t%1x "_s.arg(i);
    notes << all << u"t0x only"_s;
    TForm1 &f = start(notes);
    search(f, u"t0x"_s);
    EXPECT_EQ(h.titles().size(), 2);
    // Adds t1x to t19x to the first term, which makes exactly 20, the most the filter takes.
    for (int i = 1; i < 20; ++i)
        andSearch(f, u"t%1x"_s.arg(i));
    EXPECT_EQ(f.filter.SearchTerms.size(), 20);
    EXPECT_EQ(h.titles(), QStringList{all});
    EXPECT_EQ(h.panel(9), u"20"_s);
    h.dialogs.clear();
    andSearch(f, u"t20x"_s);
    EXPECT_EQ(h.dialogs.texts(), QStringList{kTooManyTerms});
    EXPECT_EQ(f.filter.SearchTerms.size(), 20);
    // The text still ends with the 20th term, so the refused one left no trace in it.
    EXPECT_TRUE(f.filter.FilterText.endsWith(u"t18x \u00A6 t19x"_s));
    EXPECT_EQ(h.titles(), QStringList{all});
}

TEST_F(SearchCommandsTest, andSearchNotFound_keepsThePreviousFilter)
{
    TForm1 &f = start({u"apple pear"_s, u"apple"_s, u"pear"_s});
    search(f, u"apple"_s);
    andSearch(f, u"plum"_s);
    EXPECT_EQ(h.dialogs.texts(), QStringList{kSearchNotFound});
    EXPECT_EQ(f.filter.SearchTerms, QStringList{u"apple"_s});
    // The failed term plum changed nothing: both notes with apple stay marked, and the next AND
    // search starts from there.
    EXPECT_EQ(f.stack.FilterFlags, QByteArray("110"));
    andSearch(f, u"pear"_s);
    EXPECT_EQ(h.titles(), QStringList{u"apple pear"_s});
    EXPECT_EQ(f.filter.FilterText, u"apple \u00A6 pear"_s);
}

TEST_F(SearchCommandsTest, removeLastAnd_withMiddleTermInField_removesThatTerm)
{
    TForm1 &f = start({u"red green blue"_s, u"red blue"_s, u"red green"_s, u"blue"_s});
    search(f, u"red"_s);
    andSearch(f, u"green"_s);
    andSearch(f, u"blue"_s);
    EXPECT_EQ(h.titles(), QStringList{u"red green blue"_s});
    // The field chooses which term goes, here the middle one. Afterwards it shows the last
    // remaining term, blue, so the next call removes that one.
    f.TntComboBox2->setEditText(u"green"_s);
    f.trigger(u"ToolButton71"_s);
    EXPECT_EQ(f.filter.SearchTerms, (QStringList{u"red"_s, u"blue"_s}));
    EXPECT_EQ(f.filter.FilterText, u"red \u00A6 blue"_s);
    EXPECT_EQ(h.titles(), (QStringList{u"red green blue"_s, u"red blue"_s}));
    EXPECT_EQ(f.TntComboBox2->currentText(), u"blue"_s);
    // then the last one goes; with one term left nothing more happens
    f.trigger(u"ToolButton71"_s);
    EXPECT_EQ(f.filter.SearchTerms, QStringList{u"red"_s});
    EXPECT_EQ(h.titles().size(), 3);
    f.trigger(u"ToolButton71"_s);
    EXPECT_EQ(f.filter.SearchTerms, QStringList{u"red"_s});
}

TEST_F(SearchCommandsTest, andSearchOnBookmarksFilter_onlyFocusesTheList)
{
    TForm1 &f = start({u"apple"_s, u"pear"_s});
    search(f, u"apple"_s);
    // The text alone marks the filter as one of bookmarks although the search term is still there.
    // An AND search then has to leave the terms as they are and show no message.
    f.filter.FilterText = u"Bookmarks"_s;
    andSearch(f, u"pear"_s);
    EXPECT_EQ(f.filter.SearchTerms, QStringList{u"apple"_s});
    EXPECT_TRUE(h.dialogs.texts().isEmpty());
}

TEST_F(SearchCommandsTest, autoReduction_gardenxyzBecomesGarden)
{
    TForm1 &f = start({u"my Garden"_s, u"meeting"_s}, u"[Local]\nmin=1\n"_s);
    // The full word has no hit, so letters are cut from its end until one is found: after x, y and
    // z are gone, garden matches "my Garden". The field keeps the shortened word.
    search(f, u"gardenxyz"_s);
    EXPECT_EQ(f.TntComboBox2->currentText(), u"garden"_s);
    EXPECT_EQ(h.titles(), QStringList{u"my Garden"_s});
    EXPECT_TRUE(h.dialogs.texts().isEmpty());
    // the temporary switch turns it off again
    f.trigger(u"miSwitchAutoReduction"_s);
    search(f, u"gardenxyz"_s);
    EXPECT_EQ(h.dialogs.texts(), QStringList{kSearchNotFound});
}

TEST_F(SearchCommandsTest, searchWithLinkDelimiter_givesTheFilterOfSearchThenAnd)
{
    const QStringList notes{u"a b"_s, u"a"_s, u"b"_s, u"ab"_s};
    TForm1 &f = start(notes);
    search(f, u"a\u00A6b"_s);
    // Flags, text and titles are copied now because the searches that follow overwrite them.
    const QByteArray linkFlags = f.stack.FilterFlags;
    const QString linkText = f.filter.FilterText;
    const QStringList linkTitles = h.titles();

    f.trigger(u"miClearSearch"_s);
    search(f, u"a"_s);
    andSearch(f, u"b"_s);
    EXPECT_EQ(linkFlags, f.stack.FilterFlags);
    EXPECT_EQ(linkText, f.filter.FilterText);
    EXPECT_EQ(linkTitles, h.titles());
    // The terms may stand anywhere, even inside one word, so "ab" matches as well as "a b".
    EXPECT_EQ(linkTitles, (QStringList{u"a b"_s, u"ab"_s}));
}

TEST_F(SearchCommandsTest, numberSearch_ignoresBlanksDotsDashes)
{
    TForm1 &f = start({u"Tel. 089 12-34"_s, u"089/1234"_s, u"0891234"_s});
    f.TntComboBox2->setEditText(u"tel 089 1234"_s);
    f.trigger(u"miNumberSearch"_s);
    EXPECT_EQ(f.TntComboBox2->currentText(), u"0891234"_s);
    // Blanks, dots and dashes are skipped in the notes, but a slash is not, so "089/1234" is no
    // hit.
    EXPECT_EQ(h.titles(), (QStringList{u"Tel. 089 12-34"_s, u"0891234"_s}));
    EXPECT_EQ(f.filter.FilterText, QString());
    // no digit: only the focus moves
    f.TntComboBox2->setEditText(u"none"_s);
    f.trigger(u"miNumberSearch"_s);
    EXPECT_EQ(f.TntComboBox2->currentText(), QString());
}

TEST_F(SearchCommandsTest, badTerms_blankDelimitersAndVeryLong)
{
    TForm1 &f = start({u"a  b"_s, u"x"_s});
    search(f, u"  "_s);
    // Blanks count as a term of their own and are not trimmed: only the note with two blanks in a
    // row matches.
    EXPECT_EQ(h.titles(), QStringList{u"a  b"_s});
    f.trigger(u"miClearSearch"_s);
    search(f, u"\u00A6\u00A6"_s); // only link delimiters: a link without terms
    EXPECT_EQ(h.titles().size(), 2);
    search(f, QString(10000, u'q'));
    EXPECT_EQ(h.dialogs.texts().last(), kSearchNotFound);
    EXPECT_EQ(h.titles().size(), 2);
    // Separators at the ends or in a row give no empty terms: a text of separators alone becomes
    // empty, and the comma with its blank becomes a single delimiter.
    EXPECT_EQ(f.searchCommands->SplitIntoTerms(u" ,.;: "_s), QString());
    EXPECT_EQ(f.searchCommands->SplitIntoTerms(u"red, green (blue."_s), u"red\u00A6green\u00A6blue"_s);
}

TEST_F(SearchCommandsTest, clearSearch_switchesOffAndEmpties)
{
    TForm1 &f = start({u"apple"_s, u"pear"_s});
    search(f, u"apple"_s);
    f.trigger(u"miClearSearch"_s);
    EXPECT_FALSE(f.action(u"miFilter"_s)->isChecked());
    EXPECT_EQ(f.stack.FilterFlags, QByteArray("00"));
    EXPECT_TRUE(f.filter.SearchTerms.isEmpty());
    EXPECT_EQ(f.TntComboBox2->currentText(), QString());
    EXPECT_EQ(h.panel(9), QString());
    EXPECT_EQ(h.titles().size(), 2);
}

TEST_F(SearchCommandsTest, editedNote_isFoundInItsNewText)
{
    TForm1 &f = start({u"apple"_s, u"pear"_s});
    search(f, u"pear"_s);
    // Changes the stored text directly, after a search has already run on the old one. The next
    // search has to read the notes again and not reuse its earlier result.
    f.stack.NoteLines[0] = u"PEAR now"_s + kDel;
    f.trigger(u"miClearSearch"_s);
    search(f, u"pear"_s);
    EXPECT_EQ(h.titles(), (QStringList{u"PEAR now"_s, u"pear"_s}));
}

TEST_F(SearchCommandsTest, searchHistory_savedAtExit_andReadAtStart)
{
    TForm1 &f = start({u"apple"_s, u"pear"_s}, u"[Local]\nhmx=5\n"_s);
    search(f, u"apple"_s);
    search(f, u"pear"_s);
    search(f, u"Apple"_s);
    // The second Apple, lowered to apple, moves the existing entry to the front instead of adding
    // a third.
    EXPECT_EQ(f.TntComboBox2->count(), 2);
    h.exit();
    const QString file = h.home() + u"SearchHistory.fvl"_s;
    // The file has 20 lines for entries, unused ones empty, and the size 5 as the last. The
    // entries of this field begin at index 5, newest first, so apple stands before pear.
    QStringList expected(21);
    expected[5] = u"apple"_s;
    expected[6] = u"pear"_s;
    expected[20] = u"5"_s;
    EXPECT_EQ(readBytes(file), stackBytes(expected));

    // The window is stopped before the file is replaced, so that only the next start deals with
    // the new content.
    h.stop();
    SearchHistory history;
    history[SearchHistory::GlobalSearch] = {u"global"_s};
    history[SearchHistory::Search] = {u"one"_s, u"two"_s};
    ASSERT_TRUE(SaveSearchHistory(file, 5, history));
    TForm1 &g = h.start();
    EXPECT_EQ(g.TntComboBox2->count(), 2);
    EXPECT_EQ(g.TntComboBox2->itemText(1), u"two"_s);
    EXPECT_EQ(g.TnTComboBox1->itemText(0), u"global"_s);
}
