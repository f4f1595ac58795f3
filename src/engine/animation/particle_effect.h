#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace engine {

/// A burst of small sprites that fly, spin, fall and fade, in the object's own space.
/// A Vec2 setting is a range that each particle draws from.
class ParticleEffect final : public Drawable {
public:
    static void Describe(Fields<ParticleEffect>& fields);

    /// Replaces whatever is left of the last burst.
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

private:
    struct Particle {
        AssetRef<Sprite> sprite;
        Color color;
        float lifetime;
        float size;
        float angle;
        float spin;
        Vec2 velocity;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    Vec2 PositionOf(const Particle& particle) const;

    /// As they were at the burst: where one is now follows from `age`.
    std::vector<Particle> particles;
    float age = 0;
};

} // namespace engine
