// The graphics layer's heavy operations against what the machine can do at best.

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "platform/graphics.h"
#include "platform/screen_state.h"

namespace {

constexpr int ScreenPixels = ScreenWidth * GraphicsScreenHeight;

void StartScreen() {
    ResetScreen();
    SetScreenMode(12);
}

// The floor for a full-screen box: one memset of the same 307,200 bytes.
void BM_MemsetScreen(benchmark::State& state) {
    std::vector<unsigned char> pixels(ScreenPixels);
    int colour = 0;
    for (auto _ : state) {
        std::memset(pixels.data(), colour++ & 15, pixels.size());
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * ScreenPixels);
}
BENCHMARK(BM_MemsetScreen);

void BM_FilledBoxScreen(benchmark::State& state) {
    StartScreen();
    int colour = 0;
    for (auto _ : state) DrawLineOrBox(0, 0, 639, 479, colour++ & 15, LineKind::FilledBox);
    state.SetItemsProcessed(state.iterations() * ScreenPixels);
}
BENCHMARK(BM_FilledBoxScreen);

// Fills the whole empty screen; every pass fills with a new colour so the screen is never already done.
void BM_FloodFillScreen(benchmark::State& state) {
    StartScreen();
    int colour = 1;
    for (auto _ : state) {
        FloodFill(320, 240, colour, 15);
        colour = colour % 14 + 1;  // 1 to 14: never the border colour
    }
    state.SetItemsProcessed(state.iterations() * ScreenPixels);
}
BENCHMARK(BM_FloodFillScreen);

// The glyph "8", as the stroke font draws it: a plot, then its stroke string.
void BM_GlyphStrokeString(benchmark::State& state) {
    StartScreen();
    for (auto _ : state) {
        PlotPixel(100, 100);
        RunStrokeString("r2 e u h l2 g d u e h u e r2 f d");
    }
}
BENCHMARK(BM_GlyphStrokeString);

}  // namespace
