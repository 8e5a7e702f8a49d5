/*
 * Registers the calendar commands and carries them out. Both menu commands end in makeCalendar,
 * which asks for the year, builds the whole text in memory and only then touches the editor, so a
 * cancelled dialog creates no note. The choice of the first weekday is kept in the settings and
 * read again for each calendar.
 */
#include "dates/ui/CalendarCommands.h"

#include "dates/YearCalendar.h"
#include "dialogs/ui/ShowDialog.h"
#include "dialogs/ui/WaitCursor.h"
#include "editor/ui/TTnTRichEditURL.h"
#include "lists/ListFile.h"
#include "platform/Platform.h"
#include "workbench/EditorPort.h"
#include "workbench/Workbench.h"

#include <QAction>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace folivo {

namespace {

const QString kLocal = u"Local"_s;
const QString kWeekSunday = u"wek"_s;

// Accepts four ASCII digits and nothing else, so the later toInt cannot fail or overflow. "0000"
// passes here and is refused by the caller.
bool isYear(const QString &text)
{
    if (text.size() != 4)
        return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

} // namespace

// The workbench becomes the QObject parent and so deletes this object.
CalendarCommands::CalendarCommands(Workbench &workbench) : QObject(&workbench), f(workbench) {}

void CalendarCommands::registerCommands()
{
    CommandTable &t = f.commands;
    t.add({u"miMonth"_s, tr("&Monthly calendar"), QKeySequence(), tr("A year's calendar by month as a new note"), 0},
          [this] { miMonthClick(); });
    t.add({u"miWeek"_s, tr("&Weekly calendar"), QKeySequence(), tr("A year's calendar by week as a new note"), 0},
          [this] { miWeekClick(); });
    QAction *sunday = t.addCheckable({u"WeekSunday"_s, tr("Week starts on sunday ?"), QKeySequence(), QString(), 0});
    connect(sunday, &QAction::toggled, this, &CalendarCommands::WeekSundayClick);
}

void CalendarCommands::WeekSundayClick(bool checked) { f.settings.setFlag(kLocal, kWeekSunday, checked); }

QString CalendarCommands::anniversariesFile() const { return f.settings.ProgramFolder + u"Anniversaries.fvl"_s; }

void CalendarCommands::makeCalendar(bool weekly)
{
    // Stores what is being edited before the dialogs open and the editor's text is replaced.
    if (f.TnTRichEditURL1->hasFocus())
        f.noteEditor().storeEditor();
    const QString answer = ShowDialog(kInput, tr("Create calendar for ?"), QString::number(f.clock().today().year()));
    if (answer == kCancelledInput || !isYear(answer.trimmed()))
        return;
    CalendarOptions options;
    options.year = answer.trimmed().toInt();
    if (options.year < 1)
        return;
    if (weekly) {
        const QString weeks = ShowDialog(kConfirmation, tr("With calendar weeks No. ?"), u"1"_s);
        // 1 turns the week numbers on and 2 leaves them off; any other answer ends the command.
        if (weeks != u"1"_s && weeks != u"2"_s)
            return;
        options.weekNumbers = weeks == u"1"_s;
    }
    options.weekStartsSunday = f.settings.flag(kLocal, kWeekSunday);
    options.delimiter = f.settings.text(u"Global"_s, u"spl"_s);
    options.locale = QLocale();

    QString text;
    {
        // The inner block ends the wait cursor's life before the editor is changed.
        WaitCursor wait;
        const HebrewYearFlags flags = HebrewFlagsOfCivilYear(options.year);
        // a missing or unreadable file: a calendar without anniversaries
        QStringList lines;
        ReadUnicodeList(anniversariesFile(), lines);
        const QStringList anniversaries = YearAnniversaries(lines, options.year, flags);
        text = weekly ? WeeklyCalendar(options, anniversaries, flags) : MonthlyCalendar(options, anniversaries, flags);
    }
    // The calendar is written with CR LF line ends, while the editor is given plain line feeds.
    text.replace(u"\r\n"_s, u"\n"_s);

    // a new note in the editor; leaving the editor puts it at the top of the stack
    f.noteEditor().startNewNote();
    TTnTRichEditURL *e = f.TnTRichEditURL1;
    {
        // Keeps slots connected to the editor from reacting to this setText as if the user had
        // typed. The change is therefore marked by hand below, before storeEditor is called.
        const QSignalBlocker blocker(e);
        e->setText(text);
    }
    if (!e->hasFocus())
        f.noteEditor().enterEditor();
    f.editor.EditorChanged = true;
    f.noteEditor().storeEditor();
}

} // namespace folivo
