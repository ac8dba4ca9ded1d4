#include "diagram/track_tiles.h"

#include <string>

#include "platform/graphics.h"
#include "screen/colour_attributes.h"

// Each tile is a fixed drawing list relative to its origin (X, Y); the steps run in order, so a later step
// draws over an earlier one where they meet. Lines and boxes give their second point relative to the
// first. A slanted lamp plots its start pixel in the foreground colour and then runs a stroke string whose
// first move draws over that pixel in the lamp colour. The calls are made here, one per step, so that a
// run-time error names the step that failed.
void DrawTrackTile(std::int16_t type, std::int16_t column, std::int16_t row, std::int16_t colour) {
    // In int: 20 x column does not fit 16 bits for every column the caller may pass.
    const int X = 20 * static_cast<int>(column);
    const int Y = 20 * static_cast<int>(row);
    // The letter c and the colour in decimal, a minus sign kept; the body that follows starts with a blank.
    const std::string lampColour = "c" + std::to_string(colour);

    switch (type) {
        case TileStraight:
            DrawLineOrBox(X + 0, Y + 7, 20, 0, LightGreyAttr, LineKind::Line);
            DrawLineOrBox(X + 0, Y + 13, 20, 0, BlackAttr, LineKind::Line);
            DrawLineOrBox(X + 3, Y + 10, 5, 1, colour, LineKind::FilledBox);
            DrawLineOrBox(X + 13, Y + 10, 5, 1, colour, LineKind::FilledBox);
            break;

        case TileVertical:
            DrawLineOrBox(X + 7, Y + 0, 0, 20, BlackAttr, LineKind::Line);
            DrawLineOrBox(X + 13, Y + 0, 0, 20, LightGreyAttr, LineKind::Line);
            DrawLineOrBox(X + 9, Y + 3, 1, 5, colour, LineKind::FilledBox);
            DrawLineOrBox(X + 9, Y + 13, 1, 5, colour, LineKind::FilledBox);
            break;

        case TileCurveTopRight:
            DrawLineOrBox(X + 14, Y + 0, 7, 7, LightGreyAttr, LineKind::Line);
            DrawLineOrBox(X + 7, Y + 0, 12, 12, BlackAttr, LineKind::Line);
            PlotPixel(X + 14, Y + 2);
            RunStrokeString(lampColour + " f4 l h3 l f4");
            break;

        case TileCurveLeftBottom:
            DrawLineOrBox(X + 0, Y + 13, 7, 7, BlackAttr, LineKind::Line);
            DrawLineOrBox(X + 0, Y + 6, 13, 13, LightGreyAttr, LineKind::Line);
            PlotPixel(X + 4, Y + 12);
            RunStrokeString(lampColour + " f4 l h3 l f4");
            break;

        case TileCurveTopLeft:
            DrawLineOrBox(X + 7, Y + 0, -7, 7, BlackAttr, LineKind::Line);
            DrawLineOrBox(X + 14, Y + 0, -12, 12, BlackAttr, LineKind::Line);
            PlotPixel(X + 7, Y + 2);
            RunStrokeString(lampColour + " g4 r e3 r g4");
            break;

        // The split tile: points at the left edge, the branch leaving through the bottom edge.
        case TileSplitStraight:
        case TileSplitBranch:
        case TileSplitIdle:
            DrawLineOrBox(X + 0, Y + 7, 20, 0, LightGreyAttr, LineKind::Line);
            DrawLineOrBox(X + 0, Y + 13, 7, 7, BlackAttr, LineKind::Line);
            DrawLineOrBox(X + 14, Y + 20, -7, -7, LightGreyAttr, LineKind::Line);
            DrawLineOrBox(13, 0, BlackAttr, LineKind::Line);
            DrawLineOrBox(X + 8, Y + 10, 5, 1, type == TileSplitStraight ? colour : BlackAttr,
                          LineKind::FilledBox);
            PlotPixel(X + 6, Y + 14);
            RunStrokeString(type == TileSplitBranch ? "c10 f4 l h3 l f4" : "c0 f4 l h3 l f4");
            break;

        // The join tile: the branch coming in through the bottom edge and meeting the track before the
        // right edge.
        case TileJoinStraight:
        case TileJoinBranch:
        case TileJoinIdle:
            DrawLineOrBox(X + 0, Y + 7, 20, 0, LightGreyAttr, LineKind::Line);
            DrawLineOrBox(X + 20, Y + 13, -7, 7, BlackAttr, LineKind::Line);
            DrawLineOrBox(X + 7, Y + 20, 7, -7, BlackAttr, LineKind::Line);
            DrawLineOrBox(-13, 0, BlackAttr, LineKind::Line);
            DrawLineOrBox(X + 12, Y + 10, -5, 1, type == TileJoinStraight ? colour : BlackAttr,
                          LineKind::FilledBox);
            PlotPixel(X + 14, Y + 14);
            RunStrokeString(type == TileJoinBranch ? "c10 g4 r e3 r g4" : "c0 g4 r e3 r g4");
            break;

        default:
            break;
    }
}
