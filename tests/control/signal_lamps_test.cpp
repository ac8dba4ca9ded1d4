#include "control/signal_lamps.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/graphics.h"
#include "platform/screen_state.h"
#include "screen/colour_attributes.h"
#include "screen/signal_pictures.h"
#include "tests/control/indicator_picture.h"
#include "tests/control/lamp_probe.h"
#include "tests/support/screen_test.h"

namespace {

constexpr std::int32_t Black = PaletteColour(0, 0, 0);
constexpr std::int32_t Red = PaletteColour(63, 0, 0);
constexpr std::int32_t Yellow = PaletteColour(63, 41, 0);
constexpr std::int32_t Green = PaletteColour(0, 63, 0);
constexpr std::int32_t Unused = PaletteColour(1, 2, 3);  // a slot colour no routine sets

struct Point {
    int x, y;
};

// Lamp centres: the main signal's top, middle and bottom lamp; the small signal's top, lower-left and
// lower-right lamp.
std::array<Point, 3> MainLamps(int x, int y) {
    return {{{x + 38, y + 26}, {x + 38, y + 46}, {x + 38, y + 66}}};
}
std::array<Point, 3> SmallLamps(int x, int y) {
    return {{{x + 38, y + 16}, {x + 24, y + 30}, {x + 52, y + 30}}};
}

class SignalLampsTest : public GraphicsScreenTest {
  protected:
    void SetUp() override {
        GraphicsScreenTest::SetUp();
        FillScreen(DarkGreyAttr);
        DrawMainSignal(22, 2, "503");
        DrawMainSignal(122, 2, "2");
        DrawMainSignal(422, 2, "8");
        DrawMainSignal(422, 205, "6");
        DrawSmallSignal(422, 405, "4");
    }

    // Checks that lamp `lit` (-1 none) shows `colour` from `slot` and the other two are black discs.
    static void ExpectLamps(const std::array<Point, 3>& lamps, int lit, int slot, std::int32_t colour) {
        for (int lamp = 0; lamp < 3; ++lamp) {
            SCOPED_TRACE("lamp " + std::to_string(lamp));
            EXPECT_EQ(DiscAttribute(lamps[lamp].x, lamps[lamp].y), lamp == lit ? slot : BlackAttr);
        }
        ExpectSlot(lamps, lit, slot, colour);
    }

    // The same, with every pixel held to the lamp picture and the rest of the screen to `before`.
    static void ExpectExactLamps(const ScreenView& before, const std::array<Point, 3>& lamps, int lit,
                                 int slot, std::int32_t colour) {
        std::vector<LampSeen> seen;
        for (int lamp = 0; lamp < 3; ++lamp) {
            seen.push_back({lamps[lamp].x, lamps[lamp].y, lamp == lit ? slot : BlackAttr});
        }
        EXPECT_TRUE(ShowsLamps(before, seen));
        ExpectSlot(lamps, lit, slot, colour);
    }

