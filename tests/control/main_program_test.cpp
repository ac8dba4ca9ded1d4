/*
 * Tests the main program end to end. Each test queues scripted keys, runs the program on the
 * test's thread and takes the screen at its first wait on an empty key buffer or at its end. It
 * compares that screen with a reference drawn by calling the same drawing routines directly. The
 * parameterised suite runs two key sequences, each from a fresh reset, and requires identical
 * screens. ProgramTest resets the screen, exit request, key buffer, clock and wait hook before and
 * after every test, so runs never see each other's state.
 */
#include "control/main_program.h"

#include <gtest/gtest.h>

#include "tests/control/program_run.h"

namespace {

using MainProgramTest = ProgramTest;

// Start-up draws the main screen, diagram D and line D in white, and no lamp or dot at all.
TEST_F(MainProgramTest, StartUpShowsRouteDWithSignalsUndrawn) {
    ScreenView expected = StartUpReference();
    // With no keys queued, the first wait comes straight after start-up, so this is the start-up
    // screen.
    ScreenView screen = ScreenAtFirstWait({});
    EXPECT_TRUE(SameScreen(screen, expected));

    // These are the lamp slots 1 to 5 and the indicator slots 11 to 14 that the signal routines
    // draw in; start-up must leave no pixel of any of them.
    for (int attribute : {1, 2, 3, 4, 5, 11, 12, 13, 14}) {
        EXPECT_EQ(ScreenPixels(screen, attribute), 0) << "attribute " << attribute;
    }
    EXPECT_EQ(screen.palette[GreenAttr], PaletteColour(0, 63, 0));
    EXPECT_EQ(screen.palette[YellowAttr], PaletteColour(63, 63, 0));
    // Route numbers 1 to 12 stand for letters A to L, so route D is number 4 ('D' is 68, minus
    // 64).
    for (int route = 1; route <= 12; ++route) {
        if (route == 4) {
            EXPECT_GT(RouteLinePixels(screen, route, WhiteAttr), 0) << "route D should be highlighted";
        } else {
            EXPECT_EQ(RouteLinePixels(screen, route, WhiteAttr), 0) << "route " << route;
        }
    }
}

// A route key highlights its line, darkens all signals and draws its diagram; the old line goes black.
TEST_F(MainProgramTest, RouteKeyChoosesTheRoute) {
    for (char letter = 'A'; letter <= 'L'; ++letter) {
        SCOPED_TRACE(std::string("route ") + letter);
        ScreenView expected = RouteChosenReference(letter);
        ScreenView screen = ScreenAtFirstWait({std::string(1, letter)});
        EXPECT_TRUE(SameScreen(screen, expected));
        for (int route = 1; route <= 12; ++route) {
            // letter - 64 maps 'A' (65) to 1 and 'L' (76) to 12, so only the chosen route's line
            // may hold white pixels.
            EXPECT_EQ(RouteLinePixels(screen, route, WhiteAttr) > 0, route == letter - 64)
                << "line " << route;
        }
        // The reference darkens all signals, and darkening sets slots 1 to 5 to black.
        for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(screen.palette[slot], PaletteColour(0, 0, 0));
    }
}

struct SameScreenCase {
    const char* name;
    std::vector<std::string> keys;
    // Both sequences run from a reset state; an empty list means the screen of the first wait
    // after start-up.
    std::vector<std::string> sameAs;  // keys that must leave the same screen
};

void PrintTo(const SameScreenCase& sameScreen, std::ostream* out) {
    *out << sameScreen.name;
}

class MainProgramKeysTest : public ProgramTest, public ::testing::WithParamInterface<SameScreenCase> {};

TEST_P(MainProgramKeysTest, LeavesTheSameScreen) {
    const SameScreenCase& keys = GetParam();
    ScreenView expected = ScreenAtFirstWait(keys.sameAs);
    EXPECT_TRUE(SameScreen(ScreenAtFirstWait(keys.keys), expected));
}

// Each case's name becomes its test name, so names must be unique valid identifiers.
INSTANTIATE_TEST_SUITE_P(
    Keys, MainProgramKeysTest,
    ::testing::Values(SameScreenCase{"EnterFirstShowsRouteD", {Enter}, {"D", Enter}},
                      SameScreenCase{"LowerCaseRouteKey", {"a"}, {"A"}},
                      SameScreenCase{"LowerCaseLastRouteKey", {"l"}, {"L"}},
                      SameScreenCase{"LowerCaseThenEnter", {"c", Enter}, {"C", Enter}},
                      SameScreenCase{"OtherKeysIgnoredWhileWaiting",
                                     {"M", "m", "1", " ", std::string("\0H", 2), std::string("\0;", 2),
                                      "\x01", "@", "[", "z"},
                                     {}},
                      SameScreenCase{
                          "OtherKeysIgnoredAroundRouteKey", {"9", "b", std::string("\0P", 2), "\n"}, {"B"}},
                      SameScreenCase{"EnterTwiceShowsTheSameAspects", {"C", Enter, Enter}, {"C", Enter}},
                      SameScreenCase{"SameRouteAgain", {"B", "B"}, {"B"}},
                      SameScreenCase{"OldRouteLineGoesBack", {"A", "K", "D"}, {"D"}},
                      SameScreenCase{"EnterThenRouteDarkensSignals", {"A", Enter, "C"}, {"C"}}),
    [](const ::testing::TestParamInfo<SameScreenCase>& info) { return info.param.name; });

// ESC clears the screen and ends the run; nothing is read after it.
TEST_F(MainProgramTest, EscClearsTheScreenAndEnds) {
    // "C" follows ESC so that a program reading past ESC would consume it.
    PushKeys({"B", Enter, Esc, "C"});
    // The hook fires only when the program waits on an empty buffer; "C" is still queued, so
    // reaching it means ESC did not end the run.
    RunProgram([](int) {
        ADD_FAILURE() << "the program waited for a key after ESC";
        return false;
    });
    EXPECT_TRUE(PlatformExiting());
    ScreenView screen = SnapshotScreen();
    // A cleared screen has attribute 0 at every pixel.
    EXPECT_EQ(ScreenPixels(screen, 0), screen.width * screen.height);
    ResetPlatformExit();
    // "C" still in the buffer shows that ESC was the last key the program took.
    EXPECT_EQ(PollKey(), "C");
}

// Closing the window while the program waits stops it without clearing the screen.
TEST_F(MainProgramTest, CloseWhileWaitingLeavesTheScreen) {
    ScreenView expected = RouteChosenReference('G');
    PushKeys({"G"});
    // Returning false requests exit at the first wait, which comes after G is handled; the screen
    // must stay as route G left it.
    RunProgram([](int) { return false; });
    EXPECT_TRUE(SameScreen(SnapshotScreen(), expected));
}

}  // namespace
