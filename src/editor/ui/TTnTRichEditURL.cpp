#include "editor/ui/TTnTRichEditURL.h"

#include "editor/EditorText.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QSyntaxHighlighter>
#include <QTextBlock>

namespace folivo {

// Shows the link texts of each line in the link style while the user types.
class LinkHighlighter final : public QSyntaxHighlighter {
public:
    explicit LinkHighlighter(QTextDocument *document) : QSyntaxHighlighter(document)
    {
        m_format.setForeground(QColor(0, 0, 0xCC));
        m_format.setFontUnderline(true);
    }

    LineFormatLayer *layer = nullptr;

protected:
    void highlightBlock(const QString &text) override
    {
        if (layer) {
            m_layerFormats.clear();
            layer->formatLine(currentBlock(), text, m_layerFormats);
            for (const QTextLayout::FormatRange &r : std::as_const(m_layerFormats))
                setFormat(r.start, r.length, r.format);
        }
        for (const LinkSpan &link : FindLinks(text))
            setFormat(int(link.start), int(link.length), m_format);
    }

private:
    QTextCharFormat m_format;
    QList<QTextLayout::FormatRange> m_layerFormats;
};

TTnTRichEditURL::TTnTRichEditURL(QWidget *parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(false);
    setFocusPolicy(Qt::ClickFocus); // not a tab stop
    // the selection stays visible while another control has the focus
    QPalette p = palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(p);
    m_highlighter = new LinkHighlighter(document());
    viewport()->setMouseTracking(true);
}

void TTnTRichEditURL::setText(const QString &text)
{
    // Wrapping at word boundaries takes time that grows with the square of the
    // longest word, so a text with a very long line is wrapped anywhere.
    constexpr qsizetype kLongLine = 20000;
    qsizetype longest = 0;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        longest = qMax(longest, end - start);
        start = end + 1;
    }
    const QTextOption::WrapMode mode =
        longest > kLongLine ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (mode != wordWrapMode()) {
        // the old text must not be laid out again in the new mode
        clear();
        setWordWrapMode(mode);
    }
    setPlainText(text);
}

QString TTnTRichEditURL::text() const
{
    QString raw = document()->toRawText();
    raw.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    raw.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return raw;
}

void TTnTRichEditURL::setFormatLayer(LineFormatLayer *layer)
{
    m_highlighter->layer = layer;
    m_highlighter->rehighlight();
}

void TTnTRichEditURL::refreshLine(const QTextBlock &block)
{
    if (block.isValid())
        m_highlighter->rehighlightBlock(block);
}

void TTnTRichEditURL::refreshAllLines() { m_highlighter->rehighlight(); }

QTextCursor TTnTRichEditURL::linkCursorAt(const QPoint &viewportPos) const
{
    const QTextCursor at = cursorForPosition(viewportPos);
    const QTextBlock block = at.block();
    if (!block.isValid())
        return QTextCursor();
    // the cursor lies between characters: take the character under the point,
    // which is the one before the cursor when the point is left of the caret
    const int pos = at.positionInBlock();
    const QRect caret = cursorRect(at);
    const int column = viewportPos.x() < caret.x() && pos > 0 ? pos - 1 : pos;
    const LinkSpan link = LinkAt(block.text(), column);
    if (link.length == 0)
        return QTextCursor();
    QTextCursor select(block);
    select.setPosition(block.position() + int(link.start));
    select.setPosition(block.position() + int(link.start + link.length), QTextCursor::KeepAnchor);
    return select;
}

QString TTnTRichEditURL::linkAt(const QPoint &viewportPos) const
{
    const QTextCursor link = linkCursorAt(viewportPos);
    return link.isNull() ? QString() : link.selectedText();
}

void TTnTRichEditURL::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    emit focusEntered(event->reason());
}

void TTnTRichEditURL::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    emit focusLeft(event->reason());
}

void TTnTRichEditURL::keyPressEvent(QKeyEvent *event)
{
    QPlainTextEdit::keyPressEvent(event);
    emit keyPressed(event->key(), event->modifiers());
}

void TTnTRichEditURL::keyReleaseEvent(QKeyEvent *event)
{
    QPlainTextEdit::keyReleaseEvent(event);
    emit keyReleased(event->key(), event->modifiers());
}

void TTnTRichEditURL::mousePressEvent(QMouseEvent *event)
{
    QPlainTextEdit::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QTextCursor link = linkCursorAt(event->position().toPoint());
    if (link.isNull())
        return;
    // the link becomes the selection, so a handler may read it from there too
    setTextCursor(link);
    emit linkClicked(link.selectedText(), event->modifiers());
}

void TTnTRichEditURL::mouseReleaseEvent(QMouseEvent *event)
{
    QPlainTextEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

void TTnTRichEditURL::mouseMoveEvent(QMouseEvent *event)
{
    QPlainTextEdit::mouseMoveEvent(event);
    if (event->buttons() == Qt::NoButton)
        viewport()->setCursor(linkAt(event->position().toPoint()).isEmpty() ? Qt::IBeamCursor : Qt::PointingHandCursor);
}

void TTnTRichEditURL::mouseDoubleClickEvent(QMouseEvent *event)
{
    QPlainTextEdit::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

} // namespace folivo
