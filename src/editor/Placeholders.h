#pragma once
// Placeholders in double braces, the one grammar shared by templates, the
// picker, replace, the note hotkeys and the file-link templates:
//   {{hebu}} / {{hebl}}   today's Hebrew date in Hebrew / Latin letters
//   {{X}} without "0"     now, formatted with X as a date/time format
//   {{X}} with "0"        the running counter, increased, formatted with X
//                         as a number format
//   {{X}} with "0", "%"   the daily counter, increased, formatted with X
//                         without its "%"
// Each occurrence is expanded on its own, left to right; the text a placeholder
// yields is never read again, so no text makes the expansion run forever.

#include <QDateTime>
#include <QString>

namespace folivo {

// The two counters that placeholders advance.
struct PlaceholderCounters {
    int Counter = 0;      // the running counter ("cnt")
    int DailyCounter = 0; // the counter of the day ("dct")
};

// The running counter's highest value; a stored value outside 0..kCounterMax
// is read as 0.
constexpr int kCounterMax = 2147483600;

// The value after value: one more, and 0 once the 32-bit range would be left
// (the running counter leaves its range after kCounterMax).
int NextCounterValue(int value, int maximum = 2147483647);

// The text with every placeholder expanded at the moment now; counters that
// placeholders use are increased.
QString ExpandPlaceholders(const QString &text, const QDateTime &now, PlaceholderCounters &counters);

// An integer formatted with a number format: "0" a digit that shows a zero when
// empty, "#" a digit that shows nothing when empty, "." the decimal separator,
// "," anywhere switches on thousands separators, text in quotes and all other
// characters copied; up to three sections separated by ";" for positive,
// negative and zero values.
QString FormatNumberPattern(const QString &pattern, qint64 value);

} // namespace folivo
