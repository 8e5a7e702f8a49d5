/*
 * Builds the text of a year's calendar in two stages. YearAnniversaries first filters, sorts and
 * moves the anniversary lines for the year; its result then goes to MonthlyCalendar or
 * WeeklyCalendar, which walk from 1 January to 31 December. Those two decide only where headings,
 * delimiters and separator lines go, while the shared CalendarWriter collects the text and matches
 * the anniversaries to each day. The same flags must be given to both stages, because the writer
 * suppresses some entries on the assumption that the moves have been made.
 */
#include "dates/YearCalendar.h"

#include "dates/HebrewCalendar.h"

#include <QDate>

#include <algorithm>

namespace folivo {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kSeparatorLine = QStringLiteral("\t----\r\n");
const QChar kHebrewMark = u'*';
const QChar kFixedHebrewMark = QChar(0x00B0); // °

bool isHebrewEntry(const QString &line)
{
    return line.startsWith(kHebrewMark) || line.startsWith(kFixedHebrewMark);
}

// Replaces the first occurrence; true when there was one.
bool replaceFirst(QString &line, const QString &from, const QString &to)
{
    const qsizetype at = line.indexOf(from);
    if (at < 0)
        return false;
    line.replace(at, from.size(), to);
    return true;
}

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// "{{#}}" becomes the years since the year the text starts with.
QString withYears(const QString &text, int year)
{
    // A text without four leading ASCII digits is returned unchanged, with any placeholder left in
    // it. The digits themselves stay in the result: "1950 Anna {{#}}" in 2024 becomes "1950 Anna
    // 74".
    if (text.size() < 4)
        return text;
    int since = 0;
    for (int i = 0; i < 4; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return text;
        since = since * 10 + (c - u'0');
    }
    QString out = text;
    out.replace(QStringLiteral("{{#}}"), QString::number(year - since));
    return out;
}

// Collects the output for one calendar. It keeps references to the options, lines and flags, so
// these must outlive it.
class CalendarWriter {
public:
    CalendarWriter(const CalendarOptions &options, const QStringList &anniversaries, const HebrewYearFlags &flags)
        : m_options(options), m_anniversaries(anniversaries), m_flags(flags)
    {
        // Only a size hint to save reallocations; a longer text still grows as needed.
        m_out.reserve(32 * 400 + 64 * anniversaries.size());
    }

    bool startsWeek(QDate day) const
    {
        return day.dayOfWeek() == (m_options.weekStartsSunday ? Qt::Sunday : Qt::Monday);
    }

    QString monthHeading(QDate day) const
    {
        return m_options.locale.standaloneMonthName(day.month(), QLocale::LongFormat) + u' '
            + QString::number(m_options.year);
    }

    QString weekHeading(QDate day) const
    {
        // The month is that of the day passed in, so a week that runs over a month's end is headed
        // by the month it starts in. Week numbers follow ISO 8601, so early January can carry the
        // last week of the year before: 1 January 2021 gives "W 53 - January 2021" in English.
        QString heading = monthHeading(day);
        if (m_options.weekNumbers)
            heading = QStringLiteral("W ") + QString::number(day.weekNumber()) + QStringLiteral(" - ") + heading;
        return heading + kCrLf + kCrLf;
    }

    void dayLines(QDate day)
    {
        m_out += twoDigits(day.day());
        m_out += u'\t';
        m_out += m_options.locale.dayName(day.dayOfWeek(), QLocale::ShortFormat);
        m_out += u'\t';
        m_out += kCrLf;
        if (m_anniversaries.isEmpty())
            return;
        const QString civil = twoDigits(day.month()) + twoDigits(day.day());
        const HebrewDateFields h = HebrewDate(day);
        // Both keys have the form MMDD, so matching is a plain text comparison: 30 Kislev is
        // "0330".
        const QString hebrew = twoDigits(h.month) + twoDigits(h.day);
        for (const QString &line : m_anniversaries) {
            QString text;
            if (!isHebrewEntry(line)) {
                if (QStringView(line).left(4) != civil)
                    continue;
                text = withYears(line.mid(5), m_options.year);
            } else {
                // the fixed entry of 1 Tevet stands aside in a year of a short
                // Kislev, and 14 Adar entries in a year of a full one
                if (m_flags.kislevFull ? QStringView(line).mid(1, 5) == u"0714|"
                                       : line.startsWith(QStringLiteral("\u00B00401|")))
                    continue;
                if (QStringView(line).mid(1, 4) != hebrew)
                    continue;
                // Skips the mark, four digits and the bar. The years are counted in the Hebrew
                // calendar here, so a leading year in such a text has to be a Hebrew one: 5710
                // gives 74 in 5784.
                text = withYears(line.mid(6), h.year);
            }
            m_out += QStringLiteral("\t\t");
            m_out += text;
            m_out += kCrLf;
        }
    }

