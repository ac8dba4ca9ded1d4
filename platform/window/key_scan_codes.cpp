#include "platform/window/key_scan_codes.h"

#include <GL/freeglut.h>

#include <array>

// The numbers are the scan codes of the IBM PC keyboard (set 1) as its BIOS hands them to a program with a
// zero character: the cursor block and the function keys, and the letter keys that Alt turns into a bare
// scan code. F11 and F12 came with the 101-key keyboard and report the extended codes 133 and 134.

namespace {

struct SpecialKeyRow {
    int glutKey;
    int scanCode;
};

constexpr std::array<SpecialKeyRow, 23> SpecialKeyTable{{
    {GLUT_KEY_F1, 59},         // F1
    {GLUT_KEY_F2, 60},         // F2
    {GLUT_KEY_F3, 61},         // F3
    {GLUT_KEY_F4, 62},         // F4
    {GLUT_KEY_F5, 63},         // F5
    {GLUT_KEY_F6, 64},         // F6
    {GLUT_KEY_F7, 65},         // F7
    {GLUT_KEY_F8, 66},         // F8
    {GLUT_KEY_F9, 67},         // F9
    {GLUT_KEY_F10, 68},        // F10
    {GLUT_KEY_F11, 133},       // F11
    {GLUT_KEY_F12, 134},       // F12
    {GLUT_KEY_HOME, 71},       // Home
    {GLUT_KEY_UP, 72},         // up arrow
    {GLUT_KEY_PAGE_UP, 73},    // PgUp
    {GLUT_KEY_LEFT, 75},       // left arrow
    {GLUT_KEY_BEGIN, 76},      // keypad 5 without Num Lock
    {GLUT_KEY_RIGHT, 77},      // right arrow
    {GLUT_KEY_END, 79},        // End
    {GLUT_KEY_DOWN, 80},       // down arrow
    {GLUT_KEY_PAGE_DOWN, 81},  // PgDn
    {GLUT_KEY_INSERT, 82},     // Ins
    {GLUT_KEY_DELETE, 83},     // Del
}};

// Scan codes of the letter keys, A to Z in alphabetical order (they follow the keyboard's rows).
constexpr std::array<int, 26> LetterScanCodeTable{
    30,  // A
    48,  // B
    46,  // C
    32,  // D
    18,  // E
    33,  // F
    34,  // G
    35,  // H
    23,  // I
    36,  // J
    37,  // K
    38,  // L
    50,  // M
    49,  // N
    24,  // O
    25,  // P
    16,  // Q
    19,  // R
    31,  // S
    20,  // T
    22,  // U
    47,  // V
    17,  // W
    45,  // X
    21,  // Y
    44,  // Z
};

}  // namespace

std::optional<int> SpecialKeyScanCode(int glutKey) {
    for (const SpecialKeyRow& row : SpecialKeyTable) {
        if (row.glutKey == glutKey) return row.scanCode;
    }
    return std::nullopt;
}

std::optional<int> LetterScanCode(unsigned char letter) {
    if (letter >= 'a' && letter <= 'z') return LetterScanCodeTable[static_cast<std::size_t>(letter - 'a')];
    if (letter >= 'A' && letter <= 'Z') return LetterScanCodeTable[static_cast<std::size_t>(letter - 'A')];
    return std::nullopt;
}
