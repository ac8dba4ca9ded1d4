/*
 * Checks DrawTrackDiagram against the layout and tile pictures. Each route case lists its five
 * turnout settings and the cell groups it lights green or yellow or leaves untouched. From these
 * ExpectedLamps works out each cell's lamp colours, and ExpectDiagram compares every parsed cell
 * with its tile picture and checks that no pixel outside the cells changed. Further tests cover
 * the pixels on cell borders, which depend on drawing order. They also check that a route drawn
 * over any other matches a fresh drawing. A last test counts the tiles each route draws from the
 * run-time errors raised on the text screen.
 */
#include "diagram/track_diagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "diagram/track_tiles.h"
#include "tests/diagram/diagram_layout.h"
#include "tests/diagram/diagram_test_support.h"

namespace {

// Straight lights a turnout's 's' lamp green and Branch its 'b' lamp, Idle leaves both black, and
// Untouched expects the turnout cell to keep the background.
enum class Setting { Straight, Branch, Idle, Untouched };

constexpr Setting S = Setting::Straight;
constexpr Setting B = Setting::Branch;
constexpr Setting I = Setting::Idle;
constexpr Setting U = Setting::Untouched;

struct RouteCase {
    std::string name;
    std::vector<std::string> drawnBefore;
    std::string route;
    // Indexed by the turnout's digit less one, so "T3" reads element 2.
    std::array<Setting, 5> turnouts;  // T1 to T5
    // A group in none of the three lists is expected with a black lamp.
    std::vector<Group> green;
    std::vector<Group> yellow;
    std::vector<Group> untouched;  // cells that keep what the screen held
};

void PrintTo(const RouteCase& routeCase, std::ostream* out) {
    *out << routeCase.name;
}

using G = Group;
const std::vector<Group> Track1 = {G::Track1Approach, G::Track1Platform};
const std::vector<Group> Track2 = {G::Track2Approach, G::Track2Platform};
// Every group before the exit side; a route letter outside A to L expects all of these untouched.
const std::vector<Group> StationPart = {G::Track1Approach, G::Track1Platform, G::BranchToTracks2And3,
                                        G::Track2Approach, G::Track2Platform, G::BranchToTrack3,
                                        G::Track3};

// Concatenates the parts in order and keeps duplicates, which do no harm because the lists are
// only searched with Contains.
std::vector<Group> Join(std::initializer_list<std::vector<Group>> parts) {
    std::vector<Group> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

bool Contains(const std::vector<Group>& groups, Group group) {
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}

// The lamp colours of a cell, or nothing for a cell expected to keep the dark-grey background.
struct CellLamps {
    bool drawn;
    int lamp;    // 'c' of a plain tile, 's' of a turnout
    int branch;  // 'b' of a turnout
};

// A turnout cell is decided by its setting alone and never reaches GroupOf. For other cells
// untouched wins over green, green over yellow, and anything else is black.
CellLamps ExpectedLamps(const RouteCase& routeCase, const LayoutCell& cell) {
    if (!cell.turnout.empty()) {
        // The turnout name's digit picks the setting: "T5" gives '5' - '1' = 4.
        switch (routeCase.turnouts[cell.turnout[1] - '1']) {
            case Setting::Straight:
                return {true, GreenAttr, BlackAttr};
            case Setting::Branch:
                return {true, BlackAttr, GreenAttr};
            case Setting::Idle:
                return {true, BlackAttr, BlackAttr};
            case Setting::Untouched:
                // The lamp fields are not read when drawn is false.
                return {false, 0, 0};
        }
    }
    const Group group = GroupOf(cell);
    if (Contains(routeCase.untouched, group)) return {false, 0, 0};
    if (Contains(routeCase.green, group)) return {true, GreenAttr, 0};
    if (Contains(routeCase.yellow, group)) return {true, YellowAttr, 0};
    return {true, BlackAttr, 0};
}

// Compares the inside of every cell (its own border lines excluded, which neighbours share) with the
// cell's tile picture, and checks that nothing outside the cells was drawn.
void ExpectDiagram(const RouteCase& routeCase) {
    const std::vector<LayoutCell> cells = ParseLayout();
    // The tile count test also expects 76 tiles for most routes, one per cell.
    ASSERT_EQ(cells.size(), 76u);
    // Marks every pixel that some cell's tile may set, so the final scan can find strays.
    std::vector<bool> insideCells(ScreenWidth * GraphicsScreenHeight, false);
    for (const LayoutCell& cell : cells) {
        const CellLamps lamps = ExpectedLamps(routeCase, cell);
        Legend legend = RailLegend();
        legend['c'] = legend['s'] = lamps.drawn ? lamps.lamp : DarkGreyAttr;
        legend['b'] = lamps.drawn ? lamps.branch : DarkGreyAttr;
        // A cell that keeps the background expects every character of its picture in dark grey,
        // rails included.
        if (!lamps.drawn) legend['o'] = legend['x'] = DarkGreyAttr;

        std::vector<std::string> inside;
        for (const std::string& row : LoadFixtureSection("track_tiles.txt", cell.picture)) {
            // Keeps picture columns 1 to 19 and, with the two lines below, drops the first and
            // last rows. These are the border lines shared with neighbours, whose value depends on
            // which tile is drawn later.
            inside.push_back(row.substr(1, 19));
        }
        inside.erase(inside.begin());
        inside.pop_back();
        const std::string name =
            routeCase.name + "_cell_" + std::to_string(cell.column) + "_" + std::to_string(cell.row);
        // The kept part starts one pixel right of and below the cell's corner at 20 per column and
        // row.
        EXPECT_TRUE(ScreenMatchesPicture(inside, 20 * cell.column + 1, 20 * cell.row + 1, legend, name));

        for (int y = 20 * cell.row; y <= 20 * cell.row + 20; ++y) {
            // A tile reaches 21 rows down and 22 columns across from its corner. The clamp stops
            // column 31, whose range would end at x 641, at the last screen column.
            for (int x = 20 * cell.column; x <= std::min(20 * cell.column + 21, ScreenWidth - 1); ++x) {
                insideCells[y * ScreenWidth + x] = true;
            }
        }
    }
    int drawnOutside = 0;
    for (int y = 0; y < GraphicsScreenHeight; ++y) {
        for (int x = 0; x < ScreenWidth; ++x) {
            // Adds one for each pixel outside every cell's area that no longer holds the
            // background.
            drawnOutside += !insideCells[y * ScreenWidth + x] && PixelAt(x, y) != DarkGreyAttr;
        }
    }
    EXPECT_EQ(drawnOutside, 0) << "pixels drawn outside the diagram's cells";
}

class TrackDiagramTest : public DiagramScreenTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(TrackDiagramTest, ShowsTheRoute) {
    const RouteCase& routeCase = GetParam();
    // Earlier routes are drawn first so that the case also checks that their lamps are
    // overwritten.
    for (const std::string& route : routeCase.drawnBefore) DrawTrackDiagram(route);
    DrawTrackDiagram(routeCase.route);
    ExpectDiagram(routeCase);
    // The diagram must leave the foreground colour that SetUp chose.
    EXPECT_EQ(ForegroundColour(), UnusedForeground);
    EXPECT_TRUE(errors.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Routes, TrackDiagramTest, ::testing::Values(
    //        name  before route  T1 T2 T3 T4 T5    lit in GreenAttr                                                                                          lit in YellowAttr
    RouteCase{"A", {}, "A", {S, I, I, I, I}, Join({{G::EntryTrack}, Track1}),                                                                               {}, {}},
    RouteCase{"B", {}, "B", {B, S, I, I, I}, Join({{G::EntryTrack, G::BranchToTracks2And3}, Track2}),                                                       {}, {}},
    RouteCase{"C", {}, "C", {B, B, I, I, I}, {G::EntryTrack, G::BranchToTracks2And3, G::BranchToTrack3, G::Track3},                                         {}, {}},
    RouteCase{"D", {}, "D", {S, I, I, S, S}, Join({{G::EntryTrack}, Track1, {G::Track1Exit, G::MiddleCell, G::ExitB}}),                                     {}, {}},
    RouteCase{"E", {}, "E", {B, S, S, B, S}, Join({{G::EntryTrack, G::BranchToTracks2And3}, Track2, {G::Track2Exit, G::LinkToT4, G::MiddleCell, G::ExitB}}), {}, {}},
    RouteCase{"F", {}, "F", {B, B, B, B, S}, {G::EntryTrack, G::BranchToTracks2And3, G::BranchToTrack3, G::Track3, G::Track3Exit, G::LinkToT4, G::MiddleCell, G::ExitB}, {}, {}},
    RouteCase{"G", {}, "G", {S, I, I, S, B}, Join({{G::EntryTrack}, Track1, {G::Track1Exit, G::MiddleCell, G::ExitC}}),                                     {}, {}},
    RouteCase{"H", {}, "H", {B, S, S, B, B}, Join({{G::EntryTrack, G::BranchToTracks2And3}, Track2, {G::Track2Exit, G::LinkToT4, G::MiddleCell, G::ExitC}}), {}, {}},
    RouteCase{"I", {}, "I", {B, B, B, B, B}, {G::EntryTrack, G::BranchToTracks2And3, G::BranchToTrack3, G::Track3, G::Track3Exit, G::LinkToT4, G::MiddleCell, G::ExitC}, {}, {}},
    RouteCase{"J", {}, "J", {S, I, I, I, I}, {G::EntryTrack, G::Track1Approach},                                                                            {G::Track1Platform}, {}},
    RouteCase{"K", {}, "K", {B, S, I, I, I}, {G::EntryTrack, G::BranchToTracks2And3, G::Track2Approach},                                                    {G::Track2Platform}, {}},
    RouteCase{"L", {}, "L", {B, B, I, I, I}, {G::EntryTrack, G::BranchToTracks2And3, G::BranchToTrack3},                                                    {G::Track3}, {}},
    // A letter outside A to L leaves the station part as it was and draws the exit side dark.
    RouteCase{"M_on_background", {}, "M",         {U, U, I, I, I}, {G::EntryTrack}, {}, StationPart},
    RouteCase{"empty_on_background", {}, "",      {U, U, I, I, I}, {G::EntryTrack}, {}, StationPart},
    RouteCase{"lower_case_i_after_I", {"I"}, "i", {B, B, I, I, I}, {G::EntryTrack, G::BranchToTracks2And3, G::BranchToTrack3, G::Track3}, {}, {}},
    RouteCase{"at_sign_after_H", {"H"}, "@",      {B, S, I, I, I}, Join({{G::EntryTrack, G::BranchToTracks2And3}, Track2}), {}, {}},
    // The start-up route drawn over a route that lit other cells.
    RouteCase{"D_after_L", {"L"}, "D",            {S, I, I, S, S}, Join({{G::EntryTrack}, Track1, {G::Track1Exit, G::MiddleCell, G::ExitB}}), {}, {}}),
    [](const ::testing::TestParamInfo<RouteCase>& info) { return info.param.name; });
// clang-format on

const std::array<std::string, 12> RouteLetters = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"};

// Pixels that two neighbouring tiles both set, decided by which of them is drawn later.
TEST_F(DiagramScreenTest, SharedBorderPixelsFollowTheDrawingOrder) {
    for (const std::string& route : RouteLetters) {
        DrawTrackDiagram(route);
        SCOPED_TRACE("route " + route);
        const bool t4Straight = route == "D" || route == "G";
        const bool t3Branch = route == "F" || route == "I";
        // The expectations record which tile is drawn last at each shared pixel. At (573, 100)
        // routes D and G, the two that draw T4 a second time, end in black, and the others end in
        // light grey.
        EXPECT_EQ(PixelAt(573, 100), t4Straight ? BlackAttr : LightGreyAttr);
        EXPECT_EQ(PixelAt(533, 320), t3Branch ? LightGreyAttr : BlackAttr);
        EXPECT_EQ(PixelAt(560, 307), BlackAttr);
        EXPECT_EQ(PixelAt(520, 427), BlackAttr);
    }
}

// Every cell is redrawn in a tile that sets the same pixels, so the picture depends on the last route
// alone, whatever was drawn before.
TEST_F(DiagramScreenTest, AnyRouteAfterAnyOtherLeavesOnlyItsOwnPicture) {
    std::map<std::string, std::vector<std::uint8_t>> fresh;
    for (const std::string& route : RouteLetters) {
        // Each fresh picture starts from the same background, so the snapshots differ only by
        // route.
        FillBackground();
        DrawTrackDiagram(route);
        fresh[route] = SnapshotScreen().attributes;
    }
    // All 144 ordered pairs, a route drawn over itself included.
    for (const std::string& first : RouteLetters) {
        for (const std::string& second : RouteLetters) {
            FillBackground();
            DrawTrackDiagram(first);
            DrawTrackDiagram(second);
            // Compares the whole attribute buffer, so a leftover lamp anywhere in the diagram
            // fails the pair.
            EXPECT_TRUE(SnapshotScreen().attributes == fresh[second]) << first << " then " << second;
        }
    }
    EXPECT_TRUE(errors.empty());
}

// On the text screen every drawing operation fails and is reported with the line of its call. A tile's
// first step is one such line per tile type, so its reports count the tiles a diagram draws.
TEST(TrackDiagramTileCount, DrawsEveryCellOnceAndT4TwiceInRoutesDAndG) {
    // On the text screen every drawing call raises an error, which the reporter below records by
    // line.
    ResetScreen();
    ResetPlatformExit();
    std::vector<unsigned> lines;
    SetRuntimeErrorReporter([&lines](const RuntimeError& error) {
        lines.push_back(error.line);
        return true;
    });
    std::set<unsigned> firstSteps;
    // The eleven types that draw a tile; the first error line of each identifies that type's first
    // step.
    for (std::int16_t type : {1, 2, 3, 4, 5, 6, 7, 12, 13, 14, 17}) {
        lines.clear();
        DrawTrackTile(type, 0, 0, GreenAttr);
        ASSERT_FALSE(lines.empty()) << "type " << type << " raised no error on the text screen";
        // A set, so types that might share a first line still count as one step.
        firstSteps.insert(lines.front());
    }
    // M draws only 34 tiles because the station part is left as it was. D and G draw 77 because T4
    // is drawn twice, and every other letter draws 76, one per cell.
    std::map<std::string, int> expected = {{"M", 34}};
    for (const std::string& route : RouteLetters) expected[route] = (route == "D" || route == "G") ? 77 : 76;
    for (const auto& [route, tiles] : expected) {
        lines.clear();
        DrawTrackDiagram(route);
        // Only first-step lines are counted, so a tile's later failing steps do not add to the
        // total.
        EXPECT_EQ(
            std::count_if(lines.begin(), lines.end(), [&](unsigned line) { return firstSteps.count(line); }),
            tiles)
            << "route " << route;
    }
    // Removes the recording reporter so that later tests do not write into a vector that no longer
    // exists.
    SetRuntimeErrorReporter({});
}

}  // namespace
