// Boxes: the same rectangle from either corner, outline and filled, and the pen at the second point.

#include "tests/platform/graphics_test_support.h"

namespace {

// Every row names the rectangle with columns 10 to 19 and rows 20 to 25 (10 x 6 pixels).
constexpr int Left = 10, Right = 19, Top = 20, Bottom = 25;
// Counts include both ends: 19 - 10 + 1 = 10 columns and 25 - 20 + 1 = 6 rows, so a filled box
// covers 60 pixels.
constexpr int Width = Right - Left + 1, Height = Bottom - Top + 1;

// One way to name the rectangle: the first corner (x, y) and the offset (dx, dy) to the opposite
// corner, e.g. Right - 9 = Left and Bottom - 5 = Top.
struct BoxRow {
    const char* name;
    int x;
    int y;
    int dx;
    int dy;
};

class BoxTest : public GraphicsTableTest<BoxRow> {
  protected:
    static bool Inside(int x, int y) { return x >= Left && x <= Right && y >= Top && y <= Bottom; }
    static bool OnEdge(int x, int y) {
        return Inside(x, y) && (x == Left || x == Right || y == Top || y == Bottom);
    }
    // After either kind of box the pen sits on the second corner, which is the first corner plus
    // the offset, and it holds the box's colour.
    void ExpectPenAtSecondPoint(int colour) {
        const BoxRow& row = GetParam();
        PenState pen = Pen();
        EXPECT_EQ(pen.x, row.x + row.dx);
        EXPECT_EQ(pen.y, row.y + row.dy);
        EXPECT_EQ(pen.colour, colour);
    }
};

TEST_P(BoxTest, FilledBoxCoversEveryPixelBetweenTheCornersAndNoOther) {
    const BoxRow& row = GetParam();
    DrawLineOrBox(row.x, row.y, row.dx, row.dy, 4, LineKind::FilledBox);
    EXPECT_EQ(CountPixels(4), Width * Height);
    // The scan runs one pixel past every side, so a box that is one pixel too large shows up as a
    // nonzero pixel outside.
    for (int y = Top - 1; y <= Bottom + 1; ++y) {
        for (int x = Left - 1; x <= Right + 1; ++x) {
            EXPECT_EQ(PixelAt(x, y), Inside(x, y) ? 4 : 0) << "at (" << x << ", " << y << ")";
        }
    }
    ExpectPenAtSecondPoint(4);
}

TEST_P(BoxTest, OutlineIsTheFourSides) {
    const BoxRow& row = GetParam();
    DrawLineOrBox(row.x, row.y, row.dx, row.dy, 9, LineKind::BoxOutline);
    // Each corner belongs to two sides, so the outline has 2 * 10 + 2 * 6 - 4 = 28 pixels.
    EXPECT_EQ(CountPixels(9), 2 * Width + 2 * Height - 4);
    for (int y = Top - 1; y <= Bottom + 1; ++y) {
        for (int x = Left - 1; x <= Right + 1; ++x) {
            EXPECT_EQ(PixelAt(x, y), OnEdge(x, y) ? 9 : 0) << "at (" << x << ", " << y << ")";
        }
    }
    ExpectPenAtSecondPoint(9);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Corners, BoxTest, testing::Values(
    //      name                   x       y       dx     dy
    BoxRow{"top left first",      Left,   Top,     9,     5},
    BoxRow{"bottom right first",  Right,  Bottom, -9,    -5},
    BoxRow{"top right first",     Right,  Top,    -9,     5},
    BoxRow{"bottom left first",   Left,   Bottom,  9,    -5}
), RowName{});
// clang-format on

TEST_F(GraphicsTest, BoxOneColumnWideOrOnePixelIsStillDrawn) {
    // A width of zero puts both vertical sides on the same column 30, over rows 30 to 34, so there
    // are 5 distinct pixels.
    DrawLineOrBox(30, 30, 0, 4, 5, LineKind::BoxOutline);
    EXPECT_EQ(CountPixels(5), 5);
    DrawLineOrBox(50, 50, 0, 0, 6, LineKind::FilledBox);
    EXPECT_EQ(CountPixels(6), 1);
    EXPECT_EQ(PixelAt(50, 50), 6);
}

TEST_F(GraphicsTest, BoxFromThePenStartsAtThePen) {
    PlotPixel(200, 100);
    // This call takes four arguments and starts at the pen: from (200, 100) by (-3, 2) to (197,
    // 102), which covers columns 197 to 200 and rows 100 to 102.
    DrawLineOrBox(-3, 2, 12, LineKind::FilledBox);
    EXPECT_EQ(CountPixels(12), 4 * 3);
    EXPECT_EQ(PixelAt(200, 100), 12);
    EXPECT_EQ(PixelAt(197, 102), 12);
    EXPECT_EQ(Pen().x, 197);
    EXPECT_EQ(Pen().y, 102);
}

}  // namespace
