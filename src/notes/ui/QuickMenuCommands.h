#pragma once
// The quick menus "Links" and "Filters" of the menu bar: their lists, and a
// search added to them from the notes list or the global search.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QMenu;

namespace folivo {

class Workbench;

class QuickMenuCommands final : public QObject {
    Q_OBJECT
public:
    explicit QuickMenuCommands(Workbench &workbench);

    // Appends entry to the Links (links) or Filters list unless an entry equal
    // to it, ignoring case, is there already, marks the list changed and asks
    // "... Edit now ?": yes opens the list's editor, no puts the entry into the
    // list's menu and enables the menu.
    void addEntry(bool links, const QString &entry);

    QStringList quickLinks;
    QStringList quickFilters;
    bool quickLinksChanged = false;
    bool quickFiltersChanged = false;

    // Opens the editor of the Links (true) or Filters list. Nothing yet: the
    // lists are not read from their files, so an editor would not show them. A
    // test may replace it.
    std::function<void(bool links)> editQuickList;

signals:
    // An entry of the Links or Filters menu was chosen.
    void quickLinkChosen(const QString &entry);
    void quickFilterChosen(const QString &entry);

private:
    QMenu *menu(bool links) const;
    Workbench &f;
};

} // namespace folivo
