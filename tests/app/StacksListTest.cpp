// The stacks list of the real main window: "Stacks.fvl" at start and at the
// end, the lookup by name, new/edit/delete, moving and sorting entries, reload,
// opening a stack from the list and "Home", with the lock check by name.
#include "ModalWindow.h"

#include "store/ui/StacksListCommands.h"
#include "store/ui/VisitsCommands.h"
#include "lists/ui/TForm2.h"
#include "store/StackFile.h"
#include "support/MainWindowHarness.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;

namespace {

// Separates the fields of a stored line. In the stacks list they are name, comment and count; in
// the stack files written here it mostly ends a note's title.
const QString kDel = QString(QChar(0x7F));

// Lets the tests write list lines with a visible separator: "Book#one#1" becomes Book, one and 1
// with 0x7F between them. Each '#' is replaced, so a name or comment given here can't contain one.
// The text is read as UTF-8 for names such as "Ärger".
QString line(const char *text) { return QString::fromUtf8(text).replace(QLatin1Char('#'), kDel); }

// GoogleTest builds a new fixture for each test, so the harness and the window it starts aren't
// shared between tests. A test prepares its files first and starts the window through
// startWithList; whatever the program reads at start has to be on disk before that call.
class StacksListTest : public ::testing::Test {
protected:
    void SetUp() override { h.notFirstRun(); }

    // Home with two notes, Book, Books and a headline between them.
    TForm1 &startWithList(const QStringList &lines = {line("Home#Start#2"), line("--- Work ---#Projects#"),
                                                      line("Book#one#1"), line("Books#many#0")})
    {
        // The three files match the counts in the default lines: Home 2, Book 1, Books 0. They are
        // written even when a test passes its own lines, so a stack missing from those lines still
        // has a file and turns up as an unlisted one.
        h.writeStack(QStringLiteral("Home"), {QStringLiteral("h1") + kDel, QStringLiteral("h2") + kDel});
        h.writeStack(QStringLiteral("Book"), {QStringLiteral("b1") + kDel});
        h.writeStack(QStringLiteral("Books"), {});
        // Has to come before h.start(), because the list is read from this file while the window
        // starts.
        writeBytes(h.data() + QStringLiteral("Stacks.fvl"), stackBytes(lines));
        TForm1 &f = h.start();
        // Qt gives a widget the keyboard focus only in the active window; without this the focus
        // checks and the shortcuts sent to the lists would depend on the window system.
        QApplication::setActiveWindow(&f);
        return f;
    }
    // Enter in the stacks list, which has the focus as when the user types.
    void pressEnter()
    {
        h.form->TntListView2->setFocus();
        QTest::keyClick(h.form->TntListView2, Qt::Key_Return);
    }
    // Meant to be called before startWithList, as the lock test does, so that the settings are in
    // place when the window starts.
    void setGlobal(const QByteArray &ini) { writeBytes(h.data() + QStringLiteral("Global.cfg"), ini); }

    QStringList names() const
    {
        // Collects column 0 in display order, so comparing the result checks the order of the
        // entries as well as their names. Column 1 holds the comment and column 2 the count.
        QStringList out;
        for (int i = 0; i < h.form->TntListView2->topLevelItemCount(); ++i)
            out << h.form->TntListView2->topLevelItem(i)->text(0);
        return out;
    }
    QString selectedName() const
    {
        // Without a current item the result is an empty string, which differs from the name of any
        // real entry, so a lost selection shows up as a failed comparison.
        QTreeWidgetItem *item = h.form->TntListView2->currentItem();
        return item ? item->text(0) : QString();
    }
    void select(const QString &name)
    {
        // The lookup ignores case, so "home" selects "Home". An unknown name gives -1, for which
        // topLevelItem returns null, and setting a null item clears the selection instead of
        // choosing a wrong row.
        TForm1 &f = *h.form;
        f.TntListView2->setCurrentItem(f.TntListView2->topLevelItem(f.stacksListCommands->FindStackEntry(name)));
    }
    // Types name and comment into the stack window and presses Enter.
    static void fillIn(const QString &name, const QString &comment, QString *title = nullptr)
    {
        // Only registers the action, so it must be called before the command that opens the
        // window. Name and comment are captured by copy because the lambda runs after fillIn has
        // returned; title is a plain pointer, so the caller's string has to live until the window
        // has been handled.
        whenShown<TForm2>([=](TForm2 &w) {
            if (title)
                *title = w.windowTitle();
            // A null name leaves the edit as the window filled it, while an empty but non-null one
            // clears it.
            if (!name.isNull()) {
                w.TntEdit1->clear();
                // Typed key by key, so the edit handles it as user input; the comment below is
                // simply set.
                QTest::keyClicks(w.TntEdit1, name);
            }
            w.TnTEdit2->setText(comment);
            QTest::keyClick(w.TnTEdit2, Qt::Key_Return);
        });
    }
    bool fileExists(const QString &name) const { return QFile::exists(h.data() + name + QStringLiteral(".fvs")); }

