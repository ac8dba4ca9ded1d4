#include "control/speed_indicator.h"

#include <gtest/gtest.h>

#include "platform/graphics.h"
#include "platform/screen_state.h"
#include "screen/colour_attributes.h"
#include "tests/control/indicator_picture.h"
#include "tests/support/screen_test.h"

namespace {

constexpr std::int32_t DotColour = PaletteColour(63, 63, 45);
constexpr int Filler = 9;  // an attribute the indicator never draws in

class SpeedIndicatorTest : public GraphicsScreenTest {
  protected:
    void SetUp() override {
        GraphicsScreenTest::SetUp();
        // A filled background shows which pixels the indicator draws and which it leaves alone.
        FillScreen(Filler);
    }
};

struct SymbolCase {
    std::int16_t symbol;
    const char* label;  // the picture that shows it
};

void PrintTo(const SymbolCase& symbol, std::ostream* out) {
    *out << symbol.symbol;
}

class SpeedIndicatorSymbolTest : public SpeedIndicatorTest,
                                 public ::testing::WithParamInterface<SymbolCase> {};

// Every symbol drawn over a dense one (12) on signal 1: exactly the picture's squares in the slot, the other
// squares black, the gaps untouched, and the slot set to the dot colour.
TEST_P(SpeedIndicatorSymbolTest, DrawsThePictureOverTheOldSymbol) {
    const SymbolCase& symbol = GetParam();
    ShowSpeedIndicator(22, 68, 11, 12);
    SetPaletteEntry(11, 0);
    ShowSpeedIndicator(22, 68, 11, symbol.symbol);

    EXPECT_EQ(PaletteEntry(11), DotColour);
    Legend legend{{'O', 11}, {'.', BlackAttr}, {'-', Filler}};
    EXPECT_TRUE(ScreenMatchesPicture(IndicatorField(symbol.label), IndicatorFieldX(22), IndicatorFieldY(2),
                                     legend, std::string("indicator_symbol_") + symbol.label));
    // Nothing outside the field is drawn.
    EXPECT_EQ(PixelAt(IndicatorFieldX(22) - 1, IndicatorFieldY(2)), Filler);
    EXPECT_EQ(PixelAt(IndicatorFieldX(22) + 31, IndicatorFieldY(2) + 44), Filler);
    EXPECT_EQ(PixelAt(IndicatorFieldX(22), IndicatorFieldY(2) - 1), Filler);
    EXPECT_EQ(PixelAt(IndicatorFieldX(22) + 30, IndicatorFieldY(2) + 45), Filler);
}

INSTANTIATE_TEST_SUITE_P(
    Symbols, SpeedIndicatorSymbolTest,
    ::testing::Values(SymbolCase{0, "0"}, SymbolCase{1, "1"}, SymbolCase{2, "2"}, SymbolCase{3, "3"},
                      SymbolCase{4, "4"}, SymbolCase{6, "6"}, SymbolCase{8, "8"}, SymbolCase{12, "12"},
                      SymbolCase{13, "13"}, SymbolCase{14, "14"}, SymbolCase{15, "15"},
                      SymbolCase{5, "other"}, SymbolCase{7, "other"}, SymbolCase{9, "other"},
                      SymbolCase{10, "other"}, SymbolCase{11, "other"}, SymbolCase{16, "other"},
                      SymbolCase{-1, "other"}, SymbolCase{32767, "other"}, SymbolCase{-32768, "other"}),
    [](const ::testing::TestParamInfo<SymbolCase>& info) {
        std::int16_t symbol = info.param.symbol;
        return "symbol_" +
               (symbol < 0 ? "minus" + std::to_string(-static_cast<int>(symbol)) : std::to_string(symbol));
    });

struct SquareCase {
    const char* name;
    std::int16_t x, y, slot, symbol;
    int left, top;  // the square's top-left pixel
    int attribute;
};

void PrintTo(const SquareCase& square, std::ostream* out) {
    *out << square.name;
}

class SpeedIndicatorSquareTest : public SpeedIndicatorTest,
                                 public ::testing::WithParamInterface<SquareCase> {};

// Exact squares: all nine pixels in the attribute, the pixels just outside left alone.
TEST_P(SpeedIndicatorSquareTest, CoversItsThreeByThreeSquare) {
    const SquareCase& square = GetParam();
    ShowSpeedIndicator(square.x, square.y, square.slot, square.symbol);
    for (int y = square.top - 1; y <= square.top + 3; ++y) {
        for (int x = square.left - 1; x <= square.left + 3; ++x) {
            bool inside = x >= square.left && x <= square.left + 2 && y >= square.top && y <= square.top + 2;
            EXPECT_EQ(PixelAt(x, y), inside ? square.attribute : Filler) << "at (" << x << ", " << y << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Squares, SpeedIndicatorSquareTest,
                         ::testing::Values(SquareCase{"Signal1Dot1Dark", 22, 68, 11, 4, 45, 87, BlackAttr},
                                           SquareCase{"Signal1Dot4Lit", 22, 68, 11, 4, 66, 87, 11},
                                           SquareCase{"Signal4Dot1Dark", 422, 271, 14, 4, 445, 290,
                                                      BlackAttr},
                                           SquareCase{"Signal4Dot35Lit", 422, 271, 14, 4, 473, 332, 14}),
                         [](const ::testing::TestParamInfo<SquareCase>& info) { return info.param.name; });

// Redrawing needs no erasing: 8 over 6 turns dots 4, 10 and 15 on and 16 off, and 0 blanks the field
// while the slot keeps the dot colour.
TEST_F(SpeedIndicatorTest, RedrawReplacesTheOldSymbol) {
    Legend legend{{'O', 14}, {'.', BlackAttr}, {'-', Filler}};
    ShowSpeedIndicator(422, 271, 14, 6);
    ShowSpeedIndicator(422, 271, 14, 8);
    EXPECT_TRUE(ScreenMatchesPicture(IndicatorField("8"), IndicatorFieldX(422), IndicatorFieldY(205), legend,
                                     "indicator_8_over_6"));
    ShowSpeedIndicator(422, 271, 14, 0);
    EXPECT_TRUE(ScreenMatchesPicture(IndicatorField("0"), IndicatorFieldX(422), IndicatorFieldY(205), legend,
                                     "indicator_0_over_8"));
    EXPECT_EQ(PaletteEntry(14), DotColour);
}

}  // namespace
