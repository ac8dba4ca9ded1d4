#include "screen/signal_pictures.h"

#include "platform/graphics.h"
#include "platform/pending_events.h"
#include "screen/colour_attributes.h"
#include "screen/vector_text.h"

// Every step below is one drawing operation at an offset from the signal position, in the order that
// decides which pixel shows where two steps meet. Each stroke string starts with a plot that only places
// the pen: the string's "c0" and first move then draw over that pixel, so the foreground colour on entry
// changes nothing. Arc angles are passed as written (3.1415, not pi), since they pick the arc's end pixels.

namespace {

// The label is padded to at least three characters, so that short labels share one plate size; the
// plate's left column X + Offset - 3n keeps it centred however long the label is.
void DrawNumberPlate(std::string Label, std::int16_t X, int Offset, std::int16_t PlateY) {
    if (Label.empty()) Label = " ? ";
    if (Label.size() == 1) Label = " " + Label + " ";
    if (Label.size() == 2) Label = " " + Label;
    const int Length = static_cast<int>(Label.size());
    const auto PlateX = static_cast<std::int16_t>(X - 3 * Length + Offset);

    DrawVectorText(Label, PlateX, PlateY, YellowAttr, BlackAttr);
    DrawLineOrBox(PlateX - 1, PlateY + 1, 6 * Length, -8, BlackAttr, LineKind::BoxOutline);
    DrawLineOrBox(PlateX - 2, PlateY + 2, 6 * Length + 2, -10, YellowAttr, LineKind::BoxOutline);
}

}  // namespace

void DrawMainSignal(std::int16_t X, std::int16_t Y, std::string Label) {
    DrawLineOrBox(X + 0, Y + 0, 76, 190, DarkGreyAttr, LineKind::FilledBox);  // 1: panel
    PlotPixel(X + 76, Y + 0);                                                 // 2: inner bevel
    RunStrokeString("c0 d190 l76 c7 u190 r76");
    PlotPixel(X + 77, Y - 1);  // 3: outer bevel
    RunStrokeString("c0 d192 l78 c7 u192 r78");
    DrawCircle(X + 38, Y + 25, 22, BlackAttr, 0.0f, 3.1415f);   // 4: head, upper half
    DrawCircle(X + 38, Y + 127, 22, BlackAttr, 3.1415f, 0.0f);  // 5: head, lower half
    PlotPixel(X + 16, Y + 25);                                  // 6: head sides and fill
    RunStrokeString("c0 d103 br44 u103 bg7 p0,0");
    DrawLineOrBox(X + 33, Y + 131, 10, 26, BlackAttr, LineKind::FilledBox);  // 7: mount
    DrawLineOrBox(X + 31, Y + 158, 14, 1, BlackAttr, LineKind::BoxOutline);  // 8: mount
    DrawLineOrBox(X + 34, Y + 159, 8, 3, BlackAttr, LineKind::FilledBox);    // 9: mount
    DrawLineOrBox(X + 34, Y + 163, 20, 6, BlackAttr, LineKind::FilledBox);   // 10: mount
    DrawLineOrBox(X + 54, Y + 127, 6, 62, BlackAttr, LineKind::FilledBox);   // 11: mast
    DrawLineOrBox(X + 52, Y + 38, 0, 151, BlackAttr, LineKind::Line);        // 12: ladder rail
    DrawLineOrBox(X + 62, Y + 38, 0, 151, BlackAttr, LineKind::Line);        // 13: ladder rail
    for (int Rung = 0; Rung <= 7; ++Rung) {                                  // 14: ladder rungs
        DrawLineOrBox(X + 52, Y + 55 + 17 * Rung, 10, 0, BlackAttr, LineKind::Line);
        CheckPendingEvents();
    }
    for (int Lamp = 0; Lamp <= 2; ++Lamp) {  // 15: lamp hoods
        DrawCircle(X + 38, Y + 26 + 20 * Lamp, 6, DarkGreyAttr, 0.0f, 3.1415f);
        CheckPendingEvents();
    }
    for (int Dot = 1; Dot <= 35; ++Dot) {  // 16: dot hoods over the dots that 4, 6 or 8 light
        const bool Unlit = Dot == 1 || Dot == 7 || Dot == 9 || Dot == 13 || Dot == 14 || Dot == 27 ||
                           Dot == 28 || Dot == 29 || Dot == 31;
        if (!Unlit) {
            const int Row = (Dot - 1) / 5;
            const int Column = (Dot - 1) % 5 - 2;
            DrawCircle(X + 38 + 7 * Column, Y + 86 + 7 * Row, 2, DarkGreyAttr, 0.5f, 2.65f);
        }
        CheckPendingEvents();
    }
    DrawNumberPlate(Label, X, 58, static_cast<std::int16_t>(Y + 186));  // 17
}

void DrawSmallSignal(std::int16_t X, std::int16_t Y, std::string Label) {
    DrawLineOrBox(X + 0, Y + 0, 76, 57, DarkGreyAttr, LineKind::FilledBox);  // 1: panel
    PlotPixel(X + 76, Y + 0);                                                // 2: inner bevel
    RunStrokeString("c0 d57 l76 c7 u57 r76");
    PlotPixel(X + 77, Y - 1);  // 3: outer bevel
    RunStrokeString("c0 d59 l78 c7 u59 r78");
    DrawCircle(X + 38, Y + 16, 12, BlackAttr, 0.7f, 2.44f);              // 4: top corner
    DrawCircle(X + 24, Y + 30, 12, BlackAttr, 2.3f, 4.71f);              // 5: lower-left corner
    DrawCircle(X + 52, Y + 30, 12, BlackAttr, 4.71f, 0.84f);             // 6: lower-right corner
    DrawLineOrBox(X + 23, Y + 42, 29, 0, BlackAttr, LineKind::Line);     // 7: bottom side
    DrawLineOrBox(X + 15, Y + 22, 14, -14, BlackAttr, LineKind::Line);   // 8: left side
    DrawLineOrBox(X + 61, Y + 22, -14, -14, BlackAttr, LineKind::Line);  // 9: right side
    FloodFill(X + 38, Y + 20, BlackAttr, BlackAttr);                     // 10: head
    DrawCircle(X + 38, Y + 16, 6, DarkGreyAttr, 0.0f, 3.1415f);          // 11: lamp hood
    DrawCircle(X + 24, Y + 30, 6, DarkGreyAttr, 0.0f, 3.1415f);          // 12: lamp hood
    DrawCircle(X + 52, Y + 30, 6, DarkGreyAttr, 0.0f, 3.1415f);          // 13: lamp hood
    DrawNumberPlate(Label, X, 40, static_cast<std::int16_t>(Y + 51));    // 14
}
