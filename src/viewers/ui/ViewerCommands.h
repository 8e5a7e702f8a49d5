#pragma once
// The read-only viewers: up to nine windows that each show a snapshot of a
// note beside the main window, placed from the origin of viewer 1 as a cascade
// or a grid; going from one to the next, back to the main window or to the
// viewer's note, full height, closing, and the commands of the notes list and
// the View menu that open, show, close and reset them.

#include "viewers/ViewerLayout.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <array>

class QMenu;

namespace folivo {

class LinkCommands;
class ViewerWindow;
class Workbench;

inline const QString kCloseAllViewers = QStringLiteral("Close all viewers");

class ViewerCommands final : public QObject {
    Q_OBJECT
public:
    ViewerCommands(Workbench &workbench, LinkCommands &links);
    ~ViewerCommands() override;

    void registerCommands();
    // "Reset viewers position" in the View menu, enabled when the menu opens.
    void extendViewMenu(QMenu *view);

    void miRoViewerClick();     // "&Viewer"
    void StaggerviewersClick(); // "&Show all viewers"
    void CloseVieversClick();   // "Close all viewers" of the notes list
    void Resetviewer1Click();   // "Reset viewers position"
    void dummy1Click();         // Backspace in the notes list: the current viewer

    // What a viewer's keys and popup menu do.
    void toFolivo(int slot);
    void toThisNote(int slot);
    void previousViewer(int slot);
    void nextViewer(int slot);
    void fullHeight(int slot);
    void closeViewer(int slot);
    void closeAllFromViewer(int slot);

    ViewerWindow *viewer(int slot) const { return m_windows.at(std::size_t(slot - 1)); }
    bool isOpen(int slot) const { return m_slots.at(std::size_t(slot - 1)).open; }
    int CurrentViewer = 1;
    int OpenViewerCount = 0;
    // The place of viewer 1 ("rol", "rot" of "Window").
    QPoint ViewerAnchor() const;

private:
    struct Slot {
        bool open = false;
        QString stackFolder;
        QString stackName;
        int note = -1;
        int savedTop = 0;
    };
    QList<bool> openSlots() const;
    ViewerPlacement placement() const;
    void setAnchor(QPoint anchor);
    void showCount();
    void activate(int slot);
    void closeSlot(int slot, bool activatePrevious);
    void applySettings();
    Workbench &f;
    LinkCommands &m_links;
    std::array<Slot, kViewerSlots> m_slots;
    std::array<ViewerWindow *, kViewerSlots> m_windows{};
};

} // namespace folivo
