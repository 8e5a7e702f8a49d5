#pragma once
// The plain-text editor of notes and of the tab ruler line. Link texts are
// recognised while typing and a left click on one is reported with the link's
// text and the modifier keys held.

#include <QPlainTextEdit>

namespace folivo {

class TTnTRichEditURL final : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TTnTRichEditURL(QWidget *parent = nullptr);

signals:
    void linkClicked(const QString &linkText, Qt::KeyboardModifiers modifiers);
};

} // namespace folivo
