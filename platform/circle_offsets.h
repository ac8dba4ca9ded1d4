#pragma once

// The offsets that make up a circle, as RasterCircle draws them (the rule is in raster_circle.cpp).
// Internal to the platform, like screen_buffer.h; the tests check the offsets' invariants with it.

#include <compare>
#include <vector>

// An offset from a circle's centre with dy counting upwards: its pixel is (cx + dx, cy - dy).
struct CircleOffset {
    long long dx;
    long long dy;
    auto operator<=>(const CircleOffset&) const = default;
};

// A rectangle of pixels, all four edges included.
struct PixelArea {
    long long left;
    long long top;
    long long right;
    long long bottom;
};

// The offsets of the circle of radius >= 0 around (cx, cy) whose pixels can lie in the area: at least
// every offset whose pixel does, possibly more, some of them more than once. The work done is bounded by
// the area's size, whatever the radius. An area as large as the circle gives all of the circle's offsets.
std::vector<CircleOffset> CircleOffsets(int radius, long long cx, long long cy, const PixelArea& area);

// Whether the offset's angle, taken in [0, 2 pi), lies from start to end, both included; when start is
// above end, the arc runs through angle 0.
bool OffsetOnArc(CircleOffset offset, double start, double end);
