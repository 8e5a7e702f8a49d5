/*
 * Shows a month calendar and takes its keys away from it: an event filter on the calendar and its
 * inner widgets turns Enter, Esc and the movement keys into pick(), reject() and date steps. The
 * selected date of the calendar widget is the one running state; pick() copies it to m_picked and
 * closes. Closing in another way leaves m_picked invalid, which is how the owner sees that nothing
 * was chosen.
 */
#include "editor/ui/TForm5.h"

#include "dialogs/ui/WindowPlacement.h"
#include "editor/Pickers.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <optional>

using namespace Qt::StringLiterals;

namespace folivo {

namespace {
constexpr int kHelpTopic = 9;

// Maps a movement key to its step; an empty optional tells eventFilter to leave the key to the
// calendar.
std::optional<CalendarStep> stepOf(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return CalendarStep::PreviousDay;
    case Qt::Key_Right:
        return CalendarStep::NextDay;
    case Qt::Key_Up:
        return CalendarStep::PreviousWeek;
    case Qt::Key_Down:
        return CalendarStep::NextWeek;
    case Qt::Key_PageUp:
        return CalendarStep::PreviousMonth;
    case Qt::Key_PageDown:
        return CalendarStep::NextMonth;
    case Qt::Key_Home:
        return CalendarStep::PreviousYear;
    case Qt::Key_End:
        return CalendarStep::NextYear;
    default:
        return std::nullopt;
    }
}
} // namespace

TForm5::TForm5(const QDate &today, QWidget *parent) : QDialog(parent, Qt::Tool)
{
    setObjectName(u"TForm5"_s);
    setWindowTitle(tr("Calendar"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    MonthCalendar1 = new QCalendarWidget(this);
    MonthCalendar1->setObjectName(u"MonthCalendar1"_s);
    MonthCalendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    layout->addWidget(MonthCalendar1);
    showDate(today);
    // Brings in the double click; Enter is caught earlier, in eventFilter.
    connect(MonthCalendar1, &QCalendarWidget::activated, this, [this] { pick(); });
    MonthCalendar1->installEventFilter(this);
    // The focus may sit on a widget inside the calendar, and a filter on the calendar alone would
    // miss its keys. The search covers nested children that exist at this point.
    for (QWidget *child : MonthCalendar1->findChildren<QWidget *>())
        child->installEventFilter(this);
    // every row of the month shows whole: the calendar never gets less than it asks for
    MonthCalendar1->ensurePolished();
    MonthCalendar1->setMinimumSize(MonthCalendar1->sizeHint());
    KeepTitleVisible(this);
    // The size must be settled before centring, which works from it.
    adjustSize();
    CentreOverOwner(this);
}

QDate TForm5::shownDate() const { return MonthCalendar1->selectedDate(); }

// Sets the selection and the page together, so a step across the end of a month also turns the
// page.
void TForm5::showDate(const QDate &date)
{
    MonthCalendar1->setSelectedDate(date);
    MonthCalendar1->setCurrentPage(date.year(), date.month());
}

void TForm5::pick()
{
    m_picked = shownDate();
    accept();
}

// An empty key adds no action. onHelp is looked up when the key is pressed, so it may be set after
// this call.
void TForm5::setHelpKey(const QKeySequence &key)
{
    if (key.isEmpty())
        return;
    auto *help = new QAction(this);
    help->setShortcut(key);
    help->setShortcutContext(Qt::WindowShortcut);
    addAction(help);
    connect(help, &QAction::triggered, this, [this] {
        if (onHelp)
            onHelp(kHelpTopic);
    });
}

bool TForm5::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Combinations with Ctrl or Alt pass on untouched, so Alt+Left is no day step.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return QDialog::eventFilter(watched, event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            pick();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            reject();
            return true;
        }
        if (const std::optional<CalendarStep> step = stepOf(key->key())) {
            // Steps from the selected date, so repeated keys add up. Returning true keeps the
            // calendar from moving a second time for the same key.
            showDate(StepCalendarDate(shownDate(), *step));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace folivo
