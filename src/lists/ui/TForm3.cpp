/*
 * Shows rows of text in a modal window and records which one was chosen. Enter, Ctrl+Enter and a
 * double click all end in choose(), which stores the row, its text and the mark before it accepts;
 * the caller reads them after the window has closed. Deletions change the visible list first and
 * are then reported by row number, so the caller's own list must be in the same order as the rows
 * passed in.
 */
#include "lists/ui/TForm3.h"

#include "dialogs/ui/ShowDialog.h"
#include "dialogs/ui/WindowPlacement.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QVBoxLayout>

namespace folivo {

namespace {
// Adding the action to the window as well as to the menu lets its shortcut work while the popup
// menu is closed.
QAction *makeAction(QWidget *owner, const QString &name, const QString &caption, const QKeySequence &key)
{
    auto *action = new QAction(caption, owner);
    action->setObjectName(name);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    owner->addAction(action);
    return action;
}
} // namespace

TForm3::TForm3(int mode, const QString &title, const QStringList &rows, QWidget *parent)
    : QDialog(parent, Qt::Tool), m_mode(mode)
{
    setObjectName(QStringLiteral("TForm3"));
    setWindowTitle(title);
    KeepTitleVisible(this);
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    TntListView1 = new QListWidget(this);
    TntListView1->setObjectName(QStringLiteral("TntListView1"));
    TntListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    TntListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    TntListView1->setUniformItemSizes(true);
    TntListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TntListView1->addItems(rows);
    layout->addWidget(TntListView1);

    miDelete = makeAction(this, QStringLiteral("miDelete"), tr("Delete"), QKeySequence(Qt::Key_Delete));
    miDeleteAll = makeAction(this, QStringLiteral("miDeleteAll"), tr("Delete ALL"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    miWidth = makeAction(this, QStringLiteral("miWidth"), tr("&Width"), QKeySequence(Qt::CTRL | Qt::Key_W));
    miHeight = makeAction(this, QStringLiteral("miHeight"), tr("&Heigth"), QKeySequence(Qt::CTRL | Qt::Key_H));
    miExit = makeAction(this, QStringLiteral("miExit"), tr("Exit"), QKeySequence(Qt::Key_Escape));
    // The stack chooser offers no deletion; disabling the actions also turns off their shortcuts.
    const bool canDelete = mode != StackChooser;
    miDelete->setEnabled(canDelete);
    miDelete->setVisible(canDelete);
    miDeleteAll->setEnabled(canDelete);
    miDeleteAll->setVisible(canDelete);
    connect(miDelete, &QAction::triggered, this, &TForm3::miDeleteClick);
    connect(miDeleteAll, &QAction::triggered, this, &TForm3::miDeleteAllClick);
    connect(miWidth, &QAction::triggered, this, &TForm3::miWidthClick);
    connect(miHeight, &QAction::triggered, this, &TForm3::miHeightClick);
    connect(miExit, &QAction::triggered, this, &QDialog::reject);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addActions({miDelete, miDeleteAll});
    PopupMenu1->addSeparator();
    PopupMenu1->addActions({miWidth, miHeight});
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(miExit);
    TntListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    // A row is selected before the menu opens, so that "Delete" has a row to act on.
    connect(TntListView1, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        selectFirstWhenNone();
        PopupMenu1->popup(TntListView1->viewport()->mapToGlobal(pos));
    });

    connect(TntListView1, &QListWidget::itemDoubleClicked, this, [this] { choose(false); });
    // Key presses arrive at the list and mouse events at its viewport, so eventFilter has to watch
    // both.
    TntListView1->installEventFilter(this);
    TntListView1->viewport()->installEventFilter(this);
    setSelectedRow(0);
}

int TForm3::helpTopic(int mode)
{
    switch (mode) {
    case StackChooser:
        return 8;
    case LastVisitsMode:
        return 7;
    default:
        return 9;
    }
}

// An empty list is left alone. With 5 rows, a row of 7 or -1 selects row 0.
void TForm3::setSelectedRow(int row)
{
    if (TntListView1->count() == 0)
        return;
    if (row < 0 || row >= TntListView1->count())
        row = 0;
    TntListView1->setCurrentRow(row);
    TntListView1->scrollToItem(TntListView1->item(row));
}

void TForm3::setHelpKey(const QKeySequence &key)
{
    if (key.isEmpty())
        return;
    // The action is made once; later calls only change its key. onHelp is looked up when the key
    // is pressed, so it may be set after this call.
    if (!m_help) {
        m_help = makeAction(this, QStringLiteral("miHelp"), tr("Help"), key);
        connect(m_help, &QAction::triggered, this, [this] {
            if (onHelp)
                onHelp(helpTopic(m_mode));
        });
    }
    m_help->setShortcut(key);
}

void TForm3::setGridLines(bool on)
{
    TntListView1->setStyleSheet(on ? QStringLiteral("QListWidget::item { border-bottom: 1px solid #c0c0c0; }")
                                   : QString());
}

void TForm3::centre()
{
    CentreOverOwner(this);
}

void TForm3::selectFirstWhenNone()
{
    if (TntListView1->count() > 0 && !TntListView1->currentItem())
        setSelectedRow(0);
}

// Without a current row nothing is recorded and the window stays open.
void TForm3::choose(bool withMark)
{
    QListWidgetItem *item = TntListView1->currentItem();
    if (!item)
        return;
    // The results are stored before accept(), since the caller reads them once the window is
    // closed.
    m_chosen = TntListView1->row(item);
    m_chosenName = item->text();
    m_marked = withMark;
    accept();
}

void TForm3::miDeleteClick()
{
    // The method is public and can be called without its action, so the mode is checked here
    // again.
    if (m_mode == StackChooser)
        return;
    const int row = TntListView1->currentRow();
    if (row < 0)
        return;
    if (ShowDialog(kConfirmation, tr("Delete entry ?"), QStringLiteral("2")) != QStringLiteral("1"))
        return;
    // takeItem hands over ownership of the item, so it has to be deleted here.
    delete TntListView1->takeItem(row);
    // The number is the row's position before the removal, which is still its index in the
    // caller's list.
    if (onDeleteRow)
        onDeleteRow(row);
    // The selection goes to the entry that moved up, or to the new last one: after deleting row 4
    // of 5, min(4, 3) selects row 3.
    if (TntListView1->count() > 0)
        setSelectedRow(std::min(row, TntListView1->count() - 1));
}

void TForm3::miDeleteAllClick()
{
    if (m_mode == StackChooser)
        return;
    if (ShowDialog(kWarningYesNo, tr("Delete ALL entries ?"), QStringLiteral("2")) != QStringLiteral("1"))
        return;
    TntListView1->clear();
    if (onDeleteAll)
        onDeleteAll();
    // With no rows left there is nothing to choose, so the window closes and chosenRow() stays -1.
    reject();
}

void TForm3::miWidthClick()
{
    if (AskWindowWidth(this))
        centre();
}

void TForm3::miHeightClick()
{
    if (AskWindowHeight(this))
        centre();
}

bool TForm3::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == TntListView1 && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            const bool ctrl = key->modifiers().testFlag(Qt::ControlModifier);
            // Ctrl+Enter is swallowed when the caller does not allow it, so that it cannot count
            // as a plain Enter.
            if (ctrl && !m_ctrlEnter)
                return true;
            // Makes Enter choose the first row when none is current; in an empty list choose()
            // then does nothing.
            selectFirstWhenNone();
            choose(ctrl);
            return true;
        }
    }
    // A click that leaves no current row gets the first one selected. The event is not consumed,
    // so the list still handles the release.
    if (watched == TntListView1->viewport() && event->type() == QEvent::MouseButtonRelease)
        selectFirstWhenNone();
    return QDialog::eventFilter(watched, event);
}

} // namespace folivo
