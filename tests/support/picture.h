#pragma once

// Text pictures as expected screen output. A fixture file holds sections, each introduced by a line
// "=== name" and running to the next such line; the rows are kept exactly as written, leading blanks
// included. A legend maps each picture character to the colour attribute expected there; a character
// missing from the legend is not compared.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/screen_state.h"

using Legend = std::map<char, int>;

// The rows of section `name` of tests/fixtures/<file>; trailing empty lines dropped. Fails the test when
// the file or the section is missing.
std::vector<std::string> LoadFixtureSection(const std::string& file, const std::string& name);

// A picture printed with its row numbers: every row starts with its number in four columns and a blank,
// then its pixels. Rows without a number (a column ruler) are dropped.
struct NumberedPicture {
    int firstRow = 0;               // the number of the first row
    std::vector<std::string> rows;  // pixels only
};
NumberedPicture LoadNumberedPicture(const std::string& file, const std::string& name);

// Compares the picture's characters with the screen, the picture's first character of its first row at
// screen pixel (originX, originY). On a mismatch the message gives the first wrong pixel with its
// coordinates, expected and actual attribute, the number of wrong pixels, and the path of a file with the
// actual region drawn in the same legend (an attribute without a character shows as its hex digit).
::testing::AssertionResult ScreenMatchesPicture(const std::vector<std::string>& rows, int originX,
                                                int originY, const Legend& legend, const std::string& name);

// The screen region as text, one character per pixel, in the legend's characters.
std::vector<std::string> RenderRegion(int x, int y, int width, int height, const Legend& legend);

// Whether two screens are the same: size, palette and every pixel. On a mismatch the message gives the
// first wrong palette entry, or the number of wrong pixels and the first of them.
::testing::AssertionResult SameScreen(const ScreenView& actual, const ScreenView& expected);

// Writes the whole screen through its palette as a binary PPM, for a person to look at.
void WriteScreenPpm(const std::string& path);
