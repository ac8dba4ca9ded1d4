#include "platform/screen_buffer.h"

ScreenBuffer& TheScreen() {
    static ScreenBuffer screen;
    return screen;
}

std::array<std::int32_t, PaletteSize> DefaultPalette() {
    // The VGA's sixteen default colours in 6-bit components (red, green, blue).
    // clang-format off
    constexpr int rgb[PaletteSize][3] = {
        {0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},    // black, blue, green, cyan
        {42, 0, 0},   {42, 0, 42},  {42, 21, 0},  {42, 42, 42},   // red, magenta, brown, light grey
        {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},   // dark grey, light blue, light green, light cyan
        {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63},   // light red, light magenta, yellow, white
    };
    // clang-format on
    std::array<std::int32_t, PaletteSize> palette{};
    for (int i = 0; i < PaletteSize; ++i) palette[i] = rgb[i][0] + 256 * rgb[i][1] + 65536 * rgb[i][2];
    return palette;
}

void SetPixel(ScreenBuffer& screen, long long x, long long y, int attribute) {
    if (x < 0 || y < 0 || x >= ScreenWidth || y >= screen.height) return;
    screen.pixels[static_cast<std::size_t>(y * ScreenWidth + x)] = static_cast<std::uint8_t>(attribute);
}

int GetPixel(const ScreenBuffer& screen, long long x, long long y) {
    if (x < 0 || y < 0 || x >= ScreenWidth || y >= screen.height) return -1;
    return screen.pixels[static_cast<std::size_t>(y * ScreenWidth + x)];
}
