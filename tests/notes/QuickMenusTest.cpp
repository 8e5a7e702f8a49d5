// The line syntax of the user's menus, what stays of the Links and Filters
// lists at the end, the quick filter's narrowing and the key sender's arguments.
#include "notes/QuickMenus.h"

#include <gtest/gtest.h>

using namespace folivo;
using namespace Qt::StringLiterals;

namespace {

using Kind = QuickMenuItem::Kind;
const QString kDelim = u"\u00A6"_s;

QuickMenuItem entry(const QString &caption, int position) { return {Kind::Entry, caption, position, {}}; }
QuickMenuItem separator() { return {Kind::Separator, QString(), -1, {}}; }
QuickMenuItem group(const QString &caption, std::vector<QuickMenuItem> children)
{
    return {Kind::Group, caption, -1, std::move(children)};
}

} // namespace

TEST(QuickMenus, layout_commentsEmptyAndBlankLinesGiveNothing_dashGivesSeparator)
{
    struct Case {
        QStringList lines;
        QList<QuickMenuItem> menu;
    } cases[] = {
        {{u"; a comment"_s, u"   ;indented comment"_s, u""_s, u"    "_s, u"\t"_s}, {}},
        {{u"-"_s}, {separator()}},
        {{u"----------"_s, u"-~x"_s}, {separator(), separator()}},
        // a dash after blanks is no separator: the entry is kept as it stands
        {{u" -"_s}, {entry(u" -"_s, 0)}},
        {{u"; c"_s, u"plain"_s, u""_s, u"Caption~target"_s}, {entry(u"plain"_s, 1), entry(u"Caption"_s, 3)}},
        {{u"  padded  "_s}, {entry(u"  padded  "_s, 0)}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(QuickMenuLayout(c.lines), c.menu) << c.lines.join(u'|').toStdString();
}

TEST(QuickMenus, layout_entriesOfOneGroupShareOneSubmenu)
{
    EXPECT_EQ(QuickMenuLayout({u"Work~Mail~mailto:a@b.c"_s, u"Work~Web~www.example.org"_s}),
              (QList<QuickMenuItem>{group(u"Work"_s, {entry(u"Mail"_s, 0), entry(u"Web"_s, 1)})}));
    // another group, or an item between two entries of a group, starts a new submenu
    EXPECT_EQ(QuickMenuLayout({u"Work~Mail~m"_s, u"Home~Shop~s"_s, u"Work~Web~w"_s, u"Other"_s, u"Work~Wiki~k"_s,
                               u"Work~Chat~x~y"_s}),
              (QList<QuickMenuItem>{group(u"Work"_s, {entry(u"Mail"_s, 0)}), group(u"Home"_s, {entry(u"Shop"_s, 1)}),
                                    group(u"Work"_s, {entry(u"Web"_s, 2)}), entry(u"Other"_s, 3),
                                    group(u"Work"_s, {entry(u"Wiki"_s, 4), entry(u"Chat"_s, 5)})}));
}

TEST(QuickMenus, target_isTheTextAfterTheLastTilde)
{
    EXPECT_EQ(QuickMenuTarget(u"www.example.org"_s), u"www.example.org"_s);
    EXPECT_EQ(QuickMenuTarget(u"Site~www.example.org"_s), u"www.example.org"_s);
    EXPECT_EQ(QuickMenuTarget(u"G~C~x~file:a b"_s), u"file:a b"_s);
    EXPECT_EQ(QuickMenuTarget(u"Empty~"_s), QString());
}

TEST(QuickMenus, keptLines_dropOnlyEntriesWithoutCaption)
{
    const QStringList lines{u"; comment"_s, u"\\\\home\u00A6apple"_s, u"Shop~\\\\home\u00A6milk"_s, u" - "_s,
                            u""_s, u"red;green"_s, u"-x"_s};
    bool removed = false;
    EXPECT_EQ(KeptQuickMenuLines(lines, &removed),
              (QStringList{u"; comment"_s, u"Shop~\\\\home\u00A6milk"_s, u" - "_s, u""_s, u"red;green"_s}));
    EXPECT_TRUE(removed);
    EXPECT_EQ(KeptQuickMenuLines({u"A~b"_s, u"-"_s}, &removed), (QStringList{u"A~b"_s, u"-"_s}));
    EXPECT_FALSE(removed);
}

TEST(QuickMenus, combineQuickFilter_narrowsAndWidensAgain)
{
    struct Case {
        QString filterText, terms, result;
    } cases[] = {
        {u"blue"_s, u"red\u00A6green"_s, u"blue\u00A6red\u00A6green"_s},
        {u"blue \u00A6 red \u00A6 green"_s, u"red\u00A6green"_s, u"blue"_s},
        // the terms are found in the middle and without regard to case
        {u"red \u00A6 green \u00A6 blue"_s, u"Green"_s, u"red\u00A6blue"_s},
        // a term that only begins like one of the filter's is another term
        {u"reddish \u00A6 blue"_s, u"red"_s, u"reddish\u00A6blue\u00A6red"_s},
        {u"red apple"_s, u"pear"_s, u"red apple\u00A6pear"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CombineQuickFilter(c.filterText, c.terms, kDelim), c.result) << c.filterText.toStdString();
}

TEST(QuickMenus, typomatArguments_theTargetAsOneQuotedText)
{
    struct Case {
        QString target;
        QStringList arguments;
    } cases[] = {
        {u"Hello world~"_s, {u"--"_s, u"Hello world~"_s}},
        {u"abc{ENTER}\" \"Key Recorder"_s, {u"--"_s, u"abc{ENTER}"_s, u"Key Recorder"_s}},
        {u"x\" \"0\" \"editor.exe"_s, {u"--"_s, u"x"_s, u"0"_s, u"editor.exe"_s}},
        // keys that start with "-" are keys, not options of typomat
        {u"-5{ENTER}"_s, {u"--"_s, u"-5{ENTER}"_s}},
        // shell characters are just characters of the key string
        {u"$(touch x); `id` | rm -rf ~"_s, {u"--"_s, u"$(touch x); `id` | rm -rf ~"_s}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TypomatArguments(c.target), c.arguments) << c.target.toStdString();
}
