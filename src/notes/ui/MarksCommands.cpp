/*
 * Marks notes with bookmarks, alarm tags and update dates, and filters the list down to the
 * bookmarked or due ones. A marking command first stores the editor, then changes either the note
 * in the editor or, with the Group option, the listed notes through runForGroup, and finally shows
 * the result and reports a changed stack as modified. A filter command puts new flags into the
 * shared stack state, and showSpecialFilter turns them into a filled list. The markers and the
 * date are fetched afresh for each use, so nothing is cached here.
 */
#include "notes/ui/MarksCommands.h"

#include "app/Settings.h"
#include "workbench/EditorPort.h"
#include "workbench/NotesListPort.h"
#include "workbench/OpenStackPort.h"
#include "workbench/StatusPanels.h"
#include "workbench/Workbench.h"
#include "dialogs/NumberFormat.h"
#include "editor/EditorText.h"
#include "editor/ui/TTnTRichEditURL.h"
#include "notes/FilterEngine.h"
#include "notes/NotesListModel.h"
#include "notes/Tags.h"
#include "platform/Platform.h"

#include <QAction>
#include <QApplication>
#include <QStyle>
#include <QListView>

namespace folivo {

namespace {

const QString kGlobal = QStringLiteral("Global");

} // namespace

// The result is a snapshot, so a command fetches it once and uses the same markers for its whole
// run, while the next command already sees changed settings.
MarkSettings CurrentMarkSettings(const Settings &s)
{
    MarkSettings marks;
    marks.tag = s.text(kGlobal, QStringLiteral("tag"));
    marks.bookmark = s.text(kGlobal, QStringLiteral("bmk"));
    marks.bookmarkTag = s.text(kGlobal, QStringLiteral("bmt"));
    marks.alarm = s.text(kGlobal, QStringLiteral("tik"));
    marks.updateDate = s.text(kGlobal, QStringLiteral("upd"));
    marks.dateFormat = s.text(kGlobal, QStringLiteral("dat"));
    return marks;
}

MarksCommands::MarksCommands(Workbench &workbench) : f(workbench) { }

void MarksCommands::registerCommands()
{
    CommandTable &t = f.commands;
    t.add({QStringLiteral("miBookmark"), tr("Bookmark"), QKeySequence(Qt::Key_F7), tr("Bookmark"), 8},
          [this] { miBookmarkClick(); });
    t.alias(QStringLiteral("ToolButton43"), QStringLiteral("miBookmark"));
    // checked while its filter is shown: the buttons look pressed then
    t.addCheckable({QStringLiteral("miFilterBmk"), tr("Filter bookmarks"), QKeySequence(Qt::ALT | Qt::Key_F7),
                    tr("Filter bookmarks"), 8},
                   [this] { miFilterBmkClick(); });
    // updateFilterDisplay looks the button up under this alias and sets its checked state only
    // when the action is checkable, so the two filter commands need addCheckable.
    t.alias(QStringLiteral("ToolButton45"), QStringLiteral("miFilterBmk"));
    t.addCheckable({QStringLiteral("miAlarm"), tr("&Alarm"), QKeySequence(Qt::SHIFT | Qt::Key_F4), tr("Alarm"), 8},
                   [this] { miAlarmClick(); });
    t.alias(QStringLiteral("ToolButton30"), QStringLiteral("miAlarm"));
    t.add({QStringLiteral("miAlarmTag"), tr("Alarm tag"), QKeySequence(Qt::CTRL | Qt::Key_F2), QString(), 8},
          [this] { miAlarmTagClick(); });
    t.alias(QStringLiteral("miAlarmPopUp"), QStringLiteral("miAlarmTag"));
    t.add({QStringLiteral("Updatedate"), tr("Update date"), QKeySequence(Qt::CTRL | Qt::Key_F12), QString(), 8},
          [this] { UpdatedateClick(); });

    const QStyle *style = QApplication::style();
    // The lookups are used without a null check, so the icons can be set only after the commands
    // above are in the table.
    f.action(QStringLiteral("miBookmark"))->setIcon(style->standardIcon(QStyle::SP_DialogYesButton));
    f.action(QStringLiteral("miFilterBmk"))->setIcon(style->standardIcon(QStyle::SP_FileDialogListView));
    f.action(QStringLiteral("miAlarm"))->setIcon(style->standardIcon(QStyle::SP_MessageBoxWarning));
}

int MarksCommands::countDue(const QStringList &notes) const
{
    return CountDue(notes, CurrentMarkSettings(f.settings), f.clock().today());
}

bool MarksCommands::isDue(const QString &note) const
{
    return IsDue(note, CurrentMarkSettings(f.settings), f.clock().today());
}

// Expects FilterFlags to be set already, as FillNotesList lists by these flags while filterOn is
// true. The text is also the mark by which the filter commands and updateFilterDisplay recognise a
// special filter. Inversion and the sync state of an earlier filter are cleared so that they do
// not carry over.
void MarksCommands::showSpecialFilter(const QString &text)
{
    f.filter.FilterText = text;
    f.filter.filterOn = true;
    f.filter.inverted = false;
    f.filter.fromSync = false;
    if (QAction *filter = f.action(QStringLiteral("miFilter")))
        filter->setChecked(true);
    if (QAction *inverted = f.action(QStringLiteral("miInvFilter")))
        inverted->setChecked(false);
    f.notesList().FillNotesList(f.editor.EditedNote);
}

// ------------------------------------------------------------------ bookmarks

void MarksCommands::miBookmarkClick()
{
    if (f.notesModel->rowCount() == 0)
        return;
    f.noteEditor().storeEditor();
    const MarkSettings marks = CurrentMarkSettings(f.settings);
    TTnTRichEditURL *editor = f.TnTRichEditURL1;
    // The note in the editor decides for the whole group: if it has a bookmark, the bookmark is
    // removed from the listed notes, otherwise one is added to them.
    const bool remove = IsBookmarked(editor->text(), marks);
    const auto change = [&](QString &text) { return remove ? RemoveBookmark(text, marks) : AddBookmark(text, marks); };

    if (f.filter.group) {
        if (!f.notesList().runForGroup(remove ? kGroupRemoveBookmark : kGroupAddBookmark, [&](int note) {
                if (note >= 0 && note < f.stack.count())
                    change(f.stack.NoteLines[note]);
            }))
            return;
        f.notesList().SwitchFilterOff();
        f.notesList().FillNotesList(f.editor.EditedNote);
    } else {
        const int note = f.editor.EditedNote;
        if (note < 0 || note >= f.stack.count())
            return;
        QString text = editor->text();
        change(text);
        // The change is made on the editor's text, which has to be brought into the stored form
        // before it goes back into NoteLines.
        f.stack.NoteLines[note] = StoredNoteForm(text);
        f.notesModel->refreshRow(f.notesModel->rowOf(note));
        f.openStack().ShowNote(note);
    }
    f.noteEditor().caretToStart();
    f.openStack().SetStackModified(true);
}

void MarksCommands::miFilterBmkClick()
{
    f.VST1->setFocus();
    // A second click while the bookmarks are shown switches the filter off again. FilterText tells
    // which filter it is, as filterOn alone is true for other filters too.
    if (f.filter.filterOn && f.filter.FilterText == kFilterBookmarks) {
        f.filter.filterOn = false;
        f.action(QStringLiteral("miFilter"))->setChecked(false);
        f.notesList().FillNotesList(f.editor.EditedNote);
        return;
    }
    // The history entry is built from FilterText, so it has to be pushed before showSpecialFilter
    // overwrites that text.
    if (f.filter.filterOn)
        f.notesList().PushFilterHistory();
    f.stack.FilterFlags = BookmarkFlags(f.stack.NoteLines, CurrentMarkSettings(f.settings));
    f.filter.SearchTerm.clear();
    showSpecialFilter(kFilterBookmarks);
}

// --------------------------------------------------------------------- alarms

void MarksCommands::miAlarmClick()
{
    if (f.filter.filterOn && f.filter.FilterText == kFilterAlarm) {
        f.notesList().SwitchFilterOff();
        f.VST1->setFocus();
        f.notesList().FillNotesList(f.editor.EditedNote);
        return;
    }
    f.VST1->setFocus();
    if (f.filter.filterOn)
        f.notesList().PushFilterHistory();
    const MarkSettings marks = CurrentMarkSettings(f.settings);
    f.filter.SearchTerm = marks.alarm;
    bool anyMarker = false;
    f.stack.FilterFlags = AlarmFlags(f.stack.NoteLines, marks, f.clock().today(), &anyMarker);
    if (anyMarker)
        f.filter.FilterText = kFilterAlarm;
    showSpecialFilter(f.filter.FilterText);
    const qsizetype terms = f.filter.SearchTerms.size();
    f.TntStatusBar1->setPanel(StatusPanels::SearchTermCount, terms > 0 ? FormatCount(qint64(terms)) : QString());
}

void MarksCommands::miAlarmTagClick()
{
    f.noteEditor().storeEditor();
    const MarkSettings marks = CurrentMarkSettings(f.settings);
    TTnTRichEditURL *editor = f.TnTRichEditURL1;
    // As with bookmarks, the editor's note sets the direction: with the tag in it the command
    // removes, without it the command adds.
    const bool remove = editor->text().contains(marks.alarmTag());
    bool anyChanged = false;
    // Used for the single note and as the group's callback, so it checks the index itself:
    // EditedNote is -1 while the stack is empty. One changed line is enough to set anyChanged for
    // the whole run.
    const auto change = [&](int note) {
        if (note < 0 || note >= f.stack.count())
            return;
        QString &line = f.stack.NoteLines[note];
        const bool changed = remove ? RemoveTag(line, marks.alarm, marks.tag) : AddTag(line, marks.alarm, marks.tag);
        anyChanged = anyChanged || changed;
    };
    if (f.filter.group) {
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
    if (anyChanged)
        f.openStack().SetStackModified(true);
    f.VST1->setFocus();
}

// ---------------------------------------------------------------- update date

void MarksCommands::UpdatedateClick()
{
    f.noteEditor().storeEditor();
    const int note = f.editor.EditedNote;
    if (note < 0 || note >= f.stack.count())
        return;
    const MarkSettings marks = CurrentMarkSettings(f.settings);
    QString line = f.stack.NoteLines.at(note);
    // The date is renewed in a copy. A false result leaves the stored line, the list and the
    // modified flag untouched.
    if (!RenewUpdateDate(line, marks.updateDate, marks.dateFormat, f.clock().today()))
        return;
    f.stack.NoteLines[note] = line;
    f.notesModel->refreshRow(f.notesModel->rowOf(note));
    f.openStack().ShowNote(note);
    f.noteEditor().caretToStart();
    f.openStack().SetStackModified(true);
    f.VST1->setFocus();
}

} // namespace folivo
