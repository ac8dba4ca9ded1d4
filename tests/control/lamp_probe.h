#pragma once

// Reads lamp discs off the screen: the attribute a disc is drawn in (or -1 when its pixels disagree) and
// the colour it shows through the palette.

#include <cstdint>

#include "platform/screen_state.h"

// The attribute of every pixel within radius 4 of the centre, or -1 when they are not all the same.
inline int DiscAttribute(int centreX, int centreY) {
    int attribute = PixelAt(centreX, centreY);
    for (int dy = -4; dy <= 4; ++dy) {
        for (int dx = -4; dx <= 4; ++dx) {
            if (dx * dx + dy * dy <= 16 && PixelAt(centreX + dx, centreY + dy) != attribute) return -1;
        }
    }
    return attribute;
}

// The colour the disc shows now.
inline std::int32_t DiscColour(int centreX, int centreY) {
    return PaletteEntry(PixelAt(centreX, centreY));
}

// How many pixels of the rectangle have `attribute`.
inline int CountPixels(int left, int top, int right, int bottom, int attribute) {
    int count = 0;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) count += PixelAt(x, y) == attribute ? 1 : 0;
    }
    return count;
}
