/*
 * Counts, stack by stack, the notes that match one or more terms or that are due, and lists the
 * counts with a total. A plain search starts a new term list. An AND search moves the last term
 * into the earlier ones and counts again in the stacks still listed. Going back replays stored
 * terms, because no earlier result is kept. The rows, GlobalTerm, GlobalTerms and alarmShown
 * describe one result together, so they have to change together. Opening a row saves the open
 * stack, loads the chosen one and repeats the terms or the alarm filter there.
 */
#include "notes/ui/GlobalSearchCommands.h"

#include "dialogs/NumberFormat.h"
#include "dialogs/ui/ShowDialog.h"
#include "dialogs/ui/WaitCursor.h"
#include "editor/ui/PickerCommands.h"
#include "editor/ui/TTnTRichEditURL.h"
#include "notes/FilterEngine.h"
#include "notes/ui/MarksCommands.h"
#include "notes/ui/QuickMenuCommands.h"
#include "notes/ui/SearchCommands.h"
#include "store/ui/StacksListCommands.h"
#include "workbench/OpenStackPort.h"
#include "workbench/StatusPanels.h"
#include "workbench/Workbench.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListView>
#include <QMenu>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace folivo {

namespace {

const QString kGlobal = QStringLiteral("Global");
// Besides being shown, this label and the alarm label mark rows: TntListView4DblClick compares the
// first column with them to know that a row is no stack. Both are kept untranslated, so the
// comparison holds in any language.
const QString kTotal = QStringLiteral("Total:");
const QString kAlarm = QStringLiteral("Alarm:");
// Stands in the third column of an earlier AND term. Stack rows have a formatted number there,
// which tells the two kinds of row apart even when a term reads like a stack name.
const QString kPlus = QStringLiteral("+");
const QString kLinkToClipboard = QStringLiteral("Search as a link to the clipboard ?\r\n\r\n%s");

// Esc and Enter in the result list; Enter opens the selected row.
class ListKeys final : public QObject {
public:
    // Open and escape are called without a test and must not be empty, since calling an empty
    // std::function throws. Only resized may be left out.
    ListKeys(QObject *parent, std::function<void()> open, std::function<void()> escape,
             std::function<void()> resized = {})
        : QObject(parent), m_open(std::move(open)), m_escape(std::move(escape)), m_resized(std::move(resized))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A resize is only watched, not consumed: it goes on to the base filter below, so the list
        // still handles it itself.
        if (event->type() == QEvent::Resize && m_resized)
            m_resized();
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_open();
                // Returning true ends the key here, so the tree widget does not act on Enter or
                // Esc as well.
                return true;
            }
            if (key == Qt::Key_Escape) {
                m_escape();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_open, m_escape, m_resized;
};

// The count columns leave room for the scroll bar.
constexpr int kScrollBarRoom = 21;

} // namespace

GlobalSearchCommands::GlobalSearchCommands(Workbench &workbench, SearchCommands &search, MarksCommands &marks,
                                           QuickMenuCommands &quickMenus, StacksListCommands &stacksList,
                                           PickerCommands &picker)
    : SearchCommandsBase(workbench), m_search(search), m_quickMenus(quickMenus), m_stacksList(stacksList),
      m_picker(picker)
{
    // Both lambdas keep a reference to marks, so that object has to outlive this one. They are
    // public members and are looked up at each use, so replacing them later takes effect.
    countDueNotes = [&marks](const QStringList &notes) { return marks.countDue(notes); };
    runStackAlarmFilter = [&marks] { marks.miAlarmClick(); };
    // the open stack, once saved, is what its file holds: the alarm at start
    // counts it without reading the file it was just read from
    engine.setNotesInMemory([this](const QString &path) -> const QStringList * {
        // Hands out a pointer to the live lines, valid only while the stack stays open and
        // unchanged. A modified stack gives nullptr, because its lines differ from the file. The
        // commands here save before they count, which makes the open stack available from memory.
        const StackState &stack = f.stack;
        return stack.isOpen() && !stack.modified && stack.stackPath() == path ? &stack.NoteLines : nullptr;
    });
}

