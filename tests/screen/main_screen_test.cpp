#include "screen/main_screen.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "screen/colour_attributes.h"
#include "screen/route_text.h"
#include "screen/signal_geometry.h"
#include "screen/signal_pictures.h"
#include "screen/vector_text.h"
#include "tests/screen/screen_test_support.h"

namespace {

struct PlacedText {
    std::string text;
    int x, y;
    int colour;
};

// Every text of the start-up screen where it stands: the fixed labels in light grey, the route list in
// black (the main program highlights route D only afterwards).
std::vector<PlacedText> ExpectedTexts() {
    std::vector<PlacedText> texts = {
        {"1:15", 210, 80, LightGreyAttr},
        {"1:15", 555, 80, LightGreyAttr},
        {"1:12", 595, 80, LightGreyAttr},
        {"Seinopvolging", 40, 260, LightGreyAttr},
        {"<ENTER> geeft de seinbeelden", 10, 435, LightGreyAttr},
        {TitleLine, 10, 465, LightGreyAttr},
        {"<ESC> keert terug naar DOS", 10, 445, LightGreyAttr},
        {"A", 5, 80, LightGreyAttr},
        {"B", 634, 80, LightGreyAttr},
        {"C", 634, 120, LightGreyAttr},
        {"Spoor 1", 350, 75, LightGreyAttr},
        {"Spoor 2", 350, 295, LightGreyAttr},
        {"Spoor 3", 350, 415, LightGreyAttr},
    };
    const std::string routes[] = {
        "A    Van A op spoor 1",          "B    Van A op spoor 2",          "C    Van A op spoor 3",
        "D    Van A over spoor 1 naar B", "E    Van A over spoor 2 naar B", "F    Van A over spoor 3 naar B",
        "G    Van A over spoor 1 naar C", "H    Van A over spoor 2 naar C", "I    Van A over spoor 3 naar C",
        "J    Van A op bezet spoor 1",    "K    Van A op bezet spoor 2",    "L    Van A op bezet spoor 3",
    };
    for (int n = 1; n <= 12; ++n) texts.push_back({routes[n - 1], 10, 270 + 10 * n, BlackAttr});
    return texts;
}

struct Area {
    int left, top, right, bottom;  // all included
    bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// The five pictures with their outer bevels.
std::vector<Area> SignalAreas() {
    std::vector<Area> areas;
    for (const SignalPosition& p : {Signal1Position, Signal2Position, Signal3Position, Signal4Position}) {
        areas.push_back({p.x - 1, p.y - 1, p.x + 77, p.y + 191});
    }
    areas.push_back(
        {Signal5Position.x - 1, Signal5Position.y - 1, Signal5Position.x + 77, Signal5Position.y + 58});
    return areas;
}

Area TextBox(const PlacedText& t) {
    return {t.x, t.y - 6, t.x + 6 * static_cast<int>(t.text.size()) - 2, t.y};
}

class MainScreenTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // As the main program does before it draws the screen.
        SetPaletteEntry(GreenAttr, PaletteColour(0, 63, 0));
        SetPaletteEntry(YellowAttr, PaletteColour(63, 63, 0));
        RouteText.Clear();
        DrawMainScreen();
        startScreen = ScreenPixels();
    }
    std::vector<std::uint8_t> startScreen;
};

TEST_F(MainScreenTest, WritesAPictureToLookAt) {
    std::filesystem::create_directories(KESTAVIN_TEST_OUTPUT_DIR);
    const std::string path = std::string(KESTAVIN_TEST_OUTPUT_DIR) + "/main_screen.ppm";
    WriteScreenPpm(path);
    EXPECT_GT(std::filesystem::file_size(path), 640u * 480u * 3u);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(ForegroundColour(), DarkGreyAttr);
}

// Each text stands at its place in its colour: writing it there again changes no pixel, and it has
// glyph pixels of its own colour.
TEST_F(MainScreenTest, TextsStandAtTheirPlaces) {
    for (const PlacedText& t : ExpectedTexts()) {
        SCOPED_TRACE(t.text);
        const Area box = TextBox(t);
        int glyphPixels = 0;
        for (int y = box.top; y <= box.bottom; ++y) {
            for (int x = box.left; x <= box.right; ++x) glyphPixels += PixelAt(x, y) == t.colour;
        }
        EXPECT_GT(glyphPixels, 0);
        DrawVectorText(t.text, static_cast<std::int16_t>(t.x), static_cast<std::int16_t>(t.y),
                       static_cast<std::int16_t>(t.colour), DarkGreyAttr);
        EXPECT_EQ(ScreenPixels(), startScreen);
    }
}

// Outside the texts' boxes and the five pictures the whole screen is the dark-grey background: the
// background box reaching one pixel past the screen left nothing black, and no two parts overlap.
TEST_F(MainScreenTest, BackgroundFillsEverythingElse) {
    std::vector<Area> areas = SignalAreas();
    for (const PlacedText& t : ExpectedTexts()) areas.push_back(TextBox(t));
    for (std::size_t i = 0; i < areas.size(); ++i) {
        for (std::size_t j = i + 1; j < areas.size(); ++j) {
            const Area& a = areas[i];
            const Area& b = areas[j];
            EXPECT_TRUE(a.right < b.left || b.right < a.left || a.bottom < b.top || b.bottom < a.top)
                << "areas " << i << " and " << j << " overlap";
        }
    }
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            const bool covered =
                std::any_of(areas.begin(), areas.end(), [&](const Area& a) { return a.Contains(x, y); });
            if (!covered) {
                ASSERT_EQ(PixelAt(x, y), DarkGreyAttr) << "(" << x << ", " << y << ")";
            }
        }
    }
}

