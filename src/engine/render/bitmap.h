#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// Pixels in memory: RGBA, top row first.
struct Bitmap {
    static constexpr int CHANNELS = 4;

    /// Transparent.
    static Bitmap Blank(Vec2i size);
    /// Takes the file's channels as they are. Throws DataError. Safe on any thread.
    static Bitmap ReadPng(const std::string& path);
    /// Throws std::runtime_error.
    void WritePng(const std::string& path) const;

    bool IsEmpty() const { return rgba.empty(); }
    /// Half as wide and half as high, rounded down and at least one pixel: each pixel the average of the two by two
    /// it covers, which is right for premultiplied pixels. An odd last row or column is averaged with the one before.
    Bitmap Halved() const;
    /// One row of the half-size picture, `half`, from the two rows it covers, each of them twice its width or one
    /// pixel more.
    static void HalveRow(std::span<const std::uint8_t> top, std::span<const std::uint8_t> bottom,
                         std::span<std::uint8_t> half);
    /// `y` counts from the top.
    std::span<std::uint8_t> Row(int y);

    Vec2i size;
    std::vector<std::uint8_t> rgba;
};

} // namespace engine
