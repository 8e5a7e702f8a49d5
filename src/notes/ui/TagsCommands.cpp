/*
 * Lets the user maintain a list of tags and apply it to notes, with the tree widget itself as the
 * only store of the rows. Commands read a copy through rows(), change the widget and set the
 * changed flag, which saveTagsList() checks before it writes the file. Tagging and the tag check
 * first store the editor's text, then work on the stack's note lines and refresh the view.
 * Searches put the tag's token in a search field and run replaceable function members, set in the
 * constructor. registerCommands() has to run before a click on a row, which looks up the "sc3"
 * action.
 */
#include "notes/ui/TagsCommands.h"

#include "dialogs/ui/MoveListItem.h"
#include "dialogs/ui/ShowDialog.h"
#include "dialogs/ui/WaitCursor.h"
#include "editor/ui/TTnTRichEditURL.h"
#include "lists/ListFile.h"
#include "lists/ui/TForm2.h"
#include "notes/NotesListModel.h"
#include "notes/ui/GlobalSearchCommands.h"
#include "notes/ui/SearchCommands.h"
#include "workbench/EditorPort.h"
#include "workbench/NotesListPort.h"
#include "workbench/OpenStackPort.h"
#include "workbench/Workbench.h"

#include <QAction>
#include <QApplication>
#include <QCollator>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QTreeWidget>

#include <algorithm>

namespace folivo {

namespace {

const QString kGlobal = QStringLiteral("Global");

} // namespace

TagsCommands::TagsCommands(Workbench &workbench, SearchCommands &search, GlobalSearchCommands &globalSearch)
    : f(workbench)
{
    QTreeWidget *list = f.TntListView3;
    connect(list, &QTreeWidget::itemDoubleClicked, this, [this] { TntListView3DblClick(); });
    connect(list, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) { TntListView3Click(item); });
    // Two filters are needed: key presses arrive at the list widget, mouse releases at its
    // viewport.
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
    showTagWindow = [this](TagWindowRequest &request) { return execTagWindow(request); };
    // The lambda holds a reference to the search object, which must therefore outlive its use
    // here.
    runStackSearch = [this, &search](bool andSearch) {
        // a tag is searched as the exact token, never shortened: auto reduction
        // is off for this one search
        const QString local = QStringLiteral("Local");
        const QString key = QStringLiteral("min");
        // The stored flag is inverted, not set to a fixed value, because autoReduction() alone
        // decides whether reduction is on. The old value goes back as soon as the click handler
        // returns, so the search has to read the setting within that call.
        const bool stored = f.settings.flag(local, key);
        const bool reducing = search.autoReduction();
        if (reducing)
            f.settings.setFlag(local, key, !stored);
        if (andSearch)
            search.ToolButton67Click();
        else
            search.ToolButton2Click();
        if (reducing)
            f.settings.setFlag(local, key, stored);
    };
    runGlobalSearch = [&globalSearch](bool andSearch) {
        andSearch ? globalSearch.ToolButton18Click() : globalSearch.ToolButton8Click();
    };
    globalListHasSearchResult = [&globalSearch] { return globalSearch.canNarrow(); };
}

