#include "screen/main_screen.h"

#include "platform/graphics.h"
#include "platform/pending_events.h"
#include "platform/runtime_error.h"
#include "screen/colour_attributes.h"
#include "screen/route_text.h"
#include "screen/signal_geometry.h"
#include "screen/signal_pictures.h"
#include "screen/vector_text.h"

const std::string TitleLine = "KESTAVIN versie 1.0 - seinbeelden op een station, door KESTAVIN-team";

void DrawMainScreen() {
    // The second point lies one pixel beyond the screen on both axes; clipping makes it cover every pixel.
    DrawLineOrBox(0, 0, 640, 480, DarkGreyAttr, LineKind::FilledBox);
    SetForegroundColour(LightGreyAttr);

    DrawVectorText("1:15", 210, 80, LightGreyAttr, DarkGreyAttr);  // above turnout T1
    DrawVectorText("1:15", 555, 80, LightGreyAttr, DarkGreyAttr);  // above turnout T4
    DrawVectorText("1:12", 595, 80, LightGreyAttr, DarkGreyAttr);  // above turnout T5
    DrawVectorText("Seinopvolging", 40, 260, LightGreyAttr, DarkGreyAttr);

    RouteText.At(1) = "A    Van A op spoor 1";
    RouteText.At(2) = "B    Van A op spoor 2";
    RouteText.At(3) = "C    Van A op spoor 3";
    RouteText.At(4) = "D    Van A over spoor 1 naar B";
    RouteText.At(5) = "E    Van A over spoor 2 naar B";
    RouteText.At(6) = "F    Van A over spoor 3 naar B";
    RouteText.At(7) = "G    Van A over spoor 1 naar C";
    RouteText.At(8) = "H    Van A over spoor 2 naar C";
    RouteText.At(9) = "I    Van A over spoor 3 naar C";
    RouteText.At(10) = "J    Van A op bezet spoor 1";
    RouteText.At(11) = "K    Van A op bezet spoor 2";
    RouteText.At(12) = "L    Van A op bezet spoor 3";

    // All lines start in black; the main program highlights the chosen route afterwards.
    for (std::int16_t RouteNumber = 1; RouteNumber <= 12; ++RouteNumber) {
        DrawRouteEntry(RouteNumber, BlackAttr);
        CheckPendingEvents();
    }

    DrawVectorText("<ENTER> geeft de seinbeelden", 10, 435, LightGreyAttr, DarkGreyAttr);
    DrawVectorText(TitleLine, 10, 465, LightGreyAttr, DarkGreyAttr);
    DrawVectorText("<ESC> keert terug naar DOS", 10, 445, LightGreyAttr, DarkGreyAttr);
    DrawVectorText("A", 5, 80, LightGreyAttr, DarkGreyAttr);     // entry A
    DrawVectorText("B", 634, 80, LightGreyAttr, DarkGreyAttr);   // exit B
    DrawVectorText("C", 634, 120, LightGreyAttr, DarkGreyAttr);  // exit C
    DrawVectorText("Spoor 1", 350, 75, LightGreyAttr, DarkGreyAttr);
    DrawVectorText("Spoor 2", 350, 295, LightGreyAttr, DarkGreyAttr);
    DrawVectorText("Spoor 3", 350, 415, LightGreyAttr, DarkGreyAttr);

    DrawMainSignal(Signal1Position.x, Signal1Position.y, "503");
    DrawMainSignal(Signal2Position.x, Signal2Position.y, "2");
    DrawMainSignal(Signal3Position.x, Signal3Position.y, "8");
    DrawMainSignal(Signal4Position.x, Signal4Position.y, "6");
    DrawSmallSignal(Signal5Position.x, Signal5Position.y, "4");
}

void DrawRouteEntry(std::int16_t RouteNumber, std::int16_t Colour) {
    // The subscript is checked while the arguments are taken: out of range, the step stops before
    // anything is drawn and the error is reported after it.
    RunStep([&] {
        DrawVectorText(RouteText.At(RouteNumber), 10, static_cast<std::int16_t>(270 + 10 * RouteNumber),
                       Colour, DarkGreyAttr);
    });
}
