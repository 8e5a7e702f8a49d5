#include "editor/Pickers.h"

using namespace Qt::StringLiterals;

namespace folivo {

namespace {
const QChar kBreak(0x7F);
} // namespace

QString PickerDeliveredText(const QString &entry)
{
    const qsizetype tilde = entry.indexOf(u'~');
    QString text = tilde < 0 ? entry : entry.mid(tilde + 1);
    text.replace(kBreak, u'\n');
    return text;
}

QString PickerFileLine(const QString &row) { return row.trimmed(); }

QString PickerLineFromSelection(const QString &selection, const QString &dateText, const QString &dateFormat)
{
    QString line = selection;
    line.replace(u"\r\n"_s, QString(kBreak));
    line.replace(u'\n', kBreak);
    line.replace(QChar(0x2029), kBreak); // the editor's paragraph separator
    if (!dateText.isEmpty())
        line.replace(dateText, u"{{"_s + dateFormat + u"}}"_s);
    return line;
}

void ClipboardHistory::reset(int size)
{
    m_entries = QStringList(qMax(size, kMinimumSize), QString());
    changed = false;
}

QStringList ClipboardHistory::nonEmpty() const
{
    QStringList out;
    for (const QString &entry : m_entries) {
        if (!entry.isEmpty())
            out << entry;
    }
    return out;
}

void ClipboardHistory::add(const QString &text)
{
    if (text.isEmpty() || m_entries.isEmpty())
        return;
    QString entry = text;
    entry.replace(u"\r\n"_s, QString(kBreak));
    entry.replace(u'\n', kBreak);
    if (m_entries.first().compare(entry, Qt::CaseInsensitive) == 0)
        return;
    qsizetype drop = m_entries.size() - 1;
    for (qsizetype i = m_entries.size() - 1; i > 0; --i) {
        if (m_entries.at(i).compare(entry, Qt::CaseInsensitive) == 0) {
            drop = i;
            break;
        }
    }
    m_entries.removeAt(drop);
    m_entries.prepend(entry);
    changed = true;
}

void ClipboardHistory::removeNonEmpty(int n)
{
    int seen = -1;
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).isEmpty() || ++seen != n)
            continue;
        m_entries.removeAt(i);
        m_entries.append(QString());
        changed = true;
        return;
    }
}

void ClipboardHistory::clear()
{
    for (QString &entry : m_entries)
        entry.clear();
    changed = true;
}

void ClipboardHistory::setLines(const QStringList &lines)
{
    const qsizetype size = m_entries.size();
    m_entries = lines.mid(0, size);
    while (m_entries.size() < size)
        m_entries.append(QString());
}

QDate StepCalendarDate(const QDate &date, CalendarStep step)
{
    const auto monthStep = [&date](int months) {
        QDate first(date.year(), date.month(), 1);
        first = first.addMonths(months);
        // February keeps at most the 28th, also in a leap year
        const int last = first.month() == 2 ? 28 : first.daysInMonth();
        return QDate(first.year(), first.month(), qMin(date.day(), last));
    };
    switch (step) {
    case CalendarStep::PreviousDay:
        return date.addDays(-1);
    case CalendarStep::NextDay:
        return date.addDays(1);
    case CalendarStep::PreviousWeek:
        return date.addDays(-7);
    case CalendarStep::NextWeek:
        return date.addDays(7);
    case CalendarStep::PreviousMonth:
        return monthStep(-1);
    case CalendarStep::NextMonth:
        return monthStep(1);
    case CalendarStep::PreviousYear:
        return monthStep(-12);
    case CalendarStep::NextYear:
        return monthStep(12);
    }
    return date;
}

} // namespace folivo
