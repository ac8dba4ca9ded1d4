#pragma once

// The station's cells as the tests know them: positions and shapes parsed from the layout picture in
// tests/fixtures/track_diagram.txt, and the cell groups that routes light.

#include <string>
#include <vector>

#include "tests/support/picture.h"

struct LayoutCell {
    int column;
    int row;
    std::string picture;  // section of tests/fixtures/track_tiles.txt
    std::string turnout;  // "T1" to "T5", empty for a plain tile
};

// The layout's columns are three characters wide after a five-character row label.
inline std::vector<LayoutCell> ParseLayout() {
    std::vector<std::string> rows = LoadFixtureSection("track_diagram.txt", "layout");
    std::vector<LayoutCell> cells;
    for (std::size_t line = 1; line < rows.size(); ++line) {
        const int row = std::stoi(rows[line].substr(1, 2));
        for (int column = 0; column < 32; ++column) {
            const std::string token = rows[line].substr(5 + 3 * column, 3);
            std::string picture;
            std::string turnout;
            if (token == "---") {
                picture = "straight";
            } else if (token == " | ") {
                picture = "vertical";
            } else if (token == " / ") {
                picture = "curve_top_left";
            } else if (token == " \\ ") {
                // The picture draws both 45-degree curves that run down to the right as a backslash.
                const bool leftBottom = (column == 12 && row == 5) || (column == 15 && row == 16);
                picture = leftBottom ? "curve_left_bottom" : "curve_top_right";
            } else if (token[0] == 'T') {
                turnout = token.substr(0, 2);
                picture = (turnout == "T3" || turnout == "T4") ? "join" : "split";
            } else {
                continue;  // no cell, or the gap of a signal
            }
            cells.push_back({column, row, picture, turnout});
        }
    }
    return cells;
}

enum class Group {
    EntryTrack,
    Track1Approach,  // track 1 before its platform part
    Track1Platform,
    BranchToTracks2And3,
    Track2Approach,
    Track2Platform,
    BranchToTrack3,
    Track3,
    Track1Exit,
    Track2Exit,
    Track3Exit,
    LinkToT4,
    MiddleCell,
    ExitB,
    ExitC,
    Turnout,
};

struct GroupCells {
    Group group;
    int firstColumn;
    int firstRow;
    int lastColumn;
    int lastRow;
};

// clang-format off
inline const std::vector<GroupCells> CellGroups = {
    {Group::EntryTrack,          0,  4,  0,  4},
    {Group::EntryTrack,          5,  4,  5,  4},
    {Group::EntryTrack,          10, 4,  10, 4},
    {Group::Track1Approach,      12, 4,  14, 4},
    {Group::Track1Platform,      15, 4,  20, 4},
    {Group::BranchToTracks2And3, 11, 5,  11, 5},
    {Group::BranchToTracks2And3, 12, 5,  12, 15},
    {Group::BranchToTracks2And3, 13, 15, 13, 15},
    {Group::Track2Approach,      15, 15, 15, 15},
    {Group::Track2Platform,      16, 15, 20, 15},
    {Group::BranchToTrack3,      14, 16, 14, 16},
    {Group::BranchToTrack3,      15, 16, 15, 21},
    {Group::Track3,              16, 21, 20, 21},
    {Group::Track1Exit,          25, 4,  27, 4},
    {Group::Track2Exit,          25, 15, 25, 15},
    {Group::Track3Exit,          25, 21, 26, 21},
    {Group::Track3Exit,          26, 16, 26, 20},
    {Group::LinkToT4,            27, 15, 28, 15},
    {Group::LinkToT4,            28, 5,  28, 14},
    {Group::MiddleCell,          29, 4,  29, 4},
    {Group::ExitB,               31, 4,  31, 4},
    {Group::ExitC,               30, 5,  30, 6},
    {Group::ExitC,               31, 6,  31, 6},
};
// clang-format on

inline Group GroupOf(const LayoutCell& cell) {
    if (!cell.turnout.empty()) return Group::Turnout;
    for (const GroupCells& cells : CellGroups) {
        if (cell.column >= cells.firstColumn && cell.column <= cells.lastColumn &&
            cell.row >= cells.firstRow && cell.row <= cells.lastRow) {
            return cells.group;
        }
    }
    ADD_FAILURE() << "cell (" << cell.column << ", " << cell.row << ") belongs to no group";
    return Group::Turnout;
}
