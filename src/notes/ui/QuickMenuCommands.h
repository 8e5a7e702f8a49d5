#pragma once
// The four menus of the menu bar that the user builds from list files: "Links"
// (stored links, run as a click on a link in a note), "Filters" (stored search
// terms), "Macros" (key sequences handed to the key sender) and "User"
// (programs and files). Their lists, the searches added to Links and Filters
// from the notes list or the global search, and what of those two lists is
// written at the end of the program.

#include "notes/QuickMenus.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QMenu;

namespace folivo {

class ListEditorCommands;
class Workbench;

inline const QString kTypomatNotFound = QStringLiteral("'Typomat.exe'  not found !");

class QuickMenuCommands final : public QObject {
    Q_OBJECT
public:
    QuickMenuCommands(Workbench &workbench, ListEditorCommands &listEditor);

    // Appends entry to the Links (links) or Filters list unless an entry equal
    // to it, ignoring case, is there already, marks the list changed and asks
    // "... Edit now ?": yes opens the list's editor, no puts the entry into the
    // list's menu and enables the menu.
    void addEntry(bool links, const QString &entry);

    // The four menus from their files, at start.
    void loadMenus();
    void BuildUserMenu();
    void BuildMacroMenu(); // only while the key sender is there
    void BuildLinksMenu();
    void BuildFiltersMenu();

    // The actions of the menus' items: the entry at position of each list.
    void LinkClick(int position);
    void FilterClick(int position);
    void MacroClick(int position);
    void UserClick(int position);

    // At the end of the program: the Links and Filters lists. Entries without a
    // caption are dropped while "Temporary links" ("tql") or "Temporary
    // filters" ("tqf") is on; otherwise a changed list is written.
    void saveQuickLists();
    // Writes a changed Links (true) or Filters list now and clears its mark.
    void writeChangedList(bool links);

    QString linksFile() const;
    QString filtersFile() const;
    QString macrosFile() const;
    QString userMenuFile() const;

    // The lines of the list files, as read (comments and empty lines too, so
    // that writing a list back keeps them); a menu item refers to its line.
    QStringList quickLinks;
    QStringList quickFilters;
    QStringList macros;
    QStringList userEntries;
    bool quickLinksChanged = false;
    bool quickFiltersChanged = false;

    // The key sender, beside the program. A test may replace it.
    QString typomatProgram;

    // Opens the editor of the Links (true) or Filters list. A test may replace it.
    std::function<void(bool links)> editQuickList;

signals:
    // The target of a Links entry: run it as a link of a note.
    void quickLinkChosen(const QString &target);
    // The target of a Filters entry: search for its terms.
    void quickFilterChosen(const QString &target);
    // A user entry names a replace file: apply its rules to the edited note.
    void replaceFileChosen(const QString &path);

private:
    QMenu *menu(const char *name) const;
    QMenu *menu(bool links) const;
    void buildQuickList(bool links);
    // Fills menu from lines; each item calls click with its line's index.
    void fillMenu(QMenu *menu, const QStringList &lines, void (QuickMenuCommands::*click)(int));
    void addItems(QMenu *menu, const QList<QuickMenuItem> &items, void (QuickMenuCommands::*click)(int));
    // Writes lines to a Links or Filters file; false (the error shown) when it could not.
    bool writeList(const QString &path, const QStringList &lines);
    void saveQuickList(bool links);
    Workbench &f;
    ListEditorCommands &m_listEditor;
    // a list file that could not be read is not written over at the end
    bool m_linksUnreadable = false;
    bool m_filtersUnreadable = false;
};

} // namespace folivo
