// Rejected arguments: the operation draws and changes nothing, and run-time error 5 is reported once,
// right after the call, naming the line of the failing call.

#include <functional>

#include "tests/platform/graphics_test_support.h"

namespace {

// Each lambda writes the failing call and Here() in one comma expression on one line, so the line
// it returns is the one the error report must name.
struct RejectRow {
    const char* name;
    std::function<unsigned()> call;  // makes the failing call and returns its line
};

class RejectedArgumentTest : public GraphicsTableTest<RejectRow> {
  protected:
    void SetUp() override {
        // The base SetUp runs first for the graphics screen; the steps after it give a box,
        // palette entry 3 at red 1, green 2, blue 3, foreground 9 and the pen at (100, 100) in
        // colour 9, none of them a default a rejected call could fall back to.
        GraphicsTableTest<RejectRow>::SetUp();
        // Something on the screen, a palette change and a pen away from its default, so that any
        // change shows.
        DrawLineOrBox(10, 10, 20, 20, 3, LineKind::FilledBox);
        SetPaletteEntry(3, 1 + 256 * 2 + 65536 * 3);
        SetForegroundColour(9);
        PlotPixel(100, 100);
    }
};

TEST_P(RejectedArgumentTest, ChangesNothingAndReportsIllegalFunctionCall) {
    // GraphicsState covers height, mode, every attribute, the palette, pen position and colour,
    // and foreground, so one snapshot before and one after cover everything a rejected call must
    // leave alone.
    GraphicsState before = GraphicsState::Now();
    unsigned line = GetParam().call();
    EXPECT_TRUE(GraphicsState::Now() == before) << "the failing call changed the screen, palette or pen";
    // ASSERT stops the test here, since the checks below read errors[0]; exactly one entry also
    // shows the error is reported once.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].number, 5);
    EXPECT_EQ(errors[0].message, "Illegal function call");
    // Among the rows, a palette value is rejected when any component is 64, a bit above the blue
    // byte is set or it is negative, and an arc angle of 6.3 or 7.0, above 2 pi, is rejected too.
    EXPECT_EQ(errors[0].line, line);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Graphics, RejectedArgumentTest, testing::Values(
    RejectRow{"palette attribute 16",      [] { return (SetPaletteEntry(16, 0), Here()); }},
    RejectRow{"palette attribute -1",      [] { return (SetPaletteEntry(-1, 0), Here()); }},
    RejectRow{"red component 64",          [] { return (SetPaletteEntry(3, 64), Here()); }},
    RejectRow{"green component 64",        [] { return (SetPaletteEntry(3, 64 * 256), Here()); }},
    RejectRow{"blue component 64",         [] { return (SetPaletteEntry(3, 64 * 65536), Here()); }},
    RejectRow{"bit above blue",            [] { return (SetPaletteEntry(3, 1 << 24), Here()); }},
    RejectRow{"negative colour",           [] { return (SetPaletteEntry(3, -1), Here()); }},
    RejectRow{"foreground 16",             [] { return (SetForegroundColour(16), Here()); }},
    RejectRow{"foreground -1",             [] { return (SetForegroundColour(-1), Here()); }},
    RejectRow{"arc start above 2 pi",      [] { return (DrawCircle(50, 50, 5, 4, 6.3f, 1.0f), Here()); }},
    RejectRow{"arc end above 2 pi",        [] { return (DrawCircle(50, 50, 5, 4, 0.0f, 7.0f), Here()); }},
    RejectRow{"faulty stroke string",      [] { return (RunStrokeString("x"), Here()); }},
    RejectRow{"stroke colour 16",          [] { return (RunStrokeString("c16"), Here()); }}
), RowName{});
// clang-format on

// Drawing before SetScreenMode: the text screen stays as it was.
class BeforeScreenModeTest : public GraphicsTableTest<RejectRow> {
  protected:
    void SetUp() override {
        // ResetScreen after the base SetUp leaves the text screen, so every row's call is made
        // with no graphics mode, and InGraphicsMode must still be false afterwards.
        GraphicsTableTest<RejectRow>::SetUp();
        ResetScreen();
    }
};

TEST_P(BeforeScreenModeTest, ChangesNothingAndReportsIllegalFunctionCall) {
    GraphicsState before = GraphicsState::Now();
    unsigned line = GetParam().call();
    EXPECT_TRUE(GraphicsState::Now() == before);
    EXPECT_FALSE(InGraphicsMode());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].number, 5);
    // Only the error number and line are checked here, not the message.
    EXPECT_EQ(errors[0].line, line);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(TextScreen, BeforeScreenModeTest, testing::Values(
    RejectRow{"plot",              [] { return (PlotPixel(1, 1), Here()); }},
    RejectRow{"line from a point", [] { return (DrawLineOrBox(1, 1, 5, 5, 4, LineKind::Line), Here()); }},
    RejectRow{"box from the pen",  [] { return (DrawLineOrBox(5, 5, 4, LineKind::FilledBox), Here()); }},
    RejectRow{"circle",            [] { return (DrawCircle(20, 20, 5, 4), Here()); }},
    RejectRow{"arc",               [] { return (DrawCircle(20, 20, 5, 4, 0.0f, 1.0f), Here()); }},
    RejectRow{"flood fill",        [] { return (FloodFill(1, 1, 4, 15), Here()); }},
    RejectRow{"stroke string",     [] { return (RunStrokeString("r5"), Here()); }}
), RowName{});
// clang-format on

TEST_F(GraphicsTest, ClearScreenWorksOnTheTextScreen) {
    // ClearScreen is accepted on the text screen: no error, the height stays 400 and the pen's y
    // ends at 200, half of it.
    ResetScreen();
    ClearScreen();
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(ScreenHeight(), 400);
    EXPECT_EQ(Pen().y, 200);
}

TEST_F(GraphicsTest, AnswerNoEndsTheProgram) {
    // A reporter returning false stands for answering no: the rejected SetForegroundColour(99)
    // then throws ProgramStopped instead of returning, and PlatformExiting turns true.
    SetRuntimeErrorReporter([](const RuntimeError&) { return false; });
    EXPECT_THROW(SetForegroundColour(99), ProgramStopped);
    EXPECT_TRUE(PlatformExiting());
    // Called last to undo the exit that PlatformExiting reported, before the next test runs.
    ResetPlatformExit();
}

}  // namespace
