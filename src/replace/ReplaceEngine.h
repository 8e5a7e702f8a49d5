#pragma once
// The replace engine: what the replace dialog and the replace files do to the
// text of a note. Notes keep their line breaks as U+007F. "From" and "To" of the
// dialog may hold placeholders in double braces:
//   {{CR}} {{TB}}      a line break and a tab (any case)
//   {{line}}N          (From, alone) work on line N of each note
//   {{end}}            (From, alone) work on the end of each note
//   {{0..}}            (To) the running counter, increased, as a number format
//   {{%0..}}           (To) the counter of the day, increased, without its "%"
//   {{#0..}}           (To) the local counter of one run, without its "#"
// Only the first placeholder in double braces of "To" can be a counter; all its
// occurrences in "To" get the same value.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace folivo {

// Characters below U+0021 and U+007F removed from the end, then one U+007F.
QString NormalizeNoteEnd(const QString &note);

// {{CR}} (any case) replaced by lineBreak and {{TB}} (any case) by a tab.
QString ExpandBreakAndTab(const QString &text, const QString &lineBreak);

// What "From" asks for: plain text, a line of each note, or the end of each note.
struct LineTarget {
    enum Kind { None, Line, End };
    Kind kind = None;
    int line = 1; // with Line: counted from 1
};
// "{{line}}" in the text makes it a line target whose number is formed by all
// digits of the text (1 when that is 1 or less); "{{end}}" the end target.
LineTarget LineTargetOf(const QString &from);
bool HasLineOrEnd(const QString &from);

// The line operations on one note with text t ("To" after its counter):
//   End, t not empty:  t becomes a new last line
//   End, t empty:      the last line is removed (a one-line note stays)
//   Line N, t not empty: t is put in front of line N
//   Line N, t empty:   line N is removed with its line break
// A note with fewer than N lines stays as it is. The result ends in exactly one
// U+007F unless the note was left as it is.
QString ApplyLineOperation(const QString &note, const LineTarget &target, const QString &t);
// Whether the line operation changes anything of the note at all (a note with
// fewer than N lines, a one-line note with End and an empty t do not).
bool LineOperationApplies(const QString &note, const LineTarget &target, const QString &t);

// The counter placeholder of "To": the first text in double braces when it is
// one of the three counters (it holds a "0").
struct CounterPlaceholder {
    enum Kind { None, Global, Daily, Local };
    Kind kind = None;
    QString placeholder; // as it stands in "To", braces included
    QString format;      // the number format: without "#" for the local counter
};
CounterPlaceholder FindCounterPlaceholder(const QString &to);

// The local counter: starts at the absolute value of the start text (1 when
// the text is no whole number) and steps up by 1, or down by 1 when the start
// text is negative.
class LocalCounter final {
public:
    explicit LocalCounter(const QString &startText);
    // The current value formatted, then the value steps on.
    QString next(const QString &format);
    qint64 value() const { return m_value; }

private:
    qint64 m_value = 1;
    int m_step = 1;
};

// Gives the text of the counter placeholder's next value (advancing its counter).
using CounterText = std::function<QString()>;

// "To" with every occurrence of the counter placeholder replaced by one value.
QString ExpandCounter(const QString &to, const CounterPlaceholder &counter, const CounterText &next);

// text rebuilt occurrence by occurrence (left to right, no overlaps): each
// occurrence of from is replaced by to with the counter placeholder replaced by
// the counter's next value.
QString ReplaceEachOccurrence(const QString &text, const QString &from, const QString &to,
                              const CounterPlaceholder &counter, const CounterText &next, bool caseSensitive);

// One run of the replace dialog over notes. from and to have their line breaks
// and tabs already in note form.
struct ReplaceJob {
    QString from;
    QString to;
    bool onlyFirst = false;
    bool eachOccurrence = false;
    bool caseSensitive = false;
    // Every note comes back with its end normalized, even when nothing was
    // found (the edited note alone, and every note of "replace in all stacks").
    bool normalizeAlways = false;
    CounterPlaceholder counter;
    CounterText next; // may be empty when counter.kind is None
};

// The note after the job. A counter value is taken only for a note that the
// replacement or line operation really changes.
QString ReplaceInNote(const QString &note, const ReplaceJob &job);

// Selection mode: the selected text (line breaks as "\n") with from replaced by
// to. With a local counter in to the text is rebuilt occurrence by occurrence
// and characters below U+0021 are removed from the end of the result.
QString ReplaceInSelection(const QString &selection, const QString &from, const QString &to, bool caseSensitive,
                           LocalCounter &counter);

// A rule of a replace file.
struct ReplaceRule {
    QString from;
    QString to;
    bool ignoreCase = false;
    bool operator==(const ReplaceRule &) const = default;
};

// The rules of a replace file's lines. A line whose trimmed text (characters
// below U+0021 removed at both ends) is empty or starts with ";" is no rule,
// neither is a line without "|". The search text is everything before the
// first "|", the replacement everything after it, both untrimmed; a line whose
// trimmed text starts with "*" is matched ignoring case and its search text
// starts after that "*".
QList<ReplaceRule> ParseReplaceRules(const QStringList &lines);

// The rules applied one after the other, each to all occurrences, the note end
// normalized after each.
QString ApplyReplaceRules(const QString &note, const QList<ReplaceRule> &rules);

} // namespace folivo
