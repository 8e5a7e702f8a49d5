#include "editor/Placeholders.h"

#include "dates/HebrewCalendar.h"
#include "dialogs/DateFormat.h"
#include "dialogs/NumberFormat.h"

#include <QList>


using namespace Qt::StringLiterals;

namespace folivo {

namespace {

bool isQuote(QChar c) { return c == u'"' || c == u'\''; }

// The sections of a number format, split at ";" outside quotes.
QStringList numberSections(const QString &pattern)
{
    QStringList sections;
    QString current;
    QChar quote;
    for (const QChar c : pattern) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (isQuote(c)) {
            quote = c;
        } else if (c == u';') {
            sections << current;
            current.clear();
            continue;
        }
        current += c;
    }
    sections << current;
    return sections;
}

struct NumberToken {
    enum Kind { Literal, IntegerDigit, Point, FractionDigit } kind = Literal;
    QString text; // the literal, or "0" / "#" for a digit position
};

QList<NumberToken> numberTokens(const QString &section, bool &thousands)
{
    QList<NumberToken> tokens;
    bool afterPoint = false;
    qsizetype i = 0;
    while (i < section.size()) {
        const QChar c = section.at(i);
        if (isQuote(c)) {
            const qsizetype end = section.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? section.size() : end;
            tokens.append({NumberToken::Literal, section.mid(i + 1, stop - i - 1)});
            i = end < 0 ? section.size() : end + 1;
            continue;
        }
        if (c == u'0' || c == u'#')
            tokens.append({afterPoint ? NumberToken::FractionDigit : NumberToken::IntegerDigit, QString(c)});
        else if (c == u'.' && !afterPoint) {
            tokens.append({NumberToken::Point, QString()});
            afterPoint = true;
        } else if (c == u',')
            thousands = true;
        else
            tokens.append({NumberToken::Literal, QString(c)});
        ++i;
    }
    return tokens;
}

// One section applied to the digits of a value's magnitude ("" for zero).
QString formatSection(const QString &section, const QString &magnitude)
{
    bool thousands = false;
    const QList<NumberToken> tokens = numberTokens(section, thousands);
    int integerPositions = 0;
    int minimumDigits = 0;
    bool anyPosition = false;
    bool fractionZero = false;
    for (const NumberToken &t : tokens) {
        if (t.kind == NumberToken::IntegerDigit) {
            ++integerPositions;
            if (t.text == u"0"_s || minimumDigits > 0)
                ++minimumDigits;
        }
        if (t.kind == NumberToken::FractionDigit && t.text == u"0"_s)
            fractionZero = true;
        if (t.kind == NumberToken::IntegerDigit || t.kind == NumberToken::FractionDigit)
            anyPosition = true;
    }
    if (!anyPosition) {
        // a section without digit positions is its text alone
        QString out;
        for (const NumberToken &t : tokens)
            out += t.text;
        return out;
    }

    QString digits = magnitude;
    if (digits.size() < minimumDigits)
        digits.prepend(QString(minimumDigits - digits.size(), u'0'));
    const QLocale locale = CountLocale();
    const QString group = locale.groupSeparator();
    const qsizetype count = digits.size();
    // the digit at place q (0 = units), with the thousands separator after it
    const auto place = [&](qsizetype q) {
        QString s(digits.at(count - 1 - q));
        if (thousands && q > 0 && q % 3 == 0)
            s += group;
        return s;
    };
    const auto allDigitsFrom = [&](qsizetype lowest) {
        QString s;
        for (qsizetype q = count - 1; q >= lowest; --q)
            s += place(q);
        return s;
    };

    QString out;
    int ordinal = 0;
    bool digitsPlaced = integerPositions > 0;
    for (const NumberToken &t : tokens) {
        switch (t.kind) {
        case NumberToken::Literal:
            out += t.text;
            break;
        case NumberToken::IntegerDigit: {
            const qsizetype q = integerPositions - 1 - ordinal;
            if (ordinal == 0)
                out += allDigitsFrom(q); // the leftmost position takes every higher digit
            else if (q < count)
                out += place(q);
            ++ordinal;
            break;
        }
        case NumberToken::Point:
            if (!digitsPlaced) {
                out += allDigitsFrom(0);
                digitsPlaced = true;
            }
            if (fractionZero)
                out += locale.decimalPoint();
            break;
        case NumberToken::FractionDigit:
            if (!digitsPlaced) {
                out += allDigitsFrom(0);
                digitsPlaced = true;
            }
            if (t.text == u"0"_s)
                out += u'0'; // a counter has no fraction
            break;
        }
    }
    return out;
}

QString replacementOf(const QString &x, const QDateTime &now, PlaceholderCounters &counters)
{
    if (x.compare(u"hebu"_s, Qt::CaseInsensitive) == 0)
        return HebrewDateHebrew(now.date());
    if (x.compare(u"hebl"_s, Qt::CaseInsensitive) == 0)
        return HebrewDateLatin(now.date());
    if (!x.contains(u'0'))
        return FormatDateTimeText(x, now);
    if (!x.contains(u'%')) {
        counters.Counter = NextCounterValue(counters.Counter, kCounterMax);
        return FormatNumberPattern(x, counters.Counter);
    }
    counters.DailyCounter = NextCounterValue(counters.DailyCounter);
    return FormatNumberPattern(QString(x).remove(u'%'), counters.DailyCounter);
}

} // namespace

int NextCounterValue(int value, int maximum)
{
    if (value < 0 || value >= maximum)
        return 0;
    return value + 1;
}

QString FormatNumberPattern(const QString &pattern, qint64 value)
{
    const QStringList sections = numberSections(pattern);
    QString section = sections.at(0);
    QString sign;
    if (value < 0) {
        if (sections.size() > 1 && !sections.at(1).isEmpty())
            section = sections.at(1);
        else
            sign = u"-"_s;
    } else if (value == 0 && sections.size() > 2 && !sections.at(2).isEmpty()) {
        section = sections.at(2);
    }
    // the magnitude as decimal digits; the lowest 64-bit value has no positive twin
    const quint64 magnitude = value < 0 ? quint64(0) - quint64(value) : quint64(value);
    return sign + formatSection(section, magnitude == 0 ? QString() : QString::number(magnitude));
}

QString ExpandPlaceholders(const QString &text, const QDateTime &now, PlaceholderCounters &counters)
{
    QString out = text;
    // Each step expands the text between the first "{{" and the first "}}"
    // after it, and the text is looked at again as a whole, so that braces
    // a replacement leaves next to the rest are read as a placeholder too
    // ("a{{{{0}}}}b" gives "a44b" with the counter at 43). A replacement can
    // bring new braces every time: the steps are capped by the openings of
    // the text given, which ends every expansion.
    for (qsizetype steps = text.count(u"{{"_s); steps > 0; --steps) {
        const qsizetype open = out.indexOf(u"{{"_s);
        if (open < 0)
            break;
        const qsizetype close = out.indexOf(u"}}"_s, open + 2);
        if (close < 0)
            break;
        out.replace(open, close + 2 - open, replacementOf(out.mid(open + 2, close - open - 2), now, counters));
    }
    return out;
}

} // namespace folivo
