// Where each operation leaves the pen and in what colour. Every row starts from the screen after
// SetScreenMode with the foreground set to 9, pen at (320, 240) in colour 15.

#include <functional>

#include "tests/platform/graphics_test_support.h"

namespace {

// One operation and the pen and foreground it must leave; x and y hold pen positions off the
// screen too, such as (730, 570) in one row.
struct PenRow {
    const char* name;
    std::function<void()> operation;
    long long x;
    long long y;
    int colour;
    int foreground;
};

class PenRulesTest : public GraphicsTableTest<PenRow> {
  protected:
    // The base SetUp runs first for the fresh screen; foreground 9 then differs from the pen
    // colour 15, so each row can show which of the two an operation takes.
    void SetUp() override {
        GraphicsTableTest<PenRow>::SetUp();
        SetForegroundColour(9);
    }
};

TEST_P(PenRulesTest, LeavesThePenAsTheLayerPromises) {
    const PenRow& row = GetParam();
    // Rows whose DrawLineOrBox has three arguments start from the pen at (320, 240): by (-20, 7)
    // the line ends at (300, 247), and the filled box by (7, -7) ends at (327, 233).
    row.operation();
    // A plot sets the pen colour to the foreground 9, while a call with its own colour, or a fill
    // with its fill colour, sets the pen colour to that and leaves the foreground at 9.
    PenState pen = Pen();
    EXPECT_EQ(pen.x, row.x);
    EXPECT_EQ(pen.y, row.y);
    EXPECT_EQ(pen.colour, row.colour);
    EXPECT_EQ(ForegroundColour(), row.foreground);
    EXPECT_TRUE(errors.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Operations, PenRulesTest, testing::Values(
    //     name                           operation                                                        x    y  colour fg
    PenRow{"plot takes the foreground",   [] { PlotPixel(5, 6); },                                           5,   6,  9,  9},
    PenRow{"line from a point",           [] { DrawLineOrBox(10, 20, 5, -3, 4, LineKind::Line); },          15,  17,  4,  9},
    PenRow{"line from the pen",           [] { DrawLineOrBox(-20, 7, 3, LineKind::Line); },                300, 247,  3,  9},
    PenRow{"outline ends at 2nd corner",  [] { DrawLineOrBox(1, 2, 3, 4, 5, LineKind::BoxOutline); },       4,   6,  5,  9},
    PenRow{"filled box ends at 2nd",      [] { DrawLineOrBox(7, -7, 6, LineKind::FilledBox); },            327, 233,  6,  9},
    PenRow{"line may end off screen",     [] { DrawLineOrBox(630, 470, 100, 100, 2, LineKind::Line); },    730, 570,  2,  9},
    PenRow{"circle ends at the centre",   [] { DrawCircle(50, 60, 5, 3); },                                 50,  60,  3,  9},
    PenRow{"arc ends at the centre",      [] { DrawCircle(70, 80, 9, 11, 1.0f, 2.0f); },                    70,  80, 11,  9},
    PenRow{"fill takes the fill colour",  [] { FloodFill(100, 100, 6, 15); },                              100, 100,  6,  9},
    PenRow{"fill on the border colour",   [] { FloodFill(100, 100, 6, 0); },                               100, 100,  6,  9},
    PenRow{"foreground keeps pen colour", [] { SetForegroundColour(4); },                                  320, 240, 15,  4},
    PenRow{"clear keeps pen colour",      [] { DrawLineOrBox(1, 1, 1, 1, 3, LineKind::Line); ClearScreen(); }, 320, 240,  3,  9},
    PenRow{"strokes from the pen",        [] { RunStrokeString("c3 r5 d2"); },                             325, 242,  3,  9},
    PenRow{"fill in strokes",             [] { RunStrokeString("bu5 p12,15"); },                           320, 235, 12,  9}
), RowName{});
// clang-format on

TEST_F(GraphicsTest, LineFromThePenStartsAtThePen) {
    // The plot in foreground 15 moves the pen to (10, 10); the line by (3, 0) then runs from there
    // to (13, 10), both ends included, so four pixels take colour 2 and the plotted pixel is
    // redrawn.
    PlotPixel(10, 10);
    DrawLineOrBox(3, 0, 2, LineKind::Line);
    for (int x = 10; x <= 13; ++x) EXPECT_EQ(PixelAt(x, 10), 2) << "x " << x;
    EXPECT_EQ(CountPixels(2), 4);
}

TEST_F(GraphicsTest, ClearScreenUsesTheBackgroundAndKeepsThePalette) {
    // The box covers all 640 x 480 pixels in attribute 5; after entry 5 changes, ClearScreen must
    // set every pixel to background 0 yet leave entry 5 at its new value.
    DrawLineOrBox(0, 0, 639, 479, 5, LineKind::FilledBox);
    SetPaletteEntry(5, 1);
    ClearScreen();
    EXPECT_EQ(CountPixels(0), 640 * 480);
    EXPECT_EQ(PaletteEntry(5), 1);
}

}  // namespace
