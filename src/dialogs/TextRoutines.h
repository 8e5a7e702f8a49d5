#pragma once
// Small text, number and date routines used all over the program, so that every
// place calls them by one name and gets the same edge cases. Positions are 1-based
// where a routine returns one.

#include <QDate>
#include <QString>

namespace folivo {

// The date that stands for "no date": 30 December 1899.
inline const QDate ZeroDate{1899, 12, 30};

// "yyyymmdd"; the empty text for the ZeroDate (and for an invalid date).
QString DateToKey(const QDate &date);
// Year from characters 1-4, month 5-6, day 7-8; anything after the eighth character
// is ignored. The ZeroDate when a part is missing, not all digits, or no valid date.
QDate KeyToDate(const QString &text);

// True when every character is one of " -+.1234567890"; the empty text counts too.
bool IsNumberText(const QString &text);
// 1-based start of the last occurrence of part in text, 0 when there is none; an
// empty part gives the length of text.
qsizetype LastPos(const QString &part, const QString &text);
// How many characters of text equal character; 0 unless character is exactly one
// character long.
qsizetype CountChar(const QString &character, const QString &text);
// The ASCII digits of text in order, everything else dropped.
QString DigitsOnly(const QString &text);
// The integer made of DigitsOnly(text); 0 when there is no digit. When the digits do
// not fit a 32-bit signed integer the result is 0 and *ok is set to false.
int DigitsToInt(const QString &text, bool *ok = nullptr);
// The first unbroken run of characters from "-.1234567890"; empty when there is none.
QString ExtractNumber(const QString &text);
// The value of a decimal number ("." as decimal point, optional sign, optional
// exponent, leading and trailing blanks allowed). For a text that is not a number
// as a whole (e.g. "1.2.3" or a lone "-", as ExtractNumber can give) the result is
// the value of its longest leading part that is a number (1.2, 0) and *ok is false.
double NumberValue(const QString &text, bool *ok = nullptr);
// value with decimals decimals (a negative count counts as 0), right-aligned with
// blanks to at least width characters.
QString FixedText(double value, int width, int decimals);

// The single-byte code pages of the text export and import: "ANSI" is Windows-1252,
// "OEM" is code page 437. OemToAnsiText takes text whose characters are the
// Windows-1252 reading of bytes that really were code page 437 and returns the text
// those bytes meant; characters that no Windows-1252 byte gives stay as they are.
// AnsiToOemText is the reverse: the result, written as Windows-1252, gives the code
// page 437 bytes of the text; a character code page 437 lacks becomes "?".
QString OemToAnsiText(const QString &text);
QString AnsiToOemText(const QString &text);

// Flags of ReplaceText.
inline constexpr int kReplaceAll = 1;
inline constexpr int kIgnoreCase = 2;
// text with oldText replaced by newText: every occurrence (left to right, no
// overlaps) with kReplaceAll, else only the first; kIgnoreCase compares without
// case. An empty oldText replaces nothing.
QString ReplaceText(const QString &text, const QString &oldText, const QString &newText, int flags);

} // namespace folivo
