#pragma once
// The words a spell check looks at. A word is a run of letters and digits,
// with an apostrophe allowed between two letters ("don't"). Addresses, paths
// and links are not prose: a blank-separated piece that holds "://", "@", a
// slash, a backslash, the link delimiter or starts with "www." or "file:" is
// left out as a whole. Runs without a letter (numbers) are left out too.

#include <QList>
#include <QStringView>

namespace folivo {

struct WordSpan {
    qsizetype start = 0;
    qsizetype length = 0;
    bool operator==(const WordSpan &) const = default;
};

// The words of text in order.
QList<WordSpan> FindWords(QStringView text);
// The first word that starts at or after from; length 0 when there is none.
WordSpan NextWord(QStringView text, qsizetype from);

// Every letter of the word is a capital (and it has at least two letters).
bool IsWordInCapitals(QStringView word);
bool HasDigit(QStringView word);

} // namespace folivo