void TagsCommands::registerCommands()
{
    CommandTable &t = f.commands;
    QTreeWidget *list = f.TntListView3;
    // keys of the tags list only: Del, Ins and Enter mean other things elsewhere
    const auto listCommand = [&](const char *name, const QString &caption, QKeySequence key,
                                 std::function<void()> handler) {
        // With the widget context the shortcut fires only while the list has the focus, and for
        // that the action must also be added to the list. The returned action lets a caller adjust
        // it further.
        QAction *a = t.add({QString::fromLatin1(name), caption, key, QString(), 8}, std::move(handler));
        a->setShortcutContext(Qt::WidgetShortcut);
        list->addAction(a);
        return a;
    };
    listCommand("dummy6", tr("Tag"), QKeySequence(Qt::Key_Return), [this] { TntListView3DblClick(); });
    listCommand("Search2", tr("to &Search"), QKeySequence(Qt::CTRL | Qt::Key_S), [this] { miTagSearchClick(false); });
    listCommand("toSeach1", tr("to S&each (AND)"), QKeySequence(Qt::ALT | Qt::Key_S), [this] { miTagSearchClick(true); });
    listCommand("miTagGlobal3", tr("to &Global search"), QKeySequence(Qt::CTRL | Qt::Key_G),
                [this] { miTagGlobalClick(false); });
    listCommand("toGlobal1", tr("to Gl&obal (AND)"), QKeySequence(Qt::ALT | Qt::Key_G), [this] { miTagGlobalClick(true); });
    listCommand("mitop3", tr("&Top"), QKeySequence(Qt::ALT | Qt::Key_Home), [this] { moveSelectedRow(0); });
    listCommand("miUp3", tr("&Up"), QKeySequence(Qt::ALT | Qt::Key_Up), [this] { moveSelectedRow(1); });
    listCommand("miDown3", tr("&Down"), QKeySequence(Qt::ALT | Qt::Key_Down), [this] { moveSelectedRow(2); });
    listCommand("miBottom3", tr("&Bottom"), QKeySequence(Qt::ALT | Qt::Key_End), [this] { moveSelectedRow(3); });
    listCommand("miSort3", tr("S&ort"), QKeySequence(), [this] { miSort3Click(); });
    listCommand("miReload3", tr("&Reload"), QKeySequence(), [this] { miReload3Click(); });
    listCommand("miTagNeu3", tr("&New"), QKeySequence(Qt::CTRL | Qt::Key_Insert), [this] { miTagNeuClick(); });
    listCommand("miTagMut3", tr("&Edit"), QKeySequence(Qt::Key_Insert), [this] { miTagMutClick(); });
    listCommand("miTagDel3", tr("&Delete"), QKeySequence(Qt::Key_Delete), [this] { miTagDelClick(); });
    QAction *single = t.addCheckable({QStringLiteral("sc3"), tr("Single click"), QKeySequence(), QString(), 8},
                                     [this] { f.settings.setFlag(QStringLiteral("Window"), QStringLiteral("sc3"),
                                                                 f.action(QStringLiteral("sc3"))->isChecked()); });
    single->setChecked(f.settings.flag(QStringLiteral("Window"), QStringLiteral("sc3")));

    // "Tag" in the notes list's popup, Ins there
    QAction *tag = t.add({QStringLiteral("miTag"), tr("Tag"), QKeySequence(Qt::Key_Insert), QString(), 8},
                         [this] { TntListView3DblClick(); });
    // Insert is also the key of "miTagMut3" in the tags list. The widget context keeps the two
    // apart: in the notes list it toggles the selected tag, in the tags list it edits the row.
    tag->setShortcutContext(Qt::WidgetShortcut);
    f.VST1->addAction(tag);

    t.add({QStringLiteral("Checktags1"), tr("Check tags"), QKeySequence(Qt::SHIFT | Qt::Key_F10), QString(), 8},
          [this] { Checktags1Click(); });
    QAction *mark = t.add({QStringLiteral("miTagMrk"), tr("Tags"), QKeySequence(Qt::CTRL | Qt::Key_Q), QString(), 25},
                          [this] { miTagMrkClick(); });
    mark->setShortcutContext(Qt::WidgetShortcut);
    f.TnTRichEditURL1->addAction(mark);

    PopupMenu3 = new QMenu(list);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    // The menu finds its actions by name, so this loop has to follow all the registrations above.
    // A "-" stands for a separator.
    for (const char *name : {"Search2", "toSeach1", "miTagGlobal3", "toGlobal1", "-", "mitop3", "miUp3", "miDown3",
                             "miBottom3", "-", "miSort3", "miReload3", "-", "miTagNeu3", "miTagMut3", "miTagDel3", "-",
                             "sc3"}) {
        if (qstrcmp(name, "-") == 0)
            PopupMenu3->addSeparator();
        else
            PopupMenu3->addAction(f.action(QString::fromLatin1(name)));
    }
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports the position in viewport coordinates, so the viewport does the
    // mapping; the list's own mapping would be off by the frame and header.
    connect(list, &QWidget::customContextMenuRequested, this,
            [this, list](const QPoint &pos) { PopupMenu3->popup(list->viewport()->mapToGlobal(pos)); });
}

