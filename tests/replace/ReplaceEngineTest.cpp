// The replace engine on single notes: line operations, the three kinds of
// replacement, counters and replace-file rules. In the tables "|" stands for
// the line break U+007F of a note.
#include "replace/ReplaceEngine.h"

#include <gtest/gtest.h>

using namespace folivo;
using namespace Qt::StringLiterals;

namespace {

// Each bar in a table text becomes U+007F, so a literal bar can't be written this way. The
// replace-file rules below are therefore built without this helper: there the bar divides search
// text from replacement.
QString note(const char16_t *text) { return QString::fromUtf16(text).replace(u'|', QChar(0x7F)); }
QString shown(QString text) { return text.replace(QChar(0x7F), u'|'); }

struct NoteCase {
    const char *name;
    const char16_t *from;
    const char16_t *to;
    bool onlyFirst;
    bool each;
    bool caseSensitive;
    // Normalizes the note end even when nothing was replaced: "a b  " without a match stays as it
    // is with false and becomes "a b|" with true.
    bool normalizeAlways;
    const char16_t *before;
    const char16_t *after;
    // How often the engine must ask for a new value: 0 when nothing is replaced, 1 when the
    // matches share one value, 3 for three matches numbered one by one.
    int countersTaken;
};

class ReplaceInNoteCases : public ::testing::TestWithParam<NoteCase> {};

} // namespace

TEST_P(ReplaceInNoteCases, givesTheNoteAndTakesCounterValues)
{
    const NoteCase &c = GetParam();
    ReplaceJob job;
    job.from = note(c.from);
    job.to = note(c.to);
    job.onlyFirst = c.onlyFirst;
    job.eachOccurrence = c.each;
    job.caseSensitive = c.caseSensitive;
    job.normalizeAlways = c.normalizeAlways;
    // The placeholder is searched in job.to, so this has to come after To is set.
    job.counter = FindCounterPlaceholder(job.to);
    int taken = 0;
    // Gives 41, 42, 43 and counts the calls at the same time. It refers to the local variable
    // taken, so the job must not be used after this function ends.
    job.next = [&] { return QString::number(++taken + 40); };
    EXPECT_EQ(shown(ReplaceInNote(note(c.before), job)), QString::fromUtf16(c.after));
    EXPECT_EQ(taken, c.countersTaken);
}

INSTANTIATE_TEST_SUITE_P(
    Engine, ReplaceInNoteCases,
    ::testing::Values(
        // line operations
        NoteCase{"starPrefixesTitle", u"{{line}}1", u"* ", false, false, false, false, u"Title|body|", u"* Title|body|", 0},
        NoteCase{"insertBeforeLine2", u"{{line}}2", u"new", false, false, false, false, u"a|b|c|", u"a|newb|c|", 0},
        NoteCase{"lineNumberFromAllDigits", u"{{line}} 1-2", u"x", false, false, false, false, u"1|2|3|4|5|6|7|8|9|10|11|12|13|", u"1|2|3|4|5|6|7|8|9|10|11|x12|13|", 0},
        NoteCase{"lineZeroMeansFirst", u"{{line}}0", u"x", false, false, false, false, u"a|b|", u"xa|b|", 0},
        NoteCase{"removeLine2", u"{{line}}2", u"", false, false, false, false, u"a|b|c|", u"a|c|", 0},
        NoteCase{"removeLastLine", u"{{line}}3", u"", false, false, false, false, u"a|b|c|", u"a|b|", 0},
        NoteCase{"lineBeyondNoteUnchanged", u"{{line}}5", u"x", false, false, false, false, u"a|b|c|", u"a|b|c|", 0},
        NoteCase{"lineBeyondTakesNoCounter", u"{{line}}5", u"{{0}}", false, false, false, false, u"a|b|c|", u"a|b|c|", 0},
        NoteCase{"lineBeyondNormalizedInAllStacks", u"{{line}}5", u"x", false, false, false, true, u"a|b|c| ", u"a|b|c|", 0},
        NoteCase{"endAppendsLine", u"{{end}}", u"tail", false, false, false, false, u"a|b|", u"a|b|tail|", 0},
        NoteCase{"endAppendsLineWithoutFinalBreak", u"{{end}}", u"tail", false, false, false, false, u"a|b", u"a|b|tail|", 0},
        NoteCase{"endCountsOncePerNote", u"{{end}}", u"#{{0}} {{0}}", false, false, false, false, u"a|", u"a|#41 41|", 1},
        NoteCase{"endEmptyCutsLastLine", u"{{end}}", u"", false, false, false, false, u"a|b|c|", u"a|b|", 0},
        NoteCase{"endEmptyOneLineUnchanged", u"{{end}}", u"", false, false, false, false, u"a|", u"a|", 0},
        NoteCase{"endEmptyIgnoresTrailingBlanks", u"{{end}}", u"", false, false, false, false, u"a|b| |", u"a|", 0},
        // plain replacement
        NoteCase{"allIgnoringCase", u"ab", u"X", false, false, false, false, u"ab AB aB|", u"X X X|", 0},
        NoteCase{"allCaseSensitive", u"ab", u"X", false, false, true, false, u"ab AB aB|", u"X AB aB|", 0},
        NoteCase{"onlyFirst", u"ab", u"X", true, false, false, false, u"ab ab|", u"X ab|", 0},
        NoteCase{"oneCounterValueForAllOccurrences", u"a", u"{{0}}", false, false, false, false, u"a a|", u"41 41|", 1},
        NoteCase{"eachOccurrenceNumbersEach", u"a", u"<{{0}}>", false, true, false, false, u"a a a|", u"<41> <42> <43>|", 3},
        NoteCase{"eachOccurrenceWithoutCounterIsAll", u"a", u"b", false, true, false, false, u"a a|", u"b b|", 0},
        NoteCase{"noMatchLeavesNoteAndCounter", u"zz", u"{{0}}", false, false, false, false, u"a b  ", u"a b  ", 0},
        NoteCase{"noMatchEditedNoteNormalized", u"zz", u"{{0}}", false, false, false, true, u"a b  ", u"a b|", 0},
        NoteCase{"replacementEndsInOneBreak", u"c", u"c||", false, false, false, false, u"a|c", u"a|c|", 0},
        NoteCase{"lineBreakInFrom", u"a|b", u"a b", false, false, false, false, u"a|b|", u"a b|", 0},
        NoteCase{"datePlaceholderStaysText", u"a", u"{{dd}}{{0}}", false, false, false, false, u"a|", u"{{dd}}{{0}}|", 0}),
    [](const ::testing::TestParamInfo<NoteCase> &info) { return std::string(info.param.name); });

