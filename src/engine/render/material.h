#pragma once

#include "engine/assets/asset.h"

namespace engine {

enum class Shading {
    Plain,
    /// The sprite's own picture is blurred by "_BlurAmount".
    Blur,
    /// What was drawn behind the sprite is blurred by "_BlurAmount", and the sprite is laid over that.
    BlurBehind,
};

constexpr auto EnumNames(Shading) {
    return Names("Plain", "Blur", "BlurBehind");
}

/// How a sprite or image is shaded. Everyone who names a material shares its values.
struct Material final : Asset {
    static void Describe(Fields<Material>& fields);

    /// Zero when it was never set.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);

    Shading shading = Shading::Plain;
    NameMap<float> values;
};

} // namespace engine