bool TagsCommands::eventFilter(QObject *watched, QEvent *event)
{
    QTreeWidget *list = f.TntListView3;
    if (watched == list && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        f.VST1->setFocus();
        return true;
    }
    // The tree emits itemClicked only for an item, so a release on the blank area is passed on
    // here as a null item. The event itself still goes its normal way.
    if (watched == list->viewport() && event->type() == QEvent::MouseButtonRelease
        && !list->itemAt(static_cast<QMouseEvent *>(event)->position().toPoint()))
        TntListView3Click(nullptr);
    return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------- the list

QString TagsCommands::tagChar() const { return f.settings.text(kGlobal, QStringLiteral("tag")); }
QString TagsCommands::separator() const { return f.settings.text(kGlobal, QStringLiteral("sep")); }

// The name is appended directly, so DataFolder must already end with a path separator.
QString TagsCommands::tagsFile() const { return f.settings.DataFolder + QStringLiteral("Tags.fvl"); }

QList<TagRow> TagsCommands::rows() const
{
    QList<TagRow> out;
    QTreeWidget *list = f.TntListView3;
    out.reserve(list->topLevelItemCount());
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out.append({list->topLevelItem(i)->text(0), list->topLevelItem(i)->text(1)});
    return out;
}

// Clearing deletes the old items, so item pointers and the selection do not survive this call;
// callers select a row again afterwards. The changed flag is left alone, since loading also comes
// through here.
void TagsCommands::setRows(const QList<TagRow> &rows)
{
    QTreeWidget *list = f.TntListView3;
    list->clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(rows.size());
    for (const TagRow &row : rows)
        items << new QTreeWidgetItem(QStringList{row.name, row.comment});
    list->addTopLevelItems(items);
}

void TagsCommands::insertRow(int at, const TagRow &row)
{
    f.TntListView3->insertTopLevelItem(at, new QTreeWidgetItem(QStringList{row.name, row.comment}));
}

// The qualified name reaches the free function; without it the member would hide that function and
// the call would not compile.
int TagsCommands::FindTagRow(const QString &name) const { return folivo::FindTagRow(rows(), name); }

int TagsCommands::selectedRow() const
{
    QTreeWidget *list = f.TntListView3;
    const QList<QTreeWidgetItem *> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->indexOfTopLevelItem(selected.constFirst());
}

void TagsCommands::selectRow(int row)
{
    QTreeWidget *list = f.TntListView3;
    // A row outside the list, such as -1, gives a null item and the call does nothing. Callers
    // count on this when the list is empty.
    QTreeWidgetItem *item = list->topLevelItem(row);
    if (!item)
        return;
    list->setCurrentItem(item);
    item->setSelected(true);
    list->scrollToItem(item);
}

QString TagsCommands::nameAt(int row) const
{
    const QTreeWidgetItem *item = f.TntListView3->topLevelItem(row);
    return item ? item->text(0) : QString();
}

bool TagsCommands::isHeadline(int row) const { return IsHeadlineName(nameAt(row), separator()); }

void TagsCommands::loadTagsList()
{
    QList<TagRow> loaded;
    QString error;
    // The load gets the address of the changed flag, so it can mark rows that differ from the file
    // for the next save. The rows it delivers are shown even after an error.
    if (!LoadTagsFile(tagsFile(), f.settings.text(kGlobal, QStringLiteral("tik")), loaded, &changed, &error))
        ShowDialog(kError, error);
    setRows(loaded);
    selectRow(0);
}

bool TagsCommands::saveTagsList()
{
    if (!changed)
        return true;
    QString error;
    if (!WriteUnicodeList(tagsFile(), FormatTagLines(rows()), &error)) {
        ShowDialog(kError, error);
        return false;
    }
    // Cleared only after a successful write, so that a later call tries again after a failure.
    changed = false;
    return true;
}

// ------------------------------------------------------- tags and the notes

void TagsCommands::TntListView3DblClick()
{
    QTreeWidget *list = f.TntListView3;
    const int row = selectedRow();
    // Without a selection the first call only selects the top row and changes no note; the next
    // call acts on it.
    if (row < 0) {
        if (list->topLevelItemCount() > 0) {
            selectRow(0);
            list->setFocus();
        }
        return;
    }
    if (isHeadline(row))
        return;
    const QString tag = tagChar();
    const QString name = nameAt(row);
    if (name.isEmpty() || !HasTagArea(f.TnTRichEditURL1->text(), tag))
        return;
    const bool hadFocus = list->hasFocus();
    // The open note decides the direction for the whole run. If it holds the tag, the tag is
    // removed from all the notes handled in group mode, otherwise it is added to them, whatever
    // each of them held before.
    const bool remove = f.TnTRichEditURL1->text().contains(TagToken(name, tag));
    // Text still being typed has to reach NoteLines first, because the change below edits that
    // line and the note is then shown from the stack again.
    f.noteEditor().storeEditor();

    bool anyChanged = false;
    const auto change = [&](int note) {
        // No edited note, or an index outside the stack, is passed over without a change.
        if (note < 0 || note >= f.stack.count())
            return;
        QString &line = f.stack.NoteLines[note];
        const bool changedNote = remove ? RemoveTag(line, name, tag) : AddTag(line, name, tag);
        anyChanged = anyChanged || changedNote;
    };
    if (f.filter.group) {
        // When the group run reports false, the refresh and the modified mark below are skipped
        // too.
        if (!f.notesList().runForGroup(remove ? kGroupRemoveTag : kGroupAddTag, change))
            return;
        if (anyChanged)
            f.notesList().SwitchFilterOff();
        f.notesList().FillNotesList(f.editor.EditedNote);
    } else {
        const int note = f.editor.EditedNote;
        change(note);
        f.openStack().ShowNote(note);
    }
    f.noteEditor().caretToStart();
    // The stack counts as modified only if at least one line really changed, for example not when
    // the tag was already present in each note.
    if (anyChanged)
        f.openStack().SetStackModified(true);
    if (hadFocus)
        list->setFocus();
    else if (f.settings.number(QStringLiteral("Local"), QStringLiteral("rtp")) == 1)
        emit rightSidebarWanted();
}

void TagsCommands::TntListView3Click(QTreeWidgetItem *clicked)
{
    QTreeWidget *list = f.TntListView3;
    // A click on the blank area only makes sure that some row is selected; it never changes a
    // note, even in single-click mode.
    if (!clicked) {
        if (selectedRow() < 0 && list->topLevelItemCount() > 0)
            selectRow(0);
        return;
    }
    if (f.action(QStringLiteral("sc3"))->isChecked())
        TntListView3DblClick();
}

void TagsCommands::miTagSearchClick(bool andSearch)
{
    const int row = selectedRow();
    if (row < 0 || isHeadline(row))
        return;
    f.TntComboBox2->setEditText(TagToken(nameAt(row), tagChar()));
    // An AND search needs an earlier result to narrow: an active filter with at least one hit and
    // a text that is not a special filter. If one of these is missing, the AND command runs as a
    // plain search.
    const bool searchFilter = f.filter.filterOn && f.filter.FilterCount > 0 && !f.filter.FilterText.isEmpty()
                              && !IsSpecialFilter(f.filter.FilterText);
    if (runStackSearch)
        runStackSearch(andSearch && searchFilter);
    f.TntListView3->setFocus();
}

void TagsCommands::miTagGlobalClick(bool andSearch)
{
    const int row = selectedRow();
    if (row < 0 || isHeadline(row))
        return;
    f.TnTComboBox1->setEditText(TagToken(nameAt(row), tagChar()));
    // Without a search result in the global list, the AND command falls back to a plain global
    // search. The function member is tested first, since calling an empty std::function throws.
    const bool narrow = andSearch && globalListHasSearchResult && globalListHasSearchResult();
    if (runGlobalSearch)
        runGlobalSearch(narrow);
    f.TntListView3->setFocus();
}

// ------------------------------------------------------ the list's commands

void TagsCommands::moveSelectedRow(int where)
{
    QTreeWidget *list = f.TntListView3;
    const int count = list->topLevelItemCount();
    const int row = selectedRow();
    if (row < 0)
        return;
    // The target is the row to insert before, counted while the moved row is still in place, and
    // -1 means that it is at the edge already. With five rows and row 1 selected, down gives 3,
    // because 2 would be the row's own lower edge, and bottom gives 5.
    int to = -1;
    switch (where) {
    case 0: to = row == 0 ? -1 : 0; break;
    case 1: to = row == 0 ? -1 : row - 1; break;
    case 2: to = row == count - 1 ? -1 : row + 2; break;
    default: to = row == count - 1 ? -1 : count; break;
    }
    if (to < 0 || !MoveListItem(list, row, to))
        return;
    // The final index is counted after the row was taken out, so it is one less than the target
    // for moves downwards: in the example above row 2 after down and row 4 after bottom.
    const int now = where == 0 ? 0 : where == 1 ? row - 1 : where == 2 ? row + 1 : count - 1;
    selectRow(now);
    changed = true;
}

void TagsCommands::miSort3Click()
{
    QList<TagRow> sorted = rows();
    if (sorted.isEmpty())
        return;
    // Taken before setRows() discards the selection. Afterwards the first row with this name is
    // selected, which may be another one if a headline name occurs more than once.
    const QString selectedName = nameAt(selectedRow());
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Case is ignored, and rows that compare equal keep their earlier order because the sort is
    // stable. Headlines are sorted in among the tags like other rows.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const TagRow &a, const TagRow &b) { return collator.compare(a.name, b.name) < 0; });
    setRows(sorted);
    for (int i = 0; i < sorted.size(); ++i) {
        if (sorted.at(i).name == selectedName) {
            selectRow(i);
            break;
        }
    }
    changed = true;
}

void TagsCommands::miReload3Click()
{
    QStringList lines;
    QString error;
    if (!ReadUnicodeList(tagsFile(), lines, &error))
        ShowDialog(kError, error);
    setRows(ParseTagLines(lines));
    selectRow(0);
    // The edits made in the list since the last save are dropped, so there is nothing left to
    // write.
    changed = false;
}

bool TagsCommands::execTagWindow(TagWindowRequest &request)
{
    // the same name-and-comment window as for stacks
    TForm2 window(request.title, &f);
    window.TntEdit1->setText(request.name);
    window.TntEdit1->setEnabled(request.nameEnabled);
    window.TnTEdit2->setText(request.comment);
    // The size has to be settled before the position is worked out from it. With a main window
    // frame ending at 1000 and 700 and a dialog of 300 by 120, the dialog goes to 680 and 540,
    // near the lower right corner.
    window.adjustSize();
    const QRect frame = f.frameGeometry();
    window.move(frame.right() - 20 - window.width(), frame.bottom() - 40 - window.height());
    (request.nameEnabled ? window.TntEdit1 : window.TnTEdit2)->setFocus();
    // After a cancel the request keeps the values it came with.
    if (window.exec() != QDialog::Accepted)
        return false;
    request.name = window.TntEdit1->text();
    request.comment = window.TnTEdit2->text();
    return true;
}

void TagsCommands::miTagNeuClick()
{
    QTreeWidget *list = f.TntListView3;
    list->setFocus();
    TagWindowRequest request{tr("Create new tag"), QString(), QString(), true};
    if (!showTagWindow(request) || request.name.isEmpty())
        return;
    const QString name = request.name.toLower();
    // Tag names are stored in lower case and must be unique, while headlines may repeat.
    if (!IsHeadlineName(name, separator()) && FindTagRow(name) >= 0) {
        ShowDialog(kError, FormatMessage(QStringLiteral("Tag  '%s'  already exists !"), name));
        return;
    }
    // The new row goes above the selected one, or to the top when nothing is selected.
    const int at = qMax(0, selectedRow());
    insertRow(at, {name, request.comment});
    selectRow(at);
    changed = true;
}

void TagsCommands::miTagMutClick()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    QTreeWidgetItem *item = f.TntListView3->topLevelItem(row);
    // The name field is open for headlines only. A tag's token stands in the notes, and a new name
    // in the list would no longer match them.
    TagWindowRequest request{tr("Edit tag"), item->text(0), item->text(1), isHeadline(row)};
    if (!showTagWindow(request))
        return;
    // the name of a tag never changes: notes hold it
    if (IsHeadlineName(request.name, separator()))
        item->setText(0, request.name);
    item->setText(1, request.comment);
    changed = true;
}

