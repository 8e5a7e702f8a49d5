#pragma once
// The filter commands of the notes list: filter on/off, invert/reset, the Group
// option, into and out of the filter, the filter history, and the search filter
// as a link, a quick link, a quick filter or a global search.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QMenu;

namespace folivo {

class TForm1;

// The questions of the operations that honour the Group option.
inline const QString kGroupWarning = QStringLiteral("Warning: option  'Group'  is enabled !\r\n\r\n");
inline const QString kGroupDelete = QStringLiteral("Delete  A L L  notes in filter/stack ?");
inline const QString kGroupCopyMove = QStringLiteral("Copy/move  A L L  notes in filter/stack ?");
inline const QString kGroupAddTag = QStringLiteral("Add tag to  A L L  notes in filter/stack ?");
inline const QString kGroupRemoveTag = QStringLiteral("Remove tag from  A L L  notes in filter/stack ?");
inline const QString kGroupAddBookmark = QStringLiteral("Add bookmark to  A L L  notes in filter/stack ?");
inline const QString kGroupRemoveBookmark = QStringLiteral("Remove bookmark from  A L L  notes in filter/stack ?");
inline const QString kGroupReplace = QStringLiteral("Replace  A L L  notes in filter/stack ?");
inline const QString kGroupPrint = QStringLiteral("Print  A L L  notes in filter/stack ?");
inline const QString kGroupExport = QStringLiteral("Export  A L L  notes in filter/stack ?");
inline const QString kGroupBatch = QStringLiteral("Write linked files to batch file from  A L L  notes in filter/stack ?");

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

    // The shared run of an operation under the Group option: asks question (after
    // the Group warning), then calls work with the note of every row of the list,
    // from the last row to the first, and switches the option off. False when the
    // user said no.
    bool runForGroup(const QString &question, const std::function<void(int noteIndex)> &work);
    void setGroup(bool on);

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
