// Circles and arcs: a full circle is round and closed (a 4-connected fill from its centre stays inside),
// and an arc keeps only the points between its angles, through angle 0 when start is above end.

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
    ArcRow{"upper half",         0,          Pi,         [](int, int dy) { return dy >= 0; },        {{0, 20}, {14, 14}, {-14, 14}}},
    ArcRow{"lower half",         Pi,         2 * Pi,     [](int, int dy) { return dy <= 0; },        {{0, -20}, {14, -14}, {-14, -14}}},
    ArcRow{"through angle 0",    1.5f * Pi,  0.5f * Pi,  [](int dx, int) { return dx >= 0; },        {{20, 0}, {14, 14}, {14, -14}}},
    ArcRow{"small through 0",    1.9f * Pi,  0.1f * Pi,  [](int dx, int) { return dx > 15; },        {{20, 0}}},
    ArcRow{"second quadrant",    0.5f * Pi,  Pi,         [](int dx, int dy) { return dx <= 0 && dy >= 0; }, {{-14, 14}}},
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

}  // namespace
