/*
 * Computes the new text of notes and selections without touching the editor or any file.
 * ReplaceInNote first asks LineTargetOf whether "From" names a line or the note end; if so the
 * line operation does the work, otherwise a plain text search does. Counters come in through a
 * callback that advances on each call, so it must be called just when a value is really used. Most
 * results pass through NormalizeNoteEnd, which gives a note its single closing break. Rule files
 * take a separate path, from ParseReplaceRules to ApplyReplaceRules.
 */
#include "replace/ReplaceEngine.h"

#include "dialogs/TextRoutines.h"
#include "editor/Placeholders.h"
#include "store/StackFile.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace folivo {

namespace {

const QString kLineMark = u"{{line}}"_s;
const QString kEndMark = u"{{end}}"_s;

bool isEndTrimmed(QChar c) { return c.unicode() < 0x21 || c == kNoteBreak; }

// Where line n (counted from 1) starts: after the first n-1 line breaks; -1
// when the note has fewer breaks or the line would start at the very end.
qsizetype lineStart(const QString &note, int n)
{
    qsizetype at = 0;
    for (int i = 1; i < n; ++i) {
        const qsizetype brk = note.indexOf(kNoteBreak, at);
        if (brk < 0)
            return -1;
        at = brk + 1;
    }
    return at < note.size() ? at : -1;
}

} // namespace

QString NormalizeNoteEnd(const QString &note)
{
    // An empty or blank note shrinks to length 0 and comes back as one break. Running this on its
    // own result changes nothing, so callers may nest it.
    qsizetype end = note.size();
    while (end > 0 && isEndTrimmed(note.at(end - 1)))
        --end;
    return note.left(end) + kNoteBreak;
}

QString ExpandBreakAndTab(const QString &text, const QString &lineBreak)
{
    QString out = text;
    out.replace(u"{{CR}}"_s, lineBreak, Qt::CaseInsensitive);
    out.replace(u"{{TB}}"_s, u"\t"_s, Qt::CaseInsensitive);
    return out;
}

bool HasLineOrEnd(const QString &from) { return from.contains(kLineMark) || from.contains(kEndMark); }

LineTarget LineTargetOf(const QString &from)
{
    LineTarget target;
    // The line mark is tested first, so a text holding both marks is a line target. Both tests
    // respect case, unlike those for the break and tab placeholders.
    if (from.contains(kLineMark)) {
        target.kind = LineTarget::Line;
        bool ok = true;
        const int n = DigitsToInt(from, &ok);
        // digits beyond the integer range name a line no note has
        target.line = !ok ? std::numeric_limits<int>::max() : qMax(1, n);
    } else if (from.contains(kEndMark)) {
        target.kind = LineTarget::End;
    }
    return target;
}

bool LineOperationApplies(const QString &note, const LineTarget &target, const QString &t)
{
    switch (target.kind) {
    case LineTarget::None:
        return false;
    case LineTarget::End: {
        if (!t.isEmpty())
            return true;
        // Normalizing first keeps blank lines at the end from counting. With "/" as the break, "a"
        // becomes "a/", whose first break is also its last character, so false; "a/b" becomes
        // "a/b/", with a break at 1 before the last index 3, so true.
        const QString normal = NormalizeNoteEnd(note);
        return normal.indexOf(kNoteBreak) < normal.size() - 1; // more than one line
    }
    case LineTarget::Line:
        return lineStart(note, target.line) >= 0;
    }
    return false;
}