    MainWindowHarness h;
};

} // namespace

// Covers three kinds of mismatch between list and folder: Gone has a line but no file and is
// dropped, the headline has no file either but stays, and Book has a file but no line and goes to
// the end.
TEST_F(StacksListTest, startDropsMissingStacks_keepsHeadlines_appendsUnlistedFiles)
{
    TForm1 &f = startWithList({line("Home#Start#2"), line("Gone#vanished#5"), line("--- Work ---#Projects#"),
                               line("Books#many#0")});
    // Book has a file but no line: it is appended
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Home"), QStringLiteral("--- Work ---"), QStringLiteral("Books"),
                                    QStringLiteral("Book")}));
    EXPECT_EQ(f.TntListView2->headerItem()->text(0), QStringLiteral("Stacks"));
    EXPECT_EQ(f.TntListView2->topLevelItem(1)->text(1), QStringLiteral("Projects"));
    EXPECT_EQ(selectedName(), QStringLiteral("Home"));

    // The list is written back on exit, so the file can be compared only after this call. The
    // dropped entry must be missing there too.
    h.exit();
    EXPECT_EQ(readBytes(h.data() + QStringLiteral("Stacks.fvl")),
              // the global alarm at start read Book: it has its count
              stackBytes({line("Home#Start#2"), line("--- Work ---#Projects#"), line("Books#many#0"), line("Book##1")}));
}

// The rows are Home 0, the headline 1, Book 2 and Books 3. Since "Book" is the beginning of
// "Books", a lookup by prefix would mix the two up, and "Boo" would find something instead of
// giving -1.
TEST_F(StacksListTest, findStackEntry_ignoresCase_andTellsBookFromBooks)
{
    TForm1 &f = startWithList();
    EXPECT_EQ(f.stacksListCommands->FindStackEntry(QStringLiteral("Book")), 2);
    EXPECT_EQ(f.stacksListCommands->FindStackEntry(QStringLiteral("Books")), 3);
    EXPECT_EQ(f.stacksListCommands->FindStackEntry(QStringLiteral("BOOKS")), 3);
    EXPECT_EQ(f.stacksListCommands->FindStackEntry(QStringLiteral("book")), 2);
    EXPECT_EQ(f.stacksListCommands->FindStackEntry(QStringLiteral("Boo")), -1);

    // opening each from the list opens its own stack
    select(QStringLiteral("Books"));
    pressEnter();
    EXPECT_EQ(f.stack.StackName, QStringLiteral("Books"));
    EXPECT_EQ(selectedName(), QStringLiteral("Books"));
    select(QStringLiteral("Book"));
    pressEnter();
    EXPECT_EQ(f.stack.StackName, QStringLiteral("Book"));
    // Compares the notes as well as the name, so a right name with the wrong file's content would
    // be noticed.
    EXPECT_EQ(h.titles(), QStringList{QStringLiteral("b1")});
}

