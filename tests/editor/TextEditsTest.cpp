// The editor's text commands as text edits: case cycle, line commands, join,
// sort, sum, URL encoding, the field mark and the search link to a note; and the
// exact decimals the sums count with.
#include "editor/Decimal.h"
#include "editor/TextEdits.h"

#include <gtest/gtest.h>

using namespace folivo;
using namespace Qt::StringLiterals;

namespace {

// The tests pass literal strings to free functions and compare the results. Commands that act at a
// caret or selection return an optional edit: a range to replace, the new text and the selection
// afterwards, with no value when there is nothing to do. `applied` splices such an edit into the
// text, so that a test can compare whole texts rather than ranges. The other functions return
// finished strings or numbers. No state passes from one test to the next.
const QString kDel = QString(QChar(0x7F));

// The text after the edit.
QString applied(const QString &text, const TextEdit &edit)
{
    // `edit.from` and `edit.to` count in the old text and `to` is exclusive, so `to` at the text's
    // end leaves no tail. The caret and anchor count in the new text.
    return text.left(edit.from) + edit.text + text.mid(edit.to);
}

} // namespace

TEST(TextEdits, caseCycle_lowerUpperCapitalisedLower)
{
    // Lower case goes to upper, upper to capitalised, capitalised to lower. A hyphen, blank, tab
    // or line feed starts a new word. Digits have no say in which case is found: "12 ab" counts as
    // lower and becomes "12 AB".
    struct Case {
        QString in, out;
    } cases[] = {
        {u"hello world"_s, u"HELLO WORLD"_s},
        {u"HELLO WORLD"_s, u"Hello World"_s},
        {u"Hello World"_s, u"hello world"_s},
        {u"AB-CD EF"_s, u"Ab-Cd Ef"_s},
        {u"AB\tCD\nEF"_s, u"Ab\tCd\nEf"_s},
        {u"AB\rCD"_s, u"Ab\rcd"_s}, // a carriage return separates no words
        {u"ÄRGER über"_s, u"Ärger Über"_s},
        {u"straße"_s, u"STRAßE"_s}, // the length stays, so the same range is selected again
        {u"12 ab"_s, u"12 AB"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CycledCase(c.in), c.out) << c.in.toStdString();
}

TEST(TextEdits, caseOfOneCharacter_togglesAndWalksOn)
{
    const QString text = u"aB1"_s;
    // Without a selection the character at the caret is replaced and the caret steps past it, so
    // repeating the command works through the text. A digit yields an edit with unchanged text,
    // because the step must still happen.
    EXPECT_EQ(UpperLowerCase(text, 0, 0), (TextEdit{0, 1, u"A"_s, 1, 1}));
    EXPECT_EQ(UpperLowerCase(text, 1, 1), (TextEdit{1, 2, u"b"_s, 2, 2}));
    EXPECT_EQ(UpperLowerCase(text, 2, 2), (TextEdit{2, 3, u"1"_s, 3, 3}));
    EXPECT_EQ(UpperLowerCase(text, 1, 2), (TextEdit{1, 2, u"b"_s, 2, 2})); // one selected character
    EXPECT_FALSE(UpperLowerCase(text, 3, 3)); // at the end of the text
    // From two characters on, the selection goes through the case cycle instead. Mixed "aB1" is
    // neither all upper nor capitalised, so it becomes upper case.
    const std::optional<TextEdit> whole = UpperLowerCase(text, 0, 3);
    ASSERT_TRUE(whole);
    EXPECT_EQ(*whole, (TextEdit{0, 3, u"AB1"_s, 0, 3})); // stays selected
}

TEST(TextEdits, lineCommands)
{
    const QString text = u"one\ntwo\nthree"_s;
    struct Case {
        const char *name;
        std::optional<TextEdit> (*command)(QStringView, qsizetype);
        qsizetype caret;
        // Since empty stands for no edit, the table cannot hold a case whose result really is an
        // empty text. Deleting the only line is therefore checked after the loop.
        QString after; // empty: nothing happens
        // Moving and duplicating keep the column, while deleting goes to a line start. "duplicate
        // last": caret 13 is column 5 of the line starting at 8; its copy starts at 14, giving 19.
        // "delete last" also removes the break before the line and lands on 4, the start of "two".
        qsizetype caretAfter;
    } cases[] = {
        {"delete middle", DeleteLine, 5, u"one\nthree"_s, 4},
        {"delete first", DeleteLine, 0, u"two\nthree"_s, 0},
        {"delete last", DeleteLine, 10, u"one\ntwo"_s, 4},
        {"duplicate", DuplicateLine, 6, u"one\ntwo\ntwo\nthree"_s, 10},
        {"duplicate last", DuplicateLine, 13, u"one\ntwo\nthree\nthree"_s, 19},
        {"up", LineUp, 6, u"two\none\nthree"_s, 2},
        {"up last", LineUp, 12, u"one\nthree\ntwo"_s, 8},
        {"up first", LineUp, 2, QString(), 0},
        {"down", LineDown, 1, u"two\none\nthree"_s, 5},
        {"down middle", LineDown, 7, u"one\nthree\ntwo"_s, 13},
        {"down last", LineDown, 9, QString(), 0},
    };
    for (const Case &c : cases) {
        const std::optional<TextEdit> edit = c.command(text, c.caret);
        if (c.after.isEmpty()) {
            EXPECT_FALSE(edit) << c.name;
            continue;
        }
        ASSERT_TRUE(edit) << c.name;
        EXPECT_EQ(applied(text, *edit), c.after) << c.name;
        EXPECT_EQ(edit->caret, c.caretAfter) << c.name;
        EXPECT_EQ(edit->anchor, edit->caret) << c.name;
    }
    // A single line can be deleted, leaving an empty text, but in an already empty text there is
    // no edit at all.
    ASSERT_TRUE(DeleteLine(u"only"_s, 2));
    EXPECT_EQ(applied(u"only"_s, *DeleteLine(u"only"_s, 2)), QString());
    EXPECT_FALSE(DeleteLine(QString(), 0));
}

TEST(TextEdits, join)
{
    // A break turns into a blank unless a blank already stands beside it; blanks on both sides
    // shrink to one. Two breaks in a row give two blanks, as the last of these cases shows.
    EXPECT_EQ(JoinedLines(u"a\n b \nc"_s), u"a b c"_s);
    EXPECT_EQ(JoinedLines(u"a\n  b"_s), u"a  b"_s); // of two blanks one stays
    EXPECT_EQ(JoinedLines(u"a\n\nb"_s), u"a  b"_s);

    const QString text = u"abc \n def\nghi"_s;
    const std::optional<TextEdit> atCaret = JoinAtCaret(text, 1);
    ASSERT_TRUE(atCaret);
    EXPECT_EQ(applied(text, *atCaret), u"abc def\nghi"_s);
    // The caret stands before the replaced range, so it keeps its position.
    EXPECT_EQ(atCaret->caret, 1);
    EXPECT_EQ(applied(u"a\nb"_s, *JoinAtCaret(u"a\nb"_s, 0)), u"a b"_s);
    EXPECT_FALSE(JoinAtCaret(text, 11)); // the last line
}

TEST(TextEdits, sortLines_lineOrderAndTheFinalBreakStays)
{
    // Runs of digits compare by value and case is ignored: 9 comes before 10, although the
    // character "1" sorts before "9".
    EXPECT_EQ(SortedLines(u"Item 10\nitem 9\nItem 9b"_s, true), u"item 9\nItem 9b\nItem 10"_s);
    // The final break is not taken as an empty fourth line, which would otherwise sort to the top.
    EXPECT_EQ(SortedLines(u"b\na\nc\n"_s, true), u"a\nb\nc\n"_s);
    EXPECT_EQ(SortedLines(u"b\na\nc"_s, false), u"c\nb\na"_s);
    EXPECT_EQ(SortedLines(u"x\nx\nX"_s, true), u"x\nx\nX"_s); // equal lines all stay, in their order
}

TEST(TextEdits, sumOfLinesAbove)
{
    struct Case {
        QString text;
        // Counting starts above the caret's line, so "Total:" is left out in the first case. In
        // the second, the caret is on the empty line after it, "Total:" is the first line looked
        // at, and the count ends at 0.
        qsizetype caret; // -1: the end of the text
        int lines;
        QString sum;
    } cases[] = {
        {u"Rent 12.50\nFood 7.125\nTotal:"_s, -1, 2, u"19.625"_s},
        {u"Rent 12.50\nFood 7.125\nTotal:\n"_s, -1, 0, QString()}, // the line above has no number
        {u"0.1\n0.2\n"_s, -1, 2, u"0.3"_s},
        {u"1.10\n2\n"_s, -1, 2, u"3.10"_s}, // the decimals of the most precise number
        {u"a 5\nb -7.5\n"_s, -1, 2, u"-2.5"_s},
        {u"title\n3\n4\n"_s, -1, 2, u"7"_s}, // up to the first line without a number
        {u"3\n4\n"_s, 0, 0, QString()}, // nothing above the first line
        {u"from 10-12\n1.2.3\n-\n5\n"_s, -1, 4, u"5.000"_s}, // no number as a whole adds nothing
        {u"x\n"_s + QString(400, u'9') + u"\n1\n"_s, -1, 2, u"1"_s + QString(400, u'0')},
        {u"9999999999999999999.99\n0.01\n"_s, -1, 2, u"10000000000000000000.00"_s},
    };
    for (const Case &c : cases) {
        // An `edit` is not returned here, just the number of lines used and the sum as text, which
        // is empty when no line counted. The long cases carry through 400 digits and past the
        // range of 64-bit integers, where a floating-point sum would lose digits.
        const LineSum sum = SumOfLinesAbove(c.text, c.caret < 0 ? c.text.size() : c.caret, u".");
        EXPECT_EQ(sum.lines, c.lines) << c.text.left(40).toStdString();
        EXPECT_EQ(sum.text, c.sum) << c.text.left(40).toStdString();
    }
    // The last argument sets the decimal sign of the result. The points in the text are still read
    // as decimal signs. Caret 12 is the end of this text.
    EXPECT_EQ(SumOfLinesAbove(u"12.50\n7.125\n"_s, 12, u",").text, u"19,625"_s);
}

TEST(TextEdits, urlEncoding)
{
    // Characters outside ASCII are written as their UTF-8 bytes in upper-case hex, so "ü" takes
    // two escapes and "€" three. The signs & = / pass through, so an address with parameters keeps
    // its structure.
    EXPECT_EQ(UrlEncoded(u"über 1"_s), u"%C3%BCber+1"_s);
    EXPECT_EQ(UrlEncoded(u"it's"_s), u"it%27s"_s);
    EXPECT_EQ(UrlEncoded(u" "_s), u"+"_s);
    EXPECT_EQ(UrlEncoded(u"a&b=c/d\u007F"_s), u"a&b=c/d%7F"_s);
    EXPECT_EQ(UrlEncoded(u"€"_s), u"%E2%82%AC"_s);
}

TEST(TextEdits, fieldMark_foundFromThePositionIgnoringCase)
{
    const QString text = u"Name_ Street         _ x"_s; // marks at 4 and 21
    // The start position itself is included in the search, and there is no wrap to the beginning:
    // from 22, one past the last mark, the result is -1. An empty mark is not found anywhere,
    // although a plain search would match it at once.
    EXPECT_EQ(FindFieldMark(text, u"_", 0), 4);
    EXPECT_EQ(FindFieldMark(text, u"_", 5), 21);
    EXPECT_EQ(FindFieldMark(text, u"_", 22), -1);
    EXPECT_EQ(FindFieldMark(u"ab<X>cd<x>"_s, u"<x>", 1), 2);
    EXPECT_EQ(FindFieldMark(text, QStringView(), 0), -1);
}

TEST(TextEdits, noteLinks)
{
    const NoteLinkMarks marks; // the default marks
    const QString a6 = QString(QChar(0xA6));
    const QString b0 = QString(QChar(0xB0));
    const QString note = u"+Meeting with the design team <K12] about the offer"_s + kDel + u"body"_s + kDel;
    // With the flag set, the link uses the identifier K12 and follows the start of the title, cut
    // back to a whole word and without the leading "+". "Work" is lowered to "work", while "Ärger"
    // in the table keeps its capital.
    EXPECT_EQ(NoteLink(note, u"Work"_s, marks, true), u"Meeting with the design \\\\work"_s + a6 + u"K12"_s);
    // Without the flag the title itself becomes the link text, with each blank written as a degree
    // sign. It ends after a whole word, so "offer" is dropped; a title without blanks is cut at 50
    // characters.
    EXPECT_EQ(NoteLink(note, u"Work"_s, marks, false),
              u"\\\\work"_s + a6 + u"Meeting°with°the°design°team°<K12]°about°the"_s);

    struct Case {
        const char *name;
        QString note;
        bool hyperlink;
        QString link; // empty: "No link can be created !"
    } cases[] = {
        {"no identifier is a title link", u"Plain title here"_s + kDel, true,
         u"\\\\Ärger"_s + a6 + u"Plain°title°here"_s},
        {"80 characters without a blank", QString(80, u'x') + kDel, false, u"\\\\Ärger"_s + a6 + QString(50, u'x')},
        {"too short", u"ab"_s + kDel, false, QString()},
        {"too short with a blank", u"ab cdefghij"_s + kDel, false, u"\\\\Ärger"_s + a6 + u"ab°cdefghij"_s},
        {"identifier too short, second mark", u"Call <ab] about *Q4711 now"_s + kDel, true,
         u"Call <ab] about *Q4711 \\\\Ärger"_s + a6 + u"Q4711"_s},
        {"identifier in the body", u"Offer"_s + kDel + u"see <AB-77)"_s + kDel, true,
         u"Offer \\\\Ärger"_s + a6 + u"AB-77"_s},
        {"title up to a tab", u"Short\tand the rest"_s + kDel, false, u"\\\\Ärger"_s + a6 + u"Short"_s},
        {"empty note", QString(), false, QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NoteLink(c.note, u"Ärger"_s, marks, c.hyperlink), c.link) << c.name;
    // An identifier needs no closing mark, but it is cut at 25 characters, here out of 29 digits.
    EXPECT_EQ(NoteIdentifier(u"x <12345678901234567890123456789"_s, marks), u"1234567890123456789012345"_s);
    (void)b0;
}

TEST(Decimal, exactSumsAndText)
{
    // The parse result is dereferenced unchecked, so this helper may be given well-formed numbers
    // only. Malformed ones go to `parse` directly at the end of the test.
    const auto d = [](const char16_t *text) { return *Decimal::parse(QStringView(text)); };
    EXPECT_EQ((d(u"0.1") + d(u"0.2")).toText(2), u"0.30"_s);
    EXPECT_EQ((d(u"12.50") + d(u"7.125")).toText(3), u"19.625"_s);
    EXPECT_EQ((d(u"1") - d(u"3.5")).toText(2), u"-2.50"_s);
    EXPECT_EQ((d(u"1.5") * d(u"-1.5")).toText(4), u"-2.2500"_s);
    // As a binary double, 1.005 lies slightly below its written value and would round to 1.00.
    // Working on decimal digits gives 1.01.
    EXPECT_EQ(d(u"1.005").toText(2), u"1.01"_s); // half away from zero, as written
    EXPECT_EQ(d(u"-1.005").toText(2), u"-1.01"_s);
    EXPECT_EQ(d(u"-0.001").toText(2), u"0.00"_s); // no sign for a rounded zero
    EXPECT_EQ(d(u"1234567.891").toText(2, u",", u"."), u"1.234.567,89"_s);
    // Rounding happens before grouping: the carry turns 999 into 1000, which then needs a
    // separator.
    EXPECT_EQ(d(u"999.999").toText(2, u".", u","), u"1,000.00"_s);
    EXPECT_EQ(d(u".5").toText(0), u"1"_s);
    EXPECT_EQ(d(u"7.").toPlainText(), u"7"_s);
    EXPECT_EQ(d(u"2.50").toPlainText(), u"2.5"_s);
    EXPECT_EQ(d(u"1").dividedBy(d(u"3"))->toText(2), u"0.33"_s);
    // The quotient must hold enough digits for 30 decimals: 29 sixes and a last digit rounded up
    // to 7.
    EXPECT_EQ(d(u"2").dividedBy(d(u"3"))->toText(30), u"0."_s + QString(29, u'6') + u"7"_s);
    EXPECT_EQ(d(u"10").dividedBy(d(u"0.25"))->toPlainText(), u"40"_s);
    // Division by any form of zero gives no value, so a caller has to test the result before using
    // it.
    EXPECT_FALSE(d(u"1").dividedBy(d(u"0.00")));
    // The whole text must be one number: at least one digit, at most one point, no exponent, no
    // blank, and a minus sign only in front.
    for (const char16_t *bad : {u"", u"-", u".", u"1.2.3", u"1e5", u" 1", u"10-12"})
        EXPECT_FALSE(Decimal::parse(QStringView(bad))) << QString::fromUtf16(bad).toStdString();
}
