// The circle's offsets: every full circle is round, 8-connected and closed, also where it is too large for
// the screen; and what DrawCircle puts on the screen is exactly the offsets that land there, however far
// off the screen the centre lies.

#include "platform/circle_offsets.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "tests/platform/graphics_test_support.h"

namespace {

// All offsets of the circle, each once, in order.
std::vector<CircleOffset> WholeCircle(int radius) {
    std::vector<CircleOffset> offsets = CircleOffsets(radius, 0, 0, {-radius, -radius, radius, radius});
    std::sort(offsets.begin(), offsets.end());
    offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
    return offsets;
}

// The whole circle with a bitmap of the square it lies in, for quick look-ups.
struct Outline {
    explicit Outline(int radius)
        : radius(radius),
          offsets(WholeCircle(radius)),
          bits(static_cast<std::size_t>((2 * radius + 1) * (2 * radius + 1))) {
        for (const CircleOffset& offset : offsets) bits[Index(offset)] = true;
    }
    bool Contains(CircleOffset offset) const {
        return std::abs(offset.dx) <= radius && std::abs(offset.dy) <= radius && bits[Index(offset)];
    }
    std::size_t Index(CircleOffset offset) const {
        return static_cast<std::size_t>((offset.dy + radius) * (2 * radius + 1) + offset.dx + radius);
    }

    int radius;
    std::vector<CircleOffset> offsets;
    std::vector<bool> bits;
};

bool EightConnected(const Outline& outline) {
    std::vector<bool> reached(outline.bits.size());
    std::vector<CircleOffset> todo{outline.offsets.front()};
    reached[outline.Index(todo.front())] = true;
    std::size_t count = 1;
    while (!todo.empty()) {
        const CircleOffset at = todo.back();
        todo.pop_back();
        for (long long dy = -1; dy <= 1; ++dy) {
            for (long long dx = -1; dx <= 1; ++dx) {
                const CircleOffset next{at.dx + dx, at.dy + dy};
                if (!outline.Contains(next) || reached[outline.Index(next)]) continue;
                reached[outline.Index(next)] = true;
                ++count;
                todo.push_back(next);
            }
        }
    }
    return count == outline.offsets.size();
}

// Whether a 4-connected fill from the centre stays off the ring of pixels just outside the radius, which
// lies outside the whole outline. The fill goes by runs of free pixels, row by row, so that it costs the
// size of the outline rather than the area of the disc.
bool FillFromTheCentreStaysInside(const Outline& outline) {
    const long long ring = outline.radius + 1;
    struct Run {
        long long first, last;  // free columns
        bool reached;
    };
    // Row dy of the square within the ring, the ring included, is rows[dy + ring].
    std::vector<std::vector<Run>> rows(static_cast<std::size_t>(2 * ring + 1));
    std::vector<long long> nextFree(rows.size(), -ring);  // the first column of each row not yet in a run
    for (const CircleOffset& offset : outline.offsets) {  // in each row from the left
        const auto row = static_cast<std::size_t>(offset.dy + ring);
        if (offset.dx > nextFree[row]) rows[row].push_back({nextFree[row], offset.dx - 1, false});
        nextFree[row] = offset.dx + 1;
    }
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (nextFree[row] <= ring) rows[row].push_back({nextFree[row], ring, false});
    }

    std::vector<std::pair<std::size_t, Run*>> todo;
    const auto centreRow = static_cast<std::size_t>(ring);
    for (Run& run : rows[centreRow]) {
        if (run.first <= 0 && run.last >= 0) todo.push_back({centreRow, &run});
    }
    if (todo.empty()) return false;  // the centre itself is taken
    todo.front().second->reached = true;
    while (!todo.empty()) {
        const auto [row, run] = todo.back();
        todo.pop_back();
        if (row == 0 || row == rows.size() - 1 || run->first == -ring || run->last == ring) return false;
        for (std::size_t next : {row - 1, row + 1}) {
            for (Run& other : rows[next]) {
                if (other.reached || other.first > run->last || other.last < run->first) continue;
                other.reached = true;
                todo.push_back({next, &other});
            }
        }
    }
    return true;
}

