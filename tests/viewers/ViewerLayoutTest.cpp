// Where viewers go and which slot a command reaches.
#include "viewers/ViewerLayout.h"

#include <gtest/gtest.h>

using namespace folivo;
using namespace Qt::StringLiterals;

namespace {

TEST(ViewerLayoutTest, positionsOfCascadesAndGrids)
{
    const QPoint anchor(10, 20);
    struct Case {
        int arrangement, step, slot;
        QPoint expected;
    } cases[] = {
        {1, 50, 1, {10, 20}},              // viewer 1 sits at the origin
        {1, 50, 4, {160, 20}},             // horizontally: 150 right, same top
        {2, 50, 4, {10, 170}},             // vertically: 150 below
        {2, 3, 5, {10 + 400, 20 + 300}},   // 3 columns of 3: slot 5 in column 1, place 1
        {1, 3, 5, {10 + 400, 20 + 300}},   // 3 rows of 3: slot 5 in row 1, place 1
        {2, 4, 3, {10, 20 + 600}},         // 4 columns (1,2,3)(4,5)(6,7)(8,9)
        {2, 4, 4, {10 + 400, 20}},
        {2, 4, 9, {10 + 1200, 20 + 300}},
        {1, 4, 7, {10 + 400, 20 + 600}},   // rows: slot 7 is row 2, place 1
        {1, 1, 9, {10 + 8 * 400, 20}},     // one row of nine
        {2, 8, 2, {10, 20 + 300}},         // 8 columns: (1,2)(3)…(9)
        {2, 8, 9, {10 + 7 * 400, 20}},
        // a hand-edited step: 9 and below 1 make 3 lines, 10 … 19 a 20 pixel cascade
        {2, 9, 5, {10 + 400, 20 + 300}},
        {2, 0, 5, {10 + 400, 20 + 300}},
        {2, -7, 5, {10 + 400, 20 + 300}},
        {1, 12, 3, {50, 20}},
    };
    for (const Case &c : cases) {
        const ViewerPlacement p{c.arrangement, c.step, 400, 300};
        EXPECT_EQ(ViewerPosition(c.slot, anchor, p), c.expected)
            << "roh " << c.arrangement << " rop " << c.step << " slot " << c.slot;
    }
}

TEST(ViewerLayoutTest, everyGridPlacesNineViewersApart)
{
    for (int step = 1; step <= 8; ++step) {
        for (int arrangement : {1, 2}) {
            QList<QPoint> seen;
            for (int slot = 1; slot <= kViewerSlots; ++slot) {
                const QPoint at = ViewerPosition(slot, QPoint(1, 1), {arrangement, step, 400, 300});
                EXPECT_FALSE(seen.contains(at)) << "rop " << step << " slot " << slot;
                seen.append(at);
            }
        }
    }
}

TEST(ViewerLayoutTest, slotsToOpenAndToGoTo)
{
    const QList<bool> threeOpen{true, true, true, false, false, false, false, false, false};
    EXPECT_EQ(FreeViewerSlot(threeOpen, 3), 0); // "anz" 3 reached
    EXPECT_EQ(FreeViewerSlot(threeOpen, 9), 4);
    const QList<bool> gap{true, false, true, false, false, false, false, false, false};
    EXPECT_EQ(FreeViewerSlot(gap, 3), 2); // a closed slot is taken again
    EXPECT_EQ(FreeViewerSlot(QList<bool>(9, true), 9), 0);

    EXPECT_EQ(NeighbourViewerSlot(gap, 3, -1), 1);
    EXPECT_EQ(NeighbourViewerSlot(gap, 1, -1), 0); // nothing below viewer 1
    EXPECT_EQ(NeighbourViewerSlot(gap, 1, +1), 3);
    EXPECT_EQ(NeighbourViewerSlot(gap, 3, +1), 0);
}

TEST(ViewerLayoutTest, titleNamesSlotStackAndKeys)
{
    EXPECT_EQ(ViewerTitle(3, u"Home"_s, false), u"(3) | Home | Backspace - Enter - Ins - Del - Home - Esc - End"_s);
    EXPECT_EQ(ViewerTitle(1, u"notes"_s, true),
              u"(1) | notes (TEMP) | Backspace - Enter - Ins - Del - Home - Esc - End"_s);
    EXPECT_EQ(ViewerAnchorValue(0), 1);
    EXPECT_EQ(ViewerAnchorValue(-5), 1);
    EXPECT_EQ(ViewerAnchorValue(200), 200);
}

} // namespace
