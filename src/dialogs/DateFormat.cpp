#include "dialogs/DateFormat.h"

#include <QLocale>

namespace folivo {

namespace {

int runLength(const QString &f, qsizetype i)
{
    const QChar c = f.at(i).toLower();
    int n = 0;
    while (i + n < f.size() && f.at(i + n).toLower() == c)
        ++n;
    return n;
}

QString two(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

} // namespace

QString FormatDateTimeText(const QString &format, const QDateTime &when)
{
    const QDate date = when.date();
    const QTime time = when.time();
    const QLocale locale = QLocale::system();
    QString out;
    bool afterHour = false;
    const bool twelveHour = format.contains(QLatin1String("am/pm"), Qt::CaseInsensitive)
                            || format.contains(QLatin1String("a/p"), Qt::CaseInsensitive);
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format.at(i);
        const QChar lc = c.toLower();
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
        if (format.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0) {
            out += time.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm");
            i += 5;
            continue;
        }
        if (format.mid(i, 3).compare(QLatin1String("a/p"), Qt::CaseInsensitive) == 0) {
            out += time.hour() < 12 ? QStringLiteral("a") : QStringLiteral("p");
            i += 3;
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
            else
                out += locale.dayName(date.dayOfWeek(), QLocale::LongFormat);
            afterHour = false;
        } else if (lc == QLatin1Char('m')) {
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
            out += n <= 2 ? two(date.year() % 100) : QString::number(date.year()).rightJustified(4, QLatin1Char('0'));
            afterHour = false;
        } else if (lc == QLatin1Char('h')) {
            int h = time.hour();
            if (twelveHour) {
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
        } else if (lc == QLatin1Char('z')) {
            out += n >= 3 ? QStringLiteral("%1").arg(time.msec(), 3, 10, QLatin1Char('0')) : QString::number(time.msec());
        } else {
            out += format.mid(i, n);
        }
        i += n;
    }
    return out;
}

} // namespace folivo
