/*
 * Small conversions on text: date keys, lenient number reading, the swap between two code pages,
 * and search and replace. The functions keep no state between calls except constant tables built
 * on first use. Bad input is answered with a value, such as ZeroDate, 0 or an empty text, and
 * where a caller has to tell a real 0 from a failure there is an optional ok pointer, which may be
 * null.
 */
#include "dialogs/TextRoutines.h"

#include <QHash>

#include <array>
#include <limits>

using namespace Qt::StringLiterals;

namespace folivo {

// The fixed width with leading zeros makes keys of four-digit years sort as text in date order: 5
// March 2024 gives "20240305". An invalid date and ZeroDate both give an empty key.
QString DateToKey(const QDate &date)
{
    if (!date.isValid() || date == ZeroDate)
        return QString();
    return QString::asprintf("%04d%02d%02d", date.year(), date.month(), date.day());
}

namespace {

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The number written by the digits text[from, from + count), -1 when a character
// is missing or is not a digit.
int keyPart(const QString &text, qsizetype from, qsizetype count)
{
    if (text.size() < from + count)
        return -1;
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        if (!isAsciiDigit(text[i]))
            return -1;
        value = value * 10 + (text[i].unicode() - u'0');
    }
    return value;
}

} // namespace

// Reads the first eight characters and ignores what follows, so "20240305 x" is still 5 March
// 2024.
QDate KeyToDate(const QString &text)
{
    const int year = keyPart(text, 0, 4);
    const int month = keyPart(text, 4, 2);
    const int day = keyPart(text, 6, 2);
    // A year of 0 is refused together with unreadable parts. A month or day of 0 gets through here
    // and is caught by isValid below, as is "20240230".
    if (year < 1 || month < 0 || day < 0)
        return ZeroDate;
    const QDate date(year, month, day);
    return date.isValid() ? date : ZeroDate;
}

// Checks the characters, not their order: "1-2" passes, and so does an empty text.
bool IsNumberText(const QString &text)
{
    static const QString allowed = u" -+.1234567890"_s;
    for (QChar c : text) {
        if (!allowed.contains(c))
            return false;
    }
    return true;
}

// Positions count from 1, so 0 means not found: "a" in "banana" gives 6. An empty part counts as
// found at the end.
qsizetype LastPos(const QString &part, const QString &text)
{
    if (part.isEmpty())
        return text.size();
    return text.lastIndexOf(part) + 1;
}

// Anything but exactly one UTF-16 unit counts as 0, which includes characters written as a
// surrogate pair.
qsizetype CountChar(const QString &character, const QString &text)
{
    if (character.size() != 1)
        return 0;
    return text.count(character.at(0));
}

QString DigitsOnly(const QString &text)
{
    QString digits;
    for (QChar c : text) {
        if (isAsciiDigit(c))
            digits += c;
    }
    return digits;
}

// Joins all digits and skips the rest, so "1-2" gives 12. A text without digits gives 0 with ok
// still true.
int DigitsToInt(const QString &text, bool *ok)
{
    if (ok)
        *ok = true;
    long long value = 0;
    for (QChar c : text) {
        if (!isAsciiDigit(c))
            continue;
        value = value * 10 + (c.unicode() - u'0');
        // Tested after each digit, so the wider type cannot overflow itself. "2147483648" gives 0
        // and ok false.
        if (value > std::numeric_limits<int>::max()) {
            if (ok)
                *ok = false;
            return 0;
        }
    }
    return int(value);
}

// Takes the first unbroken run of number characters, without checking that it forms a number:
// "Page 12-14 of 20" gives "12-14".
QString ExtractNumber(const QString &text)
{
    static const QString numberChars = u"-.1234567890"_s;
    qsizetype start = 0;
    while (start < text.size() && !numberChars.contains(text[start]))
        ++start;
    qsizetype end = start;
    while (end < text.size() && numberChars.contains(text[end]))
        ++end;
    return text.mid(start, end - start);
}

