// Flood fill against a border: 4-connected (no leak through a diagonal gap), through pixels of any colour
// but the border (the fill colour included), and nothing when it starts on the border colour. The
// pictures are in fixtures/flood_fill.txt; B is the border colour 15, f the fill colour 4, o colour 9.

#include <algorithm>

#include "tests/platform/graphics_test_support.h"
#include "tests/support/picture.h"

namespace {

constexpr int OriginX = 40;
constexpr int OriginY = 30;
const Legend FillLegend = {{'B', 15}, {'.', 0}, {'f', 4}, {'o', 9}};

void PaintPicture(const std::vector<std::string>& rows) {
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            SetForegroundColour(FillLegend.at(rows[y][x]));
            PlotPixel(OriginX + static_cast<int>(x), OriginY + static_cast<int>(y));
        }
    }
}

struct FillRow {
    const char* name;
    int seedX;  // in the picture
    int seedY;
    const char* expected;  // fixture section
};

class FloodFillTest : public GraphicsTableTest<FillRow> {};

TEST_P(FloodFillTest, FillsTheRegionOfTheSeed) {
    const FillRow& row = GetParam();
    PaintPicture(LoadFixtureSection("flood_fill.txt", "before"));
    FloodFill(OriginX + row.seedX, OriginY + row.seedY, 4, 15);
    std::vector<std::string> expected = LoadFixtureSection("flood_fill.txt", row.expected);
    EXPECT_TRUE(ScreenMatchesPicture(expected, OriginX, OriginY, FillLegend, SafeName(row.name)));
    int expectedFilled = 0;
    for (const std::string& line : expected)
        expectedFilled += static_cast<int>(std::count(line.begin(), line.end(), 'f'));
    EXPECT_EQ(CountPixels(4), expectedFilled) << "the fill escaped the picture";
    EXPECT_TRUE(errors.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Regions, FloodFillTest, testing::Values(
    //      name                         seedX seedY  expected
    FillRow{"left region",                  1,    1,  "left region"},
    FillRow{"left region from its foot",    5,    4,  "left region"},
    FillRow{"right through fill colour",    6,    1,  "right region"},
    FillRow{"right from a fill pixel",      8,    3,  "right region"},
    FillRow{"right from another colour",    7,    2,  "right region"},
    FillRow{"enclosed pocket",              3,    3,  "pocket"},
    FillRow{"seed on the border",           0,    0,  "before"},
    FillRow{"seed on an inner border",      2,    2,  "before"}
), RowName{});
// clang-format on

TEST_F(GraphicsTest, OnlyTheBorderColourStopsAFill) {
    PaintPicture(LoadFixtureSection("flood_fill.txt", "before"));
    // Border 9: the two 'o' pixels are the only border, so everything else takes the fill.
    FloodFill(OriginX + 1, OriginY + 1, 4, 9);
    EXPECT_EQ(CountPixels(4), 640 * 480 - 2);
    EXPECT_EQ(CountPixels(9), 2);
}

TEST_F(GraphicsTest, FillOfTheWholeEmptyScreen) {
    FloodFill(0, 0, 3, 15);
    EXPECT_EQ(CountPixels(3), 640 * 480);
}

}  // namespace
