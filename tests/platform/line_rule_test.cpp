// The line rule: both end points, one pixel per step along the longer axis (y when equal), the other
// coordinate rounded half away from zero. Each row's expected pixels are a picture in fixtures/lines.txt,
// with the line drawn from (startX, startY) of the picture by (dx, dy).

#include <algorithm>

#include "tests/platform/graphics_test_support.h"
#include "tests/support/picture.h"

namespace {

struct LineRow {
    const char* name;  // also the fixture section
    int startX;
    int startY;
    int dx;
    int dy;
};

constexpr int OriginX = 100;
constexpr int OriginY = 50;
const Legend LineLegend = {{'#', 15}, {'.', 0}};

using LineRuleTest = GraphicsTableTest<LineRow>;

TEST_P(LineRuleTest, DrawsExactlyThePictureAndEndsThePenThere) {
    const LineRow& row = GetParam();
    DrawLineOrBox(OriginX + row.startX, OriginY + row.startY, row.dx, row.dy, 15, LineKind::Line);

    std::vector<std::string> picture = LoadFixtureSection("lines.txt", row.name);
    EXPECT_TRUE(ScreenMatchesPicture(picture, OriginX, OriginY, LineLegend, SafeName(row.name)));
    int expected = 0;
    for (const std::string& line : picture)
        expected += static_cast<int>(std::count(line.begin(), line.end(), '#'));
    EXPECT_EQ(CountPixels(15), expected) << "pixels outside the picture";
    PenState pen = Pen();
    EXPECT_EQ(pen.x, OriginX + row.startX + row.dx);
    EXPECT_EQ(pen.y, OriginY + row.startY + row.dy);
    EXPECT_TRUE(errors.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Lines, LineRuleTest, testing::Values(
    //       name                   startX startY  dx  dy
    LineRow{"shallow forwards",        0,     0,   4,  2},
    LineRow{"shallow backwards",       4,     2,  -4, -2},
    LineRow{"steep",                   0,     0,   1,  4},
    LineRow{"steep leaning left",      2,     0,  -2,  5},
    LineRow{"diagonal",                0,     3,   3, -3},
    LineRow{"single point",            0,     0,   0,  0},
    LineRow{"horizontal",              5,     0,  -5,  0}
), RowName{});
// clang-format on

}  // namespace