struct RadiusRange {
    const char* name;
    int first;
    int last;
};

using FullCircleTest = testing::TestWithParam<RadiusRange>;

TEST_P(FullCircleTest, IsRoundEightConnectedAndClosed) {
    for (int radius = GetParam().first; radius <= GetParam().last; ++radius) {
        const Outline outline(radius);
        ASSERT_FALSE(outline.offsets.empty()) << "radius " << radius;
        for (const CircleOffset& offset : outline.offsets) {
            ASSERT_NEAR(std::hypot(offset.dx, offset.dy), radius, 0.75)
                << "radius " << radius << ": (" << offset.dx << ", " << offset.dy << ") is off the circle";
        }
        EXPECT_TRUE(EightConnected(outline)) << "radius " << radius;
        EXPECT_TRUE(FillFromTheCentreStaysInside(outline)) << "radius " << radius << " leaks";
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Radii, FullCircleTest, testing::Values(
    RadiusRange{"r1_to_30",      1,  30},  // the program's radii among them
    RadiusRange{"r31_to_240",   31, 240},  // as far as the screen can show a whole circle
    RadiusRange{"r241_to_800", 241, 800}
), RowName{});
// clang-format on

struct FarCentreRow {
    const char* name;
    int cx, cy, radius;
    bool arc;
    float start, end;
};

using FarCentreTest = GraphicsTableTest<FarCentreRow>;

// The screen holds exactly the pixels of the whole circle's offsets that land on it (and lie on the arc):
// the offsets that DrawCircle leaves out because they cannot reach the screen are indeed off it.
TEST_P(FarCentreTest, ScreenShowsTheOffsetsThatLandOnIt) {
    const FarCentreRow& row = GetParam();
    std::set<std::pair<long long, long long>> expected;
    for (const CircleOffset& offset : WholeCircle(row.radius)) {
        const long long x = row.cx + offset.dx, y = row.cy - offset.dy;
        const bool onScreen = x >= 0 && x < ScreenWidth && y >= 0 && y < GraphicsScreenHeight;
        if (onScreen && (!row.arc || OffsetOnArc(offset, row.start, row.end))) expected.insert({x, y});
    }
    if (row.arc) {
        DrawCircle(row.cx, row.cy, row.radius, 15, row.start, row.end);
    } else {
        DrawCircle(row.cx, row.cy, row.radius, 15);
    }
    std::set<std::pair<long long, long long>> drawn;
    const ScreenView view = SnapshotScreen();
    for (int y = 0; y < view.height; ++y) {
        for (int x = 0; x < view.width; ++x) {
            if (view.attributes[static_cast<std::size_t>(y * view.width + x)] == 15) drawn.insert({x, y});
        }
    }
    EXPECT_EQ(drawn, expected);
    EXPECT_TRUE(errors.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Centres, FarCentreTest, testing::Values(
    //           name                      cx        cy        radius   arc    start  end
    FarCentreRow{"left_crossing",          -2900,    240,      3000,    false, 0,     0},
    FarCentreRow{"right_crossing",         3630,     100,      3000,    false, 0,     0},
    FarCentreRow{"above_crossing",         320,      -19800,   20000,   false, 0,     0},
    FarCentreRow{"below_crossing",         -200,     20300,    20000,   false, 0,     0},
    FarCentreRow{"diagonal_crossing",      2640,     2480,     3225,    false, 0,     0},
    FarCentreRow{"diagonal_arc",           -2000,    -1900,    2900,    true,  5.3f,  5.6f},
    FarCentreRow{"arc_through_angle_0",    -2900,    240,      3000,    true,  6.2f,  0.05f},
    FarCentreRow{"diagonal_on_column_639", -1484,    -1881,    3001,    false, 0,     0},  // 45 degrees down on column 639
    FarCentreRow{"in_the_corner",          -30,      -30,      60,      true,  4.0f,  6.0f},
    FarCentreRow{"around_the_screen",      320,      240,      20000,   false, 0,     0},
    FarCentreRow{"nothing_on_the_screen",  -30000,   240,      20000,   false, 0,     0}
), RowName{});
// clang-format on

}  // namespace
