// Feeds arbitrary bytes to RunStrokeString from arbitrary pen positions. The input's first five bytes
// place the pen: x and y as 16-bit numbers, then a byte whose low bit chooses a PlotPixel at (x, y) or a
// blank "bm" move with them, and whose upper bits repeat a blank move by (x, y) to take the pen far off
// the screen. The rest is the stroke string.
//
// A model of the pen (tests/fuzz/stroke_model.h) tells where the string must leave the pen and in which
// colour, or where its first faulty command starts. A good string must run without a report and leave the
// pen as the model does. A faulty one must raise "Illegal function call" once, put the pen back, and keep
// what it drew: the screen must be exactly what the commands before the fault draw on their own. Anything
// else aborts.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics.h"
#include "platform/runtime_error.h"
#include "platform/screen_state.h"
#include "tests/fuzz/stroke_model.h"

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

namespace {

// A black screen and a white foreground, then the pen placed by the input's first five bytes.
void Prepare(const std::uint8_t* data) {
    // A filled box clears the screen far faster than SetScreenMode does under the fuzzer's instrumentation.
    SetForegroundColour(15);
    DrawLineOrBox(0, 0, ScreenWidth - 1, GraphicsScreenHeight - 1, 0, LineKind::FilledBox);
    PlacePen(data);
    Require(reports == 0, "placing the pen raised an error");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5) return 0;
    Prepare(data);
    const PenState before = Pen();
    const std::string_view strokes(reinterpret_cast<const char*>(data + 5), size - 5);
    const StrokeOutcome model = StrokeModel::Run(strokes, before.x, before.y, before.colour);
    RunStrokeString(strokes);

    const PenState after = Pen();
    Require(after.colour >= 0 && after.colour <= 15, "pen colour outside 0 to 15");
    Require(reports <= 1, "more than one report for one string");
    if (!model.faulty) {
        Require(reports == 0, "a good string raised an error");
        Require(after.x == model.x && after.y == model.y,
                "a good string left the pen off the sum of its moves");
        Require(after.colour == model.colour, "a good string left the pen colour other than its last C or P");
    } else {
        Require(reports == 1, "a faulty string raised no error");
        Require(lastError->number == IllegalFunctionCall, "a faulty string raised another error than 5");
        Require(after.x == before.x && after.y == before.y, "a faulty string moved the pen");
        // The same start with only the commands before the fault must leave the very same screen.
        const std::vector<std::uint8_t> drawn = SnapshotScreen().attributes;
        reports = 0;
        Prepare(data);
        RunStrokeString(strokes.substr(0, model.faultyCommandAt));
        Require(reports == 0, "the commands before a fault raised an error on their own");
        Require(SnapshotScreen().attributes == drawn,
                "a faulty string drew other than its commands before the fault");
    }
    reports = 0;
    lastError.reset();
    return 0;
}
