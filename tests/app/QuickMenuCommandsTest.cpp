// The menus "Links", "Filters", "Macros" and "User" through the real main
// window: their list files read at start and written at the end, searches added
// to them, the quick filter's narrowing, macros handed to the key sender and
// user entries started with argument lists.
#include "lists/ListFile.h"
#include "lists/ui/TForm7.h"
#include "notes/ui/QuickMenuCommands.h"
#include "support/MainWindowHarness.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;
using namespace Qt::StringLiterals;

// Readable QString values in failure messages.
static void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }

namespace {

// The tests write list files and a stack to disk, start the main window on them, act by key press
// or menu action, and compare titles, menu items, recorded launches or file bytes. List files have
// to exist before start(), because the menus are built while the window starts. A dialog answer is
// queued, and an EditorWatch created, before the key that opens the dialog or editor, since that
// key click returns only after it has closed. A test that checks saving calls exit() on the
// harness first and then reads the file.
const QString kDel = QString(QChar(0x7F));
// The broken bar divides a stored search into its parts: the stack name comes first, then the
// terms, so home, bar, red means the term red in the stack Home.
const QString kLnk = u"\u00A6"_s;
// The expected lists rest on how these notes overlap: red is in notes 0, 1 and 3, blue in 0, 1 and
// 2, red with green in 0 and 3, and all three words only in note 0. The last note shares no word
// with the others. Changing a note changes the results of several tests.
const QStringList kNotes{u"blue red green"_s + kDel, u"blue red"_s + kDel, u"blue"_s + kDel,
                         u"red green"_s + kDel, u"apple"_s + kDel};

// Acts on the next list editor that opens, inside its own event loop, and
// closes it when the act left it open, so that a test never hangs.
class EditorWatch final : public QObject {
public:
    // The filter sits on the application because the editor does not exist yet when the watch is
    // made; it is created later, inside the command under test.
    explicit EditorWatch(std::function<void(TForm7 &)> act) : m_act(std::move(act)) { qApp->installEventFilter(this); }
    ~EditorWatch() override { qApp->removeEventFilter(this); }
    // Serves twice: it limits the act to the first editor shown, and it lets a test prove that an
    // editor opened at all.
    bool seen = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<TForm7 *>(watched);
        if (!window || event->type() != QEvent::Show || seen)
            return false;
        seen = true;
        // The zero timer delays the act until the Show event is finished and the editor's own loop
        // is running. With this as context the call is dropped if the watch is gone, and the
        // QPointer turns null if the form is deleted first.
        QTimer::singleShot(0, this, [this, form = QPointer<TForm7>(window)] {
            if (!form)
                return;
            QApplication::setActiveWindow(form);
            form->textArea()->setFocus();
            m_act(*form);
            // Tested again because the act may have closed or even deleted the form, as the tests
            // that press Escape or call reject() do.
            if (form && form->isVisible())
                form->done(0);
        });
        return false;
    }

private:
    std::function<void(TForm7 &)> m_act;
};

