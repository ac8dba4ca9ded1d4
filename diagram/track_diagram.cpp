#include "diagram/track_diagram.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "diagram/track_tiles.h"
#include "platform/pending_events.h"
#include "screen/colour_attributes.h"

namespace {

struct Cell {
    std::int16_t column;
    std::int16_t row;
};

// Cells first to last along one row or column, drawn in that order; first and last may be the same cell.
struct TileRun {
    std::int16_t type;
    Cell first;
    Cell last;
    std::int16_t colour;
};

void DrawTileRun(const TileRun& run) {
    const int stepColumn = (run.last.column > run.first.column) - (run.last.column < run.first.column);
    const int stepRow = (run.last.row > run.first.row) - (run.last.row < run.first.row);
    Cell cell = run.first;
    while (true) {
        DrawTrackTile(run.type, cell.column, cell.row, run.colour);
        CheckPendingEvents();
        if (cell.column == run.last.column && cell.row == run.last.row) break;
        cell.column = static_cast<std::int16_t>(cell.column + stepColumn);
        cell.row = static_cast<std::int16_t>(cell.row + stepRow);
    }
}

struct TileAndColour {
    std::int16_t type;
    std::int16_t colour;
};

// One row of the station part: its cells and, for the routes of track 1, 2 and 3, the tile and colour.
struct StationRow {
    std::int16_t order;
    Cell first;
    Cell last;
    TileAndColour track1;
    TileAndColour track2;
    TileAndColour track3;
};

// Route letters from `first` to `last` in byte order; a single letter is a range of one.
struct LetterRange {
    std::string_view first;
    std::string_view last;
};

// A step of the exit side: a test on the route letter and the two lists it chooses between.
struct ExitSideStep {
    std::int16_t step;
    std::vector<LetterRange> holdsFor;
    std::vector<TileRun> whenHolds;
    std::vector<TileRun> otherwise;
};

bool OneOf(const std::string& route, std::initializer_list<std::string_view> letters) {
    for (std::string_view letter : letters) {
        if (route == letter) return true;
    }
    return false;
}

bool Holds(const std::string& route, const std::vector<LetterRange>& ranges) {
    for (const LetterRange& range : ranges) {
        if (route >= range.first && route <= range.last) return true;
    }
    return false;
}

}  // namespace

