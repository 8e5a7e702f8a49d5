#pragma once
// A framed text that reports a left click, like a panel of the old toolkit: the
// yomano window shows each form of the chosen day in one and copies it on a click.

#include <QLabel>

namespace folivo::yomano {

class ClickPanel final : public QLabel {
    Q_OBJECT
public:
    explicit ClickPanel(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};

} // namespace folivo::yomano
