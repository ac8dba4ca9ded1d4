#pragma once

// The signal aspects of the twelve routes: for each route the lamp aspect, lamp slot and speed-indicator
// symbol of main signals 1 to 4, the aspect of small signal 5, and the colour in which FlashSlot flashes
// (none for the routes that do not flash). Signal positions and indicator slots are the same in every route.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

struct MainSignalAspect {
    std::string_view AspectCode;
    std::int16_t LampSlot;
    std::int16_t Symbol;
};

struct RouteAspects {
    char RouteLetter;
    std::array<MainSignalAspect, 4> MainSignals;
    std::string_view SmallSignalAspect;
    std::optional<std::int32_t> FlashColour;
};

// One row per route, A to L in order: row n - 1 belongs to route number n.
extern const std::array<RouteAspects, 12> AspectTable;