void TagsCommands::miTagDelClick()
{
    QTreeWidget *list = f.TntListView3;
    const int row = selectedRow();
    if (row < 0)
        return;
    if (ShowDialog(kConfirmation, FormatMessage(QStringLiteral("Delete  '%s'  really ?"), nameAt(row)),
                   QStringLiteral("1"))
        != QStringLiteral("1"))
        return;
    // Taking the item out hands its ownership to the caller, hence the delete. The notes
    // themselves are not touched and keep the tag.
    delete list->takeTopLevelItem(row);
    // Selects the row that moved up, or the new last one: after deleting row 4 of five rows, the
    // smaller of 4 and 3 is 3. An emptied list gives -1, which selectRow() ignores.
    selectRow(qMin(row, list->topLevelItemCount() - 1));
    changed = true;
}

void TagsCommands::Checktags1Click()
{
    if (f.notesModel->rowCount() == 0)
        return;
    // The backslash in the text keeps two question marks and the quote from forming a trigraph,
    // which older C++ standards would replace; the user sees both question marks.
    if (ShowDialog(kConfirmation, QStringLiteral("All unknown tags in this stack\r\n\r\nwill be added to the list as '?\?' !"),
                   QStringLiteral("1"))
        != QStringLiteral("1"))
        return;
    // Stores the editor's text first, so that tags just typed are found as well.
    f.noteEditor().storeEditor();
    int found = 0;
    {
        const WaitCursor wait;
        const QString tag = tagChar();
        QList<TagRow> known = rows();
        for (const QString &note : std::as_const(f.stack.NoteLines)) {
            for (const QString &name : TagsOfNote(note, tag)) {
                if (folivo::FindTagRow(known, name) >= 0)
                    continue;
                // The copy grows along with the widget, so a tag that occurs in several notes is
                // added and counted once.
                known.append({name, QStringLiteral("??")});
                f.TntListView3->addTopLevelItem(new QTreeWidgetItem(QStringList{name, QStringLiteral("??")}));
                changed = true;
                ++found;
            }
        }
        f.notesList().SwitchFilterOff();
        f.notesList().FillNotesList(0);
    }
    ShowDialog(kInformation, FormatMessage(QStringLiteral("%s  unknown tags were found\r\n\r\nand added to the list as '?\?' !"),
                                           QString::number(found)));
}