    QString &out() { return m_out; }

private:
    const CalendarOptions &m_options;
    const QStringList &m_anniversaries;
    const HebrewYearFlags &m_flags;
    QString m_out;
};

} // namespace

QStringList YearAnniversaries(QStringList fileLines, int year, const HebrewYearFlags &flags)
{
    // Sorting comes before the moves, so entries that end up on the same day are listed in the
    // order of their original dates. Lines that differ only in case keep their file order.
    std::stable_sort(fileLines.begin(), fileLines.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    const bool civilLeap = QDate::isLeapYear(year);
    QStringList out;
    for (QString line : std::as_const(fileLines)) {
        if (line.trimmed().startsWith(u';') || !line.contains(u'|'))
            continue;
        // Edits the loop's own copy of the line and reports whether it did, which lets the chain
        // below stop at the first rule that applies.
        const auto rule = [&line](bool when, const char16_t *from, const char16_t *to) {
            return when && line.contains(QStringView(from)) && replaceFirst(line, QString::fromUtf16(from), QString::fromUtf16(to));
        };
        // The short circuit of || is essential. With a short Kislev "*0330|" becomes "*0401|" and
        // stops there; if the later rules ran too, the same entry would be pushed on to "*0402|"
        // and then "*0403|".
        const bool moved = (!flags.hebrewLeap && line.contains(u"*06") && !line.contains(u"*0630")
                            && !line.contains(u"*0601") && replaceFirst(line, QStringLiteral("*06"), QStringLiteral("*07")))
            || rule(flags.avNinthOnSaturday, u"*1209|", u"*1210|")
            || rule(flags.avNinthOnSaturday, u"*1117|", u"*1118|")
            || rule(!flags.kislevFull, u"*0330|", u"*0401|")
            || rule(!flags.kislevFull, u"*0401|", u"*0402|")
            || rule(!flags.kislevFull, u"*0402|", u"*0403|")
            || rule(flags.nisan27Weekday == Qt::Friday, u"*0827|", u"*0826|")
            || rule(flags.nisan27Weekday == Qt::Friday, u"*0904|", u"*0903|")
            || rule(flags.nisan27Weekday == Qt::Sunday, u"*0904|", u"*0905|");
        // Hebrew entries are left out because "*0229|" also contains the searched text but means
        // day 29 of the second Hebrew month.
        if (!moved && !civilLeap && !isHebrewEntry(line))
            replaceFirst(line, QStringLiteral("0229|"), QStringLiteral("0228|"));
        out << line;
    }
    return out;
}

QString MonthlyCalendar(const CalendarOptions &options, const QStringList &anniversaries, const HebrewYearFlags &flags)
{
    CalendarWriter w(options, anniversaries, flags);
    const QDate end(options.year, 12, 31);
    for (QDate day(options.year, 1, 1); day <= end; day = day.addDays(1)) {
        if (day.day() == 1) {
            // The delimiter goes between sections only, so the text neither starts nor ends with
            // one.
            if (day.month() > 1)
                w.out() += options.delimiter + kCrLf;
            w.out() += w.monthHeading(day) + kCrLf + kCrLf;
        } else if (w.startsWeek(day)) {
            w.out() += kSeparatorLine;
        }
        w.dayLines(day);
    }
    return w.out();
}

QString WeeklyCalendar(const CalendarOptions &options, const QStringList &anniversaries, const HebrewYearFlags &flags)
{
    CalendarWriter w(options, anniversaries, flags);
    const QDate first(options.year, 1, 1);
    const QDate end(options.year, 12, 31);
    // The first section gets its heading here because 1 January need not start a week. The loop
    // skips that day in both tests, or a year starting on the first day of a week would get the
    // heading twice.
    w.out() += w.weekHeading(first);
    for (QDate day = first; day <= end; day = day.addDays(1)) {
        if (day != first && w.startsWeek(day))
            w.out() += options.delimiter + kCrLf + w.weekHeading(day);
        else if (day != first && day.day() == 1)
            w.out() += kSeparatorLine;
        w.dayLines(day);
    }
    return w.out();
}

} // namespace folivo
