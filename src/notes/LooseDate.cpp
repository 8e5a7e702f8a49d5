/*
 * Turns loosely typed dates into eight-digit keys that sort as text in date order. ParseLooseDate
 * asks DateFieldOrder which of day, month and year stands at which position, cuts the text into
 * three numbers and assigns them by that order. An unusable format and an impossible date both end
 * in an empty string.
 */
#include "notes/LooseDate.h"

namespace folivo {

namespace {

// Any single non-digit serves as the separator.
constexpr char16_t kSeparator = u'.';

int fieldValue(QStringView field)
{
    if (field.isEmpty())
        return 0;
    for (const QChar c : field) {
        if (c < u'0' || c > u'9')
            return 0;
    }
    // A digit run too large for an int makes toInt fail, and the field then counts as absent, like
    // an empty one.
    bool ok = false;
    const int value = field.toInt(&ok);
    return ok ? value : 0;
}

} // namespace

QString DateFieldOrder(const QString &dateFormat)
{
    QString order;
    for (const QChar c : dateFormat) {
        const QChar lower = c.toLower();
        if ((lower == u'd' || lower == u'm' || lower == u'y') && !order.contains(lower))
            order += lower;
    }
    // Repeats were dropped above, so a length of 3 means that d, m and y are all there.
    return order.size() == 3 ? order : QString();
}

QString ParseLooseDate(const QString &text, bool fill, const QString &dateFormat, const QDate &today)
{
    const QString order = DateFieldOrder(dateFormat);
    if (order.isEmpty())
        return QString();

    QString rest = text;
    for (QChar &c : rest) {
        if (c < u'0' || c > u'9')
            c = QChar(kSeparator);
    }

    int values[3] = {0, 0, 0};
    for (int field = 0; field < 2; ++field) {
        const qsizetype sep = rest.indexOf(QChar(kSeparator));
        if (sep < 0)
            continue; // the field is empty and the text stays for the next one
        values[field] = fieldValue(QStringView(rest).left(sep));
        rest = rest.mid(sep + 1);
    }
    values[2] = fieldValue(rest);

    int day = 0;
    int month = 0;
    int year = 0;
    // With the order "mdy", "10/12/2025" gives 10, 12 and 2025, so month 10, day 12 and the key
    // "20251012".
    for (int field = 0; field < 3; ++field) {
        switch (order.at(field).unicode()) {
        case u'd': day = values[field]; break;
        case u'm': month = values[field]; break;
        default: year = values[field]; break;
        }
    }
    if (fill) {
        if (month == 0)
            month = today.month();
        if (year == 0)
            year = today.year();
    }
    // the key has room for four digits of year
    if (day == 0 || month == 0 || year <= 0 || year > 9999 || !QDate::isValid(year, month, day))
        return QString();
    return QString::asprintf("%04d%02d%02d", year, month, day);
}

} // namespace folivo
