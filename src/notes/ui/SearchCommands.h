#pragma once
// The search in the open stack: the search field `TntComboBox2` with its
// history, the search, AND search and remove last AND, the number search, the
// auto reduction, the search in the note, clear search, the editor selection
// and the global field's text to the search, and "SearchHistory.fvl".

#include "notes/LowerCase.h"
#include "notes/SearchHistory.h"
#include "notes/ui/SearchCommandsBase.h"

class QComboBox;
class QMenu;

namespace folivo {

class Workbench;

inline const QString kSearchNotFound = QStringLiteral("Search not found !");

class SearchCommands final : public SearchCommandsBase {
    Q_OBJECT
public:
    explicit SearchCommands(Workbench &workbench);

    void registerCommands();

    void ToolButton2Click();  // search
    void ToolButton67Click(); // AND search
    void ToolButton71Click(); // remove last AND
    void ToolButton22Click(); // search in the note
    void miNumberSearchClick();
    void miSwitchAutoReductionClick();
    // The search field leaves its temporary switched state (the settings
    // dialog confirmed "min").
    void endAutoReductionSwitch();
    void miClearSearchClick();
    void Clearsearchhistory2Click();
    void misuchClick();
    // The editor's selection to the search (andSearch: `toSearchAND1`).
    void miStapelSuchClick(bool andSearch);
    // The global field's text to the search (andSearch: `toSearchAND2`).
    void toSearch1Click(bool andSearch);

    // Flags of the open stack from `SearchTerms`; the number of hits, -1 when
    // no flag changed (no term or more than 20).
    int ApplySearchTerms();
    // Auto reduction in force (setting "min", flipped by the temporary switch).
    bool autoReduction() const;

    // "SearchHistory.fvl": read at start, written at the end. The global field's
    // and the replace dialog's blocks are kept here too.
    void loadSearchHistory();
    void saveSearchHistory();
    QString searchHistoryFile() const;
    SearchHistory history;

    // Marks and quiet flags shared with the global search and the hotkeys.
    bool notFound = false;  // the last stack or global search found nothing
    bool noHistory = false; // set around one call: the found term stays out of the history
    bool hotkey = false;    // set around one call: no not-found message

    // Runs the terms of a search link of the open stack: the first as a
    // search, every further one as an AND search.
    void runLinkTerms(const QString &link);

    // The lower-cased copies of the open stack's notes.
    LowerCaseCache lowerCase;
    QMenu *PopupMenu4 = nullptr; // the search field's popup
    // The search field's popup, made at its first use (after every command is registered).
    QMenu *searchPopup();

signals:
    // Several terms joined by the link delimiter were typed: they run as the
    // search link given (what a click on that link does).
    void searchLinkTyped(const QString &link);

private:
    void search(bool numberSearch);
    void andSearch();
    bool searchFilterDescribed() const;
    void switchFilterOn();
    void showNotFound();
    void setSearchText(const QString &text);
    QString searchText() const;
    void showTermCount();
    bool m_autoSwitched = false; // the temporary switch of the auto reduction
    bool m_inLink = false;
};

} // namespace folivo
