#pragma once
// Reading a date that a user typed loosely into a note ("24.12.2025", "24.12.",
// "10/12/2025") in the field order of the date format.

#include <QDate>
#include <QString>

namespace folivo {

// The order of day, month and year in a date format: the letters d, m and y (either
// case) in the order of their first appearance, e.g. "dmy" for "dd.mm.yyyy". Empty
// when the format lacks one of them.
QString DateFieldOrder(const QString &dateFormat);

// The date in text as "yyyymmdd", or the empty text when it holds no valid date.
// Every character that is not a digit separates fields. The first two fields are the
// text before the next separator (empty, and nothing consumed, when no separator
// follows); the third is all that remains. A field that is empty or not a number
// reads as 0. With fill, a month of 0 becomes today's month and a year of 0 today's
// year; the day is never filled. A two-digit year stays as it is (24 is the year 24).
QString ParseLooseDate(const QString &text, bool fill, const QString &dateFormat, const QDate &today);

} // namespace folivo
