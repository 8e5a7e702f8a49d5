#pragma once
// The search of the open stack: flags from AND terms, the number search and the
// auto reduction of a term. The terms come lower-cased from the search field;
// the notes are compared in their lower-cased form.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace folivo {

class LowerCaseCache;

// Sets flags[i] to '1' when the lower-cased notes[i] contains every term, else
// '0', and returns the number of notes flagged. With no term or more than 20
// nothing changes and the result is -1.
int ApplySearchTerms(const QStringList &notes, QByteArray &flags, const QStringList &terms, LowerCaseCache &cache);

// The digits of text, in order.
QString DigitsOf(const QString &text);

// The number search: flags[i] = '1' when notes[i], without any of the
// characters in ignored, contains number (not lower-cased). Returns the number
// of notes flagged.
int ApplyNumberSearch(const QStringList &notes, QByteArray &flags, const QString &number, const QString &ignored);

// Auto reduction: drops the last character of term until some note contains it
// or nothing is left. A term cannot match across two notes, so only a piece
// that can be found is kept.
QString AutoReduceTerm(const QStringList &notes, QString term, LowerCaseCache &cache);

} // namespace folivo
