#pragma once

// Helpers shared by the tests of the screen folder: a fresh graphics screen, a recorder of run-time
// errors, and the signal pictures' fixtures with their row numbers and column -1 prefix.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/pending_events.h"
#include "platform/runtime_error.h"
#include "platform/screen_state.h"
#include "tests/support/picture.h"

// Starts every test on the screen the program has after SetScreenMode, and records the run-time errors
// that would be reported instead of showing them.
class ScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetScreen();
        ResetPlatformExit();
        ClearKeyBuffer();
        SetRuntimeErrorReporter([this](const RuntimeError& error) {
            reported.push_back(error);
            return true;
        });
        SetScreenMode(12);
    }
    void TearDown() override { SetRuntimeErrorReporter({}); }

    // Fills the whole screen with one attribute, so that pixels a call leaves alone can be told apart.
    static void FillScreen(int attribute) { DrawLineOrBox(0, 0, 639, 479, attribute, LineKind::FilledBox); }

    std::vector<RuntimeError> reported;
};

// A signal picture as printed: every row starts with its row number in four columns and a blank, then
// the pixels from column -1. Rows without a number (the column ruler) are dropped.
struct SignalPicture {
    int firstRow = 0;               // offset of the first row from the signal position
    std::vector<std::string> rows;  // pixels only, the first character being column -1
};

inline SignalPicture LoadSignalPicture(const std::string& section) {
    SignalPicture picture;
    bool first = true;
    for (const std::string& line : LoadFixtureSection("signal_pictures.txt", section)) {
        if (line.size() < 5 || line.substr(0, 5).find_first_not_of(' ') == std::string::npos) continue;
        if (first) picture.firstRow = std::stoi(line.substr(0, 4));
        first = false;
        picture.rows.push_back(line.substr(5));
    }
    return picture;
}

inline const Legend& SignalLegend() {
    static const Legend legend{{'#', 0}, {'.', 8}, {'+', 7}, {'Y', 6}};
    return legend;
}

// Whole-screen copy, for checks that a call changed nothing or exactly what it should.
inline std::vector<std::uint8_t> ScreenPixels() {
    return SnapshotScreen().attributes;
}
