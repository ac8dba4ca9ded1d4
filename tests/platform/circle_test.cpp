// Circles and arcs: a full circle is round and closed (a 4-connected fill from its centre stays inside),
// and an arc keeps only the points between its angles, through angle 0 when start is above end.

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <numbers>

#include "tests/platform/graphics_test_support.h"

namespace {

constexpr int CentreX = 300;
constexpr int CentreY = 200;
constexpr float Pi = std::numbers::pi_v<float>;

struct RadiusRow {
    const char* name;
    int radius;
};

using ClosedCircleTest = GraphicsTableTest<RadiusRow>;

TEST_P(ClosedCircleTest, IsRoundAndAFillFromTheCentreStaysInside) {
    const int r = GetParam().radius;
    DrawCircle(CentreX, CentreY, r, 15);

    ScreenView view = SnapshotScreen();
    int outline = 0;
    for (int y = 0; y < view.height; ++y) {
        for (int x = 0; x < view.width; ++x) {
            if (view.attributes[static_cast<std::size_t>(y * view.width + x)] != 15) continue;
            ++outline;
            // Each coordinate is within half a pixel of the true circle.
            EXPECT_NEAR(std::hypot(x - CentreX, y - CentreY), r, 0.75)
                << "outline pixel (" << x << ", " << y << ") is not on the circle";
        }
    }

    FloodFill(CentreX, CentreY, 4, 15);
    int filled = 0;
    for (int y = 0; y < ScreenHeight(); ++y) {
        for (int x = 0; x < 640; ++x) {
            if (PixelAt(x, y) != 4) continue;
            ++filled;
            ASSERT_TRUE(std::abs(x - CentreX) < r && std::abs(y - CentreY) < r)
                << "the fill leaked out at (" << x << ", " << y << ")";
        }
    }
    EXPECT_EQ(CountPixels(15), outline) << "the fill must not touch the outline";
    // The disc inside the outline: more than the disc of radius r - 1.5, less than that of radius r.
    EXPECT_GT(filled, std::numbers::pi * (r - 1.5) * (r - 1.5));
    EXPECT_LT(filled, std::numbers::pi * r * r);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Radii, ClosedCircleTest, testing::Values(
    RadiusRow{"r2",   2},
    RadiusRow{"r5",   5},
    RadiusRow{"r6",   6},
    RadiusRow{"r12", 12},
    RadiusRow{"r22", 22}
), RowName{});
// clang-format on

struct ArcRow {
    const char* name;
    float start;
    float end;
    std::function<bool(int dx, int dy)> allowed;  // dx right, dy up from the centre
    // (dx, dy), dy up; points well inside the arc, since an end angle given as a float may lie a
    // hair beyond the pixel at that angle
    std::vector<std::pair<int, int>> required;
};

using ArcTest = GraphicsTableTest<ArcRow>;

constexpr int ArcRadius = 20;

TEST_P(ArcTest, DrawsOnlyBetweenItsAngles) {
    const ArcRow& row = GetParam();
    DrawCircle(CentreX, CentreY, ArcRadius, 15, row.start, row.end);
    EXPECT_TRUE(errors.empty());
    int count = 0;
    for (int y = CentreY - ArcRadius; y <= CentreY + ArcRadius; ++y) {
        for (int x = CentreX - ArcRadius; x <= CentreX + ArcRadius; ++x) {
            if (PixelAt(x, y) != 15) continue;
            ++count;
            EXPECT_TRUE(row.allowed(x - CentreX, CentreY - y)) << "pixel (" << x << ", " << y << ")";
        }
    }
    EXPECT_EQ(CountPixels(15), count);
    for (auto [dx, dy] : row.required) {
        EXPECT_EQ(PixelAt(CentreX + dx, CentreY - dy), 15) << "missing (" << dx << ", " << dy << ") up";
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Arcs, ArcTest, testing::Values(
    //     name                  start       end         allowed (dx right, dy up)                   required (dy up)
    ArcRow{"upper half",         0,          Pi,         [](int, int dy) { return dy >= 0; },        {{0, 20}, {15, 14}, {-14, 15}}},
    ArcRow{"lower half",         Pi,         2 * Pi,     [](int, int dy) { return dy <= 0; },        {{0, -20}, {15, -14}, {-14, -15}}},
    ArcRow{"through angle 0",    1.5f * Pi,  0.5f * Pi,  [](int dx, int) { return dx >= 0; },        {{20, 0}, {15, 14}, {15, -14}}},
    ArcRow{"small through 0",    1.9f * Pi,  0.1f * Pi,  [](int dx, int) { return dx > 15; },        {{20, 0}}},
    // As a float, 0.5 pi lies a hair above 90 degrees: the top pixel (0, 20) is not on the arc.
    ArcRow{"second quadrant",    0.5f * Pi,  Pi,         [](int dx, int dy) { return dx < 0 && dy >= 0; },  {{-14, 15}}},
    ArcRow{"single angle",       0,          0,          [](int dx, int dy) { return dx == 20 && dy == 0; }, {{20, 0}}},
    ArcRow{"whole turn",         0,          2 * Pi,     [](int, int) { return true; },              {{20, 0}, {0, 20}, {-20, 0}, {0, -20}}}
), RowName{});
// clang-format on

TEST_F(GraphicsTest, ArcOverAWholeTurnIsTheFullCircle) {
    DrawCircle(CentreX, CentreY, ArcRadius, 15);
    int full = CountPixels(15);
    ClearScreen();
    DrawCircle(CentreX, CentreY, ArcRadius, 15, 0, 2 * Pi);
    EXPECT_EQ(CountPixels(15), full);
    EXPECT_TRUE(errors.empty());
}

TEST_F(GraphicsTest, RadiusZeroIsTheCentrePixel) {
    DrawCircle(CentreX, CentreY, 0, 7);
    EXPECT_EQ(CountPixels(7), 1);
    EXPECT_EQ(PixelAt(CentreX, CentreY), 7);
}

// Radii near the limits of int, with centres anywhere an int can put them: nothing overflows (the
// sanitizer builds would stop), the call returns at once, and what shows on the screen lies on the circle.
enum class Shows { Nothing, Something, EveryColumn };

struct HugeRow {
    const char* name;
    int cx, cy, radius;
    Shows shows;
    int touchX, touchY;  // a pixel the circle must draw, or -1
};

using HugeCircleTest = GraphicsTableTest<HugeRow>;

TEST_P(HugeCircleTest, DrawsOnlyPixelsOnTheCircle) {
    const HugeRow& row = GetParam();
    DrawCircle(row.cx, row.cy, row.radius, 15);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Pen().x, row.cx);
    EXPECT_EQ(Pen().y, row.cy);

    int drawn = 0;
    std::vector<bool> columnDrawn(640);
    for (int y = 0; y < ScreenHeight(); ++y) {
        for (int x = 0; x < 640; ++x) {
            if (PixelAt(x, y) != 15) continue;
            ++drawn;
            columnDrawn[static_cast<std::size_t>(x)] = true;
            const double distance =
                std::hypot(static_cast<double>(x) - row.cx, static_cast<double>(y) - row.cy);
            ASSERT_NEAR(distance, row.radius, 0.75) << "pixel (" << x << ", " << y << ") is off the circle";
        }
    }
    if (row.touchX >= 0) {
        EXPECT_EQ(PixelAt(row.touchX, row.touchY), 15);
    }
    Shows shows = drawn > 0 ? Shows::Something : Shows::Nothing;
    if (std::find(columnDrawn.begin(), columnDrawn.end(), false) == columnDrawn.end())
        shows = Shows::EveryColumn;
    EXPECT_EQ(shows, row.shows) << drawn << " pixels drawn";
}

constexpr int Diagonal = 1'518'500'250;  // INT_MAX / sqrt 2, rounded

// clang-format off
INSTANTIATE_TEST_SUITE_P(Limits, HugeCircleTest, testing::Values(
    //      name                          cx                   cy                    radius          shows               touches
    HugeRow{"max_around_the_screen",      320,                 240,                  INT_MAX,        Shows::Nothing,     -1,  -1},
    HugeRow{"max_touching_row_240",       320,                 240 - INT_MAX,        INT_MAX,        Shows::EveryColumn, 320, 240},
    HugeRow{"max_minus_1_touching",       320,                 240 - (INT_MAX - 1),  INT_MAX - 1,    Shows::EveryColumn, 320, 240},
    HugeRow{"max_from_the_left",          INT_MIN + 1,         240,                  INT_MAX,        Shows::Something,   0,   240},
    HugeRow{"max_just_off_the_left",      INT_MIN,             240,                  INT_MAX,        Shows::Nothing,     -1,  -1},
    HugeRow{"max_through_the_diagonal",   320 - Diagonal,      240 + Diagonal,       INT_MAX,        Shows::Something,   -1,  -1},
    HugeRow{"max_from_the_far_corner",    INT_MAX,             INT_MAX,              INT_MAX,        Shows::Nothing,     -1,  -1},
    HugeRow{"r1_5e9_touching_column_639", 639 - 1'500'000'000, 100,                  1'500'000'000,  Shows::Something,   639, 100},
    HugeRow{"r1_5e9_around_the_screen",   0,                   0,                    1'500'000'000,  Shows::Nothing,     -1,  -1},
    HugeRow{"r1e8_touching_row_0",        320,                 100'000'000,          100'000'000,    Shows::EveryColumn, 320, 0},
    HugeRow{"r1e8_far_off",               -2'000'000'000,      -2'000'000'000,       100'000'000,    Shows::Nothing,     -1,  -1}
), RowName{});
// clang-format on

}  // namespace