void DrawTrackDiagram(std::string route) {
    // 1. The entry track is lit for every route.
    // clang-format off
    const std::array<TileRun, 3> EntryTrack = {{
        {TileStraight, {0, 4},  {0, 4},  GreenAttr},
        {TileStraight, {5, 4},  {5, 4},  GreenAttr},
        {TileStraight, {10, 4}, {10, 4}, GreenAttr},
    }};
    // clang-format on
    for (const TileRun& run : EntryTrack) {
        DrawTileRun(run);
        CheckPendingEvents();
    }

    // 2. The station part: the same cells for every route, in the tiles and colours of the route's track.
    // An occupied track shows its platform part in yellow. A route letter of no track draws nothing here.
    const std::int16_t PlatformLampColour = OneOf(route, {"J", "K", "L"}) ? YellowAttr : GreenAttr;
    // clang-format off
    const std::array<StationRow, 16> StationCells = {{
        // order  cells               track 1 routes                        track 2 routes                        track 3 routes
        {1,  {11, 4},  {11, 4},  {TileSplitStraight,   GreenAttr},          {TileSplitBranch,     GreenAttr},          {TileSplitBranch,     GreenAttr}},
        {2,  {12, 4},  {14, 4},  {TileStraight,        GreenAttr},          {TileStraight,        BlackAttr},          {TileStraight,        BlackAttr}},
        {3,  {15, 4},  {20, 4},  {TileStraight,        PlatformLampColour}, {TileStraight,        BlackAttr},          {TileStraight,        BlackAttr}},
        {4,  {11, 5},  {11, 5},  {TileCurveTopRight,   BlackAttr},          {TileCurveTopRight,   GreenAttr},          {TileCurveTopRight,   GreenAttr}},
        {5,  {12, 5},  {12, 5},  {TileCurveLeftBottom, BlackAttr},          {TileCurveLeftBottom, GreenAttr},          {TileCurveLeftBottom, GreenAttr}},
        {6,  {12, 6},  {12, 14}, {TileVertical,        BlackAttr},          {TileVertical,        GreenAttr},          {TileVertical,        GreenAttr}},
        {7,  {12, 15}, {12, 15}, {TileCurveTopRight,   BlackAttr},          {TileCurveTopRight,   GreenAttr},          {TileCurveTopRight,   GreenAttr}},
        {8,  {13, 15}, {13, 15}, {TileStraight,        BlackAttr},          {TileStraight,        GreenAttr},          {TileStraight,        GreenAttr}},
        {9,  {15, 15}, {15, 15}, {TileStraight,        BlackAttr},          {TileStraight,        GreenAttr},          {TileStraight,        BlackAttr}},
        {10, {16, 15}, {20, 15}, {TileStraight,        BlackAttr},          {TileStraight,        PlatformLampColour}, {TileStraight,        BlackAttr}},
        {11, {14, 15}, {14, 15}, {TileSplitIdle,       BlackAttr},          {TileSplitStraight,   GreenAttr},          {TileSplitBranch,     GreenAttr}},
        {12, {14, 16}, {14, 16}, {TileCurveTopRight,   BlackAttr},          {TileCurveTopRight,   BlackAttr},          {TileCurveTopRight,   GreenAttr}},
        {13, {15, 16}, {15, 16}, {TileCurveLeftBottom, BlackAttr},          {TileCurveLeftBottom, BlackAttr},          {TileCurveLeftBottom, GreenAttr}},
        {14, {15, 17}, {15, 20}, {TileVertical,        BlackAttr},          {TileVertical,        BlackAttr},          {TileVertical,        GreenAttr}},
        {15, {15, 21}, {15, 21}, {TileCurveTopRight,   BlackAttr},          {TileCurveTopRight,   BlackAttr},          {TileCurveTopRight,   GreenAttr}},
        {16, {16, 21}, {20, 21}, {TileStraight,        BlackAttr},          {TileStraight,        BlackAttr},          {TileStraight,        PlatformLampColour}},
    }};
    // clang-format on
    const bool track1 = OneOf(route, {"A", "D", "G", "J"});
    const bool track2 = OneOf(route, {"B", "E", "H", "K"});
    const bool track3 = OneOf(route, {"C", "F", "I", "L"});
    if (track1 || track2 || track3) {
        for (const StationRow& cells : StationCells) {
            const TileAndColour tile = track1 ? cells.track1 : track2 ? cells.track2 : cells.track3;
            DrawTileRun({tile.type, cells.first, cells.last, tile.colour});
            CheckPendingEvents();
        }
    }

    // 3. to 9. The exit side. T3, T4 and T5 are each drawn in one step, except that routes D and G draw T4
    // idle in step 5 and straight in step 6; the later one shows, over the rail ends of column 28.
    // clang-format off
    static const std::vector<ExitSideStep> ExitSide = {
        // step  the test holds for
        //       drawn when it holds, in order
        //       drawn otherwise, in order
        {3, {{"F", "F"}, {"I", "I"}},
            {{TileJoinBranch,    {26, 15}, {26, 15}, GreenAttr},
             {TileStraight,      {25, 21}, {25, 21}, GreenAttr},
             {TileCurveTopLeft,  {26, 21}, {26, 21}, GreenAttr},
             {TileVertical,      {26, 20}, {26, 16}, GreenAttr}},
            {{TileStraight,      {25, 21}, {25, 21}, BlackAttr},
             {TileCurveTopLeft,  {26, 21}, {26, 21}, BlackAttr},
             {TileVertical,      {26, 20}, {26, 16}, BlackAttr}}},
        {4, {{"E", "E"}, {"H", "H"}},
            {{TileJoinStraight,  {26, 15}, {26, 15}, GreenAttr},
             {TileStraight,      {25, 15}, {25, 15}, GreenAttr}},
            {{TileStraight,      {25, 15}, {25, 15}, BlackAttr}}},
        {5, {{"E", "E"}, {"H", "H"}, {"F", "F"}, {"I", "I"}},
            {{TileStraight,      {27, 15}, {27, 15}, GreenAttr},
             {TileJoinBranch,    {28, 4},  {28, 4},  GreenAttr},
             {TileCurveTopLeft,  {28, 15}, {28, 15}, GreenAttr},
             {TileVertical,      {28, 14}, {28, 5},  GreenAttr}},
            {{TileJoinIdle,      {26, 15}, {26, 15}, BlackAttr},
             {TileJoinIdle,      {28, 4},  {28, 4},  BlackAttr},
             {TileStraight,      {27, 15}, {27, 15}, BlackAttr},
             {TileCurveTopLeft,  {28, 15}, {28, 15}, BlackAttr},
             {TileVertical,      {28, 14}, {28, 5},  BlackAttr}}},
        {6, {{"D", "D"}, {"G", "G"}},
            {{TileJoinStraight,  {28, 4},  {28, 4},  GreenAttr},
             {TileStraight,      {25, 4},  {27, 4},  GreenAttr}},
            {{TileStraight,      {25, 4},  {27, 4},  BlackAttr}}},
        {7, {{"D", "I"}},
            {{TileStraight,      {29, 4},  {29, 4},  GreenAttr}},
            {{TileStraight,      {29, 4},  {29, 4},  BlackAttr},
             {TileSplitIdle,     {30, 4},  {30, 4},  BlackAttr}}},
        {8, {{"D", "F"}},
            {{TileSplitStraight, {30, 4},  {30, 4},  GreenAttr},
             {TileStraight,      {31, 4},  {31, 4},  GreenAttr}},
            {{TileStraight,      {31, 4},  {31, 4},  BlackAttr}}},
        {9, {{"G", "I"}},
            {{TileSplitBranch,   {30, 4},  {30, 4},  GreenAttr},
             {TileVertical,      {30, 5},  {30, 5},  GreenAttr},
             {TileCurveTopRight, {30, 6},  {30, 6},  GreenAttr},
             {TileStraight,      {31, 6},  {31, 6},  GreenAttr}},
            {{TileVertical,      {30, 5},  {30, 5},  BlackAttr},
             {TileCurveTopRight, {30, 6},  {30, 6},  BlackAttr},
             {TileStraight,      {31, 6},  {31, 6},  BlackAttr}}},
    };
    // clang-format on
    for (const ExitSideStep& step : ExitSide) {
        for (const TileRun& run : Holds(route, step.holdsFor) ? step.whenHolds : step.otherwise) {
            DrawTileRun(run);
            CheckPendingEvents();
        }
        CheckPendingEvents();
    }
}
