#pragma once

// The static main screen, drawn once at start-up, and the lines of its route list.

#include <cstdint>
#include <string>

// The title line at the foot of the screen: the program's name, version and credit. At most 68
// characters, so that its box ends left of the small signal's panel, whose rows it shares.
extern const std::string TitleLine;

// Background, labels, route list (all lines black), help and title lines and the five signal pictures,
// all signals dark. Fills RouteText on the way.
void DrawMainScreen();

// Line RouteNumber of the route list in Colour on the dark-grey background, at x 10 with its bottom row
// at 270 + 10 RouteNumber. A number outside 0 to 12 draws nothing and raises "Subscript out of range".
void DrawRouteEntry(std::int16_t RouteNumber, std::int16_t Colour);
