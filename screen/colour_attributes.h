#pragma once

// The colour attributes the whole system draws in. Those ending in Attr keep their colour after start-up;
// those ending in Slot are recoloured while the program runs. Nothing but signal lamps is drawn in the lamp
// slots (1 to 5) and nothing but speed-indicator dots in the indicator slots (11 to 14).

#include <cstdint>

constexpr std::int16_t BlackAttr = 0;      // (0, 0, 0)
constexpr std::int16_t YellowAttr = 6;     // (63, 63, 0), set at start-up
constexpr std::int16_t LightGreyAttr = 7;  // (42, 42, 42)
constexpr std::int16_t DarkGreyAttr = 8;   // (21, 21, 21), the background of the whole screen
constexpr std::int16_t GreenAttr = 10;     // (0, 63, 0), set at start-up
constexpr std::int16_t WhiteAttr = 15;     // (63, 63, 63)

constexpr std::int16_t FirstLampSlot = 1;
constexpr std::int16_t LastLampSlot = 5;
constexpr std::int16_t FlashSlot = 2;
constexpr std::int16_t FirstIndicatorSlot = 11;
constexpr std::int16_t LastIndicatorSlot = 14;

// A palette colour: red + 256 green + 65536 blue, components 0 to 63.
constexpr std::int32_t PaletteColour(int red, int green, int blue) {
    return red + 256 * green + 65536 * blue;
}
