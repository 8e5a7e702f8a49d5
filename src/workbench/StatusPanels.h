#pragma once
// The status bar `TntStatusBar1` of the main window: eleven text panels, named
// by what they show (their order is that of the status bar's context menu).

#include <QStatusBar>

class QLabel;

namespace folivo {

class StatusPanels final : public QStatusBar {
    Q_OBJECT
public:
    enum Panel {
        StackName, // the name of the open stack
        NoteCount, // notes in the stack
        GlobalTermCount, // terms of the global search
        NoteLines, // lines of the note, " *" while it is changed
        CaretOrModified, // "line : pos" while editing, else "Modified"
        InsertOrVisit, // "INS"/"OVR" while editing, else the last-visits position
        FilterActive, // "Filter:"
        FilterCount, // notes in the filter
        Group, // "Group"
        SearchTermCount, // terms of the search in the stack
        PathOrFilter, // the data path or the filter conditions; also the bar's hint
        PanelCount
    };

    explicit StatusPanels(QWidget *parent = nullptr);

    void setPanel(Panel panel, const QString &text);
    QString panel(Panel panel) const;
    QLabel *panelLabel(Panel panel) const { return m_panels[panel]; }

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QLabel *m_panels[PanelCount] = {};
};

} // namespace folivo
