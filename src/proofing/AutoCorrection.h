#pragma once
// The auto correction list "AutoCorr.fvl": search and replace rules that clean a
// note after editing and the text the search hotkeys take. Every line with a "|"
// is a rule unless it is empty or starts with ";" (both after trimming); a rule
// whose trimmed line starts with "*" ignores case. U+007F in a rule stands for a
// line break of the note, and every rule replaces all occurrences.

#include "replace/ReplaceEngine.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace folivo {

class AutoCorrection final {
public:
    // The rules of a list file's lines, in file order.
    void setLines(const QStringList &lines) { m_rules = ParseReplaceRules(lines); }
    // Reads the list file; a missing file gives no rules. False (rules
    // unchanged) when the file exists but cannot be read.
    bool load(const QString &path, QString *error = nullptr);

    const QList<ReplaceRule> &rules() const { return m_rules; }

    // A note in stored form after every rule, its end normalized after each
    // rule, so it keeps ending in exactly one U+007F.
    QString correctNote(const QString &note) const { return ApplyReplaceRules(note, m_rules); }

private:
    QList<ReplaceRule> m_rules;
};

// Any text after every rule in list order, all occurrences, without touching
// its end: what the search hotkeys search for.
QString AutoCorrectText(const QString &text, const QList<ReplaceRule> &rules);

} // namespace folivo
