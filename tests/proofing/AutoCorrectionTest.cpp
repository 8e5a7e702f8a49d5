// The auto correction rules on single notes and on the text of the search
// hotkeys. In the tables "|" stands for the line break U+007F of a note.
#include "app/FirstRun.h"
#include "proofing/AutoCorrection.h"
#include "store/StackFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;
using namespace Qt::StringLiterals;

namespace {

// Lines of the form search|replacement are parsed into rules, and these run one after the other
// over a whole text. The table cases go through correctNote, which also brings the end of the note
// into its normal form, while AutoCorrectText applies the same rules to a hotkey text and leaves
// its end alone. The last test feeds the rules from a file. This function turns bars into line
// breaks for the notes, not for the rule lines, where the bar separates the two halves and a break
// is written as U+007F.
QString note(QString text) { return text.replace(u'|', QChar(0x7F)); }

struct Case {
    const char *name;
    QStringList lines; // the list file; empty: the default list
    QString before;
    QString after;
};

class AutoCorrectionCases : public ::testing::TestWithParam<Case> {};

// A rule passes over the text once: in "a   b" the rule from two blanks to one replaces the first
// pair and leaves the third blank, so two remain. Later rules see the work of earlier ones, so
// "ab" becomes "bb" and then "cc". The rule that adds blanks after "c" gives "abc  " before the
// final break, and the end is trimmed back to "abc". The rule for " x " skips the second "x",
// which has a line break before it.
const Case kCases[] = {
    {"defaultsRemoveBlanksAndTabsAtLineEnds", {}, u"Line one  |Two\t|three|"_s, u"Line one|Two|three|"_s},
    {"defaultsMakeThreeBlanksOne", {}, u"a   b|"_s, u"a b|"_s},
    {"firstBlankRuleMakesThreeBlanksTwo", {u"  | "_s}, u"a   b|"_s, u"a  b|"_s},
    {"defaultsExpandShortcut", {}, u"at the $met tonight|"_s, u"at the The Metropolitan Opera tonight|"_s},
    {"lineWithoutBarIsIgnored", {u"teh the"_s, u"Only a sentence"_s}, u"teh the|Only a sentence|"_s,
     u"teh the|Only a sentence|"_s},
    {"commentLineIsIgnored", {u"; teh|the"_s, u"  ;x|y"_s}, u"teh x|"_s, u"teh x|"_s},
    {"starRuleIgnoresCase", {u"*teh|the"_s}, u"Teh TEH teh|"_s, u"the the the|"_s},
    {"starAfterLeadingBlanksIgnoresCase", {u"  *teh|the"_s}, u"TEH|"_s, u"the|"_s},
    {"plainRuleMatchesCaseAlsoInsideWords", {u"teh|the"_s}, u"Teh TEH teh ateha|"_s, u"Teh TEH the athea|"_s},
    {"searchAndReplacementKeepTheirBlanks", {u" x |-"_s}, u"a x b|x y|"_s, u"a-b|x y|"_s},
    {"lineBreakInRule", {u"//|\u007F"_s}, u"one//two|"_s, u"one|two|"_s},
    {"joiningLinesByRule", {u"\u007F\u007F|\u007F"_s}, u"a||b|"_s, u"a|b|"_s},
    {"noteEndNormalizedAfterEachRule", {u"c|c  "_s}, u"abc|"_s, u"abc|"_s},
    {"rulesRunInFileOrder", {u"a|b"_s, u"b|c"_s}, u"ab|"_s, u"cc|"_s},
};

} // namespace

TEST_P(AutoCorrectionCases, correctsTheNote)
{
    const Case &c = GetParam();
    AutoCorrection rules;
    // An empty list selects the defaults, so a case can't stand for a list without rules.
    rules.setLines(c.lines.isEmpty() ? DefaultAutoCorrLines() : c.lines);
    EXPECT_EQ(rules.correctNote(note(c.before)), note(c.after));
}

// The name of a case becomes part of the test name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(, AutoCorrectionCases, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(AutoCorrection, defaultListHasSevenRules)
{
    AutoCorrection rules;
    rules.setLines(DefaultAutoCorrLines());
    ASSERT_EQ(rules.rules().size(), 7);
    // Rules keep the order of the lines; the last field is ignoreCase, false without a star.
    EXPECT_EQ(rules.rules().at(0), (ReplaceRule{u"$met"_s, u"The Metropolitan Opera"_s, false}));
    EXPECT_EQ(rules.rules().at(6), (ReplaceRule{u"\t\u007F"_s, u"\u007F"_s, false}));
}

TEST(AutoCorrection, hotkeyTextKeepsItsEnd)
{
    AutoCorrection rules;
    rules.setLines({u"*teh|the"_s, u"  | "_s});
    // The two blanks at the end shrink to one by the rule, but that one stays and no line break is
    // added.
    EXPECT_EQ(AutoCorrectText(u"Teh  end  "_s, rules.rules()), u"the end "_s);
    EXPECT_EQ(AutoCorrectText(u"teh"_s, {}), u"teh"_s);
}

TEST(AutoCorrection, loadsListFileAndMissingFileGivesNoRules)
{
    TempFolder folder;
    const QString path = folder.file(u"AutoCorr.fvl"_s);
    writeBytes(path, stackBytes({u"; comment"_s, u"*teh|the"_s, u""_s, u"plain"_s}));
    AutoCorrection rules;
    ASSERT_TRUE(rules.load(path));
    // The comment, the empty line and the line without a bar give no rule.
    ASSERT_EQ(rules.rules().size(), 1);
    EXPECT_TRUE(rules.rules().at(0).ignoreCase);
    // A missing file loads successfully and clears the rule read before.
    ASSERT_TRUE(rules.load(folder.file(u"missing.fvl"_s)));
    EXPECT_TRUE(rules.rules().isEmpty());
}
