#pragma once

// The graphics layer's state and its raster routines. Internal to the platform: the system's code uses
// graphics.h. The program thread draws while the presentation thread reads, so every access holds the
// buffer's mutex; the raster routines below expect the caller to hold it (they take the locked buffer).

#include <array>
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/screen_state.h"

struct ScreenBuffer {
    std::mutex mutex;
    int height = TextScreenHeight;
    bool graphicsMode = false;
    std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(ScreenWidth * GraphicsScreenHeight, 0);
    std::array<std::int32_t, PaletteSize> palette{};
    int foreground = 7;
    int background = 0;
    long long penX = 320;
    long long penY = 200;
    int penColour = 7;
    int strokeScale = 1;
    int strokeTurnAngle = 0;
    std::uint64_t generation = 1;
};

// The one screen of the process.
ScreenBuffer& TheScreen();

// The VGA default palette: attribute 0 black, 7 light grey (42, 42, 42), 8 dark grey (21, 21, 21),
// 15 white (63, 63, 63) and the usual twelve others.
std::array<std::int32_t, PaletteSize> DefaultPalette();

// --- Raster routines; the caller holds screen.mutex. Coordinates may lie anywhere: all are clipped. ---

void SetPixel(ScreenBuffer& screen, long long x, long long y, int attribute);
int GetPixel(const ScreenBuffer& screen, long long x, long long y);  // -1 off the screen
// Both end points, one pixel per step along the longer axis (y when equal), the other coordinate rounded
// half away from zero. Only the part on the screen is visited, so a huge line costs at most one screen.
void RasterLine(ScreenBuffer& screen, long long x1, long long y1, long long x2, long long y2, int attribute);
void RasterBoxOutline(ScreenBuffer& screen, long long x1, long long y1, long long x2, long long y2,
                      int attribute);
void RasterFilledBox(ScreenBuffer& screen, long long x1, long long y1, long long x2, long long y2,
                     int attribute);
// Full circle when drawArc is false; else the arc from start to end (radians, already checked); radius
// >= 0. Only what can lie on the screen is computed, so any radius and centre cost at most one screen.
void RasterCircle(ScreenBuffer& screen, long long cx, long long cy, int radius, int attribute, bool drawArc,
                  double start, double end);
void RasterFloodFill(ScreenBuffer& screen, long long x, long long y, int fill, int border);

// Marks pixels or palette as changed, for the presentation thread.
inline void MarkChanged(ScreenBuffer& screen) {
    ++screen.generation;
}
