#pragma once

// Runs the main program on the test's thread with a scripted keyboard and clock, and compares screens.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "control/main_program.h"
#include "control/signal_lamps.h"
#include "diagram/track_diagram.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/pending_events.h"
#include "platform/screen_state.h"
#include "screen/colour_attributes.h"
#include "screen/main_screen.h"
#include "tests/support/picture.h"

inline const std::string Enter = "\r";
inline const std::string Esc = "\x1b";

inline void ResetProgramState() {
    ResetScreen();
    ResetPlatformExit();
    ClearKeyBuffer();
    SetClockSource({});
    SetKeyWaitHook({});
}

class ProgramTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProgramState(); }
    void TearDown() override { ResetProgramState(); }
};

inline void PushKeys(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) ASSERT_TRUE(PushKey(key)) << "key buffer full";
}

// Runs the program until it stops. `atWait` runs each time the program waits on an empty key buffer, with
// the number of earlier waits; it pushes the next keys and returns true, or returns false to close the
// window.
inline void RunProgram(const std::function<bool(int)>& atWait) {
    int waits = 0;
    SetKeyWaitHook([&] {
        bool goOn = waits < 100 && atWait(waits);
        ++waits;
        if (!goOn) RequestPlatformExit();
    });
    bool stopped = false;
    try {
        RunMainProgram();
    } catch (const ProgramStopped&) {
        stopped = true;
    }
    EXPECT_TRUE(stopped) << "RunMainProgram returned";
    SetKeyWaitHook({});
}

// The screen when the program first waits after taking `keys`; the program state is reset afterwards.
inline ScreenView ScreenAtFirstWait(const std::vector<std::string>& keys) {
    PushKeys(keys);
    ScreenView view{};
    RunProgram([&](int) {
        view = SnapshotScreen();
        return false;
    });
    ResetProgramState();
    return view;
}

// Draws what start-up draws, with the routines the program calls.
inline void DrawStartUpReference() {
    ClearScreen();
    SetScreenMode(12);
    SetPaletteEntry(GreenAttr, PaletteColour(0, 63, 0));
    SetPaletteEntry(YellowAttr, PaletteColour(63, 63, 0));
    DrawMainScreen();
    DrawTrackDiagram("D");
    DrawRouteEntry(4, WhiteAttr);
}

// What the screen must look like after start-up.
inline ScreenView StartUpReference() {
    ResetProgramState();
    DrawStartUpReference();
    ScreenView view = SnapshotScreen();
    ResetProgramState();
    return view;
}

// After start-up, route `letter` chosen.
inline ScreenView RouteChosenReference(char letter) {
    ResetProgramState();
    DrawStartUpReference();
    DrawRouteEntry(4, BlackAttr);
    DrawRouteEntry(static_cast<std::int16_t>(letter - 64), WhiteAttr);
    DarkenAllSignals();
    DrawTrackDiagram(std::string(1, letter));
    ScreenView view = SnapshotScreen();
    ResetProgramState();
    return view;
}

// Pixels of `attribute` in the route-list line of route `number`.
inline int RouteLinePixels(const ScreenView& view, int number, int attribute) {
    int count = 0;
    for (int y = 264 + 10 * number; y <= 270 + 10 * number; ++y) {
        for (int x = 10; x < 400; ++x) count += view.attributes[y * view.width + x] == attribute ? 1 : 0;
    }
    return count;
}

inline int ScreenPixels(const ScreenView& view, int attribute) {
    int count = 0;
    for (std::uint8_t pixel : view.attributes) count += pixel == attribute ? 1 : 0;
    return count;
}

// The clock as the program reads it: `readingsPerTick` readings per tick of 1/18.2 s, starting
// `readingsIntoFirstTick` readings into tick `firstTick`, back to 0 at midnight. Records each reading's tick
// and FlashSlot's colour at that moment.
constexpr long long TicksPerDay = 1572480;  // 86400 s x 18.2

struct ScriptedClock {
    long long firstTick = 1000;
    int readingsPerTick = 3;
    int readingsIntoFirstTick = 0;
    std::function<void(int)> atReading;  // runs after reading n is recorded; may push keys
    std::vector<long long> ticks;
    std::vector<std::int32_t> flashSlot;

    float Read() {
        int reading = static_cast<int>(ticks.size());
        long long tick = (firstTick + (readingsIntoFirstTick + reading) / readingsPerTick) % TicksPerDay;
        ticks.push_back(tick);
        flashSlot.push_back(PaletteEntry(FlashSlot));
        if (atReading) atReading(reading);
        if (reading == 5000) {
            ADD_FAILURE() << "the flashing did not end";
            RequestPlatformExit();
        }
        return static_cast<float>(static_cast<double>(tick) / 18.2);
    }
    void Install() {
        SetClockSource([this] { return Read(); });
    }
};

// A flash phase as the clock saw it: from the reading that started it to the reading that ended it.
struct FlashPhaseSeen {
    std::size_t start;
    std::size_t end;
    std::int32_t colour;
};

// The phases that ended; a phase ends when FlashSlot changes before the next reading.
inline std::vector<FlashPhaseSeen> CompletePhases(const ScriptedClock& clock) {
    std::vector<FlashPhaseSeen> phases;
    std::size_t start = 0;
    for (std::size_t i = 1; i < clock.flashSlot.size(); ++i) {
        if (clock.flashSlot[i] != clock.flashSlot[i - 1]) {
            phases.push_back({start, i - 1, clock.flashSlot[start]});
            start = i;
        }
    }
    return phases;
}
