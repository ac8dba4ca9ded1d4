#include "screen/signal_pictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "screen/colour_attributes.h"
#include "screen/vector_text.h"
#include "tests/screen/screen_test_support.h"

namespace {

constexpr int Untouched = 4;

// An arc of a signal picture, as offsets from the signal position.
struct Arc {
    int cx, cy, radius;
    double start, end;
};

// Whether a pixel lies within half a diagonal of one of the arcs' ideal circles, at an angle inside the
// arc's range widened by as much arc length at each end: the only places where a pixel of such an arc can
// be, since each is a nearest pixel of a point of the ideal arc.
bool NearArc(const std::vector<Arc>& arcs, int dx, int dy) {
    const double halfDiagonal = std::numbers::sqrt2 / 2;
    for (const Arc& arc : arcs) {
        const double x = dx - arc.cx, y = arc.cy - dy;  // y upwards, as the angles count
        if (std::abs(std::hypot(x, y) - arc.radius) > halfDiagonal) continue;
        const double slack = halfDiagonal / arc.radius;
        const double start = arc.start - slack, end = arc.end + slack;
        double angle = std::atan2(y, x);
        if (angle < 0) angle += 2 * std::numbers::pi;
        if (arc.start > arc.end) {  // through angle 0
            if (angle >= start || angle <= end) return true;
            continue;
        }
        for (double turn : {-2 * std::numbers::pi, 0.0, 2 * std::numbers::pi}) {
            if (angle + turn >= start && angle + turn <= end) return true;
        }
    }
    return false;
}

class SignalPicturesTest : public ScreenTest {};

TEST_F(SignalPicturesTest, DrawsThePrintedPictures) {
    const struct {
        std::string section;
        bool small;
        std::string label;
    } cases[] = {
        {"small signal 4", true, "4"},
        {"main signal 503 rows 140 to 191", false, "503"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        SetUp();
        FillScreen(Untouched);
        if (c.small) {
            DrawSmallSignal(422, 405, c.label);
        } else {
            DrawMainSignal(22, 2, c.label);
        }
        const SignalPicture picture = LoadSignalPicture(c.section);
        const int x = c.small ? 422 : 22, y = c.small ? 405 : 2;
        EXPECT_TRUE(
            ScreenMatchesPicture(picture.rows, x - 1, y + picture.firstRow, SignalLegend(), c.section));
    }
    EXPECT_TRUE(errors.empty());
}

// The capsule of a main signal's head: every point within 22 pixels of the segment between the two arc
// centres (38, 25) and (38, 127). Half a diagonal more allows for the rounding of the arcs.
bool InsideHead(int dx, int dy, double margin) {
    const int nearestY = dy < 25 ? 25 : dy > 127 ? 127 : dy;
    return std::hypot(dx - 38, dy - nearestY) <= 22 + margin;
}

// Above the picture's printed rows the head must be closed: black only inside the capsule or on the
// ladder, mast and mount outside it, the head filled right up to its outline but for the hoods, and the lamp
// discs and indicator dots that are drawn later all black (no lamp and no dot in the picture).
TEST_F(SignalPicturesTest, MainSignalHeadIsFilledAndClosed) {
    DrawMainSignal(22, 2, "503");
    auto at = [](int dx, int dy) { return PixelAt(22 + dx, 2 + dy); };
    for (int dy = 1; dy < 140; ++dy) {
        for (int dx = 1; dx <= 75; ++dx) {
            const bool ladder = dx >= 61 && dx <= 62 && dy >= 38 && (dx == 62 || (dy - 55) % 17 == 0);
            const bool mastOrMount =
                (dx >= 54 && dx <= 60 && dy >= 127) || (dx >= 33 && dx <= 43 && dy >= 131);
            if (!InsideHead(dx, dy, std::numbers::sqrt2 / 2) && !ladder && !mastOrMount) {
                ASSERT_EQ(at(dx, dy), DarkGreyAttr) << "panel pixel (" << dx << ", " << dy << ")";
            }
        }
    }
    for (int lamp = 0; lamp < 3; ++lamp) {
        for (int dy = -5; dy <= 5; ++dy) {
            for (int dx = -5; dx <= 5; ++dx) {
                if (dx * dx + dy * dy <= 25) {
                    EXPECT_EQ(at(38 + dx, 26 + 20 * lamp + dy), BlackAttr);
                }
            }
        }
    }
    // The dot hoods lie above their dots; the dots' centre rows and the rows below them stay black.
    std::vector<Arc> hoods;
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 5; ++column) {
            hoods.push_back({24 + 7 * column, 86 + 7 * row, 2, 0.5, 2.65});
            for (int dy = 0; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    EXPECT_EQ(at(24 + 7 * column + dx, 86 + 7 * row + dy), BlackAttr)
                        << "dot " << column << ", " << row;
                }
            }
        }
    }
    for (int lamp = 0; lamp < 3; ++lamp) hoods.push_back({38, 26 + 20 * lamp, 6, 0.0, 3.1415});
    // The fill reached everywhere: inside the outline every pixel is black but for the hoods' arcs.
    for (int dy = 5; dy < 147; ++dy) {
        for (int dx = 18; dx <= 58; ++dx) {
            if (InsideHead(dx, dy, -2) && !NearArc(hoods, dx, dy)) {
                ASSERT_EQ(at(dx, dy), BlackAttr) << "head pixel (" << dx << ", " << dy << ")";
            }
        }
    }
}

