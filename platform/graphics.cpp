// The graphics layer's operations: check the arguments, draw under the screen's lock, then look at the
// pending events. A rejected argument draws nothing and raises "Illegal function call".

#include "platform/graphics.h"

#include <cmath>
#include <numbers>

#include "platform/pending_events.h"
#include "platform/runtime_error.h"
#include "platform/screen_buffer.h"

namespace {

// The only mode SetScreenMode accepts; any other number raises Illegal function call and leaves
// the screen as it was.
constexpr int GraphicsMode = 12;

bool ValidAttribute(int attribute) {
    // Attributes index the palette, so a negative or too large colour number is rejected here.
    return attribute >= 0 && attribute < PaletteSize;
}

// Only the three 6-bit components may carry bits: red + 256 green + 65536 blue.
bool ValidPaletteColour(std::int32_t colour) {
    // Example: red 63 (0x3F) passes, but red 64 (0x40) sets a bit outside the mask and is
    // rejected. Any negative value is rejected because its top byte is set.
    return (colour & ~0x3F3F3F) == 0;
}

// Angles up to 2 pi either way; a negative angle counts by its size. NaN fails both comparisons. The
// limit is 2 pi as a float (a little above the exact value), so an arc written as 0 to 2 pi is a whole turn.
bool ValidAngle(float angle) {
    constexpr float TwoPi = 2 * std::numbers::pi_v<float>;
    return angle >= -TwoPi && angle <= TwoPi;
}

// Runs one drawing on the graphics screen, or raises the error when it may not run.
template <typename Drawing>
void Draw(CallSite where, bool argumentsValid, Drawing drawing) {
    {
        ScreenBuffer& screen = TheScreen();
        std::lock_guard lock(screen.mutex);
        // In text mode every drawing is rejected, whatever its arguments. The error is only
        // recorded here and reported later by CheckPendingEvents.
        if (!screen.graphicsMode || !argumentsValid) {
            RaiseRuntimeError(IllegalFunctionCall, where);
        } else {
            drawing(screen);
            MarkChanged(screen);
        }
    }
    // Runs after the screen lock is released, so the error just raised is reported, or
    // ProgramStopped is thrown, without the screen held.
    CheckPendingEvents();
}

}  // namespace

void SetScreenMode(int mode, CallSite where) {
    {
        ScreenBuffer& screen = TheScreen();
        std::lock_guard lock(screen.mutex);
        if (mode != GraphicsMode) {
            RaiseRuntimeError(IllegalFunctionCall, where);
        } else {
            screen.graphicsMode = true;
            // The text screen is 400 rows tall; mode 12 gives 480 rows, so the pen starts at (320,
            // 240).
            screen.height = GraphicsScreenHeight;
            std::fill(screen.pixels.begin(), screen.pixels.end(), 0);
            screen.palette = DefaultPalette();
            screen.foreground = 15;
            screen.background = 0;
            screen.penColour = 15;
            screen.penX = ScreenWidth / 2;
            screen.penY = GraphicsScreenHeight / 2;
            screen.strokeScale = 1;
            screen.strokeTurnAngle = 0;
            MarkChanged(screen);
        }
    }
    CheckPendingEvents();
}

// The call site goes unused because clearing never raises an error; it works in text mode too.
void ClearScreen(CallSite) {
    {
        ScreenBuffer& screen = TheScreen();
        std::lock_guard lock(screen.mutex);
        std::fill(screen.pixels.begin(), screen.pixels.end(), static_cast<std::uint8_t>(screen.background));
        screen.penX = ScreenWidth / 2;
        // Half the current height: 240 in mode 12, 200 on the text screen.
        screen.penY = screen.height / 2;
        screen.strokeScale = 1;
        screen.strokeTurnAngle = 0;
        MarkChanged(screen);
    }
    CheckPendingEvents();
}

void SetPaletteEntry(int attribute, std::int32_t colour, CallSite where) {
    {
        ScreenBuffer& screen = TheScreen();
        std::lock_guard lock(screen.mutex);
        if (!ValidAttribute(attribute) || !ValidPaletteColour(colour)) {
            RaiseRuntimeError(IllegalFunctionCall, where);
        } else {
            screen.palette[static_cast<std::size_t>(attribute)] = colour;
            MarkChanged(screen);
        }
    }
    CheckPendingEvents();
}