// The typed "my notes!" loses its blank and gets a capital first letter, giving "Mynotes!"; the
// comment loses its outer blanks, as the list written at exit shows. Book is selected at row 2, so
// the new entry takes row 2 and Book moves to row 3.
TEST_F(StacksListTest, newStack_cleansTheName_andInsertsBeforeTheSelectedEntry)
{
    TForm1 &f = startWithList();
    select(QStringLiteral("Book"));
    QString title;
    fillIn(QStringLiteral("my notes!"), QStringLiteral("  Diary  "), &title);
    // The command returns after the window has been filled in and closed, so title and list can be
    // checked straight away.
    ASSERT_TRUE(f.trigger(QStringLiteral("miStkNeu")));
    EXPECT_EQ(title, QStringLiteral("Create a new stack"));
    EXPECT_EQ(names().mid(2, 2), (QStringList{QStringLiteral("Mynotes!"), QStringLiteral("Book")}));
    EXPECT_EQ(selectedName(), QStringLiteral("Mynotes!"));
    EXPECT_EQ(f.TntListView2->currentItem()->text(2), QStringLiteral("0"));
    // A new stack without notes is a file of just two bytes, the UTF-16 little-endian byte order
    // mark.
    EXPECT_EQ(h.stackOnDisk(QStringLiteral("Mynotes!")), QByteArray("\xFF\xFE", 2));
    EXPECT_EQ(h.panel(10), QStringLiteral(" ") + h.data());

    fillIn(QStringLiteral("--- Work ---"), QStringLiteral("Headline"));
    ASSERT_TRUE(f.trigger(QStringLiteral("miStkNeu")));
    // Blanks inside a headline go as well, so "--- Work ---" becomes "---Work---" and doesn't
    // clash with the existing headline. It goes in before "Mynotes!", which was selected at row 2,
    // and gets neither a count nor a file.
    EXPECT_EQ(names().at(2), QStringLiteral("---Work---"));
    EXPECT_EQ(f.TntListView2->topLevelItem(2)->text(2), QString());
    EXPECT_FALSE(fileExists(QStringLiteral("---Work---")));
    EXPECT_EQ(h.dialogs.shown.size(), 0);

    h.exit();
    EXPECT_EQ(readBytes(h.data() + QStringLiteral("Stacks.fvl")),
              stackBytes({line("Home#Start#2"), line("--- Work ---#Projects#"), line("---Work---#Headline#"),
                          line("Mynotes!#Diary#0"), line("Book#one#1"), line("Books#many#0")}));
}

// Typing "book" collides with Book.fvs because the name is cleaned before the file is looked up,
// which is why the message shows the capital letter. After the refusal the selection is on Home,
// the open stack, and no longer on Books.
TEST_F(StacksListTest, newStack_existingFileIsRefusedWithItsPath_cancelAndEmptyNameCreateNothing)
{
    TForm1 &f = startWithList();
    select(QStringLiteral("Books"));
    fillIn(QStringLiteral("book"), QStringLiteral("again"));
    ASSERT_TRUE(f.trigger(QStringLiteral("miStkNeu")));
    ASSERT_EQ(h.dialogs.shown.size(), 1);
    EXPECT_EQ(h.dialogs.lastKind(), kError);
    EXPECT_EQ(h.dialogs.lastText(), QStringLiteral("Stack  '") + h.data() + QStringLiteral("Book.fvs'  already exists !"));
    EXPECT_EQ(selectedName(), QStringLiteral("Home"));

    const QStringList before = names();
    // Types a usable name and then leaves with Escape, so only the cancelling can be the reason
    // that no stack appears.
    whenShown<TForm2>([](TForm2 &w) {
        QTest::keyClicks(w.TntEdit1, QStringLiteral("Other"));
        QTest::keyClick(w.TntEdit1, Qt::Key_Escape);
    });
    ASSERT_TRUE(f.trigger(QStringLiteral("miStkNeu")));
    // Cleaning removes each of these characters, which leaves an empty name; the command then ends
    // without a message, so the dialog count below stays at 1 from the earlier refusal.
    fillIn(QStringLiteral(" ?* "), QStringLiteral("nothing left"));
    ASSERT_TRUE(f.trigger(QStringLiteral("miStkNeu")));
    EXPECT_EQ(names(), before);
    EXPECT_FALSE(fileExists(QStringLiteral("Other")));
    EXPECT_EQ(h.dialogs.shown.size(), 1);
}

TEST_F(StacksListTest, newAndDelete_doNothingWhileATemporaryStackIsOpen)
{
    TForm1 &f = startWithList();
    // Lies outside the data folder, which makes it a temporary stack once it is opened through
    // "miPath".
    const QString temp = h.home() + QStringLiteral("Elsewhere.fvs");
    writeBytes(temp, stackBytes({QStringLiteral("x") + kDel}));
    h.dialogs.chooseFile(temp);
    ASSERT_TRUE(f.trigger(QStringLiteral("miPath")));
    ASSERT_EQ(f.stack.StackName, QStringLiteral("Elsewhere"));
    bool seen = false;
    // Closes the window if it does open after all, so a failure shows up in seen rather than as a
    // test waiting on a modal window.
    whenShown<TForm2>([](TForm2 &w) { w.reject(); }, &seen);
    f.trigger(QStringLiteral("miStkNeu"));
    // Gives a window that opens late the chance to appear before seen is checked.
    QApplication::processEvents();
    EXPECT_FALSE(seen);
    // Books has a file and isn't the open stack, so nothing but the temporary stack can prevent
    // its deletion.
    select(QStringLiteral("Books"));
    f.trigger(QStringLiteral("miStkDel"));
    EXPECT_TRUE(fileExists(QStringLiteral("Books")));
    EXPECT_EQ(h.dialogs.shown.size(), 0);
}

