/*
 * Lays out the main window's status bar as a row of sunken labels, one for each value of the Panel
 * enum, and stores them by that value. Two tables in the same order supply tooltips and minimum
 * widths, so a new panel needs an entry in both at its own place. Callers write and read the texts
 * by panel, and a double click is passed on as a signal.
 */
#include "workbench/StatusPanels.h"

#include <QLabel>

namespace folivo {

namespace {
// What each panel shows; also its tooltip, as the status bar's context menu names it.
const char *const kPanelNames[StatusPanels::PanelCount] = {
    QT_TRANSLATE_NOOP("folivo::StatusPanels", "Name of the loaded stack"),
    QT_TRANSLATE_NOOP("folivo::StatusPanels", "Number of notes in the stack"),
    QT_TRANSLATE_NOOP("folivo::StatusPanels", "Number of search terms (Global search)"),
    QT_TRANSLATE_NOOP("folivo::StatusPanels", "Number of lines in the note  (*)"),
    QT_TRANSLATE_NOOP("folivo::StatusPanels", "Postion of cursor  (line:pos)"),
    QT_TRANSLATE_NOOP("folivo::StatusPanels", "Insert / Overwrite or Last visits"),
    QT_TRANSLATE_NOOP("folivo::StatusPanels", "Filter active or not"),
    QT_TRANSLATE_NOOP("folivo::StatusPanels", "Number of notes in the filter"),
    QT_TRANSLATE_NOOP("folivo::StatusPanels", "Group active or not"),
    QT_TRANSLATE_NOOP("folivo::StatusPanels", "Number of search terms (Search)"),
    QT_TRANSLATE_NOOP("folivo::StatusPanels", "Path to data or filter conditions"),
};
// Pixels; 0 sets no minimum, as the last panel grows through its stretch factor instead.
const int kPanelWidths[StatusPanels::PanelCount] = {120, 70, 30, 50, 70, 40, 45, 60, 45, 30, 0};
} // namespace

StatusPanels::StatusPanels(QWidget *parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("TntStatusBar1"));
    setSizeGripEnabled(true);
    for (int i = 0; i < PanelCount; ++i) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("Panel%1").arg(i));
        // The table only marks the names for translation and the lookup happens here, so a
        // translator has to be installed before the bar is built.
        label->setToolTip(tr(kPanelNames[i]));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        if (kPanelWidths[i] > 0)
            label->setMinimumWidth(kPanelWidths[i]);
        addWidget(label, i == PathOrFilter ? 1 : 0);
        m_panels[i] = label;
    }
}

void StatusPanels::setPanel(Panel panel, const QString &text)
{
    m_panels[panel]->setText(text);
    // This replaces the fixed text of the bar's own tooltip, not that of the label.
    if (panel == PathOrFilter) // the status bar's hint repeats the last panel
        setToolTip(text);
}

QString StatusPanels::panel(Panel panel) const { return m_panels[panel]->text(); }

void StatusPanels::mouseDoubleClickEvent(QMouseEvent *event)
{
    QStatusBar::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

} // namespace folivo
