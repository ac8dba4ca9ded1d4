#pragma once

// Where the five signals stand: each is placed by its signal position, the top-left corner of its panel.
// The signal pictures, the lamps and the speed-indicator dots all measure from these.

#include <cstdint>

struct SignalPosition {
    std::int16_t x;
    std::int16_t y;
};

constexpr SignalPosition Signal1Position{22, 2};     // main signal "503"
constexpr SignalPosition Signal2Position{122, 2};    // main signal "2"
constexpr SignalPosition Signal3Position{422, 2};    // main signal "8"
constexpr SignalPosition Signal4Position{422, 205};  // main signal "6"
constexpr SignalPosition Signal5Position{422, 405};  // small signal "4"
