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

std::span<std::uint8_t> Bitmap::Row(int y) {
    const std::size_t length = static_cast<std::size_t>(size.x) * CHANNELS;
    return std::span(rgba).subspan(y * length, length);
}

} // namespace engine