void TagsCommands::miTagMrkClick()
{
    TTnTRichEditURL *editor = f.TnTRichEditURL1;
    const QString tag = tagChar();
    const QString text = editor->text();
    if (tag.isEmpty() || !HasTagArea(text, tag) || !f.TntListView3->isVisible())
        return;
    // The walk position belongs to one note, so another note starts again from the beginning of
    // its text.
    if (f.editor.EditedNote != m_tagWalkNote) {
        m_tagWalkNote = f.editor.EditedNote;
        m_tagWalkPosition = 0;
    }
    editor->setFocus();
    QTextCursor cursor = editor->textCursor();
    QString name;
    if (cursor.hasSelection()) {
        // Selected text is looked up as it stands, and the walk position does not move.
        name = cursor.selectedText();
    } else {
        // Searches on from the last stop and wraps to the start when nothing follows. A position
        // beyond the end of a shortened text also finds nothing and wraps.
        qsizetype at = text.indexOf(tag, m_tagWalkPosition);
        if (at < 0)
            at = text.indexOf(tag);
        if (at < 0)
            return;
        m_tagWalkPosition = int(at + 1);
        // the selection grows up to the next tag character, a blank or the end
        qsizetype end = at + 1;
        while (end < text.size()) {
            ++end;
            const QStringView selected = QStringView(text).sliced(at, end - at);
            if (selected.sliced(1).contains(tag) || selected.contains(u' '))
                break;
        }
        // The count leaves out the leading tag character and the one that ended the loop. With "#"
        // as tag character, "#ab#c" from position 0 stops at end 4, and 4 - 0 - 2 gives the two
        // characters "ab". A tag character at the very end would give -1, which is raised to 0.
        name = text.mid(at + 1, qMax<qsizetype>(0, end - at - 2));
        // Places the caret behind the tag character without a selection, so the next call
        // continues the walk and does not take the branch for selected text.
        cursor.setPosition(int(at + 1));
        editor->setTextCursor(cursor);
    }
    const int row = FindTagRow(name);
    // A name missing from the list leaves the list's selection as it is and the focus in the
    // editor.
    if (row >= 0) {
        selectRow(row);
        f.TntListView3->setFocus();
    }
    if (f.settings.number(QStringLiteral("Local"), QStringLiteral("rtp")) == 1)
        emit rightSidebarWanted();
}

} // namespace folivo
