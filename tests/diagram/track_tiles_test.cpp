/*
 * Checks DrawTrackTile one tile at a time on the dark-grey screen that the diagram tests start
 * from. Each case may first draw earlier states in the same cell, then draws the tile. The screen
 * must then match the fixture picture, with the case's lamp colours put in for the lamp
 * characters, and no other pixel may change. Further tests show that unknown types draw nothing
 * and keep the pen, that column 31 loses its last two pixel columns without an error, and that an
 * origin past 16 bits stays off the screen.
 */
#include "diagram/track_tiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/diagram/diagram_test_support.h"

namespace {

// The tile is drawn at cell (5, 5) so that its neighbours' pixels lie on the screen too.
constexpr int Column = 5;
// Row 5 puts the tile's top-left pixel at (100, 100), well inside the screen.
constexpr int Row = 5;

struct TileDraw {
    std::int16_t type;
    // Each TileDraw names the type, then the colour passed to DrawTrackTile.
    std::int16_t colour;
};

struct TileCase {
    std::string name;
    std::vector<TileDraw> drawnBefore;  // earlier states of the same cell, which must leave no trace
    TileDraw tile;
    std::string picture;
    int lamp;    // 'c', and 's' for the straight lamp of a turnout
    // The branch and idle types light fixed colours whatever colour is passed, as the WhiteAttr
    // and YellowAttr cases show.
    int branch;  // 'b'
};

void PrintTo(const TileCase& tileCase, std::ostream* out) {
    *out << tileCase.name;
}

// Counts the picture characters other than '.', which RailLegend maps to the background, so the
// count equals the pixels the tile should change.
int CountDrawnPixels(const std::vector<std::string>& rows) {
    int drawn = 0;
    for (const std::string& row : rows) {
        for (char pixel : row) drawn += pixel != '.';
    }
    return drawn;
}

// Counts every pixel on the whole screen that differs from the given attribute.
int CountScreenPixelsOtherThan(int attribute) {
    ScreenView view = SnapshotScreen();
    int count = 0;
    for (std::uint8_t pixel : view.attributes) count += pixel != attribute;
    return count;
}

class TrackTileTest : public DiagramScreenTest, public ::testing::WithParamInterface<TileCase> {};

TEST_P(TrackTileTest, DrawsItsPictureAndNothingElse) {
    const TileCase& tileCase = GetParam();
    // Earlier states are drawn in the same cell, so any pixel they set and the final tile does not
    // would show up as a mismatch.
    for (TileDraw before : tileCase.drawnBefore) DrawTrackTile(before.type, Column, Row, before.colour);
    DrawTrackTile(tileCase.tile.type, Column, Row, tileCase.tile.colour);

    std::vector<std::string> picture = LoadFixtureSection("track_tiles.txt", tileCase.picture);
    Legend legend = RailLegend();
    legend['c'] = tileCase.lamp;
    legend['s'] = tileCase.lamp;
    legend['b'] = tileCase.branch;
    // Unlike the diagram test, the full picture is compared here, border lines included, from the
    // cell's corner at 20 per column and row.
    EXPECT_TRUE(ScreenMatchesPicture(picture, 20 * Column, 20 * Row, legend, "tile_" + tileCase.name));
    // A matching picture alone would miss pixels drawn elsewhere. Equal counts leave no room for
    // any stray pixel, since every pixel in the picture is already checked.
    EXPECT_EQ(CountScreenPixelsOtherThan(DarkGreyAttr), CountDrawnPixels(picture))
        << "pixels drawn outside the picture";
    // The tile must restore the foreground colour that SetUp chose.
    EXPECT_EQ(ForegroundColour(), UnusedForeground);
    EXPECT_TRUE(errors.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(AllTypes, TrackTileTest, ::testing::Values(
    //        name                           drawn before                       tile                         picture              lamp / straight  branch
    TileCase{"straight_green",              {},                                 {TileStraight, GreenAttr},        "straight",          GreenAttr,  0},
    TileCase{"straight_yellow",             {},                                 {TileStraight, YellowAttr},       "straight",          YellowAttr, 0},
    TileCase{"straight_green_then_black",   {{TileStraight, GreenAttr}},        {TileStraight, BlackAttr},        "straight",          BlackAttr,  0},
    TileCase{"vertical_green",              {},                                 {TileVertical, GreenAttr},        "vertical",          GreenAttr,  0},
    TileCase{"vertical_green_then_black",   {{TileVertical, GreenAttr}},        {TileVertical, BlackAttr},        "vertical",          BlackAttr,  0},
    TileCase{"curve_top_right_yellow",      {},                                 {TileCurveTopRight, YellowAttr},  "curve_top_right",   YellowAttr, 0},
    TileCase{"curve_top_right_black",       {{TileCurveTopRight, GreenAttr}},   {TileCurveTopRight, BlackAttr},   "curve_top_right",   BlackAttr,  0},
    TileCase{"curve_left_bottom_green",     {},                                 {TileCurveLeftBottom, GreenAttr}, "curve_left_bottom", GreenAttr,  0},
    TileCase{"curve_left_bottom_black",     {{TileCurveLeftBottom, GreenAttr}}, {TileCurveLeftBottom, BlackAttr}, "curve_left_bottom", BlackAttr,  0},
    TileCase{"curve_top_left_green",        {},                                 {TileCurveTopLeft, GreenAttr},    "curve_top_left",    GreenAttr,  0},
    TileCase{"curve_top_left_black",        {{TileCurveTopLeft, YellowAttr}},   {TileCurveTopLeft, BlackAttr},    "curve_top_left",    BlackAttr,  0},
    TileCase{"split_straight_green",        {},                                 {TileSplitStraight, GreenAttr},   "split",             GreenAttr,  BlackAttr},
    TileCase{"split_straight_after_branch", {{TileSplitBranch, GreenAttr}},     {TileSplitStraight, YellowAttr},  "split",             YellowAttr, BlackAttr},
    TileCase{"split_branch_after_straight", {{TileSplitStraight, GreenAttr}},   {TileSplitBranch, GreenAttr},     "split",             BlackAttr,  GreenAttr},
    TileCase{"split_branch_any_colour",     {},                                 {TileSplitBranch, WhiteAttr},     "split",             BlackAttr,  GreenAttr},
    TileCase{"split_idle_after_branch",     {{TileSplitBranch, GreenAttr}},     {TileSplitIdle, GreenAttr},       "split",             BlackAttr,  BlackAttr},
    TileCase{"split_idle_any_colour",       {},                                 {TileSplitIdle, YellowAttr},      "split",             BlackAttr,  BlackAttr},
    TileCase{"join_straight_green",         {},                                 {TileJoinStraight, GreenAttr},    "join",              GreenAttr,  BlackAttr},
    TileCase{"join_straight_after_branch",  {{TileJoinBranch, GreenAttr}},      {TileJoinStraight, YellowAttr},   "join",              YellowAttr, BlackAttr},
    TileCase{"join_branch_after_straight",  {{TileJoinStraight, GreenAttr}},    {TileJoinBranch, GreenAttr},      "join",              BlackAttr,  GreenAttr},
    TileCase{"join_branch_any_colour",      {},                                 {TileJoinBranch, WhiteAttr},      "join",              BlackAttr,  GreenAttr},
    TileCase{"join_idle_after_straight",    {{TileJoinStraight, GreenAttr}},    {TileJoinIdle, GreenAttr},        "join",              BlackAttr,  BlackAttr},
    TileCase{"join_idle_any_colour",        {},                                 {TileJoinIdle, YellowAttr},       "join",              BlackAttr,  BlackAttr}),
    [](const ::testing::TestParamInfo<TileCase>& info) { return info.param.name; });
// clang-format on

TEST_F(DiagramScreenTest, OtherTypesDrawNothingAndLeaveThePenAlone) {
    // Moves the pen and sets a pixel, so the pen state and screen compared below are not just
    // their defaults.
    PlotPixel(33, 44);
    const ScreenView before = SnapshotScreen();
    const PenState pen = Pen();
    // The types that are not drawn, including the two 16-bit extremes.
    for (std::int16_t type : {0, 8, 9, 10, 11, 15, 16, 18, -1, 32767, -32768}) {
        DrawTrackTile(type, Column, Row, GreenAttr);
        SCOPED_TRACE(type);
        EXPECT_EQ(SnapshotScreen().attributes, before.attributes);
        // Pen position and colour are compared field by field after each call.
        EXPECT_EQ(Pen().x, pen.x);
        EXPECT_EQ(Pen().y, pen.y);
        EXPECT_EQ(Pen().colour, pen.colour);
    }
    EXPECT_TRUE(errors.empty());
}

// The right-most column of the diagram loses the pixels at x 640 and 641 and raises no error.
TEST_F(DiagramScreenTest, ColumnThirtyOneIsClippedWithoutError) {
    struct Clipped {
        std::int16_t type;
        std::string picture;
    };
    // Two rows apart, so that no tile reaches into another.
    const Clipped tiles[] = {{TileStraight, "straight"},
                             {TileCurveTopRight, "curve_top_right"},
                             {TileSplitStraight, "split"},
                             {TileJoinStraight, "join"}};
    // Rows 1, 3, 5 and 7 are used.
    std::int16_t row = 1;
    for (const Clipped& tile : tiles) {
        DrawTrackTile(tile.type, 31, row, GreenAttr);
        std::vector<std::string> picture = LoadFixtureSection("track_tiles.txt", tile.picture);
        // Keeps picture columns 0 to 19, which land on x 620 to 639. The columns that would fall
        // on x 640 and 641 are dropped.
        for (std::string& line : picture) line.resize(20);
        Legend legend = RailLegend();
        legend['c'] = GreenAttr;
        legend['s'] = GreenAttr;
        // The branch lamp is black because all four types here draw their straight state.
        legend['b'] = BlackAttr;
        EXPECT_TRUE(ScreenMatchesPicture(picture, 620, 20 * row, legend, "clipped_" + tile.picture));
        row = static_cast<std::int16_t>(row + 2);
    }
    EXPECT_TRUE(errors.empty());
}

// 20 x 3277 is 65540, which in 16 bits would wrap round to x 4 and draw on the screen.
TEST_F(DiagramScreenTest, OriginBeyondSixteenBitsStaysOffTheScreen) {
    const ScreenView before = SnapshotScreen();
    // Each call pushes the column, the row or both past 65535 when multiplied by 20, so none may
    // wrap back onto the screen.
    DrawTrackTile(TileStraight, 3277, Row, GreenAttr);
    DrawTrackTile(TileVertical, Column, 3277, GreenAttr);
    DrawTrackTile(TileCurveTopLeft, 3277, 3277, GreenAttr);
    // The screen must be unchanged, and no error may be raised.
    EXPECT_EQ(SnapshotScreen().attributes, before.attributes);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
