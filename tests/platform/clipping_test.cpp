// Clipping: every shape loses exactly its pixels off the screen, at each edge and from far away, without
// an error and without wrapping onto the other side.

#include <climits>
#include <functional>

#include "tests/platform/graphics_test_support.h"

namespace {

// One case: a drawing call, the number of attribute-15 pixels it must leave, and the inclusive
// rectangle that every such pixel must lie in.
struct ClipRow {
    const char* name;
    std::function<void()> draw;    // draws in attribute 15
    // Rows that expect 0 pixels give a zero rectangle, which only matters if a stray pixel
    // appears.
    int expectedPixels;            // -1: at least one, count not fixed
    int left, top, right, bottom;  // every drawn pixel lies here
};

using ClippingTest = GraphicsTableTest<ClipRow>;

TEST_P(ClippingTest, KeepsOnlyTheOnScreenPart) {
    const ClipRow& row = GetParam();
    row.draw();
    EXPECT_TRUE(errors.empty());
    // Counting over the whole snapshot, not just the expected rectangle, catches a shape that
    // wraps onto the opposite edge.
    ScreenView view = SnapshotScreen();
    int count = 0;
    for (int y = 0; y < view.height; ++y) {
        for (int x = 0; x < view.width; ++x) {
            if (view.attributes[static_cast<std::size_t>(y * view.width + x)] != 15) continue;
            ++count;
            EXPECT_TRUE(x >= row.left && x <= row.right && y >= row.top && y <= row.bottom)
                << "stray pixel at (" << x << ", " << y << ")";
        }
    }
    // Cases whose exact count depends on the circle's shape only require that something shows.
    if (row.expectedPixels >= 0) {
        EXPECT_EQ(count, row.expectedPixels);
    } else {
        EXPECT_GT(count, 0);
    }
}

// Offsets are from the first point: Line(-10, 5, 14, 0) ends at x = 4, so columns 0 to 4 remain,
// which is 5 pixels.
void Line(int x, int y, int dx, int dy) {
    DrawLineOrBox(x, y, dx, dy, 15, LineKind::Line);
}
// Outline(630, -5, 20, 10) spans columns 630 to 650 and rows -5 to 5; only the bottom side (10
// pixels) and the left side over rows 0 to 5 show, and they share one pixel: 10 + 5.
void Outline(int x, int y, int dx, int dy) {
    DrawLineOrBox(x, y, dx, dy, 15, LineKind::BoxOutline);
}
// Filled(600, 400, 100, 100) keeps columns 600 to 639 and rows 400 to 479, so 40 * 80 pixels; from
// INT_MIN + 1, the offset INT_MAX reaches exactly (0, 0), which is one pixel.
void Filled(int x, int y, int dx, int dy) {
    DrawLineOrBox(x, y, dx, dy, 15, LineKind::FilledBox);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Edges, ClippingTest, testing::Values(
    //       name                        draw                                                  pixels  left  top  right bottom
    ClipRow{"line across the left",      [] { Line(-10, 5, 14, 0); },                             5,    0,    5,    4,   5},
    ClipRow{"line across the right",     [] { Line(630, 7, 20, 0); },                            10,  630,    7,  639,   7},
    ClipRow{"line across the top",       [] { Line(3, -8, 0, 10); },                              3,    3,    0,    3,   2},
    ClipRow{"line across the bottom",    [] { Line(3, 470, 0, 30); },                            10,    3,  470,    3, 479},
    ClipRow{"line wholly off",           [] { Line(-5, -5, -100, 1000); },                        0,    0,    0,    0,   0},
    ClipRow{"row from far left to far",  [] { Line(-2000000000, 240, INT_MAX, 0); },            640,    0,  240,  639, 240},
    ClipRow{"huge diagonal",             [] { Line(-1000000000, -1000000000, 2000000000,
                                                   2000000000); },                              480,    0,    0,  479, 479},
    ClipRow{"steep from far above",      [] { Line(10, -2000000000, 0, INT_MAX); },            480,   10,    0,   10, 479},
    ClipRow{"outline across the corner", [] { Outline(630, -5, 20, 10); },                       10 + 5,  630, 0, 639, 5},
    ClipRow{"outline around the screen", [] { Outline(-1, -1, 641, 481); },                       0,    0,    0,    0,   0},
    ClipRow{"filled box over everything",[] { Filled(-100, -100, 1000, 1000); },          640 * 480,    0,    0,  639, 479},
    ClipRow{"filled box to the corner",  [] { Filled(600, 400, 100, 100); },                40 * 80,  600,  400,  639, 479},
    ClipRow{"filled box from far away",  [] { Filled(INT_MIN + 1, INT_MIN + 1, INT_MAX, INT_MAX); }, 1,    0,    0,    0,   0},
    ClipRow{"circle over the left edge", [] { DrawCircle(-5, 240, 10, 15); },                    -1,    0,  230,    5, 250},
    ClipRow{"circle around the screen",  [] { DrawCircle(320, 240, 1000, 15); },                  0,    0,    0,    0,   0},
    ClipRow{"circle far off",            [] { DrawCircle(-100000, -100000, 50, 15); },            0,    0,    0,    0,   0},
    ClipRow{"plot off the screen",       [] { PlotPixel(640, 480); PlotPixel(-1, 0); },           0,    0,    0,    0,   0}
), RowName{});
// clang-format on

TEST_F(GraphicsTest, FloodFillFromOffTheScreenDoesNothing) {
    // Neither start lies on the screen, so nothing is filled and no error is raised, yet the pen
    // still ends at the last point given, (10, 480).
    FloodFill(-1, 10, 4, 15);
    FloodFill(10, 480, 4, 15);
    EXPECT_EQ(CountPixels(4), 0);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Pen().x, 10);
    EXPECT_EQ(Pen().y, 480);
}

}  // namespace
