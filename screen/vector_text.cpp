#include "screen/vector_text.h"

#include <limits>

#include "platform/graphics.h"
#include "platform/pending_events.h"
#include "screen/colour_attributes.h"
#include "screen/glyph_table.h"

namespace {

// The glyph of a byte, or none: only codes 33 to 127 have one, upper and lower case distinct.
const Glyph* FindGlyph(char Character) {
    for (const Glyph& Entry : GlyphTable) {
        if (Entry.Character == Character) return &Entry;
    }
    return nullptr;
}

bool FitsInInt16(long long Value) {
    return Value >= std::numeric_limits<std::int16_t>::min() &&
           Value <= std::numeric_limits<std::int16_t>::max();
}

}  // namespace

void DrawVectorText(std::string Text, std::int16_t X, std::int16_t Y, std::int16_t Foreground,
                    std::int16_t Background) {
    const long long Length = static_cast<long long>(Text.size());

    // An empty text has no box of its own (6n - 1 would be negative), so it draws nothing; the foreground
    // is still left at DarkGreyAttr as after every other text.
    if (Length == 0) {
        SetForegroundColour(DarkGreyAttr);
        return;
    }

    DrawLineOrBox(X, Y, static_cast<int>(6 * Length - 2), -6, Background, LineKind::FilledBox);
    // Setting the foreground leaves the pen colour at the background; DrawGlyph's plot carries the colour.
    SetForegroundColour(Foreground);

    long long CellLeft = X;
    for (char Character : Text) {
        const Glyph* Found = FindGlyph(Character);
        const long long StartX = CellLeft + (Found ? Found->Right : 0);
        const long long StartY = static_cast<long long>(Y) - (Found ? Found->Up : 0);
        // A start pixel beyond the 16-bit range lies far off the screen, and so does every pixel of its
        // glyph; skipping it keeps a very long text from wrapping back onto the screen.
        if (FitsInInt16(StartX) && FitsInInt16(StartY)) {
            DrawGlyph(static_cast<std::int16_t>(StartX), static_cast<std::int16_t>(StartY),
                      Found ? std::string(Found->Strokes) : std::string());
        }
        CellLeft += 6;
        CheckPendingEvents();
    }

    SetForegroundColour(DarkGreyAttr);
}

void DrawGlyph(std::int16_t X, std::int16_t Y, std::string Strokes) {
    if (Strokes.empty()) return;
    PlotPixel(X, Y);
    RunStrokeString(Strokes);
}