TEST_F(StacksListTest, edit_changesComments_andOnlyAHeadlineName)
{
    TForm1 &f = startWithList();
    select(QStringLiteral("Book"));
    QString title;
    bool nameLocked = false;
    // Capturing by reference works here because the locals live in the same function that triggers
    // the command, unlike in fillIn.
    whenShown<TForm2>([&](TForm2 &w) {
        title = w.windowTitle();
        nameLocked = w.TntEdit1->isReadOnly();
        EXPECT_EQ(w.TntEdit1->text(), QStringLiteral("Book"));
        EXPECT_EQ(w.TnTEdit2->text(), QStringLiteral("one"));
        w.TnTEdit2->setText(QStringLiteral("the first"));
        QTest::keyClick(w.TnTEdit2, Qt::Key_Return);
    });
    ASSERT_TRUE(f.trigger(QStringLiteral("miStkMut")));
    EXPECT_EQ(title, QStringLiteral("Edit stack"));
    EXPECT_TRUE(nameLocked);
    EXPECT_EQ(f.TntListView2->topLevelItem(2)->text(1), QStringLiteral("the first"));
    EXPECT_EQ(f.TntListView2->topLevelItem(2)->text(0), QStringLiteral("Book"));
    // afterwards the open stack's entry is selected again
    EXPECT_EQ(selectedName(), QStringLiteral("Home"));

    struct Case {
        QString typed;
        QString expected;
    };
    // The cases build on each other. The first renames the headline, and its blanks are kept,
    // unlike for a new entry. The second has no leading hyphens, so the name from the first case
    // stays, but the comment is still taken over.
    const Case cases[] = {{QStringLiteral("-- Private --"), QStringLiteral("-- Private --")},
                          {QStringLiteral("No longer a headline"), QStringLiteral("-- Private --")}};
    for (const Case &c : cases) {
        // Chosen by row rather than by name, because the first case changes the name.
        f.TntListView2->setCurrentItem(f.TntListView2->topLevelItem(1));
        fillIn(c.typed, QStringLiteral("People"));
        ASSERT_TRUE(f.trigger(QStringLiteral("miStkMut")));
        EXPECT_EQ(f.TntListView2->topLevelItem(1)->text(0), c.expected) << c.typed.toStdString();
        EXPECT_EQ(f.TntListView2->topLevelItem(1)->text(1), QStringLiteral("People"));
    }
    EXPECT_TRUE(fileExists(QStringLiteral("Book")));
}

TEST_F(StacksListTest, delete_refusesTheOpenStack_removesAnotherAfterYes)
{
    TForm1 &f = startWithList();
    // The lower-case name also shows that the message takes its spelling from the list, 'Home',
    // and not from the search.
    select(QStringLiteral("home"));
    ASSERT_TRUE(f.trigger(QStringLiteral("miStkDel")));
    EXPECT_EQ(h.dialogs.lastKind(), kError);
    EXPECT_EQ(h.dialogs.lastText(), QStringLiteral("Stack  'Home'  is open !"));
    EXPECT_TRUE(fileExists(QStringLiteral("Home")));

    select(QStringLiteral("Book"));
    // Answers have to be queued before the command that asks. "2" declines here and leaves the
    // file alone, "1" further down confirms.
    h.dialogs.answer(QStringLiteral("2"));
    ASSERT_TRUE(f.trigger(QStringLiteral("miStkDel")));
    EXPECT_EQ(h.dialogs.lastKind(), kConfirmation);
    EXPECT_EQ(h.dialogs.lastText(), QStringLiteral("Delete  'Book'  really ?"));
    EXPECT_TRUE(fileExists(QStringLiteral("Book")));

    h.dialogs.answer(QStringLiteral("1"));
    ASSERT_TRUE(f.trigger(QStringLiteral("miStkDel")));
    EXPECT_FALSE(fileExists(QStringLiteral("Book")));
    // Books must survive the deletion of Book, whose name is the beginning of its own.
    EXPECT_TRUE(fileExists(QStringLiteral("Books")));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Home"), QStringLiteral("--- Work ---"), QStringLiteral("Books")}));
    EXPECT_EQ(selectedName(), QStringLiteral("Home"));

    // a headline has no file
    select(QStringLiteral("--- Work ---"));
    h.dialogs.answer(QStringLiteral("1"));
    ASSERT_TRUE(f.trigger(QStringLiteral("miStkDel")));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Home"), QStringLiteral("Books")}));
}

