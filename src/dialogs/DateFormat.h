#pragma once
// Dates and times written in the program's format notation ("dd.mm.yyyy",
// "hh:nn"): d dd ddd dddd, m mm mmm mmmm (minutes when they follow h or hh),
// yy yyyy, h hh, n nn, s ss, z zzz, am/pm and a/p, text in quotes copied.

#include <QDateTime>
#include <QString>

namespace folivo {

QString FormatDateTimeText(const QString &format, const QDateTime &when);
inline QString FormatDateText(const QString &format, const QDate &date)
{
    return FormatDateTimeText(format, QDateTime(date, QTime(0, 0)));
}

} // namespace folivo
