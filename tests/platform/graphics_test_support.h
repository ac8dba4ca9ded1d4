#pragma once

// A fresh graphics screen for each test, as the program has it right after SetScreenMode(12), with every
// run-time error report recorded instead of shown.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <source_location>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/pending_events.h"
#include "platform/runtime_error.h"
#include "platform/screen_state.h"
#include "tests/support/screen_test.h"

// The line it is called on, to compare with the line a run-time error names: write it on the line of the
// call under test, e.g. `(PlotPixel(1, 2), Here())`.
inline unsigned Here(std::source_location at = std::source_location::current()) {
    return at.line();
}

inline int CountPixels(int attribute) {
    int count = 0;
    for (std::uint8_t pixel : SnapshotScreen().attributes) count += pixel == attribute ? 1 : 0;
    return count;
}

// Everything a failing operation must leave as it was.
struct GraphicsState {
    ScreenView view;
    PenState pen;
    int foreground;

    static GraphicsState Now() { return {SnapshotScreen(), Pen(), ForegroundColour()}; }
    bool operator==(const GraphicsState& other) const {
        return view.height == other.view.height && view.graphicsMode == other.view.graphicsMode &&
               view.attributes == other.view.attributes && view.palette == other.view.palette &&
               pen.x == other.pen.x && pen.y == other.pen.y && pen.colour == other.pen.colour &&
               foreground == other.foreground;
    }
};

using GraphicsTest = GraphicsScreenTest;

template <typename Row>
class GraphicsTableTest : public GraphicsTest, public ::testing::WithParamInterface<Row> {};

// A row name as a test name and file name: letters and digits, the rest as underscores.
inline std::string SafeName(std::string name) {
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

// Names a parameterised test's rows after their `name` field.
struct RowName {
    template <typename Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
        return SafeName(info.param.name);
    }
};
