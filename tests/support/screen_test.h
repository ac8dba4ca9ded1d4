#pragma once

// A fresh graphics screen for each test, as the program has it right after SetScreenMode(12), with every
// run-time error report recorded (and answered "continue") instead of shown.

#include <gtest/gtest.h>

#include <vector>

#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/pending_events.h"
#include "platform/runtime_error.h"
#include "platform/screen_state.h"

class GraphicsScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetScreen();
        ResetPlatformExit();
        ClearKeyBuffer();
        errors.clear();
        SetRuntimeErrorReporter([this](const RuntimeError& error) {
            errors.push_back(error);
            return true;
        });
        SetScreenMode(12);
    }
    void TearDown() override {
        SetRuntimeErrorReporter({});
        ResetScreen();
    }

    // Fills the whole screen with one attribute, so that pixels a call leaves alone can be told apart.
    static void FillScreen(int attribute) { DrawLineOrBox(0, 0, 639, 479, attribute, LineKind::FilledBox); }

    std::vector<RuntimeError> errors;
};
