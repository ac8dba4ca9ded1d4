#pragma once

#include <cstdint>

#include "diagram/track_tile_type.h"

// Draws one 20 x 20 cell of the track diagram at (20 x column, 20 x row) over whatever the screen holds:
// its rails in LightGreyAttr and BlackAttr and its route lamps in `colour` or in the tile's fixed colours.
// The rails reach one pixel into the right and lower neighbours. A type that names no tile draws nothing
// and leaves the pen alone. The pen is left where the last step put it; the foreground is not changed.
void DrawTrackTile(std::int16_t type, std::int16_t column, std::int16_t row, std::int16_t colour);