TEST_F(StacksListTest, moveCommands_keepColumnsAndSelection_doNothingAtTheEnds)
{
    TForm1 &f = startWithList();
    struct Case {
        const char *select;
        const char *command;
        QStringList expected;
    };
    const QString H = QStringLiteral("Home"), W = QStringLiteral("--- Work ---"), B = QStringLiteral("Book"),
                  S = QStringLiteral("Books");
    // Each case starts from the order the previous one left, so their sequence matters. The first
    // four push an entry against its end and change nothing. Then Home goes down (W H B S) and to
    // the bottom (W B S H), Books to the top (S W B H), and Book up (S B W H).
    const Case cases[] = {
        {"Home", "miUp2", {H, W, B, S}},     {"Books", "miDown2", {H, W, B, S}}, {"Home", "miTop2", {H, W, B, S}},
        {"Books", "miBottom2", {H, W, B, S}}, {"Home", "miDown2", {W, H, B, S}}, {"Home", "miBottom2", {W, B, S, H}},
        {"Books", "miTop2", {S, W, B, H}},    {"Book", "miUp2", {S, B, W, H}},
    };
    for (const Case &c : cases) {
        select(QString::fromLatin1(c.select));
        ASSERT_TRUE(f.trigger(QString::fromLatin1(c.command)));
        EXPECT_EQ(names(), c.expected) << c.command;
        EXPECT_EQ(selectedName(), QString::fromLatin1(c.select)) << c.command;
    }
    // After all the moves the comment and count must still belong to Book, which has travelled
    // from row 2 to row 1.
    const int row = f.stacksListCommands->FindStackEntry(QStringLiteral("Book"));
    EXPECT_EQ(f.TntListView2->topLevelItem(row)->text(1), QStringLiteral("one"));
    EXPECT_EQ(f.TntListView2->topLevelItem(row)->text(2), QStringLiteral("1"));

    // the keys work in the stacks list
    f.TntListView2->setFocus();
    select(QStringLiteral("Home"));
    // Starting from S B W H, Alt+Home gives H S B W and Alt+Down then gives S H B W. The second
    // key needs no new selection because the selection moves along with the entry.
    QTest::keyClick(f.TntListView2, Qt::Key_Home, Qt::AltModifier);
    EXPECT_EQ(names().first(), QStringLiteral("Home"));
    QTest::keyClick(f.TntListView2, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(names().at(1), QStringLiteral("Home"));

    h.exit();
    QStringList stored;
    // Reads the list back from disk to show that the moved order is what gets stored.
    ReadStackFile(h.data() + QStringLiteral("Stacks.fvl"), stored);
    EXPECT_EQ(stored.first(), line("Books#many#0"));
    EXPECT_EQ(stored.at(1), line("Home#Start#2"));
}

TEST_F(StacksListTest, sort_usesTheLocaleOrder_headlinesIncluded)
{
    const QLocale before;
    // In German order "Ärger" stands with the A names and "beta" comes before "Book". Comparing by
    // character codes would put both after "Zebra".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    h.writeStack(QStringLiteral("beta"), {});
    h.writeStack(QStringLiteral("Ärger"), {});
    h.writeStack(QStringLiteral("Zebra"), {});
    TForm1 &f = startWithList({line("Zebra##"), line("beta##"), line("-- Head --##"), line("Ärger##"), line("Home##2")});
    ASSERT_TRUE(f.trigger(QStringLiteral("miSort2")));
    // The default locale applies to the whole process, so it is put back as soon as the sorting is
    // done.
    QLocale::setDefault(before);
    // Book and Books weren't in the given lines; they were appended at start and then sorted in
    // with the rest.
    EXPECT_EQ(names(), (QStringList{QStringLiteral("-- Head --"), QStringLiteral("Ärger"), QStringLiteral("beta"),
                                    QStringLiteral("Book"), QStringLiteral("Books"), QStringLiteral("Home"),
                                    QStringLiteral("Zebra")}));
    // later additions are not sorted
    select(QStringLiteral("Ärger"));
    fillIn(QStringLiteral("Aaa"), QString());
    ASSERT_TRUE(f.trigger(QStringLiteral("miStkNeu")));
    EXPECT_EQ(names().at(1), QStringLiteral("Aaa"));
    EXPECT_EQ(names().last(), QStringLiteral("Zebra"));
}

// Neither the new entry nor the move has reached Stacks.fvl when it is read again, so the four
// lines from the start come back. Fresh keeps its file but isn't listed, so a reload, unlike the
// start, doesn't append unlisted files.
TEST_F(StacksListTest, reload_readsTheFileAgain_losingChangesButKeepingFiles)
{
    TForm1 &f = startWithList();
    select(QStringLiteral("Book"));
    fillIn(QStringLiteral("Fresh"), QString());
    ASSERT_TRUE(f.trigger(QStringLiteral("miStkNeu")));
    select(QStringLiteral("Books"));
    ASSERT_TRUE(f.trigger(QStringLiteral("miTop2")));
    ASSERT_TRUE(f.trigger(QStringLiteral("miReload2")));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Home"), QStringLiteral("--- Work ---"), QStringLiteral("Book"),
                                    QStringLiteral("Books")}));
    EXPECT_EQ(f.TntListView2->topLevelItem(0)->text(2), QStringLiteral("2"));
    EXPECT_EQ(selectedName(), QStringLiteral("Home"));
    EXPECT_TRUE(fileExists(QStringLiteral("Fresh")));
}

