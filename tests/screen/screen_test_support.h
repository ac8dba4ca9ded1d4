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
#include "tests/support/screen_test.h"

using ScreenTest = GraphicsScreenTest;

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
