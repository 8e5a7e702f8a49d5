/*
 * Sorts the open stack, removes its duplicates, filters it by comparison and inserts an overview
 * note. The handlers give up on an empty list and store the editor before they read the notes, so
 * the text being edited takes part. Sorting, removing duplicates and inserting the overview change
 * the stack itself: they switch the filter off, adjust the recorded visits, refill the list from
 * note 0 and mark the stack as modified. The comparison only sets flags and changes the filter
 * state.
 */
#include "notes/ui/SortCommands.h"

#include "workbench/EditorPort.h"
#include "workbench/NotesListPort.h"
#include "workbench/OpenStackPort.h"
#include "workbench/StatusPanels.h"
#include "workbench/Workbench.h"
#include "store/ui/VisitsCommands.h"
#include "dialogs/DateFormat.h"
#include "dialogs/NumberFormat.h"
#include "dialogs/ui/ShowDialog.h"
#include "dialogs/ui/WaitCursor.h"
#include "editor/ui/TTnTRichEditURL.h"
#include "notes/Compare.h"
#include "notes/FilterEngine.h"
#include "notes/LooseDate.h"
#include "notes/NoteOperations.h"
#include "notes/NotesListModel.h"
#include "notes/ui/TForm11.h"
#include "notes/ui/TForm8.h"
#include "platform/Platform.h"
#include "store/StackFile.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QFileInfo>
#include <QListView>
#include <QStyle>
#include <QVBoxLayout>

