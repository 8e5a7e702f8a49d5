/*
 * Drives the list of stacks in the main window: fills the tree from its list file, changes it
 * through commands, keys and the mouse, and writes it back. The tree itself holds the entries, so
 * loading, sorting and saving convert between its rows and `StackEntry` values. Opening a stack is
 * left to the open stack's controller, which is asked to save the current stack first and to open
 * the new one only when that worked. `registerCommands` has to run before `LoadStacksList`,
 * because loading sets the check mark of an action created there.
 */
#include "store/ui/StacksListCommands.h"

#include "dialogs/ui/MoveListItem.h"
#include "dialogs/ui/ShowDialog.h"
#include "lists/ui/TForm2.h"
#include "lists/ui/TForm3.h"
#include "store/StackFile.h"
#include "workbench/OpenStackPort.h"
#include "workbench/StatusPanels.h"
#include "workbench/Workbench.h"

#include <QAction>
#include <QCollator>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QTreeWidget>

#include <algorithm>

namespace folivo {

namespace {
// `FormatMessage` puts the stack name or the path in the place of '%s'.
const QString kIsOpen = QStringLiteral("Stack  '%s'  is open !");
const QString kExists = QStringLiteral("Stack  '%s'  already exists !");
const QString kReallyDelete = QStringLiteral("Delete  '%s'  really ?");
const QString kWindow = QStringLiteral("Window");
// The comment column leaves room for the scroll bar.
constexpr int kScrollBarRoom = 21;
} // namespace

// Sets up the tree and connects its signals. The context menu handler uses `PopupMenu2` and the
// action "sc2", so the menu can be shown only once `registerCommands` has run.
StacksListCommands::StacksListCommands(Workbench &workbench) : f(workbench)
{
    QTreeWidget *list = f.TntListView2;
    list->setColumnCount(3);
    list->setHeaderLabels({tr("Stacks"), tr("Comment"), tr("Notes")});
    list->headerItem()->setTextAlignment(CountColumn, Qt::AlignRight | Qt::AlignVCenter);
    // With a stretched last section the count column would take up the spare width; `fitColumns`
    // gives it to the comment column instead.
    list->header()->setStretchLastSection(false);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    // Key presses and resizes arrive at the tree itself, mouse releases at its viewport, so
    // `eventFilter` has to watch both.
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
    connect(list, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        // The menu commands work on the current row, so one is picked first if there is none. The
        // check mark is then taken from the setting again before the menu opens.
        selectFirstWhenNone();
        f.action(QStringLiteral("sc2"))->setChecked(singleClick());
        PopupMenu2->popup(f.TntListView2->viewport()->mapToGlobal(pos));
    });
    connect(list, &QTreeWidget::itemDoubleClicked, this, [this] {
        // with "Single click" the first click has opened it already
        if (!singleClick())
            openSelectedStack();
    });
    connect(list, &QTreeWidget::itemClicked, this, [this] {
        if (singleClick())
            openSelectedStack();
    });
    connect(list->header(), &QHeaderView::sectionResized, this, [this](int column, int, int size) {
        // A dragged border stores the width of the name or the count column. The comment column
        // has no stored width: it gets what `fitColumns` leaves over, and a change of its own size
        // ends here.
        if (column == NameColumn)
            f.settings.setNumber(kWindow, QStringLiteral("cl1"), size);
        else if (column == CountColumn)
            f.settings.setNumber(kWindow, QStringLiteral("cl4"), size);
        else
            return;
        fitColumns();
    });
}

