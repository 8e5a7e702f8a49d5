// The page layout of printouts with a font whose every character is 20 tenths
// of a millimetre wide, on an A4 page (2100 x 2970): the header, the centred
// title, line breaks at word ends, tab stops, page breaks and the rules between
// notes.
#include "links/PrintLayout.h"

#include <gtest/gtest.h>

using namespace folivo;
using namespace Qt::StringLiterals;

namespace {

constexpr double kCharWidth = 20;
const TextWidth fixedWidth = [](QStringView text) { return kCharWidth * double(text.size()); };

PrintJob a4(QStringList notes, bool rules = false)
{
    PrintJob job;
    job.width = 2100;
    job.height = 2970;
    job.jobTitle = u"Folivo"_s;
    job.title = u"Notes"_s;
    job.date = u"16.12.2026"_s;
    job.notes = std::move(notes);
    job.rulesBetweenNotes = rules;
    return job;
}

// The text lines of a page (the header's three pieces left out), one per line
// position from 310 on; an empty line is an empty string.
QStringList bodyLines(const PrintedPage &page)
{
    QStringList lines;
    for (qsizetype i = 3; i < page.texts.size(); ++i) {
        const PrintedText &t = page.texts.at(i);
        const qsizetype line = qsizetype((t.y - 310) / 40);
        EXPECT_EQ(t.y, 310 + 40 * line);
        while (lines.size() <= line)
            lines << QString();
        lines[line] += t.text;
    }
    return lines;
}

} // namespace

TEST(PrintLayout, header_jobTitleLeft_titleCentred_dateAndPageRight_rule)
{
    const QList<PrintedPage> pages = LayOutPrint(a4({u"text"_s}), fixedWidth);
    ASSERT_EQ(pages.size(), 1);
    const PrintedPage &p = pages.first();
    ASSERT_GE(p.texts.size(), 4);
    EXPECT_EQ(p.texts[0].text, u"Folivo"_s);
    EXPECT_EQ(p.texts[0].x, 200);
    EXPECT_EQ(p.texts[0].y, 200);
    EXPECT_EQ(p.texts[2].text, u"16.12.2026 - 1"_s);
    EXPECT_EQ(p.texts[2].x + fixedWidth(p.texts[2].text), 2000);
    ASSERT_FALSE(p.rules.isEmpty());
    EXPECT_EQ(p.rules[0].y, 250);
    EXPECT_EQ(p.rules[0].x1, 200);
    EXPECT_EQ(p.rules[0].x2, 2000);
    EXPECT_EQ(p.texts[3].y, 310);
}

TEST(PrintLayout, title_isCentredWhateverItsLength)
{
    for (const QString &title : {u"A"_s, u"Stack of the week"_s, QString(140, u'W')}) {
        SCOPED_TRACE(title.size());
        PrintJob job = a4({u"x"_s});
        job.title = title;
        const PrintedText t = LayOutPrint(job, fixedWidth).first().texts[1];
        EXPECT_EQ(t.text, title);
        EXPECT_DOUBLE_EQ(t.x + fixedWidth(title) / 2, (200.0 + 2000.0) / 2);
    }
}

TEST(PrintLayout, lineBreaks_table)
{
    // a line holds at most 2100 - 300 = 1800, i.e. 90 characters
    const QString word44 = QString(43, u'a') + u' ';
    const struct {
        const char *what;
        QString text;
        QStringList lines;
    } cases[] = {
        {"line feed forces the line out", u"one\r\ntwo\r\n\r\nfour"_s, {u"one"_s, u"two"_s, QString(), u"four"_s}},
        {"two words fit, the third goes to the next line", word44 + word44 + word44,
         {word44 + word44, word44}},
        {"the word end character stays with its word", QString(88, u'b') + u"-cc"_s,
         {QString(88, u'b') + u'-', u"cc"_s}},
        {"a word wider than a line is cut, no empty lines", QString(200, u'x'),
         {QString(90, u'x'), QString(90, u'x'), QString(20, u'x')}},
        {"a long word after a short one", u"ab "_s + QString(100, u'y'),
         {u"ab "_s, QString(90, u'y'), QString(10, u'y')}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QList<PrintedPage> pages = LayOutPrint(a4({c.text}), fixedWidth);
        ASSERT_EQ(pages.size(), 1);
        EXPECT_EQ(bodyLines(pages.first()), c.lines);
    }
}

TEST(PrintLayout, tabs_goToTheStops111Apart)
{
    const PrintedPage page = LayOutPrint(a4({u"a\tb\t\tc"_s}), fixedWidth).first();
    ASSERT_EQ(page.texts.size(), 6);
    EXPECT_EQ(page.texts[3].x, 200);
    EXPECT_EQ(page.texts[4].x, 311); // "a" ends at 220: the stop after it
    EXPECT_EQ(page.texts[5].x, 533); // "b" ends at 331: two stops on
}

TEST(PrintLayout, pageBreak_beforeALineBelowHeightMinus200)
{
    QStringList lines;
    for (int i = 1; i <= 130; ++i)
        lines << QString::number(i);
    const QList<PrintedPage> pages = LayOutPrint(a4({lines.join(u"\r\n"_s)}), fixedWidth);
    // lines at 310, 350, ... up to 2750 (the 62nd); the 63rd would be at 2790 > 2770
    ASSERT_EQ(pages.size(), 3);
    EXPECT_EQ(bodyLines(pages[0]).size(), 62);
    EXPECT_EQ(bodyLines(pages[1]).first(), u"63"_s);
    EXPECT_EQ(pages[1].texts[3].y, 310);
    EXPECT_EQ(pages[1].texts[2].text, u"16.12.2026 - 2"_s);
    EXPECT_EQ(pages[2].texts[2].text, u"16.12.2026 - 3"_s);
    EXPECT_EQ(bodyLines(pages[2]).last(), u"130"_s);
}

TEST(PrintLayout, severalNotes_ruleBelowEachAndGapBeforeTheNext)
{
    const PrintedPage page = LayOutPrint(a4({u"first"_s, u"second\r\nline"_s}, true), fixedWidth).first();
    ASSERT_EQ(page.rules.size(), 3);
    EXPECT_EQ(page.rules[1].y, 310 + 60);
    EXPECT_EQ(page.rules[1].x1, 200);
    EXPECT_EQ(page.rules[1].x2, 2000);
    EXPECT_EQ(page.texts[4].y, 310 + 120);
    EXPECT_EQ(page.texts[5].y, 310 + 120 + 40);
    EXPECT_EQ(page.rules[2].y, 310 + 120 + 40 + 60);
}
