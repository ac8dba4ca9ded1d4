// ENTER shows the five signals of the chosen route; routes E to L then flash the lamps of FlashSlot.

#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "tests/control/indicator_picture.h"
#include "tests/control/lamp_probe.h"
#include "tests/control/program_run.h"

namespace {

// Components run 0 to 63. This yellow (63, 41, 0) is the lamp yellow, not the (63, 63, 0) that
// start-up puts in YellowAttr.
constexpr std::int32_t Black = PaletteColour(0, 0, 0);
constexpr std::int32_t Red = PaletteColour(63, 0, 0);
constexpr std::int32_t Yellow = PaletteColour(63, 41, 0);
constexpr std::int32_t Green = PaletteColour(0, 63, 0);

// slot is the palette attribute the lit lamp's disc must carry; symbol names the indicator picture
// expected beside the signal.
struct MainSignalSeen {
    const char* aspect;  // "GR", "GL" or "RD"
    int slot;
    const char* symbol;  // label of the symbol picture
};

// flashColour is set only for routes that flash; std::nullopt means the program must return to
// waiting and never read the clock.
struct RouteCase {
    char route;
    std::array<MainSignalSeen, 4> mainSignals;
    const char* smallSignal;
    std::optional<std::int32_t> flashColour;
};

void PrintTo(const RouteCase& route, std::ostream* out) {
    *out << route.route;
}

struct Position {
    int x, y;
};
// Top-left corners of signals 1 to 4; the small signal is signal 5.
constexpr Position MainSignals[] = {{22, 2}, {122, 2}, {422, 2}, {422, 205}};
constexpr Position SmallSignal{422, 405};

// Lamp i of a main signal and the lamp an aspect lights.
Position MainLamp(Position signal, int lamp) {
    // Lamps sit 38 pixels right of the signal and 20 pixels apart, from 26 down: lamp 2 of the
    // signal at (122, 2) is centred at (160, 68).
    return {signal.x + 38, signal.y + 26 + 20 * lamp};
}
int MainLampOf(const std::string& aspect) {
    // Any aspect other than GR or GL maps to the bottom lamp, which RD lights.
    return aspect == "GR" ? 0 : aspect == "GL" ? 1 : 2;
}
std::int32_t ColourOf(const std::string& aspect) {
    return aspect == "GR" ? Green : aspect == "GL" ? Yellow : Red;
}
// The small signal's top, lower-left and lower-right lamps, and the one an aspect lights.
Position SmallLamp(int lamp) {
    const Position lamps[] = {{38, 16}, {24, 30}, {52, 30}};
    return {SmallSignal.x + lamps[lamp].x, SmallSignal.y + lamps[lamp].y};
}
int SmallLampOf(const std::string& aspect) {
    // On the small signal GR lights the top lamp, RD the lower-left, and anything else (GL) the
    // lower-right.
    return aspect == "GR" ? 0 : aspect == "RD" ? 1 : 2;
}

// Checks the screen as it is now, so it can run both at the first clock reading and at the first
// wait.
void ExpectAspects(const RouteCase& route) {
    for (int signal = 0; signal < 4; ++signal) {
        SCOPED_TRACE("signal " + std::to_string(signal + 1));
        const MainSignalSeen& seen = route.mainSignals[signal];
        for (int lamp = 0; lamp < 3; ++lamp) {
            Position centre = MainLamp(MainSignals[signal], lamp);
            bool lit = lamp == MainLampOf(seen.aspect);
            EXPECT_EQ(DiscAttribute(centre.x, centre.y), lit ? seen.slot : BlackAttr) << "lamp " << lamp;
            if (lit) {
                EXPECT_EQ(DiscColour(centre.x, centre.y), ColourOf(seen.aspect));
            }
        }
        // Signals 1 to 4 use indicator slots 11 to 14 in order, each set to (63, 63, 45).
        int indicatorSlot = 11 + signal;
        EXPECT_EQ(PaletteEntry(indicatorSlot), PaletteColour(63, 63, 45));
        Legend legend{{'O', indicatorSlot}, {'.', BlackAttr}};
        EXPECT_TRUE(ScreenMatchesPicture(
            IndicatorField(seen.symbol), IndicatorFieldX(MainSignals[signal].x),
            IndicatorFieldY(MainSignals[signal].y), legend,
            std::string("route_") + route.route + "_signal_" + std::to_string(signal + 1) + "_indicator"));
    }
    SCOPED_TRACE("signal 5");
    for (int lamp = 0; lamp < 3; ++lamp) {
        Position centre = SmallLamp(lamp);
        bool lit = lamp == SmallLampOf(route.smallSignal);
        // The small signal always lights its lamp in slot 5.
        EXPECT_EQ(DiscAttribute(centre.x, centre.y), lit ? 5 : BlackAttr) << "lamp " << lamp;
        if (lit) {
            EXPECT_EQ(DiscColour(centre.x, centre.y), ColourOf(route.smallSignal));
        }
    }
}

class RouteAspectsTest : public ProgramTest, public ::testing::WithParamInterface<RouteCase> {};

// The aspects right after ENTER; in a flashing route the first phase change then darkens exactly the lamps
// of FlashSlot and changes nothing else, and the next one relights them in the flash colour.
TEST_P(RouteAspectsTest, EnterShowsTheRouteAspects) {
    const RouteCase& route = GetParam();
    ScriptedClock clock;
    ScreenView atEnter{};
    std::size_t phaseChanges = 0;
    // The first reading comes after ENTER has drawn the aspects, so it checks them and keeps that
    // screen as the baseline. Every later reading must show identical pixels and palette apart
    // from FlashSlot.
    clock.atReading = [&](int reading) {
        if (reading == 0) {
            ExpectAspects(route);
            atEnter = SnapshotScreen();
            return;
        }
        ScreenView now = SnapshotScreen();
        EXPECT_TRUE(now.attributes == atEnter.attributes) << "something was drawn while flashing";
        for (int attribute = 0; attribute < PaletteSize; ++attribute) {
            if (attribute != FlashSlot) {
                EXPECT_EQ(now.palette[attribute], atEnter.palette[attribute]) << "attribute " << attribute;
            }
        }
        // A phase change is a FlashSlot colour that differs from the previous reading. After the
        // second change ESC is queued, so the run ends after one darkening and one relighting.
        if (clock.flashSlot[reading] != clock.flashSlot[reading - 1]) ++phaseChanges;
        if (phaseChanges == 2) PushKeys({Esc});
    };
    clock.Install();
    PushKeys({std::string(1, route.route), Enter});
    // Only a route that does not flash may reach this hook; a flashing route keeps reading the
    // clock and never waits on an empty buffer. Returning true after queueing ESC lets the program
    // read it.
    RunProgram([&](int waits) {
        EXPECT_FALSE(route.flashColour) << "the flashing should go on until a route key or ESC";
        EXPECT_EQ(waits, 0);
        EXPECT_TRUE(clock.ticks.empty()) << "a route that does not flash reads no clock";
        ExpectAspects(route);
        PushKeys({Esc});
        return true;
    });

    if (route.flashColour) {
        ASSERT_GE(clock.flashSlot.size(), 2u);
        // For FlashSlot readings G, G, G, B, B, G, CompletePhases gives readings 0 to 2 lit and 3
        // to 4 dark; the last reading is the relit colour.
        std::vector<FlashPhaseSeen> phases = CompletePhases(clock);
        ASSERT_EQ(phases.size(), 2u);
        EXPECT_EQ(phases[0].colour, *route.flashColour) << "the first phase is lit";
        EXPECT_EQ(phases[1].colour, Black) << "the first change darkens";
        EXPECT_EQ(clock.flashSlot.back(), *route.flashColour) << "the second change relights";
    }
    ScreenView end = SnapshotScreen();
    EXPECT_EQ(ScreenPixels(end, 0), end.width * end.height) << "ESC clears the screen";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Routes, RouteAspectsTest, ::testing::Values(
    //        signal 1           signal 2           signal 3           signal 4           signal 5  flashes
    RouteCase{'A', {{{"GR", 1, "0"}, {"GL", 2, "0"}, {"RD", 3, "0"}, {"RD", 4, "0"}}}, "RD", std::nullopt},
    RouteCase{'B', {{{"GL", 1, "8"}, {"GL", 2, "0"}, {"RD", 3, "0"}, {"RD", 4, "0"}}}, "RD", std::nullopt},
    RouteCase{'C', {{{"GL", 1, "4"}, {"GL", 2, "0"}, {"RD", 3, "0"}, {"RD", 4, "0"}}}, "RD", std::nullopt},
    RouteCase{'D', {{{"GR", 1, "0"}, {"GR", 2, "0"}, {"GR", 3, "0"}, {"RD", 4, "0"}}}, "RD", std::nullopt},
    RouteCase{'E', {{{"GL", 1, "8"}, {"GR", 2, "8"}, {"RD", 3, "0"}, {"GR", 2, "8"}}}, "RD", Green},
    RouteCase{'F', {{{"GL", 1, "4"}, {"GR", 2, "0"}, {"RD", 4, "0"}, {"RD", 3, "0"}}}, "GR", Green},
    RouteCase{'G', {{{"GR", 1, "0"}, {"GL", 3, "6"}, {"GR", 2, "6"}, {"RD", 4, "0"}}}, "RD", Green},
    RouteCase{'H', {{{"GL", 1, "8"}, {"GL", 3, "6"}, {"RD", 4, "0"}, {"GR", 2, "6"}}}, "RD", Green},
    RouteCase{'I', {{{"GL", 1, "4"}, {"GR", 2, "0"}, {"RD", 4, "0"}, {"RD", 3, "0"}}}, "GR", Green},
    RouteCase{'J', {{{"GL", 1, "0"}, {"GL", 2, "0"}, {"RD", 4, "0"}, {"RD", 3, "0"}}}, "RD", Yellow},
    RouteCase{'K', {{{"GL", 1, "0"}, {"GL", 2, "0"}, {"RD", 4, "0"}, {"RD", 3, "0"}}}, "RD", Yellow},
    RouteCase{'L', {{{"GL", 1, "0"}, {"GL", 2, "0"}, {"RD", 4, "0"}, {"RD", 3, "0"}}}, "RD", Yellow}),
    [](const ::testing::TestParamInfo<RouteCase>& info) { return std::string(1, info.param.route); });
// clang-format on

// Route E's two green lamps share FlashSlot: both go dark and light again together.
TEST_F(ProgramTest, RouteEFlashesSignals2And4Together) {
    // In route E, signals 2 and 4 both show GR in slot 2, so their top lamps are both coloured by
    // that one palette entry.
    ScriptedClock clock;
    std::vector<std::pair<std::int32_t, std::int32_t>> seen;  // the colours of the two lamps per reading
    clock.atReading = [&](int reading) {
        Position signal2 = MainLamp(MainSignals[1], 0);
        Position signal4 = MainLamp(MainSignals[3], 0);
        seen.emplace_back(DiscColour(signal2.x, signal2.y), DiscColour(signal4.x, signal4.y));
        // ESC after reading 60 stops the run well before the clock's 5000-reading limit.
        if (reading == 60) PushKeys({Esc});
    };
    clock.Install();
    PushKeys({"E", Enter});
    RunProgram([](int) { return false; });
    bool sawDark = false;
    // The two lamps must match at every reading and be dark at least once, so they flash together.
    for (const auto& [lamp2, lamp4] : seen) {
        EXPECT_EQ(lamp2, lamp4);
        sawDark = sawDark || lamp2 == Black;
    }
    EXPECT_TRUE(sawDark);
}

}  // namespace
