#pragma once

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

// Small questions and changes for the components that show something in the world.

namespace KivoGames::MeshExtensions {

/// Paints every vertex of the mesh on the component's object, if there is one. Other users of that mesh keep theirs.
void ChangeMeshColor(const engine::Component& component, engine::Color color);
/// Red, green, blue and alpha.
void ChangeMeshColor(const engine::Component& component, const std::array<std::uint8_t, 4>& bytes);
/// 0xRRGGBBAA.
void ChangeMeshColor(const engine::Component& component, std::uint32_t colorCode);
/// That of the first vertex; white without one.
engine::Color GetMeshColor(const engine::MeshRenderer& renderer);

} // namespace KivoGames::MeshExtensions

namespace KivoGames::RendererExtensions {

bool IsVisibleFrom(const engine::Drawable& renderer, const engine::Camera& camera);

} // namespace KivoGames::RendererExtensions

namespace KivoGames::AnimatorExtensions {

bool HasParameter(const engine::Animator& animator, std::string_view paramName);

} // namespace KivoGames::AnimatorExtensions
