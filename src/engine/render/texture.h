#pragma once

#include "engine/assets/asset.h"

namespace engine {

/// Pixels for the graphics device: RGBA, premultiplied, top row first. A baked one is decoded when first needed.
class Texture final : public Asset {
public:
    /// One size of a baked picture. `screenWidth` is the widest 9:16 screen on which it stays sharp.
    struct Variant {
        static void Describe(Fields<Variant>& fields);

        /// Relative to the content folder.
        std::string file;
        int screenWidth = 0;
    };

    static void Describe(Fields<Texture>& fields);

    /// A texture made at run time, transparent at first.
    static AssetRef<Texture> Create(Vec2i size);
    /// Replaces a block of a run-time texture; `corner` counts from the top left.
    void SetPixels(Vec2i corner, Vec2i size, std::span<const std::uint8_t> rgba);

    void Preload() override;

    /// Smallest first.
    std::vector<Variant> variants;
};

} // namespace engine
