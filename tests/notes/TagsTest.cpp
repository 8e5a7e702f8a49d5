// Tags in the text of notes and the tags list file.
#include "notes/Tags.h"
#include "store/StackFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace folivo;
using namespace folivo::test;

namespace {

// AddTag and RemoveTag edit the text of a note in place, and TagsOfNote reads the same area back.
// The area begins at the first tag character with a blank before it, and a name in it counts as a
// tag once another tag character closes it. The rows of the tags list are a separate matter: each
// is stored as name, line break, comment, and goes through LoadTagsFile, FormatTagLines and
// ParseTagLines. The tag character is an argument of the functions that look into notes, so most
// tests pass the bar and one passes another sign.
const QString kBar = QStringLiteral("|");
const QString kDel = QString(QChar(0x7F));

// A tilde in a test text becomes the line break U+007F, so no test text can hold a real tilde.
QString s(const char *text) { return QString::fromUtf8(text).replace(u'~', QChar(0x7F)); }

// A row holds the call, the text it must leave and the value it must return. Where changed is
// false, expected repeats note, so a refused call must not touch a single character.
struct TagCase {
    const char *note; // '~' stands for a line break
    const char *name;
    bool add;
    const char *expected;
    bool changed;
};

// The test library prints a failing parameter with this operator; without it the message would
// show the raw bytes of the struct. It has to stand in the namespace of TagCase to be found.
std::ostream &operator<<(std::ostream &out, const TagCase &c)
{
    return out << (c.add ? "add '" : "remove '") << c.name << "' to '" << c.note << "'";
}

class TagEdit : public ::testing::TestWithParam<TagCase> {};

} // namespace

TEST_P(TagEdit, changesOnlyTheOneToken)
{
    const TagCase &c = GetParam();
    QString note = s(c.note);
    // AddTag puts the name and one tag character right behind the first tag character of the area.
    // RemoveTag takes out the name with the tag character that closes it.
    const bool changed = c.add ? AddTag(note, s(c.name), kBar) : RemoveTag(note, s(c.name), kBar);
    EXPECT_EQ(note, s(c.expected));
    EXPECT_EQ(changed, c.changed);
}

// Adding needs just the opening bar: "A |" becomes "A |beta|", and "A ||x" becomes "A |beta||x".
// Removing needs the closing one as well, so the open "alpha" in "A |alpha" is not found. A name
// is compared as text up to its closing bar, which is why "a|b" leaves "|a|b|c|" in one piece
// although it reads like two tags. The empty name in "A |x||y|" doesn't hide the "y" behind it.
INSTANTIATE_TEST_SUITE_P(
    Cases, TagEdit,
    ::testing::Values(
        TagCase{"Note |alpha|~", "beta", true, "Note |beta|alpha|~", true},
        TagCase{"Note |beta|alpha|~", "alpha", false, "Note |beta|~", true},
        TagCase{"Note |beta|~", "beta", false, "Note |~", true},
        // the first occurrence only
        TagCase{"A |x|y|x|", "x", false, "A |y|x|", true},
        // the area begins at the first blank + tag character, even in a later line
        TagCase{"Title~text |a|~", "b", true, "Title~text |b|a|~", true},
        TagCase{"A |a| and b |c|", "d", true, "A |d|a| and b |c|", true},
        // no blank before the tag character: no tag area, nothing happens
        TagCase{"Title|a|", "b", true, "Title|a|", false},
        TagCase{"Title|a|", "a", false, "Title|a|", false},
        TagCase{"Title~|a|~", "a", false, "Title~|a|~", false},
        // already there / not there
        TagCase{"A |a|b|", "b", true, "A |a|b|", false},
        TagCase{"A |a|b|", "c", false, "A |a|b|", false},
        // unbalanced areas keep every character
        TagCase{"A |alpha", "beta", true, "A |beta|alpha", true},
        TagCase{"A |alpha", "alpha", false, "A |alpha", false},
        TagCase{"A |", "beta", true, "A |beta|", true},
        TagCase{"A ||x", "beta", true, "A |beta||x", true},
        TagCase{"A |x||y|", "y", false, "A |x||", true},
        // a name holding the tag character is one token like any other
        TagCase{"A |c|", "a|b", true, "A |a|b|c|", true},
        TagCase{"A |a|b|c|", "a|b", false, "A |c|", true},
        // the alarm tag
        TagCase{"A |x|", "**", true, "A |**|x|", true},
        TagCase{"A |**|x|", "**", false, "A |x|", true}));

TEST(Tags, addThenRemove_givesBackTheNote)
{
    // Removing takes exactly the characters that adding put in, so open and doubled areas come
    // back unharmed too. The texts must not hold "new" already, or AddTag would return false.
    for (const char *text : {"A |alpha|~", "A |", "A |x||y", "A |x| b |y|~~", "A |a|b"}) {
        const QString before = s(text);
        QString note = before;
        ASSERT_TRUE(AddTag(note, QStringLiteral("new"), kBar)) << text;
        ASSERT_TRUE(RemoveTag(note, QStringLiteral("new"), kBar)) << text;
        EXPECT_EQ(note, before) << text;
    }
}

TEST(Tags, otherTagCharacter)
{
    // With '#' as the tag character the bars are ordinary text and stay where they are.
    QString note = QStringLiteral("A #x# |y|");
    EXPECT_TRUE(AddTag(note, QStringLiteral("z"), QStringLiteral("#")));
    EXPECT_EQ(note, QStringLiteral("A #z#x# |y|"));
}

