// The text forms of a note in the editor, the update-date rule, the special
// characters view, find and the recognition of links.
#include "editor/EditorText.h"

#include <gtest/gtest.h>

using namespace folivo;
using namespace Qt::StringLiterals;

namespace {
// U+007F marks each line break in a stored note, and NoteToEditorText turns it back into a
// newline.
const QString kDel = QString(QChar(0x7F));
}

TEST(EditorText, storedForm_trimsTheEndAndEndsWithOneBreak)
{
    EXPECT_EQ(StoredNoteForm(u"abc\ndef"_s), u"abc"_s + kDel + u"def"_s + kDel);
    // Breaks, blanks and tabs at the end all go before the single closing break is added, so four
    // trailing lines shrink to one U+007F.
    EXPECT_EQ(StoredNoteForm(u"abc\n\n \t\n"_s), u"abc"_s + kDel);
    EXPECT_EQ(StoredNoteForm(QString()), kDel);
    EXPECT_EQ(StoredNoteForm(u"\tindented"_s), u"\tindented"_s + kDel); // the start is trimmed before
    EXPECT_EQ(NoteToEditorText(u"a"_s + kDel + u"b"_s + kDel), u"a\nb\n"_s);
}

TEST(EditorText, trimControlEnds_removesBelow21AtBothEnds)
{
    EXPECT_EQ(TrimControlEnds(u"\n\n  \tTitle\nbody \n\n"_s), u"Title\nbody"_s);
    EXPECT_EQ(TrimControlEnds(u"\u00A0x\u00A0"_s), u"\u00A0x\u00A0"_s); // no-break space stays
    EXPECT_EQ(TrimControlEnds(u" \n "_s), QString());
}

TEST(EditorText, specialCharacters_roundTrip)
{
    const QString text = u"a b\tc\nd"_s;
    const QString shown = ShowSpecialCharacters(text);
    // A blank is replaced by U+00B7, but tab and break stay and only gain a mark, after the tab
    // and before the break. Hiding must therefore delete two of the marks and turn the third back
    // into a blank.
    EXPECT_EQ(shown, u"a\u00B7b\t\u00ACc\u00B6\nd"_s);
    EXPECT_EQ(HideSpecialCharacters(shown), text);
}

TEST(EditorText, findInNote_wrapsAroundIgnoringCase)
{
    const QString text = u"Apple pie and apple juice"_s;
    EXPECT_EQ(FindInNote(text, u"apple"_s, 0), 0);
    // Starting at 1 passes over the match at 0; the next one follows the 14 characters of "Apple
    // pie and ".
    EXPECT_EQ(FindInNote(text, u"apple"_s, 1), 14);
    EXPECT_EQ(FindInNote(text, u"apple"_s, 15), 0);
    EXPECT_EQ(FindInNote(text, u"pear"_s, 0), -1);
    EXPECT_EQ(FindInNote(text, QString(), 0), -1);
}

TEST(EditorText, leadingTabs_countsTabsOnly)
{
    EXPECT_EQ(LeadingTabs(u"\t\tx"), 2);
    EXPECT_EQ(LeadingTabs(u"  \tx"), 0);
    EXPECT_EQ(LeadingTabs(u""), 0);
}

TEST(EditorText, findLinks_everyFormWholeAndNothingElse)
{
    const QString line = u"see \\\\Home\u00A6apple\u00A6pear and file:%data%My\u00B0file.txt, "
                         u"mailto:a@b.c www.example.org https://x.y/z?q=1 ftp://h \\\\ plain.text"_s;
    QStringList found;
    for (const LinkSpan &l : FindLinks(line))
        found << line.mid(l.start, l.length);
    // A link runs up to the next blank, so the file link keeps its comma. The lone double
    // backslash has nothing after it and is no link.
    EXPECT_EQ(found, (QStringList{u"\\\\Home\u00A6apple\u00A6pear"_s, u"file:%data%My\u00B0file.txt,"_s,
                                  u"mailto:a@b.c"_s, u"www.example.org"_s, u"https://x.y/z?q=1"_s, u"ftp://h"_s}));
    // A link prefix inside a word does not start a link.
    EXPECT_TRUE(FindLinks(u"xfile:abc nowww.a"_s).isEmpty());
    const QString one = u"go FILE:c"_s;
    // Position 5 lies inside the link that starts at 3 and is 6 long; outside any link the
    // returned length is 0.
    EXPECT_EQ(LinkAt(one, 5), (LinkSpan{3, 6}));
    EXPECT_EQ(LinkAt(one, 1).length, 0);
}
