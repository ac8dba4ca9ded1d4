#pragma once

#include <string>

// Draws every cell of the station's track diagram for a route letter "A" to "L": the route's lamps lit in
// GreenAttr (the platform part of an occupied track in YellowAttr), all other lamps in BlackAttr, and each
// turnout set straight, set to its branch or idle. Nothing is erased first; the picture after a call
// depends on the route letter alone.
void DrawTrackDiagram(std::string route);
