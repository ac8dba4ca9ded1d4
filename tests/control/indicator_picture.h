#pragma once

// Expected speed-indicator fields, built from the symbol pictures in the fixture: each picture dot becomes
// its 3 x 3 square, with the 4-pixel gaps between squares marked so they can be checked as untouched.

#include <string>
#include <vector>

#include "tests/support/picture.h"

// The 7 rows of 5 dots under `label` ("0", "4", ..., "other") in the fixture's picture; 'O' lit, '.' dark.
inline std::vector<std::string> SymbolDots(const std::string& label) {
    std::vector<std::string> rows = LoadFixtureSection("speed_indicator_symbols.txt", "symbols");
    std::vector<std::string> dots;
    if (rows.size() != 8) {
        ADD_FAILURE() << "symbol picture should have a label row and 7 dot rows";
        return dots;
    }
    const std::string& labels = rows[0];
    std::size_t column = 0;
    for (;;) {
        std::size_t start = labels.find_first_not_of(' ', column);
        if (start == std::string::npos) {
            ADD_FAILURE() << "no symbol labelled " << label << " in the picture";
            return dots;
        }
        std::size_t end = labels.find(' ', start);
        if (labels.substr(start, end - start) == label) {
            for (std::size_t row = 1; row < rows.size(); ++row) dots.push_back(rows[row].substr(start, 5));
            return dots;
        }
        column = end;
    }
}

// The whole field as pixels, 31 x 45: 'O' a lit square, '.' a dark square, '-' a gap pixel.
inline std::vector<std::string> IndicatorField(const std::string& label) {
    std::vector<std::string> field(45, std::string(31, '-'));
    std::vector<std::string> dots = SymbolDots(label);
    for (std::size_t row = 0; row < dots.size(); ++row) {
        for (std::size_t column = 0; column < dots[row].size(); ++column) {
            for (std::size_t dy = 0; dy < 3; ++dy) {
                for (std::size_t dx = 0; dx < 3; ++dx)
                    field[7 * row + dy][7 * column + dx] = dots[row][column];
            }
        }
    }
    return field;
}

// The top-left pixel of the field of the main signal at signal position (x, y).
constexpr int IndicatorFieldX(int signalX) {
    return signalX + 23;
}
constexpr int IndicatorFieldY(int signalY) {
    return signalY + 85;
}
