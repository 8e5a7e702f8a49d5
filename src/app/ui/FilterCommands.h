#pragma once
// The filter commands of the notes list: filter on/off, invert/reset, the Group
// option, into and out of the filter, the filter history, and the search filter
// as a link, a quick link, a quick filter or a global search.

#include "workbench/NotesListPort.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QMenu;

namespace folivo {

class TForm1;

class FilterCommands final : public QObject {
    Q_OBJECT
public:
    explicit FilterCommands(TForm1 &form);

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


    // "FilterHistory.fvl" at start and at the end ("fhi": 0 not kept, 1 program
    // folder, 2 data folder; written only when changed).
    void loadFilterHistory();
    void saveFilterHistory();
    QString filterHistoryFile() const;

    // The filter is a described search filter (not special, not empty, on).
    bool isSearchFilter() const;

    // The Links and Filters lists of the quick menus with their changed marks.
    QStringList quickLinks;
    QStringList quickFilters;
    bool quickLinksChanged = false;
    bool quickFiltersChanged = false;

    // Choice from the filter history list window: returns the chosen row (-1 for
    // none) and whether it was chosen "without stack" (Ctrl+Enter).
    struct HistoryChoice {
        int row = -1;
        bool withoutStack = false;
    };
    std::function<HistoryChoice(const QString &caption, const QStringList &rows)> chooseFromHistory;
    // Places other parts fill in.
    std::function<void(const QString &link)> addToClipboardHistory;
    std::function<void(bool links)> editQuickList;             // the Links (true) or Filters list editor
    std::function<void(const QString &entry)> runQuickLink;    // a Links menu item was chosen
    std::function<void(const QString &entry)> runQuickFilter;  // a Filters menu item was chosen
    std::function<void()> clearGlobalSearch;
    std::function<void()> runGlobalSearch;     // `ToolButton8Click`
    std::function<void()> runGlobalAndSearch;  // the global AND search
    std::function<int()> globalTermCount;      // terms in use by the global AND search
    std::function<bool()> globalListShowsAlarms;
    std::function<void()> runStackSearch;      // `ToolButton2Click` with the search field's text
    std::function<void()> clearSyncFilterMark; // the file-link synchronization's mark

private:
    void removeHistoryRow(int row);
    void addQuickEntry(bool links, const QString &entry);
    QMenu *quickMenu(bool links) const;
    void showInvertState();
    QString delimiter() const;
    TForm1 &f;
};

} // namespace folivo