namespace folivo {

namespace {

const QString kDuplicatesQuestion = QStringLiteral("The whole stack must (!) be sorted\r\nto remove duplicates !");
const QString kDuplicatesDeleted = QStringLiteral("%s  duplicates were deleted.");
const QString kOverviewQuestion
    = QStringLiteral("A note with  %s  lines can cause problems !\r\n\r\n Create the overview ?");

} // namespace

SortCommands::SortCommands(Workbench &workbench, VisitsCommands &visits)
    : QObject(&workbench), f(workbench), m_visits(visits)
{
    m_sort = new TForm8(&f);
}

SortCommands::~SortCommands() = default;

// Also hands the help callback and help key to the sort dialog, so it has to run before that
// dialog is asked for the first time.
TForm11 *SortCommands::compareDialog()
{
    // made at the first use, when the date format of the settings is known
    if (!m_compare) {
        m_compare = new TForm11(FormatDateText(dateFormat(), f.clock().today()), &f);
        // Runs a modal calendar that starts at today. Activating a day accepts it and gives the
        // date as text in the configured format; closing the calendar gives an empty string.
        m_compare->chooseDate = [this]() -> QString {
            QDialog calendar(m_compare);
            calendar.setWindowTitle(tr("Calendar"));
            auto *layout = new QVBoxLayout(&calendar);
            auto *month = new QCalendarWidget(&calendar);
            month->setSelectedDate(f.clock().today());
            layout->addWidget(month);
            connect(month, &QCalendarWidget::activated, &calendar, &QDialog::accept);
            if (calendar.exec() != QDialog::Accepted)
                return {};
            return FormatDateText(dateFormat(), month->selectedDate());
        };
        const auto help = [this](int topic) { f.showHelp(topic); };
        m_compare->onHelp = help;
        m_sort->onHelp = help;
        m_compare->setHelpKey(f.helpKey());
        m_sort->setHelpKey(f.helpKey());
    }
    return m_compare;
}

void SortCommands::registerCommands()
{
    CommandTable &t = f.commands;
    t.add({QStringLiteral("miStkSort"), tr("Sort stack"), QKeySequence(Qt::CTRL | Qt::Key_F9), QString(), 7},
          [this] { miStkSortClick(); });
    t.add({QStringLiteral("miDuplicates"), tr("Delete duplicates"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_D),
           QString(), 7},
          [this] { miDuplicatesClick(); });
    // checkable: the button looks pressed while the comparison filter is shown
    t.addCheckable({QStringLiteral("miCompare"), tr("Compare"), QKeySequence(Qt::SHIFT | Qt::Key_F7), QString(), 7},
                   [this] { miCompareClick(); });
    t.add({QStringLiteral("miListe"), tr("Overview"), QKeySequence(Qt::CTRL | Qt::Key_F10), QString(), 7},
          [this] { miListeClick(); });
    t.alias(QStringLiteral("ToolButton39"), QStringLiteral("miStkSort"));
    t.alias(QStringLiteral("ToolButton90"), QStringLiteral("miCompare"));
    t.alias(QStringLiteral("ToolButton10"), QStringLiteral("miListe"));
    // The actions exist only once they are added above, so the icons come last.
    const QStyle *style = QApplication::style();
    f.action(QStringLiteral("miStkSort"))->setIcon(style->standardIcon(QStyle::SP_ArrowDown));
    f.action(QStringLiteral("miCompare"))->setIcon(style->standardIcon(QStyle::SP_FileDialogListView));
    f.action(QStringLiteral("miListe"))->setIcon(style->standardIcon(QStyle::SP_FileDialogInfoView));
}

QString SortCommands::dateFormat() const { return f.settings.text(QStringLiteral("Global"), QStringLiteral("dat")); }

QString SortCommands::bookmarkMarker() const
{
    return f.settings.text(QStringLiteral("Global"), QStringLiteral("bmk"));
}

LooseDateReader SortCommands::dateReader() const
{
    // Format and today are copied into the reader once. A whole run therefore measures against the
    // same day, and the settings are not read again for each note.
    return [format = dateFormat(), today = f.clock().today()](const QString &text, bool fill) {
        return ParseLooseDate(text, fill, format, today);
    };
}

void SortCommands::miStkSortClick()
{
    if (f.notesModel->rowCount() == 0)
        return;
    f.noteEditor().storeEditor();
    // The returned dialog is not used here.
    compareDialog(); // gives the sort dialog its help key too
    if (!m_sort->ask())
        return;
    // Comes after the question, so cancelling the sort dialog leaves the current filter alone.
    f.notesList().SwitchFilterOff();
    SortOptions options = m_sort->options();
    options.bookmarkMarker = bookmarkMarker();
    // The length in characters of the format text: "dd.mm.yyyy" would give 10.
    options.dateFormatLength = int(dateFormat().size());
    {
        WaitCursor wait;
        SortStack(f.stack, options, dateReader());
    }
    // Sorting gives notes new positions, so the visits recorded for this stack are dropped and not
    // carried over.
    m_visits.ForgetVisitsOfStack(f.stack.fileStem());
    f.notesList().FillNotesList(0);
    f.openStack().SetStackModified(true);
    f.filter.fromSync = false;
}

void SortCommands::miDuplicatesClick()
{
    if (f.notesModel->rowCount() == 0)
        return;
    f.noteEditor().storeEditor();
    // Nothing is sorted here; the question reminds the user to have done it. An answer other than
    // "1" leaves the stack untouched.
    if (ShowDialog(kConfirmation, kDuplicatesQuestion, QStringLiteral("2")) != QStringLiteral("1"))
        return;
    // Declared outside the block so that the wait cursor is gone before the result is shown in a
    // dialog.
    int removed = 0;
    {
        WaitCursor wait;
        removed = DeleteDuplicates(f.stack);
    }
    f.notesList().SwitchFilterOff();
    m_visits.ForgetVisitsOfStack(f.stack.fileStem());
    f.notesList().FillNotesList(0);
    f.openStack().SetStackModified(true);
    ShowDialog(kInformation, FormatMessage(kDuplicatesDeleted, FormatCount(qint64(removed))));
}

void SortCommands::miCompareClick()
{
    // the click toggled the check mark; it shows whether the comparison filter is on
    struct ShowState {
        Workbench &f;
        // A destructor runs on each return, after the filter state has settled. A cancelled dialog
        // or an empty list thus takes back the mark that the click has set.
        ~ShowState()
        {
            if (QAction *a = f.action(QStringLiteral("miCompare")))
                a->setChecked(f.filter.filterOn && f.filter.FilterText == kFilterCompare);
        }
    } showState{f};
    // A second click ends the comparison. This is tested before the row count, so the filter can
    // be left even when it shows no rows.
    if (f.filter.filterOn && f.filter.FilterText == kFilterCompare) {
        f.notesList().SwitchFilterOff();
        f.VST1->setFocus();
        f.notesList().FillNotesList(f.editor.EditedNote);
        return;
    }
    if (f.notesModel->rowCount() == 0)
        return;
    f.noteEditor().storeEditor();
    TForm11 *dialog = compareDialog();
    if (!dialog->ask())
        return;
    f.VST1->setFocus();
    // The running filter is pushed before the lines below overwrite its term, text and inversion.
    if (f.filter.filterOn)
        f.notesList().PushFilterHistory();
    CompareOptions options = dialog->options();
    options.bookmarkMarker = bookmarkMarker();
    options.dateFormatLength = int(dateFormat().size());
    f.filter.SearchTerm = options.symbol;
    if (SetCompareFlags(f.stack, options, dateReader()) > 0)
        f.filter.FilterText = kFilterCompare;
    f.filter.filterOn = true;
    f.filter.inverted = false;
    // These two actions mirror filterOn and inverted, so their check marks have to change together
    // with the fields.
    if (QAction *filter = f.action(QStringLiteral("miFilter")))
        filter->setChecked(true);
    if (QAction *inverted = f.action(QStringLiteral("miInvFilter")))
        inverted->setChecked(false);
    f.notesList().FillNotesList(f.editor.EditedNote);
    f.filter.fromSync = false;
}

void SortCommands::miListeClick()
{
    const int rows = f.notesModel->rowCount();
    if (rows == 0)
        return;
    // 999 rows go through without a question, 1000 ask first. The row count is that of the list as
    // filtered, not of the stack.
    if (rows > 999
        && ShowDialog(kWarningYesNo, FormatMessage(kOverviewQuestion, FormatCount(qint64(rows))), QStringLiteral("2"))
               != QStringLiteral("1"))
        return;
    f.noteEditor().storeEditor();
    f.notesList().SwitchFilterOff(); // the list still shows the rows it showed

    // Collected before the insertion, because the model's note numbers refer to the stack as it is
    // now. With 12 of 300 notes showing, the overview gets 12 titles.
    QStringList titles;
    titles.reserve(rows);
    for (int r = 0; r < rows; ++r)
        titles << NoteTitle(f.stack.NoteLines.at(f.notesModel->noteAt(r)));
    {
        WaitCursor wait;
        const NoteIndexChange change = InsertOverview(f.stack, titles, bookmarkMarker());
        // One shift for each inserted note: when two are inserted, the visits move twice and stay
        // with their notes.
        for (int i = 0; i < change.inserted; ++i)
            m_visits.ShiftVisitsForInsertAtTop(f.stack.fileStem());
    }
    // The insertion at the top makes note 0 the one to edit, matching the refill from 0 below.
    f.editor.EditedNote = 0;
    // Counts the whole stack after the insertion, so this has to follow InsertOverview.
    f.TntStatusBar1->setPanel(StatusPanels::NoteCount, FormatCount(qint64(f.stack.count())));
    f.notesList().FillNotesList(0);
    f.openStack().SetStackModified(true);
    f.filter.fromSync = false;
}

} // namespace folivo
