/*
 * Fills the notes list, keeps the selected row, the editor and the status bar in step, and holds
 * the helpers for filters and groups that other commands call. FillNotesList is the centre: it
 * turns the shared filter state into rows, selects one and shows its note. A change of row by the
 * user reaches the editor through onCurrentRowChanged instead, and m_filling keeps that path quiet
 * while the list is being filled. Switching the filter off only changes state, so a caller has to
 * fill the list afterwards.
 */
#include "notes/ui/NotesListCommands.h"

#include "workbench/OpenStackPort.h"
#include "workbench/StatusPanels.h"
#include "workbench/Workbench.h"
#include "dialogs/DateFormat.h"
#include "dialogs/NumberFormat.h"
#include "dialogs/ui/ShowDialog.h"
#include "dialogs/ui/WaitCursor.h"
#include "editor/ui/TTnTRichEditURL.h"
#include "notes/FilterEngine.h"
#include "notes/NotesListModel.h"
#include "platform/Platform.h"

#include <QAction>
#include <QApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QVBoxLayout>

#include <utility>

namespace folivo {

namespace {

void setIfPresent(Workbench &f, const char *name, bool enabled)
{
    if (QAction *a = f.action(QString::fromLatin1(name)))
        a->setEnabled(enabled);
}

} // namespace

// The selection model is taken from the view as it is now. QListView creates a new one when its
// model is set, so the model has to be in place before this object is built.
NotesListCommands::NotesListCommands(Workbench &workbench) : f(workbench)
{
    connect(f.VST1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { onCurrentRowChanged(current.row()); });
    f.VST1->installEventFilter(this);
    // Keys arrive at the view, but mouse events arrive at its viewport, so eventFilter has to
    // watch both.
    f.VST1->viewport()->installEventFilter(this);
    // the list takes the focus when it is scrolled while the editor has it
    connect(f.VST1->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (!m_filling && f.TnTRichEditURL1->hasFocus())
            f.VST1->setFocus();
    });

    header = new QLabel(f.Panel1);
    header->setObjectName(QStringLiteral("VST1Header"));
    header->setContentsMargins(4, 2, 4, 2);
    if (auto *layout = qobject_cast<QVBoxLayout *>(f.Panel1->layout()))
        layout->insertWidget(0, header);
}

void NotesListCommands::buildPopupMenu()
{
    PopupMenu1 = new QMenu(f.VST1);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Names without an action are left out, so the commands have to be registered before this menu
    // is built.
    for (const char *name : {"miFilter", "miInvFilter", "miGruppe", "miFilterHis", "-", "exFilter1", "inFilter1", "-",
                             "miFilterlink1", "miQuickLinks", "miQuickFilters", "miGlobalsearch1", "-", "miTop", "miUp",
                             "miDown", "miBottom"}) {
        if (qstrcmp(name, "-") == 0)
            PopupMenu1->addSeparator();
        else if (QAction *a = f.action(QString::fromLatin1(name)))
            PopupMenu1->addAction(a);
    }
    f.VST1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(f.VST1, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        PopupMenu1Popup();
        PopupMenu1->popup(f.VST1->viewport()->mapToGlobal(pos));
    });
}

bool NotesListCommands::scrollToCenter() const
{
    if (QAction *a = f.action(QStringLiteral("miScrollcenter")))
        return a->isChecked();
    return f.settings.flag(QStringLiteral("View"), QStringLiteral("sce"));
}

// Runs in two steps when a filter matches nothing: the filter state is cleared and the function
// calls itself once for the whole stack. A noteIndex that is not listed is no error, as showFilled
// then takes the first row.
void NotesListCommands::FillNotesList(int noteIndex)
{
    int rows = 0;
    bool fellBack = false;
    {
        const WaitCursor wait;
        // the wait cursor is drawn before a long fill
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // Replacing the rows can change the current row; the flag stops onCurrentRowChanged from
        // showing a note half way through the fill.
        m_filling = true;
        f.notesModel->setRows(ListedNotes(f.stack.FilterFlags, f.filter.filterOn));
        rows = f.notesModel->rowCount();
        m_filling = false;
        if (rows == 0 && f.filter.filterOn) {
            // an empty filtered list falls back to the whole stack, filter off
            f.filter.filterOn = false;
            f.action(QStringLiteral("miFilter"))->setChecked(false);
            f.filter.FilterCount = 0;
            f.filter.FilterText.clear();
            f.filter.inverted = false;
            f.action(QStringLiteral("miInvFilter"))->setChecked(false);
            f.TntStatusBar1->setPanel(StatusPanels::FilterCount, QString());
            fellBack = true;
        } else {
            showFilled(noteIndex, rows);
        }
    }
    // filterOn is false by now, so the second call cannot fall back again, even for an empty
    // stack.
    if (fellBack) {
        FillNotesList(0);
        return;
    }
    if (rows > 0) {
        f.VST1->setFocus();
        scrollToSelected();
    }
}

