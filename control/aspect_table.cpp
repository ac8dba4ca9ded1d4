#include "control/aspect_table.h"

#include "screen/colour_attributes.h"

namespace {

constexpr std::int32_t FlashGreen = PaletteColour(0, 63, 0);
constexpr std::int32_t FlashYellow = PaletteColour(63, 41, 0);

}  // namespace

// A cell of signals 1 to 4 is {aspect code, lamp slot, IndicatorSymbol}.
// F and I show the same aspects, and so do J, K and L; their rows are repeated so the table can be indexed
// by route number.
// clang-format off
const std::array<RouteAspects, 12> AspectTable{{
    // route   signal 1      signal 2      signal 3      signal 4        sig. 5  flash colour
    {'A', {{{"GR", 1, 0}, {"GL", 2, 0}, {"RD", 3, 0}, {"RD", 4, 0}}}, "RD", std::nullopt},   // onto track 1
    {'B', {{{"GL", 1, 8}, {"GL", 2, 0}, {"RD", 3, 0}, {"RD", 4, 0}}}, "RD", std::nullopt},   // onto track 2
    {'C', {{{"GL", 1, 4}, {"GL", 2, 0}, {"RD", 3, 0}, {"RD", 4, 0}}}, "RD", std::nullopt},   // onto track 3
    {'D', {{{"GR", 1, 0}, {"GR", 2, 0}, {"GR", 3, 0}, {"RD", 4, 0}}}, "RD", std::nullopt},   // through 1 to B
    {'E', {{{"GL", 1, 8}, {"GR", 2, 8}, {"RD", 3, 0}, {"GR", 2, 8}}}, "RD", FlashGreen},     // through 2 to B
    {'F', {{{"GL", 1, 4}, {"GR", 2, 0}, {"RD", 4, 0}, {"RD", 3, 0}}}, "GR", FlashGreen},     // through 3 to B
    {'G', {{{"GR", 1, 0}, {"GL", 3, 6}, {"GR", 2, 6}, {"RD", 4, 0}}}, "RD", FlashGreen},     // through 1 to C
    {'H', {{{"GL", 1, 8}, {"GL", 3, 6}, {"RD", 4, 0}, {"GR", 2, 6}}}, "RD", FlashGreen},     // through 2 to C
    {'I', {{{"GL", 1, 4}, {"GR", 2, 0}, {"RD", 4, 0}, {"RD", 3, 0}}}, "GR", FlashGreen},     // through 3 to C
    {'J', {{{"GL", 1, 0}, {"GL", 2, 0}, {"RD", 4, 0}, {"RD", 3, 0}}}, "RD", FlashYellow},    // occupied track 1
    {'K', {{{"GL", 1, 0}, {"GL", 2, 0}, {"RD", 4, 0}, {"RD", 3, 0}}}, "RD", FlashYellow},    // occupied track 2
    {'L', {{{"GL", 1, 0}, {"GL", 2, 0}, {"RD", 4, 0}, {"RD", 3, 0}}}, "RD", FlashYellow},    // occupied track 3
}};
// clang-format on
