/*
 * Pins down the results of free functions that work on text: date keys, number checks and
 * conversions, searching, code page conversion, and replacing. Most tests are tables of input and
 * expected output, and the tests share no state. Positions count from 1, with 0 for not found.
 * Where a conversion can fail, the failure is reported through an optional bool pointer, because
 * the returned number alone does not show it.
 */
#include "dialogs/TextRoutines.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace folivo;

namespace {

QString s(const char16_t *text) { return QString::fromUtf16(text); }

} // namespace

TEST(DateKey, dateToKey_writesYearMonthDayWithLeadingZeros)
{
    EXPECT_EQ(DateToKey(QDate(2024, 3, 5)), s(u"20240305"));
    EXPECT_EQ(DateToKey(QDate(2023, 12, 31)), s(u"20231231"));
    // The year is padded to four digits, so a key has eight characters and keys sort as text in
    // the order of their dates.
    EXPECT_EQ(DateToKey(QDate(812, 1, 9)), s(u"08120109"));
}

TEST(DateKey, dateToKey_zeroDateAndInvalidDate_giveEmptyText)
{
    // 30 December 1899 counts as no date, as do ZeroDate and an invalid QDate. The day after it is
    // an ordinary date with a key of its own.
    EXPECT_EQ(DateToKey(QDate(1899, 12, 30)), QString());
    EXPECT_EQ(DateToKey(ZeroDate), QString());
    EXPECT_EQ(DateToKey(QDate()), QString());
    EXPECT_EQ(DateToKey(QDate(1899, 12, 31)), s(u"18991231"));
}

TEST(DateKey, keyToDate_table)
{
    struct Case {
        const char16_t *key;
        QDate expected;
    };
    // The first eight characters must be digits that form a real date; anything else gives
    // ZeroDate and not an invalid QDate. The last two keys have eight characters, so a check of
    // the length alone would let them through.
    const Case cases[] = {
        {u"20240305", QDate(2024, 3, 5)},
        {u"20240305 and more", QDate(2024, 3, 5)}, // after the eighth character nothing counts
        {u"20240229", QDate(2024, 2, 29)},
        {u"20240230", ZeroDate},                   // 30 February
        {u"20230229", ZeroDate},                   // no leap year
        {u"2024", ZeroDate},                       // month and day missing
        {u"2024030", ZeroDate},                    // day incomplete
        {u"", ZeroDate},
        {u"2024-3-5", ZeroDate},
        {u"2024x305", ZeroDate},
        {u"20241305", ZeroDate},
        {u"20240005", ZeroDate},
        {u"20240300", ZeroDate},
        {u"00000101", ZeroDate},                   // there is no year 0
        {u" 2024030", ZeroDate},
        {u"+2024030", ZeroDate},
    };
    for (const Case &c : cases)
        EXPECT_EQ(KeyToDate(s(c.key)), c.expected) << QString::fromUtf16(c.key).toStdString();
}

TEST(DateKey, keyAndDate_roundTrip)
{
    // The range crosses a change of year and 29 February 2000; its last day is 4 March.
    for (QDate d(1999, 12, 25); d < QDate(2000, 3, 5); d = d.addDays(1))
        EXPECT_EQ(KeyToDate(DateToKey(d)), d);
}

TEST(Numbers, isNumberText_table)
{
    // The check looks only at which characters occur, not at their order. An empty text passes
    // because it holds no forbidden character, and "1.2.3--" passes too, so true does not mean
    // that the text can be converted.
    EXPECT_TRUE(IsNumberText(QString()));
    EXPECT_TRUE(IsNumberText(s(u" -12.5")));
    EXPECT_TRUE(IsNumberText(s(u"+1 000")));
    EXPECT_TRUE(IsNumberText(s(u"1.2.3--")));
    EXPECT_FALSE(IsNumberText(s(u"1,5")));
    EXPECT_FALSE(IsNumberText(s(u"1e5")));
    EXPECT_FALSE(IsNumberText(s(u"12\t")));
    EXPECT_FALSE(IsNumberText(s(u"\u0661"))); // an Arabic-Indic digit is not one of ours
}

TEST(Text, lastPos_table)
{
    EXPECT_EQ(LastPos(s(u"ab"), s(u"abcab")), 4);
    EXPECT_EQ(LastPos(s(u"ab"), s(u"abc")), 1);
    EXPECT_EQ(LastPos(s(u"x"), s(u"abc")), 0);
    // Overlapping matches count: in "aaa" the last "aa" starts at position 2.
    EXPECT_EQ(LastPos(s(u"aa"), s(u"aaa")), 2);
    // An empty search text gives the length of the searched text. For two empty texts that is 0,
    // the same value as for not found.
    EXPECT_EQ(LastPos(QString(), s(u"abcde")), 5);
    EXPECT_EQ(LastPos(QString(), QString()), 0);
    EXPECT_EQ(LastPos(s(u"abc"), s(u"ab")), 0);
}

