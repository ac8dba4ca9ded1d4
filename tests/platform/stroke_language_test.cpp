// The stroke language: moves, prefixes, colours and fills from the pen, and faulty strings that stop at
// the faulty command, keep what was drawn and put the pen back.

#include <set>
#include <utility>

#include "platform/screen_buffer.h"
#include "tests/platform/graphics_test_support.h"

namespace {

using PixelSet = std::set<std::pair<int, int>>;

// Collects every pixel of one attribute as (x, y) pairs, scanning the snapshot row by row, so a
// test compares an exact set and fails on any stray pixel anywhere on the screen.
PixelSet PixelsOf(int attribute) {
    PixelSet pixels;
    ScreenView view = SnapshotScreen();
    for (int y = 0; y < view.height; ++y) {
        for (int x = 0; x < view.width; ++x) {
            if (view.attributes[static_cast<std::size_t>(y * view.width + x)] == attribute)
                pixels.insert({x, y});
        }
    }
    return pixels;
}

void ExpectPen(long long x, long long y, int colour) {
    PenState pen = Pen();
    EXPECT_EQ(pen.x, x);
    EXPECT_EQ(pen.y, y);
    EXPECT_EQ(pen.colour, colour);
}

// A count of 0 moves nowhere yet still draws its end point, the pixel under the pen at (320, 240),
// in pen colour 15.
TEST_F(GraphicsTest, CountZeroPlotsThePixelUnderThePen) {
    RunStrokeString("u0");
    EXPECT_EQ(PixelsOf(15), (PixelSet{{320, 240}}));
    ExpectPen(320, 240, 15);
}

// bu4 moves the pen to (320, 236) without drawing, so the only lit pixel is the one u0 then plots
// there.
TEST_F(GraphicsTest, BlankMoveThenCountZeroPlotsOnlyThere) {
    RunStrokeString("bu4 u0");
    EXPECT_EQ(PixelsOf(15), (PixelSet{{320, 236}}));
    ExpectPen(320, 236, 15);
}

// The plot leaves the pen at (10, 10); r4 draws from there to (14, 10), both ends included, so
// five pixels.
TEST_F(GraphicsTest, MoveDrawsBothEnds) {
    PlotPixel(10, 10);
    RunStrokeString("r4");
    EXPECT_EQ(PixelsOf(15), (PixelSet{{10, 10}, {11, 10}, {12, 10}, {13, 10}, {14, 10}}));
    ExpectPen(14, 10, 15);
}

// u2 draws (10, 10) up to (10, 8), br2 moves to (12, 8) without drawing, and d2 draws down to (12,
// 10): two strokes of three pixels each.
TEST_F(GraphicsTest, BlankMoveBetweenTwoStrokes) {
    PlotPixel(10, 10);
    RunStrokeString("u2 br2 d2");
    EXPECT_EQ(PixelsOf(15), (PixelSet{{10, 8}, {10, 9}, {10, 10}, {12, 8}, {12, 9}, {12, 10}}));
    ExpectPen(12, 10, 15);
}

TEST_F(GraphicsTest, PanelEdgesInTwoColours) {
    DrawLineOrBox(0, 0, 639, 479, 8, LineKind::FilledBox);
    PlotPixel(98, 2);
    // Each stroke starts where the last ended and redraws that pixel: d190 and l76 draw black from
    // (98, 2) via (98, 192) to (22, 192), then u190 and r76 draw grey back to (98, 2), repainting
    // the corners (22, 192) and (98, 2); the plotted 15 is overwritten.
    RunStrokeString("c0 d190 l76 c7 u190 r76");
    PixelSet black;
    PixelSet grey;
    for (int y = 3; y <= 192; ++y) black.insert({98, y});   // right edge; its top pixel is redrawn grey
    for (int x = 23; x <= 97; ++x) black.insert({x, 192});  // bottom edge; its left pixel is redrawn grey
    for (int y = 2; y <= 192; ++y) grey.insert({22, y});    // left edge
    for (int x = 22; x <= 98; ++x) grey.insert({x, 2});     // top edge
    EXPECT_EQ(PixelsOf(0), black);
    EXPECT_EQ(PixelsOf(7), grey);
    EXPECT_EQ(CountPixels(8), 640 * 480 - static_cast<int>(black.size() + grey.size()));
    ExpectPen(98, 2, 7);
}

// Each direction with a count, from (320, 240).
TEST_F(GraphicsTest, EveryDirectionMovesItsWay) {
    struct Move {
        const char* strokes;
        int x;
        int y;
    };
    // Each count of 3 draws four pixels, the start included; the end points show e is up-right, f
    // down-right, g down-left and h up-left.
    const Move moves[] = {
        {"u3", 320, 237}, {"d3", 320, 243}, {"l3", 317, 240}, {"r3", 323, 240},
        {"e3", 323, 237}, {"f3", 323, 243}, {"g3", 317, 243}, {"h3", 317, 237},
    };
    for (const Move& move : moves) {
        // Resets the screen and the pen to (320, 240) in colour 15, so each move starts alike and
        // the count of 4 holds per move.
        SetScreenMode(12);
        RunStrokeString(move.strokes);
        EXPECT_EQ(CountPixels(15), 4) << move.strokes;
        EXPECT_EQ(PixelAt(move.x, move.y), 15) << move.strokes;
        ExpectPen(move.x, move.y, 15);
    }
}

// Strings that must draw exactly what another string draws, from the same pen.
struct SameRow {
    // Per the rows, m with signed numbers moves relative, so bm+1,-2 goes right 1 and up 2, and
    // without signs absolute, so bm210,190 from (200, 200) lands at (210, 190); n draws and then
    // returns the pen, and b with n neither draws nor moves.
    const char* name;
    const char* strokes;
    const char* equivalent;
};

using StrokeEquivalenceTest = GraphicsTableTest<SameRow>;

TEST_P(StrokeEquivalenceTest, DrawsTheSameAndEndsInTheSamePlace) {
    const SameRow& row = GetParam();
    // The equivalent string runs first and its screen and pen are kept; SetScreenMode(12) then
    // starts afresh and the same plot comes before the string under test, so the runs differ only
    // in the string.
    PlotPixel(200, 200);
    RunStrokeString(row.equivalent);
    ScreenView expected = SnapshotScreen();
    PenState expectedPen = Pen();

    SetScreenMode(12);
    PlotPixel(200, 200);
    RunStrokeString(row.strokes);
    EXPECT_TRUE(SnapshotScreen().attributes == expected.attributes);
    EXPECT_EQ(Pen().x, expectedPen.x);
    EXPECT_EQ(Pen().y, expectedPen.y);
    EXPECT_EQ(Pen().colour, expectedPen.colour);
    EXPECT_TRUE(errors.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Strings, StrokeEquivalenceTest, testing::Values(
    //      name                       strokes                      equivalent
    SameRow{"upper case",              "U4E R2F D4 G L2 H",         "u4e r2f d4 g l2 h"},
    SameRow{"blanks anywhere",         "  u 4   e  r2 ",             "u4 e r2"},
    SameRow{"no blanks at all",        "u4er2fd4gl2h",              "u4 e r2 f d4 g l2 h"},
    SameRow{"default count",           "r d",                        "r1 d1"},
    SameRow{"plus sign in a count",    "r+3",                        "r3"},
    SameRow{"negative count",          "r-3 e-2",                    "l3 g2"},
    SameRow{"relative blank move",     "bm+1,-2 u0",                 "br1 bu2 u0"},
    SameRow{"relative drawn move",     "m+4,+0 m-2,+2",              "r4 g2"},
    SameRow{"absolute move",           "bm210,190 u0",               "br10 bu10 u0"},
    SameRow{"no-return prefix",        "nr5 d2",                     "r5 bl5 d2"},
    SameRow{"both prefixes",           "bnr5 nbd5 u0",               "u0"},
    SameRow{"colour then fill",        "c4 bu3 p4,15",               "bu3 c4 p4,15"},
    SameRow{"empty string",            "",                           "   "}
), RowName{});
// clang-format on

TEST_F(GraphicsTest, FillInsideABoxStopsAtItsBorder) {
    // The outline runs from (100, 100) to (110, 110), so its inside is 101 to 109, 9 x 9 = 81
    // pixels; the plot in foreground 0 only moves the pen into it, and p4,15 fills from the pen
    // and sets the pen colour to 4.
    DrawLineOrBox(100, 100, 10, 10, 15, LineKind::BoxOutline);
    SetForegroundColour(0);
    PlotPixel(105, 105);
    RunStrokeString("p4,15");
    EXPECT_EQ(CountPixels(4), 9 * 9);
    ExpectPen(105, 105, 4);
}

TEST_F(GraphicsTest, PenMayWanderFarOffTheScreenAndBack) {
    // Blank moves take the pen as far as y -59760 and back to (320, 240), so r2 still draws three
    // pixels; next, from x -32446, two r32767 strokes reach 33088, covering all 640 columns of row
    // 240.
    RunStrokeString("bu30000 bu30000 bd30000 bd30000 bl32767 br32767 r2");
    EXPECT_EQ(PixelsOf(15), (PixelSet{{320, 240}, {321, 240}, {322, 240}}));
    ExpectPen(322, 240, 15);
    RunStrokeString("bm-32768,+0 r32767 r32767");
    EXPECT_EQ(CountPixels(15), 640);
}

TEST_F(GraphicsTest, DrawingMarksTheScreenChanged) {
    // A blank move leaves ScreenGeneration unchanged, while a drawn stroke must change it.
    std::uint64_t before = ScreenGeneration();
    RunStrokeString("bm+1,-2 bu4");
    EXPECT_EQ(ScreenGeneration(), before) << "a blank move draws nothing";
    RunStrokeString("r2");
    EXPECT_NE(ScreenGeneration(), before);
}

// Faulty strings, each run from a plot at (100, 100) in colour 15.
struct FaultRow {
    const char* name;
    const char* strokes;
    // With the plot as 1, r2 before the fault makes 3; in the last row r300 draws x 100 to 400
    // (301 with the plot) and u200 adds only y 0 to 99 on screen, 401 in all.
    int drawnPixels;  // pixels not 0 afterwards: the plot and what came before the fault
    // The pen colour set before the fault stays, as c4 shows with 4, while the position goes back
    // to (100, 100).
    int penColour;
};

using FaultyStrokeTest = GraphicsTableTest<FaultRow>;

TEST_P(FaultyStrokeTest, StopsKeepsTheDrawingAndPutsThePenBack) {
    const FaultRow& row = GetParam();
    PlotPixel(100, 100);
    // The comma expression puts Here() on the line of the call, the one the error must name.
    unsigned line = (RunStrokeString(row.strokes), Here());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].number, 5);
    EXPECT_EQ(errors[0].line, line);
    EXPECT_EQ(640 * 480 - CountPixels(0), row.drawnPixels);
    ExpectPen(100, 100, row.penColour);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faults, FaultyStrokeTest, testing::Values(
    //       name                        strokes             drawn  pen colour
    FaultRow{"unknown letter",           "r2 x r2",             3,  15},
    FaultRow{"c without a number",       "r2 c",                3,  15},
    FaultRow{"c with a letter",          "c r2",                1,  15},
    FaultRow{"colour 16",                "c16 r2",              1,  15},
    FaultRow{"colour -1",                "c-1 r2",              1,  15},
    FaultRow{"colour with a fraction",   "c7.5 r2",             1,  15},
    FaultRow{"count with a fraction",    "r2.5",                1,  15},
    FaultRow{"colour kept before fault", "c4 r2 q",             3,   4},
    FaultRow{"m without a comma",        "r2 m+3",              3,  15},
    FaultRow{"m without a 2nd number",   "r2 m+3,",             3,  15},
    FaultRow{"m with nothing",           "r2 bm",               3,  15},
    FaultRow{"p with one number",        "r2 p4",               3,  15},
    FaultRow{"p border 16",              "p4,16",               1,  15},
    FaultRow{"count out of range",       "r32768",              1,  15},
    FaultRow{"negative out of range",    "r-32769",             1,  15},
    FaultRow{"long digits",              "r99999999999999999999", 1, 15},
    FaultRow{"sign without digits",      "r- d",                1,  15},
    FaultRow{"prefix at the end",        "r2 b",                3,  15},
    FaultRow{"blank before colour",      "bc4",                 1,  15},
    FaultRow{"scale",                    "s4 r2",               1,  15},
    FaultRow{"turn angle",               "ta90",                1,  15},
    FaultRow{"semicolon",                "r2;r2",               3,  15},
    FaultRow{"tab",                      "r2\tr2",              3,  15},
    FaultRow{"after a long way",         "r300 u200 z",       401,  15}
), RowName{});
// clang-format on

TEST_F(GraphicsTest, ZeroByteIsFaulty) {
    PlotPixel(100, 100);
    // The explicit length 5 keeps the zero byte inside the view, so r2 before it draws and the
    // plot plus two pixels make 3.
    RunStrokeString(std::string_view("r2\0r2", 5));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(CountPixels(15), 3);
}

}  // namespace