    // The lit lamp shows `colour` through `slot`; with no lamp lit the slot is black.
    static void ExpectSlot(const std::array<Point, 3>& lamps, int lit, int slot, std::int32_t colour) {
        if (lit >= 0) {
            EXPECT_EQ(DiscColour(lamps[lit].x, lamps[lit].y), colour);
        }
        EXPECT_EQ(PaletteEntry(slot), lit >= 0 ? colour : Black);
    }
};

struct AspectCase {
    const char* name;
    const char* aspect;
    int mainLamp;   // -1: dark
    int smallLamp;  // -1: dark
    std::int32_t colour;
};

void PrintTo(const AspectCase& aspect, std::ostream* out) {
    *out << aspect.name;
}

class SignalAspectTest : public SignalLampsTest, public ::testing::WithParamInterface<AspectCase> {};

// Every lamp of the signal is first shown lit in another slot, its disc painted from the lamp picture, so
// the case holds each lamp to its pixels both lit and dark: afterwards every lamp is exactly the picture's
// disc, in the aspect's slot or in black, and not one pixel around it (head, hood, the rest of the signal
// picture, the rest of the screen) has changed.
TEST_P(SignalAspectTest, LightsTheLampOfTheAspect) {
    const AspectCase& aspect = GetParam();
    constexpr int EarlierSlot = 1;
    const struct {
        const char* name;
        Point position;
        int slot;
        int lit;
        void (*show)(std::int16_t, std::int16_t, std::int16_t, std::string);
        std::array<Point, 3> (*lampsAt)(int, int);
    } signals[] = {
        {"main signal", {122, 2}, 2, aspect.mainLamp, ShowLampColumn, MainLamps},
        {"small signal", {422, 405}, 5, aspect.smallLamp, ShowSmallSignal, SmallLamps},
    };
    for (const auto& signal : signals) {
        SCOPED_TRACE(signal.name);
        const std::array<Point, 3> lamps = signal.lampsAt(signal.position.x, signal.position.y);
        for (const Point& lamp : lamps) PaintLampDisc(lamp.x, lamp.y, EarlierSlot);
        const ScreenView before = SnapshotScreen();
        signal.show(static_cast<std::int16_t>(signal.position.x),
                    static_cast<std::int16_t>(signal.position.y), static_cast<std::int16_t>(signal.slot),
                    aspect.aspect);
        ExpectExactLamps(before, lamps, signal.lit, signal.slot, aspect.colour);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Aspects, SignalAspectTest,
    ::testing::Values(
        AspectCase{"Green", "GR", 0, 0, Green}, AspectCase{"Yellow", "GL", 1, 2, Yellow},
        AspectCase{"Red", "RD", 2, 1, Red}, AspectCase{"LowerCaseGreen", "gr", 0, 0, Green},
        AspectCase{"MixedCaseRed", "rD", 2, 1, Red}, AspectCase{"MixedCaseYellow", "Gl", 1, 2, Yellow},
        AspectCase{"Dark", "GEDOOFD", -1, -1, Black}, AspectCase{"DarkLowerCase", "gedoofd", -1, -1, Black},
        AspectCase{"Empty", "", -1, -1, Black}, AspectCase{"TrailingBlank", "GR ", -1, -1, Black},
        AspectCase{"LeadingBlank", " RD", -1, -1, Black}, AspectCase{"Prefix", "G", -1, -1, Black},
        AspectCase{"Unknown", "GROEN", -1, -1, Black}),
    [](const ::testing::TestParamInfo<AspectCase>& info) { return info.param.name; });

// Lamps of two signals in one slot follow every change of that slot.
TEST_F(SignalLampsTest, SharedSlotRecoloursTheOtherSignal) {
    ShowLampColumn(122, 2, 2, "GR");
    ShowLampColumn(422, 205, 2, "GR");
    ExpectLamps(MainLamps(122, 2), 0, 2, Green);
    ExpectLamps(MainLamps(422, 205), 0, 2, Green);

    ShowLampColumn(422, 205, 2, "GEDOOFD");
    EXPECT_EQ(DiscAttribute(122 + 38, 2 + 26), 2);
    EXPECT_EQ(DiscColour(122 + 38, 2 + 26), Black) << "signal 2's lamp should go dark with the slot";

    ShowLampColumn(422, 205, 2, "RD");
    EXPECT_EQ(DiscColour(122 + 38, 2 + 26), Red) << "signal 2's lamp should follow the slot to red";
    ExpectLamps(MainLamps(422, 205), 2, 2, Red);
}

// A signal moved to another slot keeps no pixel in the old one, so the old slot no longer touches it.
TEST_F(SignalLampsTest, MovedLampNoLongerFollowsTheOldSlot) {
    ShowLampColumn(122, 2, 2, "GR");
    ShowSmallSignal(422, 405, 2, "GL");
    ShowLampColumn(122, 2, 3, "GR");
    ShowSmallSignal(422, 405, 4, "GL");
    SetPaletteEntry(2, Unused);

    EXPECT_EQ(CountPixels(122, 2, 198, 192, 2), 0);
    EXPECT_EQ(CountPixels(422, 405, 498, 462, 2), 0);
    ExpectLamps(MainLamps(122, 2), 0, 3, Green);
    ExpectLamps(SmallLamps(422, 405), 2, 4, Yellow);
}

// On a black screen a dark signal draws nothing at all: every fill starts on its border colour.
TEST(SignalLampsOnBlack, DarkSignalChangesNoPixel) {
    ResetScreen();
    SetScreenMode(12);
    ScreenView before = SnapshotScreen();
    ShowLampColumn(22, 2, 1, "GEDOOFD");
    ShowSmallSignal(422, 405, 5, "anything");
    EXPECT_EQ(SnapshotScreen().attributes, before.attributes);
    ResetScreen();
}

// The speed indicator is redrawn with the given symbol whatever the lamps show.
TEST_F(SignalLampsTest, DarkMainSignalStillShowsItsSymbol) {
    ShowMainSignal(122, 2, 2, "GEDOOFD", 12, 8);
    ExpectLamps(MainLamps(122, 2), -1, 2, Black);
    Legend legend{{'O', 12}, {'.', BlackAttr}};
    EXPECT_TRUE(ScreenMatchesPicture(IndicatorField("8"), IndicatorFieldX(122), IndicatorFieldY(2), legend,
                                     "dark_signal_symbol_8"));
}

// Whatever was shown before, afterwards no lamp or dot is lit and slots 1 to 5 are black.
TEST_F(SignalLampsTest, DarkenAllSignalsLeavesNothingLit) {
    ShowMainSignal(22, 2, 1, "GL", 11, 8);
    ShowMainSignal(122, 2, 2, "GR", 12, 4);
    ShowMainSignal(422, 2, 3, "RD", 13, 6);
    ShowMainSignal(422, 205, 2, "GR", 14, 99);
    ShowSmallSignal(422, 405, 5, "GR");
    for (int slot = 1; slot <= 5; ++slot) SetPaletteEntry(slot, Unused);

    DarkenAllSignals();

    for (int attribute : {1, 2, 3, 4, 5, 11, 12, 13, 14}) {
        EXPECT_EQ(CountPixels(0, 0, 639, 479, attribute), 0) << "attribute " << attribute;
    }
    for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(PaletteEntry(slot), Black) << "slot " << slot;
    for (int slot = 11; slot <= 14; ++slot) EXPECT_EQ(PaletteEntry(slot), PaletteColour(63, 63, 45));
    const Point mainSignals[] = {{22, 2}, {122, 2}, {422, 2}, {422, 205}};
    for (const Point& signal : mainSignals) {
        for (const Point& lamp : MainLamps(signal.x, signal.y))
            EXPECT_EQ(DiscAttribute(lamp.x, lamp.y), BlackAttr);
        Legend legend{{'.', BlackAttr}};
        EXPECT_TRUE(ScreenMatchesPicture(IndicatorField("0"), IndicatorFieldX(signal.x),
                                         IndicatorFieldY(signal.y), legend, "darkened_indicator"));
    }
    for (const Point& lamp : SmallLamps(422, 405)) EXPECT_EQ(DiscAttribute(lamp.x, lamp.y), BlackAttr);
}

}  // namespace
