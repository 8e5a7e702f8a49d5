#pragma once
// The plain-text editor of notes and of the tab ruler line. Link texts are
// recognised while typing and shown as links; a left click on one is reported
// with the link's text and the modifier keys held, and the link becomes the
// selection. The control also reports the events the note editor reacts to,
// after its own handling of them.

#include <QPlainTextEdit>
#include <QTextLayout>

namespace folivo {

class LinkHighlighter;

// Character formats of another kind laid under the links of each line (the
// marks of misspelt words); asked for every line the editor formats.
class LineFormatLayer {
public:
    virtual void formatLine(const QTextBlock &block, const QString &text, QList<QTextLayout::FormatRange> &formats) = 0;

protected:
    ~LineFormatLayer() = default;
};

class TTnTRichEditURL final : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TTnTRichEditURL(QWidget *parent = nullptr);

    // Replaces the whole text (as setPlainText), choosing a wrap mode that keeps
    // very long lines quick to lay out.
    void setText(const QString &text);
    // Before the text from..to is replaced: when the change makes a very long
    // line, the editor wraps anywhere from now on (until the next setText).
    void prepareReplace(int from, int to, QStringView replacement);
    // The whole text as the user sees it, lines separated by "\n" (unlike
    // toPlainText, non-breaking spaces stay what they are).
    QString text() const;
    // The link under a point of the viewport, empty when there is none.
    QString linkAt(const QPoint &viewportPos) const;

    // The layer (not owned; nullptr removes it); every line is formatted again.
    void setFormatLayer(LineFormatLayer *layer);
    // One line, or all of them, formatted again (the layer's answer changed).
    // A text of many lines is formatted as its lines come into view.
    void refreshLine(const QTextBlock &block);
    void refreshAllLines();

signals:
    void linkClicked(const QString &linkText, Qt::KeyboardModifiers modifiers);
    // Reported after the control has handled the event.
    void focusEntered(Qt::FocusReason reason);
    void focusLeft(Qt::FocusReason reason);
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);
    void keyReleased(int key, Qt::KeyboardModifiers modifiers);
    void clicked();
    void doubleClicked();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // A cursor selecting the link under the point; a null cursor when none.
    QTextCursor linkCursorAt(const QPoint &viewportPos) const;
    LinkHighlighter *m_highlighter = nullptr;
};

} // namespace folivo