void StacksListCommands::registerCommands()
{
    CommandTable &t = f.commands;
    // Registers a command whose handler is a method of this class and ties its key to the tree.
    const auto listCommand = [&](const char *name, const QString &caption, QKeySequence key, void (StacksListCommands::*handler)()) {
        QAction *a = t.add({QString::fromLatin1(name), caption, key, QString(), 6}, [this, handler] { (this->*handler)(); });
        // these keys belong to the stacks list only: Del in the notes list deletes notes
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // A shortcut of this context works from the widgets its action was added to, so the tree
        // needs the action as well.
        f.TntListView2->addAction(a);
    };
    listCommand("miTop2", tr("&Top"), QKeySequence(Qt::ALT | Qt::Key_Home), &StacksListCommands::miTop2Click);
    listCommand("miUp2", tr("&Up"), QKeySequence(Qt::ALT | Qt::Key_Up), &StacksListCommands::miUp2Click);
    listCommand("miDown2", tr("&Down"), QKeySequence(Qt::ALT | Qt::Key_Down), &StacksListCommands::miDown2Click);
    listCommand("miBottom2", tr("&Bottom"), QKeySequence(Qt::ALT | Qt::Key_End), &StacksListCommands::miBottom2Click);
    listCommand("miSort2", tr("S&ort"), QKeySequence(), &StacksListCommands::miSort2Click);
    listCommand("miReload2", tr("&Reload"), QKeySequence(), &StacksListCommands::miReload2Click);
    listCommand("miStkNeu", tr("&New"), QKeySequence(Qt::CTRL | Qt::Key_Insert), &StacksListCommands::miStkNeuClick);
    listCommand("miStkMut", tr("&Edit"), QKeySequence(Qt::Key_Insert), &StacksListCommands::miStkMutClick);
    listCommand("miStkDel", tr("&Delete"), QKeySequence(Qt::Key_Delete), &StacksListCommands::miStkDelClick);
    t.addCheckable({QStringLiteral("sc2"), tr("Single click"), QKeySequence(), QString(), 6}, [this] { sc2Click(); });

    t.add({QStringLiteral("miOpen"), tr("Open"), QKeySequence(Qt::Key_F5), tr("Open"), 6}, [this] { miOpenClick(); });
    t.add({QStringLiteral("miHome"), tr("Home"), QKeySequence(Qt::ALT | Qt::Key_F1), tr("Home"), 0},
          [this] { miHomeClick(); });
    t.alias(QStringLiteral("ToolButton17"), QStringLiteral("miHome"));

    // The menu is built after the commands because it looks their actions up by name; "-" stands
    // for a separator.
    PopupMenu2 = new QMenu(&f);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    for (const char *name : {"miStkNeu", "miStkMut", "miStkDel", "-", "miTop2", "miUp2", "miDown2", "miBottom2", "-",
                             "miSort2", "miReload2", "-", "sc2"}) {
        if (qstrcmp(name, "-") == 0)
            PopupMenu2->addSeparator();
        else
            PopupMenu2->addAction(f.action(QString::fromLatin1(name)));
    }
}

