// Every glyph as DrawVectorText draws it, pixel for pixel, against the font's own table kept as a fixture
// (tests/fixtures/stroke_font.txt, section GlyphTable): the expected pixels come from walking the table's
// moves here, never from the program's GlyphTable, so a slip in any row of it shows.

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "screen/colour_attributes.h"
#include "screen/vector_text.h"
#include "tests/screen/screen_test_support.h"

namespace {

constexpr int Untouched = 4;  // neither the text's nor the box's colour

// One row of the font table: | Order | Character | Code | Right | Up | Stroke string |
struct FontRow {
    int order = 0;
    std::string character;  // as the table gives it: "\"A\"", or a name such as "double quote"
    int code = 0;
    int right = 0;
    int up = 0;
    std::string strokes;
};

void PrintTo(const FontRow& row, std::ostream* out) {
    *out << "row " << row.order << " (code " << row.code << ") \"" << row.strokes << "\"";
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Unquote(const std::string& text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
    return text;
}

// The table's rows, read at test registration. A missing fixture leaves the list empty, which
// HasOneRowPerPrintableCode reports.
std::vector<FontRow> FontTable() {
    std::vector<FontRow> rows;
    for (const std::string& line : LoadFixtureSection("stroke_font.txt", "GlyphTable")) {
        std::vector<std::string> cells;
        std::stringstream fields(line);
        std::string cell;
        while (std::getline(fields, cell, '|')) cells.push_back(Trim(cell));
        // cells[0] is the empty text before the first bar; the header and the rule have no number first.
        if (cells.size() < 7 || cells[1].empty() || !std::isdigit(static_cast<unsigned char>(cells[1][0]))) {
            continue;
        }
        rows.push_back({std::stoi(cells[1]), cells[2], std::stoi(cells[3]), std::stoi(cells[4]),
                        std::stoi(cells[5]), Unquote(cells[6])});
    }
    return rows;
}

using Pixel = std::pair<int, int>;  // (column from the cell's left column, row from the bottom row down)

// The glyph's pixels, walked from its start pixel along the row's moves: each of the eight directions
// moves one pixel a step, a count of 0 marks the pen's pixel, "b" moves without marking and "bm+dx,dy" by
// an offset. Fails the test on anything else, which the font does not use.
std::set<Pixel> WalkStrokes(const FontRow& row) {
    const std::string directions = "udlrefgh";
    const int stepX[] = {0, 0, -1, 1, 1, 1, -1, -1};
    const int stepY[] = {-1, 1, 0, 0, -1, 1, 1, -1};
    int x = row.right;
    int y = -row.up;
    std::set<Pixel> pixels{{x, y}};
    std::stringstream moves(row.strokes);
    std::string move;
    while (moves >> move) {
        const bool blank = move[0] == 'b';
        const std::string rest = blank ? move.substr(1) : move;
        if (blank && rest.rfind("m", 0) == 0) {
            int dx = 0;
            int dy = 0;
            char comma = 0;
            std::stringstream offset(rest.substr(1));
            if (!(offset >> dx >> comma >> dy) || comma != ',' || rest[1] != '+') {
                ADD_FAILURE() << "unexpected move \"" << move << "\" in " << row.strokes;
            }
            x += dx;
            y += dy;
            continue;
        }
        const auto direction = directions.find(rest.empty() ? '?' : rest[0]);
        if (direction == std::string::npos) {
            ADD_FAILURE() << "unexpected move \"" << move << "\" in " << row.strokes;
            continue;
        }
        const int count = rest.size() > 1 ? std::stoi(rest.substr(1)) : 1;
        if (!blank) pixels.insert({x, y});
        for (int step = 0; step < count; ++step) {
            x += stepX[direction];
            y += stepY[direction];
            if (!blank) pixels.insert({x, y});
        }
    }
    return pixels;
}

// The code as the table's character column gives it: the character itself in quotes, or its name.
int CodeOfCharacter(const std::string& character) {
    const std::pair<const char*, int> names[] = {{"double quote", 34},  {"at sign", 64},
                                                 {"backslash", 92},     {"backquote", 96},
                                                 {"vertical bar", 124}, {"DEL", 127}};
    for (const auto& [name, code] : names) {
        if (character == name) return code;
    }
    const std::string inside = Unquote(character);
    return inside.size() == 1 && character.size() == 3 ? static_cast<unsigned char>(inside[0]) : -1;
}

std::string NameOfRow(const FontRow& row) {
    const char character = static_cast<char>(row.code);
    if (std::isdigit(static_cast<unsigned char>(character))) return std::string("Digit_") + character;
    if (std::isupper(static_cast<unsigned char>(character))) return std::string("Capital_") + character;
    if (std::islower(static_cast<unsigned char>(character))) return std::string("Small_") + character;
    return "Code_" + std::to_string(row.code);
}

// The 12 x 11 area around a text of one character at (x, y) as a picture: 'X' a glyph pixel, '.' the box
// around it, ' ' a pixel that must stay untouched.
constexpr int TextX = 100;
constexpr int TextY = 100;
constexpr int AreaLeft = TextX - 3;
constexpr int AreaTop = TextY - 8;

std::vector<std::string> ExpectedArea(const std::set<Pixel>& glyph) {
    std::vector<std::string> rows;
    for (int y = AreaTop; y <= TextY + 2; ++y) {
        std::string row;
        for (int x = AreaLeft; x <= TextX + 8; ++x) {
            const bool inBox = x >= TextX && x <= TextX + 4 && y >= TextY - 6 && y <= TextY;
            row += glyph.count({x - TextX, y - TextY}) ? 'X' : inBox ? '.' : ' ';
        }
        rows.push_back(row);
    }
    return rows;
}

const Legend AreaLegend{{'X', WhiteAttr}, {'.', BlackAttr}, {' ', Untouched}};

class FontTableTest : public ScreenTest {};

TEST_F(FontTableTest, HasOneRowPerPrintableCode) {
    const std::vector<FontRow> rows = FontTable();
    ASSERT_EQ(rows.size(), 95u);
    std::set<int> codes;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        SCOPED_TRACE(::testing::PrintToString(rows[index]));
        EXPECT_EQ(rows[index].order, static_cast<int>(index) + 1);
        EXPECT_EQ(CodeOfCharacter(rows[index].character), rows[index].code) << rows[index].character;
        codes.insert(rows[index].code);
    }
    EXPECT_EQ(codes.size(), 95u);
    EXPECT_EQ(*codes.begin(), 33);
    EXPECT_EQ(*codes.rbegin(), 127);
}

// A byte that the table has no row for draws its box and nothing else.
TEST_F(FontTableTest, BytesWithoutARowDrawOnlyTheBox) {
    std::set<int> listed;
    for (const FontRow& row : FontTable()) listed.insert(row.code);
    for (int code = 0; code < 256; ++code) {
        if (listed.count(code)) continue;
        SCOPED_TRACE("code " + std::to_string(code));
        FillScreen(Untouched);
        DrawVectorText(std::string(1, static_cast<char>(code)), TextX, TextY, WhiteAttr, BlackAttr);
        EXPECT_TRUE(ScreenMatchesPicture(ExpectedArea({}), AreaLeft, AreaTop, AreaLegend,
                                         "byte " + std::to_string(code)));
    }
    EXPECT_TRUE(errors.empty());
}

class GlyphPixelsTest : public ScreenTest, public ::testing::WithParamInterface<FontRow> {};

TEST_P(GlyphPixelsTest, DrawsTheGlyphOfItsRow) {
    const FontRow& row = GetParam();
    FillScreen(Untouched);
    DrawVectorText(std::string(1, static_cast<char>(row.code)), TextX, TextY, WhiteAttr, BlackAttr);
    EXPECT_TRUE(ScreenMatchesPicture(ExpectedArea(WalkStrokes(row)), AreaLeft, AreaTop, AreaLegend,
                                     "glyph " + NameOfRow(row)));
    EXPECT_TRUE(errors.empty());
}

INSTANTIATE_TEST_SUITE_P(FontTable, GlyphPixelsTest, ::testing::ValuesIn(FontTable()),
                         [](const ::testing::TestParamInfo<FontRow>& info) { return NameOfRow(info.param); });

}  // namespace
