/*
 * Holds pictures as tightly packed rows of bytes, moves them to and from PNG files, and shrinks
 * them by half. Halved pairs up the rows and leaves the averaging to HalveRow, which needs only
 * the rows it is given and no whole bitmap.
 */
#include "engine/render/bitmap.h"

#include "engine/render/png_rows.h"

#include <fmt/core.h>
#include <stb_image_write.h>

#include <fstream>

namespace engine {

Bitmap Bitmap::Blank(Vec2i size) {
    // The vector starts zeroed, hence transparent. Widening before the multiplication keeps a
    // large size from overflowing int.
    return {size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x) * size.y * CHANNELS)};
}

Bitmap Bitmap::ReadPng(const std::string& path) {
    PngRows rows(path);
    Bitmap bitmap = Blank(rows.Size());
    rows.Read(bitmap.rgba);
    return bitmap;
}

void Bitmap::WritePng(const std::string& path) const {
    // The library's own file output does not notice a failed write.
    std::ofstream file(path, std::ios::binary);
    // Captures nothing, so that it converts to the plain function pointer the library expects; the
    // file travels through the context argument instead.
    const auto write = [](void* stream, void* bytes, int count) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
    };
    // A stride of 0 means rows without gaps. The flush forces out buffered bytes, and it also
    // reports an earlier failure to open or write, since the stream stays failed.
    if (!stbi_write_png_to_func(write, &file, size.x, size.y, CHANNELS, rgba.data(), 0) || !file.flush()) {
        throw std::runtime_error("cannot write " + path);
    }
}

Bitmap Bitmap::Halved() const {
    Bitmap half = Blank(glm::max(size / 2, Vec2i(1)));
    const std::size_t length = static_cast<std::size_t>(size.x) * CHANNELS;
    for (int y = 0; y < half.size.y; ++y) {
        // The clamp takes effect only at height 1, where top and bottom are both row 0.
        const std::span<const std::uint8_t> top = std::span(rgba).subspan(std::min(2 * y, size.y - 1) * length, length);
        const std::span<const std::uint8_t> bottom =
            std::span(rgba).subspan(std::min(2 * y + 1, size.y - 1) * length, length);
        HalveRow(top, bottom, half.Row(y));
    }
    return half;
}

void Bitmap::HalveRow(std::span<const std::uint8_t> top, std::span<const std::uint8_t> bottom,
                      std::span<std::uint8_t> half) {
    const auto width = static_cast<int>(top.size() / CHANNELS);
    const auto halfWidth = static_cast<int>(half.size() / CHANNELS);
    std::uint8_t* out = half.data();
    for (int x = 0; x < halfWidth; ++x) {
        const std::size_t left = static_cast<std::size_t>(std::min(2 * x, width - 1)) * CHANNELS;
        const std::size_t right = static_cast<std::size_t>(std::min(2 * x + 1, width - 1)) * CHANNELS;
        for (std::size_t channel = 0; channel < std::size_t{CHANNELS}; ++channel) {
            // Adding 2 before dividing by 4 rounds to nearest: a sum of 10 gives 3, not 2. Four
            // times 255 still comes to 255, so the result fits a byte.
            const int sum =
                top[left + channel] + top[right + channel] + bottom[left + channel] + bottom[right + channel];
            *out++ = static_cast<std::uint8_t>((sum + 2) / 4);
        }
    }
}

std::span<std::uint8_t> Bitmap::Row(int y) {
    const std::size_t length = static_cast<std::size_t>(size.x) * CHANNELS;
    return std::span(rgba).subspan(y * length, length);
}

} // namespace engine
