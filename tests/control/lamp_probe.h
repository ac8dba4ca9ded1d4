#pragma once

// Reads lamp discs off the screen, held to the lamp picture "lit lamp" of tests/fixtures/signal_lamps.txt:
// a lit lamp on its signal head, its rows and columns numbered alike from the lamp centre; 'O' is the lamp
// disc, '#' the black head and '.' the dark-grey hood. A dark lamp is the same disc in BlackAttr.

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/screen_state.h"
#include "screen/colour_attributes.h"
#include "tests/support/picture.h"

inline const NumberedPicture& LampPicture() {
    static const NumberedPicture picture = LoadNumberedPicture("signal_lamps.txt", "lit lamp");
    return picture;
}

struct PixelOffset {
    int dx, dy;
};

// The lamp disc's pixels as offsets from the lamp centre.
inline const std::vector<PixelOffset>& LampDisc() {
    static const std::vector<PixelOffset> disc = [] {
        const NumberedPicture& picture = LampPicture();
        std::vector<PixelOffset> offsets;
        for (std::size_t row = 0; row < picture.rows.size(); ++row) {
            for (std::size_t column = 0; column < picture.rows[row].size(); ++column) {
                if (picture.rows[row][column] != 'O') continue;
                offsets.push_back(
                    {picture.firstRow + static_cast<int>(column), picture.firstRow + static_cast<int>(row)});
            }
        }
        return offsets;
    }();
    if (disc.empty()) ADD_FAILURE() << "the lamp picture shows no disc";
    return disc;
}

// The attribute of every pixel of the lamp disc at that centre, or -1 when they are not all the same.
inline int DiscAttribute(int centreX, int centreY) {
    const std::vector<PixelOffset>& disc = LampDisc();
    if (disc.empty()) return -1;
    const int attribute = PixelAt(centreX + disc.front().dx, centreY + disc.front().dy);
    for (const PixelOffset& pixel : disc) {
        if (PixelAt(centreX + pixel.dx, centreY + pixel.dy) != attribute) return -1;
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

// Puts the picture's disc on the screen in `attribute`, as a lamp lit before would have left it.
inline void PaintLampDisc(int centreX, int centreY, int attribute) {
    for (const PixelOffset& pixel : LampDisc()) {
        DrawLineOrBox(centreX + pixel.dx, centreY + pixel.dy, 0, 0, attribute, LineKind::Line);
    }
}

struct LampSeen {
    int x, y;       // the lamp centre
    int attribute;  // the lamp slot when lit, BlackAttr when dark
};

// The screen is `before` with each lamp's disc in its attribute: at every lamp the picture, disc, hood and
// head, to the pixel; anywhere else no pixel changed.
inline ::testing::AssertionResult ShowsLamps(const ScreenView& before, const std::vector<LampSeen>& lamps) {
    const NumberedPicture& picture = LampPicture();
    ScreenView expected = before;
    std::ostringstream failures;
    for (const LampSeen& lamp : lamps) {
        const Legend legend{{'O', lamp.attribute}, {'#', BlackAttr}, {'.', DarkGreyAttr}};
        const std::string name = "lamp_at_" + std::to_string(lamp.x) + "_" + std::to_string(lamp.y);
        ::testing::AssertionResult seen = ScreenMatchesPicture(picture.rows, lamp.x + picture.firstRow,
                                                               lamp.y + picture.firstRow, legend, name);
        if (!seen) failures << seen.message() << "\n";
        for (const PixelOffset& pixel : LampDisc()) {
            const int x = lamp.x + pixel.dx, y = lamp.y + pixel.dy;
            if (x >= 0 && x < expected.width && y >= 0 && y < expected.height) {
                expected.attributes[static_cast<std::size_t>(y * expected.width + x)] =
                    static_cast<std::uint8_t>(lamp.attribute);
            }
        }
    }
    // The palette is the slots' business, which the callers check on their own.
    const ScreenView now = SnapshotScreen();
    expected.palette = now.palette;
    ::testing::AssertionResult unchanged = SameScreen(now, expected);
    if (!unchanged) failures << "the whole screen: " << unchanged.message() << "\n";
    if (failures.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << failures.str();
}
