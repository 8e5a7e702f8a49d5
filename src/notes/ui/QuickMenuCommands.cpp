/*
 * Fills four menus from list files and carries out the item the user picks. The lines of a file
 * are read into a list, laid out by QuickMenuLayout and turned into actions that hold only the
 * index of their line, and a click looks that line up again in the list. List and menu therefore
 * have to be emptied and filled together, which the build methods do. Searches added at run time
 * live in the list in memory, marked as changed, until the list is written. Signals of the list
 * editor start the writing before an edit and the rebuilding after it.
 */
#include "notes/ui/QuickMenuCommands.h"

#include "dialogs/ui/ShowDialog.h"
#include "links/UserMenuStart.h"
#include "lists/ListFile.h"
#include "lists/ui/ListEditorCommands.h"
#include "notes/FilterEngine.h"
#include "platform/Platform.h"
#include "workbench/Workbench.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListView>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace folivo {

namespace {
const QString kAddedToLinks = u"Search added to the links !\r\n\r\nEdit now ?"_s;
const QString kAddedToFilters = u"Search added to the filters !\r\n\r\nEdit now ?"_s;
const QString kLocal = u"Local"_s;
} // namespace

QuickMenuCommands::QuickMenuCommands(Workbench &workbench, ListEditorCommands &listEditor)
    : f(workbench), m_listEditor(listEditor)
{
    // applicationDirPath() ends without a separator, so the slash belongs to the appended name.
    typomatProgram = QCoreApplication::applicationDirPath() + u"/typomat"_s;
    editQuickList = [this](bool links) {
        if (links)
            m_listEditor.EditQuickLinks1Click();
        else
            m_listEditor.EditQuickFilters1Click();
    };
    // Additions still in memory go to the file when the editor opens. buildQuickList() rereads the
    // file after the edit and clears the list, so an entry not written by then would be lost.
    connect(&listEditor, &ListEditorCommands::quickListOpening, this, &QuickMenuCommands::writeChangedList);
    connect(&listEditor, &ListEditorCommands::quickListEdited, this, &QuickMenuCommands::buildQuickList);
    connect(&listEditor, &ListEditorCommands::macrosEdited, this, &QuickMenuCommands::BuildMacroMenu);
    connect(&listEditor, &ListEditorCommands::userMenuEdited, this, &QuickMenuCommands::BuildUserMenu);
}

// The file name is appended directly, so listFolder() has to return a folder that ends with a
// separator; the same holds for the three below.
QString QuickMenuCommands::linksFile() const { return f.settings.listFolder(u"lim"_s) + u"LinkMenu.fvl"_s; }
QString QuickMenuCommands::filtersFile() const { return f.settings.listFolder(u"fim"_s) + u"FilterMenu.fvl"_s; }
QString QuickMenuCommands::macrosFile() const { return f.settings.listFolder(u"mam"_s) + u"MacroMenu.fvl"_s; }
QString QuickMenuCommands::userMenuFile() const { return f.settings.listFolder(u"usm"_s) + u"UserMenu.fvl"_s; }

QMenu *QuickMenuCommands::menu(const char *name) const
{
    // Looks the menu up by object name among all descendants of the menu bar. The result is null
    // when there is no such menu, which the callers check before they use it.
    return f.menuBar()->findChild<QMenu *>(QString::fromLatin1(name));
}

QMenu *QuickMenuCommands::menu(bool links) const { return menu(links ? "QuickLinks" : "QuickFilters"); }

// ---------------------------------------------------------------- building

void QuickMenuCommands::addItems(QMenu *into, const QList<QuickMenuItem> &items,
                                 void (QuickMenuCommands::*click)(int))
{
    // Groups recurse into their submenu with the same click method. The positions of their
    // children still count lines of the one flat list, so an entry deep in a group needs no path,
    // only its index.
    for (const QuickMenuItem &item : items) {
        switch (item.kind) {
        case QuickMenuItem::Kind::Separator:
            into->addSeparator();
            break;
        case QuickMenuItem::Kind::Entry: {
            QAction *a = into->addAction(item.caption);
            // Copied because the item is gone when the action is triggered.
            const int position = item.position;
            connect(a, &QAction::triggered, this, [this, click, position] { (this->*click)(position); });
            break;
        }
        case QuickMenuItem::Kind::Group:
            addItems(into->addMenu(item.caption), QList<QuickMenuItem>(item.children.begin(), item.children.end()), click);
            break;
        }
    }
}

