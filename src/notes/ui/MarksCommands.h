#pragma once
// Bookmarks, alarms and update dates on the main window: the commands
// "Bookmark", "Filter bookmarks", "Alarm", "Alarm tag" and "Update date", the
// stack alarm at start, and the alarm count the global alarm uses.

#include "notes/Marks.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace folivo {

class Settings;
class Workbench;

// The markers as the settings hold them now.
MarkSettings CurrentMarkSettings(const Settings &settings);

class MarksCommands final : public QObject {
    Q_OBJECT
public:
    explicit MarksCommands(Workbench &workbench);

    void registerCommands();

    void miBookmarkClick();
    void miFilterBmkClick();
    void miAlarmClick();
    void miAlarmTagClick();
    void UpdatedateClick();

    // The alarm rule over the notes of one stack, as of today by the window's
    // clock: how many are due (the global alarm adds one row per stack with any).
    int countDue(const QStringList &notes) const;
    bool isDue(const QString &note) const;

private:
    // The filter shows the flags just set, described by text.
    void showSpecialFilter(const QString &text);
    Workbench &f;
};

} // namespace folivo
