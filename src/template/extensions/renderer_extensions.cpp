/*
 * Recolours meshes through their vertex colours, and passes questions about visibility and
 * animator parameters on to the engine. The overloads of ChangeMeshColor convert their input and
 * end in the one that takes a Color, which copies a shared or stored mesh before writing to it.
 */
#include "template/extensions/renderer_extensions.h"

#include "template/extensions/number_extensions.h"

namespace KivoGames {

using namespace engine;

void MeshExtensions::ChangeMeshColor(const Component& component, Color color) {
    const Ref<MeshRenderer> renderer = component.Get<MeshRenderer>();
    if (!renderer || !renderer->mesh) {
        return;
    }
    // A mesh with a path is the stored one, which whoever loads it next must find unchanged.
    if (renderer->mesh.use_count() > 1 || !renderer->mesh->Path().empty()) {
        renderer->mesh = std::make_shared<Mesh>(*renderer->mesh);
        // With its path kept, the copy would pass for a stored mesh and be copied again on every
        // call. Without it, later calls repaint the same copy while this renderer is its only
        // owner.
        renderer->mesh->SetPath({});
    }
    // This also sizes the list to one colour per vertex, whatever it held before.
    renderer->mesh->colors.assign(renderer->mesh->vertices.size(), color);
}

void MeshExtensions::ChangeMeshColor(const Component& component, const std::array<std::uint8_t, 4>& bytes) {
    // The four bytes become the four arguments of FromBytes, in their order.
    ChangeMeshColor(component, std::apply(Color::FromBytes, bytes));
}

void MeshExtensions::ChangeMeshColor(const Component& component, std::uint32_t colorCode) {
    ChangeMeshColor(component, IntegerExtensions::ToColor(colorCode));
}

Color MeshExtensions::GetMeshColor(const MeshRenderer& renderer) {
    return renderer.mesh && !renderer.mesh->colors.empty() ? renderer.mesh->colors.front() : Color{};
}

bool RendererExtensions::IsVisibleFrom(const Drawable& renderer, const Camera& camera) {
    return camera.Sees(renderer.WorldBounds());
}

bool AnimatorExtensions::HasParameter(const Animator& animator, std::string_view paramName) {
    return animator.HasParameter(paramName);
}

} // namespace KivoGames
