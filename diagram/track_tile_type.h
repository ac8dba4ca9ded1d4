#pragma once

// The shapes and states a grid cell of the track diagram can be drawn in. The split and join tiles are
// the two turnout shapes, each in three states; every state of one shape sets the same pixels and only
// the lamp colours differ, so a cell can be redrawn in another state without erasing it.

#include <cstdint>

constexpr std::int16_t TileStraight = 1;
constexpr std::int16_t TileSplitStraight = 2;
constexpr std::int16_t TileSplitBranch = 3;
constexpr std::int16_t TileCurveTopRight = 4;
constexpr std::int16_t TileVertical = 5;
constexpr std::int16_t TileCurveLeftBottom = 6;
constexpr std::int16_t TileSplitIdle = 7;
constexpr std::int16_t TileJoinStraight = 12;
constexpr std::int16_t TileJoinBranch = 13;
constexpr std::int16_t TileCurveTopLeft = 14;
constexpr std::int16_t TileJoinIdle = 17;
