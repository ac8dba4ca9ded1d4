#pragma once

// PC scan codes for keys that carry no character, and for Alt with a letter. The key buffer stores such a
// key as a zero byte followed by its scan code, as the PC keyboard BIOS does.

#include <optional>

// The scan code of a freeglut special key (GLUT_KEY_F1 ...), or none for keys the PC reports nothing
// for (the modifier keys themselves, Num Lock).
std::optional<int> SpecialKeyScanCode(int glutKey);

// The scan code of the letter key ('A' to 'Z' or 'a' to 'z'), or none for any other character.
std::optional<int> LetterScanCode(unsigned char letter);
