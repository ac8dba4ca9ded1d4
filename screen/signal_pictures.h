#pragma once

// The fixed pictures of the signals: panel, black head with its hoods, and the number plate with the
// label. The lamps and speed-indicator dots are drawn onto the heads later, at the same centres.

#include <cstdint>
#include <string>

// A main signal with its panel's top-left corner at (X, Y): panel 77 x 191 pixels, head with three lamp
// hoods and 26 dot hoods, mount, mast, ladder and number plate.
void DrawMainSignal(std::int16_t X, std::int16_t Y, std::string Label);

// The small signal with its panel's top-left corner at (X, Y): panel 77 x 58 pixels, a rounded
// triangular head with three lamp hoods, and the number plate.
void DrawSmallSignal(std::int16_t X, std::int16_t Y, std::string Label);
