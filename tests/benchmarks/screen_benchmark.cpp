#include <benchmark/benchmark.h>

#include "platform/graphics.h"
#include "platform/screen_state.h"
#include "screen/main_screen.h"

namespace {

// The start-up screen: the background, 25 texts and five signal pictures with their fills.
void BM_DrawMainScreen(benchmark::State& state) {
    ResetScreen();
    SetScreenMode(12);
    for (auto _ : state) {
        DrawMainScreen();
    }
}
BENCHMARK(BM_DrawMainScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
