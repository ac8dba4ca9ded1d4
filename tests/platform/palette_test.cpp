// The palette: 6-bit components shown as floor(c x 256 / 63), at most 255, and a palette change recolours
// every pixel of its attribute in the next frame.

#include "tests/platform/graphics_test_support.h"

namespace {

// One row per component value: `component` is the 6-bit value passed to ComponentTo8Bit and
// `expected` the 8-bit level it must return, and RowName turns `name` into the test's name.
struct ComponentRow {
    const char* name;
    int component;
    int expected;
};

class ComponentTest : public ::testing::TestWithParam<ComponentRow> {};

TEST_P(ComponentTest, MapsToEightBits) {
    // Worked from the rows: 21 x 256 / 63 is 85.3, giving 85, and 62 gives 251.9, giving 251,
    // while 63 would give exactly 256, so the last row checks the cap at 255.
    EXPECT_EQ(ComponentTo8Bit(GetParam().component), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Components, ComponentTest, testing::Values(
    //           name          component  expected
    ComponentRow{"zero",            0,        0},
    ComponentRow{"one",             1,        4},
    ComponentRow{"dark grey",      21,       85},
    ComponentRow{"below half",     31,      125},
    ComponentRow{"above half",     32,      130},
    ComponentRow{"light grey",     42,      170},
    ComponentRow{"lamp yellow",    41,      166},
    ComponentRow{"last but one",   62,      251},
    ComponentRow{"full capped",    63,      255}
), RowName{});
// clang-format on

std::array<std::uint8_t, 3> FramePixel(const Frame& frame, int x, int y) {
    // Frame pixels are stored row by row at four bytes each in RGBA order, so (x, y) starts at
    // byte (y x width + x) x 4, e.g. (639, 479) at 1228796; only red, green and blue are returned.
    auto at = static_cast<std::size_t>((y * frame.width + x) * 4);
    return {frame.rgba[at], frame.rgba[at + 1], frame.rgba[at + 2]};
}

TEST_F(GraphicsTest, FrameShowsEveryPixelOfAnAttributeInItsNewColour) {
    // The filled box of attribute 3 from (0, 0) by (9, 9) covers (0, 0) to (9, 9) inclusive, which
    // the corner checks below rely on, and leaves (10, 10) at attribute 0.
    DrawLineOrBox(0, 0, 9, 9, 3, LineKind::FilledBox);
    PlotPixel(639, 479);  // foreground 15
    // Generation 0 has not been shown yet, so the first call must make a frame and store the
    // generation it drew, which is why the second call with nothing changed returns false.
    std::uint64_t generation = 0;
    Frame frame;
    ASSERT_TRUE(MakeFrameIfChanged(&generation, &frame));
    EXPECT_EQ(frame.width, 640);
    EXPECT_EQ(frame.height, 480);
    EXPECT_EQ(FramePixel(frame, 639, 479), (std::array<std::uint8_t, 3>{255, 255, 255}));
    EXPECT_FALSE(MakeFrameIfChanged(&generation, &frame)) << "nothing changed since the last frame";

    // The palette value packs red in the low byte, green times 256 and blue times 65536: here 63,
    // 32 and 1, which map to 255, 130 and 4, as the next checks expect.
    SetPaletteEntry(3, 63 + 256 * 32 + 65536 * 1);
    ASSERT_TRUE(MakeFrameIfChanged(&generation, &frame)) << "a palette change alone makes a new frame";
    EXPECT_EQ(FramePixel(frame, 0, 0), (std::array<std::uint8_t, 3>{255, 130, 4}));
    EXPECT_EQ(FramePixel(frame, 9, 9), (std::array<std::uint8_t, 3>{255, 130, 4}));
    // (10, 10) lies outside the box and still has attribute 0, so changing entry 3 must leave it
    // black.
    EXPECT_EQ(FramePixel(frame, 10, 10), (std::array<std::uint8_t, 3>{0, 0, 0}));
    EXPECT_EQ(PaletteEntry(3), 63 + 256 * 32 + 65536 * 1);
}

// The fixture has already set the screen mode, so these are the values SetScreenMode(12) leaves:
// pen at the centre of 640 x 480 in colour 15, every pixel background 0, and palette entry 7 at 42
// and entry 8 at 21 in each component.
TEST_F(GraphicsTest, ScreenModeSetsTheDefaults) {
    PenState pen = Pen();
    EXPECT_EQ(pen.x, 320);
    EXPECT_EQ(pen.y, 240);
    EXPECT_EQ(pen.colour, 15);
    EXPECT_EQ(ForegroundColour(), 15);
    EXPECT_EQ(BackgroundColour(), 0);
    EXPECT_EQ(ScreenHeight(), 480);
    EXPECT_EQ(CountPixels(0), 640 * 480);
    EXPECT_EQ(PaletteEntry(0), 0);
    EXPECT_EQ(PaletteEntry(7), 42 + 256 * 42 + 65536 * 42);
    EXPECT_EQ(PaletteEntry(8), 21 + 256 * 21 + 65536 * 21);
    EXPECT_EQ(PaletteEntry(15), 63 + 256 * 63 + 65536 * 63);
}

// A second SetScreenMode(12) must put entry 7 back to its default grey, so a palette change does
// not outlive a mode set.
TEST_F(GraphicsTest, ScreenModeAgainRestoresTheDefaultPalette) {
    SetPaletteEntry(7, 0);
    SetScreenMode(12);
    EXPECT_EQ(PaletteEntry(7), 42 + 256 * 42 + 65536 * 42);
}

}  // namespace
