#include "editor/Calculator.h"

namespace folivo {

void Calculator::showing()
{
    m_entry.clear();
    m_value = Decimal();
    m_operation = false;
    m_pending = Plus;
    m_divisionByZero = false;
}

void Calculator::entryChanged()
{
    // "." alone or an empty entry is worth 0, which counts as no operand
    m_value = Decimal::parse(m_entry).value_or(Decimal());
}

void Calculator::digit(char16_t digit)
{
    m_divisionByZero = false;
    if (digit < u'0' || digit > u'9' || m_entry.size() >= kMaxEntry)
        return;
    m_entry += QChar(digit);
    entryChanged();
}

void Calculator::point()
{
    m_divisionByZero = false;
    if (m_entry.size() >= kMaxEntry || m_entry.contains(u'.'))
        return;
    m_entry += u'.';
    entryChanged();
}

void Calculator::backspace()
{
    m_divisionByZero = false;
    if (!m_entry.isEmpty())
        m_entry.chop(1);
    entryChanged();
}

void Calculator::clearEntry()
{
    m_divisionByZero = false;
    m_entry.clear();
    entryChanged();
}

void Calculator::clearAll()
{
    m_accumulator = Decimal();
    m_value = Decimal();
    m_entry.clear();
    m_operation = false;
    m_pending = Plus;
    m_divisionByZero = false;
    m_tape.clear();
}

QString Calculator::sign(Operator op)
{
    switch (op) {
    case Plus:
        return QStringLiteral("+");
    case Minus:
        return QStringLiteral("-");
    case Times:
        return QStringLiteral("*");
    case Divide:
        return QStringLiteral("/");
    }
    return QString();
}

QString Calculator::shown(const Decimal &value) const
{
    return value.toText(2, m_separators.point, m_separators.group);
}

void Calculator::apply(Operator op)
{
    switch (op) {
    case Plus:
        m_accumulator = m_accumulator + m_value;
        break;
    case Minus:
        m_accumulator = m_accumulator - m_value;
        break;
    case Times:
        m_accumulator = m_accumulator * m_value;
        break;
    case Divide:
        if (const auto quotient = m_accumulator.dividedBy(m_value))
            m_accumulator = *quotient;
        else
            m_divisionByZero = true; // the accumulator stays as it was
        break;
    }
    m_value = Decimal();
    m_entry.clear();
    m_operation = true;
}

void Calculator::operatorKey(Operator op)
{
    m_divisionByZero = false;
    if (!m_value.isZero()) {
        m_tape << shown(m_value) << sign(op);
        apply(m_pending);
    } else if (!m_tape.isEmpty()) {
        m_tape.last() = sign(op);
    }
    m_pending = op;
}

void Calculator::percent()
{
    m_divisionByZero = false;
    if (m_value.isZero())
        return;
    m_tape << shown(m_value) << QStringLiteral("%");
    m_value = m_value * m_accumulator * *Decimal::parse(u"0.01");
    m_tape << shown(m_value) << sign(m_pending);
    apply(m_pending);
}

void Calculator::equals()
{
    m_divisionByZero = false;
    if (!m_value.isZero()) {
        m_tape << shown(m_value) << sign(Plus);
        apply(m_pending);
    }
    if (m_operation) {
        if (!m_tape.isEmpty())
            m_tape.removeLast();
        m_tape << QStringLiteral("=") << shown(m_accumulator) << sign(Plus);
        m_operation = false;
        m_pending = Plus;
    }
}

void Calculator::memoryAdd()
{
    m_divisionByZero = false;
    m_memory = m_memory + (m_entry.isEmpty() ? m_accumulator : m_value);
}

void Calculator::memorySubtract()
{
    m_divisionByZero = false;
    m_memory = m_memory - (m_entry.isEmpty() ? m_accumulator : m_value);
}

void Calculator::memoryRecall()
{
    m_divisionByZero = false;
    m_value = m_memory;
    m_entry = m_memory.isZero() ? QString() : m_memory.toText(2);
}

void Calculator::memoryClear()
{
    m_divisionByZero = false;
    m_memory = Decimal();
}

QString Calculator::result() const { return m_accumulator.toText(2, m_separators.point); }

} // namespace folivo
