// Feeds arbitrary bytes to RunStrokeString from arbitrary pen positions. The input's first five bytes
// place the pen: x and y as 16-bit numbers, then a byte whose low bit chooses a PlotPixel at (x, y) or a
// blank "bm" move with them, and whose upper bits repeat a blank move by (x, y) to take the pen far off
// the screen. The rest is the stroke string. A run may end only normally or in "Illegal function call" with
// the pen back where it was; anything else aborts.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/graphics.h"
#include "platform/runtime_error.h"
#include "platform/screen_state.h"

namespace {

int reports = 0;
std::optional<RuntimeError> lastError;

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "stroke string fuzz: %s\n", what);
    std::abort();
}

std::int16_t Read16(const std::uint8_t* data) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(data[0] | (data[1] << 8)));
}

void PlacePen(const std::uint8_t* data) {
    const int x = Read16(data);
    const int y = Read16(data + 2);
    const int placement = data[4];
    // A plot at the centre gives the pen the foreground colour for the blank move.
    PlotPixel(placement & 1 ? x : ScreenWidth / 2, placement & 1 ? y : GraphicsScreenHeight / 2);
    if (!(placement & 1)) {
        RunStrokeString("bm" + std::to_string(x) + "," + std::to_string(y));
    }
    const std::string farther = "bm" + std::string(x < 0 ? "" : "+") + std::to_string(x) + "," +
                                std::string(y < 0 ? "" : "+") + std::to_string(y);
    for (int i = 0; i < (placement >> 1); ++i) RunStrokeString(farther);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SetScreenMode(12);
    SetRuntimeErrorReporter([](const RuntimeError& error) {
        ++reports;
        lastError = error;
        return true;
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5) return 0;
    // A black screen and a white foreground for every input. A filled box clears the screen far faster
    // than SetScreenMode does under the fuzzer's instrumentation.
    SetForegroundColour(15);
    DrawLineOrBox(0, 0, ScreenWidth - 1, GraphicsScreenHeight - 1, 0, LineKind::FilledBox);
    PlacePen(data);
    Require(reports == 0, "placing the pen raised an error");

    const PenState before = Pen();
    const std::string_view strokes(reinterpret_cast<const char*>(data + 5), size - 5);
    RunStrokeString(strokes);

    const PenState after = Pen();
    Require(after.colour >= 0 && after.colour <= 15, "pen colour outside 0 to 15");
    Require(reports <= 1, "more than one report for one string");
    if (reports == 1) {
        Require(lastError->number == IllegalFunctionCall, "a faulty string raised another error than 5");
        Require(after.x == before.x && after.y == before.y, "a faulty string moved the pen");
    }
    reports = 0;
    lastError.reset();
    return 0;
}
