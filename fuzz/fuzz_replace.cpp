// Replace files (".rpl"): any lines make rules, and applying them to any note
// ends.
#include "FuzzSupport.h"

#include "replace/ReplaceEngine.h"

using namespace folivo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QStringList lines = fuzz::LinesOf(data, size);
    // the last line is the note the rules are applied to
    const QString note = lines.isEmpty() ? QString() : lines.takeLast();
    const QList<ReplaceRule> rules = ParseReplaceRules(lines);
    FUZZ_CHECK(rules.size() <= lines.size());
    ApplyReplaceRules(note, rules);
    for (const ReplaceRule &rule : rules) {
        FindCounterPlaceholder(rule.to);
        const LineTarget target = LineTargetOf(rule.from);
        if (HasLineOrEnd(rule.from)) {
            LineOperationApplies(note, target, rule.to);
            ApplyLineOperation(note, target, rule.to);
        }
    }
    NormalizeNoteEnd(note);
    ExpandBreakAndTab(note, QStringLiteral("\n"));
    return 0;
}
