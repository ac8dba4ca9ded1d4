#pragma once

// The stroke font: one glyph for each character code 33 to 127, none for any other byte. A glyph is drawn
// in a cell of 5 x 7 pixels from its start pixel, `Right` columns right of the cell's left column and `Up`
// rows above the text's bottom row, by running its stroke string at stroke scale 1.

#include <array>
#include <cstdint>
#include <string_view>

struct Glyph {
    char Character;
    std::int16_t Right;
    std::int16_t Up;
    std::string_view Strokes;
};

extern const std::array<Glyph, 95> GlyphTable;
