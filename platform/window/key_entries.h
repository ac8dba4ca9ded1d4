#pragma once

// Turns a key press as freeglut reports it into the key buffer's entry: one character, or a zero byte and
// a PC scan code. An empty entry means the press gives the program nothing (a modifier key alone).

#include <string>

// A press reported with a character. `modifiers` are freeglut's GLUT_ACTIVE_* bits at that press.
std::string KeyEntryForCharacter(unsigned char key, int modifiers);

// A press reported as a freeglut special key (GLUT_KEY_*).
std::string KeyEntryForSpecialKey(int key);
