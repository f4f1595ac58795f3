/*
 * Checks rows, columns, grids, sizes taken from content and the safe area. Sizes run upwards, from
 * the innermost content to the objects around it, while places are given downwards by the layouts.
 * The tests therefore build or change a nested tree, let a frame pass, and expect all of it to
 * have settled. Expected places are those of a child's pivot, counted from the pivot of its
 * parent.
 */
#include "canvas_run.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"

namespace {

using namespace engine;
using namespace support;
using LayoutTest = CanvasRun;

TEST_F(LayoutTest, NestedRowsAndLabelsSettleInOneFrame) {
    // The column's pivot is its top edge, so places in it count down from zero. The inactive child
    // takes up neither room nor spacing.
    const auto column = Make(R"({"size": [400, 0], "pivot": [0.5, 1], "components": {
        "SizeFromContent": {}, "RowLayout": {"isVertical": true, "spacing": 10, "padding": [0, 20, 0, 30]}},
        "children": [
            {"name": "Text", "anchor": [0, 0, 1, 0], "components": {
                "Label": {"text": "These words need two lines here"}, "SizeFromContent": {}}},
            {"active": false, "size": [500, 500]},
            {"name": "Row", "components": {
                "RowLayout": {"spacing": 20, "alignment": [0, 0]}, "SizeFromContent": {"fitsWidth": true}},
             "children": [{"name": "A", "size": [100, 60]}, {"name": "B", "size": [40, 20], "pivot": [0, 0]}]}
        ]})",
                             canvas);
    Step();
    EXPECT_THAT(column->Size(), IsNear(400, 20 + 100 + 10 + 60 + 30));
    // The text is two lines of 50 units, below a top padding of 20, so its middle is at -(20 +
    // 50). The row follows at -(20 + 100 + 10 + 30).
    EXPECT_THAT(column->Find("Text")->LocalPosition(), IsNear(0, -70));
    EXPECT_THAT(column->Find("Row")->LocalPosition(), IsNear(0, -160));
    // The row is 100 + 20 + 40 = 160 wide, so A is centred at -80 + 50. B is placed by its lower
    // left corner, at -80 + 120, on the bottom of a row 60 high.
    EXPECT_THAT(column->Find("A")->LocalPosition(), IsNear(-30, 0));
    EXPECT_THAT(column->Find("B")->LocalPosition(), IsNear(40, -30));
}

TEST_F(LayoutTest, ARowMovedIntoAColumnIsSizedBeforeItInTheSameFrame) {
    const auto column = Make(R"({"size": [400, 0], "components": {
        "SizeFromContent": {}, "RowLayout": {"isVertical": true}}})",
                             canvas);
    const auto row = Make(R"({"components": {"RowLayout": {}, "SizeFromContent": {"fitsWidth": true}},
        "children": [{"name": "A", "size": [100, 60]}]})",
                          canvas);
    Step();
    EXPECT_THAT(column->Size(), IsNear(400, 0));

    row->Find("A")->SetSize({200, 80});
    // The column was made before the row and has already been laid out. In the frame of the move
    // the row must still get its new height first, or the column would take over the old 60.
    row->SetParent(column);
    Step();
    EXPECT_THAT(row->Size(), IsNear(200, 80));
    EXPECT_THAT(column->Size(), IsNear(400, 80));

    Make(R"({"name": "B", "size": [50, 30]})", row);
    // This child has nothing to take a size from, so it adds no height to the column.
    Make(R"({"components": {"SizeFromContent": {}}})", column);
    Step();
    EXPECT_THAT(column->Size(), IsNear(400, 80));
    EXPECT_THAT(row->Size(), IsNear(250, 80));
}

TEST_F(LayoutTest, ASqueezingRowShortensOnlyWhatOverflows) {
    const auto row = Make(R"({"size": [400, 50], "components": {"RowLayout": {"spacing": 20, "squeezes": true}},
        "children": [{"size": [100, 50]}, {"size": [200, 50]}]})",
                          canvas);
    // 100 + 20 + 200 is 320, which fits into 400, so both children keep their widths.
    Step();
    EXPECT_THAT(row->Child(1).Size(), IsNear(200, 50));

    // Without the spacing 150 units are left for 300, so each child is halved. The second frame
    // starts from the shortened widths, which now fit, and must not shorten them again.
    row->SetSize({170, 50});
    Step(2);
    EXPECT_THAT(row->Child(0).Size(), IsNear(50, 50));
    EXPECT_THAT(row->Child(1).Size(), IsNear(100, 50));
}

TEST_F(LayoutTest, GridFillsRowsAndCentresAShortOne) {
    // Three cells and two gaps take exactly 340 units, so five children make two rows, 50 + 10 +
    // 50 high. The last row holds two cells, 220 wide, and its first is centred at -110 + 50 =
    // -60.
    const auto grid = Make(R"({"size": [340, 0], "components": {
        "GridLayout": {"cellSize": [100, 50], "spacing": [20, 10]}, "SizeFromContent": {}},
        "children": [{}, {}, {}, {}, {}]})",
                           canvas);
    Step();
    EXPECT_THAT(grid->Size(), IsNear(340, 110));
    EXPECT_THAT(grid->Child(0).Size(), IsNear(100, 50));
    EXPECT_THAT(grid->Child(2).LocalPosition(), IsNear(120, 30));
    EXPECT_THAT(grid->Child(3).LocalPosition(), IsNear(-60, -30));

    // Even when no cell fits there is one column: five rows and four gaps make 290.
    grid->SetSize({10, 0});
    Step();
    EXPECT_THAT(grid->Size(), IsNear(10, 290));
}

TEST_F(LayoutTest, SafeAreaKeepsClearOfTheMargins) {
    // The margins are in pixels, in the order left, bottom, right, top: 540 - 10 and 960 - 50 give
    // the upper right corner.
    Device().unsafeMargins = {0, 20, 10, 50};
    const auto corners = Make(R"({"components": {"SafeAreaPanel": {}}})", canvas)->WorldCorners();
    EXPECT_THAT(corners[0], IsNear(0, 20));
    EXPECT_THAT(corners[2], IsNear(530, 910));
}

} // namespace
