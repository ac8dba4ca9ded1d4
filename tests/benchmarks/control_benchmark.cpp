// The work behind one route key, which the user sees as the reaction to the key press.

#include <benchmark/benchmark.h>

#include <string>

#include "control/signal_lamps.h"
#include "diagram/track_diagram.h"
#include "platform/graphics.h"
#include "platform/pending_events.h"
#include "platform/screen_state.h"
#include "screen/colour_attributes.h"
#include "screen/main_screen.h"

namespace {

// The five steps of a route key on the started screen, alternating between routes E and B so every
// iteration changes the highlight, the signals and the diagram.
void BM_RouteKey(benchmark::State& state) {
    ResetScreen();
    ResetPlatformExit();
    ClearScreen();
    SetScreenMode(12);
    SetPaletteEntry(GreenAttr, PaletteColour(0, 63, 0));
    SetPaletteEntry(YellowAttr, PaletteColour(63, 63, 0));
    DrawMainScreen();
    std::string CurrentRoute = "D";
    DrawTrackDiagram(CurrentRoute);
    DrawRouteEntry(4, WhiteAttr);
    bool toE = true;
    for (auto _ : state) {
        std::string KeyPressed = toE ? "E" : "B";
        toE = !toE;
        DrawRouteEntry(static_cast<std::int16_t>(CurrentRoute[0] - 64), BlackAttr);
        CurrentRoute = KeyPressed;
        DrawRouteEntry(static_cast<std::int16_t>(CurrentRoute[0] - 64), WhiteAttr);
        DarkenAllSignals();
        DrawTrackDiagram(CurrentRoute);
    }
    ResetScreen();
}
BENCHMARK(BM_RouteKey)->Unit(benchmark::kMicrosecond);

// The darkening alone: five signals, fifteen lamp discs and 140 indicator squares.
void BM_DarkenAllSignals(benchmark::State& state) {
    ResetScreen();
    ResetPlatformExit();
    SetScreenMode(12);
    for (auto _ : state) DarkenAllSignals();
    ResetScreen();
}
BENCHMARK(BM_DarkenAllSignals)->Unit(benchmark::kMicrosecond);

}  // namespace
