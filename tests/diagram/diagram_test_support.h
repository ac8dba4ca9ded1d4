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
#include "tests/support/screen_test.h"

// A foreground colour that no tile draws in, so a start pixel left in it would show.
constexpr int UnusedForeground = 9;

// A screen filled with the diagram's background, as the main screen leaves it.
class DiagramScreenTest : public GraphicsScreenTest {
  protected:
    void SetUp() override {
        GraphicsScreenTest::SetUp();
        FillBackground();
        SetForegroundColour(UnusedForeground);
    }

    static void FillBackground() { FillScreen(DarkGreyAttr); }
};

// The tile pictures' characters for the rails and the empty background; lamps are added per test.
inline Legend RailLegend() {
    return {{'.', DarkGreyAttr}, {'o', LightGreyAttr}, {'x', BlackAttr}};
}
