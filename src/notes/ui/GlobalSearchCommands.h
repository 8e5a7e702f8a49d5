#pragma once
// The global search over all stacks of the stacks list: the field
// `TnTComboBox1`, the result list `TntListView4` (hits per stack, "Total:" or
// "Alarm:", the earlier AND terms), the global AND search, remove last AND,
// refresh, clear, the global alarm, opening a result, and the global search as
// a link, a quick link or a quick filter.

#include "notes/GlobalSearch.h"
#include "notes/ui/SearchCommandsBase.h"

#include <functional>

class QMenu;
class QTreeWidgetItem;

namespace folivo {

class MarksCommands;
class PickerCommands;
class QuickMenuCommands;
class SearchCommands;
class StacksListCommands;
class Workbench;

inline const QString kGlobalNotFound = QStringLiteral("Global search not found !");

class GlobalSearchCommands final : public SearchCommandsBase {
    Q_OBJECT
public:
    enum Column { StackColumn = 0, FoundColumn = 1, OfColumn = 2 };
    GlobalSearchCommands(Workbench &workbench, SearchCommands &search, MarksCommands &marks,
                         QuickMenuCommands &quickMenus, StacksListCommands &stacksList, PickerCommands &picker);

    void registerCommands();

    void ToolButton8Click();  // global search
    void ToolButton18Click(); // global AND search
    void ToolButton97Click(); // remove last AND
    void miClearClick();
    void miRefresh6Click();
    void miGlobSuchClick();
    void miGlobalalarmClick();
    void miFilterlinkGClick();
    void miQuickLinksGClick();
    void miQuickFiltersGClick();
    void Clearsearchhistory1Click();
    // The editor's selection to the global search (andSearch: `toGlobalAND1`).
    void miGlobalSearch0Click(bool andSearch);
    // The search field's text to the global search (andSearch: `toGlobalsearch1`).
    void miGlobalsearch4Click(bool andSearch);
    void TntListView4DblClick();
    void PopupMenu6Popup();

    // The lower-cased global field text of the last search, and the earlier AND
    // terms in the order entered.
    QString GlobalTerm;
    QStringList GlobalTerms;
    bool alarmShown = false; // the list shows the result of the global alarm
    bool refreshMark = false;
    int termsInUse() const;
    // The list has rows that an AND search can narrow.
    bool canNarrow() const;

    GlobalSearchEngine engine;

    // The alarm rule: how many of a stack's notes are due. A test may replace it.
    std::function<int(const QStringList &notes)> countDueNotes;
    // The alarm filter of the open stack (`miAlarmClick`). A test may replace it.
    std::function<void()> runStackAlarmFilter;

    // Runs the terms of a global search link: the first as a global search,
    // every further one as a global AND search.
    void runLinkTerms(const QString &link);

    QMenu *PopupMenu6 = nullptr;
    QMenu *PopupMenu5 = nullptr;

signals:
    // Several terms joined by the link delimiter were typed: they run as the
    // global search link given (what a click on that link does).
    void searchLinkTyped(const QString &link);

private:
    // The count columns share the width the stacks column leaves.
    void fitColumns();
    bool globalAndSearch();
    void runTerms(const QStringList &terms);
    QStringList stacksToSearch() const;
    QStringList resultStacks() const;
    void showCounts(const QList<GlobalStackCount> &counts, bool andSearch);
    // A row per stack with hits, an empty row and the total; nullptr (and no
    // rows) when nothing was found.
    QTreeWidgetItem *showRows(const QList<GlobalStackCount> &counts, const QString &totalLabel);
    QTreeWidgetItem *addRow(const QString &name, const QString &found, const QString &of);
    void showNotFound();
    void showTermCount();
    QString fieldText() const;
    QString globalLink() const;
    SearchCommands &m_search;
    QuickMenuCommands &m_quickMenus;
    StacksListCommands &m_stacksList;
    PickerCommands &m_picker;
    bool m_inLink = false;
};

} // namespace folivo