// Searches from the top, so of two entries that differ only in case the upper one is found.
int StacksListCommands::FindStackEntry(const QString &name) const
{
    for (int i = 0; i < f.TntListView2->topLevelItemCount(); ++i) {
        if (f.TntListView2->topLevelItem(i)->text(NameColumn).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// The new item belongs to no tree yet: the caller has to insert it, and the tree then owns it.
QTreeWidgetItem *StacksListCommands::makeItem(const StackEntry &entry) const
{
    auto *item = new QTreeWidgetItem(QStringList{entry.name, entry.comment, entry.count});
    item->setTextAlignment(CountColumn, Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

QTreeWidgetItem *StacksListCommands::addStackEntry(const QString &name, const QString &comment, const QString &count)
{
    QTreeWidgetItem *item = makeItem({name, comment, count});
    f.TntListView2->addTopLevelItem(item);
    return item;
}

// `topLevelItem` gives null for a row outside the list, so -1 or an empty list leaves the
// selection as it was.
void StacksListCommands::selectRow(int row)
{
    QTreeWidgetItem *item = f.TntListView2->topLevelItem(row);
    if (!item)
        return;
    f.TntListView2->setCurrentItem(item);
    f.TntListView2->scrollToItem(item);
}

void StacksListCommands::selectStackEntry(const QString &name)
{
    const int row = FindStackEntry(name);
    selectRow(row < 0 ? 0 : row);
}

// Leaves an existing current item alone, so callers may use it before any step that needs a row.
void StacksListCommands::selectFirstWhenNone()
{
    if (f.TntListView2->topLevelItemCount() > 0 && !f.TntListView2->currentItem())
        selectRow(0);
}

// A name that is not in the list is passed over without a message.
void StacksListCommands::setEntryCount(const QString &name, const QString &count)
{
    const int row = FindStackEntry(name);
    if (row >= 0)
        f.TntListView2->topLevelItem(row)->setText(CountColumn, count);
}

void StacksListCommands::setRowCount(int row, const QString &count)
{
    if (QTreeWidgetItem *item = f.TntListView2->topLevelItem(row))
        item->setText(CountColumn, count);
}

int StacksListCommands::openStackEntry() const
{
    if (f.stack.StackFolder == f.settings.DataFolder) {
        const int row = FindStackEntry(f.stack.fileStem());
        if (row >= 0)
            return row;
    }
    // Reached in the data folder too, when no row bears the file stem.
    return FindStackEntry(f.stack.StackName);
}

void StacksListCommands::selectOpenStackEntry()
{
    const int row = openStackEntry();
    selectRow(row < 0 ? 0 : row);
}

QString StacksListCommands::entryCount(int row) const
{
    QTreeWidgetItem *item = f.TntListView2->topLevelItem(row);
    return item ? item->text(CountColumn) : QString();
}

// Goes by the current item, which is also what `selectRow` sets; -1 means that there is none.
int StacksListCommands::selectedRow() const
{
    QTreeWidgetItem *item = f.TntListView2->currentItem();
    return item ? f.TntListView2->indexOfTopLevelItem(item) : -1;
}

int StacksListCommands::entryCountInList() const { return f.TntListView2->topLevelItemCount(); }

// A row outside the list gives an empty entry, not an error, so callers that must tell the two
// apart check the row first.
StackEntry StacksListCommands::entry(int row) const
{
    QTreeWidgetItem *item = f.TntListView2->topLevelItem(row);
    if (!item)
        return {};
    return {item->text(NameColumn), item->text(CommentColumn), item->text(CountColumn)};
}

QList<StackEntry> StacksListCommands::entries() const
{
    QList<StackEntry> out;
    for (int i = 0; i < entryCountInList(); ++i)
        out.append(entry(i));
    return out;
}

// Replaces the whole list. `clear` deletes the old items and the selection goes with them, so item
// pointers from before are invalid afterwards and callers select a row again if they need one.
void StacksListCommands::setEntries(const QList<StackEntry> &list)
{
    f.TntListView2->clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(list.size());
    for (const StackEntry &e : list)
        items.append(makeItem(e));
    f.TntListView2->addTopLevelItems(items);
}

bool StacksListCommands::isHeadline(const QString &name) const
{
    return IsHeadline(name, f.settings.text(QStringLiteral("Global"), QStringLiteral("sep")));
}

QStringList StacksListCommands::stackNames() const
{
    QStringList names;
    for (int i = 0; i < entryCountInList(); ++i) {
        const QString name = f.TntListView2->topLevelItem(i)->text(NameColumn);
        if (!isHeadline(name))
            names.append(name);
    }
    return names;
}

// The window shows the names without headlines, so its rows count in `stackNames()` and not in the
// tree: with a headline followed by "x" and "y", "y" is row 1 here but row 2 in the tree.
ListWindowResult StacksListCommands::chooseStack(const QString &title)
{
    const QStringList names = stackNames();
    const int preselected = names.indexOf(f.settings.text(QStringLiteral("Local"), QStringLiteral("tmp")));
    ListWindowOptions options;
    // `indexOf` gives -1 when the remembered stack is not listed, which becomes row 0.
    options.selectedRow = std::max(0, int(preselected));
    return ShowListWindow(f, TForm3::StackChooser, title, names, options);
}

// Gives the name and count columns their stored widths and the comment column the rest. For a list
// 600 wide with stored widths 150 and 50 the comment gets 600 - 150 - 50 - 21 = 379, and the two
// status panels get 300 and 279. A list too narrow for this gives a width of 0, never a negative
// one.
void StacksListCommands::fitColumns()
{
    QTreeWidget *list = f.TntListView2;
    const int nameWidth = f.settings.number(kWindow, QStringLiteral("cl1"));
    const int countWidth = f.settings.number(kWindow, QStringLiteral("cl4"));
    // Without the blocker the width changes below would reach the `sectionResized` handler, which
    // stores widths and calls this method again.
    const QSignalBlocker blocker(list->header());
    list->setColumnWidth(NameColumn, nameWidth);
    list->setColumnWidth(CountColumn, countWidth);
    list->setColumnWidth(CommentColumn, std::max(0, list->width() - nameWidth - countWidth - kScrollBarRoom));
    // status panel 0 is half as wide as the stacks list, panel 1 21 px narrower
    const int half = list->width() / 2;
    f.TntStatusBar1->panelLabel(StatusPanels::StackName)->setFixedWidth(std::max(0, half));
    f.TntStatusBar1->panelLabel(StatusPanels::NoteCount)->setFixedWidth(std::max(0, half - kScrollBarRoom));
}

bool StacksListCommands::singleClick() const { return f.settings.flag(kWindow, QStringLiteral("sc2")); }

// Only a missing file gives false. A file that exists but can't be read is reported to the user,
// leaves the list as it was and still counts as true.
bool StacksListCommands::LoadStacksList()
{
    f.action(QStringLiteral("sc2"))->setChecked(singleClick());
    fitColumns();
    const QString path = StacksListPath(f.settings.DataFolder);
    if (!QFileInfo::exists(path))
        return false;
    // Read into a separate list, so that the tree is touched only after the whole file was read.
    QList<StackEntry> read;
    QString error;
    if (!ReadStacksListFile(f.settings.DataFolder, f.settings.text(QStringLiteral("Global"), QStringLiteral("sep")), read,
                            &error)) {
        ShowDialog(kError, error);
        return true;
    }
    setEntries(read);
    return true;
}

// Writes the rows in their present order, which is how moves and sorting are kept. False means
// that the user has already seen the error.
bool StacksListCommands::SaveStacksList()
{
    QString error;
    if (WriteStacksListFile(f.settings.DataFolder, entries(), &error))
        return true;
    ShowDialog(kError, error);
    return false;
}

void StacksListCommands::refreshFolderPanel()
{
    const QString text = QStringLiteral(" ") + f.stack.StackFolder;
    f.TntStatusBar1->setPanel(StatusPanels::PathOrFilter, text);
    f.TntStatusBar1->setToolTip(text);
}

// Headlines are rows without a stack and can't be opened. With no current row the first one is
// only selected, so a second Enter or click is needed to open it.
void StacksListCommands::openSelectedStack()
{
    const int row = selectedRow();
    if (row < 0) {
        selectFirstWhenNone();
        return;
    }
    // The name is copied out before saving and opening, so it doesn't depend on the row
    // afterwards.
    const QString name = entry(row).name;
    if (isHeadline(name))
        return;
    // a stack that could not be written stays open, with its changes
    if (f.openStack().SaveStack())
        f.openStack().OpenDataStack(name, -1);
}

// `target` is the row before which the entry is put, counted while it is still in its old place.
// In a list of five, moving row 2 down gives target 4 and the entry ends in row 3; moving it up
// gives target 1, and the bottom is target 5.
void StacksListCommands::moveSelected(int target)
{
    const int row = selectedRow();
    const int count = entryCountInList();
    if (count == 0 || row < 0)
        return;
    // MoveListItem counts the target before the move: down one is row + 2
    const bool up = target <= row;
    // The first entry can't go up nor the last one down. This also keeps the target in range:
    // "Down" on the last of five rows would ask for 6.
    if ((up && row == 0) || (!up && row == count - 1))
        return;
    f.TntListView2->setFocus();
    MoveListItem(f.TntListView2, row, target);
    if (QTreeWidgetItem *item = f.TntListView2->currentItem())
        f.TntListView2->scrollToItem(item);
}

void StacksListCommands::miTop2Click() { moveSelected(0); }
// Without a current row this gives target 0, but `moveSelected` checks the row itself and does
// nothing.
void StacksListCommands::miUp2Click() { moveSelected(std::max(0, selectedRow() - 1)); }
void StacksListCommands::miDown2Click() { moveSelected(selectedRow() + 2); }
void StacksListCommands::miBottom2Click() { moveSelected(entryCountInList()); }

// Sorts by name in the order of the user's language. Headlines are sorted like any other entry, so
// they don't keep their groups together.
void StacksListCommands::miSort2Click()
{
    if (entryCountInList() == 0)
        return;
    // `setEntries` drops the selection, so the entry is remembered by name and looked up again in
    // the new order.
    const QString current = selectedRow() >= 0 ? entry(selectedRow()).name : QString();
    QList<StackEntry> list = entries();
    QCollator collator;
    // The stable sort keeps entries that compare as equal in the order they had.
    std::stable_sort(list.begin(), list.end(),
                     [&](const StackEntry &a, const StackEntry &b) { return collator.compare(a.name, b.name) < 0; });
    setEntries(list);
    if (!current.isEmpty())
        selectStackEntry(current);
}

// Throws away changes to the list that were not saved. A missing file empties the list, while a
// file that can't be read leaves it untouched.
void StacksListCommands::miReload2Click()
{
    QList<StackEntry> read;
    QString error;
    if (QFileInfo::exists(StacksListPath(f.settings.DataFolder))
        && !ReadStacksListFile(f.settings.DataFolder, f.settings.text(QStringLiteral("Global"), QStringLiteral("sep")),
                               read, &error)) {
        ShowDialog(kError, error);
        return;
    }
    setEntries(read);
    selectRow(0);
}

// Works only while the open stack lies in the data folder, where the new file is created. A stack
// gets an empty file and the count "0"; a headline gets just a row with no count.
void StacksListCommands::miStkNeuClick()
{
    if (f.stack.StackFolder != f.settings.DataFolder)
        return;
    f.TntListView2->setFocus();
    TForm2 window(tr("Create a new stack"), &f);
    window.move(TForm2::placeAboveBottomLeft(f.frameGeometry(), window.size(), 20, 40));
    window.exec();
    if (!window.confirmed())
        return;
    const QString name = CleanStackName(window.name());
    if (name.isEmpty())
        return;
    // The file is looked for on disk and not in the list, so a stack file that has no row is not
    // overwritten either.
    const QString path = f.settings.DataFolder + name + QStringLiteral(".fvs");
    if (QFileInfo::exists(path)) {
        ShowDialog(kError, FormatMessage(kExists, path));
        selectRow(0);
        return;
    }
    const bool headline = isHeadline(name);
    // The file is written before the row is added, so a failed write leaves no entry without a
    // stack.
    if (!headline) {
        QString error;
        if (!WriteStackFile(path, {}, &error)) {
            ShowDialog(kError, error);
            return;
        }
    }
    QTreeWidgetItem *item = makeItem({name, window.comment(), headline ? QString() : QStringLiteral("0")});
    // The new entry goes above the current row, or to the top when there is none.
    const int row = std::max(0, selectedRow());
    f.TntListView2->insertTopLevelItem(row, item);
    f.TntListView2->setFocus();
    selectRow(row);
    refreshFolderPanel();
}

// The comment can be changed for any entry, the name only for a headline: a stack's name is also
// its file name, and no file is renamed here.
void StacksListCommands::miStkMutClick()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    const StackEntry current = entry(row);
    const bool headline = isHeadline(current.name);
    TForm2 window(tr("Edit stack"), &f);
    window.setName(current.name);
    window.setComment(current.comment);
    window.setNameEditable(headline);
    window.move(TForm2::placeAboveBottomLeft(f.frameGeometry(), window.size(), 20, 40));
    window.exec();
    if (window.confirmed()) {
        QTreeWidgetItem *item = f.TntListView2->topLevelItem(row);
        // A new name without the separator symbol would turn the headline into a stack that has no
        // file, so it is dropped while the comment is still taken.
        if (headline && isHeadline(window.name()))
            item->setText(NameColumn, window.name());
        item->setText(CommentColumn, window.comment());
    }
    // Runs after a cancel too, so the selection goes back to the open stack in both cases.
    selectOpenStackEntry();
}

// Deletes the file first and the row second, so a file that can't be removed keeps its entry. A
// stack whose file is already gone just loses its row.
void StacksListCommands::miStkDelClick()
{
    if (f.stack.StackFolder != f.settings.DataFolder)
        return;
    const int row = selectedRow();
    if (row < 0)
        return;
    const QString name = entry(row).name;
    // `openStackEntry` may have found the row by the file stem, so a row that bears the open
    // stack's name is refused as well.
    if (row == openStackEntry() || name.compare(f.stack.StackName, Qt::CaseInsensitive) == 0) {
        ShowDialog(kError, FormatMessage(kIsOpen, name));
        return;
    }
    // An answer other than "1" cancels the deletion.
    if (ShowDialog(kConfirmation, FormatMessage(kReallyDelete, name)) != QStringLiteral("1"))
        return;
    if (!isHeadline(name)) {
        QFile file(f.settings.DataFolder + name + QStringLiteral(".fvs"));
        if (file.exists() && !file.remove()) {
            ShowDialog(kError, file.errorString());
            return;
        }
    }
    // `takeTopLevelItem` hands the item over to the caller, who has to delete it.
    delete f.TntListView2->takeTopLevelItem(row);
    selectOpenStackEntry();
    refreshFolderPanel();
    // Sent after the row is gone, because the receiver checks its visits against the list and
    // would otherwise still find this name.
    emit entryDeleted(name);
}

void StacksListCommands::sc2Click()
{
    // the setting is the state; the check mark follows it
    f.settings.setFlag(kWindow, QStringLiteral("sc2"), !singleClick());
    f.action(QStringLiteral("sc2"))->setChecked(singleClick());
}

// Brings the keyboard to the list and makes its current row visible; the stack itself is opened by
// Enter or a click.
void StacksListCommands::miOpenClick()
{
    f.TntListView2->setFocus();
    selectFirstWhenNone();
    if (QTreeWidgetItem *item = f.TntListView2->currentItem()) {
        // An item can be current without being selected, and then it would not be highlighted.
        item->setSelected(true);
        f.TntListView2->scrollToItem(item);
    }
}

// A failed save ends the command, so the open stack keeps its unsaved changes.
void StacksListCommands::miHomeClick()
{
    if (f.openStack().SaveStack())
        f.openStack().OpenDataStack(f.settings.HomeStack, -1);
}

void StacksListCommands::backToNotesList()
{
    selectOpenStackEntry();
    f.VST1->setFocus();
}

// Enter and Esc are consumed here so that the tree doesn't handle them too; other events are
// passed on.
bool StacksListCommands::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == f.TntListView2) {
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            // Enter on the number pad carries the keypad modifier, so it has to be accepted beside
            // a key without modifiers.
            if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
                if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                    openSelectedStack();
                    return true;
                }
                if (key->key() == Qt::Key_Escape) {
                    backToNotesList();
                    return true;
                }
            }
        } else if (event->type() == QEvent::Resize) {
            fitColumns();
        }
    } else if (watched == f.TntListView2->viewport() && event->type() == QEvent::MouseButtonRelease) {
        // A click on the empty area below the rows may leave no current item.
        selectFirstWhenNone();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace folivo