// Only black, yellow and the two greys are on the screen: no lamp and no indicator dot is drawn yet, so
// nothing lies in the lamp slots or indicator slots.
TEST_F(MainScreenTest, ShowsNoLampAndNoDot) {
    for (int attribute = 0; attribute < 16; ++attribute) {
        const bool allowed = attribute == BlackAttr || attribute == YellowAttr ||
                             attribute == LightGreyAttr || attribute == DarkGreyAttr;
        if (!allowed) {
            EXPECT_EQ(std::count(startScreen.begin(), startScreen.end(), attribute), 0) << attribute;
        }
    }
}

// The five pictures are the signal routines' own, at the signal positions with their labels: drawing
// them again changes nothing, and the four main signals differ only on their number plates.
TEST_F(MainScreenTest, ShowsTheFiveSignals) {
    DrawMainSignal(Signal1Position.x, Signal1Position.y, "503");
    DrawMainSignal(Signal2Position.x, Signal2Position.y, "2");
    DrawMainSignal(Signal3Position.x, Signal3Position.y, "8");
    DrawMainSignal(Signal4Position.x, Signal4Position.y, "6");
    DrawSmallSignal(Signal5Position.x, Signal5Position.y, "4");
    EXPECT_EQ(ScreenPixels(), startScreen);

    const SignalPicture lower = LoadSignalPicture("main signal 503 rows 140 to 191");
    for (const SignalPosition& p : {Signal2Position, Signal3Position, Signal4Position}) {
        for (int dy = -1; dy <= 191; ++dy) {
            for (int dx = -1; dx <= 77; ++dx) {
                const bool plate = dx >= 47 && dx <= 67 && dy >= 178 && dy <= 188;
                if (plate) continue;
                ASSERT_EQ(PixelAt(p.x + dx, p.y + dy),
                          PixelAt(Signal1Position.x + dx, Signal1Position.y + dy))
                    << "signal at (" << p.x << ", " << p.y << "), offset (" << dx << ", " << dy << ")";
            }
        }
    }
    // The plates themselves, from the printed picture (rows 178 to 188 lie away from every arc).
    const std::vector<std::string> plateRows(lower.rows.begin() + (178 - lower.firstRow),
                                             lower.rows.begin() + (189 - lower.firstRow));
    EXPECT_TRUE(ScreenMatchesPicture(plateRows, Signal1Position.x - 1, Signal1Position.y + 178,
                                     SignalLegend(), "plate 503"));
}

// RouteText holds the twelve lines, each the route letter, four blanks and the description; entry 0
// stays empty.
TEST_F(MainScreenTest, FillsRouteText) {
    EXPECT_EQ(RouteText.At(0), "");
    const auto texts = ExpectedTexts();
    for (int n = 1; n <= 12; ++n) {
        EXPECT_EQ(RouteText.At(n), texts[static_cast<std::size_t>(12 + n)].text);
        EXPECT_EQ(RouteText.At(n).substr(0, 5), std::string(1, static_cast<char>('@' + n)) + "    ");
    }
}

// The title names the program and its version and fits left of the small signal's panel.
TEST_F(MainScreenTest, TitleLineFitsBesideTheSmallSignal) {
    EXPECT_EQ(TitleLine.rfind("KESTAVIN versie 1.0", 0), 0u);
    EXPECT_LE(TitleLine.size(), 68u);
    EXPECT_LT(10 + 6 * static_cast<int>(TitleLine.size()) - 2, Signal5Position.x - 1);
}

// Highlighting a line and returning it to black touches only that line's box and restores the screen
// exactly; no pixel of the old colour is left.
TEST_F(MainScreenTest, RouteEntryHighlightReplacesTheLine) {
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(n);
        DrawRouteEntry(static_cast<std::int16_t>(n), WhiteAttr);
        const Area box = TextBox({RouteText.At(n), 10, 270 + 10 * n, WhiteAttr});
        EXPECT_EQ(box.top, 264 + 10 * n);
        const auto lit = ScreenPixels();
        int whites = 0;
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) {
                const auto index = static_cast<std::size_t>(y * 640 + x);
                if (!box.Contains(x, y)) {
                    ASSERT_EQ(lit[index], startScreen[index]) << "(" << x << ", " << y << ")";
                } else {
                    ASSERT_NE(lit[index], BlackAttr);
                    whites += lit[index] == WhiteAttr;
                }
            }
        }
        EXPECT_GT(whites, 0);
        DrawRouteEntry(static_cast<std::int16_t>(n), BlackAttr);
        EXPECT_EQ(ScreenPixels(), startScreen);
    }
    EXPECT_TRUE(errors.empty());
}

// A route number outside 0 to 12 draws nothing and is reported as "Subscript out of range"; entry 0 is
// the empty text, which draws nothing either and is no error.
TEST_F(MainScreenTest, RouteEntryOutOfRangeDrawsNothing) {
    const struct {
        std::int16_t route;
        bool error;
    } cases[] = {{13, true}, {-1, true}, {32767, true}, {-32768, true}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.route);
        errors.clear();
        DrawRouteEntry(c.route, WhiteAttr);
        EXPECT_EQ(ScreenPixels(), startScreen);
        if (c.error) {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0].number, SubscriptOutOfRange);
            EXPECT_EQ(errors[0].message, "Subscript out of range");
        } else {
            EXPECT_TRUE(errors.empty());
        }
    }
}

}  // namespace