TEST_F(StacksListTest, openingFromTheList_enterDoubleClickSingleClick_headlineDoesNothing)
{
    TForm1 &f = startWithList();
    f.stack.NoteLines[0] = QStringLiteral("changed") + kDel;
    // Changing NoteLines directly doesn't go through an edit command, so the stack is marked as
    // modified by hand; the later save depends on it.
    f.stackCommands->SetStackModified(true);

    // a headline opens nothing and saves nothing
    select(QStringLiteral("--- Work ---"));
    pressEnter();
    EXPECT_EQ(f.stack.StackName, QStringLiteral("Home"));
    EXPECT_EQ(h.panel(4), QStringLiteral("Modified"));

    // Enter saves the open stack first
    select(QStringLiteral("Book"));
    pressEnter();
    EXPECT_EQ(f.stack.StackName, QStringLiteral("Book"));
    EXPECT_EQ(h.stackOnDisk(QStringLiteral("Home")),
              stackBytes({QStringLiteral("changed") + kDel, QStringLiteral("h2") + kDel}));

    // a click opens only with "Single click"
    const auto click = [&](const QString &name) {
        // Item views take mouse events on their viewport, and visualItemRect gives its position in
        // the same coordinates, so the click lands in the middle of the entry.
        QTreeWidgetItem *item = f.TntListView2->topLevelItem(f.stacksListCommands->FindStackEntry(name));
        const QPoint at = f.TntListView2->visualItemRect(item).center();
        QTest::mouseClick(f.TntListView2->viewport(), Qt::LeftButton, {}, at);
    };
    click(QStringLiteral("Books"));
    EXPECT_EQ(f.stack.StackName, QStringLiteral("Book"));
    // Triggering toggles the option. It starts switched off, as the click before shows, and the
    // second trigger further down switches it off again.
    ASSERT_TRUE(f.trigger(QStringLiteral("sc2")));
    EXPECT_TRUE(f.action(QStringLiteral("sc2"))->isChecked());
    click(QStringLiteral("Books"));
    EXPECT_EQ(f.stack.StackName, QStringLiteral("Books"));

    ASSERT_TRUE(f.trigger(QStringLiteral("sc2")));
    // With the option off, a single click on Home leaves Books open and only the double click
    // opens Home.
    QTreeWidgetItem *home = f.TntListView2->topLevelItem(0);
    QTest::mouseClick(f.TntListView2->viewport(), Qt::LeftButton, {}, f.TntListView2->visualItemRect(home).center());
    EXPECT_EQ(f.stack.StackName, QStringLiteral("Books"));
    QTest::mouseDClick(f.TntListView2->viewport(), Qt::LeftButton, {}, f.TntListView2->visualItemRect(home).center());
    EXPECT_EQ(f.stack.StackName, QStringLiteral("Home"));
    EXPECT_FALSE(f.settings.flag(QStringLiteral("Window"), QStringLiteral("sc2")));
}

TEST_F(StacksListTest, openAndEsc_moveTheFocusBetweenTheLists)
{
    TForm1 &f = startWithList();
    f.activateWindow();
    select(QStringLiteral("Books"));
    // Moves the focus to the list without opening anything; the selected entry stays as it was.
    ASSERT_TRUE(f.trigger(QStringLiteral("miOpen")));
    EXPECT_TRUE(f.TntListView2->hasFocus());
    EXPECT_EQ(selectedName(), QStringLiteral("Books"));
    EXPECT_TRUE(f.TntListView2->currentItem()->isSelected());

    // Escape goes back to the notes and puts the selection on the open stack again. It must not
    // count as a request to end the program, which endRequests checks.
    QTest::keyClick(f.TntListView2, Qt::Key_Escape);
    EXPECT_EQ(selectedName(), QStringLiteral("Home"));
    EXPECT_TRUE(f.VST1->hasFocus());
    EXPECT_EQ(h.endRequests, 0);
}

