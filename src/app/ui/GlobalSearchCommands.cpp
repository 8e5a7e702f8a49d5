/*
 * Searches all listed stacks for terms or due alarms, shows the hits per stack in TntListView4 and
 * opens a chosen row with the same terms applied. ToolButton8Click starts a fresh search,
 * globalAndSearch narrows the stacks already listed, and runTerms replays several terms through
 * these two. GlobalTerms holds the earlier terms of an AND search and GlobalTerm the latest one;
 * they describe the rows on screen, so list and terms have to change together. The open stack is
 * saved before counting, since the counts come from the data folder. registerCommands connects all
 * this to the form's widgets, which must exist by then.
 */
#include "app/ui/GlobalSearchCommands.h"

#include "app/ui/FilterCommands.h"
#include "app/ui/MarksCommands.h"
#include "app/ui/SearchCommands.h"
#include "app/ui/ShellCommands.h"
#include "store/ui/StackCommands.h"
#include "store/ui/StacksListCommands.h"
#include "workbench/StatusPanels.h"
#include "app/ui/TForm1.h"
#include "dialogs/NumberFormat.h"
#include "editor/ui/PickerCommands.h"
#include "dialogs/ui/ShowDialog.h"
#include "editor/ui/TTnTRichEditURL.h"
#include "notes/FilterEngine.h"
#include "notes/SearchText.h"
#include "store/StackFile.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QTextCursor>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace folivo {

namespace {

const QString kGlobal = QStringLiteral("Global");
// These labels, and kPlus below, do double duty: showCounts and miGlobalalarmClick write them into
// rows, and TntListView4DblClick compares against them to tell such rows from stacks.
const QString kTotal = QStringLiteral("Total:");
const QString kAlarm = QStringLiteral("Alarm:");
const QString kPlus = QStringLiteral("+");
const QString kLinkToClipboard = QStringLiteral("Search as a link to the clipboard ?\r\n\r\n%s");
const QString kAddedToLinks = QStringLiteral("Search added to the links !\r\n\r\nEdit now ?");
const QString kAddedToFilters = QStringLiteral("Search added to the filters !\r\n\r\nEdit now ?");

// Esc and Enter in the result list; Enter opens the selected row.
class ListKeys final : public QObject {
public:
    // The parent owns the filter. Both callbacks are called without a check, so neither may be
    // empty.
    ListKeys(QObject *parent, std::function<void()> open, std::function<void()> escape)
        : QObject(parent), m_open(std::move(open)), m_escape(std::move(escape))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_open();
                // Returning true swallows the key, so the tree does not react to it a second time
                // in its own way.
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
    std::function<void()> m_open, m_escape;
};

// The keys of the global field: Enter, Ctrl+Enter, Ctrl+Backspace, Esc, and a
// double click that clears.
class GlobalFieldKeys final : public QObject {
public:
    explicit GlobalFieldKeys(GlobalSearchCommands &g, TForm1 &f) : QObject(&g), m_g(g), m_f(f) {}

protected:
    // One object watches both the combo box and its line edit, so keys and double clicks are
    // caught whichever of the two receives them. What is handled here returns true and never
    // reaches the field's own editing.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick) {
            m_g.miClearClick();
            return true;
        }
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool ctrl = key->modifiers() & Qt::ControlModifier;
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            ctrl ? m_g.ToolButton18Click() : m_g.ToolButton8Click();
            return true;
        case Qt::Key_Backspace:
            // Plain Backspace must go on to the field to delete a character; only with Ctrl does
            // it take back the last AND term.
            if (!ctrl)
                break;
            m_g.ToolButton97Click();
            return true;
        case Qt::Key_Escape:
            m_f.VST1->setFocus();
            return true;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    GlobalSearchCommands &m_g;
    TForm1 &m_f;
};

} // namespace

GlobalSearchCommands::GlobalSearchCommands(TForm1 &form) : f(form)
{
    // Default callbacks, which can be replaced later. The lambdas look up the other controllers
    // only when they are called, so those need not exist yet while this object is constructed.
    // Without marksCommands the due count is 0 and the alarm filter does nothing.
    runSearchLink = [this](const QString &link) { runLinkTerms(link); };
    addToClipboardHistory = [this](const QString &text) { f.pickerCommands->AddToClipboardHistory(text); };
    countDueNotes = [this](const QStringList &notes) { return f.marksCommands ? f.marksCommands->countDue(notes) : 0; };
    runStackAlarmFilter = [this] {
        if (f.marksCommands)
            f.marksCommands->miAlarmClick();
    };
}

