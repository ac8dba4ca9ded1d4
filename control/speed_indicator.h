#pragma once

#include <cstdint>

// Shows IndicatorSymbol `Symbol` on the 5 x 7 dot field of a main signal: the symbol's dots in `Slot`, every
// other dot in BlackAttr. X is the signal position's x, Y the signal position's y plus 66. Symbols 0, 1, 2,
// 3, 4, 6, 8, 12, 13, 14 and 15 have their own dots; any other value shows a question mark.
void ShowSpeedIndicator(std::int16_t X, std::int16_t Y, std::int16_t Slot, std::int16_t Symbol);