QString ApplyLineOperation(const QString &note, const LineTarget &target, const QString &t)
{
    if (!LineOperationApplies(note, target, t))
        return note;
    if (target.kind == LineTarget::End) {
        const QString normal = NormalizeNoteEnd(note);
        if (!t.isEmpty())
            return NormalizeNoteEnd(normal + t);
        // cut after the last break before the final one
        const qsizetype lastBreak = normal.lastIndexOf(kNoteBreak, normal.size() - 2);
        // The search starts at size - 2 to skip the closing break: "a/b/c/" has size 6, the break
        // at 3 is found and left(4) keeps "a/b/". LineOperationApplies has already made sure that
        // such a break exists.
        return NormalizeNoteEnd(normal.left(lastBreak + 1));
    }
    const qsizetype start = lineStart(note, target.line);
    if (!t.isEmpty())
        return NormalizeNoteEnd(note.left(start) + t + note.mid(start));
    const qsizetype brk = note.indexOf(kNoteBreak, start);
    // The last line of a note may lack its break; then nothing follows the removed line.
    const QString rest = brk < 0 ? QString() : note.mid(brk + 1);
    return NormalizeNoteEnd(note.left(start) + rest);
}

CounterPlaceholder FindCounterPlaceholder(const QString &to)
{
    CounterPlaceholder counter;
    const qsizetype open = to.indexOf(u"{{"_s);
    if (open < 0)
        return counter;
    const qsizetype close = to.indexOf(u"}}"_s, open + 2);
    if (close < 0)
        return counter;
    const QString inner = to.mid(open + 2, close - open - 2);
    if (!inner.contains(u'0'))
        return counter;
    // A "#" counts as the local mark just at the front, and a "#" further in, without a "%", is no
    // counter at all. In "No. {{#00}}" the braces open at 4 and close at 9, so inner is "#00", the
    // format "00" and the placeholder the seven characters "{{#00}}".
    if (inner.startsWith(u'#')) {
        counter.kind = CounterPlaceholder::Local;
        counter.format = QString(inner).remove(u'#');
    } else if (inner.contains(u'%')) {
        counter.kind = CounterPlaceholder::Daily;
        counter.format = QString(inner).remove(u'%');
    } else if (!inner.contains(u'#')) {
        counter.kind = CounterPlaceholder::Global;
        counter.format = inner;
    } else {
        return counter;
    }
    counter.placeholder = to.mid(open, close + 2 - open);
    return counter;
}

LocalCounter::LocalCounter(const QString &startText)
{
    bool ok = false;
    qint64 start = startText.trimmed().toLongLong(&ok);
    // The smallest qint64 has no positive counterpart, so negating it below would overflow; it
    // falls back to 1 like text that is no number. A start of "-5" gives the values 5, 4, 3, and
    // "0" counts upwards.
    if (!ok || start == std::numeric_limits<qint64>::min())
        start = 1;
    m_value = start < 0 ? -start : start;
    m_step = start < 0 ? -1 : 1;
}

QString LocalCounter::next(const QString &format)
{
    const QString text = FormatNumberPattern(format, m_value);
    m_value += m_step;
    return text;
}

QString ExpandCounter(const QString &to, const CounterPlaceholder &counter, const CounterText &next)
{
    // The callback is not called unless there is a placeholder to fill, because each call may use
    // up a value. Below it runs once, before the replacement, so repeated placeholders share that
    // value.
    if (counter.kind == CounterPlaceholder::None || !next)
        return to;
    QString out = to;
    out.replace(counter.placeholder, next());
    return out;
}

QString ReplaceEachOccurrence(const QString &text, const QString &from, const QString &to,
                              const CounterPlaceholder &counter, const CounterText &next, bool caseSensitive)
{
    // An empty search text would match without moving the position forward, and the loop would
    // never end.
    if (from.isEmpty())
        return text;
    const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    QString out;
    qsizetype at = 0;
    for (;;) {
        const qsizetype hit = text.indexOf(from, at, cs);
        if (hit < 0)
            break;
        out += QStringView(text).mid(at, hit - at);
        out += ExpandCounter(to, counter, next);
        // The search goes on in the original text behind the hit, so inserted text is not searched
        // again: replacing "a" by "aa" in "a-a" gives "aa-aa".
        at = hit + from.size();
    }
    out += QStringView(text).mid(at);
    return out;
}

