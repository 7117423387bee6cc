/*
 * Builds small trees of nodes on the fixture's canvas and checks where they land on the screen, or
 * which faults ui::FindUntidiness reports about them. Positions are in pixels with y going up, so
 * a rectangle's min is its bottom left corner. Layout is read straight after a change, with no
 * frame run in between. The search for faults covers the whole screen, so a test that builds
 * several pages must hide each one before the next.
 */
#include <gmock/gmock.h>

#include "engine/platform/platform.h"
#include "ui_fixture.h"

namespace {

TEST_F(UiTest, AnchorsHoldAsTheScreenChangesShape) {
    // The offset counts from the anchor, so the box's top right corner is at 1280 - 10 and 720 -
    // 20, that is (1270, 700), and its min is 100 and 50 less. Fill takes its margins as left,
    // top, right, bottom: 10 and 40 give the min, 1280 - 30 and 720 - 20 the max.
    const ui::Node corner = ui::Box(canvas, "corner").Size(100, 50).At(ui::kTopRight, {-10, -20});
    const ui::Node body = ui::Box(canvas, "body").Fill({10, 20, 30, 40});
    EXPECT_EQ(RectOf(corner).min, Vec2(1170, 650));
    EXPECT_EQ(RectOf(body).min, Vec2(10, 40));
    EXPECT_EQ(RectOf(body).max, Vec2(1250, 700));

    // The scale follows the width: 640 / 1280 is a half, though the height shrank only by a third.
    // The offset of (-10, -20) becomes (-5, -10) and the size halves as well.
    platform::SetScreenSize({640, 480});
    EXPECT_EQ(RectOf(corner).max, Vec2(635, 470));
    EXPECT_EQ(RectOf(corner).Size(), Vec2(50, 25));
}

TEST_F(UiTest, RowsHugTheirChildrenOrShareOutTheirRoom) {
    // The gap is 10 and the padding 5. Hidden and floating children take neither room nor a gap,
    // so the row hugs 5 + 40 + 10 + 0 + 10 + 0 + 5 = 70 across, the growing boxes counting as 0,
    // and 5 + 30 + 5 = 40 up.
    const ui::Node row = ui::Row(canvas, 10, 5).At(ui::kBottomLeft);
    ui::Box(row, "fixed").Size(40, 20);
    ui::Box(row, "hidden").Size(500).Hidden();
    ui::Box(row, "floating").Size(500).Float();
    const ui::Node one = ui::Box(row, "one").Height(30).Grow(), three = ui::Box(row, "three").Grow(3);
    EXPECT_EQ(RectOf(row).Size(), Vec2(70, 40));

    // A set width leaves 470 - 70 = 400 to share. Split 1 to 3, that is 100 and 300, and the first
    // growing box starts at 5 + 40 + 10 = 55.
    row.Width(470);
    EXPECT_EQ(RectOf(one).min, Vec2(55, 5));
    EXPECT_EQ(RectOf(one).Size().x, 100);
    EXPECT_EQ(RectOf(three).Size().x, 300);
}

TEST_F(UiTest, GridsFillRowByRowFromTheTop) {
    // Two columns with a gap of 10: 50 + 10 + 50 = 110 wide, and two rows of 20 make 50 high. The
    // third cell starts the lower row, so it is the one at (0, 0).
    const ui::Node grid = ui::Box(canvas, "grid").Grid(2, 10).At(ui::kBottomLeft);
    for (int i = 0; i < 3; ++i) ui::Box(grid, "cell").Size(50, 20);
    EXPECT_EQ(RectOf(grid).Size(), Vec2(110, 50));
    EXPECT_EQ(RectOf(grid->Child(1)).min, Vec2(60, 30));
    EXPECT_EQ(RectOf(grid->Child(2)).min, Vec2(0, 0));
}

TEST_F(UiTest, LongWordsWrapAndMakeTheirColumnTaller) {
    const ui::Node column = ui::Column(canvas).Width(200);
    const ui::Node label = Label(column, "Stop");
    // Measured with a single word first, so the check on three lines doesn't depend on the font's
    // line height.
    const float oneLine = RectOf(column).Size().y;
    label.As<ui::Text>().text = "Come to a full stop at the line, then drive on";
    EXPECT_NEAR(RectOf(column).Size().y, 3 * oneLine, 1);
    EXPECT_TRUE(ui::FindUntidiness().empty());
}

TEST_F(UiTest, EachKindOfUntidinessIsFound) {
    const std::pair<const char*, std::function<void(ui::Node)>> cases[] = {
        {"cut off", [](ui::Node at) { Label(at, "Far too many words for this box").Size(60, 20); }},
        {"lacks a glyph", [](ui::Node at) { Label(at, "\U0010FFF0"); }},
        {"is missing", [](ui::Node at) { ui::Picture(at, "picture", "no/such/picture").Size(10); }},
        {"off the screen",
         [](ui::Node at) {
             // The box starts 20 pixels left of the screen's edge.
             ui::Box(at, "a").Size(80).At(ui::kLeft, {-20, 0}).OnClick({});
         }},
        {"runs out of",
         [](ui::Node at) {
             // The label is big enough for its words, so they aren't cut off; it is only wider
             // than the button, 200 against 80.
             const ui::Node button = ui::Box(at, "button").Size(80, 40).OnClick({});
             Label(button, "Drive on now").Size(200, 30);
         }},
        {"runs over",
         [](ui::Node at) {
             const ui::Node button = ui::Box(at, "button").Size(160, 60).OnClick({});
             ui::Picture(button, "icon", "ui/icons/coin").Size(40).At(ui::kLeft, {24, 0});
             Label(button, "Drive on now").Fill();
         }},
        {"lies over",
         [](ui::Node at) {
             // Two boxes of 80 with their middles 50 apart overlap by 30.
             for (float x : {0.f, 50.f}) ui::Box(at, "a").Size(80).At(ui::kCentre, {x, 0}).OnClick({});
         }},
    };
    for (const auto& [fault, build] : cases) {
        const ui::Node page = ui::Box(canvas, "page").Fill();
        build(page);
        const std::vector<std::string> found = ui::FindUntidiness();
        // Exactly one fault, so a page that also sets off a neighbouring check fails here.
        ASSERT_EQ(found.size(), 1u) << fault;
        EXPECT_TRUE(Contains(found[0], fault)) << found[0];
        page.Hidden();
    }
}

TEST_F(UiTest, WordsKeepInsideTheirControlUnlessPlacedByHand) {
    const ui::Node page = ui::Box(canvas, "page").Fill();
    const ui::Node button = ui::Box(page, "button").Size(160, 48).Row(12, {8, 4}).OnClick({});
    ui::Picture(button, "icon", "ui/icons/coin").Size(30);
    Label(button, "2 VIDEOS");
    // A corner tag stands half outside on purpose; it floats, so it keeps to its anchors and not to the button.
    Label(button, "NEW").Float().At(ui::kTopRight, {20, 16});
    // A panel's own words are held by the panel, and a badge's by the badge.
    const ui::Node panel = ui::Box(page, "panel").Size(300, 100).At(ui::kTop, {0, -40});
    panel->Add<ui::Image>().color = kBlack;
    Label(panel, "Come to a full stop at the line, then drive on").Size(280, 60);
    EXPECT_THAT(ui::FindUntidiness(), testing::IsEmpty());

    // The same words laid over the icon, or in a panel too small for them, are faults.
    button.Row(-24, {8, 4});
    // The gap of -24 above pulls the label back over most of the 30 wide icon. Here the panel
    // becomes 30 high around a label of 60. Both faults must be found in one search, in either
    // order.
    panel.Size(300, 30);
    const std::vector<std::string> found = ui::FindUntidiness();
    EXPECT_THAT(found, testing::UnorderedElementsAre(testing::HasSubstr("runs over button/icon"),
                                                     testing::HasSubstr("runs out of page/panel")));
}

}  // namespace