// Reads the longest number at the start and reports through ok whether it was the whole text,
// blanks around it aside. "12abc" returns 12 with ok false, " 3 " returns 3 with ok true.
double NumberValue(const QString &text, bool *ok)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    const qsizetype start = i;
    qsizetype end = start; // the end of the longest number read so far
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    bool mantissa = false;
    while (i < n && isAsciiDigit(text[i])) {
        ++i;
        mantissa = true;
    }
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && isAsciiDigit(text[i])) {
            ++i;
            mantissa = true;
        }
    }
    // At least one digit is needed before or after the point, so "5." and ".5" count but "." alone
    // does not.
    if (mantissa) {
        end = i;
        if (i < n && (text[i] == u'e' || text[i] == u'E')) {
            // The exponent is read with a second index and accepted only when it has digits. In
            // "2e+" the number therefore ends after the 2, and the remaining "e+" makes ok false.
            qsizetype j = i + 1;
            if (j < n && (text[j] == u'+' || text[j] == u'-'))
                ++j;
            bool exponent = false;
            while (j < n && isAsciiDigit(text[j])) {
                ++j;
                exponent = true;
            }
            if (exponent)
                end = j;
        }
    }
    qsizetype rest = end;
    while (rest < n && text[rest] == u' ')
        ++rest;
    if (ok)
        *ok = mantissa && rest == n;
    if (!mantissa)
        return 0.0;
    // QString::toDouble reads the C locale, so "." is the decimal point.
    return text.mid(start, end - start).toDouble();
}

QString FixedText(double value, int width, int decimals)
{
    // The width is a minimum: 3.14159 with width 8 and 2 decimals is padded to "    3.14", while a
    // longer number is not cut.
    return QString::number(value, 'f', decimals < 0 ? 0 : decimals).rightJustified(width, u' ');
}

namespace {

// The characters of the bytes 0x80..0xFF of code page 437.
constexpr std::array<char16_t, 128> kOem437 = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// The characters of the bytes 0x80..0x9F of Windows-1252; the five unused bytes
// stand for themselves, as Windows reads them. From 0xA0 on it is Latin-1.
constexpr std::array<char16_t, 32> kAnsi1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t ansiChar(int byte) { return byte >= 0x80 && byte < 0xA0 ? kAnsi1252[byte - 0x80] : char16_t(byte); }

// Character -> single byte of a code page, for the characters above 0x7F.
QHash<char16_t, int> reverseTable(char16_t (*charOf)(int))
{
    // The lower half is left out because both code pages agree with ASCII there, and callers skip
    // those characters.
    QHash<char16_t, int> table;
    for (int byte = 0x80; byte < 0x100; ++byte)
        table.insert(charOf(byte), byte);
    return table;
}

char16_t oemChar(int byte) { return byte < 0x80 ? char16_t(byte) : kOem437[byte - 0x80]; }

} // namespace

// Repairs text whose code page 437 bytes were read as Windows-1252: each character goes back to
// its byte, which is then read as 437. U+201E is byte 0x84 in Windows-1252 and becomes U+00E4, an
// a with diaeresis. Characters with no such byte stay as they are.
QString OemToAnsiText(const QString &text)
{
    static const QHash<char16_t, int> ansiBytes = [] {
        QHash<char16_t, int> table = reverseTable(ansiChar);
        // A text read as Latin-1 holds the bytes 0x80..0x9F as U+0080..U+009F.
        for (int byte = 0x80; byte < 0xA0; ++byte)
            table.insert(char16_t(byte), byte);
        return table;
    }();
    QString out = text;
    for (QChar &c : out) {
        if (c.unicode() < 0x80)
            continue;
        const auto it = ansiBytes.constFind(c.unicode());
        if (it != ansiBytes.constEnd())
            c = QChar(oemChar(it.value()));
    }
    return out;
}

// The reverse direction: U+00E4 is byte 0x84 in code page 437 and becomes U+201E. A character
// missing from that page, such as the euro sign, turns into "?" and cannot be recovered by
// OemToAnsiText.
QString AnsiToOemText(const QString &text)
{
    static const QHash<char16_t, int> oemBytes = reverseTable(oemChar);
    QString out = text;
    for (QChar &c : out) {
        if (c.unicode() < 0x80)
            continue;
        const auto it = oemBytes.constFind(c.unicode());
        c = it != oemBytes.constEnd() ? QChar(ansiChar(it.value())) : QChar(u'?');
    }
    return out;
}

QString ReplaceText(const QString &text, const QString &oldText, const QString &newText, int flags)
{
    // An empty search text would match at every position without moving on, and the loop would not
    // end.
    if (oldText.isEmpty())
        return text;
    // Case-insensitive matching folds character by character, so a match always
    // has the length of oldText and the untouched parts are copied as they stand.
    const Qt::CaseSensitivity cs = flags & kIgnoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    QString out;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = text.indexOf(oldText, from, cs);
        if (at < 0)
            break;
        out += QStringView(text).mid(from, at - from);
        out += newText;
        // The search goes on behind the match in the original text, so inserted text is never
        // searched and replacing "a" by "aa" ends. Matches do not overlap: "aa" to "b" in "aaa"
        // gives "ba".
        from = at + oldText.size();
        if (!(flags & kReplaceAll))
            break;
    }
    out += QStringView(text).mid(from);
    return out;
}

} // namespace folivo