void GlobalSearchCommands::registerCommands()
{
    // The order below matters: actions and aliases have to be in the table before the menus and
    // buttons further down look them up by name.
    CommandTable &t = f.commands;
    // Return and its Ctrl variants are needed by other widgets too. The widget context keeps these
    // actions from taking the keys in the whole window; in the field they arrive through
    // installFieldKeys below.
    const auto fieldKey = [](QAction *a) { a->setShortcutContext(Qt::WidgetShortcut); };
    fieldKey(
        t.add({QStringLiteral("Openstack1"), tr("Global search"), QKeySequence(Qt::Key_Return), tr("Global search"), 0},
              [this] { ToolButton8Click(); }));
    t.alias(QStringLiteral("ToolButton8"), QStringLiteral("Openstack1"));
    fieldKey(t.add({QStringLiteral("ANDsearch1"), tr("AND search"), QKeySequence(Qt::CTRL | Qt::Key_Return),
                    tr("Global AND search"), 0},
                   [this] { ToolButton18Click(); }));
    t.alias(QStringLiteral("ToolButton18"), QStringLiteral("ANDsearch1"));
    fieldKey(t.add({QStringLiteral("RemovelastAND1"), tr("Remove last AND"), QKeySequence(Qt::CTRL | Qt::Key_Backspace),
                    tr("Remove last AND"), 0},
                   [this] { ToolButton97Click(); }));
    t.alias(QStringLiteral("ToolButton97"), QStringLiteral("RemovelastAND1"));
    t.add({QStringLiteral("miClearglobalsearch"), tr("Clear global search"), QKeySequence(Qt::CTRL | Qt::Key_F3),
           tr("Clear global search"), 0},
          [this] { miClearClick(); });
    t.alias(QStringLiteral("ClearsearchF3"), QStringLiteral("miClearglobalsearch"));
    QAction *clear6 = t.add({QStringLiteral("miClear6"), tr("Clear search"), QKeySequence(Qt::Key_Delete), QString(), 0},
                            [this] { miClearClick(); });
    QAction *refresh = t.add({QStringLiteral("miRefresh6"), tr("Refresh search"), QKeySequence(Qt::Key_Insert), QString(), 0},
                             [this] { miRefresh6Click(); });
    t.add({QStringLiteral("miGlobSuch"), tr("Global search"), QKeySequence(Qt::Key_F3), tr("Global search"), 0},
          [this] { miGlobSuchClick(); });
    t.add({QStringLiteral("miGlobalalarm"), tr("Global alarm"), QKeySequence(Qt::SHIFT | Qt::Key_F3),
           tr("Global alarm"), 0},
          [this] { miGlobalalarmClick(); });
    t.alias(QStringLiteral("miGlobAPopUp"), QStringLiteral("miGlobalalarm"));
    QAction *link = t.add({QStringLiteral("miFilterlinkG"), tr("to &Clipboard"), QKeySequence(Qt::CTRL | Qt::Key_C),
                           tr("Global search as a link to the clipboard"), 0},
                          [this] { miFilterlinkGClick(); });
    QAction *quickLink = t.add({QStringLiteral("miQuickLinksG"), tr("to &Links"), QKeySequence(Qt::CTRL | Qt::Key_L),
                                tr("Global search to the links"), 0},
                               [this] { miQuickLinksGClick(); });
    QAction *quickFilter = t.add({QStringLiteral("miQuickFiltersG"), tr("to &Filters"),
                                  QKeySequence(Qt::CTRL | Qt::Key_F), tr("Global search to the filters"), 0},
                                 [this] { miQuickFiltersGClick(); });
    // The check mark is written to the settings when it is toggled, and read back just below at
    // the next start.
    QAction *single = t.addCheckable({QStringLiteral("sc4"), tr("Single click"), QKeySequence(), QString(), 0}, [this] {
        f.settings.setFlag(QStringLiteral("Window"), QStringLiteral("sc4"), f.action(QStringLiteral("sc4"))->isChecked());
    });
    single->setChecked(f.settings.flag(QStringLiteral("Window"), QStringLiteral("sc4")));
    // keys of the list's popup work in the list only
    for (QAction *a : {clear6, refresh, link, quickLink, quickFilter}) {
        a->setShortcutContext(Qt::WidgetShortcut);
        f.TntListView4->addAction(a);
    }
    QAction *clearHistory = t.add({QStringLiteral("Clearsearchhistory1"), tr("Clear search history"),
                                   QKeySequence(Qt::CTRL | Qt::Key_H), tr("Clear search history"), 0},
                                  [this] { Clearsearchhistory1Click(); });
    // editor popup and search field popup
    QAction *toGlobal = t.add({QStringLiteral("miGlobalSearch0"), tr("to &Global search"),
                               QKeySequence(Qt::CTRL | Qt::Key_G), tr("Selection to the global search"), 0},
                              [this] { miGlobalSearch0Click(false); });
    QAction *toGlobalAnd = t.add({QStringLiteral("toGlobalAND1"), tr("to Gl&obal (AND)"),
                                  QKeySequence(Qt::ALT | Qt::Key_G), tr("Selection to the global AND search"), 0},
                                 [this] { miGlobalSearch0Click(true); });
    for (QAction *a : {toGlobal, toGlobalAnd}) {
        a->setShortcutContext(Qt::WidgetShortcut);
        f.TnTRichEditURL1->addAction(a);
    }
    QAction *fieldToGlobal = t.add({QStringLiteral("miGlobalsearch4"), tr("to &Global search"),
                                    QKeySequence(Qt::CTRL | Qt::Key_G), tr("Search text to the global search"), 0},
                                   [this] { miGlobalsearch4Click(false); });
    QAction *fieldToGlobalAnd
        = t.add({QStringLiteral("toGlobalsearch1"), tr("to Gl&obal search (AND)"), QKeySequence(Qt::ALT | Qt::Key_G),
                 tr("Search text to the global AND search"), 0},
                [this] { miGlobalsearch4Click(true); });
    // Ctrl+G and Alt+G are also the keys of the two editor actions above. Each pair is bound to
    // its own widget, so the focus decides whether the editor's selection or the search field's
    // text is sent.
    for (QAction *a : {fieldToGlobal, fieldToGlobalAnd}) {
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        f.TntComboBox2->addAction(a);
    }
    clearHistory->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    f.TnTComboBox1->addAction(clearHistory);

    // the result list: three columns, numbers right-aligned
    QTreeWidget *list = f.TntListView4;
    list->setColumnCount(3);
    list->setHeaderLabels({tr("Stacks"), tr("found"), tr("of")});
    list->headerItem()->setTextAlignment(FoundColumn, Qt::AlignRight);
    list->headerItem()->setTextAlignment(OfColumn, Qt::AlignRight);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    PopupMenu6 = new QMenu(list);
    PopupMenu6->setObjectName(QStringLiteral("PopupMenu6"));
    // The names are looked up without a null test, as each is registered above; miGlobAPopUp is
    // found through its alias. A name added here needs its action registered first.
    for (const char *name : {"miRefresh6", "miClear6", "-", "miFilterlinkG", "miQuickLinksG", "miQuickFiltersG", "-",
                             "miGlobAPopUp", "-", "sc4"}) {
        if (qstrcmp(name, "-") == 0)
            PopupMenu6->addSeparator();
        else
            PopupMenu6->addAction(f.action(QString::fromLatin1(name)));
    }
    connect(list, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        // Runs before the menu opens, so that the enabled entries fit the rows and field text of
        // this moment.
        PopupMenu6Popup();
        PopupMenu6->popup(f.TntListView4->viewport()->mapToGlobal(at));
    });
    connect(list, &QTreeWidget::itemDoubleClicked, this, [this] { TntListView4DblClick(); });
    connect(list, &QTreeWidget::itemClicked, this, [this] {
        if (f.action(QStringLiteral("sc4"))->isChecked())
            TntListView4DblClick();
    });
    list->installEventFilter(new ListKeys(
        this, [this] { TntListView4DblClick(); }, [this] { f.VST1->setFocus(); }, [this] { fitColumns(); }));
    // the two count columns share what the stacks column leaves, so that no
    // column hides behind the edge at any sidebar width
    list->header()->setStretchLastSection(false);
    // fitColumns sets the widths of the other two columns, which emits this signal again. Reacting
    // to the stacks column only keeps it from calling itself.
    connect(list->header(), &QHeaderView::sectionResized, this, [this](int column) {
        if (column == StackColumn)
            fitColumns();
    });

    QComboBox *field = f.TnTComboBox1;
    field->setToolTip(tr("Global search"));
    MakeLowerCaseField(field);
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    PopupMenu5 = new QMenu(field);
    PopupMenu5->setObjectName(QStringLiteral("PopupMenu5"));
    for (const char *name : {"toSearch1", "toSearchAND2", "-", "miInsertselected5", "-", "Clearsearchhistory1"}) {
        if (qstrcmp(name, "-") == 0)
            PopupMenu5->addSeparator();
        else if (QAction *a = f.action(QString::fromLatin1(name)))
            PopupMenu5->addAction(a);
    }
    connect(field, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        f.TnTComboBox1->setFocus();
        PopupMenu5->popup(f.TnTComboBox1->mapToGlobal(at));
    });
    // Enter, AND and remove go through the command table and so run what is registered under these
    // names; clearing calls the method directly.
    installFieldKeys(
        field, [this] { f.trigger(QStringLiteral("Openstack1")); }, [this] { f.trigger(QStringLiteral("ANDsearch1")); },
        [this] { f.trigger(QStringLiteral("RemovelastAND1")); }, [this] { miClearClick(); });

    // the buttons beside the field
    const QStyle *style = QApplication::style();
    const std::pair<const char *, QStyle::StandardPixmap> buttons[] = {{"ToolButton8", QStyle::SP_FileDialogContentsView},
                                                                      {"ToolButton18", QStyle::SP_ArrowDown},
                                                                      {"ToolButton97", QStyle::SP_ArrowUp}};
    // The names are the aliases, so each button shares the action, and with it the enabled state
    // and tool tip, of the command it stands for.
    for (const auto &[name, icon] : buttons) {
        QAction *a = f.action(QString::fromLatin1(name));
        a->setIcon(style->standardIcon(icon));
        auto *button = new QToolButton(f.ToolBar3);
        button->setObjectName(QString::fromLatin1(name));
        button->setDefaultAction(a);
        f.ToolBar3->addWidget(button);
    }
}

