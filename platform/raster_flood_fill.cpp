// 4-connected flood fill up to a border colour, by spans: each row segment is filled with one memset and
// the rows above and below it are scanned for new seeds. Pixels that already have the fill colour are
// passed through like any other (only the border colour stops the fill), so a separate map marks what has
// been filled.

#include <cstring>
#include <vector>

#include "platform/screen_buffer.h"

void RasterFloodFill(ScreenBuffer& screen, long long x, long long y, int fill, int border) {
    const int start = GetPixel(screen, x, y);
    if (start < 0 || start == border) return;
    const int height = screen.height;
    std::uint8_t* const pixels = screen.pixels.data();
    std::vector<std::uint8_t> filled(static_cast<std::size_t>(ScreenWidth * height), 0);
    const auto borderByte = static_cast<std::uint8_t>(border);

    auto open = [&](int column, int row) {
        const std::size_t at = static_cast<std::size_t>(row * ScreenWidth + column);
        return pixels[at] != borderByte && filled[at] == 0;
    };

    struct Seed {
        int x;
        int y;
    };
    std::vector<Seed> seeds{{static_cast<int>(x), static_cast<int>(y)}};
    while (!seeds.empty()) {
        const Seed seed = seeds.back();
        seeds.pop_back();
        if (!open(seed.x, seed.y)) continue;
        int left = seed.x;
        int right = seed.x;
        while (left > 0 && open(left - 1, seed.y)) --left;
        while (right < ScreenWidth - 1 && open(right + 1, seed.y)) ++right;
        const std::size_t rowStart = static_cast<std::size_t>(seed.y * ScreenWidth);
        const auto length = static_cast<std::size_t>(right - left + 1);
        std::memset(pixels + rowStart + left, fill, length);
        std::memset(filled.data() + rowStart + left, 1, length);
        for (int ny : {seed.y - 1, seed.y + 1}) {
            if (ny < 0 || ny >= height) continue;
            bool inSpan = false;
            for (int column = left; column <= right; ++column) {
                const bool isOpen = open(column, ny);
                if (isOpen && !inSpan) seeds.push_back({column, ny});
                inSpan = isOpen;
            }
        }
    }
}