TEST(Text, countChar_countsOneCharacter_andNothingForLongerTexts)
{
    EXPECT_EQ(CountChar(s(u"a"), s(u"banana")), 3);
    EXPECT_EQ(CountChar(s(u"\u007F"), s(u"a\u007Fb\u007F")), 2);
    EXPECT_EQ(CountChar(s(u"A"), s(u"banana")), 0);
    // "an" occurs twice in "banana", but a search text that is not exactly one character long
    // always gives 0.
    EXPECT_EQ(CountChar(s(u"an"), s(u"banana")), 0);
    EXPECT_EQ(CountChar(s(u"aa"), s(u"aaaa")), 0);
    EXPECT_EQ(CountChar(QString(), s(u"banana")), 0);
}

TEST(Numbers, digitsOnly_and_digitsToInt)
{
    EXPECT_EQ(DigitsOnly(s(u"a1b2c3")), s(u"123"));
    // The sign and the decimal point are dropped as well, so -12.50 becomes 1250: these are the
    // digits, not the value.
    EXPECT_EQ(DigitsOnly(s(u"-12.50 EUR")), s(u"1250"));
    EXPECT_EQ(DigitsOnly(s(u"no digits")), QString());
    EXPECT_EQ(DigitsOnly(s(u"\u0661\u0662")), QString());

    bool ok = false;
    EXPECT_EQ(DigitsToInt(s(u"a1b2c3"), &ok), 123);
    EXPECT_TRUE(ok);
    EXPECT_EQ(DigitsToInt(s(u"-42")), 42);
    // A text without digits is no error: the result is 0 and ok stays true.
    EXPECT_EQ(DigitsToInt(s(u"abc"), &ok), 0);
    EXPECT_TRUE(ok);
    EXPECT_EQ(DigitsToInt(s(u"00042")), 42);
    EXPECT_EQ(DigitsToInt(s(u"2147483647"), &ok), 2147483647);
    EXPECT_TRUE(ok);
}

