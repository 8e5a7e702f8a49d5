#pragma once
// Where the read-only viewer windows go and which slot a command reaches: the
// nine slots laid out from the place of viewer 1 as a cascade or a grid, the
// slot a new viewer takes, the previous and next open slot, and the title.

#include <QList>
#include <QPoint>
#include <QString>

namespace folivo {

inline constexpr int kViewerSlots = 9;

// The placement settings of section "Local".
struct ViewerPlacement {
    int arrangement = 2; // "roh": 0 off, 1 horizontally, 2 vertically
    int step = 50;       // "rop": 1 … 8 lines of a grid, 20 or more pixels of a cascade
    int width = 400;     // "row"
    int height = 300;    // "rov"
};

// The step as it is used: 9 and anything below 1 become a grid of 3 lines,
// 10 … 19 a cascade of 20 pixels (what the settings dialog would store).
int EffectiveViewerStep(int step);

// The top left corner of the viewer of slot 1 … 9; slot 1 sits at the anchor.
QPoint ViewerPosition(int slot, QPoint anchor, const ViewerPlacement &placement);

// A value of the anchor as it is kept: 0 (or less) becomes 1.
int ViewerAnchorValue(int value);

// The slot a new viewer takes: the first closed one, 0 when all nine are open
// or that slot is above the highest one allowed ("anz", 1 … 9).
int FreeViewerSlot(const QList<bool> &open, int highestSlot);

// From slot `from` the nearest open slot below (direction -1) or above (+1);
// 0 when there is none.
int NeighbourViewerSlot(const QList<bool> &open, int from, int direction);

// "(3) | Home (TEMP) | Backspace - Enter - Ins - Del - Home - Esc - End"
QString ViewerTitle(int slot, const QString &stackName, bool temporary);

} // namespace folivo
