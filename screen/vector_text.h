#pragma once

// Every text on the screen is written in the program's stroke font (screen/glyph_table.h).

#include <cstdint>
#include <string>

// Writes Text with its first cell's left column at X and its bottom pixel row at Y, in Foreground on a
// filled box of Background that spans columns X to X + 6n - 2 and rows Y - 6 to Y for n characters.
// Each character takes 6 pixels whether it has a glyph or not. Leaves the foreground colour at
// DarkGreyAttr.
void DrawVectorText(std::string Text, std::int16_t X, std::int16_t Y, std::int16_t Foreground,
                    std::int16_t Background);

// Draws one glyph from its start pixel (X, Y) in the foreground colour; an empty stroke string draws
// nothing and leaves the pen alone.
void DrawGlyph(std::int16_t X, std::int16_t Y, std::string Strokes);
