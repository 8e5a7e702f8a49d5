/*
 * Expands a date and time format by scanning it once from left to right. At each position quoted
 * text is tried first, then the am/pm markers, then the two separators, and finally a run of one
 * repeated letter whose length selects the form. Two facts are carried along: whether the clock
 * has twelve hours, settled before the scan, and whether an hour came before, which decides if "m"
 * means minutes or the month. Names, separators and the locale's own date and time forms come from
 * the system locale.
 */
#include "dialogs/DateFormat.h"

#include <QLocale>

namespace folivo {

namespace {

// Counts how often the character at i repeats without regard to case, so "Mm" is a run of 2. The
// index must lie inside the text; the result is then at least 1, which keeps the main loop moving.
int runLength(const QString &f, qsizetype i)
{
    const QChar c = f.at(i).toLower();
    int n = 0;
    while (i + n < f.size() && f.at(i + n).toLower() == c)
        ++n;
    return n;
}

QString two(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

// The first character of a locale pattern that is neither a letter, a blank nor
// a quote: the separator the locale puts between the parts.
QChar separatorOf(const QString &pattern, QChar fallback)
{
    // "dd.MM.yy" gives "." and a pattern of letters and blanks alone gives the fallback.
    for (const QChar c : pattern) {
        if (!c.isLetter() && !c.isSpace() && c != QLatin1Char('\'') && c != QLatin1Char('"'))
            return c;
    }
    return fallback;
}

// The locale's long time without the time zone.
QString longTime(const QLocale &locale, const QTime &time)
{
    QString pattern = locale.timeFormat(QLocale::LongFormat);
    // "t" stands for the time zone in Qt patterns. "HH:mm:ss t" becomes "HH:mm:ss", once the
    // trailing blank is trimmed.
    pattern.remove(QLatin1Char('t'));
    return locale.toString(time, pattern.trimmed());
}

// "AM/PM" keeps the case of the format's first letter.
QString marker(const QString &text, QChar formatLetter)
{
    return formatLetter.isUpper() ? text.toUpper() : text.toLower();
}

} // namespace

QString FormatDateTimeText(const QString &format, const QDateTime &when)
{
    const QDate date = when.date();
    const QTime time = when.time();
    const QLocale locale = QLocale::system();
    QString out;
    bool afterHour = false;
    // Has to be known before the scan, because the marker usually stands after the hour it
    // affects, as in "h:nn am/pm".
    const bool twelveHour = format.contains(QLatin1String("am/pm"), Qt::CaseInsensitive)
                            || format.contains(QLatin1String("a/p"), Qt::CaseInsensitive)
                            || format.contains(QLatin1String("ampm"), Qt::CaseInsensitive);
    const bool cLocale = locale.language() == QLocale::C;
    const QChar dateSeparator = cLocale ? QLatin1Char('/')
                                        : separatorOf(locale.dateFormat(QLocale::ShortFormat), QLatin1Char('/'));
    const QChar timeSeparator = cLocale ? QLatin1Char(':')
                                        : separatorOf(locale.timeFormat(QLocale::ShortFormat), QLatin1Char(':'));
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format.at(i);
        const QChar lc = c.toLower();
        // Either quote character closes only with its own kind, so one can enclose the other.
        // Without a closing quote the rest of the format is copied and the scan ends.
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const qsizetype end = format.indexOf(c, i + 1);
            if (end < 0) {
                out += format.mid(i + 1);
                break;
            }
            out += format.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        // The markers must be recognised before "/" and the letter runs. Otherwise "am/pm" would
        // be torn apart: the "a" copied, each "m" read as month or minutes and the slash replaced
        // by the date separator.
        if (format.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0) {
            out += marker(time.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm"), c);
            i += 5;
            continue;
        }
        if (format.mid(i, 3).compare(QLatin1String("a/p"), Qt::CaseInsensitive) == 0) {
            out += marker(time.hour() < 12 ? QStringLiteral("a") : QStringLiteral("p"), c);
            i += 3;
            continue;
        }
        // Uses the locale's own texts in their own case, unlike the two markers above.
        if (format.mid(i, 4).compare(QLatin1String("ampm"), Qt::CaseInsensitive) == 0) {
            out += time.hour() < 12 ? locale.amText() : locale.pmText();
            i += 4;
            continue;
        }
        // Handled one character at a time, so "//" gives two separators.
        if (c == QLatin1Char('/')) {
            out += dateSeparator;
            ++i;
            continue;
        }
        if (c == QLatin1Char(':')) {
            out += timeSeparator;
            ++i;
            continue;
        }
        const int n = runLength(format, i);
        if (lc == QLatin1Char('d')) {
            if (n == 1)
                out += QString::number(date.day());
            else if (n == 2)
                out += two(date.day());
            else if (n == 3)
                out += locale.dayName(date.dayOfWeek(), QLocale::ShortFormat);
            else if (n == 4)
                out += locale.dayName(date.dayOfWeek(), QLocale::LongFormat);
            else if (n == 5)
                out += locale.toString(date, QLocale::ShortFormat);
            else
                out += locale.toString(date, QLocale::LongFormat);
            afterHour = false;
        } else if (lc == QLatin1Char('m')) {
            // In "hh:mm dd.mm" the first "mm" follows the hour and gives minutes; it then clears
            // the flag, so the second gives the month. Separators and quoted text leave the flag
            // set. Three or more letters mean the month's name even after an hour.
            if (afterHour && n <= 2) {
                out += n == 1 ? QString::number(time.minute()) : two(time.minute());
            } else if (n == 1) {
                out += QString::number(date.month());
            } else if (n == 2) {
                out += two(date.month());
            } else if (n == 3) {
                out += locale.monthName(date.month(), QLocale::ShortFormat);
            } else {
                out += locale.monthName(date.month(), QLocale::LongFormat);
            }
            afterHour = false;
        } else if (lc == QLatin1Char('y')) {
            // 2005 gives "05" for one or two letters and "2005" for more; the year 987 is padded
            // to "0987".
            out += n <= 2 ? two(date.year() % 100) : QString::number(date.year()).rightJustified(4, QLatin1Char('0'));
            afterHour = false;
        } else if (lc == QLatin1Char('h')) {
            int h = time.hour();
            if (twelveHour) {
                // Maps 0 and 12 to 12, and 13 to 1.
                h %= 12;
                if (h == 0)
                    h = 12;
            }
            out += n == 1 ? QString::number(h) : two(h);
            afterHour = true;
            i += n;
            continue;
        } else if (lc == QLatin1Char('n')) {
            out += n == 1 ? QString::number(time.minute()) : two(time.minute());
        } else if (lc == QLatin1Char('s')) {
            out += n == 1 ? QString::number(time.second()) : two(time.second());
        } else if (lc == QLatin1Char('t')) {
            out += n == 1 ? locale.toString(time, QLocale::ShortFormat) : longTime(locale, time);
        } else if (lc == QLatin1Char('c')) {
            // Each letter of the run writes the complete date and time, so "cc" gives it twice
            // with nothing between.
            for (int k = 0; k < n; ++k)
                out += locale.toString(date, QLocale::ShortFormat) + QLatin1Char(' ') + longTime(locale, time);
        } else if (lc == QLatin1Char('z')) {
            // 7 milliseconds give "7" for "z" or "zz" and "007" from three letters on.
            out += n >= 3 ? QStringLiteral("%1").arg(time.msec(), 3, 10, QLatin1Char('0')) : QString::number(time.msec());
        } else {
            // Copies the run from the format itself, so mixed case such as "Xx" is kept.
            out += format.mid(i, n);
        }
        i += n;
    }
    return out;
}

} // namespace folivo