class QuickMenuCommandsTest : public ::testing::Test {
protected:
    void SetUp() override { h.notFirstRun(); }
    // Writes the five notes as the stack Home and goes through restart(), so the first start and
    // later ones take the same path.
    TForm1 &start()
    {
        h.writeStack(u"Home"_s, kNotes);
        return restart();
    }
    // The program starts again on the same folders.
    TForm1 &restart()
    {
        // Stops a window that may still run, then starts a new one without writing the stack
        // again, so the new window reads what the last exit left on disk. Use the returned
        // reference from here on, not the one from the earlier start.
        h.stop();
        TForm1 &f = h.start();
        f.activateWindow();
        // Activation has to be processed before the focus is set, because a widget reports the
        // focus only while its window is active.
        QApplication::processEvents();
        f.VST1->setFocus();
        return f;
    }
    void search(TForm1 &f, const QString &text)
    {
        // Emptied first, since the key clicks would otherwise add to the text already in the
        // field. Typing and Return take the same way as a user's input instead of calling the
        // search directly.
        f.TntComboBox2->setEditText(QString());
        f.TntComboBox2->setFocus();
        QTest::keyClicks(f.TntComboBox2->lineEdit(), text);
        QTest::keyClick(f.TntComboBox2->lineEdit(), Qt::Key_Return);
    }
    // Looks the menu up by object name, not by its visible title, and gives null for an unknown
    // name. items() and item() use the result unchecked, so pass them a name that exists.
    QMenu *menu(const char *name) const { return h.form->menuBar()->findChild<QMenu *>(QString::fromLatin1(name)); }
    // The menu as the user sees it: "-" a separator, "Group>" a submenu with its items indented.
    QStringList items(const QMenu *m, const QString &indent = QString()) const
    {
        // Walks depth first in menu order, adding two blanks for each level: a submenu Work with
        // Mail and Web gives "Work>", "  Mail", "  Web". One comparison thus covers order, nesting
        // and separators.
        QStringList out;
        for (QAction *a : m->actions()) {
            if (a->isSeparator())
                out << indent + u"-"_s;
            else if (a->menu())
                out << indent + a->text() + u">"_s << items(a->menu(), indent + u"  "_s);
            else
                out << indent + a->text();
        }
        return out;
    }
    QAction *item(const char *menuName, const QString &text) const
    {
        const QMenu *m = menu(menuName);
        // Works as a queue, so the search goes level by level: an item of the menu itself is found
        // before one of the same text in a submenu. Submenu titles are never returned, only their
        // items.
        QList<const QMenu *> menus{m};
        while (!menus.isEmpty()) {
            const QMenu *current = menus.takeFirst();
            for (QAction *a : current->actions()) {
                if (a->menu())
                    menus << a->menu();
                else if (a->text() == text)
                    return a;
            }
        }
        // Marks the test as failed but lets it run on; choose() then triggers nothing because of
        // the null.
        ADD_FAILURE() << "no item " << text.toStdString() << " in " << menuName;
        return nullptr;
    }
    void choose(const char *menuName, const QString &text)
    {
        if (QAction *a = item(menuName, text))
            a->trigger();
        QApplication::processEvents();
    }
    // The tests write link and filter lists with this and the macro, user and OpenWith lists with
    // writeAnsi(). The name is joined directly to home(), which therefore has to end with a slash.
    void writeUnicode(const QString &name, const QStringList &lines) { WriteUnicodeList(h.home() + name, lines); }
    void writeAnsi(const QString &name, const QStringList &lines) { WriteAnsiList(h.home() + name, lines); }
    void makeProgram(const QString &path)
    {
        writeBytes(path, "#!/bin/sh\n");
        // Adds the execute bits to the permissions the new file already has, so that it counts as
        // a program and not just as a file of that name.
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeUser);
    }
    MainWindowHarness h;
};

} // namespace

