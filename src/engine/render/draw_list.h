#pragma once

#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace engine {

struct Vertex {
    /// On the screen.
    Vec2 position;
    /// From the texture's top left.
    Vec2 uv;
    /// From PackColor.
    std::uint32_t color = 0;
};

/// Premultiplied RGBA bytes.
std::uint32_t PackColor(Color color);

/// How some triangles are drawn. Neighbours with the same paint share a batch.
struct Paint {
    /// Plain white when null.
    Texture* texture = nullptr;
    const Material* material = nullptr;
    /// Nothing is drawn outside this part of the screen.
    std::optional<Rect> clip;
    /// Draws the vertex colour where the texture is transparent, and nothing where it is opaque.
    bool isCutOut = false;
};

/// One frame as data: batches of triangles, from back to front.
class DrawList {
public:
    void AddTriangles(const Paint& paint, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices);
    /// Fills `rect` with a `region` of the texture.
    void AddQuad(const Paint& paint, const Mat4& toScreen, const Rect& rect, const Rect& region, Color color);
    /// Fills `rect` with a sprite, whose texture replaces the paint's. With a `borderScale` above zero the sprite is
    /// sliced: its margins keep their size times that scale, shrinking only where they would not fit.
    void AddSprite(Paint paint, const Mat4& toScreen, const Rect& rect, const Sprite& sprite, Color color,
                   float borderScale = 0);
};

} // namespace engine
