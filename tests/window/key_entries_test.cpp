/*
 * Checks how freeglut key events map to the program's key entries. A key with a character gives
 * that one byte, and a key without one gives a zero byte followed by its PC scan code. Each test
 * runs a table of rows through KeyEntryForSpecialKey or KeyEntryForCharacter and names the row on
 * a mismatch.
 */
#include "platform/window/key_entries.h"

#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Two bytes, a zero and then the code; for example, Scan(59) for F1.
std::string Scan(int code) {
    return std::string(1, '\0') + static_cast<char>(code);
}
std::string Char(int code) {
    return std::string(1, static_cast<char>(code));
}

struct SpecialKeyRow {
    const char* name;
    int glutKey;
    std::string entry;
};

// Keys without a character: a zero byte and the PC scan code. Under Xvfb the tests can only type the keys
// its keymap has, so every row is checked here as well.
TEST(KeyEntries, SpecialKeysGiveZeroAndScanCode) {
    const std::vector<SpecialKeyRow> rows = {
        {"F1", GLUT_KEY_F1, Scan(59)},         {"F2", GLUT_KEY_F2, Scan(60)},
        {"F3", GLUT_KEY_F3, Scan(61)},         {"F4", GLUT_KEY_F4, Scan(62)},
        {"F5", GLUT_KEY_F5, Scan(63)},         {"F6", GLUT_KEY_F6, Scan(64)},
        {"F7", GLUT_KEY_F7, Scan(65)},         {"F8", GLUT_KEY_F8, Scan(66)},
        {"F9", GLUT_KEY_F9, Scan(67)},         {"F10", GLUT_KEY_F10, Scan(68)},
        {"F11", GLUT_KEY_F11, Scan(133)},      {"F12", GLUT_KEY_F12, Scan(134)},
        {"Home", GLUT_KEY_HOME, Scan(71)},     {"Up", GLUT_KEY_UP, Scan(72)},
        {"PgUp", GLUT_KEY_PAGE_UP, Scan(73)},  {"Left", GLUT_KEY_LEFT, Scan(75)},
        {"Right", GLUT_KEY_RIGHT, Scan(77)},   {"End", GLUT_KEY_END, Scan(79)},
        {"Down", GLUT_KEY_DOWN, Scan(80)},     {"PgDn", GLUT_KEY_PAGE_DOWN, Scan(81)},
        {"Ins", GLUT_KEY_INSERT, Scan(82)},    {"Del", GLUT_KEY_DELETE, Scan(83)},
        {"Shift alone", GLUT_KEY_SHIFT_L, ""}, {"Ctrl alone", GLUT_KEY_CTRL_R, ""},
        {"Alt alone", GLUT_KEY_ALT_L, ""},     {"Num Lock", GLUT_KEY_NUM_LOCK, ""},
    };
    // Modifier and lock keys pressed alone expect an empty string.
    for (const SpecialKeyRow& row : rows) {
        EXPECT_EQ(KeyEntryForSpecialKey(row.glutKey), row.entry) << row.name;
    }
}

// key is unsigned char, so bytes above 127, such as 0xE9, fit without a sign.
struct CharacterRow {
    const char* name;
    unsigned char key;
    int modifiers;
    std::string entry;
};

TEST(KeyEntries, CharactersAndModifiers) {
    // Ctrl with a letter expects a control byte from 1 to 26, whether the letter arrives already
    // as that byte, as a small letter or as a capital. Alt with a letter expects that letter key's
    // scan code, but Alt with a digit keeps the digit. Byte 127 expects the Delete scan code, and
    // bytes above 127 pass through unchanged.
    const std::vector<CharacterRow> rows = {
        {"a", 'a', 0, "a"},
        {"shifted L", 'L', GLUT_ACTIVE_SHIFT, "L"},
        {"ENTER", 13, 0, Char(13)},
        {"ESC", 27, 0, Char(27)},
        {"digit", '7', 0, "7"},
        {"Ctrl+A as X gives it", 1, GLUT_ACTIVE_CTRL, Char(1)},
        {"Ctrl+Z as X gives it", 26, GLUT_ACTIVE_CTRL, Char(26)},
        {"Ctrl+a given as the letter", 'a', GLUT_ACTIVE_CTRL, Char(1)},
        {"Ctrl+Z given as the letter", 'Z', GLUT_ACTIVE_CTRL | GLUT_ACTIVE_SHIFT, Char(26)},
        {"Alt+A", 'a', GLUT_ACTIVE_ALT, Scan(30)},
        {"Alt+shift+L", 'L', GLUT_ACTIVE_ALT | GLUT_ACTIVE_SHIFT, Scan(38)},
        {"Alt+M", 'm', GLUT_ACTIVE_ALT, Scan(50)},
        {"Alt+Q", 'q', GLUT_ACTIVE_ALT, Scan(16)},
        {"Alt+Z", 'z', GLUT_ACTIVE_ALT, Scan(44)},
        {"Alt with a digit stays the digit", '1', GLUT_ACTIVE_ALT, "1"},
        {"Delete as X gives it", 127, 0, Scan(83)},
        {"Ctrl+Space", 0, GLUT_ACTIVE_CTRL, Scan(3)},
        {"byte above 127", 0xE9, 0, Char(0xE9)},
    };
    for (const CharacterRow& row : rows) {
        EXPECT_EQ(KeyEntryForCharacter(row.key, row.modifiers), row.entry) << row.name;
    }
}

}  // namespace