TEST_F(QuickMenuCommandsTest, quickLinkAnsweredNo_isWrittenAtExit_andInTheLinksMenuAfterARestart)
{
    TForm1 &f = start();
    search(f, u"red"_s);
    ASSERT_EQ(h.titles(), (QStringList{u"blue red green"_s, u"blue red"_s, u"red green"_s}));
    f.VST1->setFocus();
    // Answer 2 declines the question "Edit now ?", so the new link stays in memory until exit.
    // Answer 1, used further down, accepts it.
    h.dialogs.answer(u"2"_s);
    QTest::keyClick(f.VST1, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(h.dialogs.lastText(), u"Search added to the links !\r\n\r\nEdit now ?"_s);
    h.exit();
    EXPECT_EQ(readBytes(h.home() + u"LinkMenu.fvl"_s), stackBytes({u"\\\\home"_s + kLnk + u"red"_s}));

    TForm1 &g = restart();
    EXPECT_TRUE(menu("QuickLinks")->menuAction()->isEnabled());
    // The stored line has no caption, so the whole search text becomes the menu text.
    EXPECT_EQ(items(menu("QuickLinks")), QStringList{u"\\\\home"_s + kLnk + u"red"_s});
    // the stored search runs as a click on the link would
    choose("QuickLinks", u"\\\\home"_s + kLnk + u"red"_s);
    EXPECT_EQ(h.titles(), (QStringList{u"blue red green"_s, u"blue red"_s, u"red green"_s}));
    EXPECT_TRUE(g.filter.filterOn);
}

TEST_F(QuickMenuCommandsTest, listFilesOfTheProgramFolder_buildTheMenusAtStart)
{
    // The comment, the empty line and the line of blanks give no item. A tilde separates the
    // levels: "Work~Mail~" and a target make the item Mail in the submenu Work, and the next Work
    // entry joins the same submenu. An entry without a tilde is its own caption.
    writeUnicode(u"LinkMenu.fvl"_s, {u"; my links"_s, u""_s, u"   "_s, u"Work~Mail~mailto:me@example.org"_s,
                                     u"Work~Web~www.example.org"_s, u"-"_s, u"Blue notes~\\\\home\u00A6blue"_s,
                                     u"www.example.com"_s});
    writeUnicode(u"FilterMenu.fvl"_s, {u"Colours~red\u00A6green"_s});
    writeAnsi(u"UserMenu.fvl"_s, {u"Editor~/bin/true"_s});
    TForm1 &f = start();
    EXPECT_EQ(items(menu("QuickLinks")), (QStringList{u"Work>"_s, u"  Mail"_s, u"  Web"_s, u"-"_s,
                                                      u"Blue notes"_s, u"www.example.com"_s}));
    EXPECT_EQ(items(menu("QuickFilters")), QStringList{u"Colours"_s});
    EXPECT_EQ(items(menu("UserMenu")), QStringList{u"Editor"_s});
    // no macro list and no key sender: disabled
    EXPECT_FALSE(menu("MacroMenu")->menuAction()->isEnabled());
    for (const char *name : {"QuickLinks", "QuickFilters", "UserMenu"})
        EXPECT_TRUE(menu(name)->menuAction()->isEnabled()) << name;

    choose("QuickLinks", u"Web"_s);
    EXPECT_EQ(h.platform.opened, QStringList{u"http://www.example.org"_s});
    choose("QuickLinks", u"Blue notes"_s);
    EXPECT_EQ(h.titles(), (QStringList{u"blue red green"_s, u"blue red"_s, u"blue"_s}));
    EXPECT_EQ(f.stack.StackName, u"Home"_s);

    // nothing is rewritten at the end: the lists were not changed
    const QByteArray links = readBytes(h.home() + u"LinkMenu.fvl"_s);
    // Comparing the bytes also shows that the comment and the blank lines survive, which a list
    // written anew from the menu would lose.
    h.exit();
    EXPECT_EQ(readBytes(h.home() + u"LinkMenu.fvl"_s), links);
}

TEST_F(QuickMenuCommandsTest, missingListFiles_leaveTheirMenusDisabled)
{
    start();
    for (const char *name : {"QuickLinks", "QuickFilters", "MacroMenu", "UserMenu"}) {
        // Stops the test on a null menu, since the next line would use it.
        ASSERT_NE(menu(name), nullptr) << name;
        EXPECT_FALSE(menu(name)->menuAction()->isEnabled()) << name;
    }
}

TEST_F(QuickMenuCommandsTest, quickFilter_narrowsTheSearchFilter_andWidensItAgain)
{
    // the user searches without the link delimiter; the quick filter needs it for a moment
    h.notFirstRun(u"[View]\nalk=0\n"_s);
    writeUnicode(u"FilterMenu.fvl"_s, {u"Colours~red\u00A6green"_s});
    TForm1 &f = start();
    search(f, u"blue"_s);
    ASSERT_EQ(h.titles(), (QStringList{u"blue red green"_s, u"blue red"_s, u"blue"_s}));
    f.VST1->setFocus();
    choose("QuickFilters", u"Colours"_s);
    EXPECT_EQ(h.titles(), QStringList{u"blue red green"_s});
    // The terms of the quick filter are put after the one already searched, and a note needs all
    // three, which leaves only note 0. Choosing the same filter again takes just these two away
    // and keeps blue.
    EXPECT_EQ(f.filter.SearchTerms, (QStringList{u"blue"_s, u"red"_s, u"green"_s}));
    choose("QuickFilters", u"Colours"_s);
    EXPECT_EQ(h.titles(), (QStringList{u"blue red green"_s, u"blue red"_s, u"blue"_s}));
    EXPECT_EQ(f.filter.SearchTerms, QStringList{u"blue"_s});
    // the view option is the user's again
    EXPECT_FALSE(f.action(u"miLinkDel"_s)->isChecked());

    // without a search filter the terms search the stack
    f.trigger(u"miFilter"_s);
    ASSERT_FALSE(f.filter.filterOn);
    choose("QuickFilters", u"Colours"_s);
    // Red and green now stand alone, so note 3, which has no blue, appears as well.
    EXPECT_EQ(h.titles(), (QStringList{u"blue red green"_s, u"red green"_s}));
}

TEST_F(QuickMenuCommandsTest, temporaryFilter_isGoneAfterARestart_captionedOnesStay)
{
    writeUnicode(u"FilterMenu.fvl"_s, {u"; kept"_s, u"Colours~red\u00A6green"_s});
    TForm1 &f = start();
    search(f, u"apple"_s);
    f.VST1->setFocus();
    h.dialogs.answer(u"2"_s);
    QTest::keyClick(f.VST1, Qt::Key_F, Qt::ControlModifier);
    // The search has no caption and shows its own text in the menu at once, before anything is
    // written.
    EXPECT_EQ(items(menu("QuickFilters")), (QStringList{u"Colours"_s, u"apple"_s}));
    h.exit();
    // Only the entry without a caption is left out at exit; the comment and the captioned filter
    // are written back.
    EXPECT_EQ(readBytes(h.home() + u"FilterMenu.fvl"_s), stackBytes({u"; kept"_s, u"Colours~red\u00A6green"_s}));
    restart();
    EXPECT_EQ(items(menu("QuickFilters")), QStringList{u"Colours"_s});
}

TEST_F(QuickMenuCommandsTest, temporaryLinks_onlyTemporaryEntries_theFileIsDeleted)
{
    // With this setting links without a caption are dropped at exit too. That covers both the
    // entry from the file and the added one, so nothing is left to write. Without it, as in the
    // first test, such a link is saved.
    h.notFirstRun(u"[Local]\ntql=1\n"_s);
    writeUnicode(u"LinkMenu.fvl"_s, {u"www.example.org"_s});
    TForm1 &f = start();
    search(f, u"apple"_s);
    f.VST1->setFocus();
    h.dialogs.answer(u"2"_s);
    QTest::keyClick(f.VST1, Qt::Key_L, Qt::ControlModifier);
    h.exit();
    EXPECT_FALSE(QFile::exists(h.home() + u"LinkMenu.fvl"_s));
}

TEST_F(QuickMenuCommandsTest, editNowYes_opensTheListEditorOnTheListWithTheNewEntry)
{
    writeUnicode(u"LinkMenu.fvl"_s, {u"Site~www.example.org"_s});
    TForm1 &f = start();
    search(f, u"apple"_s);
    f.VST1->setFocus();
    h.dialogs.answer(u"1"_s);
    QString title;
    QString text;
    EditorWatch watch([&](TForm7 &w) {
        title = w.windowTitle();
        text = w.textArea()->toPlainText();
        // the user gives the search a caption
        QTextCursor end = w.textArea()->textCursor();
        // The new entry is the last line, so going to the end and pressing Home puts the caption
        // right before it.
        end.movePosition(QTextCursor::End);
        w.textArea()->setTextCursor(end);
        QTest::keyClick(w.textArea(), Qt::Key_Home);
        QTest::keyClicks(w.textArea(), u"Apples~"_s);
        // A second answer, for the question that Escape raises about the changed text; the first
        // was used up by "Edit now ?".
        h.dialogs.answer(u"1"_s);
        QTest::keyClick(w.textArea(), Qt::Key_Escape);
    });
    QTest::keyClick(f.VST1, Qt::Key_L, Qt::ControlModifier);
    EXPECT_TRUE(watch.seen);
    EXPECT_TRUE(title.startsWith(u"Links - Exit with Esc / Ctrl+W/H"_s)) << title.toStdString();
    EXPECT_EQ(text, u"Site~www.example.org\n\\\\home"_s + kLnk + u"apple"_s);
    // the menu is built again from the edited file
    EXPECT_EQ(items(menu("QuickLinks")), (QStringList{u"Site"_s, u"Apples"_s}));
    // The editor has already written the list, so the flag must be down, and the file after exit
    // still has to hold the edited lines.
    EXPECT_FALSE(f.quickMenuCommands->quickLinksChanged);
    h.exit();
    EXPECT_EQ(readBytes(h.home() + u"LinkMenu.fvl"_s),
              stackBytes({u"Site~www.example.org"_s, u"Apples~\\\\home"_s + kLnk + u"apple"_s}));
}

TEST_F(QuickMenuCommandsTest, macro_startsTheKeySenderWithTheKeysAsArguments)
{
    // The quote, blank, quote inside the entry divides it into two arguments, "Hello{ENTER}" and
    // "Key Recorder"; the blank within the second one does not split it.
    writeAnsi(u"MacroMenu.fvl"_s, {u"Greeting~Hello{ENTER}\" \"Key Recorder"_s, u"Tools~Date~^d"_s});
    // the key sender is missing at start: the menu stays disabled
    TForm1 &f = start();
    EXPECT_FALSE(menu("MacroMenu")->menuAction()->isEnabled());

    const QString typomat = h.home() + u"typomat"_s;
    makeProgram(typomat);
    f.quickMenuCommands->typomatProgram = typomat;
    // the macro list is looked at again when its editor closes
    EditorWatch watch([](TForm7 &w) { w.reject(); });
    QTest::keyClick(&f, Qt::Key_M, Qt::ShiftModifier | Qt::AltModifier);
    ASSERT_TRUE(watch.seen);
    EXPECT_TRUE(menu("MacroMenu")->menuAction()->isEnabled());
    EXPECT_EQ(items(menu("MacroMenu")), (QStringList{u"Greeting"_s, u"Tools>"_s, u"  Date"_s}));
    choose("MacroMenu", u"Greeting"_s);
    ASSERT_EQ(h.platform.started.size(), 1);
    EXPECT_EQ(h.platform.started.at(0).program, typomat);
    // By convention "--" ends the options, so keys that begin with a dash are not taken for one.
    EXPECT_EQ(h.platform.started.at(0).arguments, (QStringList{u"--"_s, u"Hello{ENTER}"_s, u"Key Recorder"_s}));

    // the key sender went away since the menu was built
    QFile::remove(typomat);
    // The item is still in the menu, so the program is looked for again at the moment of choosing.
    // A message appears and the number of starts stays at 1.
    choose("MacroMenu", u"Date"_s);
    EXPECT_EQ(h.dialogs.lastText(), u"'Typomat.exe'  not found !"_s);
    EXPECT_EQ(h.dialogs.lastKind(), 2);
    EXPECT_EQ(h.platform.started.size(), 1);
}

TEST_F(QuickMenuCommandsTest, userEntries_startProgramsAndOpenFiles_withArgumentLists)
{
    makeProgram(h.home() + u"viewer"_s);
    writeBytes(h.home() + u"todo.txt"_s, "todo");
    writeBytes(h.home() + u"plan.odt"_s, "plan");
    // Files ending in txt go to this program. The path is relative to a folder below home(), as
    // the expected result is viewer in home() itself.
    writeAnsi(u"OpenWith.fvl"_s, {u"txt|../viewer"_s});
    writeAnsi(u"UserMenu.fvl"_s,
              {u"Echo~/bin/echo hello; rm -rf x $(touch y) `id` \"two words\""_s, u"Todo~todo.txt"_s,
               u"Plan~plan.odt"_s, u"Odd~-rf plan.odt"_s});
    TForm1 &f = start();
    const QString home = h.home();
    choose("UserMenu", u"Echo"_s);
    choose("UserMenu", u"Todo"_s);
    ASSERT_EQ(h.platform.started.size(), 2);
    EXPECT_EQ(h.platform.started.at(0).program, u"/bin/echo"_s);
    // The entry is split at blanks, with quotes holding "two words" together and then removed.
    // Semicolon, dollar sign and backquotes arrive as plain characters because no shell reads the
    // line.
    EXPECT_EQ(h.platform.started.at(0).arguments,
              (QStringList{u"hello;"_s, u"rm"_s, u"-rf"_s, u"x"_s, u"$(touch"_s, u"y)"_s, u"`id`"_s, u"two words"_s}));
    EXPECT_EQ(h.platform.started.at(1).program, home + u"viewer"_s);
    EXPECT_EQ(h.platform.started.at(1).arguments, QStringList{home + u"todo.txt"_s});
    choose("UserMenu", u"Plan"_s);
    choose("UserMenu", u"Odd"_s);
    // No program is set for odt, so the file is opened instead of started. The Odd entry is taken
    // whole as one file name, and with the folder in front it no longer begins with a dash.
    EXPECT_EQ(h.platform.opened, (QStringList{home + u"plan.odt"_s, home + u"-rf plan.odt"_s}));
    EXPECT_EQ(h.platform.started.size(), 2);
    EXPECT_TRUE(f.VST1->hasFocus());
}

TEST_F(QuickMenuCommandsTest, userMenu_isBuiltAgainAfterItsListWasEdited)
{
    TForm1 &f = start();
    EXPECT_FALSE(menu("UserMenu")->menuAction()->isEnabled());
    EditorWatch watch([&](TForm7 &w) {
        QTest::keyClicks(w.textArea(), u"Files~%files%"_s);
        h.dialogs.answer(u"1"_s);
        QTest::keyClick(w.textArea(), Qt::Key_Escape);
    });
    QTest::keyClick(&f, Qt::Key_U, Qt::ShiftModifier | Qt::AltModifier);
    ASSERT_TRUE(watch.seen);
    EXPECT_TRUE(menu("UserMenu")->menuAction()->isEnabled());
    EXPECT_EQ(items(menu("UserMenu")), QStringList{u"Files"_s});
    choose("UserMenu", u"Files"_s);
    // The placeholder becomes the Files folder below home(), with its closing slash.
    EXPECT_EQ(h.platform.opened, QStringList{h.home() + u"Files/"_s});
}

TEST_F(QuickMenuCommandsTest, linkEntryWithShellCharacters_startsNothingUnexpected)
{
    writeUnicode(u"LinkMenu.fvl"_s, {u"Bad~file:$(touch°pwned);°rm°-rf°x"_s, u"Dash~-x"_s});
    start();
    choose("QuickLinks", u"Bad"_s);
    choose("QuickLinks", u"Dash"_s);
    EXPECT_TRUE(h.platform.started.isEmpty());
    // Holds for an empty list too: an entry may open nothing, but what it opens has to be an
    // absolute path.
    for (const QString &opened : std::as_const(h.platform.opened))
        EXPECT_TRUE(opened.startsWith(u'/')) << opened.toStdString();
    EXPECT_FALSE(QFile::exists(h.home() + u"pwned"_s));
}

TEST_F(QuickMenuCommandsTest, userEntryNamingAReplaceFile_appliesItToTheEditedNote)
{
    writeBytes(h.data() + u"Colours.rpl"_s, stackBytes({u"red|RED"_s}));
    writeAnsi(u"UserMenu.fvl"_s, {u"Shout~%data%Colours.rpl"_s});
    TForm1 &f = start();
    // The replacement works on the note being edited, so the check of note 0 below means something
    // only if that is the one.
    ASSERT_EQ(f.editor.EditedNote, 0);
    choose("UserMenu", u"Shout"_s);
    EXPECT_EQ(f.stack.NoteLines.at(0), u"blue RED green"_s + kDel);
    EXPECT_TRUE(h.platform.started.isEmpty());
    EXPECT_TRUE(h.platform.opened.isEmpty());
}

TEST_F(QuickMenuCommandsTest, quickFilterWhileTheGlobalFieldHasTheFocus_searchesAllStacks)
{
    writeUnicode(u"FilterMenu.fvl"_s, {u"Colours~red\u00A6green"_s});
    // One note here has both words and one only red, so the expected count is 1; in Home notes 0
    // and 3 match, which gives 2.
    h.writeStack(u"Other"_s, {u"green red"_s + kDel, u"red"_s + kDel});
    TForm1 &f = start();
    f.TnTComboBox1->setFocus();
    ASSERT_TRUE(f.TnTComboBox1->hasFocus());
    choose("QuickFilters", u"Colours"_s);
    QStringList rows;
    // Each row becomes stack name, bar, number of hits, such as "Home|2". The checks use
    // contains(), so the order of the rows does not matter.
    for (int i = 0; i < f.TntListView4->topLevelItemCount(); ++i)
        rows << f.TntListView4->topLevelItem(i)->text(0) + u'|' + f.TntListView4->topLevelItem(i)->text(1);
    EXPECT_TRUE(rows.contains(u"Home|2"_s)) << rows.join(u", "_s).toStdString();
    EXPECT_TRUE(rows.contains(u"Other|1"_s)) << rows.join(u", "_s).toStdString();
    // the open stack's list is not filtered
    EXPECT_EQ(h.titles().size(), kNotes.size());
}
