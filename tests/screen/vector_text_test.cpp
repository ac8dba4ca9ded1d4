#include "screen/vector_text.h"

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "screen/colour_attributes.h"
#include "screen/glyph_table.h"
#include "tests/screen/screen_test_support.h"

// Names a glyph in a failing parameterised test.
void PrintTo(const Glyph& glyph, std::ostream* out) {
    *out << "glyph " << static_cast<int>(static_cast<unsigned char>(glyph.Character)) << " \""
         << glyph.Strokes << "\"";
}

namespace {

constexpr int Untouched = 4;  // neither the text's nor the box's colour

using Cell = std::pair<int, int>;  // (column from the cell's left column, rows above the bottom row)

// The pixels of colour `attribute` in the 12 x 11 area around a cell at (x, y), as cell offsets.
std::set<Cell> PixelsAround(int x, int y, int attribute) {
    std::set<Cell> cells;
    for (int row = y - 8; row <= y + 2; ++row) {
        for (int column = x - 3; column <= x + 8; ++column) {
            if (PixelAt(column, row) == attribute) cells.insert({column - x, y - row});
        }
    }
    return cells;
}

std::string NameOf(char character) {
    return "Code" + std::to_string(static_cast<unsigned char>(character));
}

class VectorTextTest : public ScreenTest {};

// The two texts printed with the font: X the text, '.' the box, ' ' left alone. A ring of blanks around
// each picture checks that nothing is drawn just outside it; short rows are padded with blanks.
TEST_F(VectorTextTest, DrawsThePrintedTextsPixelForPixel) {
    const struct {
        std::string section;
        std::string text;
    } cases[] = {
        {"Spoor 1", "Spoor 1"},
        {"zero colon g at", "0:g@"},
    };
    const Legend legend{{'X', WhiteAttr}, {'.', BlackAttr}, {' ', Untouched}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        FillScreen(Untouched);
        DrawVectorText(c.text, 100, 100, WhiteAttr, BlackAttr);

        std::vector<std::string> rows = LoadFixtureSection("stroke_font.txt", c.section);
        std::size_t width = 0;
        for (const auto& row : rows) width = std::max(width, row.size());
        for (auto& row : rows) row = " " + row + std::string(width - row.size() + 1, ' ');
        rows.insert(rows.begin(), std::string(width + 2, ' '));
        rows.push_back(std::string(width + 2, ' '));
        EXPECT_TRUE(ScreenMatchesPicture(rows, 99, 100 - 7, legend, "text " + c.section));
    }
    EXPECT_TRUE(errors.empty());
}

class GlyphMetricsTest : public ScreenTest, public ::testing::WithParamInterface<Glyph> {};

// Every glyph stays in its 5 x 7 cell (the at sign's right side in the gap column), has no pixel below
// the bottom row, and draws at least its start pixel, in the text's colour.
TEST_P(GlyphMetricsTest, StaysInsideItsCell) {
    const Glyph glyph = GetParam();
    FillScreen(Untouched);
    DrawVectorText(std::string(1, glyph.Character), 100, 100, WhiteAttr, BlackAttr);

    const std::set<Cell> drawn = PixelsAround(100, 100, WhiteAttr);
    EXPECT_FALSE(drawn.empty());
    EXPECT_TRUE(drawn.count({glyph.Right, glyph.Up})) << "start pixel not drawn";
    for (const auto& [column, up] : drawn) {
        const bool atSignGap = glyph.Character == '@' && column == 5 && up >= 3 && up <= 5;
        EXPECT_TRUE((column >= 0 && column <= 4 && up >= 0 && up <= 6) || atSignGap)
            << "pixel at column " << column << ", " << up << " above the bottom row";
    }
    // The box is 5 x 7 for one character and only glyph pixels cover it.
    EXPECT_EQ(PixelsAround(100, 100, BlackAttr).size() + drawn.size() - (glyph.Character == '@' ? 3 : 0),
              35u);
}

INSTANTIATE_TEST_SUITE_P(AllGlyphs, GlyphMetricsTest, ::testing::ValuesIn(GlyphTable),
                         [](const auto& info) { return NameOf(info.param.Character); });

TEST_F(VectorTextTest, GlyphTableHasOneGlyphPerPrintableCode) {
    std::set<int> codes;
    for (const Glyph& glyph : GlyphTable) codes.insert(static_cast<unsigned char>(glyph.Character));
    EXPECT_EQ(codes.size(), 95u);
    EXPECT_EQ(*codes.begin(), 33);
    EXPECT_EQ(*codes.rbegin(), 127);
}

// The rows each group of characters spans, as the font's metrics give them: the highest and the lowest
// row of its pixels, counted above the bottom row, must lie in the given ranges.
TEST_F(VectorTextTest, GlyphsSpanTheirRows) {
    const struct {
        std::string characters;
        int topLow, topHigh;
        int bottomLow, bottomHigh;
    } cases[] = {
        {"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ", 6, 6, 0, 0},  // the full height
        {"acegmnopqrsuvwxyz", 0, 4, 0, 4},                     // within the five lower rows
        {"bdfhklt", 6, 6, 0, 6},                               // reaching up to the top row
        {"ij", 6, 6, 0, 4},                                    // a dot on top of the body
        {"\"'^`~", 6, 6, 4, 4},
        {",", 2, 2, 0, 0},
    };
    for (const auto& c : cases) {
        for (char character : c.characters) {
            SCOPED_TRACE(std::string(1, character));
            SetUp();
            DrawVectorText(std::string(1, character), 100, 100, WhiteAttr, BlackAttr);
            int top = -100, bottom = 100;
            for (const auto& [column, up] : PixelsAround(100, 100, WhiteAttr)) {
                top = std::max(top, up);
                bottom = std::min(bottom, up);
            }
            EXPECT_TRUE(top >= c.topLow && top <= c.topHigh) << "highest row " << top;
            EXPECT_TRUE(bottom >= c.bottomLow && bottom <= c.bottomHigh) << "lowest row " << bottom;
        }
    }
}

// Glyphs whose every pixel the font's metrics name: dots, dashes and DEL's checkerboard.
TEST_F(VectorTextTest, SmallGlyphsAreExactlyTheirPixels) {
    std::set<Cell> checkerboard;
    for (int column = 0; column <= 4; ++column) {
        for (int up = 0; up <= 6; ++up) {
            if ((column + up) % 2 == 1) checkerboard.insert({column, up});
        }
    }
    const struct {
        char character;
        std::set<Cell> pixels;
    } cases[] = {
        {'.', {{2, 1}}},
        {':', {{2, 1}, {2, 5}}},
        {'-', {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}}},
        {'_', {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        {'=', {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}}},
        {'|', {{2, 0}, {2, 1}, {2, 2}, {2, 4}, {2, 5}, {2, 6}}},
        {'\x7f', checkerboard},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(NameOf(c.character));
        SetUp();
        DrawVectorText(std::string(1, c.character), 100, 100, WhiteAttr, BlackAttr);
        EXPECT_EQ(PixelsAround(100, 100, WhiteAttr), c.pixels);
    }
}

// The dot of i and j stands apart from the body, with row y - 5 empty.
TEST_F(VectorTextTest, DotsOfIAndJStandApart) {
    for (char character : std::string("ij")) {
        SCOPED_TRACE(std::string(1, character));
        SetUp();
        DrawVectorText(std::string(1, character), 100, 100, WhiteAttr, BlackAttr);
        int dots = 0, gap = 0;
        for (const auto& [column, up] : PixelsAround(100, 100, WhiteAttr)) {
            dots += up == 6;
            gap += up == 5;
        }
        EXPECT_EQ(dots, 1);
        EXPECT_EQ(gap, 0);
    }
}

// No case folding: the small letter has its own glyph.
TEST_F(VectorTextTest, SmallAndCapitalLettersDiffer) {
    DrawVectorText("a", 100, 100, WhiteAttr, BlackAttr);
    DrawVectorText("A", 200, 100, WhiteAttr, BlackAttr);
    EXPECT_NE(PixelsAround(100, 100, WhiteAttr), PixelsAround(200, 100, WhiteAttr));
}

// A byte without a glyph shows its part of the box alone and still moves the next character 6 pixels on,
// so the text draws exactly as with a blank in its place.
TEST_F(VectorTextTest, BytesWithoutGlyphTakeACellAndDrawNothing) {
    // The reference: one box over three cells, "A" in the first and "B" in the third.
    FillScreen(Untouched);
    DrawVectorText("   ", 100, 100, WhiteAttr, BlackAttr);
    DrawVectorText("A", 100, 100, WhiteAttr, BlackAttr);
    DrawVectorText("B", 112, 100, WhiteAttr, BlackAttr);
    const auto withBlank = ScreenPixels();
    for (char byte : std::string(" \x00\x01\x1f\x80\xa0\xff", 7)) {
        SCOPED_TRACE(NameOf(byte));
        FillScreen(Untouched);
        DrawVectorText(std::string("A") + byte + "B", 100, 100, WhiteAttr, BlackAttr);
        EXPECT_EQ(ScreenPixels(), withBlank);
    }

    FillScreen(Untouched);
    DrawVectorText("   ", 100, 100, WhiteAttr, BlackAttr);
    EXPECT_TRUE(ScreenMatchesPicture(std::vector<std::string>(7, " ................. "), 99, 94,
                                     {{'.', BlackAttr}, {' ', Untouched}}, "blanks"));
    EXPECT_TRUE(errors.empty());
}

// Whatever the text and the foreground before the call, the foreground is dark grey after it. The empty
// text draws nothing at all.
TEST_F(VectorTextTest, LeavesTheForegroundDarkGrey) {
    const std::string cases[] = {"", " ", "Spoor 1", std::string("\x01\x80\xff", 3), "@"};
    for (const std::string& text : cases) {
        SCOPED_TRACE("\"" + text + "\"");
        SetUp();
        FillScreen(Untouched);
        SetForegroundColour(3);
        const auto before = ScreenPixels();
        DrawVectorText(text, 100, 100, WhiteAttr, BlackAttr);
        EXPECT_EQ(ForegroundColour(), DarkGreyAttr);
        if (text.empty()) {
            EXPECT_EQ(ScreenPixels(), before);
        }
    }
}

// Drawing the same text again in another colour leaves no pixel of the old one, but for the three pixels
// of an at sign at the very end, which lie beyond the box.
TEST_F(VectorTextTest, RedrawInAnotherColourLeavesNoOldPixel) {
    std::string everyGlyph;
    for (const Glyph& glyph : GlyphTable) {
        if (glyph.Character != '@') everyGlyph += glyph.Character;
    }
    const struct {
        std::string text;
        std::size_t left;
    } cases[] = {{everyGlyph + "@", 0}, {"@" + everyGlyph, 0}, {"x@", 0}};
    for (const auto& c : cases) {
        SetUp();
        DrawVectorText(c.text, 0, 100, WhiteAttr, DarkGreyAttr);
        DrawVectorText(c.text, 0, 100, BlackAttr, DarkGreyAttr);
        const auto pixels = ScreenPixels();
        const auto whites = static_cast<std::size_t>(std::count(pixels.begin(), pixels.end(), WhiteAttr));
        EXPECT_EQ(whites, c.left) << c.text.size() << " characters";
    }
}

// Near an edge the text is drawn as far as it lies on the screen, without an error: each visible pixel
// is the one the same text shows when it stands wholly on the screen.
TEST_F(VectorTextTest, ClipsAtTheScreenEdges) {
    const std::string text = "U4g0@Wj";  // glyphs starting at the top, the bottom and the right of a cell
    const struct {
        std::string edge;
        int x, y;    // clipped position
        int dx, dy;  // shift to a position wholly on the screen
    } cases[] = {
        {"left", -15, 100, 200, 0},    {"right", 615, 100, -300, 0},      {"top", 100, 3, 0, 200},
        {"bottom", 100, 482, 0, -200}, {"far left", -2000, 100, 2100, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edge);
        FillScreen(Untouched);
        DrawVectorText(text, static_cast<std::int16_t>(c.x + c.dx), static_cast<std::int16_t>(c.y + c.dy),
                       WhiteAttr, BlackAttr);
        const auto whole = ScreenPixels();
        FillScreen(Untouched);
        DrawVectorText(text, static_cast<std::int16_t>(c.x), static_cast<std::int16_t>(c.y), WhiteAttr,
                       BlackAttr);
        int compared = 0;
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) {
                const int shiftedX = x + c.dx, shiftedY = y + c.dy;
                const bool inside = shiftedX >= 0 && shiftedX < 640 && shiftedY >= 0 && shiftedY < 480;
                const int expected =
                    inside ? whole[static_cast<std::size_t>(shiftedY * 640 + shiftedX)] : Untouched;
                if (PixelAt(x, y) != expected) {
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << PixelAt(x, y) << ", expected "
                                  << expected;
                    return;
                }
                compared += expected != Untouched;
            }
        }
        if (c.edge != "far left") {
            EXPECT_GT(compared, 0);
        }
    }
    EXPECT_TRUE(errors.empty());
}

// Past 5461 characters a cell's column leaves the 16-bit range; those glyphs lie far off the screen and
// must not wrap round onto it.
TEST_F(VectorTextTest, VeryLongTextDoesNotWrapOntoTheScreen) {
    const std::string text = std::string(10920, ' ') + std::string(200, 'X');
    DrawVectorText(text, 0, 100, WhiteAttr, BlackAttr);
    const auto pixels = ScreenPixels();
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), WhiteAttr), 0);
    EXPECT_EQ(PixelAt(639, 100), BlackAttr);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
