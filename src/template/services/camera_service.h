#pragma once

#include "engine/render/camera.h"
#include "template/services/game_service.h"

namespace KivoGames::CameraSystem {

/// Hands out the scene's two cameras, found by their tags, and shakes a camera.
class CameraService final : public BaseService<CameraService> {
public:
    // Empty when no active object has the tag "UICamera" or "MainCamera".
    engine::Ref<engine::Camera> UICamera();
    engine::Ref<engine::Camera> MainCamera();
    void SetUICamera(engine::Ref<engine::Camera> camera) { uiCamera = camera; }
    void SetMainCamera(engine::Ref<engine::Camera> camera) { mainCamera = camera; }

    /// Without a camera, the main one. Its other tweens are finished first, and it ends where they left it.
    void Shake(engine::Ref<engine::Camera> camera = {}, float duration = 1, float strength = 0.25f, int vibrato = 25,
               int randomness = 90, bool fadeOut = true);

private:
    void OnEnable() override;
    void OnDisable() override;
    /// The place for a game's own camera moves.
    void OnGameStateChanged(GameSystem::GameState /*state*/) {}

    engine::Ref<engine::Camera> uiCamera;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<GameSystem::GameService> game;
};

} // namespace KivoGames::CameraSystem
