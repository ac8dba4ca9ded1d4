/*
 * Reads text pictures from fixture files and compares them with the software screen, either pixel
 * by pixel through PixelAt or as whole ScreenView snapshots. LoadFixtureSection gives the raw rows
 * of one section, and LoadNumberedPicture strips row numbers from them. ScreenMatchesPicture looks
 * each picture character up in a legend; on a mismatch it writes the actual region as text through
 * RenderRegion and CharacterFor. WriteScreenPpm turns the current screen into an image through its
 * palette.
 */
#include "tests/support/picture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/screen_state.h"

std::vector<std::string> LoadFixtureSection(const std::string& file, const std::string& name) {
    std::ifstream in(std::string(KESTAVIN_FIXTURES_DIR) + "/" + file);
    // A missing file records a non-fatal failure and returns no rows, so the caller's comparison
    // still runs, against an empty picture.
    if (!in) {
        ADD_FAILURE() << "fixture file missing: " << file;
        return {};
    }
    std::vector<std::string> rows;
    std::string line;
    bool inside = false;
    bool found = false;
    while (std::getline(in, line)) {
        // rfind from position 0 can only match at the start, so this tests whether the line begins
        // with a section header. A header met while inside ends the section, so only the first
        // section with this name is read.
        if (line.rfind("=== ", 0) == 0) {
            if (inside) break;
            inside = line.substr(4) == name;
            found = found || inside;
            continue;
        }
        if (inside) rows.push_back(line);
    }
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    if (!found) ADD_FAILURE() << "fixture section missing: " << file << " / " << name;
    return rows;
}

NumberedPicture LoadNumberedPicture(const std::string& file, const std::string& name) {
    NumberedPicture picture;
    bool first = true;
    for (const std::string& line : LoadFixtureSection(file, name)) {
        // Rows shorter than five characters, or whose first five columns are all blank (a column
        // ruler), are skipped. For "  12 X..X" as the first kept row, firstRow is 12 and the row
        // kept is "X..X". Later numbers are not read, so the kept rows count as consecutive.
        if (line.size() < 5 || line.substr(0, 5).find_first_not_of(' ') == std::string::npos) continue;
        if (first) picture.firstRow = std::stoi(line.substr(0, 4));
        first = false;
        picture.rows.push_back(line.substr(5));
    }
    return picture;
}

static char CharacterFor(int attribute, const Legend& legend) {
    for (const auto& [character, value] : legend) {
        if (value == attribute) return character;
    }
    // An attribute that no legend entry names shows as '~' if it is negative. Otherwise it shows
    // as the hex digit of its low four bits, so both 10 and 26 show as 'a'.
    if (attribute < 0) return '~';
    return "0123456789abcdef"[attribute & 15];
}

std::vector<std::string> RenderRegion(int x, int y, int width, int height, const Legend& legend) {
    std::vector<std::string> rows;
    for (int row = 0; row < height; ++row) {
        std::string text;
        for (int column = 0; column < width; ++column) {
            text += CharacterFor(PixelAt(x + column, y + row), legend);
        }
        rows.push_back(text);
    }
    return rows;
}

::testing::AssertionResult ScreenMatchesPicture(const std::vector<std::string>& rows, int originX,
                                                int originY, const Legend& legend, const std::string& name) {
    int wrong = 0;
    std::ostringstream first;
    // width ends as the longest row's length, so the region drawn on failure covers ragged rows as
    // well.
    std::size_t width = 0;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        width = std::max(width, rows[row].size());
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            auto entry = legend.find(rows[row][column]);
            // A character missing from the legend is not compared, so its pixel may hold anything.
            if (entry == legend.end()) continue;
            int x = originX + static_cast<int>(column);
            int y = originY + static_cast<int>(row);
            int actual = PixelAt(x, y);
            if (actual == entry->second) continue;
            // Only the first mismatch is described; wrong counts all of them.
            if (wrong++ == 0) {
                first << "first wrong pixel (" << x << ", " << y << "): expected " << entry->second << " ('"
                      << entry->first << "'), actual " << actual;
            }
        }
    }
    if (wrong == 0) return ::testing::AssertionSuccess();

    // The actual region is written in the same legend, named after the picture, so it can be set
    // beside the fixture rows.
    std::filesystem::create_directories(KESTAVIN_TEST_OUTPUT_DIR);
    std::string path = std::string(KESTAVIN_TEST_OUTPUT_DIR) + "/" + name + ".actual.txt";
    std::ofstream out(path);
    for (const auto& line :
         RenderRegion(originX, originY, static_cast<int>(width), static_cast<int>(rows.size()), legend)) {
        out << line << '\n';
    }
    return ::testing::AssertionFailure()
           << name << ": " << wrong << " wrong pixel(s); " << first.str() << "; actual picture in " << path;
}

::testing::AssertionResult SameScreen(const ScreenView& actual, const ScreenView& expected) {
    // Size is checked first, because the pixel loop below indexes expected.attributes with
    // actual's indices.
    if (actual.width != expected.width || actual.height != expected.height) {
        return ::testing::AssertionFailure() << "screen " << actual.width << " x " << actual.height
                                             << ", expected " << expected.width << " x " << expected.height;
    }
    for (int attribute = 0; attribute < PaletteSize; ++attribute) {
        if (actual.palette[attribute] != expected.palette[attribute]) {
            return ::testing::AssertionFailure()
                   << "palette entry " << attribute << " is " << actual.palette[attribute] << ", expected "
                   << expected.palette[attribute];
        }
    }
    int wrong = 0;
    std::size_t first = 0;
    for (std::size_t i = 0; i < actual.attributes.size(); ++i) {
        // The flat index becomes coordinates through the width; with width 640, index 1285 is
        // pixel (5, 2).
        if (actual.attributes[i] != expected.attributes[i] && wrong++ == 0) first = i;
    }
    if (wrong == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << wrong << " wrong pixel(s), first at (" << first % actual.width << ", " << first / actual.width
           << "): " << int{actual.attributes[first]} << ", expected " << int{expected.attributes[first]};
}

void WriteScreenPpm(const std::string& path) {
    ScreenView view = SnapshotScreen();
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << view.width << ' ' << view.height << "\n255\n";
    for (std::uint8_t attribute : view.attributes) {
        // The attribute's low four bits pick a palette entry, which packs three 6-bit components a
        // byte apart; they are written low byte first.
        std::int32_t colour = view.palette[attribute & 15];
        out.put(static_cast<char>(ComponentTo8Bit(colour & 63)));
        out.put(static_cast<char>(ComponentTo8Bit((colour >> 8) & 63)));
        out.put(static_cast<char>(ComponentTo8Bit((colour >> 16) & 63)));
    }
}
