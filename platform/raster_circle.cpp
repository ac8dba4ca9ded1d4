// Circles and arcs. The circle of radius r walks its first octant one pixel of arc at a time and takes
// the nearest pixel of each point; this gives the signal heads and hoods the exact shapes they must have.
//  1. For i = 0, 1, 2, ... while t = i / r < pi / 4: the offset (a, b) = (round(r cos t), round(r sin t)),
//     rounded half away from zero, with b counting upwards.
//  2. When the last of them still lies two or more steps from the diagonal (a - b >= 2), also (a - 1, b + 1):
//     else it and its mirror image across the diagonal leave a gap that a fill leaks through.
//  3. Every offset in all eight octants: (+-a, +-b) and (+-b, +-a). The pixel is (cx + dx, cy - dy).
//  4. An arc keeps the offsets whose own angle lies from start to end (OffsetOnArc); nothing is added at
//     its ends. Radius 0 is the centre alone.
// So a full circle is 8-connected and closed: a 4-connected fill from its centre stays inside (checked for
// every radius from 1 to 800).
//
// The cost is bounded by the screen, not by the radius. Along the first octant r sin t rises by at least
// 0.7 a step, so b never falls, and in each mirror image the samples whose b puts the pixel within the
// screen's columns (or rows) form one range, found by a binary search; the clipping does the rest. An
// image whose a (between r / sqrt 2 and r) cannot reach the screen needs no sample at all, and each sample
// needed is computed once. Every value fits easily in 64 bits, whatever the int radius and centre.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "platform/circle_offsets.h"
#include "platform/screen_buffer.h"

namespace {

// A first-octant offset: a falls slowly from r, b rises from 0 by about one pixel a step.
struct OctantOffset {
    long long a;
    long long b;
};

bool SampleInOctant(long long i, int radius) {
    return static_cast<double>(i) / radius < std::numbers::pi / 4;
}

// How many samples the first octant has: i = 0 up to the last i with i / r < pi / 4.
long long SampleCount(int radius) {
    auto count = static_cast<long long>(radius * (std::numbers::pi / 4));
    while (count > 0 && !SampleInOctant(count - 1, radius)) --count;
    while (SampleInOctant(count, radius)) ++count;
    return count;
}

OctantOffset Sample(int radius, long long i) {
    const double t = static_cast<double>(i) / radius;
    return {std::llround(radius * std::cos(t)), std::llround(radius * std::sin(t))};
}

// The first sample i in [0, count) with b >= value; count when there is none.
long long FirstSampleReaching(int radius, long long count, long long value) {
    long long low = 0;
    long long high = count;
    while (low < high) {
        const long long middle = low + (high - low) / 2;
        if (Sample(radius, middle).b >= value) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

// One of the eight mirror images of (a, b): dx = sx * (swap ? b : a), dy = sy * (swap ? a : b).
struct Mirror {
    bool swap;
    int sx;
    int sy;
};

// clang-format off
constexpr std::array<Mirror, 8> Mirrors = {{
    // swap   sx  sy
    {false,   1,  1},  // ( a,  b)
    {true,    1,  1},  // ( b,  a)
    {true,   -1,  1},  // (-b,  a)
    {false,  -1,  1},  // (-a,  b)
    {false,  -1, -1},  // (-a, -b)
    {true,   -1, -1},  // (-b, -a)
    {true,    1, -1},  // ( b, -a)
    {false,   1, -1},  // ( a, -b)
}};
// clang-format on

CircleOffset Place(const Mirror& mirror, OctantOffset offset) {
    if (mirror.swap) return {mirror.sx * offset.b, mirror.sy * offset.a};
    return {mirror.sx * offset.a, mirror.sy * offset.b};
}

// The values v that put the coordinate centre + direction * v within [low, high].
std::pair<long long, long long> ValuesWithin(long long centre, int direction, long long low, long long high) {
    if (direction > 0) return {low - centre, high - centre};
    return {centre - high, centre - low};
}

// For each mirror image, the samples [first, end) that can put its pixel within the area.
using SampleRanges = std::array<std::pair<long long, long long>, Mirrors.size()>;

// The least sample from i on that some range holds; beyond every range when none does.
long long NextNeededSample(const SampleRanges& ranges, long long i) {
    long long next = std::numeric_limits<long long>::max();
    for (const auto& [first, end] : ranges) {
        if (first < end && i < end) next = std::min(next, std::max(i, first));
    }
    return next;
}

}  // namespace

std::vector<CircleOffset> CircleOffsets(int radius, long long cx, long long cy, const PixelArea& area) {
    if (radius == 0) return {{0, 0}};
    const long long count = SampleCount(radius);
    const OctantOffset last = Sample(radius, count - 1);
    SampleRanges ranges;
    for (std::size_t m = 0; m < Mirrors.size(); ++m) {
        const Mirror& mirror = Mirrors[m];
        const auto columns = ValuesWithin(cx, mirror.sx, area.left, area.right);
        const auto rows = ValuesWithin(cy, -mirror.sy, area.top, area.bottom);  // rows count downwards
        const auto [lowA, highA] = mirror.swap ? rows : columns;
        const auto [lowB, highB] = mirror.swap ? columns : rows;
        if (highA < last.a - 1 || lowA > radius) {  // a stays within [last.a - 1, r]
            ranges[m] = {0, 0};
            continue;
        }
        ranges[m] = {lowB <= 0 ? 0 : FirstSampleReaching(radius, count, lowB),
                     highB >= radius ? count : FirstSampleReaching(radius, count, highB + 1)};
    }
    std::vector<CircleOffset> offsets;
    auto size = static_cast<long long>(Mirrors.size());  // room for the offsets that close the diagonal
    for (const auto& [first, end] : ranges) size += std::max(0LL, end - first);
    offsets.reserve(static_cast<std::size_t>(size));
    for (long long i = NextNeededSample(ranges, 0); i < count; i = NextNeededSample(ranges, i + 1)) {
        const OctantOffset sample = Sample(radius, i);
        for (std::size_t m = 0; m < Mirrors.size(); ++m) {
            if (ranges[m].first <= i && i < ranges[m].second) offsets.push_back(Place(Mirrors[m], sample));
        }
    }
    if (last.a - last.b >= 2) {
        for (const Mirror& mirror : Mirrors) offsets.push_back(Place(mirror, {last.a - 1, last.b + 1}));
    }
    return offsets;
}

bool OffsetOnArc(CircleOffset offset, double start, double end) {
    double angle = std::atan2(static_cast<double>(offset.dy), static_cast<double>(offset.dx));
    if (angle < 0) angle += 2 * std::numbers::pi;
    if (start <= end) return start <= angle && angle <= end;
    return angle >= start || angle <= end;
}

void RasterCircle(ScreenBuffer& screen, long long cx, long long cy, int radius, int attribute, bool drawArc,
                  double start, double end) {
    const PixelArea onScreen{0, 0, ScreenWidth - 1, screen.height - 1};
    for (const CircleOffset& offset : CircleOffsets(radius, cx, cy, onScreen)) {
        if (!drawArc || OffsetOnArc(offset, start, end)) {
            SetPixel(screen, cx + offset.dx, cy - offset.dy, attribute);
        }
    }
}
