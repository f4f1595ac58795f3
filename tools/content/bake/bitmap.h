#pragma once

#include "content/bake/geometry.h"

#include <cstdint>
#include <string>

namespace baking {

using Pixels = glm::ivec2;

/// Premultiplied pixels, each 0xAARRGGBB, top row first. It begins transparent.
class Bitmap {
public:
    explicit Bitmap(Pixels extent) : size(extent), pixels(static_cast<std::size_t>(extent.x) * extent.y) {}

    /// Draws what an <svg> element shows within `window`, stretched to that many pixels.
    static Bitmap Draw(const std::string& svg, const Box& window, Pixels extent);

    bool IsOpaque() const;
    /// The pixels that can be seen, in fractions of the size.
    Box Ink() const;

    /// Copies `other` in and repeats its edge pixels for `margin` around it, so that filtering finds nothing foreign.
    void Paste(const Bitmap& other, Pixels corner, int margin);
    /// The pixels stay premultiplied.
    std::string ToPng() const;

private:
    Pixels size;
    std::vector<std::uint32_t> pixels;
};

/// The box around all that an <svg> element draws, wherever that lies.
Box InkBounds(const std::string& svg);

} // namespace baking
