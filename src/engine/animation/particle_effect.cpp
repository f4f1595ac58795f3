/*
 * Plays a burst of particles whose motion is computed, not accumulated. Play draws each particle's
 * random traits once; after that OnUpdate only advances the shared `age` and drops the expired.
 * Draw and WorldBounds both derive positions from that age through PositionOf, so they agree and
 * change nothing. One clock serves all particles, which is why a new burst has to replace the old
 * one.
 */
#include "engine/animation/particle_effect.h"

#include "engine/core/game_time.h"
#include "engine/core/random.h"
#include "engine/render/draw_list.h"

#include <glm/ext/matrix_transform.hpp>

namespace engine {
namespace {

/// A particle fades out over this last fraction of its life.
constexpr float FADING = 0.3f;

float DrawFrom(Vec2 range) {
    return Random().Range(range.x, range.y);
}

/// A default `T` when there is none to draw.
template <class T>
T DrawFrom(const std::vector<T>& choices) {
    // The empty check comes first because an empty list has no valid index to draw.
    return choices.empty() ? T() : choices[Random().Range(0, static_cast<int>(choices.size()))];
}

} // namespace

void ParticleEffect::Describe(Fields<ParticleEffect>& fields) {
    fields.Base<Drawable>();
    fields.Add("sprites", &ParticleEffect::sprites);
    fields.Add("colors", &ParticleEffect::colors);
    fields.Add("count", &ParticleEffect::count);
    fields.Add("playsOnEnable", &ParticleEffect::playsOnEnable);
    fields.Add("lifetime", &ParticleEffect::lifetime);
    fields.Add("speed", &ParticleEffect::speed);
    fields.Add("direction", &ParticleEffect::direction);
    fields.Add("size", &ParticleEffect::size);
    fields.Add("spin", &ParticleEffect::spin);
    fields.Add("gravity", &ParticleEffect::gravity);
    fields.Action("Play", &ParticleEffect::Play);
}

void ParticleEffect::Play() {
    age = 0;
    particles.clear();
    for (int i = 0; i < count; ++i) {
        const float heading = glm::radians(DrawFrom(direction));
        // Initialisers in braces run in order, so the same random state gives the same burst.
        // Reordering the draws changes every later one.
        particles.push_back({.sprite = DrawFrom(sprites),
                             .color = DrawFrom(colors),
                             .lifetime = DrawFrom(lifetime),
                             .size = DrawFrom(size),
                             .angle = DrawFrom({0, 360}),
                             .spin = DrawFrom(spin),
                             .velocity = Vec2(std::cos(heading), std::sin(heading)) * DrawFrom(speed)});
    }
}

bool ParticleEffect::IsPlaying() const {
    return !particles.empty();
}

void ParticleEffect::Draw(DrawList& list, const Mat4& worldToScreen) {
    const Mat4 toScreen = worldToScreen * Object().LocalToWorld();
    for (const Particle& particle : particles) {
        const Mat4 placed = glm::rotate(glm::translate(toScreen, Vec3(PositionOf(particle), 0)),
                                        glm::radians(particle.angle + particle.spin * age), Vec3(0, 0, 1));
        const Rect square{Vec2(-particle.size / 2), Vec2(particle.size)};
        // With a lifetime of 2 and an age of 1.7, 0.15 of the life is left; divided by 0.3 that
        // gives half the alpha. The comparison also keeps a lifetime of zero out of the division.
        const float lifeLeft = particle.lifetime > age ? 1 - age / particle.lifetime : 0;
        const Color color = particle.color.WithAlpha(particle.color.a * Clamp01(lifeLeft / FADING));
        if (particle.sprite) {
            list.AddSprite({}, placed, square, *particle.sprite, color);
        } else {
            list.AddQuad({}, placed, square, {}, color);
        }
    }
}

Bounds ParticleEffect::WorldBounds() const {
    // Without particles the bounds are just the object's position.
    Bounds bounds = Bounds::At(Object().Position());
    for (const Particle& particle : particles) {
        // Reaches a full size to each side, while a turned square's corner lies only about 0.71 of
        // its size from the centre, so no spin leaves the bounds.
        const Rect reach{PositionOf(particle) - particle.size, Vec2(2 * particle.size)};
        bounds.Include(Bounds::Around(reach, Object().LocalToWorld()));
    }
    return bounds;
}

void ParticleEffect::OnEnable() {
    Drawable::OnEnable();
    if (playsOnEnable) {
        Play();
    }
}

void ParticleEffect::OnDisable() {
    Drawable::OnDisable();
    // Enabling the object again does not resume the old burst.
    particles.clear();
}

void ParticleEffect::OnUpdate() {
    age += Time().Delta();
    std::erase_if(particles, [&](const Particle& particle) { return particle.lifetime <= age; });
}

Vec2 ParticleEffect::PositionOf(const Particle& particle) const {
    // Velocity times age, less half of gravity times age squared. Rising at 900 under a gravity of
    // 900, a particle is 450 up after one second and back at its start after two.
    return (particle.velocity - Vec2(0, gravity * age / 2)) * age;
}

} // namespace engine
