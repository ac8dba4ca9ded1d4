#include "control/signal_lamps.h"

#include <array>
#include <string_view>

#include "control/speed_indicator.h"
#include "platform/graphics.h"
#include "platform/pending_events.h"
#include "platform/upper_case.h"
#include "screen/colour_attributes.h"

namespace {

constexpr int LampRadius = 5;
constexpr std::int32_t DarkSlotColour = PaletteColour(0, 0, 0);

struct LampOffset {
    std::int16_t Dx;
    std::int16_t Dy;
};

// The small signal's lamps from its signal position, in the order they are darkened.
constexpr LampOffset SmallTopLamp{38, 16};
constexpr LampOffset SmallLowerLeftLamp{24, 30};
constexpr LampOffset SmallLowerRightLamp{52, 30};
constexpr std::array<LampOffset, 3> SmallSignalLamps{SmallTopLamp, SmallLowerLeftLamp, SmallLowerRightLamp};

struct LitAspect {
    std::string_view AspectCode;
    std::int32_t SlotColour;
    std::int16_t MainLamp;  // 0 top, 1 middle, 2 bottom
    LampOffset SmallLamp;
};

// "GEDOOFD" and every other code light nothing and leave the slot black.
// clang-format off
constexpr std::array<LitAspect, 3> LitAspects{{
    // aspect  slot colour                  main lamp  small lamp
    {"GR",     PaletteColour( 0, 63, 0),    0,         SmallTopLamp},          // green
    {"GL",     PaletteColour(63, 41, 0),    1,         SmallLowerRightLamp},   // yellow
    {"RD",     PaletteColour(63,  0, 0),    2,         SmallLowerLeftLamp},    // red
}};
// clang-format on

const LitAspect* FindLitAspect(const std::string& AspectCode) {
    for (const LitAspect& Aspect : LitAspects) {
        if (AspectCode == Aspect.AspectCode) return &Aspect;
    }
    return nullptr;
}

// A filled disc: the fill from the centre stops at the disc's own outline. When the centre already has the
// colour (a dark lamp on a black head), the fill draws nothing.
void DrawLamp(int CentreX, int CentreY, std::int16_t Colour) {
    DrawCircle(CentreX, CentreY, LampRadius, Colour);
    FloodFill(CentreX, CentreY, Colour, Colour);
}

int MainLampCentreY(std::int16_t Y, int Lamp) {
    return Y + 26 + 20 * Lamp;
}

enum class SignalKind { Main, Small };

struct DarkenCall {
    SignalKind Kind;
    std::int16_t X;
    std::int16_t Y;
    std::int16_t LampSlot;
    std::int16_t IndicatorSlot;
    std::int16_t Symbol;
};

// clang-format off
constexpr std::array<DarkenCall, 5> DarkenCalls{{
    // routine             x     y  lamp slot  indicator slot  symbol
    {SignalKind::Main,    22,    2,         1,             11,      0},   // signal 1
    {SignalKind::Main,   122,    2,         2,             12,      0},   // signal 2
    {SignalKind::Main,   422,    2,         3,             13,      0},   // signal 3
    {SignalKind::Main,   422,  205,         4,             14,      0},   // signal 4
    {SignalKind::Small,  422,  405,         5,              0,      0},   // signal 5, no indicator
}};
// clang-format on

}  // namespace

void ShowLampColumn(std::int16_t X, std::int16_t Y, std::int16_t LampSlot, std::string AspectCode) {
    AspectCode = UpperCase(AspectCode);
    // The slot goes black before anything is drawn, so no lamp ever shows the slot's previous colour.
    SetPaletteEntry(LampSlot, DarkSlotColour);
    for (int Lamp = 0; Lamp <= 2; ++Lamp) {
        DrawLamp(X + 38, MainLampCentreY(Y, Lamp), BlackAttr);
        CheckPendingEvents();
    }
    if (const LitAspect* Aspect = FindLitAspect(AspectCode)) {
        SetPaletteEntry(LampSlot, Aspect->SlotColour);
        DrawLamp(X + 38, MainLampCentreY(Y, Aspect->MainLamp), LampSlot);
    }
}

void ShowMainSignal(std::int16_t X, std::int16_t Y, std::int16_t LampSlot, std::string AspectCode,
                    std::int16_t IndicatorSlot, std::int16_t Symbol) {
    ShowLampColumn(X, Y, LampSlot, AspectCode);
    ShowSpeedIndicator(X, static_cast<std::int16_t>(Y + 66), IndicatorSlot, Symbol);
}

void ShowSmallSignal(std::int16_t X, std::int16_t Y, std::int16_t LampSlot, std::string AspectCode) {
    AspectCode = UpperCase(AspectCode);
    SetPaletteEntry(LampSlot, DarkSlotColour);
    for (const LampOffset& Lamp : SmallSignalLamps) {
        DrawLamp(X + Lamp.Dx, Y + Lamp.Dy, BlackAttr);
        CheckPendingEvents();
    }
    if (const LitAspect* Aspect = FindLitAspect(AspectCode)) {
        SetPaletteEntry(LampSlot, Aspect->SlotColour);
        DrawLamp(X + Aspect->SmallLamp.Dx, Y + Aspect->SmallLamp.Dy, LampSlot);
    }
}

void DarkenAllSignals() {
    for (const DarkenCall& Call : DarkenCalls) {
        if (Call.Kind == SignalKind::Main) {
            ShowMainSignal(Call.X, Call.Y, Call.LampSlot, "GEDOOFD", Call.IndicatorSlot, Call.Symbol);
        } else {
            ShowSmallSignal(Call.X, Call.Y, Call.LampSlot, "GEDOOFD");
        }
        CheckPendingEvents();
    }
}