// Blanks, tabs, U+007F, CR and LF are all stripped from the end before one break is added. An
// empty note therefore becomes a single break, and blanks at the start stay.
TEST(ReplaceEngine, normalizeNoteEnd_leavesExactlyOneBreak)
{
    EXPECT_EQ(shown(NormalizeNoteEnd(note(u"a|b \t||\r\n"))), u"a|b|"_s);
    EXPECT_EQ(shown(NormalizeNoteEnd(QString())), u"|"_s);
    EXPECT_EQ(shown(NormalizeNoteEnd(note(u" a"))), u" a|"_s);
}

TEST(ReplaceEngine, breakAndTabPlaceholders_anyCase)
{
    EXPECT_EQ(ExpandBreakAndTab(u"a{{cr}}b{{Tb}}c{{CR}}"_s, u"\r\n"_s), u"a\r\nb\tc\r\n"_s);
}

TEST(ReplaceEngine, counterPlaceholder_onlyTheFirstInBracesCounts)
{
    struct Case {
        const char16_t *to;
        CounterPlaceholder::Kind kind;
        const char16_t *placeholder;
        const char16_t *format;
    };
    // The kind comes from the character after the braces: a zero is global, "%" daily, "#" local.
    // The format keeps the zeros without that sign. A date in the first braces or a missing
    // closing brace gives None with empty texts.
    const Case cases[] = {
        {u"x{{000}}y{{%0}}", CounterPlaceholder::Global, u"{{000}}", u"000"},
        {u"{{%00}}", CounterPlaceholder::Daily, u"{{%00}}", u"00"},
        {u"n{{#00}}", CounterPlaceholder::Local, u"{{#00}}", u"00"},
        {u"{{dd.mm.yyyy}} {{0}}", CounterPlaceholder::None, u"", u""},
        {u"{{0", CounterPlaceholder::None, u"", u""},
        {u"plain", CounterPlaceholder::None, u"", u""},
    };
    for (const Case &c : cases) {
        const CounterPlaceholder p = FindCounterPlaceholder(QString::fromUtf16(c.to));
        EXPECT_EQ(p.kind, c.kind) << QString::fromUtf16(c.to).toStdString();
        EXPECT_EQ(p.placeholder, QString::fromUtf16(c.placeholder));
        EXPECT_EQ(p.format, QString::fromUtf16(c.format));
    }
}

// The counter is advanced before each further match, not before the first: start 5 with format
// "00" gives 05, then 06.
TEST(ReplaceEngine, selectionWithLocalCounter_startsAtStartValue)
{
    LocalCounter counter(u"5"_s);
    EXPECT_EQ(ReplaceInSelection(u"a a"_s, u"a"_s, u"b{{#00}}"_s, false, counter), u"b05 b06"_s);
}

