/*
 * Splits text into words for the spelling check in two stages: forEachWord cuts it at blanks and
 * drops pieces that look like addresses, then wordsOfPiece finds the words inside a piece. Each
 * word goes to a sink that returns false to stop, so FindWords can collect them all while NextWord
 * ends at its first match.
 */
#include "proofing/SpellWords.h"

namespace folivo {

namespace {

// U+007F is the line break of a stored note, so it has to part words.
bool isBlank(QChar c) { return c.unicode() < 0x21 || c.unicode() == 0x7F || c.isSpace(); }
bool isWordChar(QChar c) { return c.isLetterOrNumber() || c.isMark(); }
bool isApostrophe(QChar c) { return c == u'\'' || c == QChar(0x2019); }

// A piece between blanks that is an address, a path or a link.
bool isAddress(QStringView piece)
{
    // One such sign drops the whole piece, so "and/or" is not checked at all.
    return piece.contains(u"://") || piece.contains(u'@') || piece.contains(u'/') || piece.contains(u'\\')
        || piece.contains(QChar(0xA6)) || piece.startsWith(u"www.", Qt::CaseInsensitive)
        || piece.startsWith(u"file:", Qt::CaseInsensitive);
}

// Appends the words of one blank-free piece that starts at offset.
template <typename Sink>
bool wordsOfPiece(QStringView piece, qsizetype offset, Sink &&sink)
{
    qsizetype i = 0;
    const qsizetype n = piece.size();
    while (i < n) {
        while (i < n && !isWordChar(piece.at(i)))
            ++i;
        const qsizetype start = i;
        bool letter = false;
        // An apostrophe is taken in only between two letters: "don't" is one word, while quotes
        // around a word stay outside.
        while (i < n) {
            const QChar c = piece.at(i);
            if (isWordChar(c)) {
                letter = letter || c.isLetter();
                ++i;
            } else if (isApostrophe(c) && i > start && i + 1 < n && piece.at(i - 1).isLetter()
                       && piece.at(i + 1).isLetter()) {
                ++i;
            } else {
                break;
            }
        }
        // "2024" has no letter and is passed over, but "3rd" is a word.
        if (i > start && letter && !sink(WordSpan{offset + start, i - start}))
            return false;
    }
    return true;
}

template <typename Sink>
void forEachWord(QStringView text, qsizetype from, Sink &&sink)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    // start at the piece that holds from
    if (from > 0) {
        // Without going back, a from of 4 in "src/main" would show only "main", and part of a path
        // would pass as a word.
        i = qMin(from, n);
        while (i > 0 && !isBlank(text.at(i - 1)))
            --i;
    }
    while (i < n) {
        while (i < n && isBlank(text.at(i)))
            ++i;
        const qsizetype start = i;
        while (i < n && !isBlank(text.at(i)))
            ++i;
        if (i == start)
            break;
        const QStringView piece = text.mid(start, i - start);
        if (!isAddress(piece) && !wordsOfPiece(piece, start, sink))
            return;
    }
}

} // namespace

QList<WordSpan> FindWords(QStringView text)
{
    QList<WordSpan> out;
    forEachWord(text, 0, [&out](const WordSpan &w) {
        out << w;
        return true;
    });
    return out;
}

WordSpan NextWord(QStringView text, qsizetype from)
{
    WordSpan found;
    forEachWord(text, from, [&found, from](const WordSpan &w) {
        // The walk may begin before from: "well-known" with from 2 passes over "well" at 0 and
        // finds "known" at 5.
        if (w.start < from)
            return true;
        found = w;
        return false;
    });
    return found;
}

bool IsWordInCapitals(QStringView word)
{
    int letters = 0;
    for (const QChar c : word) {
        if (c.isLetter()) {
            if (!c.isUpper())
                return false;
            ++letters;
        }
    }
    // A single capital such as "I" does not count, while "MP3" does with its two letters.
    return letters >= 2;
}

bool HasDigit(QStringView word)
{
    for (const QChar c : word) {
        if (c.isDigit())
            return true;
    }
    return false;
}

} // namespace folivo
