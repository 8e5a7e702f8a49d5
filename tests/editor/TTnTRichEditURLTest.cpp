// The link-reporting editor: link texts are recognised as they are typed and a
// left click on one reports exactly that link's text.
#include "editor/ui/TTnTRichEditURL.h"

#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <gtest/gtest.h>

using namespace folivo;
using namespace Qt::StringLiterals;

namespace {

class LinkEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        edit.resize(600, 200);
        edit.setLineWrapMode(QPlainTextEdit::NoWrap);
        edit.show();
        QApplication::processEvents();
    }
    // The viewport point over the character at position pos of the text.
    QPoint pointAt(int pos)
    {
        QTextCursor c(edit.document());
        c.setPosition(pos);
        const QRect left = edit.cursorRect(c);
        c.setPosition(pos + 1);
        const QRect right = edit.cursorRect(c);
        return QPoint((left.x() + right.x()) / 2, left.center().y());
    }
    // Clicks on the character at position pos.
    void clickAt(int pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(edit.viewport(), button, modifiers, pointAt(pos));
    }
    TTnTRichEditURL edit;
};

} // namespace

TEST_F(LinkEditTest, clickOnLink_reportsThatLinkWithModifiersAndSelectsIt)
{
    const QString text = u"first www.one.org then \\\\Home\u00A6apple\u00A6pear and file:%data%x.txt end"_s;
    edit.setPlainText(text);
    QSignalSpy spy(&edit, &TTnTRichEditURL::linkClicked);

    const int search = int(text.indexOf(u"\\\\Home"_s));
    clickAt(search + 8, Qt::ControlModifier);
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), u"\\\\Home\u00A6apple\u00A6pear"_s);
    EXPECT_EQ(spy.at(0).at(1).value<Qt::KeyboardModifiers>(), Qt::ControlModifier);
    EXPECT_EQ(edit.textCursor().selectedText(), u"\\\\Home\u00A6apple\u00A6pear"_s);

    // the first and the last character of another link, twice
    const int file = int(text.indexOf(u"file:"_s));
    clickAt(file);
    clickAt(file + int(QStringLiteral("file:%data%x.txt").size()) - 1);
    ASSERT_EQ(spy.size(), 3);
    EXPECT_EQ(spy.at(1).at(0).toString(), u"file:%data%x.txt"_s);
    EXPECT_EQ(spy.at(2).at(0).toString(), u"file:%data%x.txt"_s);
}

TEST_F(LinkEditTest, plainTextRightButtonAndBlank_reportNothing)
{
    const QString text = u"plain words www.one.org  tail"_s;
    edit.setPlainText(text);
    QSignalSpy spy(&edit, &TTnTRichEditURL::linkClicked);
    clickAt(2);
    clickAt(int(text.indexOf(u"www"_s)) + 3, Qt::NoModifier, Qt::RightButton);
    clickAt(int(text.indexOf(u"  tail"_s)) + 1);
    EXPECT_EQ(spy.size(), 0);
}

TEST_F(LinkEditTest, typedLink_isShownAsLink_readOnlyStillReports)
{
    edit.setFocus();
    QTest::keyClicks(&edit, u"see mailto:me@x.org now"_s);
    const QTextBlock block = edit.document()->firstBlock();
    bool underlined = false;
    for (const QTextLayout::FormatRange &r : block.layout()->formats()) {
        if (r.start == 4 && r.length == 15 && r.format.fontUnderline())
            underlined = true;
    }
    EXPECT_TRUE(underlined);

    edit.setReadOnly(true);
    QSignalSpy spy(&edit, &TTnTRichEditURL::linkClicked);
    clickAt(10);
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), u"mailto:me@x.org"_s);
}

TEST_F(LinkEditTest, text_keepsNoBreakSpacesAndLoneSurrogates)
{
    const QString odd = u"a\u00A0b"_s + QChar(0xD800) + u"c\nd"_s;
    edit.setPlainText(odd);
    EXPECT_EQ(edit.text(), odd);
}

namespace {

// Whether the block shows a link (underlined) from start over length characters.
bool showsLink(const QTextBlock &block, int start, int length)
{
    for (const QTextLayout::FormatRange &r : block.layout()->formats()) {
        if (r.start == start && r.length == length && r.format.fontUnderline())
            return true;
    }
    return false;
}

// A text of n lines, each "line <i> see www.x<i>.org".
QString linkLines(int n)
{
    QStringList lines;
    for (int i = 0; i < n; ++i)
        lines << u"line %1 see www.x%1.org"_s.arg(i);
    return lines.join(u'\n');
}

} // namespace

// A text of many lines is formatted as its lines come into view: the lines in
// view and, after scrolling, those at the end show their links.
TEST_F(LinkEditTest, longText_linesInViewAndScrolledToShowTheirLinks)
{
    const int n = 20000;
    edit.setText(linkLines(n));
    EXPECT_TRUE(QTest::qWaitFor([&] { return showsLink(edit.document()->firstBlock(), 11, 10); }, 60000));

    edit.moveCursor(QTextCursor::End);
    const QTextBlock last = edit.document()->lastBlock();
    const QString text = last.text();
    const int at = int(text.indexOf(u"www."_s));
    EXPECT_TRUE(QTest::qWaitFor([&] { return showsLink(last, at, int(text.size()) - at); }, 60000));

    // an edit of the many lines (all replaced) formats the lines in view again
    QTextCursor all(edit.document());
    all.select(QTextCursor::Document);
    all.insertText(linkLines(n).replace(u"see www."_s, u"see http://"_s));
    edit.moveCursor(QTextCursor::Start);
    EXPECT_TRUE(QTest::qWaitFor([&] { return showsLink(edit.document()->firstBlock(), 11, 13); }, 60000));
}

// A short text is formatted at once, also where nothing is painted.
TEST_F(LinkEditTest, shortText_formattedAtOnce)
{
    edit.hide();
    edit.setText(linkLines(50));
    EXPECT_TRUE(showsLink(edit.document()->findBlockByNumber(49), 12, 11));
}

// An edit that makes a very long line makes the editor wrap anywhere, and the
// text stays whole.
TEST_F(LinkEditTest, replaceMakingVeryLongLine_wrapsAnywhere_textWhole)
{
    edit.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit.setText(u"short\nlines"_s);
    ASSERT_NE(edit.wordWrapMode(), QTextOption::WrapAnywhere);
    const QString longLine = QString(30000, u'x');
    edit.prepareReplace(5, 6, longLine);
    EXPECT_EQ(edit.wordWrapMode(), QTextOption::WrapAnywhere);
    QTextCursor c(edit.document());
    c.setPosition(5);
    c.setPosition(6, QTextCursor::KeepAnchor);
    c.insertText(longLine);
    EXPECT_EQ(edit.text(), u"short"_s + longLine + u"lines"_s);

    // short replacements keep word wrap
    edit.setText(u"a\nb"_s);
    edit.prepareReplace(1, 2, u" "_s);
    EXPECT_EQ(edit.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}