// The sign of the start gives the direction and its absolute value the first number, so -3 begins
// at 3 and runs 3, 2, 1, 0, -1.
TEST(ReplaceEngine, negativeStart_countsDownThroughZero)
{
    LocalCounter counter(u"-3"_s);
    EXPECT_EQ(ReplaceInSelection(u"x x x x x"_s, u"x"_s, u"{{#0}}"_s, false, counter), u"3 2 1 0 -1"_s);
}

TEST(ReplaceEngine, startThatIsNoNumber_countsFromOne)
{
    LocalCounter counter(u"abc"_s);
    EXPECT_EQ(counter.next(u"0"_s), u"1"_s);
    EXPECT_EQ(counter.next(u"0"_s), u"2"_s);
}

// The fourth argument is case sensitivity, so only the small a becomes 1. That leaves "1\nA \n",
// whose final blank and line break are then cut off.
TEST(ReplaceEngine, selectionWithCounter_dropsTrailingBlanksOfResult)
{
    LocalCounter counter(u"1"_s);
    EXPECT_EQ(ReplaceInSelection(u"a\nA \n"_s, u"a"_s, u"{{#0}}"_s, true, counter), u"1\nA"_s);
}

TEST(ReplaceEngine, selectionWithoutCounter_replacesAllIgnoringCase)
{
    LocalCounter counter(u"1"_s);
    EXPECT_EQ(ReplaceInSelection(u"Teh teh TEH"_s, u"teh"_s, u"the"_s, false, counter), u"the the the"_s);
    EXPECT_EQ(ReplaceInSelection(u"Teh teh TEH"_s, u"teh"_s, u"the"_s, true, counter), u"Teh the TEH"_s);
}

TEST(ReplaceEngine, replaceFileRules_syntax)
{
    // Eight lines give five rules. Comment, blank and barless lines are skipped. Blanks before the
    // star go, but those around the bar belong to the texts, as in "Abc ". Only the first bar
    // divides, so "a|b|c" replaces a by "b|c", and an empty search text still gives a rule.
    const QStringList lines{
        u"*Teh|The"_s,  u"teh |the"_s, u"  ; comment|x"_s, u"no bar here"_s, u"   "_s,
        u" *Abc |x y "_s, u"a|b|c"_s,  u"|empty search"_s,
    };
    // The third value is true for a rule with a star, which means that it ignores case; a rule
    // without one is case-sensitive.
    const QList<ReplaceRule> expected{
        {u"Teh"_s, u"The"_s, true},
        {u"teh "_s, u"the"_s, false},
        {u"Abc "_s, u"x y "_s, true},
        {u"a"_s, u"b|c"_s, false},
        {QString(), u"empty search"_s, false},
    };
    EXPECT_EQ(ParseReplaceRules(lines), expected);
}

TEST(ReplaceEngine, replaceFileRules_appliedInOrder)
{
    // The starred rule turns all three words into The, whatever their case. The second rule then
    // finds no "teh " any more, so the order decides the result.
    const QList<ReplaceRule> rules = ParseReplaceRules({u"*Teh|The"_s, u"teh |the"_s});
    EXPECT_EQ(shown(ApplyReplaceRules(note(u"teh TEH tehx|"), rules)), u"The The Thex|"_s);
    // the second rule matches only "teh" followed by a blank, the blank included
    const QList<ReplaceRule> second = ParseReplaceRules({u"teh |the"_s});
    // Only the first word matches: "tehx" has no blank after teh, and "Teh " differs in case. The
    // blank is replaced too, which joins the first two words.
    EXPECT_EQ(shown(ApplyReplaceRules(note(u"teh tehx Teh |"), second)), u"thetehx Teh|"_s);
    // a rule may join lines: U+007F in a rule is a line break of the note
    const QList<ReplaceRule> join = ParseReplaceRules({u"a"_s + QChar(0x7F) + u"b|a b"_s});
    EXPECT_EQ(shown(ApplyReplaceRules(note(u"a|b|c|"), join)), u"a b|c|"_s);
    // a rule that leaves trailing blanks: the note end is normalized after each rule
    const QList<ReplaceRule> strip = ParseReplaceRules({u"c|  "_s, u"b| x"_s});
    // The first rule gives "a|b|  |", normalized to "a|b|". The second then turns b into " x",
    // whose leading blank stays because only the end is trimmed.
    EXPECT_EQ(shown(ApplyReplaceRules(note(u"a|b|c|"), strip)), u"a| x|"_s);
}
