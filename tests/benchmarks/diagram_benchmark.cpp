#include <benchmark/benchmark.h>

#include "diagram/track_diagram.h"
#include "platform/graphics.h"
#include "platform/pending_events.h"
#include "platform/screen_state.h"
#include "screen/colour_attributes.h"

// One redraw of the whole diagram, as after every route key. Route E draws most of the lit cells and
// every turnout in a different setting from the start-up route.
static void BM_DrawTrackDiagram(benchmark::State& state) {
    ResetScreen();
    ResetPlatformExit();
    SetScreenMode(12);
    DrawLineOrBox(0, 0, 639, 479, DarkGreyAttr, LineKind::FilledBox);
    for (auto _ : state) {
        DrawTrackDiagram("E");
    }
}
BENCHMARK(BM_DrawTrackDiagram)->Unit(benchmark::kMicrosecond);