void QuickMenuCommands::fillMenu(QMenu *into, const QStringList &lines, void (QuickMenuCommands::*click)(int))
{
    if (!into)
        return;
    into->clear();
    addItems(into, QuickMenuLayout(lines), click);
    // The build methods disable the menu before they read the file, so only a successful read gets
    // here and a missing or unreadable file leaves the menu greyed out.
    into->menuAction()->setEnabled(true);
}

void QuickMenuCommands::loadMenus()
{
    BuildUserMenu();
    BuildMacroMenu();
    BuildLinksMenu();
    BuildFiltersMenu();
}

void QuickMenuCommands::BuildUserMenu()
{
    QMenu *user = menu("UserMenu");
    // List and menu are emptied before the file is looked for, so that no old item can point into
    // the new lines or past their end.
    userEntries.clear();
    if (user) {
        user->clear();
        user->menuAction()->setEnabled(false);
    }
    const QString path = userMenuFile();
    if (!QFileInfo::exists(path))
        return;
    QString error;
    if (!ReadAnsiList(path, userEntries, &error)) {
        ShowDialog(kError, error);
        return;
    }
    fillMenu(user, userEntries, &QuickMenuCommands::UserClick);
}

void QuickMenuCommands::BuildMacroMenu()
{
    QMenu *macroMenu = menu("MacroMenu");
    macros.clear();
    if (macroMenu) {
        macroMenu->clear();
        macroMenu->menuAction()->setEnabled(false);
    }
    const QString path = macrosFile();
    // Without the key sender the macros could not be played, so the list stays empty and the menu
    // disabled, with no message.
    if (!QFileInfo(typomatProgram).isFile() || !QFileInfo::exists(path))
        return;
    QString error;
    if (!ReadAnsiList(path, macros, &error)) {
        ShowDialog(kError, error);
        return;
    }
    fillMenu(macroMenu, macros, &QuickMenuCommands::MacroClick);
}

void QuickMenuCommands::BuildLinksMenu() { buildQuickList(true); }
void QuickMenuCommands::BuildFiltersMenu() { buildQuickList(false); }

void QuickMenuCommands::buildQuickList(bool links)
{
    QStringList &list = links ? quickLinks : quickFilters;
    bool &unreadable = links ? m_linksUnreadable : m_filtersUnreadable;
    QMenu *quick = menu(links);
    // Clearing the list and its changed mark discards additions that were not written;
    // writeChangedList() has to run before this when they matter.
    list.clear();
    (links ? quickLinksChanged : quickFiltersChanged) = false;
    // Reset before the test for the file: a missing file is no read error and may be created by a
    // later save, while a failed read below keeps saveQuickList() from touching the file.
    unreadable = false;
    if (quick) {
        quick->clear();
        quick->menuAction()->setEnabled(false);
    }
    const QString path = links ? linksFile() : filtersFile();
    if (!QFileInfo::exists(path))
        return;
    QString error;
    if (!ReadUnicodeList(path, list, &error)) {
        unreadable = true;
        ShowDialog(kError, error);
        return;
    }
    fillMenu(quick, list, links ? &QuickMenuCommands::LinkClick : &QuickMenuCommands::FilterClick);
}

// ---------------------------------------------------------------- adding

void QuickMenuCommands::addEntry(bool links, const QString &entry)
{
    QStringList &list = links ? quickLinks : quickFilters;
    // A duplicate ends here: no question, no changed mark, no second menu item.
    if (!AppendUniqueEntry(list, entry))
        return;
    // Index of the line just appended: with 3 lines read before, the list now has 4 and the
    // position is 3. It stays valid because the list only grows until a rebuild, which empties the
    // menu too.
    const int position = int(list.size()) - 1;
    (links ? quickLinksChanged : quickFiltersChanged) = true;
    if (ShowDialog(kConfirmation, links ? kAddedToLinks : kAddedToFilters, u"1"_s) == u"1"_s) {
        // No item is added on this way, because the rebuild after the edit creates it from the
        // file.
        if (editQuickList)
            editQuickList(links);
        return;
    }
    if (QMenu *quick = menu(links)) {
        // The new item goes to the end of the top level with the whole entry as its caption; the
        // layout is applied at the next rebuild.
        QAction *item = quick->addAction(entry);
        connect(item, &QAction::triggered, this, [this, links, position] {
            if (links)
                LinkClick(position);
            else
                FilterClick(position);
        });
        quick->menuAction()->setEnabled(true);
        quick->menuAction()->setVisible(true);
    }
}

