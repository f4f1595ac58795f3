#include "engine/render/bitmap.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// One channel's bytes, row by row; the other channels hold the same.
Bitmap Gray(Vec2i size, std::initializer_list<std::uint8_t> values) {
    Bitmap bitmap = Bitmap::Blank(size);
    auto value = values.begin();
    for (std::size_t pixel = 0; pixel < bitmap.rgba.size(); pixel += Bitmap::CHANNELS, ++value) {
        std::fill_n(bitmap.rgba.begin() + static_cast<std::ptrdiff_t>(pixel), Bitmap::CHANNELS, *value);
    }
    return bitmap;
}

std::vector<std::uint8_t> Channel(const Bitmap& bitmap) {
    std::vector<std::uint8_t> values;
    for (std::size_t pixel = 0; pixel < bitmap.rgba.size(); pixel += Bitmap::CHANNELS) {
        values.push_back(bitmap.rgba[pixel]);
    }
    return values;
}

TEST(Bitmap, HalvingAveragesTwoByTwoAndRoundsOddSizesDown) {
    struct Case {
        Bitmap whole;
        Vec2i halfSize;
        std::vector<std::uint8_t> half;
    };
    const Case cases[] = {
        {Gray({2, 2}, {0, 100, 200, 60}), {1, 1}, {90}},
        // The odd last column is left out, as the device's smaller level is.
        {Gray({3, 2}, {0, 100, 7, 200, 60, 9}), {1, 1}, {90}},
        // One pixel wide stays one wide, and averages down the column.
        {Gray({1, 4}, {10, 30, 200, 0}), {1, 2}, {20, 100}},
        {Gray({1, 1}, {77}), {1, 1}, {77}},
        {Gray({4, 2}, {255, 255, 0, 0, 255, 255, 0, 1}), {2, 1}, {255, 0}},
    };
    for (const auto& [whole, halfSize, half] : cases) {
        const Bitmap halved = whole.Halved();
        EXPECT_EQ(halved.size, halfSize) << whole.size.x << "x" << whole.size.y;
        EXPECT_EQ(Channel(halved), half) << whole.size.x << "x" << whole.size.y;
    }
}

} // namespace
} // namespace engine
