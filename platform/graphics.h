#pragma once

// The graphics layer that the system's routines draw with: a 640 x 480 screen of colour attributes 0 to 15
// shown through a 16-entry palette, with a foreground colour, a pen position and a pen colour. Before
// SetScreenMode the screen is an 80 x 25 text screen (640 x 400 pixels) on which only ClearScreen works.
//
// Every operation is clipped to the screen. An argument that the layer rejects makes the operation do
// nothing and raises run-time error 5 ("Illegal function call"); every operation ends with
// CheckPendingEvents, which reports such an error right after the failing call.

#include <cstdint>
#include <string_view>

#include "platform/call_site.h"

enum class LineKind { Line, BoxOutline, FilledBox };

// Mode 12: 640 x 480, 16 colour attributes, default palette, all pixels 0, foreground 15, background 0,
// pen colour 15, pen at (320, 240).
void SetScreenMode(int mode, CallSite where = CallSite::current());

// All pixels to the background colour; pen to the centre; pen colour unchanged.
void ClearScreen(CallSite where = CallSite::current());

// colour = red + 256 green + 65536 blue, each component 0 to 63.
void SetPaletteEntry(int attribute, std::int32_t colour, CallSite where = CallSite::current());

void SetForegroundColour(int colour, CallSite where = CallSite::current());

// Plots (x, y) in the foreground colour; the pen moves there and takes the foreground colour.
void PlotPixel(int x, int y, CallSite where = CallSite::current());

// From (x, y) to (x + dx, y + dy). The pen ends at the second point in the given colour.
void DrawLineOrBox(int x, int y, int dx, int dy, int colour, LineKind kind,
                   CallSite where = CallSite::current());
// The same from the pen position.
void DrawLineOrBox(int dx, int dy, int colour, LineKind kind, CallSite where = CallSite::current());

// A full circle, or the arc from start to end (radians counter-clockwise from +x as seen; start > end runs
// through angle 0). The pen ends at the centre in the given colour.
void DrawCircle(int x, int y, int radius, int colour, CallSite where = CallSite::current());
void DrawCircle(int x, int y, int radius, int colour, float start, float end,
                CallSite where = CallSite::current());

// 4-connected fill up to the border colour; nothing when (x, y) has the border colour.
// The pen ends at (x, y) in the fill colour.
void FloodFill(int x, int y, int fill, int border, CallSite where = CallSite::current());

// Runs a stroke string from the pen position in the pen colour (see stroke_language.cpp).
void RunStrokeString(std::string_view strokes, CallSite where = CallSite::current());
