#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace engine {

/// A burst of small sprites that fly, spin, fall and fade, in the object's own space.
/// A Vec2 setting is a range that each particle draws from.
class ParticleEffect final : public Drawable {
public:
    static void Describe(Fields<ParticleEffect>& fields);

    void Play();
    bool IsPlaying() const;

    void Draw(DrawList& list, const Mat4& worldToScreen) override;
    Bounds WorldBounds() const override;

    std::vector<AssetRef<Sprite>> sprites;
    std::vector<Color> colors;
    int count = 40;
    bool playsOnEnable = false;
    Vec2 lifetime{1, 2};
    Vec2 speed{400, 900};
    /// Degrees counter-clockwise from the right.
    Vec2 direction{60, 120};
    Vec2 size{20, 40};
    Vec2 spin{-360, 360};
    float gravity = 900;
};

} // namespace engine