TEST(Tags, tagsOfNote_scanTheAreaOnly)
{
    // Names come back in lower case, and "gamma" is missing because no bar closes it.
    EXPECT_EQ(TagsOfNote(s("T |Alpha|beta|gamma"), kBar), (QStringList{QStringLiteral("alpha"), QStringLiteral("beta")}));
    // The empty name is skipped, but a piece starting with a blank ends the area, so "c" is not
    // reached. The next two checks show the same for a line break and a tab.
    EXPECT_EQ(TagsOfNote(s("T |a||b| |c|"), kBar), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(TagsOfNote(s("T |a|~|d|"), kBar), (QStringList{QStringLiteral("a")}));
    EXPECT_EQ(TagsOfNote(s("T |a|\tx|"), kBar), (QStringList{QStringLiteral("a")}));
    // The first bar has no blank before it, so the area starts behind the "z".
    EXPECT_EQ(TagsOfNote(s("x|y| z |**|0|"), kBar), (QStringList{QStringLiteral("**"), QStringLiteral("0")}));
    EXPECT_EQ(TagsOfNote(s("no area|x|"), kBar), QStringList());
    EXPECT_EQ(TagsOfNote(s("T |"), kBar), QStringList());
}

TEST(Tags, headlinesAndFind)
{
    const QList<TagRow> rows = DefaultTagRows(QStringLiteral("**"));
    EXPECT_TRUE(IsHeadlineName(rows.at(3).name, QStringLiteral("-")));
    EXPECT_FALSE(IsHeadlineName(rows.at(1).name, QStringLiteral("-")));
    // Any text starts with an empty text, so an empty headline sign has to be ruled out or each
    // row would be a headline.
    EXPECT_FALSE(IsHeadlineName(QStringLiteral("-x"), QString()));
    // The search ignores case but wants the whole name: "TAG" finds the row "tag", while "ta"
    // finds nothing.
    EXPECT_EQ(FindTagRow(rows, QStringLiteral("TAG")), 7);
    EXPECT_EQ(FindTagRow(rows, QStringLiteral("**")), 0);
    EXPECT_EQ(FindTagRow(rows, QStringLiteral("ta")), -1);
}

TEST(TagsFile, missingFile_givesDefaultRowsMarkedChanged)
{
    TempFolder folder;
    QList<TagRow> rows;
    bool changed = false;
    // A missing file is no failure. The rows are filled with defaults, and changed tells the
    // caller that they are not on disk.
    ASSERT_TRUE(LoadTagsFile(folder.file(QStringLiteral("Tags.fvl")), QStringLiteral("**"), rows, &changed));
    EXPECT_TRUE(changed);
    ASSERT_EQ(rows.size(), 8);
    EXPECT_EQ(rows.at(0), (TagRow{QStringLiteral("**"), QStringLiteral("Alarm (Tickler)")}));
    EXPECT_EQ(rows.at(2), (TagRow{QStringLiteral("0"), QStringLiteral("temp. tag (OR)")}));
    EXPECT_EQ(rows.at(6), (TagRow{QStringLiteral("--------"), QStringLiteral("Headline")}));
    EXPECT_EQ(rows.at(7), (TagRow{QStringLiteral("tag"), QStringLiteral("Comment")}));
}

TEST(TagsFile, readsNameAndTrimmedComment_appendsAlarmRow)
{
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("Tags.fvl"));
    // The first line break splits name and comment, and later ones belong to the comment, as in
    // "a~b~c". The empty item gives no row.
    writeBytes(path, stackBytes({s("work~  My job  "), s(" x ~"), QStringLiteral("plain"), QString(),
                                 s("a~b~c")}));
    QList<TagRow> rows;
    // Starts as true so that the check below proves the loader writes false. The alarm row it
    // appends doesn't count as a change.
    bool changed = true;
    ASSERT_TRUE(LoadTagsFile(path, QStringLiteral("!!"), rows, &changed));
    EXPECT_FALSE(changed);
    const QList<TagRow> expected{{QStringLiteral("work"), QStringLiteral("My job")},
                                 {QStringLiteral(" x "), QString()},
                                 {QStringLiteral("plain"), QString()},
                                 {QStringLiteral("a"), s("b~c")},
                                 {QStringLiteral("!!"), QStringLiteral("Alarm (Tickler)")}};
    EXPECT_EQ(rows, expected);

    // the alarm row is not added twice; the name compares exactly
    writeBytes(path, stackBytes({s("**~mine")}));
    // The rows of the former load are still in the list and must be replaced, not added to.
    ASSERT_TRUE(LoadTagsFile(path, QStringLiteral("**"), rows, &changed));
    EXPECT_EQ(rows, (QList<TagRow>{{QStringLiteral("**"), QStringLiteral("mine")}}));
}

TEST(TagsFile, writtenTrimmed_andReadBack)
{
    const QList<TagRow> rows{{QStringLiteral(" work "), QStringLiteral("  job ")}, {QStringLiteral("--"), QString()}};
    // Writing trims the name as well, which reading doesn't do: " x " kept its blanks above. The
    // line break is written even if the comment is empty.
    EXPECT_EQ(FormatTagLines(rows), (QStringList{s("work~job"), s("--~")}));
    EXPECT_EQ(ParseTagLines(FormatTagLines(rows)),
              (QList<TagRow>{{QStringLiteral("work"), QStringLiteral("job")}, {QStringLiteral("--"), QString()}}));
}
