#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"

namespace engine {

/// Coloured triangles.
struct Mesh final : Asset {
    static void Describe(Fields<Mesh>& fields);
    void OnLoaded() override { Validate(); }
    /// Throws DataError unless the three lists fit together.
    void Validate() const;

    std::vector<Vec3> vertices;
    /// One a vertex, or none for white.
    std::vector<Color> colors;
    std::vector<std::uint16_t> triangles;
};

/// Draws a mesh in the world.
class MeshRenderer final : public Drawable {
public:
    static void Describe(Fields<MeshRenderer>& fields);

    void Draw(DrawList& list, const Mat4& worldToScreen) override;
    Bounds WorldBounds() const override;

    AssetRef<Mesh> mesh;

private:
    std::vector<Vertex> onScreen;
};

} // namespace engine
