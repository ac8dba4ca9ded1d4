/*
 * Tests the presentation thread that turns the emulated screen into RGBA frames. StartPresentation
 * begins producing frames, TakeNewestFrame hands the latest one to the test, which plays the
 * window thread's redraw timer, and TearDown calls StopPresentation. SetUp resets the screen and
 * exit flag and drains frames left by an earlier test, so the first frame taken shows the fresh
 * text screen.
 */
#include "platform/window/presentation.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/graphics.h"
#include "platform/pending_events.h"

namespace {

class PresentationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetScreen();
        ResetPlatformExit();
        Frame stale;
        while (TakeNewestFrame(&stale)) {
        }
    }
    void TearDown() override { StopPresentation(); }

    // Plays the window thread's redraw timer until a frame arrives.
    static bool AwaitFrame(Frame* frame) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            if (TakeNewestFrame(frame)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(8));
        }
        return false;
    }

    static std::array<int, 3> RgbAt(const Frame& frame, int x, int y) {
        // Each pixel takes four bytes, row after row, and alpha is skipped: in a 640-wide frame
        // pixel (10,10) starts at byte (10*640+10)*4 = 25640.
        const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width) +
                                static_cast<std::size_t>(x)) *
                               4;
        return {frame.rgba[at], frame.rgba[at + 1], frame.rgba[at + 2]};
    }
};

TEST_F(PresentationTest, FramesFollowDrawingAndPalette) {
    StartPresentation();
    Frame frame;
    ASSERT_TRUE(AwaitFrame(&frame));
    EXPECT_EQ(frame.height, 400);  // the text screen at start

    SetScreenMode(12);
    DrawLineOrBox(10, 10, 0, 0, 4, LineKind::FilledBox);
    ASSERT_TRUE(AwaitFrame(&frame));
    // A frame may have caught the screen between the mode change and the box; the next one has both.
    if (frame.height != 480 || RgbAt(frame, 10, 10) != std::array<int, 3>{170, 0, 0}) {
        ASSERT_TRUE(AwaitFrame(&frame));
    }
    EXPECT_EQ(frame.width, 640);
    EXPECT_EQ(frame.height, 480);
    EXPECT_EQ(RgbAt(frame, 10, 10), (std::array<int, 3>{170, 0, 0}));
    EXPECT_EQ(RgbAt(frame, 11, 10), (std::array<int, 3>{0, 0, 0}));

    // Red sits in the low byte and green in the next, each on a 0–63 scale, so 63 and 63 show as
    // 255, 255 and colour 4 turns yellow.
    SetPaletteEntry(4, 63 + 256 * 63);
    ExpectScreenChange();
    ASSERT_TRUE(AwaitFrame(&frame));
    EXPECT_EQ(RgbAt(frame, 10, 10), (std::array<int, 3>{255, 255, 0}));
}

TEST_F(PresentationTest, NoFrameWithoutChange) {
    StartPresentation();
    Frame frame;
    ASSERT_TRUE(AwaitFrame(&frame));
    // Once the first frame is taken and nothing is drawn, 100 ms must pass without a new frame.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(TakeNewestFrame(&frame));
}

}  // namespace