// The hoods stand exactly above the dot centres that the printed grid marks with 'o'; the top of a dot
// hood, straight above its centre, is dark grey, and black where the grid has no hood.
TEST_F(SignalPicturesTest, DotHoodsStandWhereTheGridShowsThem) {
    DrawMainSignal(22, 2, "503");
    const auto grid = LoadFixtureSection("signal_pictures.txt", "dot hoods");
    ASSERT_EQ(grid.size(), 8u);
    int hoods = 0;
    for (int row = 0; row < 7; ++row) {
        const std::string& line = grid[static_cast<std::size_t>(row) + 1];
        for (int column = 0; column < 5; ++column) {
            const char mark = line[static_cast<std::size_t>(11 + 3 * column)];
            ASSERT_TRUE(mark == 'o' || mark == '.');
            hoods += mark == 'o';
            EXPECT_EQ(PixelAt(22 + 24 + 7 * column, 2 + 86 + 7 * row - 2),
                      mark == 'o' ? DarkGreyAttr : BlackAttr)
                << "dot " << column << ", " << row;
        }
    }
    EXPECT_EQ(hoods, 26);
    for (int lamp = 0; lamp < 3; ++lamp) EXPECT_EQ(PixelAt(22 + 38, 2 + 26 + 20 * lamp - 6), DarkGreyAttr);
}

// A picture uses black, yellow, light and dark grey only, so that relighting lamps and dots never changes
// it, and its colours do not depend on the foreground colour before the call.
TEST_F(SignalPicturesTest, UsesOnlyItsFourColoursWhateverTheForeground) {
    const struct {
        std::string name;
        void (*draw)();
    } cases[] = {
        {"main", [] { DrawMainSignal(100, 100, "503"); }},
        {"small", [] { DrawSmallSignal(100, 100, "4"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> first;
        for (int foreground : {15, 3, 12}) {
            SetUp();
            SetForegroundColour(foreground);
            c.draw();
            EXPECT_EQ(ForegroundColour(), DarkGreyAttr);
            const auto pixels = ScreenPixels();
            if (first.empty()) first = pixels;
            EXPECT_EQ(pixels, first) << "foreground " << foreground << " on entry changed the picture";
        }
        for (int attribute = 1; attribute < 16; ++attribute) {
            const bool allowed =
                attribute == YellowAttr || attribute == LightGreyAttr || attribute == DarkGreyAttr;
            if (!allowed) {
                EXPECT_EQ(std::count(first.begin(), first.end(), attribute), 0) << attribute;
            }
        }
    }
    EXPECT_TRUE(errors.empty());
}

// The label is padded to three characters (" ? " when empty, a blank on each side of one character, a
// blank in front of two) and the plate, centred on the picture's column, grows by 6 pixels a character
// beyond three; its box holds the label as DrawVectorText writes it, framed black, then yellow.
TEST_F(SignalPicturesTest, NumberPlateNormalisesAndCentresTheLabel) {
    const struct {
        std::string label;
        std::string shown;
        bool small;
    } cases[] = {
        {"", " ? ", false},
        {"4", " 4 ", true},
        {"2", " 2 ", false},
        {"12", " 12", false},
        {"503", "503", false},
        {"1234", "1234", true},
        {"SEINBEELDEN VAN HET STATION", "SEINBEELDEN VAN HET STATION", false},
        {std::string("\x80"), std::string(" \x80 "), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.label + "\"");
        SetUp();
        const int x = 200, y = 100;
        c.small ? DrawSmallSignal(x, y, c.label) : DrawMainSignal(x, y, c.label);
        const int n = static_cast<int>(c.shown.size());
        const int centre = x + (c.small ? 39 : 57);
        const int bottom = y + (c.small ? 51 : 186);
        const int left = centre - 3 * n + 1;  // the box spans 6n - 1 columns around the centre
        const int right = left + 6 * n - 2;
        EXPECT_EQ(left + right, 2 * centre);
        for (int ring = 1; ring <= 2; ++ring) {
            const int expected = ring == 1 ? BlackAttr : YellowAttr;
            for (int column = left - ring; column <= right + ring; ++column) {
                ASSERT_EQ(PixelAt(column, bottom - 6 - ring), expected) << "ring " << ring << " top";
                ASSERT_EQ(PixelAt(column, bottom + ring), expected) << "ring " << ring << " bottom";
            }
            for (int row = bottom - 6 - ring; row <= bottom + ring; ++row) {
                ASSERT_EQ(PixelAt(left - ring, row), expected) << "ring " << ring << " left";
                ASSERT_EQ(PixelAt(right + ring, row), expected) << "ring " << ring << " right";
            }
        }
        const auto before = ScreenPixels();
        DrawVectorText(c.shown, static_cast<std::int16_t>(left), static_cast<std::int16_t>(bottom),
                       YellowAttr, BlackAttr);
        EXPECT_EQ(ScreenPixels(), before) << "the box does not hold \"" << c.shown << "\"";
    }
}

}  // namespace
