// The adding machine: entry, operators, "%", "=", memory and the tape, counted
// in exact decimals.
#include "editor/Calculator.h"

#include <gtest/gtest.h>

using namespace folivo;
using namespace Qt::StringLiterals;

namespace {

// Keys as the window's buttons name them: digits, ".", "+", "-", "*", "/",
// "%", "=", "B" backspace, "E" clear entry, "C" clear all, "P" +M, "N" -M,
// "R" RM, "X" CM.
void press(Calculator &c, QStringView keys)
{
    for (const QChar k : keys) {
        switch (k.unicode()) {
        case u'.': c.point(); break;
        case u'+': c.operatorKey(Calculator::Plus); break;
        case u'-': c.operatorKey(Calculator::Minus); break;
        case u'*': c.operatorKey(Calculator::Times); break;
        case u'/': c.operatorKey(Calculator::Divide); break;
        case u'%': c.percent(); break;
        case u'=': c.equals(); break;
        case u'B': c.backspace(); break;
        case u'E': c.clearEntry(); break;
        case u'C': c.clearAll(); break;
        case u'P': c.memoryAdd(); break;
        case u'N': c.memorySubtract(); break;
        case u'R': c.memoryRecall(); break;
        case u'X': c.memoryClear(); break;
        default: c.digit(k.unicode()); break;
        }
    }
}

} // namespace

TEST(Calculator, keys)
{
    struct Case {
        QString keys;
        QString accumulator; // as Memo2 shows it
        QStringList tape;
        QString entry = QString();
    } cases[] = {
        {u"12+5="_s, u"17.00"_s, {u"12.00"_s, u"+"_s, u"5.00"_s, u"="_s, u"17.00"_s, u"+"_s}},
        {u"200+10%"_s, u"220.00"_s, {u"200.00"_s, u"+"_s, u"10.00"_s, u"%"_s, u"20.00"_s, u"+"_s}},
        {u"200-10%="_s, u"180.00"_s,
         {u"200.00"_s, u"-"_s, u"10.00"_s, u"%"_s, u"20.00"_s, u"="_s, u"180.00"_s, u"+"_s}},
        {u"5+*"_s, u"5.00"_s, {u"5.00"_s, u"*"_s}}, // "*" after "+" only replaces the tape line
        {u"5*0="_s, u"5.00"_s, {u"5.00"_s, u"="_s, u"5.00"_s, u"+"_s}, u"0"_s}, // 0 is no operand
        {u"0.1+0.2="_s, u"0.30"_s, {u"0.10"_s, u"+"_s, u"0.20"_s, u"="_s, u"0.30"_s, u"+"_s}},
        {u"1.005+"_s, u"1.01"_s, {u"1.01"_s, u"+"_s}}, // shown rounded as written, not as a binary neighbour
        {u"10/4="_s, u"2.50"_s, {u"10.00"_s, u"/"_s, u"4.00"_s, u"="_s, u"2.50"_s, u"+"_s}},
        {u"1/3*3="_s, u"1.00"_s, {u"1.00"_s, u"/"_s, u"3.00"_s, u"*"_s, u"3.00"_s, u"="_s, u"1.00"_s, u"+"_s}},
        {u"8/="_s, u"8.00"_s, {u"8.00"_s, u"="_s, u"8.00"_s, u"+"_s}}, // "/" with no entry never divides
        {u"12=3="_s, u"15.00"_s, {u"12.00"_s, u"="_s, u"12.00"_s, u"+"_s, u"3.00"_s, u"="_s, u"15.00"_s, u"+"_s}},
        {u"1234567+"_s, u"1,234,567.00"_s, {u"1,234,567.00"_s, u"+"_s}},
        {u"5+C"_s, u"0.00"_s, {}},
        {u"1.2.3"_s, u"0.00"_s, {}, u"1.23"_s}, // a second point is ignored
        {u"123BB"_s, u"0.00"_s, {}, u"1"_s},
        {u"123E"_s, u"0.00"_s, {}, QString()},
    };
    for (const Case &c : cases) {
        Calculator calc;
        press(calc, c.keys);
        EXPECT_EQ(calc.accumulatorText(), c.accumulator) << c.keys.toStdString();
        EXPECT_EQ(calc.tape(), c.tape) << c.keys.toStdString();
        EXPECT_EQ(calc.entry(), c.entry) << c.keys.toStdString();
    }
}

TEST(Calculator, entryHoldsAtMost25Characters)
{
    Calculator calc;
    press(calc, QString(30, u'9'));
    EXPECT_EQ(calc.entry(), QString(25, u'9'));
    press(calc, u"+*"_s); // an operand of 25 digits, then a product with nothing
    EXPECT_EQ(calc.accumulatorText(), u"9,999,999,999,999,999,999,999,999.00"_s);
    press(calc, QString(25, u'9') + u"="_s);
    // exact: (10^25 - 1)^2
    EXPECT_EQ(calc.accumulator().toPlainText(), QString(24, u'9') + u"8"_s + QString(24, u'0') + u"1"_s);
}

TEST(Calculator, memory)
{
    Calculator calc;
    press(calc, u"12+5=P"_s); // +M with no entry adds the accumulator
    EXPECT_EQ(calc.memoryText(), u"17.00"_s);
    press(calc, u"3P"_s); // with an entry, the entry
    EXPECT_EQ(calc.memoryText(), u"20.00"_s);
    press(calc, u"E1N"_s);
    EXPECT_EQ(calc.memoryText(), u"19.00"_s);
    press(calc, u"ER"_s); // RM: the memory with two decimals into the entry
    EXPECT_EQ(calc.entry(), u"19.00"_s);
    press(calc, u"="_s);
    EXPECT_EQ(calc.accumulatorText(), u"36.00"_s);
    press(calc, u"X"_s);
    EXPECT_EQ(calc.memoryText(), u"0.00"_s);
    press(calc, u"R"_s);
    EXPECT_EQ(calc.entry(), QString()); // a memory of 0 gives an empty entry
}

TEST(Calculator, showingAgainKeepsAccumulatorMemoryAndTape)
{
    Calculator calc;
    press(calc, u"12+5=P7"_s);
    calc.showing();
    EXPECT_EQ(calc.entry(), QString());
    EXPECT_EQ(calc.accumulatorText(), u"17.00"_s);
    EXPECT_EQ(calc.memoryText(), u"17.00"_s);
    EXPECT_EQ(calc.tape().size(), 6);
    EXPECT_EQ(calc.pending(), Calculator::Plus);
    EXPECT_EQ(calc.result(), u"17.00"_s);
}

TEST(Calculator, percentAfterDivideWithZeroAccumulator_leavesTheAccumulator)
{
    Calculator calc;
    press(calc, u"/"_s);
    press(calc, u"5%"_s);
    EXPECT_TRUE(calc.divisionByZero());
    EXPECT_EQ(calc.accumulatorText(), u"0.00"_s);
    press(calc, u"4="_s);
    EXPECT_FALSE(calc.divisionByZero());
}

TEST(Calculator, separatorsOfTheLocale)
{
    Calculator calc({u","_s, u"."_s});
    press(calc, u"1234.5+"_s);
    EXPECT_EQ(calc.tape().first(), u"1.234,50"_s);
    EXPECT_EQ(calc.result(), u"1234,50"_s);
}