void SetForegroundColour(int colour, CallSite where) {
    {
        ScreenBuffer& screen = TheScreen();
        std::lock_guard lock(screen.mutex);
        if (!ValidAttribute(colour)) {
            RaiseRuntimeError(IllegalFunctionCall, where);
        } else {
            // Only the colour used by later drawings changes; no pixel changes, so nothing is
            // marked.
            screen.foreground = colour;
        }
    }
    CheckPendingEvents();
}

void PlotPixel(int x, int y, CallSite where) {
    // Any coordinates are accepted: an off-screen point plots nothing, but the pen still moves
    // there.
    Draw(where, true, [&](ScreenBuffer& screen) {
        SetPixel(screen, x, y, screen.foreground);
        screen.penX = x;
        screen.penY = y;
        screen.penColour = screen.foreground;
    });
}

namespace {

void LineOrBox(ScreenBuffer& screen, long long x1, long long y1, long long x2, long long y2, int colour,
               LineKind kind) {
    switch (kind) {
        case LineKind::Line:
            RasterLine(screen, x1, y1, x2, y2, colour);
            break;
        case LineKind::BoxOutline:
            RasterBoxOutline(screen, x1, y1, x2, y2, colour);
            break;
        case LineKind::FilledBox:
            RasterFilledBox(screen, x1, y1, x2, y2, colour);
            break;
    }
    // The pen takes the end point even when the whole figure falls off the screen.
    screen.penX = x2;
    screen.penY = y2;
    screen.penColour = colour;
}

}  // namespace

void DrawLineOrBox(int x, int y, int dx, int dy, int colour, LineKind kind, CallSite where) {
    Draw(where, ValidAttribute(colour), [&](ScreenBuffer& screen) {
        // Widened before adding, so the far corner cannot overflow int: x = 2147483647 and dx = 1
        // give 2147483648 rather than wrapping.
        LineOrBox(screen, x, y, static_cast<long long>(x) + dx, static_cast<long long>(y) + dy, colour, kind);
    });
}

void DrawLineOrBox(int dx, int dy, int colour, LineKind kind, CallSite where) {
    Draw(where, ValidAttribute(colour), [&](ScreenBuffer& screen) {
        // The relative form starts from wherever the previous drawing left the pen.
        LineOrBox(screen, screen.penX, screen.penY, screen.penX + dx, screen.penY + dy, colour, kind);
    });
}

namespace {

void Circle(int x, int y, int radius, int colour, bool drawArc, float start, float end, CallSite where) {
    // All four checks come before any drawing; the full circle's angles of 0 and 0 pass them.
    const bool valid = ValidAttribute(colour) && radius >= 0 && ValidAngle(start) && ValidAngle(end);
    Draw(where, valid, [&](ScreenBuffer& screen) {
        // Only the size of an angle is used: after the check, -1.5 draws like 1.5.
        RasterCircle(screen, x, y, radius, colour, drawArc, std::fabs(start), std::fabs(end));
        // The pen ends at the centre, not at a point on the circle.
        screen.penX = x;
        screen.penY = y;
        screen.penColour = colour;
    });
}

}  // namespace

void DrawCircle(int x, int y, int radius, int colour, CallSite where) {
    // With drawArc false, RasterCircle ignores the two angles.
    Circle(x, y, radius, colour, false, 0, 0, where);
}

void DrawCircle(int x, int y, int radius, int colour, float start, float end, CallSite where) {
    Circle(x, y, radius, colour, true, start, end, where);
}

void FloodFill(int x, int y, int fill, int border, CallSite where) {
    // Only the colours are checked; RasterFloodFill itself does nothing when the seed's pixel
    // reads negative or has the border colour, yet the pen still moves.
    Draw(where, ValidAttribute(fill) && ValidAttribute(border), [&](ScreenBuffer& screen) {
        RasterFloodFill(screen, x, y, fill, border);
        screen.penX = x;
        screen.penY = y;
        screen.penColour = fill;
    });
}
