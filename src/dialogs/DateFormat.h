#pragma once
// Dates and times written in the program's format notation ("dd.mm.yyyy",
// "hh:nn"): d dd ddd dddd, ddddd dddddd (the locale's short / long date),
// m mm mmm mmmm (minutes when they follow h or hh), yy yyyy, h hh, n nn, s ss,
// z zzz, t tt (the locale's short / long time), c (short date and long time),
// am/pm, a/p and ampm (12-hour clock), "/" and ":" (the locale's date and time
// separators), text in quotes copied, every other character copied.

#include <QDateTime>
#include <QString>

namespace folivo {

QString FormatDateTimeText(const QString &format, const QDateTime &when);
inline QString FormatDateText(const QString &format, const QDate &date)
{
    return FormatDateTimeText(format, QDateTime(date, QTime(0, 0)));
}

} // namespace folivo