// ------------------------------------------------------------------ helpers

QString GlobalSearchCommands::fieldText() const { return f.TnTComboBox1->currentText(); }

// The last term is held apart from the earlier ones and counts as one more: GlobalTerms {a, b}
// with GlobalTerm c gives 3, and after a clear the result is 0.
int GlobalSearchCommands::termsInUse() const { return int(GlobalTerms.size()) + (GlobalTerm.isEmpty() ? 0 : 1); }

// Alarm rows count due notes and belong to no term, so an AND search has nothing to build on
// there.
bool GlobalSearchCommands::canNarrow() const { return f.TntListView4->topLevelItemCount() > 0 && !alarmShown; }

void GlobalSearchCommands::showTermCount()
{
    // With no term the panel is emptied rather than showing 0.
    const int n = termsInUse();
    f.TntStatusBar1->setPanel(StatusPanels::GlobalTermCount, n > 0 ? QString::number(n) : QString());
}

QStringList GlobalSearchCommands::stacksToSearch() const
{
    QStringList names;
    for (const QString &name : m_stacksList.stackNames()) {
        // The first empty name ends the list; names after it are not searched.
        if (name.isEmpty())
            break;
        names << name;
    }
    return names;
}

QStringList GlobalSearchCommands::resultStacks() const
{
    QStringList names;
    // Relies on the row order of showRows: stacks first, then an empty row, then the total and the
    // terms. Rows "a", "b", "", "Total:" give a and b. Rows put before the empty one would be
    // taken for stacks.
    for (int i = 0; i < f.TntListView4->topLevelItemCount(); ++i) {
        const QString name = f.TntListView4->topLevelItem(i)->text(StackColumn);
        if (name.isEmpty())
            break;
        names << name;
    }
    return names;
}