// Opens Book first, so that there is another stack to leave and an edit to save on the way to
// Home.
TEST_F(StacksListTest, home_opensTheHomeStackAfterSaving)
{
    TForm1 &f = startWithList();
    select(QStringLiteral("Book"));
    pressEnter();
    ASSERT_EQ(f.stack.StackName, QStringLiteral("Book"));
    f.stack.NoteLines[0] = QStringLiteral("b1 edited") + kDel;
    f.stackCommands->SetStackModified(true);
    ASSERT_TRUE(f.trigger(QStringLiteral("ToolButton17")));
    EXPECT_EQ(f.stack.StackName, QStringLiteral("Home"));
    EXPECT_EQ(h.stackOnDisk(QStringLiteral("Book")), stackBytes({QStringLiteral("b1 edited") + kDel}));
    EXPECT_EQ(selectedName(), QStringLiteral("Home"));
}

TEST_F(StacksListTest, lockedStackByAnotherInstance_isRefusedWithNet2_openStackStaysOpen)
{
    setGlobal("[Global]\nnet=2\n");
    TForm1 &f = startWithList();
    ASSERT_EQ(f.stack.StackName, QStringLiteral("Home"));
    // the open stack carries our own lock
    EXPECT_TRUE(IsWriteProtected(h.data() + QStringLiteral("Home.fvs")));
    // Plays the part of another instance: the lock on Book doesn't come from opening it in this
    // window.
    SetFileLock(h.data() + QStringLiteral("Book.fvs"));

    select(QStringLiteral("Book"));
    pressEnter();
    EXPECT_EQ(h.dialogs.lastKind(), kError);
    EXPECT_EQ(h.dialogs.lastText(), QStringLiteral("Stack  'Book'  is locked by another user !\r\n\r\nTry again later ..."));
    EXPECT_EQ(f.stack.StackName, QStringLiteral("Home"));
    // The lock has to be checked before the open stack is given up, otherwise Home's notes would
    // be gone after the refusal.
    EXPECT_EQ(h.titles(), (QStringList{QStringLiteral("h1"), QStringLiteral("h2")}));

    // the open stack itself never counts as locked
    h.dialogs.clear();
    select(QStringLiteral("Home"));
    pressEnter();
    EXPECT_EQ(h.dialogs.shown.size(), 0);
    EXPECT_EQ(f.stack.StackName, QStringLiteral("Home"));

    // "Home" from another stack into a locked home stack
    select(QStringLiteral("Books"));
    pressEnter();
    ASSERT_EQ(f.stack.StackName, QStringLiteral("Books"));
    // Home is no longer the open stack, so the exception for the open one doesn't apply and the
    // lock counts.
    SetFileLock(h.data() + QStringLiteral("Home.fvs"));
    ASSERT_TRUE(f.trigger(QStringLiteral("miHome")));
    EXPECT_EQ(h.dialogs.lastText(), QStringLiteral("Stack  'Home'  is locked by another user !\r\n\r\nTry again later ..."));
    EXPECT_EQ(f.stack.StackName, QStringLiteral("Books"));
    // Both locks were set by the test itself, so it removes them itself.
    ClearFileLock(h.data() + QStringLiteral("Book.fvs"));
    ClearFileLock(h.data() + QStringLiteral("Home.fvs"));
}