TEST(Numbers, digitsToInt_tooManyDigits_isReportedNotWrapped)
{
    // Starts as true, so that the false below must come from the function. 2147483648 is one more
    // than a 32-bit int can hold. The 0 returned here differs from the 0 for "abc" only through
    // ok.
    bool ok = true;
    EXPECT_EQ(DigitsToInt(s(u"2147483648"), &ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(DigitsToInt(s(u"99999999999999999999999"), &ok), 0);
    EXPECT_FALSE(ok);
}

TEST(Numbers, extractNumber_table)
{
    struct Case {
        const char16_t *text, *expected;
    };
    // The result is the first unbroken run of digits, dots and minus signs. In "12 34" the space
    // ends the run, so 34 is ignored. The run need not be a valid number, as "-" and "..." show.
    const Case cases[] = {
        {u"Price: -12.50 EUR", u"-12.50"},
        {u"abc", u""},
        {u"", u""},
        {u"x1.2.3y4", u"1.2.3"},
        {u"a-b", u"-"},
        {u"12 34", u"12"},
        {u"+5", u"5"},       // "+" is not one of the number characters
        {u"1e5", u"1"},
        {u"...", u"..."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ExtractNumber(s(c.text)), s(c.expected)) << QString::fromUtf16(c.text).toStdString();
}

TEST(Numbers, numberValue_table)
{
    struct Case {
        const char16_t *text;
        double value;
        bool ok;
    };
    // The value comes from the longest valid beginning of the text, and ok tells whether only
    // spaces were left over. "1.2.3" gives 1.2 with ok false, because ".3" remains; "1e" gives 1,
    // as the exponent has no digits.
    const Case cases[] = {
        {u"-12.50", -12.5, true},
        {u"   3.5", 3.5, true},
        {u"3.5  ", 3.5, true},
        {u"+.5", 0.5, true},
        {u"5.", 5.0, true},
        {u"1e3", 1000.0, true},
        {u"-2.5E-2", -0.025, true},
        {u"1.2.3", 1.2, false}, // ExtractNumber can give these
        {u"-", 0.0, false},
        {u".", 0.0, false},
        {u"", 0.0, false},
        {u"1e", 1.0, false},
        {u"12abc", 12.0, false},
        {u"1,5", 1.0, false},
    };
    for (const Case &c : cases) {
        // Starts as the opposite of the expected result, so a function that never writes to it
        // fails the check.
        bool ok = !c.ok;
        EXPECT_DOUBLE_EQ(NumberValue(s(c.text), &ok), c.value) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(ok, c.ok) << QString::fromUtf16(c.text).toStdString();
    }
}

TEST(Numbers, fixedText_table)
{
    // The second argument is a minimum width, filled with spaces on the left: "3.14" has four
    // characters and gets four spaces to reach 8.
    EXPECT_EQ(FixedText(3.14159, 8, 2), s(u"    3.14"));
    EXPECT_EQ(FixedText(-2.5, 0, 1), s(u"-2.5"));
    // A text longer than the width is not cut: "12345.7" keeps its seven characters although the
    // width is 3.
    EXPECT_EQ(FixedText(12345.678, 3, 1), s(u"12345.7"));
    EXPECT_EQ(FixedText(2.6, 4, 0), s(u"   3"));
    EXPECT_EQ(FixedText(7, 6, 3), s(u" 7.000"));
    EXPECT_EQ(FixedText(1.7, 0, -2), s(u"2")); // a negative count of decimals counts as none
}

TEST(CodePages, oemToAnsi_readsCodePage437Bytes)
{
    // Code page 437 bytes 0x81 0x84 0xE1 read as Windows-1252 are U+0081, U+201E, U+00E1.
    EXPECT_EQ(OemToAnsiText(s(u"Gr\u0081\u00E1e \u201E")), s(u"Gr\u00FC\u00DFe \u00E4"));
    // Both code pages agree on the ASCII characters, so plain text and line ends pass unchanged.
    EXPECT_EQ(OemToAnsiText(s(u"plain ASCII 123\r\n")), s(u"plain ASCII 123\r\n"));
    // box drawing and the no-break space of the DOS code page
    EXPECT_EQ(OemToAnsiText(s(u"\u00B3\u00C4\u00FF")), s(u"\u2502\u2500\u00A0"));
    // a character no Windows-1252 byte gives is left alone
    EXPECT_EQ(OemToAnsiText(s(u"\u05D0")), s(u"\u05D0"));
}

TEST(CodePages, ansiToOem_andBack_keepsWhatBothCodePagesHold)
{
    const QString text = s(u"Gr\u00FC\u00DFe, \u00C4rger, caf\u00E9 \u00BD \u00A3 \u00B0");
    const QString oem = AnsiToOemText(text);
    // Shows that the conversion did something; otherwise the round trip below would also succeed
    // if both functions returned their input.
    EXPECT_NE(oem, text);
    EXPECT_EQ(oem.left(4), s(u"Gr\u0081\u00E1"));
    EXPECT_EQ(OemToAnsiText(oem), text);
}

TEST(CodePages, ansiToOem_characterMissingInDosCodePage_becomesQuestionMark)
{
    // The euro sign and the capital A with grave have no place in code page 437. After the
    // question mark is written, converting back cannot restore them.
    EXPECT_EQ(AnsiToOemText(s(u"5 \u20AC \u00C0")), s(u"5 ? ?"));
}

TEST(Replace, replaceText_table)
{
    struct Case {
        const char16_t *text, *oldText, *newText;
        int flags;
        const char16_t *expected;
    };
    // The flags are bits: 1 replaces all matches, 2 ignores case, and 3 does both. With 0 only the
    // first exact match changes, so in "aXbxc" the X is passed over and the x is replaced. In the
    // last case a full case folding would turn the sharp s into "ss" and match the first word too;
    // the comparison must not do that.
    const Case cases[] = {
        {u"aXbxc", u"x", u"-", 3, u"a-b-c"},
        {u"aXbxc", u"x", u"-", 1, u"aXb-c"},
        {u"aXbxc", u"x", u"-", 0, u"aXb-c"},
        {u"aXbxc", u"x", u"-", 2, u"a-bxc"},     // ignoring case, first only
        {u"aXbxc", u"", u"-", 3, u"aXbxc"},       // an empty old text replaces nothing
        {u"aaaa", u"aa", u"b", 1, u"bb"},         // left to right, no overlaps
        {u"aaa", u"aa", u"b", 1, u"ba"},
        {u"aa", u"a", u"aa", 1, u"aaaa"},         // the new text is not searched again
        {u"abc", u"abc", u"", 1, u""},
        {u"abc", u"zz", u"-", 3, u"abc"},
        {u"\u00C4rger \u00E4rger", u"\u00E4rger", u"Freude", 3, u"Freude Freude"},
        {u"line\u007Fline\u007F", u"\u007F", u"\r\n", 1, u"line\r\nline\r\n"},
        {u"Stra\u00DFe STRASSE", u"strasse", u"x", 3, u"Stra\u00DFe x"}, // no length-changing folds
    };
    for (const Case &c : cases)
        EXPECT_EQ(ReplaceText(s(c.text), s(c.oldText), s(c.newText), c.flags), s(c.expected))
            << QString::fromUtf16(c.text).toStdString() << " flags " << c.flags;
}
