// The templates list: which lines are entries, the internal templates, the menu
// captions, the caret rule and the entry made from a selection.
#include "editor/Templates.h"

#include <gtest/gtest.h>

using namespace folivo;
using namespace Qt::StringLiterals;

namespace {
const QString kDel = QString(QChar(0x7F));
}

// A comment is a line whose first character after blanks and tabs is ";". A kDel in front counts
// as text, so that line is an entry, and a ";" further in has no effect.
TEST(TemplatesTest, commentAndEmptyLinesAreNoEntries_othersStayUntrimmed)
{
    const QStringList lines{u"one~a"_s, u";comment"_s, u" \t; indented comment"_s, QString(), u" \t "_s,
                            kDel + u";not a comment"_s, u"  two ~ b  "_s, u"three;x"_s};
    EXPECT_EQ(TemplateEntries(lines),
              (QStringList{u"one~a"_s, kDel + u";not a comment"_s, u"  two ~ b  "_s, u"three;x"_s}));
}

// Entries are numbered from 1. Numbers outside the list, here 0 and 4, give an empty string, and
// an entry without "~" is returned whole.
TEST(TemplatesTest, internalTemplatesEndAtTheFirstTilde)
{
    const QStringList entries{u"*{{dd.mm.yyyy}} ~-------> (Shift+Ctrl+Q)"_s, u"no remark"_s, u"a~b~c"_s};
    EXPECT_EQ(InternalTemplate(entries, 1), u"*{{dd.mm.yyyy}} "_s);
    EXPECT_EQ(InternalTemplate(entries, 2), u"no remark"_s);
    EXPECT_EQ(InternalTemplate(entries, 3), u"a"_s);
    EXPECT_EQ(InternalTemplate(entries, 4), QString());
    EXPECT_EQ(InternalTemplate(entries, 0), QString());
}

// Later "~" characters belong to the body. Without any "~" the whole entry is the body, so a plain
// text can serve as a template.
TEST(TemplatesTest, bodyIsAllAfterTheFirstTilde)
{
    EXPECT_EQ(TemplateBody(u"&Books~+"_s + kDel + u"o_ ~x"_s), u"+"_s + kDel + u"o_ ~x"_s);
    EXPECT_EQ(TemplateBody(u"Whole"_s + kDel + u"entry"_s), u"Whole"_s + kDel + u"entry"_s);
    EXPECT_EQ(TemplateBody(u"Empty~"_s), QString());
}

// The number in an item is that of the entry, counted from 1 with the internal ones. The caption
// "-" alone makes a separator, even with a body after "~" (entry 9), while an empty caption does
// not (entry 10).
TEST(TemplatesTest, menuItemsFromTheFifthEntryOn)
{
    QStringList entries{u"i1"_s, u"i2"_s, u"i3"_s, u"i4"_s};
    EXPECT_TRUE(TemplateMenuItems(entries).isEmpty());
    entries << u"&Standard~"_s + kDel + u"<N>"_s << u"-"_s << u"First line"_s + kDel + u"second~x"_s
            << u"No break"_s << u"-~ not a separator body"_s << u"~body only"_s;
    const QList<TemplateMenuItem> expected{
        {5, u"&Standard"_s, false}, {6, u"-"_s, true}, {7, u"First line"_s + kDel + u"second"_s, false},
        {8, u"No break"_s, false},  {9, u"-"_s, true}, {10, QString(), false}};
    EXPECT_EQ(TemplateMenuItems(entries), expected);
    // without "~" the caption is the first line
    EXPECT_EQ(TemplateMenuItems({u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"Title"_s + kDel + u"body"_s}).at(0).caption,
              u"Title"_s);
}

// The first line decides: just the bookmark character puts the caret after it, an empty line puts
// it at the start, and anything else leaves it to the field mark.
TEST(TemplatesTest, caretRule)
{
    EXPECT_EQ(TemplateCaretOf(u"+"_s + kDel + u"o_"_s, u"+"_s), TemplateCaret::Offset1);
    EXPECT_EQ(TemplateCaretOf(u"#"_s + kDel + u"o_"_s, u"#"_s), TemplateCaret::Offset1);
    // "+" counts for nothing here, because the bookmark character handed in is "#".
    EXPECT_EQ(TemplateCaretOf(u"+"_s + kDel, u"#"_s), TemplateCaret::FieldMark);
    EXPECT_EQ(TemplateCaretOf(kDel + u"<N>"_s, u"+"_s), TemplateCaret::Offset0);
    EXPECT_EQ(TemplateCaretOf(u"+x"_s, u"+"_s), TemplateCaret::FieldMark);
    EXPECT_EQ(TemplateCaretOf(QString(), u"+"_s), TemplateCaret::FieldMark);
}

TEST(TemplatesTest, selectionBecomesOneEntryWithTheDatePlaceholder)
{
    const QString selected = u"Meeting 16.12.2026"_s + QChar(QChar::ParagraphSeparator) + u"next 16.12.2026\nend"_s;
    EXPECT_EQ(TemplateFromSelection(selected, u"16.12.2026"_s, u"dd.mm.yyyy"_s),
              u"Meeting {{dd.mm.yyyy}}"_s + kDel + u"next {{dd.mm.yyyy}}"_s + kDel + u"end"_s);
    // "\r\n" becomes one kDel, not two, and an empty date text puts in no placeholder.
    EXPECT_EQ(TemplateFromSelection(u"a\r\nb"_s, QString(), u"x"_s), u"a"_s + kDel + u"b"_s);
}