TEST_F(StacksListTest, contextMenu_selectsTheFirstEntryWhenNoneIsSelected)
{
    TForm1 &f = startWithList();
    f.TntListView2->setCurrentItem(nullptr);
    ASSERT_EQ(f.TntListView2->currentItem(), nullptr);
    // Sends the signal that a right click would cause, with no entry selected beforehand.
    emit f.TntListView2->customContextMenuRequested(QPoint(1, 1));
    f.stacksListCommands->PopupMenu2->hide();
    EXPECT_EQ(selectedName(), QStringLiteral("Home"));
    const QStringList expected{QStringLiteral("miStkNeu"), QStringLiteral("miStkMut"), QStringLiteral("miStkDel"),
                               QStringLiteral("miTop2"), QStringLiteral("miUp2"), QStringLiteral("miDown2"),
                               QStringLiteral("miBottom2"), QStringLiteral("miSort2"), QStringLiteral("miReload2"),
                               QStringLiteral("sc2")};
    // Separators are left out, but the order of the commands is part of the comparison.
    QStringList shown;
    for (QAction *a : f.stacksListCommands->PopupMenu2->actions()) {
        if (!a->isSeparator())
            shown << a->objectName();
    }
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(f.action(QStringLiteral("miStkNeu"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Insert));
    EXPECT_EQ(f.action(QStringLiteral("miStkDel"))->shortcut(), QKeySequence(Qt::Key_Delete));
}

TEST_F(StacksListTest, countsFollowEveryReadAndSave_alsoForFileNamesWithABlankOrADot)
{
    QStringList eight;
    for (int i = 1; i <= 8; ++i)
        eight << QStringLiteral("n%1").arg(i) + kDel;
    // copied into the data folder: listed by their file names, without counts
    writeBytes(h.data() + QStringLiteral("My notes.fvs"), stackBytes(eight));
    // These two notes have no separator after the title; they must still be read and counted as
    // two.
    writeBytes(h.data() + QStringLiteral("a.b.fvs"), stackBytes({QStringLiteral("x"), QStringLiteral("y")}));
    TForm1 &f = startWithList({line("Home#Start#2"), line("Book#one#1")});
    // appended in the folder's order
    QStringList listed = names();
    // The folder's order isn't fixed, so the names are sorted for the comparison. This sort goes
    // by character code, which puts "a.b" behind all the capitalised names.
    listed.sort();
    ASSERT_EQ(listed, (QStringList{QStringLiteral("Book"), QStringLiteral("Books"), QStringLiteral("Home"),
                                   QStringLiteral("My notes"), QStringLiteral("a.b")}));
    // Looks the row up again on each call, so a count is found by name wherever the entry stands.
    const auto count = [&](const char *name) {
        return f.stacksListCommands->entryCount(f.stacksListCommands->FindStackEntry(QString::fromUtf8(name)));
    };
    // the global alarm at start has read every stack
    EXPECT_EQ(count("My notes"), QStringLiteral("8"));
    // Empties the count from the start, so the 8 expected after opening can come only from that
    // opening.
    f.stacksListCommands->setRowCount(f.stacksListCommands->FindStackEntry(QStringLiteral("My notes")), QString());

    // opened from the list: its own entry is selected and counted
    select(QStringLiteral("My notes"));
    pressEnter();
    EXPECT_EQ(h.titles().size(), 8);
    EXPECT_EQ(selectedName(), QStringLiteral("My notes"));
    EXPECT_EQ(count("My notes"), QStringLiteral("8"));
    EXPECT_EQ(count("Home"), QStringLiteral("2"));

    // saved: counted again
    f.VST1->setFocus();
    h.dialogs.answer(QStringLiteral("1")); // delete the note
    QTest::keyClick(f.VST1, Qt::Key_Delete);
    ASSERT_EQ(h.titles().size(), 7);
    f.trigger(QStringLiteral("miSave"));
    // The deleted note is the first one, n1, so the file must hold n2 to n8 and the count falls
    // from 8 to 7.
    EXPECT_EQ(readBytes(h.data() + QStringLiteral("My notes.fvs")), stackBytes(eight.mid(1)));
    EXPECT_EQ(count("My notes"), QStringLiteral("7"));

    // the open stack's entry can not be deleted, whatever its file is called
    h.dialogs.clear();
    select(QStringLiteral("My notes"));
    f.TntListView2->setFocus();
    QTest::keyClick(f.TntListView2, Qt::Key_Delete);
    EXPECT_EQ(h.dialogs.lastText(), QStringLiteral("Stack  'My notes'  is open !"));
    EXPECT_TRUE(QFile::exists(h.data() + QStringLiteral("My notes.fvs")));

    // Only the ".fvs" ending is cut from the file name, so the dot inside "a.b" stays part of the
    // stack's name.
    select(QStringLiteral("a.b"));
    pressEnter();
    EXPECT_EQ(h.titles(), (QStringList{QStringLiteral("x"), QStringLiteral("y")}));
    EXPECT_EQ(count("a.b"), QStringLiteral("2"));

    // a global search reads every stack: the counts follow the files
    h.writeStack(QStringLiteral("Book"), {QStringLiteral("b1"), QStringLiteral("b2"), QStringLiteral("b3")});
    f.TnTComboBox1->setEditText(QStringLiteral("b"));
    f.trigger(QStringLiteral("ToolButton8"));
    EXPECT_EQ(count("Book"), QStringLiteral("3"));
    EXPECT_EQ(count("Home"), QStringLiteral("2"));
}
