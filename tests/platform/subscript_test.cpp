// A subscript outside the bounds of a BasicArray: error 9 with the line of the subscript, and the rest of
// the step it stands in is skipped.

#include "platform/basic_array.h"
#include "tests/platform/graphics_test_support.h"

namespace {

TEST_F(GraphicsTest, SubscriptOutOfRangeSkipsTheRestOfTheStep) {
    BasicArray<std::string, 0, 12> lines;
    lines.At(12) = "last";
    bool restRan = false;
    unsigned line = 0;
    RunStep([&] {
        line = Here(), PlotPixel(5, static_cast<int>(lines.At(13).size()));
        restRan = true;
    });
    EXPECT_FALSE(restRan);
    EXPECT_EQ(PixelAt(5, 0), 0) << "the call that took the subscript must not run";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].number, 9);
    EXPECT_EQ(errors[0].message, "Subscript out of range");
    EXPECT_EQ(errors[0].line, line);
}

TEST_F(GraphicsTest, SubscriptAtEitherBoundIsNoError) {
    BasicArray<std::string, 0, 12> lines;
    bool ran = false;
    RunStep([&] {
        lines.At(0) = "first";
        lines.At(12) = "last";
        ran = true;
    });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(lines.At(0), "first");
    EXPECT_EQ(lines.At(12), "last");
}

TEST_F(GraphicsTest, SubscriptBelowTheLowerBound) {
    BasicArray<int, 0, 12> numbers;
    bool restRan = false;
    RunStep([&] {
        numbers.At(-1) = 4;
        restRan = true;
    });
    EXPECT_FALSE(restRan);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].number, 9);
}

}  // namespace
