/*
 * Turns the filter commands into changes of the shared state in f.filter and of the note flags in
 * f.stack, and then has the notes list refilled. The flags, FilterCount, FilterText and inverted
 * describe one filter, so a method that changes one has to keep the others in step. Entries of the
 * history and of the Filters menu set no flags here: their terms go into a search field and the
 * stack search or the global search is run. registerCommands must come first, because the click
 * methods look up the actions it creates.
 */
#include "notes/ui/FilterCommands.h"

#include "dialogs/NumberFormat.h"
#include "dialogs/ui/ShowDialog.h"
#include "editor/ui/PickerCommands.h"
#include "lists/ListFile.h"
#include "lists/ui/TForm3.h"
#include "notes/FilterEngine.h"
#include "notes/NotesListModel.h"
#include "notes/QuickMenus.h"
#include "notes/SearchText.h"
#include "notes/ui/GlobalSearchCommands.h"
#include "notes/ui/QuickMenuCommands.h"
#include "notes/ui/SearchCommands.h"
#include "workbench/ListWindow.h"
#include "workbench/NotesListPort.h"
#include "workbench/OpenStackPort.h"
#include "workbench/StatusPanels.h"
#include "workbench/Workbench.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTreeWidget>

namespace folivo {

namespace {

const QString kLinkToClipboard = QStringLiteral("Search as a link to the clipboard ?");
const QString kHistoryCaption = QStringLiteral("Filter history (AND) - without stack = Ctrl+Enter");

} // namespace

FilterCommands::FilterCommands(Workbench &workbench, SearchCommands &search, GlobalSearchCommands &globalSearch,
                               QuickMenuCommands &quickMenus, PickerCommands &picker)
    : f(workbench), m_globalSearch(globalSearch), m_quickMenus(quickMenus)
{
    // This callback and the next hold references, so search and picker must live as long as the
    // callbacks can be called.
    runStackSearch = [&search] { search.ToolButton2Click(); };
    addToClipboardHistory = [&picker](const QString &link) { picker.AddToClipboardHistory(link); };
    connect(&quickMenus, &QuickMenuCommands::quickFilterChosen, this, &FilterCommands::quickFilterClick);
    chooseFromHistory = [this](const QString &caption, const QStringList &rows) {
        ListWindowOptions options;
        options.ctrlEnter = true;
        options.onDeleteRow = [this](int row) { removeHistoryRow(row); };
        // Deleting in the window acts on the shared history at once, not on the rows handed to the
        // window, and it stays deleted even if nothing is chosen afterwards.
        options.onDeleteAll = [this] {
            f.filter.history.load({});
            f.filter.history.changed = true;
        };
        const ListWindowResult chosen = ShowListWindow(f, TForm3::FilterHistory, caption, rows, options);
        return HistoryChoice{chosen.row, chosen.marked};
    };
}

void FilterCommands::removeHistoryRow(int row)
{
    // rows are the filled places in order; the others move up
    QStringList filled = f.filter.history.nonEmpty();
    if (row < 0 || row >= filled.size())
        return;
    filled.removeAt(row);
    f.filter.history.load(filled);
    // saveFilterHistory writes only when this flag is set, so a deletion has to raise it.
    f.filter.history.changed = true;
}

// The text that joins search terms in links and quick filters. It is asked from the settings at
// each use and not kept here.
QString FilterCommands::delimiter() const { return f.settings.text(QStringLiteral("Global"), QStringLiteral("lnk")); }

void FilterCommands::registerCommands()
{
    // The names given here are the keys that the click methods pass to f.action, so a renamed
    // command must be renamed there too.
    CommandTable &t = f.commands;
    t.addCheckable({QStringLiteral("miFilter"), tr("Filter"), QKeySequence(Qt::Key_F8), tr("Filter"), 0},
                   [this] { miFilterClick(); });
    t.alias(QStringLiteral("ToolButton4"), QStringLiteral("miFilter"));
    t.addCheckable({QStringLiteral("miInvFilter"), tr("Invert / reset filter"), QKeySequence(Qt::ALT | Qt::Key_F8),
                    tr("Invert / reset filter"), 0},
                   [this] { miInvFilterClick(); });
    t.alias(QStringLiteral("ToolButton73"), QStringLiteral("miInvFilter"));
    t.addCheckable({QStringLiteral("miGruppe"), tr("Group"), QKeySequence(Qt::Key_F9), tr("Group"), 0},
                   [this] { miGruppeClick(); });
    t.alias(QStringLiteral("ToolButton6"), QStringLiteral("miGruppe"));
    t.add({QStringLiteral("miFilterHis"), tr("Filter &history (AND)"), QKeySequence(Qt::ALT | Qt::Key_F4),
           tr("Filter history (AND)"), 0},
          [this] { miFilterHisClick(); });
    t.alias(QStringLiteral("ToolButton84"), QStringLiteral("miFilterHis"));

    // keys that mean something else in the editor and the search field work
    // only in the notes list
    t.addIn(f.VST1, {QStringLiteral("exFilter1"), tr("&Into filter"), QKeySequence(Qt::Key_Left), tr("Into filter"), 0},
            [this] { miInFilterClick(); });
    t.addIn(f.VST1,
            {QStringLiteral("inFilter1"), tr("&Out of filter"), QKeySequence(Qt::Key_Right), tr("Out of filter"), 0},
            [this] { miExFilterClick(); });
    t.addIn(f.VST1,
            {QStringLiteral("miFilterlink1"), tr("to &Clipboard"), QKeySequence(Qt::CTRL | Qt::Key_C),
             tr("Search as a link to the clipboard"), 0},
            [this] { miFilterlink1Click(); });
    t.addIn(f.VST1,
            {QStringLiteral("miQuickLinks"), tr("to &Links"), QKeySequence(Qt::CTRL | Qt::Key_L),
             tr("Search to the links"), 0},
            [this] { miQuickLinksClick(); });
    t.addIn(f.VST1,
            {QStringLiteral("miQuickFilters"), tr("to &Filters"), QKeySequence(Qt::CTRL | Qt::Key_F),
             tr("Search to the filters"), 0},
            [this] { miQuickFiltersClick(); });
    t.addIn(f.VST1,
            {QStringLiteral("miGlobalsearch1"), tr("to &Global search"), QKeySequence(Qt::CTRL | Qt::Key_G),
             tr("Search to the global search"), 0},
            [this] { miGlobalsearch1Click(); });

    const QStyle *style = QApplication::style();
    f.action(QStringLiteral("miFilter"))->setIcon(style->standardIcon(QStyle::SP_FileDialogContentsView));
    f.action(QStringLiteral("miGruppe"))->setIcon(style->standardIcon(QStyle::SP_FileDialogListView));
    f.action(QStringLiteral("miFilterHis"))->setIcon(style->standardIcon(QStyle::SP_FileDialogBack));

    // the menu bar entry that shows the filter conditions ("fil" 1)
    QAction *filterA = t.add({QStringLiteral("FilterA"), QString(), QKeySequence(), QString(), 0});
    filterA->setVisible(false);
    // Comes after the registrations because it looks up miInvFilter and uses the result unchecked.
    showInvertState();
}

bool FilterCommands::isSearchFilter() const
{
    // Looks at the description and the terms alone. filterOn is not tested, so a search filter
    // that is switched off can still be passed on as a link, quick filter or global search.
    return !f.filter.FilterText.isEmpty() && !IsSpecialFilter(f.filter.FilterText) && !f.filter.SearchTerms.isEmpty();
}

void FilterCommands::showInvertState()
{
    // the invert/reset button looks disabled while there is nothing to reset
    QAction *inv = f.action(QStringLiteral("miInvFilter"));
    const QIcon reset = QApplication::style()->standardIcon(QStyle::SP_DialogResetButton);
    // Only the picture is greyed. The action itself stays enabled, and miInvFilterClick handles a
    // click with nothing to reset.
    inv->setIcon(f.filter.FilterCount > 0 ? reset : QIcon(reset.pixmap(16, QIcon::Disabled)));
    // Qt toggles a checkable action on a click by itself; this puts the check mark back to the
    // real state.
    inv->setChecked(f.filter.inverted);
}

void FilterCommands::miFilterClick()
{
    // Cleared before the signal, so that a receiver already finds the filter marked as the user's
    // own.
    f.filter.fromSync = false;
    emit filterClicked();
    // The action has toggled before its handler runs, so this is the wanted state and not the
    // previous one.
    const bool on = f.action(QStringLiteral("miFilter"))->isChecked();
    // The history entry is made while filterOn still has its old value.
    if (!on)
        f.notesList().PushFilterHistory();
    f.filter.filterOn = on;
    // Switching off refills the list in any case, switching on only when at least one note is
    // counted. With a count of 0 filterOn is still set, and the user goes on by typing a search.
    if (!on || f.filter.FilterCount > 0) {
        f.VST1->setFocus();
        f.notesList().FillNotesList(f.editor.EditedNote);
    } else {
        // nothing flagged: the list stays, the search field takes the focus
        f.TntComboBox2->setFocus();
    }
}

void FilterCommands::miInvFilterClick()
{
    // The click has toggled the check mark although there is nothing to invert or reset, so the
    // mark is set back before leaving.
    if (f.filter.FilterCount == 0) {
        showInvertState();
        return;
    }
    f.VST1->setFocus();
    // The same command does two things: with the filter on it swaps flagged and unflagged notes,
    // with the filter off it drops the filter entirely.
    if (f.filter.filterOn) {
        f.filter.inverted = !f.filter.inverted;
        InvertFlags(f.stack.FilterFlags);
    } else {
        f.filter.inverted = false;
        // The count and the flags must be cleared together, because miInFilterClick adds to the
        // old count: in a stack of 100 notes a leftover 5 would show 6 after one note was put in.
        f.filter.FilterCount = 0;
        f.filter.FilterText.clear();
        f.filter.SearchTerms.clear();
        f.TntStatusBar1->setPanel(StatusPanels::FilterCount, QString());
        f.stack.setAllFlags(false);
        f.TntComboBox2->setEditText(QString());
        f.TntStatusBar1->setPanel(StatusPanels::SearchTermCount, QString());
    }
    showInvertState();
    f.notesList().FillNotesList(f.editor.EditedNote);
    // Repeated after the refill so that icon and check mark follow FilterCount and inverted as
    // they stand then.
    showInvertState();
}

void FilterCommands::miGruppeClick()
{
    f.VST1->setFocus();
    f.notesList().setGroup(f.action(QStringLiteral("miGruppe"))->isChecked());
}

void FilterCommands::miInFilterClick()
{
    f.VST1->setFocus();
    const int n = f.stack.count();
    // When the count already equals the number of notes there is nothing to put in, and no history
    // entry is made.
    if (f.filter.FilterCount == n)
        return;
    if (f.filter.filterOn)
        f.notesList().PushFilterHistory();
    const int note = f.editor.EditedNote;
    // A note that is already flagged must not be counted twice. The range test covers an
    // EditedNote that points to no note of the stack.
    if (note < 0 || note >= n || f.stack.flag(note))
        return;
    f.stack.setFlag(note, true);
    // The flags no longer match the search that FilterText described, so the marker for a manual
    // filter replaces it. SearchTerms is left as it was.
    f.filter.FilterText = kFilterManually;
    f.filter.FilterCount = qMin(f.filter.FilterCount + 1, n);
    f.TntStatusBar1->setPanel(StatusPanels::FilterActive, QString());
    f.TntStatusBar1->setPanel(StatusPanels::FilterCount, FormatCount(qint64(f.filter.FilterCount)));
    showInvertState();
}

// Takes the edited note out of the filter and then goes one of two ways: while notes remain, the
// list moves on to the next flagged one; when the last has gone, the filter is switched off and
// the list refilled.
void FilterCommands::miExFilterClick()
{
    f.VST1->setFocus();
    if (f.filter.FilterCount <= 0)
        return;
    if (f.filter.filterOn)
        f.notesList().PushFilterHistory();
    const int n = f.stack.count();
    const int note = f.editor.EditedNote;
    if (note >= 0 && note < n && f.stack.flag(note)) {
        f.stack.setFlag(note, false);
        f.filter.FilterText = kFilterManually;
        --f.filter.FilterCount;
    }
    if (f.filter.FilterCount > 0) {
        f.TntStatusBar1->setPanel(StatusPanels::FilterCount, FormatCount(qint64(f.filter.FilterCount)));
        if (f.filter.filterOn) {
            int next = -1;
            // Looks downwards from the removed note, whose own flag is already off. With notes 2,
            // 5 and 9 flagged, removing 5 leads to 9; removing 9 finds none after it and leaves
            // -1.
            for (int i = note >= 0 && note < n ? note : 0; i < n; ++i) {
                if (f.stack.flag(i)) {
                    next = i;
                    break;
                }
            }
            f.notesList().FillNotesList(next); // -1: the first row
        }
    } else {
        // An empty filter has nothing to invert. This is set before showInvertState, which reads
        // it.
        f.filter.inverted = false;
        f.TntStatusBar1->setPanel(StatusPanels::FilterCount, QString());
        showInvertState();
    }
    if (f.filter.FilterCount < 1) {
        f.TntStatusBar1->setPanel(StatusPanels::FilterActive, QString());
        // Set by hand beside the action, since setChecked does not emit triggered. It precedes the
        // refill, which must already see the filter as off.
        f.filter.filterOn = false;
        f.action(QStringLiteral("miFilter"))->setChecked(false);
        f.VST1->setFocus();
        f.notesList().FillNotesList(f.editor.EditedNote);
    } else {
        // Read anew, because the refill above may have moved the editor to another note. The label
        // appears only if that note is in the filter.
        const int shown = f.editor.EditedNote;
        const bool flagged = shown >= 0 && shown < f.stack.count() && f.stack.flag(shown);
        f.TntStatusBar1->setPanel(StatusPanels::FilterActive, flagged ? QStringLiteral("Filter:") : QString());
    }
}

void FilterCommands::miFilterHisClick()
{
    // Must be read before the next line moves the focus away. It decides below between the global
    // search and the stack search.
    const bool globalHadFocus = f.TnTComboBox1->hasFocus();
    f.VST1->setFocus();
    // Done before the rows are read, so that the filter in use can appear among the choices.
    if (f.filter.filterOn)
        f.notesList().PushFilterHistory();
    const QStringList rows = f.filter.history.nonEmpty();
    if (!chooseFromHistory)
        return;
    const HistoryChoice choice = chooseFromHistory(kHistoryCaption, rows);
    // A closed window gives -1; the upper bound keeps rows.at within the list.
    if (choice.row < 0 || choice.row >= rows.size())
        return;
    // The chosen terms are to be searched with no filter on, so a running one is recorded and
    // switched off first.
    if (f.filter.filterOn) {
        f.notesList().PushFilterHistory();
        f.filter.filterOn = false;
        f.action(QStringLiteral("miFilter"))->setChecked(false);
        f.notesList().FillNotesList(f.editor.EditedNote);
    }
    QString stackName;
    QString terms;
    SplitFilterHistoryEntry(rows.at(choice.row), stackName, terms);
    QAction *linkDel = f.action(QStringLiteral("miLinkDel"));
    const bool linkDelWas = linkDel && linkDel->isChecked();
    // miLinkDel is held checked during the search and gets its old state back at the end. An early
    // return below this point would leave it checked, so the returns stand above. The action may
    // be absent, hence the null tests.
    if (linkDel)
        linkDel->setChecked(true);
    bool withoutStack = choice.withoutStack;
    const QString path = f.settings.DataFolder + stackName + QStringLiteral(".fvs");
    // An entry without a stack name, or whose stack file is gone, is searched in the stack that is
    // open now.
    if (stackName.isEmpty() || !QFileInfo::exists(path))
        withoutStack = true;

    if (globalHadFocus) {
        f.TnTComboBox1->setEditText(terms);
        m_globalSearch.ToolButton8Click();
    } else {
        // Nothing is saved or opened when the entry belongs to the open stack. If saving fails,
        // the open stack stays and the terms are searched there.
        if (!withoutStack && stackName != f.stack.StackName) {
            // the open stack is saved before another one replaces it
            if (f.openStack().SaveStack())
                f.openStack().OpenDataStack(stackName, -1);
        }
        f.TntComboBox2->setEditText(terms);
        if (runStackSearch)
            runStackSearch();
        // Shows the term as the filter state holds it after the search, in place of the text put
        // in above.
        f.TntComboBox2->setEditText(f.filter.SearchTerm);
    }
    if (linkDel)
        linkDel->setChecked(linkDelWas);
}

void FilterCommands::miFilterlink1Click()
{
    if (!isSearchFilter())
        return;
    f.VST1->setFocus();
    const QString link = SearchLinkText(f.stack.StackName, f.filter.SearchTerms, delimiter(),
                                        f.settings.text(QStringLiteral("Global"), QStringLiteral("spa")));
    // Any answer but "1" leaves both the clipboard and the picker's history untouched.
    if (ShowDialog(kConfirmation, kLinkToClipboard, QStringLiteral("1")) != QStringLiteral("1"))
        return;
    if (addToClipboardHistory)
        addToClipboardHistory(link);
    QApplication::clipboard()->setText(link);
}

void FilterCommands::miQuickLinksClick()
{
    if (!isSearchFilter())
        return;
    m_quickMenus.addEntry(true, QuickLinkText(f.stack.StackName, f.filter.SearchTerms, delimiter()));
}

void FilterCommands::miQuickFiltersClick()
{
    if (!isSearchFilter())
        return;
    // No stack name goes in, because quickFilterClick applies the terms to whichever stack is
    // open, or to all stacks. With the delimiter ";" the terms red and blue are stored as
    // "red;blue".
    m_quickMenus.addEntry(false, f.filter.SearchTerms.join(delimiter()));
}

void FilterCommands::miGlobalsearch1Click()
{
    if (!isSearchFilter())
        return;
    m_globalSearch.miClearClick();
    for (const QString &term : std::as_const(f.filter.SearchTerms)) {
        f.TnTComboBox1->setEditText(term);
        // Decided again for each term. An empty result list, or one showing alarms, offers nothing
        // to narrow, so the term starts a new search; otherwise it is added to the running one.
        // Once kMaxSearchTerms are in use, further terms are passed over.
        const bool fresh = f.TntListView4->topLevelItemCount() == 0 || m_globalSearch.alarmShown;
        if (fresh)
            m_globalSearch.ToolButton8Click();
        else if (m_globalSearch.termsInUse() < kMaxSearchTerms)
            m_globalSearch.ToolButton18Click();
        // Lets the window catch up between two searches. Keys and clicks wait until later, so they
        // cannot change the search halfway through.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    f.VST1->setFocus();
}

QString FilterCommands::filterHistoryFile() const
{
    const int place = f.settings.number(QStringLiteral("Local"), QStringLiteral("fhi"));
    // The empty path tells both loading and saving that the history is not kept.
    if (place == 0)
        return QString();
    // Values other than 0 and 2 mean the program folder. The name is appended without a separator,
    // so the folder texts must end in one.
    return (place == 2 ? f.settings.DataFolder : f.settings.ProgramFolder) + QStringLiteral("FilterHistory.fvl");
}

void FilterCommands::loadFilterHistory()
{
    // The number of places is set before the lines are loaded into them.
    f.filter.history.resize(f.settings.number(QStringLiteral("Local"), QStringLiteral("fmx")));
    const QString path = filterHistoryFile();
    QStringList lines;
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        QString error;
        if (!ReadUnicodeList(path, lines, &error))
            ShowDialog(kError, error);
    }
    f.filter.history.load(lines);
    // Loading is no change by the user. Without this reset, starting and ending the program could
    // rewrite the file, even one that could not be read.
    f.filter.history.changed = false;
}

void FilterCommands::saveFilterHistory()
{
    const QString path = filterHistoryFile();
    if (path.isEmpty() || !f.filter.history.changed)
        return;
    QString error;
    // After a failed write the flag stays set, so a later call tries again.
    if (WriteUnicodeList(path, f.filter.history.nonEmpty(), &error))
        f.filter.history.changed = false;
    else
        ShowDialog(kError, error);
}

void FilterCommands::quickFilterClick(const QString &target)
{
    QString terms = target;
    const QString blank = f.settings.text(QStringLiteral("Global"), QStringLiteral("spa"));
    // The first character of "spa" stands for a blank in stored terms: with "_", "red_car" is
    // searched as "red car".
    if (!blank.isEmpty())
        terms.replace(blank.at(0), QLatin1Char(' '));
    const bool globalHadFocus = f.TnTComboBox1->hasFocus();
    f.VST1->setFocus();
    QAction *linkDel = f.action(QStringLiteral("miLinkDel"));
    const bool linkDelWas = linkDel && linkDel->isChecked();
    if (linkDel)
        linkDel->setChecked(true);

    if (globalHadFocus) {
        f.TnTComboBox1->setEditText(terms);
        // Terms are added to a global search that can take them; otherwise a new one begins.
        if (m_globalSearch.canNarrow())
            m_globalSearch.ToolButton18Click();
        else
            m_globalSearch.ToolButton8Click();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    } else {
        // a filter of the synchronization is not the user's to narrow
        if (f.filter.fromSync && f.filter.filterOn)
            f.action(QStringLiteral("miFilter"))->trigger();
        // Tested after the synchronization's filter has been switched off, so that one is not
        // combined. A special filter has no search text to build on, and the new terms are then
        // searched alone.
        if (f.filter.filterOn && !f.filter.FilterText.isEmpty() && !IsSpecialFilter(f.filter.FilterText))
            terms = CombineQuickFilter(f.filter.FilterText, terms, delimiter());
        f.TntComboBox2->setEditText(terms);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (runStackSearch)
            runStackSearch();
        f.TntComboBox2->setEditText(f.filter.SearchTerm);
    }
    // Both branches arrive here, so the action gets its earlier state back after either search.
    if (linkDel)
        linkDel->setChecked(linkDelWas);
}

} // namespace folivo
