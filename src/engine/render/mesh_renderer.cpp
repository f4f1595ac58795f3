/*
 * Checks meshes of coloured triangles and draws them. Draw takes each vertex to the screen and
 * hands the result to the draw list with the mesh's own triangle indices, while WorldBounds
 * measures the same vertices in the world.
 */
#include "engine/render/mesh_renderer.h"

namespace engine {

void Mesh::Describe(Fields<Mesh>& fields) {
    fields.Add("vertices", &Mesh::vertices);
    fields.Add("colors", &Mesh::colors);
    fields.Add("triangles", &Mesh::triangles);
}

void Mesh::Validate() const {
    if (!colors.empty() && colors.size() != vertices.size()) {
        throw DataError(Path() + ": a mesh has one colour a vertex, or none");
    }
    // Indices count from zero: with four vertices 3 is the last that passes and 4 is refused. Draw
    // reads colours by vertex index, so it relies on these checks.
    const auto isMissing = [this](std::size_t index) { return index >= vertices.size(); };
    if (triangles.size() % 3 != 0 || std::ranges::any_of(triangles, isMissing)) {
        throw DataError(Path() + ": a triangle is three of the mesh's vertices");
    }
}

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Base<Drawable>();
    fields.Add("mesh", &MeshRenderer::mesh);
}

void MeshRenderer::Draw(DrawList& list, const Mat4& worldToScreen) {
    if (!mesh) {
        return;
    }
    // Code may have changed it since it was loaded.
    mesh->Validate();
    const Mat4 toScreen = worldToScreen * Object().LocalToWorld();
    // A member, so its memory serves again at the next draw.
    onScreen.clear();
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
        onScreen.push_back({.position = TransformPoint(toScreen, mesh->vertices[i]),
                            .color = PackColor(mesh->colors.empty() ? Color() : mesh->colors[i])});
    }
    list.AddTriangles({}, onScreen, mesh->triangles);
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh || mesh->vertices.empty()) {
        return Bounds::At(Object().Position());
    }
    // Starting from a vertex keeps the box from taking in a point outside the mesh.
    Bounds bounds = Bounds::At(Object().PointToWorld(mesh->vertices.front()));
    for (const Vec3& vertex : mesh->vertices) {
        bounds.Include(Object().PointToWorld(vertex));
    }
    return bounds;
}

} // namespace engine