void GlobalSearchCommands::registerCommands()
{
    CommandTable &t = f.commands;
    // CommandTable::add makes shortcuts valid in the whole window, where Return or Ctrl+Backspace
    // would be taken away from the note editor. These three are therefore narrowed to the widget;
    // in the global field itself GlobalFieldKeys acts on the keys.
    const auto fieldKey = [](QAction *a) { a->setShortcutContext(Qt::WidgetShortcut); };
    fieldKey(t.add({QStringLiteral("Openstack1"), tr("Global search"), QKeySequence(Qt::Key_Return),
                    tr("Global search"), 0},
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
    QAction *quickFilter = t.add({QStringLiteral("miQuickFiltersG"), tr("to &Filters"), QKeySequence(Qt::CTRL | Qt::Key_F),
                                  tr("Global search to the filters"), 0},
                                 [this] { miQuickFiltersGClick(); });
    QAction *single = t.addCheckable({QStringLiteral("sc4"), tr("Single click"), QKeySequence(), QString(), 0}, [this] {
        f.settings.setFlag(QStringLiteral("Window"), QStringLiteral("sc4"), f.action(QStringLiteral("sc4"))->isChecked());
    });
    // setChecked emits toggled but not triggered, so loading the stored state does not run the
    // handler above and write the setting again.
    single->setChecked(f.settings.flag(QStringLiteral("Window"), QStringLiteral("sc4")));
    // keys of the list's popup work in the list only
    for (QAction *a : {clear6, refresh, link, quickLink, quickFilter}) {
        // Such a shortcut fires only while a widget that holds the action has the focus, which is
        // why each action is also added to the list. Delete, Insert and Ctrl+C keep their usual
        // meaning elsewhere.
        a->setShortcutContext(Qt::WidgetShortcut);
        f.TntListView4->addAction(a);
    }
    QAction *clearHistory = t.add({QStringLiteral("Clearsearchhistory1"), tr("Clear search history"),
                                   QKeySequence(Qt::CTRL | Qt::Key_H), tr("Clear search history"), 0},
                                  [this] { Clearsearchhistory1Click(); });
    // editor popup and search field popup
    QAction *toGlobal = t.add({QStringLiteral("miGlobalSearch0"), tr("to &Global search"), QKeySequence(Qt::CTRL | Qt::Key_G),
                               tr("Selection to the global search"), 0},
                              [this] { miGlobalSearch0Click(false); });
    QAction *toGlobalAnd = t.add({QStringLiteral("toGlobalAND1"), tr("to Gl&obal (AND)"), QKeySequence(Qt::ALT | Qt::Key_G),
                                  tr("Selection to the global AND search"), 0},
                                 [this] { miGlobalSearch0Click(true); });
    for (QAction *a : {toGlobal, toGlobalAnd}) {
        a->setShortcutContext(Qt::WidgetShortcut);
        f.TnTRichEditURL1->addAction(a);
    }
    QAction *fieldToGlobal = t.add({QStringLiteral("miGlobalsearch4"), tr("to &Global search"), QKeySequence(Qt::CTRL | Qt::Key_G),
                                    tr("Search text to the global search"), 0},
                                   [this] { miGlobalsearch4Click(false); });
    QAction *fieldToGlobalAnd = t.add({QStringLiteral("toGlobalsearch1"), tr("to Gl&obal search (AND)"),
                                       QKeySequence(Qt::ALT | Qt::Key_G), tr("Search text to the global AND search"), 0},
                                      [this] { miGlobalsearch4Click(true); });
    for (QAction *a : {fieldToGlobal, fieldToGlobalAnd}) {
        // Ctrl+G and Alt+G are used twice, here and for the two editor actions above. The narrow
        // contexts keep the pairs apart; with window-wide shortcuts Qt would find them ambiguous
        // and trigger neither.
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
    // The names are looked up in the command table, where miGlobAPopUp is an alias. There is no
    // null check in this loop, so every name has to be registered before it runs.
    for (const char *name : {"miRefresh6", "miClear6", "-", "miFilterlinkG", "miQuickLinksG", "miQuickFiltersG", "-",
                             "miGlobAPopUp", "-", "sc4"}) {
        if (qstrcmp(name, "-") == 0)
            PopupMenu6->addSeparator();
        else
            PopupMenu6->addAction(f.action(QString::fromLatin1(name)));
    }
    connect(list, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        // Has to come before the menu is shown, because it selects a row and enables or disables
        // the entries.
        PopupMenu6Popup();
        PopupMenu6->popup(f.TntListView4->viewport()->mapToGlobal(at));
    });
    connect(list, &QTreeWidget::itemDoubleClicked, this, [this] { TntListView4DblClick(); });
    connect(list, &QTreeWidget::itemClicked, this, [this] {
        if (f.action(QStringLiteral("sc4"))->isChecked())
            TntListView4DblClick();
    });
    list->installEventFilter(new ListKeys(this, [this] { TntListView4DblClick(); }, [this] { f.VST1->setFocus(); }));

    QComboBox *field = f.TnTComboBox1;
    field->setToolTip(tr("Global search"));
    MakeLowerCaseField(field);
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    PopupMenu5 = new QMenu(field);
    PopupMenu5->setObjectName(QStringLiteral("PopupMenu5"));
    // toSearch1 and toSearchAND2 are not registered in this method. A name that is not found is
    // skipped, so these two appear only if their commands were added earlier.
    for (const char *name : {"toSearch1", "toSearchAND2", "-", "Clearsearchhistory1"}) {
        if (qstrcmp(name, "-") == 0)
            PopupMenu5->addSeparator();
        else if (QAction *a = f.action(QString::fromLatin1(name)))
            PopupMenu5->addAction(a);
    }
    connect(field, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        f.TnTComboBox1->setFocus();
        PopupMenu5->popup(f.TnTComboBox1->mapToGlobal(at));
    });
    auto *keys = new GlobalFieldKeys(*this, f);
    field->installEventFilter(keys);
    if (field->lineEdit())
        field->lineEdit()->installEventFilter(keys);

    // the buttons beside the field
    const QStyle *style = QApplication::style();
    const std::pair<const char *, QStyle::StandardPixmap> buttons[] = {{"ToolButton8", QStyle::SP_FileDialogContentsView},
                                                                      {"ToolButton18", QStyle::SP_ArrowDown},
                                                                      {"ToolButton97", QStyle::SP_ArrowUp}};
    // The three names are aliases, so the icon is set on the shared command action itself. Through
    // setDefaultAction each button also follows that action's enabled state and tooltip.
    for (const auto &[name, icon] : buttons) {
        QAction *a = f.action(QString::fromLatin1(name));
        a->setIcon(style->standardIcon(icon));
        auto *button = new QToolButton(f.ToolBar3);
        button->setObjectName(QString::fromLatin1(name));
        button->setDefaultAction(a);
        f.ToolBar3->addWidget(button);
    }

    // the places of other parts this controller fills
    if (f.filterCommands) {
        // These places are filled only if the other controllers already exist, so they must be
        // created before registerCommands runs. The lambdas capture this object and are valid only
        // as long as it lives.
        f.filterCommands->clearGlobalSearch = [this] { miClearClick(); };
        f.filterCommands->runGlobalSearch = [this] { ToolButton8Click(); };
        f.filterCommands->runGlobalAndSearch = [this] { ToolButton18Click(); };
        f.filterCommands->globalTermCount = [this] { return termsInUse(); };
        f.filterCommands->globalListShowsAlarms = [this] { return alarmShown; };
    }
    if (f.shellCommands)
        f.shellCommands->runGlobalAlarm = [this] { miGlobalalarmClick(); };
}

// ------------------------------------------------------------------ helpers

bool GlobalSearchCommands::viewOption(const char *key) const
{
    return f.settings.flag(QStringLiteral("View"), QString::fromLatin1(key));
}

QString GlobalSearchCommands::fieldText() const { return f.TnTComboBox1->currentText(); }

// Counts the earlier terms plus the latest one, if there is one: GlobalTerms {red, car} with
// GlobalTerm "blue" gives 3, and with an empty GlobalTerm 2.
int GlobalSearchCommands::termsInUse() const { return int(GlobalTerms.size()) + (GlobalTerm.isEmpty() ? 0 : 1); }

// An AND search needs rows to narrow. An alarm list does not qualify, because its rows come from
// due notes and there is no term to combine with.
bool GlobalSearchCommands::canNarrow() const { return f.TntListView4->topLevelItemCount() > 0 && !alarmShown; }

void GlobalSearchCommands::showTermCount()
{
    const int n = termsInUse();
    // With no terms the panel is emptied instead of showing 0.
    f.TntStatusBar1->setPanel(StatusPanels::GlobalTermCount, n > 0 ? QString::number(n) : QString());
}

QStringList GlobalSearchCommands::stacksToSearch() const
{
    QStringList names;
    for (const QString &name : f.stacksListCommands->stackNames()) {
        // An empty name ends the list: "a", "b", "", "c" yields only a and b.
        if (name.isEmpty())
            break;
        names << name;
    }
    return names;
}

QStringList GlobalSearchCommands::resultStacks() const
{
    // Reads the stack names back from the rows on screen, so it must be called before the list is
    // cleared. The stack rows come first and a blank row follows them, so stopping at the first
    // empty name keeps the total and the term rows out.
    QStringList names;
    for (int i = 0; i < f.TntListView4->topLevelItemCount(); ++i) {
        const QString name = f.TntListView4->topLevelItem(i)->text(StackColumn);
        if (name.isEmpty())
            break;
        names << name;
    }
    return names;
}

QTreeWidgetItem *GlobalSearchCommands::addRow(const QString &name, const QString &found, const QString &of)
{
    // Passing the list to the constructor appends the item at the end and makes the list its
    // owner. Rows therefore appear in the order of the calls.
    auto *item = new QTreeWidgetItem(f.TntListView4, {name, found, of});
    item->setTextAlignment(FoundColumn, Qt::AlignRight | Qt::AlignVCenter);
    item->setTextAlignment(OfColumn, Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// Adds a row per stack with hits, then a blank row and the total. Counts of a 3 of 10, b 0 of 5
// and c 2 of 7 give rows for a and c and a total of 5 of 17; the notes of b are left out as well.
// An AND search also lists the earlier terms with a plus sign, while the latest one stays in the
// field.
void GlobalSearchCommands::showCounts(const QList<GlobalStackCount> &counts, bool andSearch)
{
    qint64 hits = 0;
    qint64 notes = 0;
    for (const GlobalStackCount &c : counts) {
        if (c.hits <= 0)
            continue;
        addRow(c.name, FormatCount(qint64(c.hits)), FormatCount(qint64(c.notes)));
        hits += c.hits;
        notes += c.notes;
    }
    // Without hits not a single row is added. The callers rely on this and take an empty list as
    // "not found".
    if (hits == 0)
        return;
    addRow(QString(), QString(), QString());
    QTreeWidgetItem *total = addRow(kTotal, FormatCount(hits), FormatCount(notes));
    if (andSearch) {
        addRow(QString(), QString(), QString());
        for (const QString &term : std::as_const(GlobalTerms))
            addRow(term, QString(), kPlus);
    }
    f.TntListView4->scrollToItem(total);
    // The total becomes the current row, so pressing Enter right after a search opens nothing
    // until the user moves to a stack.
    f.TntListView4->setCurrentItem(total);
    f.TntListView4->setFocus();
}

void GlobalSearchCommands::showNotFound()
{
    // The mark is set in every case, but the message appears only when the search did not come
    // from the hotkey and the View setting nsm is on. The text ends up selected in the focused
    // field, so typing replaces it.
    f.searchCommands->notFound = true;
    f.raise();
    f.activateWindow();
    if (!f.searchCommands->hotkey && viewOption("nsm"))
        ShowDialog(kInformation, kGlobalNotFound);
    if (f.TnTComboBox1->lineEdit())
        f.TnTComboBox1->lineEdit()->selectAll();
    f.TnTComboBox1->setFocus();
}

// ------------------------------------------------------------------ searches

void GlobalSearchCommands::ToolButton8Click()
{
    // A fresh search over all stacks. Without stacks or text it only moves the focus to the field,
    // and the previous result stays as it was.
    const QStringList names = stacksToSearch();
    // 1.
    if (names.isEmpty() || fieldText().isEmpty()) {
        f.TnTComboBox1->setFocus();
        return;
    }
    // 2.
    const QString lnk = f.searchCommands->linkDelimiter();
    // Text that contains the link delimiter stands for several terms and is handed on as a link.
    // If the delimiter were ; and the blank sign _, "red car;blue" would be sent as
    // "\\?;red_car;blue", which runLinkTerms takes apart again. During such a run m_inLink is set,
    // which stops a term from being turned into a link once more and recursing.
    if (!m_inLink && viewOption("alk") && fieldText().contains(lnk)) {
        QString text = fieldText();
        text.replace(QLatin1Char(' '), f.settings.text(kGlobal, QStringLiteral("spa")));
        runSearchLink(QStringLiteral("\\\\?") + lnk + text);
        return;
    }
    // 3. the open stack's file holds its current state before it is read
    f.stackCommands->SaveStack();
    f.TntListView4->clear();
    f.TntListView4->setFocus();
    // A fresh search drops the terms of an earlier AND search; otherwise opening a row would apply
    // them to the stack as well.
    GlobalTerms.clear();
    alarmShown = false;
    // Override cursors are stacked in Qt, so this call needs exactly one restoreOverrideCursor, on
    // the path with hits and on the one without.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // 4., 5.
    GlobalTerm = fieldText().toLower();
    showCounts(engine.count(f.settings.DataFolder, names, {GlobalTerm}), false);
    if (f.TntListView4->topLevelItemCount() > 0) {
        if (!f.searchCommands->noHistory) {
            PushHistoryItem(f.searchCommands->history[SearchHistory::GlobalSearch], GlobalTerm);
            // Rebuilding the drop-down would otherwise raise the combo box's change signals.
            // Clearing it and setting the index to -1 also empties the field, so the term has to
            // be written back last.
            const QSignalBlocker block(f.TnTComboBox1);
            f.TnTComboBox1->clear();
            f.TnTComboBox1->addItems(f.searchCommands->history[SearchHistory::GlobalSearch]);
            f.TnTComboBox1->setCurrentIndex(-1);
            f.TnTComboBox1->setEditText(GlobalTerm);
        }
    } else {
        // 6.
        showNotFound();
    }
    // 7.
    QApplication::restoreOverrideCursor();
    showTermCount();
}

void GlobalSearchCommands::ToolButton18Click() { globalAndSearch(); }

// Counts the stacks already listed again, now with the earlier terms plus the field's text, and
// returns whether there were hits. If "red" was found in a and c, a search for "car" moves red
// into GlobalTerms, makes car the GlobalTerm and counts both terms in a and c only. It also
// returns false when no search was run.
bool GlobalSearchCommands::globalAndSearch()
{
    // 1., 2.
    if (!canNarrow()) {
        f.TnTComboBox1->setFocus();
        return false;
    }
    // The new term comes on top of those in use, so the limit is checked with "at least". This
    // happens before terms or list are touched, and the result on screen stays valid.
    if (termsInUse() >= kMaxSearchTerms) {
        ShowDialog(kError, kTooManyTerms);
        f.VST1->setFocus();
        return false;
    }
    // 3., 4.
    f.stackCommands->SaveStack();
    // The names must be read before the list is cleared below. A refresh asks all stacks again,
    // since one that had no hits before may have some now. It also must not append GlobalTerm,
    // because the field supplies that term again and it would count twice.
    const QStringList names = refreshMark ? stacksToSearch() : resultStacks();
    // 5.
    if (!refreshMark && !GlobalTerm.isEmpty())
        GlobalTerms.append(GlobalTerm);
    // The mark is good for one search. It is reset here already because the replay after an empty
    // result comes back into this method and has to narrow in the normal way.
    refreshMark = false;
    f.TntListView4->clear();
    f.TntListView4->setFocus();
    alarmShown = false;
    // 6.
    if (names.isEmpty() || fieldText().isEmpty()) {
        f.TnTComboBox1->setFocus();
        return false;
    }
    // 7.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    GlobalTerm = fieldText().toLower();
    showCounts(engine.count(f.settings.DataFolder, names, GlobalTerms + QStringList{GlobalTerm}), true);
    const bool found = f.TntListView4->topLevelItemCount() > 0;
    QApplication::restoreOverrideCursor();
    if (found) {
        // 8.
        if (!GlobalTerm.isEmpty()) {
            PushHistoryItem(f.searchCommands->history[SearchHistory::GlobalSearch], GlobalTerm);
            const QSignalBlocker block(f.TnTComboBox1);
            f.TnTComboBox1->clear();
            f.TnTComboBox1->addItems(f.searchCommands->history[SearchHistory::GlobalSearch]);
            f.TnTComboBox1->setCurrentIndex(-1);
            f.TnTComboBox1->setEditText(GlobalTerm);
        }
    } else {
        // 9. the earlier result comes back
        const QStringList earlier = GlobalTerms;
        // GlobalTerms holds only the terms before the failed one, so replaying it restores the
        // last result: after red and car, a failing "blue" runs red and car again. The copy above
        // is needed because the replay rebuilds GlobalTerms. Afterwards the field shows car, which
        // showNotFound selects.
        GlobalTerms.clear();
        GlobalTerm.clear();
        runTerms(earlier);
        showNotFound();
    }
    // 10.
    showTermCount();
    return found;
}

// Runs the terms as if they were typed one after another: the first as a fresh search over all
// stacks, each further one as an AND search. If the list is empty at that point there is nothing
// to narrow, and the term starts afresh. Terms beyond kMaxSearchTerms are ignored.
void GlobalSearchCommands::runTerms(const QStringList &terms)
{
    // The old value is kept and put back, not simply reset to false, because runs can nest: a term
    // without hits makes globalAndSearch call runTerms again while the outer loop is still going.
    const bool wasInLink = m_inLink;
    m_inLink = true; // the terms are run one by one, not as a link again
    bool first = true;
    for (const QString &term : terms.mid(0, kMaxSearchTerms)) {
        f.TnTComboBox1->setEditText(term);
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
    // The reverse of the link building. With ; as delimiter and _ as blank sign,
    // "\\?;red_car;blue" gives the terms "red car" and "blue".
    const QString lnk = f.searchCommands->linkDelimiter();
    const QString blank = f.settings.text(kGlobal, QStringLiteral("spa"));
    QStringList parts = link.split(lnk);
    // split returns at least one part even for an empty link, so there is always one to remove.
    parts.removeFirst(); // "\\?"
    QStringList terms;
    for (QString part : parts) {
        // Replacing an empty string would insert a blank between all characters, so the step is
        // skipped when the setting is empty.
        if (!blank.isEmpty())
            part.replace(blank, QStringLiteral(" "));
        // Doubled or trailing delimiters leave empty parts, which are no terms.
        if (!part.isEmpty())
            terms << part;
    }
    f.TntListView4->clear();
    GlobalTerms.clear();
    GlobalTerm.clear();
    runTerms(terms);
}

// Takes back the latest AND term by replaying the ones before it. With GlobalTerms {red, car} and
// GlobalTerm "blue", red and car are run again; red starts over all stacks, so stacks that blue
// had removed can return.
void GlobalSearchCommands::ToolButton97Click()
{
    if (!canNarrow()) {
        f.TnTComboBox1->setFocus();
        return;
    }
    f.stackCommands->SaveStack();
    // With a single term there is no earlier result to go back to, and the list stays as it is.
    if (GlobalTerms.isEmpty())
        return;
    // A copy, because GlobalTerms is cleared before the replay and filled again by it.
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
        // With the mark set globalAndSearch keeps GlobalTerms, takes the last term from the field
        // and asks all stacks. The reset afterwards covers the early returns that leave the mark
        // untouched.
        refreshMark = true;
        globalAndSearch();
        refreshMark = false;
    } else {
        ToolButton8Click();
    }
    showTermCount();
}

void GlobalSearchCommands::miClearClick()
{
    // The focus is noted before anything is cleared and given back at the end, so the command can
    // be used from any of these panes without losing one's place. If none of them had it, the
    // global field gets it.
    QWidget *focus = QApplication::focusWidget();
    QWidget *had = nullptr;
    for (QWidget *w : std::initializer_list<QWidget *>{f.TnTRichEditURL1, f.TntListView3, f.TnTComboBox1, f.TntComboBox2,
                                                       f.VST1, f.TntListView4, f.TntListView2}) {
        // The focus can sit in an inner child of a pane, so the pane counts as focused as well
        // when it is an ancestor.
        if (focus && (focus == w || w->isAncestorOf(focus)))
            had = w;
    }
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
    // The first F3 brings the focus to the field; a second one, pressed there, opens the list of
    // earlier searches unless it is already open.
    if (f.TnTComboBox1->hasFocus() && !f.TnTComboBox1->view()->isVisible())
        f.TnTComboBox1->showPopup();
    f.TnTComboBox1->setFocus();
}

void GlobalSearchCommands::miGlobalalarmClick()
{
    // With this setting at 2 the command does nothing at all; even an earlier result remains in
    // the list.
    if (f.settings.number(QStringLiteral("Local"), QStringLiteral("lsp")) == 2)
        return;
    // Leaving the note editor writes a changed note back into the open stack. The focus is moved
    // and pending events are processed first, so that SaveStack has the change when the due notes
    // are counted.
    f.VST1->setFocus();
    QApplication::processEvents();
    f.stackCommands->SaveStack();
    f.TnTComboBox1->setEditText(QString());
    f.TntListView4->clear();
    f.TntListView4->setFocus();
    GlobalTerms.clear();
    GlobalTerm.clear();
    // Stays false until rows have really been added, so an alarm search without due notes does not
    // leave the list marked as an alarm list.
    alarmShown = false;
    const QStringList names = stacksToSearch();
    if (names.isEmpty()) {
        f.VST1->setFocus();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Here the hits of a stack are what countDueNotes returns for its notes, not matches of a
    // term.
    const QList<GlobalStackCount> counts = engine.countWith(f.settings.DataFolder, names, countDueNotes);
    QApplication::restoreOverrideCursor();
    qint64 due = 0;
    qint64 notes = 0;
    for (const GlobalStackCount &c : counts) {
        if (c.hits <= 0)
            continue;
        addRow(c.name, FormatCount(qint64(c.hits)), FormatCount(qint64(c.notes)));
        due += c.hits;
        notes += c.notes;
    }
    if (due > 0) {
        addRow(QString(), QString(), QString());
        QTreeWidgetItem *last = addRow(kAlarm, FormatCount(due), FormatCount(notes));
        // From now on canNarrow refuses AND searches on this list, and opening a row runs the
        // alarm filter instead of a text search.
        alarmShown = true;
        f.TntListView4->scrollToItem(last);
        f.TntListView4->setCurrentItem(last);
        f.TntListView4->setFocus();
    } else {
        f.VST1->setFocus();
    }
    // The terms were cleared above, so this empties the count in the status bar.
    showTermCount();
}

// ------------------------------------------------------------------ opening a row

void GlobalSearchCommands::TntListView4DblClick()
{
    // Opens the chosen stack and repeats the search inside it. Double click, Enter and, with sc4
    // on, a single click all arrive here.
    QTreeWidget *list = f.TntListView4;
    QTreeWidgetItem *item = list->currentItem();
    // 1.
    if (!item || !item->isSelected()) {
        // Without a selected row nothing is opened. The first row becomes current, so the next
        // Enter has something to act on.
        if (list->topLevelItemCount() > 0) {
            list->setCurrentItem(list->topLevelItem(0));
            list->setFocus();
        }
        return;
    }
    // 2.
    const QString name = item->text(StackColumn);
    // Blank rows, the total and the alarm sum are no stacks. Term rows are recognised by the plus
    // sign in the last column, since their first column holds free text that could equal a stack
    // name.
    if (name.isEmpty() || name == kTotal || name == kAlarm || item->text(OfColumn) == kPlus)
        return;
    // 3., 4.
    f.stackCommands->SaveStack();
    // The folder and the name are joined directly, so DataFolder has to end with a separator.
    const QString path = f.settings.DataFolder + name + QStringLiteral(".fvs");
    if (f.stackCommands->IsStackLockedByName(name)) {
        f.openStack().ShowStackLocked(name);
        return;
    }
    // 5.
    if (!f.stackCommands->OpenStack(path, -1))
        return;
    SearchCommands &search = *f.searchCommands;
    // 6.
    if (alarmShown) {
        if (runStackAlarmFilter)
            runStackAlarmFilter();
        return;
    }
    // 7.
    if (!GlobalTerms.isEmpty()) {
        // The terms are repeated in the order in which they were entered. GlobalTerms {red, car}
        // with GlobalTerm "blue" runs ToolButton2Click for red, then ToolButton67Click for car and
        // again for blue.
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
    // 8.
    const bool fieldEmpty = fieldText().isEmpty();
    // GlobalTerm is used, not the field, because the field may have been changed or emptied since
    // the search. If it is empty, the stack search runs with noHistory set and its own field is
    // emptied again afterwards. The mark is reset at once so that later searches are recorded.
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
    // Builds the link from the earlier terms and the field's present text: with ; as delimiter,
    // {red, car} and "blue" in the field give "\\?;red;car;blue". Blanks are still in it; the
    // callers replace them.
    const QString lnk = f.searchCommands->linkDelimiter();
    QString link = QStringLiteral("\\\\?");
    for (const QString &term : GlobalTerms)
        link += lnk + term;
    link += lnk + fieldText();
    return link;
}

void GlobalSearchCommands::miFilterlinkGClick()
{
    QString link = globalLink();
    link.replace(QLatin1Char(' '), f.settings.text(kGlobal, QStringLiteral("spa")));
    // A tab in the text becomes a delimiter, so it separates two terms when the link is run.
    link.replace(QLatin1Char('\t'), f.searchCommands->linkDelimiter());
    // Any answer other than "1" leaves both the clipboard and its history unchanged.
    if (ShowDialog(kConfirmation, FormatMessage(kLinkToClipboard, link), QStringLiteral("1")) != QStringLiteral("1"))
        return;
    if (addToClipboardHistory)
        addToClipboardHistory(link);
    QApplication::clipboard()->setText(link);
}

void GlobalSearchCommands::addQuickEntry(bool links, const QString &entry)
{
    if (!f.filterCommands)
        return;
    FilterCommands &filters = *f.filterCommands;
    // The flag picks the list here and the matching changed mark below. The two must stay paired,
    // or the wrong list would count as changed.
    QStringList &list = links ? filters.quickLinks : filters.quickFilters;
    // If nothing was appended, the changed mark stays as it is and no question is asked.
    if (!AppendUniqueEntry(list, entry))
        return;
    (links ? filters.quickLinksChanged : filters.quickFiltersChanged) = true;
    if (ShowDialog(kConfirmation, links ? kAddedToLinks : kAddedToFilters, QStringLiteral("1")) == QStringLiteral("1")) {
        if (filters.editQuickList)
            filters.editQuickList(links);
    }
}

void GlobalSearchCommands::miQuickLinksGClick()
{
    QString link = globalLink();
    link.replace(QLatin1Char(' '), f.settings.text(kGlobal, QStringLiteral("spa")));
    addQuickEntry(true, link);
}

void GlobalSearchCommands::miQuickFiltersGClick()
{
    // Unlike a link, a filter entry has no leading "\\?" and keeps its blanks: "red car" and
    // "blue" become "red car;blue" if ; is the delimiter.
    addQuickEntry(false, (GlobalTerms + QStringList{fieldText()}).join(f.searchCommands->linkDelimiter()));
}

void GlobalSearchCommands::Clearsearchhistory1Click()
{
    if (ShowDialog(kConfirmation, kDeleteSearchHistory, QStringLiteral("1")) != QStringLiteral("1"))
        return;
    f.searchCommands->history[SearchHistory::GlobalSearch].clear();
    // clear() also empties the text of an editable combo box, so what the user typed is kept and
    // put back.
    const QString text = fieldText();
    const QSignalBlocker block(f.TnTComboBox1);
    f.TnTComboBox1->clear();
    f.TnTComboBox1->setEditText(text);
}

void GlobalSearchCommands::PopupMenu6Popup()
{
    QTreeWidget *list = f.TntListView4;
    if (!list->currentItem() && list->topLevelItemCount() > 0)
        list->setCurrentItem(list->topLevelItem(0));
    // These entries work with the field's text, so rows alone are not enough. After a global alarm
    // the field is empty, and they are disabled although the list has rows.
    const bool usable = list->topLevelItemCount() > 0 && !fieldText().isEmpty();
    for (const char *name : {"miFilterlinkG", "miQuickLinksG", "miQuickFiltersG", "miRefresh6"})
        f.action(QString::fromLatin1(name))->setEnabled(usable);
}

void GlobalSearchCommands::miGlobalSearch0Click(bool andSearch)
{
    TTnTRichEditURL *editor = f.TnTRichEditURL1;
    QTextCursor cursor = editor->textCursor();
    // The editor must have the focus, so a selection left over in it is not searched by accident.
    if (!editor->hasFocus() || !cursor.hasSelection())
        return;
    QString selection = cursor.selectedText();
    // QTextCursor separates paragraphs with U+2029, which is turned into a normal line break here.
    selection.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    const QString bmk = f.settings.text(kGlobal, QStringLiteral("bmk"));
    // The text of the setting bmk is treated specially only at the very start of the note;
    // anywhere else it remains part of the search.
    if (cursor.selectionStart() == 0 && !bmk.isEmpty() && selection.startsWith(bmk))
        selection.remove(0, 1);
    // An AND search without a usable result falls back to a fresh one, so the command also works
    // on an empty list.
    const auto runFirst = [&] {
        if (andSearch && canNarrow())
            globalAndSearch();
        else
            ToolButton8Click();
    };
    // With txs on, the whole selection is a single term. Otherwise it is split, and even the plain
    // command joins the parts by AND: a split into red and car searches for red and then narrows
    // with car.
    if (viewOption("txs")) {
        f.TnTComboBox1->setEditText(selection);
        runFirst();
    } else {
        const QStringList terms =
            f.searchCommands->SplitIntoTerms(selection).split(f.searchCommands->linkDelimiter(), Qt::SkipEmptyParts);
        // Terms beyond kMaxSearchTerms are dropped here, before globalAndSearch would refuse them
        // with an error message.
        for (qsizetype i = 0; i < terms.size() && i < kMaxSearchTerms; ++i) {
            f.TnTComboBox1->setEditText(terms.at(i));
            if (i == 0)
                runFirst();
            else
                globalAndSearch();
        }
    }
    // The searches move the focus to the result list or the field; the user goes on in the editor.
    editor->setFocus();
}

void GlobalSearchCommands::miGlobalsearch4Click(bool andSearch)
{
    const QString text = f.TntComboBox2->currentText();
    if (text.isEmpty())
        return;
    // Clearing empties the result list, so canNarrow is false below and a fresh search runs. For
    // the AND command the list is kept and is narrowed if possible.
    if (!andSearch)
        miClearClick();
    // Must follow the clearing, which would empty the global field again.
    f.TnTComboBox1->setEditText(text);
    if (canNarrow())
        globalAndSearch();
    else
        ToolButton8Click();
    f.TntComboBox2->setFocus();
}

} // namespace folivo
