#pragma once
// The global search over all stacks of the stacks list: the field
// `TnTComboBox1`, the result list `TntListView4` (hits per stack, "Total:" or
// "Alarm:", the earlier AND terms), the global AND search, remove last AND,
// refresh, clear, the global alarm, opening a result, and the global search as
// a link, a quick link or a quick filter.

#include "notes/GlobalSearch.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QMenu;
class QTreeWidgetItem;

namespace folivo {

class TForm1;

inline const QString kGlobalNotFound = QStringLiteral("Global search not found !");

class GlobalSearchCommands final : public QObject {
    Q_OBJECT
public:
    enum Column { StackColumn = 0, FoundColumn = 1, OfColumn = 2 };
    explicit GlobalSearchCommands(TForm1 &form);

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

    // Places other parts fill in.
    // The alarm rule: how many of a stack's notes are due.
    std::function<int(const QStringList &notes)> countDueNotes;
    // The alarm filter of the open stack (`miAlarmClick`).
    std::function<void()> runStackAlarmFilter;
    // The search link activation for "\\?" links; until it lands the terms run
    // here: the first as a global search, every further one as a global AND search.
    std::function<void(const QString &link)> runSearchLink;
    std::function<void(const QString &link)> addToClipboardHistory;

    // Runs the terms of a global search link.
    void runLinkTerms(const QString &link);

    QMenu *PopupMenu6 = nullptr;
    QMenu *PopupMenu5 = nullptr;

private:
    bool globalAndSearch();
    void runTerms(const QStringList &terms);
    QStringList stacksToSearch() const;
    QStringList resultStacks() const;
    void showCounts(const QList<GlobalStackCount> &counts, bool andSearch);
    QTreeWidgetItem *addRow(const QString &name, const QString &found, const QString &of);
    void showNotFound();
    void showTermCount();
    QString fieldText() const;
    QString globalLink() const;
    void addQuickEntry(bool links, const QString &entry);
    bool viewOption(const char *key) const;
    TForm1 &f;
    bool m_inLink = false;
};

} // namespace folivo
