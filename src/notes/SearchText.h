#pragma once
// The text side of the search: finding a term in a text, and splitting a
// selection into search terms.

#include <QString>
#include <QStringList>

namespace folivo {

// At most this many AND terms are in use at a time.
inline constexpr int kMaxSearchTerms = 20;

// The position of the first occurrence of term in text (plain substring, exact
// characters), -1 when there is none; an empty term is found at 0.
qsizetype FindTerm(QStringView text, QStringView term, qsizetype from = 0);
inline bool ContainsTerm(QStringView text, QStringView term) { return FindTerm(text, term) >= 0; }

// The marker settings whose characters also split a text into terms.
struct SearchMarkers {
    QString lnk = QStringLiteral("\u00A6"); // link delimiter
    QString fld = QStringLiteral("_");
    QString tag = QStringLiteral("|");
    QString spa = QStringLiteral("\u00B0");
    QString id1 = QStringLiteral("<");
    QString id2 = QStringLiteral("*");
    QString tik = QStringLiteral("**");
    QString upd = QStringLiteral("^");
    QString bmk = QStringLiteral("+");
    QString dlm = QStringLiteral("~");
    QString spl = QStringLiteral("--");

    // The link delimiter as one character (the default when the setting is empty).
    QChar linkDelimiter() const { return lnk.isEmpty() ? QChar(0xA6) : lnk.at(0); }
};

// The text as terms joined by the link delimiter: every delimiter (line ends,
// tab, blank, punctuation and the marker characters) becomes the link
// delimiter, runs of it become one, and none is left at either end.
QString SplitIntoTerms(const QString &text, const SearchMarkers &markers = {});

} // namespace folivo
