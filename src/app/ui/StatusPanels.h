#pragma once
// The status bar `TntStatusBar1` of the main window: eleven text panels counted
// from 0, as the program's other parts address them.

#include <QStatusBar>

class QLabel;

namespace folivo {

class StatusPanels final : public QStatusBar {
    Q_OBJECT
public:
    static constexpr int kPanelCount = 11;
    explicit StatusPanels(QWidget *parent = nullptr);

    void setPanel(int index, const QString &text);
    QString panel(int index) const;
    QLabel *panelLabel(int index) const { return m_panels[index]; }

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QLabel *m_panels[kPanelCount] = {};
};

} // namespace folivo
