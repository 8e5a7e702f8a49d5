/*
 * Turns slot numbers and placement settings into window positions, and picks slots by scanning a
 * list of open flags. These are plain functions that keep no state: callers pass the anchor, the
 * settings and the flags anew with each call. Slots count from 1 while list indexes count from 0,
 * and 0 as a returned slot means none.
 */
#include "viewers/ViewerLayout.h"

namespace folivo {

int EffectiveViewerStep(int step)
{
    if (step < 1 || step == 9)
        return 3;
    if (step >= 10 && step < 20)
        return 20;
    return step;
}

QPoint ViewerPosition(int slot, QPoint anchor, const ViewerPlacement &placement)
{
    if (slot <= 1)
        return anchor;
    const bool horizontal = placement.arrangement == 1;
    const int step = EffectiveViewerStep(placement.step);
    if (step >= 20) {
        const int offset = (slot - 1) * step;
        return horizontal ? QPoint(anchor.x() + offset, anchor.y()) : QPoint(anchor.x(), anchor.y() + offset);
    }
    // a grid of `step` lines: the first (9 mod step) lines hold one slot more
    const int lines = step;
    const int shortLength = kViewerSlots / lines;
    const int longLines = kViewerSlots % lines;
    int index = slot - 1;
    int line = 0;
    int place = 0;
    if (index < longLines * (shortLength + 1)) {
        line = index / (shortLength + 1);
        place = index % (shortLength + 1);
    } else {
        index -= longLines * (shortLength + 1);
        line = longLines + index / shortLength;
        place = index % shortLength;
    }
    if (horizontal)
        return {anchor.x() + place * placement.width, anchor.y() + line * placement.height};
    return {anchor.x() + line * placement.width, anchor.y() + place * placement.height};
}

int ViewerAnchorValue(int value) { return value <= 0 ? 1 : value; }

int FreeViewerSlot(const QList<bool> &open, int highestSlot)
{
    for (int slot = 1; slot <= kViewerSlots; ++slot) {
        // Slots past the end of the list count as closed.
        if (slot > open.size() || !open.at(slot - 1))
            return slot <= highestSlot ? slot : 0;
    }
    return 0;
}

int NeighbourViewerSlot(const QList<bool> &open, int from, int direction)
{
    // direction must not be 0, or the loop would not advance.
    for (int slot = from + direction; slot >= 1 && slot <= kViewerSlots; slot += direction) {
        if (slot <= open.size() && open.at(slot - 1))
            return slot;
    }
    return 0;
}

QString ViewerTitle(int slot, const QString &stackName, bool temporary)
{
    return QLatin1Char('(') + QString::number(slot) + QStringLiteral(") | ") + stackName
           + (temporary ? QStringLiteral(" (TEMP)") : QString())
           + QStringLiteral(" | Backspace - Enter - Ins - Del - Home - Esc - End");
}

} // namespace folivo
