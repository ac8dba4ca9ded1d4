// Lines and boxes. The line rule is exact and repeatable: one pixel per step along the longer axis (along
// y when both are equal); at step k the other coordinate is its start plus k times the slope, rounded half
// away from zero, all in integers.

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/screen_buffer.h"

namespace {

// numerator / denominator rounded half away from zero; denominator > 0. In 128 bits: a step count and an
// offset near the limits of int multiply to more than 64 bits.
long long DivideRounded(__int128 numerator, __int128 denominator) {
    if (numerator >= 0) return static_cast<long long>((2 * numerator + denominator) / (2 * denominator));
    return -static_cast<long long>((-2 * numerator + denominator) / (2 * denominator));
}

}  // namespace

void RasterLine(ScreenBuffer& screen, long long x1, long long y1, long long x2, long long y2, int attribute) {
    const long long dx = x2 - x1;
    const long long dy = y2 - y1;
    const bool alongY = std::llabs(dy) >= std::llabs(dx);
    const long long steps = alongY ? std::llabs(dy) : std::llabs(dx);
    if (steps == 0) {
        SetPixel(screen, x1, y1, attribute);
        return;
    }
    const long long majorStart = alongY ? y1 : x1;
    const long long minorStart = alongY ? x1 : y1;
    const long long direction = (alongY ? dy : dx) > 0 ? 1 : -1;
    const long long minorDelta = alongY ? dx : dy;
    const long long majorLimit = alongY ? screen.height : ScreenWidth;

    // Visit only the steps whose major coordinate lies on the screen.
    long long first = 0;
    long long last = steps;
    if (direction > 0) {
        first = std::max(first, -majorStart);
        last = std::min(last, majorLimit - 1 - majorStart);
    } else {
        first = std::max(first, majorStart - (majorLimit - 1));
        last = std::min(last, majorStart);
    }
    for (long long k = first; k <= last; ++k) {
        const long long major = majorStart + direction * k;
        const long long minor = minorStart + DivideRounded(static_cast<__int128>(k) * minorDelta, steps);
        if (alongY) {
            SetPixel(screen, minor, major, attribute);
        } else {
            SetPixel(screen, major, minor, attribute);
        }
    }
}

void RasterBoxOutline(ScreenBuffer& screen, long long x1, long long y1, long long x2, long long y2,
                      int attribute) {
    RasterLine(screen, x1, y1, x2, y1, attribute);
    RasterLine(screen, x2, y1, x2, y2, attribute);
    RasterLine(screen, x2, y2, x1, y2, attribute);
    RasterLine(screen, x1, y2, x1, y1, attribute);
}

void RasterFilledBox(ScreenBuffer& screen, long long x1, long long y1, long long x2, long long y2,
                     int attribute) {
    const long long left = std::max(0LL, std::min(x1, x2));
    const long long right = std::min<long long>(ScreenWidth - 1, std::max(x1, x2));
    const long long top = std::max(0LL, std::min(y1, y2));
    const long long bottom = std::min<long long>(screen.height - 1, std::max(y1, y2));
    if (left > right || top > bottom) return;
    const auto width = static_cast<std::size_t>(right - left + 1);
    if (width == ScreenWidth) {
        // Whole rows lie next to each other: one memset for all of them.
        std::memset(&screen.pixels[static_cast<std::size_t>(top * ScreenWidth)], attribute,
                    width * static_cast<std::size_t>(bottom - top + 1));
        return;
    }
    for (long long y = top; y <= bottom; ++y) {
        std::memset(&screen.pixels[static_cast<std::size_t>(y * ScreenWidth + left)], attribute, width);
    }
}
