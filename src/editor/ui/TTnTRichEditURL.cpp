#include "editor/ui/TTnTRichEditURL.h"

#include "editor/EditorText.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QTextBlock>

namespace folivo {

// Shows the link texts of each line in the link style while the user types,
// with the formats of the layer (if any) beneath them. A change of a few lines
// formats those lines at once; a change of many lines (a sort, a join, a new
// note) only marks every line as not formatted, and the lines are formatted when
// they come into view, so the time of a large change does not grow with the
// work of formatting lines nobody sees.
class LinkHighlighter final : public QObject {
public:
    // Changes of up to this many lines are formatted at once.
    static constexpr int kFormatAtOnce = 2000;

    LinkHighlighter(QTextDocument *document, QWidget *viewport) : QObject(document), m_document(document), m_viewport(viewport)
    {
        m_format.setForeground(QColor(0, 0, 0xCC));
        m_format.setFontUnderline(true);
        connect(document, &QTextDocument::contentsChange, this, &LinkHighlighter::changed);
    }

    LineFormatLayer *layer = nullptr;

    // The line formatted now, whatever its mark.
    void formatBlock(const QTextBlock &block)
    {
        if (!block.isValid())
            return;
        const QString text = block.text();
        m_layerFormats.clear();
        if (layer)
            layer->formatLine(block, text, m_layerFormats);
        const QList<LinkSpan> links = FindLinks(text);
        QList<QTextLayout::FormatRange> ranges;
        ranges.reserve(m_layerFormats.size() + links.size());
        // the links cover what the layer marks under them
        for (const QTextLayout::FormatRange &r : std::as_const(m_layerFormats)) {
            int from = r.start;
            const int to = r.start + r.length;
            for (const LinkSpan &link : links) {
                const int linkFrom = int(link.start), linkTo = int(link.start + link.length);
                if (linkTo <= from || linkFrom >= to)
                    continue;
                if (linkFrom > from)
                    ranges.append({from, linkFrom - from, r.format});
                from = qMax(from, linkTo);
            }
            if (from < to)
                ranges.append({from, to - from, r.format});
        }
        for (const LinkSpan &link : links)
            ranges.append({int(link.start), int(link.length), m_format});
        QTextBlock writable = block;
        writable.setUserState(m_generation);
        QTextLayout *layout = block.layout();
        if (layout->formats() == ranges)
            return;
        layout->setFormats(ranges);
        m_formatting = true;
        m_document->markContentsDirty(block.position(), block.length());
        m_formatting = false;
    }

    // Every line formatted again: now when there are few, else as they come into view.
    void formatAll()
    {
        if (m_document->blockCount() <= kFormatAtOnce) {
            for (QTextBlock b = m_document->begin(); b.isValid(); b = b.next())
                formatBlock(b);
        } else {
            markAllUnformatted();
        }
    }

    // The lines from the first one on that are not formatted, down to the
    // bottom given (geometry gives a line's place in the same coordinates).
    template <typename Geometry>
    void formatVisible(QTextBlock block, qreal bottom, Geometry geometry)
    {
        for (; block.isValid(); block = block.next()) {
            if (!block.isVisible())
                continue;
            if (block.userState() != m_generation)
                formatBlock(block);
            if (geometry(block).top() > bottom)
                break;
        }
    }

private:
    void markAllUnformatted()
    {
        // the marks of every line are stale at once; the lines in view now are
        // formatted before they are painted again
        m_generation = m_generation >= 0x3FFFFFFF ? 1 : m_generation + 1;
        m_viewport->update();
    }

    void changed(int position, int removed, int added)
    {
        Q_UNUSED(removed);
        if (m_formatting)
            return;
        QTextBlock block = m_document->findBlock(position);
        const QTextBlock last = m_document->findBlock(position + added);
        if (!block.isValid())
            return;
        const int lines = (last.isValid() ? last.blockNumber() : m_document->blockCount() - 1) - block.blockNumber() + 1;
        if (lines > kFormatAtOnce) {
            markAllUnformatted();
            return;
        }
        for (int i = 0; i < lines && block.isValid(); ++i, block = block.next())
            formatBlock(block);
    }

    QTextDocument *m_document;
    QWidget *m_viewport;
    QTextCharFormat m_format;
    QList<QTextLayout::FormatRange> m_layerFormats;
    int m_generation = 1; // a new line's mark is -1: not formatted
    bool m_formatting = false;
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
    m_highlighter = new LinkHighlighter(document(), viewport());
    viewport()->setMouseTracking(true);
}

namespace {

// Wrapping at word boundaries takes time that grows with the square of the
// longest word, so a text with a very long line is wrapped anywhere.
constexpr qsizetype kLongLine = 20000;

qsizetype longestLine(QStringView text)
{
    qsizetype longest = 0;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        longest = qMax(longest, end - start);
        start = end + 1;
    }
    return longest;
}

} // namespace

void TTnTRichEditURL::setText(const QString &text)
{
    const QTextOption::WrapMode mode =
        longestLine(text) > kLongLine ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (mode != wordWrapMode()) {
        // the old text must not be laid out again in the new mode
        clear();
        setWordWrapMode(mode);
    }
    setPlainText(text);
}

void TTnTRichEditURL::prepareReplace(int from, int to, QStringView replacement)
{
    if (wordWrapMode() == QTextOption::WrapAnywhere)
        return;
    // the line the replacement makes: what stays of the lines at both ends
    // joined to the replacement's first and last line
    const QTextBlock first = document()->findBlock(from);
    const QTextBlock last = document()->findBlock(to);
    const qsizetype before = first.isValid() ? from - first.position() : 0;
    const qsizetype after = last.isValid() ? last.position() + last.length() - 1 - to : 0;
    const qsizetype firstBreak = replacement.indexOf(QLatin1Char('\n'));
    qsizetype longest = 0;
    if (firstBreak < 0) {
        longest = before + replacement.size() + after;
    } else {
        const qsizetype lastBreak = replacement.lastIndexOf(QLatin1Char('\n'));
        longest = qMax(before + firstBreak, replacement.size() - lastBreak - 1 + after);
        if (lastBreak > firstBreak)
            longest = qMax(longest, longestLine(replacement.sliced(firstBreak + 1, lastBreak - firstBreak - 1)));
    }
    if (longest > kLongLine)
        setWordWrapMode(QTextOption::WrapAnywhere);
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
    m_highlighter->formatAll();
}

void TTnTRichEditURL::refreshLine(const QTextBlock &block)
{
    if (block.isValid())
        m_highlighter->formatBlock(block);
}

void TTnTRichEditURL::refreshAllLines() { m_highlighter->formatAll(); }

void TTnTRichEditURL::paintEvent(QPaintEvent *event)
{
    // the lines coming into view are formatted before they are painted
    const QPointF offset = contentOffset();
    m_highlighter->formatVisible(firstVisibleBlock(), viewport()->height(), [this, offset](const QTextBlock &b) {
        return blockBoundingGeometry(b).translated(offset);
    });
    QPlainTextEdit::paintEvent(event);
}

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
