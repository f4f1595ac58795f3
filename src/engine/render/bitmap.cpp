#include "engine/render/bitmap.h"

#include "engine/data/reader.h"

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <fstream>

namespace engine {

Bitmap Bitmap::Blank(Vec2i size) {
    return {size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x) * size.y * CHANNELS)};
}

Bitmap Bitmap::ReadPng(const std::string& path) {
    Vec2i size;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load(path.c_str(), &size.x, &size.y, nullptr, CHANNELS),
                                                           stbi_image_free);
    if (!pixels) {
        throw DataError(fmt::format("{}: cannot read the picture ({})", path, stbi_failure_reason()));
    }
    return {size, {pixels.get(), pixels.get() + static_cast<std::size_t>(size.x) * size.y * CHANNELS}};
}

void Bitmap::WritePng(const std::string& path) const {
    // The library's own file output does not notice a failed write.
    std::ofstream file(path, std::ios::binary);
    const auto write = [](void* stream, void* bytes, int count) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
    };
    if (!stbi_write_png_to_func(write, &file, size.x, size.y, CHANNELS, rgba.data(), 0) || !file.flush()) {
        throw std::runtime_error("cannot write " + path);
    }
}

Bitmap Bitmap::Halved() const {
    Bitmap half = Blank(glm::max(size / 2, Vec2i(1)));
    const auto at = [this](int x, int y, int channel) {
        return int{rgba[((static_cast<std::size_t>(y) * size.x) + x) * CHANNELS + channel]};
    };
    std::uint8_t* out = half.rgba.data();
    for (int y = 0; y < half.size.y; ++y) {
        const int top = std::min(2 * y, size.y - 1);
        const int bottom = std::min(2 * y + 1, size.y - 1);
        for (int x = 0; x < half.size.x; ++x) {
            const int left = std::min(2 * x, size.x - 1);
            const int right = std::min(2 * x + 1, size.x - 1);
            for (int channel = 0; channel < CHANNELS; ++channel) {
                const int sum = at(left, top, channel) + at(right, top, channel) + at(left, bottom, channel) +
                                at(right, bottom, channel);
                *out++ = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

std::span<std::uint8_t> Bitmap::Row(int y) {
    const std::size_t length = static_cast<std::size_t>(size.x) * CHANNELS;
    return std::span(rgba).subspan(y * length, length);
}

} // namespace engine
