/*
 * Lets the user pick, reorder and delete text rows that live in the list widget itself. setRows()
 * fills it and resets the outcome; moves and deletions then change the list directly and set
 * m_changed, and rows() reads the current order back. pick() stores the row number and closes.
 * That number counts in the current order, so after changes it fits rows() and not the list once
 * given to setRows(). Commands are window-wide actions shared by shortcuts and the context menu.
 */
#include "editor/ui/TForm6.h"

#include "dialogs/ui/ShowDialog.h"
#include "dialogs/ui/WindowPlacement.h"

#include <QAction>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace folivo {

namespace {
constexpr int kHelpTopic = 9;

// Adding the action to the owner makes its shortcut work while the menu is closed; the owner also
// deletes it.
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

TForm6::TForm6(QWidget *parent) : QDialog(parent, Qt::Tool)
{
    setObjectName(u"TForm6"_s);
    setModal(true);
    setSizeGripEnabled(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    TntListView1 = new QListWidget(this);
    TntListView1->setObjectName(u"TntListView1"_s);
    TntListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    TntListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(TntListView1);

    // named apart from the main window's commands, whose child this window is
    miUp = makeAction(this, u"Up1"_s, tr("&Up"), QKeySequence(Qt::ALT | Qt::Key_Up));
    miDown = makeAction(this, u"Down1"_s, tr("&Down"), QKeySequence(Qt::ALT | Qt::Key_Down));
    miDelete = makeAction(this, u"Delete1"_s, tr("&Delete"), QKeySequence(Qt::Key_Delete));
    miWidth = makeAction(this, u"Width1"_s, tr("&Width"), QKeySequence(Qt::CTRL | Qt::Key_W));
    miHeight = makeAction(this, u"Height1"_s, tr("&Height"), QKeySequence(Qt::CTRL | Qt::Key_H));
    miExit = makeAction(this, u"Exit1"_s, tr("Exit"), QKeySequence(Qt::Key_Escape));
    connect(miUp, &QAction::triggered, this, &TForm6::miUpClick);
    connect(miDown, &QAction::triggered, this, &TForm6::miDownClick);
    connect(miDelete, &QAction::triggered, this, &TForm6::miDeleteClick);
    connect(miWidth, &QAction::triggered, this, &TForm6::miWidthClick);
    connect(miHeight, &QAction::triggered, this, &TForm6::miHeightClick);
    connect(miExit, &QAction::triggered, this, &QDialog::reject);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(u"PopupMenu1"_s);
    PopupMenu1->addActions({miUp, miDown, miDelete});
    PopupMenu1->addSeparator();
    PopupMenu1->addActions({miWidth, miHeight});
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(miExit);
    TntListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(TntListView1, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        // The menu's commands work on the current row, so one is chosen first, even for a click on
        // empty space.
        selectFirstWhenNone();
        PopupMenu1->popup(TntListView1->viewport()->mapToGlobal(pos));
    });
    connect(TntListView1, &QListWidget::itemDoubleClicked, this, [this] { pick(); });
    // Two filters are needed: key presses arrive at the list widget, mouse presses at its
    // viewport.
    TntListView1->installEventFilter(this);
    TntListView1->viewport()->installEventFilter(this);
}

// Resets the change mark and the pick as well, so one window can serve several showings. With no
// rows nothing is selected and pick() does nothing.
void TForm6::setRows(const QStringList &rows)
{
    TntListView1->clear();
    TntListView1->addItems(rows);
    m_changed = false;
    m_picked = -1;
    if (!rows.isEmpty())
        selectRow(0);
}

QStringList TForm6::rows() const
{
    QStringList out;
    for (int i = 0; i < TntListView1->count(); ++i)
        out << TntListView1->item(i)->text();
    return out;
}

// The line is drawn as a bottom border of each item; an empty style sheet takes it away again.
void TForm6::setGridLines(bool on)
{
    TntListView1->setStyleSheet(on ? u"QListWidget::item { border-bottom: 1px solid #c0c0c0; }"_s : QString());
}

// The first call with a key creates the action, later ones only change its shortcut, so there is
// one help action at most. An empty key leaves an earlier one in force.
void TForm6::setHelpKey(const QKeySequence &key)
{
    if (key.isEmpty())
        return;
    if (!m_help) {
        m_help = makeAction(this, u"Help1"_s, tr("Help"), key);
        connect(m_help, &QAction::triggered, this, [this] {
            if (onHelp)
                onHelp(kHelpTopic);
        });
    }
    m_help->setShortcut(key);
}

void TForm6::centre() { CentreOverOwner(this); }

void TForm6::selectRow(int row)
{
    TntListView1->setCurrentRow(row);
    TntListView1->scrollToItem(TntListView1->item(row));
}

void TForm6::selectFirstWhenNone()
{
    if (TntListView1->count() > 0 && !TntListView1->currentItem())
        selectRow(0);
}

void TForm6::pick()
{
    selectFirstWhenNone();
    const int row = TntListView1->currentRow();
    // Still negative only when the list is empty; the window then stays open.
    if (row < 0)
        return;
    m_picked = row;
    accept();
}

// The bounds are checked before anything is taken out, so a row at either end stays put and the
// list counts as unchanged.
void TForm6::moveRow(int by)
{
    const int row = TntListView1->currentRow();
    const int to = row + by;
    if (row < 0 || to < 0 || to >= TntListView1->count())
        return;
    // to is the final place, counted after the removal: moving row 1 of 4 down gives to = 2; three
    // rows remain after the take, and inserting at 2 puts it behind its old neighbour. takeItem
    // hands the item over and insertItem gives it back to the list.
    TntListView1->insertItem(to, TntListView1->takeItem(row));
    selectRow(to);
    m_changed = true;
}

void TForm6::miUpClick() { moveRow(-1); }
void TForm6::miDownClick() { moveRow(1); }

void TForm6::miDeleteClick()
{
    const int row = TntListView1->currentRow();
    if (row < 0)
        return;
    // Only the answer "1" deletes; any other leaves the list and the change mark alone.
    if (ShowDialog(kConfirmation, tr("Delete entry ?"), u"2"_s) != u"1"_s)
        return;
    // takeItem only detaches the item, so it has to be deleted here.
    delete TntListView1->takeItem(row);
    m_changed = true;
    // Selects the row above the deleted one: after deleting row 2 it is row 1. After row 0,
    // qMax(0, -1) gives 0, the row that moved up.
    if (TntListView1->count() > 0)
        selectRow(qMax(0, row - 1));
}

// Centres again only when the question reports a change, since a new width would leave the window
// off centre.
void TForm6::miWidthClick()
{
    if (AskWindowWidth(this))
        centre();
}

void TForm6::miHeightClick()
{
    if (AskWindowHeight(this))
        centre();
}

// Enter is consumed here, so neither the list nor the dialog acts on it as well.
bool TForm6::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == TntListView1 && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            pick();
            return true;
        }
    }
    // Runs before the list sees the click and does not consume it, so a click on a row still
    // selects that row.
    if (watched == TntListView1->viewport() && event->type() == QEvent::MouseButtonPress)
        selectFirstWhenNone();
    return QDialog::eventFilter(watched, event);
}

} // namespace folivo