void NotesListCommands::showFilled(int noteIndex, int rows)
{
    if (rows > 0) {
        int row = f.notesModel->rowOf(noteIndex);
        if (row < 0)
            row = 0;
        // The note is shown by the direct call below, with the signal path held back. That way it
        // is shown once, and also when the row number stays the same but now stands for another
        // note.
        m_filling = true;
        f.VST1->selectionModel()->setCurrentIndex(f.notesModel->index(row), QItemSelectionModel::ClearAndSelect);
        m_filling = false;
        f.openStack().ShowNote(f.notesModel->noteAt(row));
    } else {
        // an empty stack: typing in the editor starts the first note
        {
            // Without the blocker the clearing would send the editor's change signals as if
            // someone had typed.
            const QSignalBlocker blocker(f.TnTRichEditURL1);
            f.TnTRichEditURL1->clear();
        }
        f.editor.EditedNote = -1;
        f.editor.EditorChanged = false;
        f.TnTRichEditURL1->setFocus();
    }

    if (f.filter.filterOn) {
        f.filter.FilterCount = rows;
        f.TntStatusBar1->setPanel(StatusPanels::FilterActive, QStringLiteral("Filter:"));
        f.TntStatusBar1->setPanel(StatusPanels::FilterCount, FormatCount(qint64(rows)));
    } else {
        f.TntStatusBar1->setPanel(StatusPanels::FilterActive, QString());
    }
    updateFilterDisplay();
    f.TntStatusBar1->setPanel(StatusPanels::NoteCount, FormatCount(qint64(f.stack.count())));
}

void NotesListCommands::updateFilterDisplay()
{
    // Only 1 to 3 are taken as a place; any other number, such as 0 or 4, falls back to the status
    // bar.
    const int place = f.settings.number(QStringLiteral("Local"), QStringLiteral("fil"));
    QString datePrefix;
    const QAction *date = f.action(QStringLiteral("Date1"));
    if (!date || !date->isChecked())
        datePrefix = FormatDateText(f.settings.text(QStringLiteral("Global"), QStringLiteral("dat")), f.clock().today())
                     + QStringLiteral("  -  ");
    const FilterDisplay d = DescribeFilter(f.filter.filterOn, f.filter.inverted,
                                           place >= 1 && place <= 3 ? FilterPlace(place) : FilterPlace::StatusBar,
                                           FormatCount(qint64(f.notesModel->rowCount())), f.filter.FilterText, datePrefix);
    header->setText(d.listHeader);
    if (QAction *menuEntry = f.action(QStringLiteral("FilterA"))) {
        menuEntry->setText(d.menuBar);
        menuEntry->setVisible(place == 1);
    }
    if (d.statusIsHint)
        f.TntStatusBar1->setPanel(StatusPanels::PathOrFilter,
                                  (f.openStack().TemporaryStack() ? QStringLiteral(" TEMP  -  ") : QStringLiteral(" "))
                                      + f.stack.StackFolder);
    else
        f.TntStatusBar1->setPanel(StatusPanels::PathOrFilter, d.statusText);

    // the buttons of the special filters look pressed while theirs is shown
    const struct {
        const char *button;
        const QString &text;
    } special[] = {{"ToolButton30", kFilterAlarm}, {"ToolButton45", kFilterBookmarks}, {"ToolButton90", kFilterCompare}};
    for (const auto &s : special) {
        QAction *a = f.action(QString::fromLatin1(s.button));
        if (a && a->isCheckable())
            a->setChecked(f.filter.filterOn && f.filter.FilterText == s.text);
    }
}

// Uses FilterText as it stands, so it has to be called before a new filter overwrites it. Texts
// that IsAndFilter rejects and the filters of a temporary stack are not recorded.
void NotesListCommands::PushFilterHistory()
{
    const QString delimiter = f.settings.text(QStringLiteral("Global"), QStringLiteral("lnk"));
    if (!IsAndFilter(f.filter.FilterText, delimiter) || f.openStack().TemporaryStack())
        return;
    f.filter.history.push(FilterHistoryEntry(f.stack.StackName, f.filter.FilterText, delimiter));
}

void NotesListCommands::SwitchFilterOff()
{
    if (f.filter.filterOn)
        PushFilterHistory();
    // The rows, FilterText and FilterFlags stay as they are, so the list is unchanged until the
    // caller fills it again.
    f.filter.filterOn = false;
    if (QAction *filter = f.action(QStringLiteral("miFilter")))
        filter->setChecked(false);
}

void NotesListCommands::setGroup(bool on)
{
    f.filter.group = on;
    f.action(QStringLiteral("miGruppe"))->setChecked(on);
    f.TntStatusBar1->setPanel(StatusPanels::Group, on ? QStringLiteral("Group") : QString());
}

