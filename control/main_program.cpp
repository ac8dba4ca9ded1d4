/*
 * Runs the interactive loop: it sets up the screen and palette, draws route D, then reads keys
 * until ESC. A route key unmarks the old route entry, marks the new one, darkens all signals and
 * redraws the diagram, while ENTER lights the current route's signals from AspectTable. For routes
 * with a FlashColour, FlashSlot then toggles between that colour and zero every FlashPhaseSeconds
 * until a route key or ESC arrives, and KeyTaken carries that key into the next pass. CurrentRoute
 * always holds one letter A to L, which keeps RouteNumberOf and the table index in range.
 */
#include "control/main_program.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "control/aspect_table.h"
#include "control/signal_lamps.h"
#include "diagram/track_diagram.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/pending_events.h"
#include "platform/upper_case.h"
#include "screen/colour_attributes.h"
#include "screen/main_screen.h"
#include "screen/signal_geometry.h"

namespace {

const std::string EnterKey = "\r";
const std::string EscKey = "\x1b";

// The clock advances in steps of 1/18.2 s: 7 steps (0.385 s) stay within this, 8 steps (0.440 s) exceed it.
constexpr float FlashPhaseSeconds = 0.4f;

bool IsRouteKey(const std::string& Key) {
    return Key.size() == 1 && Key[0] >= 'A' && Key[0] <= 'L';
}

// 'A' is 65, so "A" gives 1 and "L" gives 12; every caller passes only a letter that passed
// IsRouteKey.
std::int16_t RouteNumberOf(const std::string& RouteLetter) {
    return static_cast<std::int16_t>(RouteLetter[0] - 64);
}

void ShowRouteAspects(const RouteAspects& Row) {
    const SignalPosition MainSignalPositions[4] = {Signal1Position, Signal2Position, Signal3Position,
                                                   Signal4Position};
    for (std::int16_t Signal = 1; Signal <= 4; ++Signal) {
        const SignalPosition& Position = MainSignalPositions[Signal - 1];
        const MainSignalAspect& Aspect = Row.MainSignals[Signal - 1];
        // Indicator slots run 11 to 14 for signals 1 to 4, so signal 3 uses slot 13.
        ShowMainSignal(Position.x, Position.y, Aspect.LampSlot, std::string(Aspect.AspectCode),
                       static_cast<std::int16_t>(10 + Signal), Aspect.Symbol);
        CheckPendingEvents();
    }
    ShowSmallSignal(Signal5Position.x, Signal5Position.y, 5, std::string(Row.SmallSignalAspect));
}

}  // namespace

void RunMainProgram() {
    std::string CurrentRoute;
    std::string KeyPressed;
    std::int16_t FlashPhase = 0;
    float FlashStart = 0.0f;

    ClearScreen();
    SetScreenMode(12);
    SetPaletteEntry(GreenAttr, PaletteColour(0, 63, 0));
    SetPaletteEntry(YellowAttr, PaletteColour(63, 63, 0));
    DrawMainScreen();
    CurrentRoute = "D";
    DrawTrackDiagram(CurrentRoute);
    DrawRouteEntry(RouteNumberOf(CurrentRoute), WhiteAttr);

    // Set when a key ended a flashing: that key is handled next without another read.
    bool KeyTaken = false;
    for (;;) {
        if (!KeyTaken) {
            // Waits for a route letter, ENTER or ESC; every other key is upper-cased and dropped.
            do {
                KeyPressed = UpperCase(ReadKeyChar());
                CheckPendingEvents();
            } while (!IsRouteKey(KeyPressed) && KeyPressed != EnterKey && KeyPressed != EscKey);
        }
        KeyTaken = false;

        if (KeyPressed == EscKey) {
            ClearScreen();
            EndProgram();
        } else if (KeyPressed != EnterKey) {
            // The old entry goes black before the new one turns white, so only one entry is ever
            // marked.
            DrawRouteEntry(RouteNumberOf(CurrentRoute), BlackAttr);
            CurrentRoute = KeyPressed;
            DrawRouteEntry(RouteNumberOf(CurrentRoute), WhiteAttr);
            // The signals go dark on every route change, so the previous route's aspects never
            // stand beside the new diagram.
            DarkenAllSignals();
            DrawTrackDiagram(CurrentRoute);
        } else {
            // ENTER always shows the aspects of CurrentRoute, so pressing it again repeats the
            // same display.
            const RouteAspects& Row = AspectTable[RouteNumberOf(CurrentRoute) - 1];
            ShowRouteAspects(Row);
            if (Row.FlashColour) {
                // The five calls have just lit FlashSlot, so the first phase is lit and its end darkens.
                FlashPhase = 1;
                FlashStart = SecondsSinceMidnight();
                for (;;) {
                    // While flashing, ENTER and every other key are ignored; only a route key or
                    // ESC ends the flash.
                    KeyPressed = UpperCase(PollKey());
                    if (IsRouteKey(KeyPressed) || KeyPressed == EscKey) {
                        KeyTaken = true;
                        break;
                    }
                    // Either direction, so a phase that spans midnight ends at the first reading after it.
                    if (std::fabs(SecondsSinceMidnight() - FlashStart) > FlashPhaseSeconds) {
                        FlashPhase = static_cast<std::int16_t>(1 - FlashPhase);
                        // In phase 1 the slot gets FlashColour; in phase 0 the product is 0.
                        SetPaletteEntry(FlashSlot, *Row.FlashColour * FlashPhase);
                        FlashStart = SecondsSinceMidnight();
                    }
                    CheckPendingEvents();
                }
            }
        }
        CheckPendingEvents();
    }
}
