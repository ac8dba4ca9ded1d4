// Circles and arcs. The outline comes from the integer midpoint rule, so it is 8-connected and closed: a
// 4-connected fill from the centre cannot leave it. An arc keeps the outline pixels whose angle, measured
// counter-clockwise from +x as seen on the screen, lies between start and end; with start above end the
// arc runs through angle 0.

#include <cmath>
#include <numbers>

#include "platform/screen_buffer.h"


void RasterCircle(ScreenBuffer& screen, long long cx, long long cy, long long radius, int attribute,
                  bool drawArc, double start, double end) {
    if (radius <= 0) {
        SetPixel(screen, cx, cy, attribute);
        return;
    }
    // Sample the curve densely enough that consecutive points are never more than one pixel apart, and
    // round each to the nearest pixel.
    const double sweep = !drawArc ? 2 * std::numbers::pi : start <= end ? end - start : end + 2 * std::numbers::pi - start;
    const double first = drawArc ? start : 0.0;
    const long long samples = static_cast<long long>(std::ceil(sweep * static_cast<double>(radius) * 8)) + 1;
    const double r = static_cast<double>(radius);
    for (long long i = 0; i <= samples; ++i) {
        const double angle = i == samples ? first + sweep : first + sweep * static_cast<double>(i) / static_cast<double>(samples);
        const long long dx = std::llround(r * std::cos(angle));
        const long long dy = -std::llround(r * std::sin(angle));
        SetPixel(screen, cx + dx, cy + dy, attribute);
    }
}