// Gives false only when the question is declined; then work was not called and the Group option
// stays on. After a yes the option is ended here, so the callers need not do it.
bool NotesListCommands::runForGroup(const QString &question, const std::function<void(int noteIndex)> &work)
{
    if (ShowDialog(kWarningYesNo, kGroupWarning + question, QStringLiteral("1")) != QStringLiteral("1"))
        return false;
    // from the last row to the first, so that removing notes by index stays valid
    const QList<int> rows = f.notesModel->rows();
    // rows is a copy, so work may change the stack while the loop runs. For the listed notes 1, 4
    // and 6 the calls are 6, 4, 1: removing note 6 leaves 1 and 4 where they were.
    for (qsizetype r = rows.size() - 1; r >= 0; --r)
        work(rows.at(r));
    setGroup(false);
    return true;
}

int NotesListCommands::selectedNote() const
{
    return f.notesModel->noteAt(f.VST1->selectionModel()->currentIndex().row());
}

int NotesListCommands::rowOfNote(int noteIndex) const { return f.notesModel->rowOf(noteIndex); }

// m_filling is not set here, so the new row reaches the editor through onCurrentRowChanged.
void NotesListCommands::selectRow(int row)
{
    if (row < 0 || row >= f.notesModel->rowCount())
        return;
    f.VST1->selectionModel()->setCurrentIndex(f.notesModel->index(row), QItemSelectionModel::ClearAndSelect);
    scrollToSelected();
}

void NotesListCommands::scrollToSelected()
{
    const QModelIndex current = f.VST1->selectionModel()->currentIndex();
    if (current.isValid())
        f.VST1->scrollTo(current, scrollToCenter() ? QAbstractItemView::PositionAtCenter
                                                   : QAbstractItemView::EnsureVisible);
}

bool NotesListCommands::VST1KeyPress(QChar typed)
{
    const int rows = f.notesModel->rowCount();
    const int selected = f.VST1->selectionModel()->currentIndex().row();
    const int row = TypeAheadRow(rows, selected, typed, [this](int r) {
        return f.notesModel->data(f.notesModel->index(r)).toString();
    });
    if (row < 0)
        return false;
    selectRow(row);
    return true;
}

void NotesListCommands::PopupMenu1Popup()
{
    // The popup's moves have no keys of their own (the main menu's moves hold
    // them) but show those keys, as they stand now.
    for (const auto &[popup, main] : {std::pair{"miTop", "miTop1"}, std::pair{"miUp", "miUp1"},
                                      std::pair{"miDown", "miDown1"}, std::pair{"miBottom", "miBottom1"}}) {
        QAction *shown = f.action(QString::fromLatin1(popup));
        const QAction *keyed = f.action(QString::fromLatin1(main));
        if (shown && keyed) {
            // The old key is cut off at the tab before the current one is added, so a caption does
            // not grow with each opening. The part after the tab is what a Qt menu shows in its
            // shortcut column.
            QString text = shown->text().section(QLatin1Char('\t'), 0, 0);
            if (!keyed->shortcut().isEmpty())
                text += QLatin1Char('\t') + keyed->shortcut().toString(QKeySequence::NativeText);
            shown->setText(text);
        }
    }
    const QString &text = f.filter.FilterText;
    // Decides between two opposite groups: a search filter enables the link and search entries,
    // anything else enables the moves. The manual, bookmark and alarm filters do not count as a
    // search.
    const bool searchFilter = (f.filter.filterOn && text != kFilterManually && text != kFilterBookmarks
                               && text != kFilterAlarm)
                              || text == kFilterCompare;
    for (const char *name : {"miFilterlink1", "miQuickLinks", "miQuickFilters", "miGlobalsearch1"})
        setIfPresent(f, name, searchFilter);
    for (const char *name : {"miTop", "miUp", "miDown", "miBottom"})
        setIfPresent(f, name, !searchFilter);
    // Has to come after the loops above, as it takes back what they may have enabled;
    // miGlobalsearch1 keeps its state.
    if (f.filter.fromSync) {
        for (const char *name : {"miFilterlink1", "miQuickLinks", "miQuickFilters"})
            setIfPresent(f, name, false);
    }
}

bool NotesListCommands::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == f.VST1 && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        // Lets through one printable character: 'a' is 97 and passes, while Return is 13 and a
        // space is 32, so both go on to the view. Ctrl and Alt combinations are left for
        // shortcuts, but Shift is allowed.
        if (text.size() == 1 && text.at(0).unicode() > 32 && text.at(0).unicode() != 0x7F
            && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            VST1KeyPress(text.at(0));
            return true; // the view's own keyboard search stays out of it
        }
    } else if (watched == f.VST1->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        f.TnTRichEditURL1->setFocus(Qt::MouseFocusReason);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void NotesListCommands::onCurrentRowChanged(int row)
{
    if (m_filling || row < 0)
        return;
    f.openStack().ShowNote(f.notesModel->noteAt(row));
}

} // namespace folivo
