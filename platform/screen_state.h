#pragma once

// Read-only views of the graphics layer's state, for the presentation thread and for tests. Each call
// takes the screen's lock, so any thread may use them while the program thread draws.

#include <array>
#include <cstdint>
#include <vector>

constexpr int ScreenWidth = 640;
constexpr int GraphicsScreenHeight = 480;
constexpr int TextScreenHeight = 400;
constexpr int PaletteSize = 16;

struct PenState {
    long long x;
    long long y;
    int colour;
};

struct ScreenView {
    int width;
    int height;
    bool graphicsMode;
    std::vector<std::uint8_t> attributes;           // width x height, row by row
    std::array<std::int32_t, PaletteSize> palette;  // 6-bit components: red + 256 green + 65536 blue
};

int ScreenHeight();
bool InGraphicsMode();
// Attribute at (x, y); -1 off the screen.
int PixelAt(int x, int y);
std::int32_t PaletteEntry(int attribute);
int ForegroundColour();
int BackgroundColour();
PenState Pen();
ScreenView SnapshotScreen();

// Back to the state at program start: the text screen, default palette, pen at the centre. For tests.
void ResetScreen();

// Counts every change of pixels or palette; the presentation thread makes a frame when it moved.
std::uint64_t ScreenGeneration();

// A 6-bit palette component as 8 bits: floor(c x 256 / 63), at most 255.
constexpr std::uint8_t ComponentTo8Bit(int component) {
    int value = component * 256 / 63;
    return static_cast<std::uint8_t>(value > 255 ? 255 : value);
}

// Makes an RGBA frame of the whole screen through the palette if the screen changed since *generation;
// returns false (and leaves the frame alone) when nothing changed.
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};
bool MakeFrameIfChanged(std::uint64_t* generation, Frame* frame);
