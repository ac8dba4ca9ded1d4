#include "control/speed_indicator.h"

#include <algorithm>
#include <array>

#include "platform/graphics.h"
#include "platform/pending_events.h"
#include "screen/colour_attributes.h"

namespace {

// Dots are numbered 1 to 35 row by row from the top, left to right within a row. A list ends at its first 0.
constexpr int MaxDotsPerSymbol = 17;
using DotList = std::array<std::int8_t, MaxDotsPerSymbol>;

struct DotSet {
    std::int16_t Symbol;
    DotList Dots;
};

// clang-format off
constexpr std::array<DotSet, 11> DotSets{{
    // symbol  dots lit
    {  0, {}},                                                                       // blank
    {  1, {16, 17, 18, 19, 20}},                                                     // bar across row 3
    {  2, {10, 14, 18, 22, 26}},                                                     // diagonal
    {  3, { 3,  8, 13, 18, 21, 23, 25, 27, 28, 29, 33}},                             // arrow pointing down
    {  4, { 4,  5,  8, 10, 12, 15, 16, 20, 21, 22, 23, 24, 25, 30, 35}},             // digit four
    {  6, { 2,  3,  6, 11, 16, 17, 18, 19, 21, 25, 26, 30, 32, 33, 34}},             // digit six
    {  8, { 2,  3,  4,  6, 10, 11, 15, 17, 18, 19, 21, 25, 26, 30, 32, 33, 34}},     // digit eight
    { 12, { 1,  3,  4,  6, 10, 11, 15, 16, 19, 21, 23, 26, 28, 31, 33, 34, 35}},     // one beside a two
    { 13, { 1,  3,  4,  6, 10, 11, 15, 16, 19, 21, 25, 26, 30, 31, 33, 34}},         // one beside a three
    { 14, { 1,  5, 16, 18, 20, 31, 35}},                                             // corners and row 3
    { 15, { 1, 16, 31, 33, 35}},                                                     // column -2 and row 6
}};
constexpr DotList QuestionMarkDots{ 2,  3,  4,  6, 10, 11, 15, 19, 23, 33};          // any other value
// clang-format on

constexpr std::int32_t DotColour = PaletteColour(63, 63, 45);

const DotList& DotsOf(std::int16_t Symbol) {
    for (const DotSet& Set : DotSets) {
        if (Set.Symbol == Symbol) return Set.Dots;
    }
    return QuestionMarkDots;
}

bool IsLit(const DotList& Dots, int DotNumber) {
    return std::find(Dots.begin(), Dots.end(), DotNumber) != Dots.end();
}

}  // namespace

void ShowSpeedIndicator(std::int16_t X, std::int16_t Y, std::int16_t Slot, std::int16_t Symbol) {
    SetPaletteEntry(Slot, DotColour);
    const DotList& Dots = DotsOf(Symbol);
    // All 35 squares are drawn, the dark ones in BlackAttr, so the field never needs erasing first.
    for (std::int16_t DotNumber = 1; DotNumber <= 35; ++DotNumber) {
        int Row = (DotNumber - 1) / 5;
        int Column = (DotNumber - 1) % 5 - 2;
        int Lit = IsLit(Dots, DotNumber) ? 1 : 0;
        DrawLineOrBox(X + 37 + 7 * Column, Y + 19 + 7 * Row, 2, 2, Slot * Lit, LineKind::FilledBox);
        CheckPendingEvents();
    }
}