QString ReplaceInNote(const QString &note, const ReplaceJob &job)
{
    const auto untouched = [&] { return job.normalizeAlways ? NormalizeNoteEnd(note) : note; };
    const LineTarget target = LineTargetOf(job.from);
    if (target.kind != LineTarget::None) {
        // This check comes before ExpandCounter so that a note without the wanted line does not
        // use up a counter value. The unexpanded "To" will do, since just its being empty matters
        // here.
        if (!LineOperationApplies(note, target, job.to))
            return untouched();
        return ApplyLineOperation(note, target, ExpandCounter(job.to, job.counter, job.next));
    }
    const Qt::CaseSensitivity cs = job.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (job.from.isEmpty() || !note.contains(job.from, cs))
        return untouched();
    if (job.eachOccurrence && job.counter.kind != CounterPlaceholder::None) {
        // The closing breaks are set aside so that a "From" that is itself a break does not match
        // them and take counter values; NormalizeNoteEnd puts one back.
        qsizetype end = note.size();
        while (end > 0 && note.at(end - 1) == kNoteBreak)
            --end;
        return NormalizeNoteEnd(
            ReplaceEachOccurrence(note.left(end), job.from, job.to, job.counter, job.next, job.caseSensitive));
    }
    const QString t = ExpandCounter(job.to, job.counter, job.next);
    const int flags = (job.onlyFirst ? 0 : kReplaceAll) | (job.caseSensitive ? 0 : kIgnoreCase);
    return NormalizeNoteEnd(ReplaceText(note, job.from, t, flags));
}

QString ReplaceInSelection(const QString &selection, const QString &from, const QString &to, bool caseSensitive,
                           LocalCounter &counter)
{
    const CounterPlaceholder placeholder = FindCounterPlaceholder(to);
    // Other counters are not expanded here; their placeholders stay in the replacement text as
    // they are.
    if (placeholder.kind != CounterPlaceholder::Local)
        return ReplaceText(selection, from, to, kReplaceAll | (caseSensitive ? 0 : kIgnoreCase));
    QString out = ReplaceEachOccurrence(
        selection, from, to, placeholder, [&] { return counter.next(placeholder.format); }, caseSensitive);
    qsizetype end = out.size();
    while (end > 0 && out.at(end - 1).unicode() < 0x21)
        --end;
    out.truncate(end);
    return out;
}

QList<ReplaceRule> ParseReplaceRules(const QStringList &lines)
{
    QList<ReplaceRule> rules;
    for (const QString &line : lines) {
        qsizetype first = 0;
        while (first < line.size() && line.at(first).unicode() < 0x21)
            ++first;
        if (first == line.size() || line.at(first) == u';')
            continue;
        // The first bar splits the line, so "a|b|c" searches for "a" and inserts "b|c". After a
        // leading "*" the bar must come later, which keeps the length below from going negative:
        // in "  *ab|c" first is 2 and bar is 5, giving "ab".
        const qsizetype bar = line.indexOf(u'|');
        if (bar < 0)
            continue;
        ReplaceRule rule;
        if (line.at(first) == u'*') {
            rule.ignoreCase = true;
            rule.from = line.mid(first + 1, bar - first - 1);
        } else {
            rule.from = line.left(bar);
        }
        rule.to = line.mid(bar + 1);
        rules << rule;
    }
    return rules;
}

QString ApplyReplaceRules(const QString &note, const QList<ReplaceRule> &rules)
{
    QString out = note;
    // Each rule sees the output of the one before, so order matters: "a|b" followed by "b|c" turns
    // "a" into "c". With no rules the note comes back as it was, its end not normalized.
    for (const ReplaceRule &rule : rules)
        out = NormalizeNoteEnd(ReplaceText(out, rule.from, rule.to, kReplaceAll | (rule.ignoreCase ? kIgnoreCase : 0)));
    return out;
}

} // namespace folivo
