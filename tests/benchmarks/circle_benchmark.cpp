// DrawCircle as the program calls it (radii 2 to 22, mostly arcs) and for huge radii: a circle that
// crosses the screen, one around the screen and one far off it may only cost what can be on the screen.

#include <benchmark/benchmark.h>

#include <climits>

#include "platform/graphics.h"
#include "platform/screen_state.h"

namespace {

void StartScreen() {
    ResetScreen();
    SetScreenMode(12);
}

// The program's arcs: {radius, start and end in ten-thousandths of a radian}.
void BM_DrawCircleArc(benchmark::State& state) {
    StartScreen();
    const auto radius = static_cast<int>(state.range(0));
    const auto start = static_cast<float>(state.range(1)) / 10000;
    const auto end = static_cast<float>(state.range(2)) / 10000;
    for (auto _ : state) DrawCircle(320, 240, radius, 15, start, end);
}
BENCHMARK(BM_DrawCircleArc)
    ->ArgNames({"r", "start", "end"})
    ->Args({2, 5000, 26500})   // a dot hood
    ->Args({6, 0, 31415})      // a lamp hood
    ->Args({12, 7000, 24400})  // a corner of the small signal's head
    ->Args({22, 0, 31415});    // half of a main signal's head

// Full circles: the lamp disc's outline (radius 5) and larger ones.
void BM_DrawCircleFull(benchmark::State& state) {
    StartScreen();
    const int radius = static_cast<int>(state.range(0));
    for (auto _ : state) DrawCircle(320, 240, radius, 15);
}
BENCHMARK(BM_DrawCircleFull)->Arg(5)->Arg(22)->Arg(200);

// Huge radii: {centre x, centre y, radius}.
void BM_DrawCircleHuge(benchmark::State& state) {
    StartScreen();
    const auto x = static_cast<int>(state.range(0));
    const auto y = static_cast<int>(state.range(1));
    const auto radius = static_cast<int>(state.range(2));
    for (auto _ : state) DrawCircle(x, y, radius, 15);
}
BENCHMARK(BM_DrawCircleHuge)
    ->ArgNames({"x", "y", "r"})
    ->Args({320, 100'000'240, 100'000'000})     // its top crosses the screen
    ->Args({320, 240, 100'000'000})             // around the screen
    ->Args({-1'500'000'000, 240, 100'000'000})  // far off the screen
    ->Args({320, 240 - INT_MAX, INT_MAX})       // its bottom crosses the screen
    ->Args({320, 240, INT_MAX})                 // around the screen
    ->Args({INT_MIN, INT_MIN, INT_MAX})         // far off the screen
    ->Unit(benchmark::kMicrosecond);

}  // namespace
