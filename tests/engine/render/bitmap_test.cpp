#include "engine/render/bitmap.h"

#include "engine/data/reader.h"
#include "engine/render/png_rows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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

TEST(Bitmap, APictureReadsBackTheSameWholeOrABandAtATimeAndADamagedFileIsAnError) {
    const std::filesystem::path folder = testing::TempDir();
    const std::string path = (folder / "band-test.png").string();
    // Odd sides, and every channel different, so that a row or a channel out of place shows.
    Bitmap written = Bitmap::Blank({5, 7});
    for (std::size_t i = 0; i < written.rgba.size(); ++i) {
        written.rgba[i] = static_cast<std::uint8_t>(i * 7);
    }
    written.WritePng(path);

    const Bitmap whole = Bitmap::ReadPng(path);
    EXPECT_EQ(whole.size, written.size);
    EXPECT_EQ(whole.rgba, written.rgba);
    PngRows rows(path);
    ASSERT_EQ(rows.Size(), written.size);
    std::vector<std::uint8_t> banded(written.rgba.size());
    const std::size_t row = std::size_t{5} * Bitmap::CHANNELS;
    rows.Read(std::span(banded).first(3 * row));
    rows.Read(std::span(banded).subspan(3 * row, 4 * row));
    EXPECT_EQ(banded, written.rgba);
    EXPECT_THROW(rows.Read(std::span(banded).first(row)), std::logic_error);

    // Cut short in its data, and not a picture at all.
    std::string bytes(std::filesystem::file_size(path), '\0');
    std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), 60);
    EXPECT_THROW(Bitmap::ReadPng(path), DataError);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "not a picture";
    EXPECT_THROW(PngRows{path}, DataError);
    EXPECT_THROW(PngRows{(folder / "missing.png").string()}, DataError);
}

} // namespace
} // namespace engine
