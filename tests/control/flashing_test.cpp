// The flashing of FlashSlot after ENTER in routes E to L: its rhythm in clock steps, and the keys that end
// it or are dropped.

#include <gtest/gtest.h>

#include <map>

#include "tests/control/program_run.h"

namespace {

constexpr std::int32_t Black = PaletteColour(0, 0, 0);
constexpr std::int32_t Green = PaletteColour(0, 63, 0);

// A phase ends at the first reading eight steps after its start reading, or at the first reading after
// midnight.
bool EndsPhase(long long startTick, long long tick) {
    return tick - startTick >= 8 || tick < startTick;
}

struct TimingCase {
    const char* name;
    long long firstTick;
    int readingsPerTick;
    int readingsIntoFirstTick;
    std::map<int, std::vector<std::string>> keysAtReading;  // keys that must be dropped
};

void PrintTo(const TimingCase& timing, std::ostream* out) {
    *out << timing.name;
}

class FlashTimingTest : public ProgramTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(FlashTimingTest, PhasesEndEightStepsAfterTheirStart) {
    const TimingCase& timing = GetParam();
    ScriptedClock clock;
    clock.firstTick = timing.firstTick;
    clock.readingsPerTick = timing.readingsPerTick;
    clock.readingsIntoFirstTick = timing.readingsIntoFirstTick;
    clock.atReading = [&](int reading) {
        if (auto keys = timing.keysAtReading.find(reading); keys != timing.keysAtReading.end()) {
            PushKeys(keys->second);
        }
        if (CompletePhases(clock).size() == 4) PushKeys({Esc});
    };
    clock.Install();
    PushKeys({"E", Enter});
    RunProgram([](int) {
        ADD_FAILURE() << "the flashing ended without a route key or ESC";
        return false;
    });

    std::vector<FlashPhaseSeen> phases = CompletePhases(clock);
    ASSERT_EQ(phases.size(), 4u);
    for (std::size_t phase = 0; phase < phases.size(); ++phase) {
        SCOPED_TRACE("phase " + std::to_string(phase));
        const FlashPhaseSeen& seen = phases[phase];
        EXPECT_EQ(seen.colour, phase % 2 == 0 ? Green : Black);
        long long startTick = clock.ticks[seen.start];
        EXPECT_TRUE(EndsPhase(startTick, clock.ticks[seen.end]))
            << "ended at tick " << clock.ticks[seen.end] << ", started at " << startTick;
        for (std::size_t reading = seen.start + 1; reading < seen.end; ++reading) {
            EXPECT_FALSE(EndsPhase(startTick, clock.ticks[reading]))
                << "phase went on at reading " << reading;
        }
    }
    // Every key pushed while flashing was polled and dropped.
    ResetPlatformExit();
    EXPECT_EQ(PollKey(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Timing, FlashTimingTest,
    ::testing::Values(TimingCase{"EnterAtStartOfStep", 1000, 3, 0, {}},
                      TimingCase{"EnterLateInStep", 1000, 5, 4, {}},
                      TimingCase{"LateInTheDay", TicksPerDay - 200, 4, 1, {}},
                      TimingCase{"OverMidnight", TicksPerDay - 3, 3, 1, {}},
                      TimingCase{"OtherKeysDropped",
                                 1000,
                                 3,
                                 1,
                                 {{4, {Enter, "1", "m", " ", "\n", "\x01", std::string("\0H", 2)}},
                                  {30, {Enter, std::string("\0;", 2), "@", "Z"}}}}),
    [](const ::testing::TestParamInfo<TimingCase>& info) { return info.param.name; });

TEST_F(ProgramTest, PhaseOverMidnightEndsAtTheFirstReadingAfterIt) {
    ScriptedClock clock;
    clock.firstTick = TicksPerDay - 2;
    clock.atReading = [&](int) {
        if (!CompletePhases(clock).empty()) PushKeys({Esc});
    };
    clock.Install();
    PushKeys({"E", Enter});
    RunProgram([](int) { return false; });
    std::vector<FlashPhaseSeen> phases = CompletePhases(clock);
    ASSERT_FALSE(phases.empty());
    EXPECT_EQ(clock.ticks[phases[0].end], 0);
    EXPECT_EQ(clock.ticks[phases[0].end - 1], TicksPerDay - 1);
}

struct EndingCase {
    const char* name;
    std::vector<std::string> keys;  // pushed before the start
    int afterChanges;               // the keys below are pushed this many phase changes after ENTER,
    int readingsLater;              // at this many readings after that change (or after ENTER)
    std::vector<std::string> keysWhileFlashing;
    std::vector<std::string> sameAs;  // a fresh run with these keys leaves the same screen
};

void PrintTo(const EndingCase& ending, std::ostream* out) {
    *out << ending.name;
}

class FlashEndingTest : public ProgramTest, public ::testing::WithParamInterface<EndingCase> {};

// A route key ends the flashing in the pass that polls it and is handled at once: the screen is that of a
// fresh run choosing the route, FlashSlot black whatever the phase was.
TEST_P(FlashEndingTest, RouteKeyEndsTheFlashing) {
    const EndingCase& ending = GetParam();
    ScreenView expected = ScreenAtFirstWait(ending.sameAs);

    ScriptedClock clock;
    int pushedAt = -1;
    clock.atReading = [&](int reading) {
        if (pushedAt < 0 && static_cast<int>(CompletePhases(clock).size()) == ending.afterChanges) {
            std::size_t changeReading = ending.afterChanges == 0 ? 0 : CompletePhases(clock).back().end + 1;
            if (reading == static_cast<int>(changeReading) + ending.readingsLater) {
                PushKeys(ending.keysWhileFlashing);
                pushedAt = reading;
            }
        }
    };
    clock.Install();
    PushKeys(ending.keys);
    ScreenView screen{};
    RunProgram([&](int) {
        screen = SnapshotScreen();
        return false;
    });
    EXPECT_TRUE(SameScreen(screen, expected));
    ASSERT_FALSE(clock.ticks.empty());
    // One poll and one reading per pass: the keys before the route key cost one pass each.
    int dropped = 0;
    while (dropped < static_cast<int>(ending.keysWhileFlashing.size()) &&
           ending.keysWhileFlashing[dropped].find_first_of("ABCDEFGHIJKLabcdefghijkl") != 0) {
        ++dropped;
    }
    EXPECT_EQ(static_cast<int>(clock.ticks.size()) - 1, pushedAt + dropped) << "the key did not end the pass";
}

INSTANTIATE_TEST_SUITE_P(
    Endings, FlashEndingTest,
    ::testing::Values(EndingCase{"WhileLit", {"E", Enter}, 0, 3, {"B"}, {"B"}},
                      EndingCase{"LowerCaseWhileDark", {"H", Enter}, 1, 2, {"b"}, {"B"}},
                      EndingCase{"AfterDroppedKeys", {"J", Enter}, 2, 1, {Enter, "5", "k"}, {"K"}},
                      EndingCase{"RouteKeyThenEnterQueued", {"G", Enter}, 1, 4, {"C", Enter}, {"C", Enter}},
                      EndingCase{"RouteKeyWhileAspectsDrawn", {"E", Enter, "A"}, 0, 0, {}, {"A"}}),
    [](const ::testing::TestParamInfo<EndingCase>& info) { return info.param.name; });

}  // namespace
