#pragma once
// "Monthly calendar" and "Weekly calendar": a whole year with the user's civil
// and Hebrew anniversaries written into a new note, and the choice of the first
// day of the week ("Week starts on sunday ?", setting "wek").

#include <QObject>
#include <QString>

namespace folivo {

class Workbench;

class CalendarCommands final : public QObject {
    Q_OBJECT
public:
    explicit CalendarCommands(Workbench &workbench);

    void registerCommands();

    void miMonthClick() { makeCalendar(false); }
    void miWeekClick() { makeCalendar(true); }
    void WeekSundayClick(bool checked);

    // "Anniversaries.fvl" of the program folder.
    QString anniversariesFile() const;

private:
    void makeCalendar(bool weekly);
    Workbench &f;
};

} // namespace folivo
