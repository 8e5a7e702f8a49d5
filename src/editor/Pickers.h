#pragma once
// The text behind the pickers: what a picker entry delivers, the clipboard
// history (newest first, a fixed number of entries) and the date steps of the
// calendar window.

#include <QDate>
#include <QString>
#include <QStringList>

namespace folivo {

// The text a picker entry delivers, before its placeholders are expanded: the
// text after the first "~" (the part before it is the user's label), the whole
// entry without "~"; U+007F become line breaks ("\n").
QString PickerDeliveredText(const QString &entry);

// A picker row as it is written back to "Picker.fvl".
QString PickerFileLine(const QString &row);

// The selection text as a new first line of the picker list: line breaks become
// U+007F and today's date written as dateText becomes the placeholder of the
// date format, so the entry shows the date of the day it is used.
QString PickerLineFromSelection(const QString &selection, const QString &dateText, const QString &dateFormat);

// The clipboard history: texts with U+007F for line breaks, newest first;
// empty entries fill the tail.
class ClipboardHistory final {
public:
    static constexpr int kMinimumSize = 5;

    // An empty history of size entries (at least kMinimumSize).
    void reset(int size);
    int size() const { return int(m_entries.size()); }
    const QString &at(int i) const { return m_entries.at(i); }
    const QStringList &entries() const { return m_entries; }
    // The non-empty entries, newest first.
    QStringList nonEmpty() const;

    // Puts text on top. An empty text is ignored; the same text as the newest
    // entry (letters in any case) changes nothing; an equal older entry moves
    // up instead of being added a second time, else the oldest entry is dropped.
    void add(const QString &text);
    // Removes the n-th non-empty entry; the tail is filled with an empty entry.
    void removeNonEmpty(int n);
    void clear();

    // Takes the lines of the history file (cut or filled to the size).
    void setLines(const QStringList &lines);

    bool changed = false;

private:
    QStringList m_entries;
};

// The calendar's keys: day, week, month and year steps.
enum class CalendarStep { PreviousDay, NextDay, PreviousWeek, NextWeek, PreviousMonth, NextMonth, PreviousYear, NextYear };

// The date one step away. Month and year steps keep the day where the month has
// it; a day the month lacks becomes the month's last day, in February the 28th.
QDate StepCalendarDate(const QDate &date, CalendarStep step);

} // namespace folivo
