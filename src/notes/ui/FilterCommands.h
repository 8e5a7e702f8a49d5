#pragma once
// The filter commands of the notes list: filter on/off, invert/reset, the Group
// option, into and out of the filter, the filter history, and the search filter
// as a link, a quick link, a quick filter or a global search.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace folivo {

class GlobalSearchCommands;
class PickerCommands;
class QuickMenuCommands;
class SearchCommands;
class Workbench;

class FilterCommands final : public QObject {
    Q_OBJECT
public:
    FilterCommands(Workbench &workbench, SearchCommands &search, GlobalSearchCommands &globalSearch,
                   QuickMenuCommands &quickMenus, PickerCommands &picker);

    void registerCommands();

    void miFilterClick();
    void miInvFilterClick();
    void miGruppeClick();
    void miInFilterClick();
    void miExFilterClick();
    void miFilterHisClick();
    void miFilterlink1Click();
    void miQuickLinksClick();
    void miQuickFiltersClick();
    void miGlobalsearch1Click();
    // An entry of the "Filters" menu: its terms (joined by the link delimiter)
    // narrow a shown search filter, or widen it again when they are in it;
    // without one they search the open stack, or all stacks when the global
    // search field had the focus.
    void quickFilterClick(const QString &target);

    // "FilterHistory.fvl" at start and at the end ("fhi": 0 not kept, 1 program
    // folder, 2 data folder; written only when changed).
    void loadFilterHistory();
    void saveFilterHistory();
    QString filterHistoryFile() const;

    // The filter is a described search filter (not special, not empty, on).
    bool isSearchFilter() const;

    // Choice from the filter history list window: returns the chosen row (-1 for
    // none) and whether it was chosen "without stack" (Ctrl+Enter). A test may
    // replace it.
    struct HistoryChoice {
        int row = -1;
        bool withoutStack = false;
    };
    std::function<HistoryChoice(const QString &caption, const QStringList &rows)> chooseFromHistory;
    // The search of the search field's text (`ToolButton2Click`) and the clipboard
    // history of the picker; a test may replace them.
    std::function<void()> runStackSearch;
    std::function<void(const QString &link)> addToClipboardHistory;

signals:
    // The user switched the filter on or off: a filter set by the file-link
    // synchronization is no longer its own.
    void filterClicked();

private:
    void removeHistoryRow(int row);
    void showInvertState();
    QString delimiter() const;
    Workbench &f;
    GlobalSearchCommands &m_globalSearch;
    QuickMenuCommands &m_quickMenus;
};

} // namespace folivo
