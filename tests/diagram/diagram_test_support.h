#pragma once

// Shared set-up of the diagram tests: the screen as the main program leaves it before the diagram is
// drawn (mode 12, filled with the dark-grey background), and a record of every run-time error raised.

#include <gtest/gtest.h>

#include <vector>

#include "platform/graphics.h"
#include "platform/pending_events.h"
#include "platform/runtime_error.h"
#include "platform/screen_state.h"
#include "screen/colour_attributes.h"
#include "tests/support/picture.h"

// A foreground colour that no tile draws in, so a start pixel left in it would show.
constexpr int UnusedForeground = 9;

class DiagramScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetScreen();
        ResetPlatformExit();
        errors_.clear();
        SetRuntimeErrorReporter([this](const RuntimeError& error) {
            errors_.push_back(error);
            return true;
        });
        SetScreenMode(12);
        FillBackground();
        SetForegroundColour(UnusedForeground);
    }

    void TearDown() override { SetRuntimeErrorReporter({}); }

    static void FillBackground() { DrawLineOrBox(0, 0, 639, 479, DarkGreyAttr, LineKind::FilledBox); }

    std::vector<RuntimeError> errors_;
};

// The tile pictures' characters for the rails and the empty background; lamps are added per test.
inline Legend RailLegend() {
    return {{'.', DarkGreyAttr}, {'o', LightGreyAttr}, {'x', BlackAttr}};
}
