// Circles and arcs. A pixel belongs to the circle of radius r when, in its column or its row, it is the
// outermost pixel whose centre lies within r + 1/2 of the circle's centre. Taking both the columns and
// the rows makes the outline 8-connected and closed, so a 4-connected fill from the centre cannot leave
// it, and keeps it one pixel thin. An arc keeps the pixels whose angle, counter-clockwise from +x as seen
// on the screen, lies between start and end; with start above end the arc runs through angle 0.

#include <cmath>
#include <numbers>

#include "platform/screen_buffer.h"

namespace {

// The largest u with u * u <= value; value >= 0.
long long IntegerSquareRoot(long long value) {
    auto root = static_cast<long long>(std::sqrt(static_cast<double>(value)));
    while (root * root > value) --root;
    while ((root + 1) * (root + 1) <= value) ++root;
    return root;
}

bool AngleOnArc(long long dx, long long dy, double start, double end) {
    // Angles come as floats: 3.1415927f stands for pi but lies just above it, so the bounds get a slack
    // of a few float steps, and a pixel at angle 0 also counts as lying at 2 pi.
    constexpr double Slack = 1e-6;
    constexpr double TwoPi = 2 * std::numbers::pi;
    double angle = std::atan2(static_cast<double>(-dy), static_cast<double>(dx));
    if (angle < 0) angle += TwoPi;
    if (start <= end) {
        return (angle >= start - Slack && angle <= end + Slack) || angle + TwoPi <= end + Slack;
    }
    return angle >= start - Slack || angle <= end + Slack;
}

}  // namespace

void RasterCircle(ScreenBuffer& screen, long long cx, long long cy, long long radius, int attribute,
                  bool drawArc, double start, double end) {
    auto plot = [&](long long dx, long long dy) {
        if (!drawArc || AngleOnArc(dx, dy, start, end)) SetPixel(screen, cx + dx, cy + dy, attribute);
    };
    // (t, u) with 4u^2 <= (2r + 1)^2 - 4t^2: u is the outermost pixel of column t within r + 1/2.
    const long long outer = (2 * radius + 1) * (2 * radius + 1);
    for (long long t = 0; t <= radius; ++t) {
        const long long u = IntegerSquareRoot((outer - 4 * t * t) / 4);
        plot(t, u), plot(-t, u), plot(t, -u), plot(-t, -u);
        plot(u, t), plot(-u, t), plot(u, -t), plot(-u, -t);
    }
}
