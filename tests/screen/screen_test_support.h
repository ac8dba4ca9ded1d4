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

// A signal picture as printed, with its row numbers as offsets from the signal position; the first
// character of each row is column -1.
using SignalPicture = NumberedPicture;

inline SignalPicture LoadSignalPicture(const std::string& section) {
    return LoadNumberedPicture("signal_pictures.txt", section);
}

inline const Legend& SignalLegend() {
    static const Legend legend{{'#', 0}, {'.', 8}, {'+', 7}, {'Y', 6}};
    return legend;
}

// Whole-screen copy, for checks that a call changed nothing or exactly what it should.
inline std::vector<std::uint8_t> ScreenPixels() {
    return SnapshotScreen().attributes;
}