// ---------------------------------------------------------------- the actions

void QuickMenuCommands::LinkClick(int position)
{
    if (position < 0 || position >= quickLinks.size())
        return;
    f.VST1->setFocus();
    emit quickLinkChosen(QuickMenuTarget(quickLinks.at(position)));
}

void QuickMenuCommands::FilterClick(int position)
{
    if (position < 0 || position >= quickFilters.size())
        return;
    emit quickFilterChosen(QuickMenuTarget(quickFilters.at(position)));
}

void QuickMenuCommands::MacroClick(int position)
{
    if (position < 0 || position >= macros.size())
        return;
    // The list takes the focus before the key sender starts, so that the keys do not go to
    // whatever control was active before.
    f.VST1->setFocus();
    // Tested again although the menu was built with the program present, since it may have been
    // removed in the meantime.
    if (!QFileInfo(typomatProgram).isFile()) {
        ShowDialog(kError, kTypomatNotFound);
        return;
    }
    // the key sender runs on its own; nothing waits for it
    f.platform().startProgram(typomatProgram, TypomatArguments(QuickMenuTarget(macros.at(position))), QString());
}

void QuickMenuCommands::UserClick(int position)
{
    if (position < 0 || position >= userEntries.size())
        return;
    f.VST1->setFocus();
    const Settings &s = f.settings;
    const LinkFolders folders{s.DataFolder, s.FilesFolder, s.TempFolder, s.ProgramFolder, s.DriveRoot};
    QStringList openWithLines;
    // Read anew for each click, so a changed file takes effect without a restart. A read error is
    // not reported here.
    ReadAnsiList(s.ProgramFolder + u"OpenWith.fvl"_s, openWithLines);
    const UserMenuPlan plan =
        PlanUserMenuEntry(QuickMenuTarget(userEntries.at(position)), folders, ParseOpenWithList(openWithLines));
    switch (plan.action) {
    case UserMenuPlan::Action::Nothing:
        break;
    case UserMenuPlan::Action::Start:
        f.platform().startProgram(plan.start.program, plan.start.arguments, plan.start.workingFolder);
        break;
    case UserMenuPlan::Action::ReplaceFile:
        emit replaceFileChosen(plan.path);
        break;
    case UserMenuPlan::Action::OpenDefault:
        f.platform().openWithDefaultHandler(plan.path);
        break;
    }
    // Puts the current folder back to the program's own after the chosen action, whichever case
    // ran.
    QDir::setCurrent(s.ProgramFolder);
}

// ---------------------------------------------------------------- writing

bool QuickMenuCommands::writeList(const QString &path, const QStringList &lines)
{
    QString error;
    if (WriteUnicodeList(path, lines, &error))
        return true;
    ShowDialog(kError, error);
    return false;
}

void QuickMenuCommands::writeChangedList(bool links)
{
    bool &changed = links ? quickLinksChanged : quickFiltersChanged;
    // The mark is cleared only when the write succeeded, so after an error the next call tries
    // again.
    if (changed && writeList(links ? linksFile() : filtersFile(), links ? quickLinks : quickFilters))
        changed = false;
}

void QuickMenuCommands::saveQuickList(bool links)
{
    if (links ? m_linksUnreadable : m_filtersUnreadable)
        return;
    const QStringList &list = links ? quickLinks : quickFilters;
    const QString path = links ? linksFile() : filtersFile();
    // With the flag off, the list is written as it stands, and only if it was changed. With it on,
    // the lines are sifted first.
    if (!f.settings.flag(kLocal, links ? u"tql"_s : u"tqf"_s)) {
        writeChangedList(links);
        return;
    }
    bool removed = false;
    const QStringList kept = KeptQuickMenuLines(list, &removed);
    if (!removed)
        return;
    // When only blank lines are left, the file is deleted instead of being written empty; at the
    // next start a missing file simply gives a disabled menu.
    const bool nothingLeft = std::all_of(kept.cbegin(), kept.cend(), [](const QString &line) {
        return line.trimmed().isEmpty();
    });
    if (!nothingLeft) {
        // A file that does not exist is no error here, as there is nothing to delete; only a
        // failed removal is shown.
        writeList(path, kept);
    } else if (QFile file(path); file.exists() && !file.remove()) {
        ShowDialog(kError, file.errorString());
    }
}

void QuickMenuCommands::saveQuickLists()
{
    saveQuickList(true);
    saveQuickList(false);
}

} // namespace folivo
