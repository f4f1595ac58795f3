#pragma once

#include "engine/render/mask.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

#include <cmath>

namespace engine {

struct Vertex {
    /// On the screen.
    Vec2 position;
    /// From the texture's top left.
    Vec2 uv;
    /// From PackColor.
    std::uint32_t color = 0;

    bool operator==(const Vertex&) const = default;
};

/// Premultiplied RGBA bytes.
std::uint32_t PackColor(Color color);

/// Twice the area of a triangle.
inline float DoubledArea(Vec2 first, Vec2 second, Vec2 third) {
    const Vec2 a = second - first;
    const Vec2 b = third - first;
    return std::abs(a.x * b.y - a.y * b.x);
}

/// The area of some triangles on the screen, three vertices a triangle.
float AreaOnScreen(std::span<const Vertex> triangles);

/// How some triangles are drawn. Neighbours with the same paint share a batch.
struct Paint {
    /// Plain white when null.
    Texture* texture = nullptr;
    const Material* material = nullptr;
    /// Nothing is drawn outside this part of the screen.
    std::optional<Rect> clip;
    /// Draws the vertex colour where the texture is transparent, and nothing where it is opaque.
    bool isCutOut = false;
    /// Copied by the list.
    const Mask* mask = nullptr;
};

/// What a paint's texture and material came to when they were used. Equal surfaces give equal pixels.
struct Surface {
    Texture* texture = nullptr;
    std::uint64_t textureRevision = 0;
    Shading shading = Shading::Plain;
    float blurAmount = 0;
    bool isCutOut = false;

    bool operator==(const Surface&) const = default;
};

/// One frame as data: shapes made of triangles, from back to front. Wholly transparent ones are left out.
class DrawList {
public:
    struct Shape {
        Surface surface;
        /// Among the list's masks; most shapes have none, and a mask is most of what a shape would hold.
        std::optional<std::uint32_t> maskIndex;
        std::optional<Rect> clip;
        Rect bounds;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        /// Nothing shows through its triangles, and they do not overlap.
        bool isOpaque = false;
        /// Some vertex is not plain white.
        bool isTinted = false;
        /// It lies on the screen, within the whole pixels around its bounds, and neither a clip nor a mask cuts it:
        /// unless something in front covers it, its triangles go into a frame as they are.
        bool isWhole = false;

        bool operator==(const Shape&) const = default;
    };

    void AddTriangles(const Paint& paint, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices);
    /// Fills `rect` with a `region` of the texture.
    void AddQuad(const Paint& paint, const Mat4& toScreen, const Rect& rect, const Rect& region, Color color);
    /// Fills `rect` with a sprite, whose texture replaces the paint's. With a `borderScale` above zero the sprite is
    /// sliced: its margins keep their size times that scale, shrinking only where they would not fit.
    void AddSprite(Paint paint, const Mat4& toScreen, const Rect& rect, const Sprite& sprite, Color color,
                   float borderScale = 0);

    /// Empties the list and keeps its memory.
    void Restart(Vec2i newScreenSize, Color newBackground);
    /// Shapes with these textures are left out as they come, and what they would hide shows. The list must outlive
    /// the recording; null leaves out none.
    void LeaveOut(const std::vector<const Texture*>* textures) { leftOut = textures; }

    Vec2i ScreenSize() const { return screenSize; }
    /// How often since the restart a shape has hidden the whole screen, and so dropped all before it.
    std::size_t TimesCovered() const { return timesCovered; }
    Color Background() const { return background; }
    std::span<const Shape> Shapes() const { return shapes; }
    /// The whole screen when it has none.
    const Mask& MaskOf(const Shape& shape) const { return shape.maskIndex ? masks[*shape.maskIndex] : UNMASKED; }
    /// Three vertices a triangle.
    std::span<const Vertex> TrianglesOf(const Shape& shape) const {
        return Triangles().subspan(shape.firstVertex, shape.vertexCount);
    }
    /// Those of all the shapes, in their order.
    std::span<const Vertex> Triangles() const { return triangles; }

    /// By what they show.
    bool operator==(const DrawList& other) const;

private:
    static inline const Mask UNMASKED;

    /// Where a quad is cut along one axis: a place in its own units, and the texture coordinate there.
    struct Cut {
        float place;
        float uv;
    };

    void AddGrid(const Paint& paint, const Mat4& toScreen, std::span<const Cut> columns, std::span<const Cut> rows,
                 Color color, bool isTextureOpaque);
    /// Makes a shape of the vertices from `firstVertex` on, or drops them when they would not show. One that hides
    /// the whole screen drops all the shapes before it.
    void CloseShape(const Paint& paint, std::size_t firstVertex, bool isOpaque);
    bool HidesTheScreen(const Surface& surface, const Mask& mask, const std::optional<Rect>& clip, const Rect& bounds,
                        std::size_t firstVertex) const;

    Vec2i screenSize;
    Color background;
    const std::vector<const Texture*>* leftOut = nullptr;
    std::vector<Shape> shapes;
    std::vector<Mask> masks;
    std::vector<Vertex> triangles;
    std::size_t timesCovered = 0;
};

} // namespace engine
