/*
 * Gives other threads locked, read-only views of the single screen buffer and turns it into RGBA
 * frames. Each function holds the buffer's mutex for its whole body, so every result is consistent
 * even while the program thread draws. ResetScreen restores the start state and bumps the
 * generation, and MakeFrameIfChanged compares the caller's generation with that counter to skip
 * unchanged frames.
 */
#include "platform/screen_state.h"

#include <algorithm>
#include <cstring>

#include "platform/screen_buffer.h"

int ScreenHeight() {
    ScreenBuffer& screen = TheScreen();
    std::lock_guard lock(screen.mutex);
    return screen.height;
}

bool InGraphicsMode() {
    ScreenBuffer& screen = TheScreen();
    std::lock_guard lock(screen.mutex);
    return screen.graphicsMode;
}

int PixelAt(int x, int y) {
    ScreenBuffer& screen = TheScreen();
    std::lock_guard lock(screen.mutex);
    return GetPixel(screen, x, y);
}

std::int32_t PaletteEntry(int attribute) {
    ScreenBuffer& screen = TheScreen();
    std::lock_guard lock(screen.mutex);
    // An attribute outside 0..15 gives -1 instead of reading past the palette array.
    if (attribute < 0 || attribute >= PaletteSize) return -1;
    return screen.palette[static_cast<std::size_t>(attribute)];
}

int ForegroundColour() {
    ScreenBuffer& screen = TheScreen();
    std::lock_guard lock(screen.mutex);
    return screen.foreground;
}

int BackgroundColour() {
    ScreenBuffer& screen = TheScreen();
    std::lock_guard lock(screen.mutex);
    return screen.background;
}

PenState Pen() {
    ScreenBuffer& screen = TheScreen();
    std::lock_guard lock(screen.mutex);
    return {screen.penX, screen.penY, screen.penColour};
}

ScreenView SnapshotScreen() {
    ScreenBuffer& screen = TheScreen();
    std::lock_guard lock(screen.mutex);
    // The pixel vector always holds 480 rows, but only the rows of the current height are copied;
    // in text mode that is 640 x 400 = 256000 bytes.
    const auto size = static_cast<std::size_t>(ScreenWidth * screen.height);
    return {ScreenWidth, screen.height, screen.graphicsMode,
            std::vector<std::uint8_t>(screen.pixels.begin(), screen.pixels.begin() + size), screen.palette};
}

void ResetScreen() {
    ScreenBuffer& screen = TheScreen();
    std::lock_guard lock(screen.mutex);
    screen.graphicsMode = false;
    screen.height = TextScreenHeight;
    std::fill(screen.pixels.begin(), screen.pixels.end(), 0);
    screen.palette = DefaultPalette();
    screen.foreground = 7;
    screen.background = 0;
    // The pen goes to (320, 200), the centre of the 640 x 400 text screen.
    screen.penX = ScreenWidth / 2;
    screen.penY = TextScreenHeight / 2;
    screen.penColour = 7;
    screen.strokeScale = 1;
    screen.strokeTurnAngle = 0;
    MarkChanged(screen);
}

std::uint64_t ScreenGeneration() {
    ScreenBuffer& screen = TheScreen();
    std::lock_guard lock(screen.mutex);
    return screen.generation;
}

bool MakeFrameIfChanged(std::uint64_t* generation, Frame* frame) {
    ScreenBuffer& screen = TheScreen();
    std::lock_guard lock(screen.mutex);
    // Storing the new generation before the frame is built lets the next call skip until something
    // changes again.
    if (screen.generation == *generation) return false;
    *generation = screen.generation;

    // Each palette entry keeps red in bits 0-5, green in bits 8-13 and blue in bits 16-21; a
    // component of 42 becomes 42 x 256 / 63 = 170, and alpha is always 255.
    std::array<std::uint32_t, PaletteSize> rgba{};
    for (int i = 0; i < PaletteSize; ++i) {
        const std::int32_t colour = screen.palette[static_cast<std::size_t>(i)];
        const std::uint8_t bytes[4] = {ComponentTo8Bit(colour & 63), ComponentTo8Bit((colour >> 8) & 63),
                                       ComponentTo8Bit((colour >> 16) & 63), 255};
        std::memcpy(&rgba[static_cast<std::size_t>(i)], bytes, 4);
    }
    frame->width = ScreenWidth;
    frame->height = screen.height;
    const auto count = static_cast<std::size_t>(ScreenWidth * screen.height);
    frame->rgba.resize(count * 4);
    for (std::size_t i = 0; i < count; ++i) {
        // Masking with 15 keeps any stored byte inside the 16-entry colour table.
        std::memcpy(&frame->rgba[i * 4], &rgba[screen.pixels[i] & 15], 4);
    }
    return true;
}