void GlobalSearchCommands::fitColumns()
{
    QTreeWidget *list = f.TntListView4;
    // A list 300 wide with a stacks column of 159 leaves 300 - 159 - 21 = 120, so 60 for each
    // count column. When the stacks column takes up more than there is, the width is held at 0
    // instead of going negative.
    const int each = std::max(0, (list->width() - list->columnWidth(StackColumn) - kScrollBarRoom) / 2);
    list->setColumnWidth(FoundColumn, each);
    list->setColumnWidth(OfColumn, each);
}

QTreeWidgetItem *GlobalSearchCommands::addRow(const QString &name, const QString &found, const QString &of)
{
    // Constructing the item with the list as parent appends it and gives the list ownership, so
    // the order of the calls is the order of the rows.
    auto *item = new QTreeWidgetItem(f.TntListView4, {name, found, of});
    item->setTextAlignment(FoundColumn, Qt::AlignRight | Qt::AlignVCenter);
    item->setTextAlignment(OfColumn, Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

void GlobalSearchCommands::showCounts(const QList<GlobalStackCount> &counts, bool andSearch)
{
    // No total means no rows were added. The list stays empty, and the callers read exactly that
    // as "not found".
    QTreeWidgetItem *total = showRows(counts, kTotal);
    if (!total)
        return;
    // Only the earlier terms are listed; the newest one is still in the field. The empty row keeps
    // them apart from the total.
    if (andSearch) {
        addRow(QString(), QString(), QString());
        for (const QString &term : std::as_const(GlobalTerms))
            addRow(term, QString(), kPlus);
    }
    f.TntListView4->scrollToItem(total);
    f.TntListView4->setCurrentItem(total);
    f.TntListView4->setFocus();
}

QTreeWidgetItem *GlobalSearchCommands::showRows(const QList<GlobalStackCount> &counts, const QString &totalLabel)
{
    // every stack read shows its number of notes in the stacks list too; the
    // open stack's changes not yet saved count when it is saved
    for (const GlobalStackCount &c : counts) {
        if (!(f.stack.modified && c.name.compare(f.stack.StackName, Qt::CaseInsensitive) == 0))
            m_stacksList.setEntryCount(c.name, FormatCount(qint64(c.notes)));
    }
    // Stacks without a hit are left out of both sums: 3 of 10, 0 of 50 and 2 of 5 give a total of
    // 5 of 15. The sums are 64 bits wide, so adding up many stacks does not overflow an int.
    qint64 hits = 0;
    qint64 notes = 0;
    for (const GlobalStackCount &c : counts) {
        if (c.hits <= 0)
            continue;
        addRow(c.name, FormatCount(qint64(c.hits)), FormatCount(qint64(c.notes)));
        hits += c.hits;
        notes += c.notes;
    }
    // Since rows are added for positive counts only, a sum of 0 also means that the list got no
    // row from here.
    if (hits == 0)
        return nullptr;
    addRow(QString(), QString(), QString());
    return addRow(totalLabel, FormatCount(hits), FormatCount(notes));
}

void GlobalSearchCommands::showNotFound()
{
    // Leaves a mark in the shared search object, besides the message, that the last search failed.
    m_search.notFound = true;
    reportNotFound(f.TnTComboBox1, kGlobalNotFound, m_search.hotkey);
    f.TnTComboBox1->setFocus();
}

// ------------------------------------------------------------------ searches

void GlobalSearchCommands::ToolButton8Click()
{
    // Nothing is cleared before this test, so an empty field or stacks list leaves the earlier
    // result standing.
    const QStringList names = stacksToSearch();
    if (names.isEmpty() || fieldText().isEmpty()) {
        f.TnTComboBox1->setFocus();
        return;
    }
    // several terms joined by the link delimiter run as a search link
    const QString lnk = linkDelimiter();
    // runTerms sets m_inLink while it plays single terms. Without that test a term containing the
    // delimiter would be sent out as a link again, in the middle of a replay.
    if (!m_inLink && viewOption("alk") && fieldText().contains(lnk)) {
        QString text = fieldText();
        text.replace(QLatin1Char(' '), f.settings.text(kGlobal, QStringLiteral("spa")));
        // The C++ literal is the text \\? and each term follows a delimiter. This search ends here
        // with the list untouched; whoever receives the signal runs the terms.
        emit searchLinkTyped(QStringLiteral("\\\\?") + lnk + text);
        return;
    }
    // the open stack's file holds its current state before it is read
    f.openStack().SaveStack();
    f.TntListView4->clear();
    f.TntListView4->setFocus();
    GlobalTerms.clear();
    // Reset before the new rows come in; left set, it would make canNarrow refuse them and opening
    // a row would run the alarm filter.
    alarmShown = false;
    GlobalTerm = fieldText().toLower();
    {
        // The inner block ends the wait cursor's life before a not-found message can appear.
        const WaitCursor wait;
        showCounts(engine.count(f.settings.DataFolder, names, {GlobalTerm}), false);
    }
    // Only a term with hits enters the history, and not while noHistory is set. A term without
    // hits still stays in GlobalTerm.
    if (f.TntListView4->topLevelItemCount() == 0)
        showNotFound();
    else if (!m_search.noHistory)
        pushHistory(f.TnTComboBox1, m_search.history[SearchHistory::GlobalSearch], GlobalTerm);
    showTermCount();
}

void GlobalSearchCommands::ToolButton18Click() { globalAndSearch(); }

bool GlobalSearchCommands::globalAndSearch()
{
    // only a search result is narrowed, by at most 20 terms
    if (!canNarrow()) {
        f.TnTComboBox1->setFocus();
        return false;
    }
    // The test comes before the new term is added: 19 terms in use still allow a twentieth, 20 are
    // refused.
    if (termsInUse() >= kMaxSearchTerms) {
        ShowDialog(kError, kTooManyTerms);
        f.VST1->setFocus();
        return false;
    }
    // the stacks of the result are searched again (all stacks for a refresh),
    // the open stack's file holding its current state
    f.openStack().SaveStack();
    // Has to come before the list is cleared, because resultStacks reads the names from its rows.
    // A refresh takes all stacks, since one without hits before may have some now.
    const QStringList names = refreshMark ? stacksToSearch() : resultStacks();
    // With {a}, last term b and c in the field, a search goes on with {a, b} and c. A refresh
    // leaves {a} alone, as the field's text takes the place of the last term; appending would
    // count b twice.
    if (!refreshMark && !GlobalTerm.isEmpty())
        GlobalTerms.append(GlobalTerm);
    // Cleared before counting, so that AND searches replayed after a miss narrow normally and add
    // their terms.
    refreshMark = false;
    f.TntListView4->clear();
    f.TntListView4->setFocus();
    alarmShown = false;
    if (names.isEmpty() || fieldText().isEmpty()) {
        f.TnTComboBox1->setFocus();
        return false;
    }
    GlobalTerm = fieldText().toLower();
    {
        const WaitCursor wait;
        // The rows hold counts, not the notes that matched, so all terms are passed again instead
        // of testing only the new one.
        showCounts(engine.count(f.settings.DataFolder, names, GlobalTerms + QStringList{GlobalTerm}), true);
    }
    const bool found = f.TntListView4->topLevelItemCount() > 0;
    if (found) {
        if (!GlobalTerm.isEmpty())
            pushHistory(f.TnTComboBox1, m_search.history[SearchHistory::GlobalSearch], GlobalTerm);
    } else {
        // not found: the earlier result comes back
        const QStringList earlier = GlobalTerms;
        GlobalTerms.clear();
        GlobalTerm.clear();
        runTerms(earlier);
        showNotFound();
    }
    showTermCount();
    return found;
}

void GlobalSearchCommands::runTerms(const QStringList &terms)
{
    // Saved and put back rather than set to false, because a miss inside the replay calls this
    // method again while the outer loop still needs the flag.
    const bool wasInLink = m_inLink;
    m_inLink = true; // the terms are run one by one, not as a link again
    bool first = true;
    // Terms beyond the limit are dropped without a message.
    for (const QString &term : terms.mid(0, kMaxSearchTerms)) {
        f.TnTComboBox1->setEditText(term);
        // A term without hits leaves no rows to narrow, so the next one starts afresh: if a of {a,
        // b, c} is not found, b runs as a global search and c narrows it.
        if (first || f.TntListView4->topLevelItemCount() == 0)
            ToolButton8Click();
        else
            globalAndSearch();
        first = false;
    }
    m_inLink = wasInLink;
}

void GlobalSearchCommands::runLinkTerms(const QString &link)
{
    const QStringList terms = linkTerms(link);
    // The old result goes first, so a link without terms leaves an empty list and not rows of
    // another search.
    f.TntListView4->clear();
    GlobalTerms.clear();
    GlobalTerm.clear();
    runTerms(terms);
}

void GlobalSearchCommands::ToolButton97Click()
{
    if (!canNarrow()) {
        f.TnTComboBox1->setFocus();
        return;
    }
    f.openStack().SaveStack();
    // A search of one term has nothing to go back to and stays as it is.
    if (GlobalTerms.isEmpty())
        return;
    // Copied because the members are cleared before the replay. The last term is not in this list
    // and so disappears: {a, b} with c becomes {a} with b.
    const QStringList earlier = GlobalTerms;
    f.TnTComboBox1->setEditText(QString());
    f.TntListView4->clear();
    GlobalTerms.clear();
    GlobalTerm.clear();
    runTerms(earlier);
}

void GlobalSearchCommands::miRefresh6Click()
{
    if (!GlobalTerms.isEmpty()) {
        refreshMark = true;
        globalAndSearch();
        // globalAndSearch can return before it resets the mark itself, for instance when there are
        // no rows. A mark left set would turn the next AND search into a refresh.
        refreshMark = false;
    } else {
        ToolButton8Click();
    }
    showTermCount();
}

void GlobalSearchCommands::miClearClick()
{
    // Taken before anything changes, so the focus returns to where the user was; the field gets it
    // only when no control had it.
    QWidget *had = focusedControl();
    f.TnTComboBox1->setEditText(QString());
    f.TntListView4->clear();
    GlobalTerms.clear();
    GlobalTerm.clear();
    alarmShown = false;
    (had ? had : f.TnTComboBox1)->setFocus();
    f.TntStatusBar1->setPanel(StatusPanels::GlobalTermCount, QString());
}

void GlobalSearchCommands::miGlobSuchClick()
{
    // The first press moves the focus to the field; a second one, with the focus already there,
    // opens the history.
    if (f.TnTComboBox1->hasFocus() && !f.TnTComboBox1->view()->isVisible())
        f.TnTComboBox1->showPopup();
    f.TnTComboBox1->setFocus();
}

void GlobalSearchCommands::miGlobalalarmClick()
{
    // With this setting at 2 the command does nothing and leaves the list alone.
    if (f.settings.number(QStringLiteral("Local"), QStringLiteral("lsp")) == 2)
        return;
    f.VST1->setFocus();
    // Pending events are handled before the save, but keys and clicks wait, so no other command
    // can start from here.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    f.openStack().SaveStack();
    f.TnTComboBox1->setEditText(QString());
    f.TntListView4->clear();
    f.TntListView4->setFocus();
    // An alarm result has no terms: the term panel is emptied at the end, and a refresh finds no
    // AND terms to repeat.
    GlobalTerms.clear();
    GlobalTerm.clear();
    alarmShown = false;
    const QStringList names = stacksToSearch();
    if (names.isEmpty()) {
        f.VST1->setFocus();
        return;
    }
    QList<GlobalStackCount> counts;
    {
        const WaitCursor wait;
        counts = engine.countWith(f.settings.DataFolder, names, countDueNotes);
    }
    if (QTreeWidgetItem *last = showRows(counts, kAlarm)) {
        // Set only when rows exist, as it describes what the list shows.
        alarmShown = true;
        f.TntListView4->scrollToItem(last);
        f.TntListView4->setCurrentItem(last);
        f.TntListView4->setFocus();
    } else {
        f.VST1->setFocus();
    }
    showTermCount();
}

// ------------------------------------------------------------------ opening a row

void GlobalSearchCommands::TntListView4DblClick()
{
    QTreeWidget *list = f.TntListView4;
    QTreeWidgetItem *item = list->currentItem();
    // without a selected row the first row is selected
    if (!item || !item->isSelected()) {
        if (list->topLevelItemCount() > 0) {
            list->setCurrentItem(list->topLevelItem(0));
            list->setFocus();
        }
        return;
    }
    // the rows of totals, empty rows and earlier terms open nothing
    const QString name = item->text(StackColumn);
    // An empty list name also covers the separator rows. After a search the total is the current
    // row, so Enter pressed right away does nothing.
    if (name.isEmpty() || name == kTotal || name == kAlarm || item->text(OfColumn) == kPlus)
        return;
    // a stack that could not be written stays open, with its changes
    if (!f.openStack().SaveStack() || !f.openStack().OpenDataStack(name, -1))
        return;
    SearchCommands &search = m_search;
    // an alarm result opens with the alarm filter, a search result with its terms
    if (alarmShown) {
        // The function can be replaced from outside and may be empty; calling it then would throw.
        if (runStackAlarmFilter)
            runStackAlarmFilter();
        return;
    }
    if (!GlobalTerms.isEmpty()) {
        // The global search is repeated in the opened stack in the same order: {a, b} with c runs
        // a as a plain search, then b and c as AND searches.
        bool first = true;
        for (const QString &term : std::as_const(GlobalTerms)) {
            f.TntComboBox2->setEditText(term);
            first ? search.ToolButton2Click() : search.ToolButton67Click();
            first = false;
        }
        f.TntComboBox2->setEditText(GlobalTerm);
        search.ToolButton67Click();
        return;
    }
    // a search of one term; a term that came from an empty field stays out of the history
    const bool fieldEmpty = fieldText().isEmpty();
    f.TntComboBox2->setEditText(GlobalTerm);
    search.noHistory = fieldEmpty;
    search.ToolButton2Click();
    search.noHistory = false;
    if (fieldEmpty)
        f.TntComboBox2->setEditText(QString());
}

// ------------------------------------------------------------------ links and lists

QString GlobalSearchCommands::globalLink() const
{
    const QString lnk = linkDelimiter();
    QString link = QStringLiteral("\\\\?");
    for (const QString &term : GlobalTerms)
        link += lnk + term;
    // The last part is the field's present text, not GlobalTerm, so an edit not yet searched is
    // included. {a, b} and c in the field give \\? followed by a, b and c, each after a delimiter.
    link += lnk + fieldText();
    return link;
}

void GlobalSearchCommands::miFilterlinkGClick()
{
    QString link = globalLink();
    link.replace(QLatin1Char(' '), f.settings.text(kGlobal, QStringLiteral("spa")));
    // A tab inside a term becomes a delimiter, so the link then has one term more than the search.
    link.replace(QLatin1Char('\t'), linkDelimiter());
    if (ShowDialog(kConfirmation, FormatMessage(kLinkToClipboard, link), QStringLiteral("1")) != QStringLiteral("1"))
        return;
    m_picker.AddToClipboardHistory(link);
    QApplication::clipboard()->setText(link);
}

void GlobalSearchCommands::miQuickLinksGClick()
{
    QString link = globalLink();
    link.replace(QLatin1Char(' '), f.settings.text(kGlobal, QStringLiteral("spa")));
    m_quickMenus.addEntry(true, link);
}

void GlobalSearchCommands::miQuickFiltersGClick()
{
    // A filter is the bare list of terms: unlike a link it has no leading \\? and keeps its
    // spaces.
    m_quickMenus.addEntry(false, (GlobalTerms + QStringList{fieldText()}).join(linkDelimiter()));
}

void GlobalSearchCommands::Clearsearchhistory1Click()
{
    clearFieldHistory(f.TnTComboBox1, m_search.history[SearchHistory::GlobalSearch]);
}

void GlobalSearchCommands::PopupMenu6Popup()
{
    QTreeWidget *list = f.TntListView4;
    if (!list->currentItem() && list->topLevelItemCount() > 0)
        list->setCurrentItem(list->topLevelItem(0));
    // The entries build on the field's text, which the global alarm empties, so they are disabled
    // after an alarm until something is typed. Clearing stays possible at any time.
    const bool usable = list->topLevelItemCount() > 0 && !fieldText().isEmpty();
    for (const char *name : {"miFilterlinkG", "miQuickLinksG", "miQuickFiltersG", "miRefresh6"})
        f.action(QString::fromLatin1(name))->setEnabled(usable);
}

void GlobalSearchCommands::miGlobalSearch0Click(bool andSearch)
{
    // The first function falls back to a plain search when there is nothing to narrow. It captures
    // andSearch by reference, so it may run only while this call lasts.
    searchSelection(
        f.TnTComboBox1,
        [&] {
            if (andSearch && canNarrow())
                globalAndSearch();
            else
                ToolButton8Click();
        },
        [this] { globalAndSearch(); });
}

void GlobalSearchCommands::miGlobalsearch4Click(bool andSearch)
{
    const QString text = f.TntComboBox2->currentText();
    if (text.isEmpty())
        return;
    // Clearing empties the list, so canNarrow is false below and a plain search runs. Without it,
    // the text would narrow whatever result is shown.
    if (!andSearch)
        miClearClick();
    f.TnTComboBox1->setEditText(text);
    if (canNarrow())
        globalAndSearch();
    else
        ToolButton8Click();
    // Both searches move the focus to the result list or the global field; it goes back to where
    // the command was given.
    f.TntComboBox2->setFocus();
}

} // namespace folivo
