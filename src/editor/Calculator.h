#pragma once
// The adding machine behind the calculator window: an accumulator, the entry
// being typed, a pending operator, a memory and the paper tape. It counts in
// exact decimals, so 0.1 + 0.2 is 0.30 on the tape and not a binary neighbour.
// An entry of 0 counts as no operand: operator keys then only change the
// pending operator (and the last line of the tape).

#include "editor/Decimal.h"

#include <QString>
#include <QStringList>

namespace folivo {

class Calculator final {
public:
    enum Operator { Plus = 1, Minus = 2, Times = 3, Divide = 4 };
    static constexpr int kMaxEntry = 25;

    // How numbers are written: the decimal point and the thousands separator of
    // the user's locale.
    struct Separators {
        QString point = QStringLiteral(".");
        QString group = QStringLiteral(",");
    };
    Calculator() = default;
    explicit Calculator(Separators separators) : m_separators(std::move(separators)) { }

    // The window is shown: the entry is emptied, the operation flag cleared,
    // the pending operator is "+"; accumulator, memory and tape stay.
    void showing();

    void digit(char16_t digit); // "0" ... "9"
    void point();
    void backspace();
    void clearEntry(); // "CE"
    void clearAll(); // "C"
    void operatorKey(Operator op);
    void percent();
    void equals();
    void memoryAdd(); // "+M"
    void memorySubtract(); // "- M"
    void memoryRecall(); // "RM"
    void memoryClear(); // "CM"

    // "OK": the accumulator with two decimals, the user's decimal point, no
    // thousands separators.
    QString result() const;
    // The tape with its lines separated by "\n".
    QString tapeText() const { return m_tape.join(QLatin1Char('\n')); }

    // "###,###,##0.00" with the user's separators.
    QString shown(const Decimal &value) const;
    QString accumulatorText() const { return shown(m_accumulator); }
    QString memoryText() const { return shown(m_memory); }
    const QString &entry() const { return m_entry; }
    const QStringList &tape() const { return m_tape; }
    const Decimal &accumulator() const { return m_accumulator; }
    const Decimal &memory() const { return m_memory; }
    const Decimal &entryValue() const { return m_value; }
    Operator pending() const { return m_pending; }
    // A division by 0 was asked for (a "%" after "/" with an accumulator of 0);
    // the accumulator was left as it was. Cleared by the next key.
    bool divisionByZero() const { return m_divisionByZero; }

private:
    void entryChanged();
    void apply(Operator op);
    static QString sign(Operator op);

    Separators m_separators;
    Decimal m_accumulator;
    Decimal m_memory;
    Decimal m_value; // the value of the entry
    QString m_entry;
    Operator m_pending = Plus;
    bool m_operation = false;
    bool m_divisionByZero = false;
    QStringList m_tape;
};

} // namespace folivo
