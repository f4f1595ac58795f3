/*
 * Finds the two cameras by tag when they are first asked for and keeps them for later calls,
 * unless a setter has already supplied one. Shake works on the scene object that carries the
 * camera and puts its pose back at the end. While enabled, the service also listens to the game's
 * state changes.
 */
#include "template/services/camera_service.h"

#include "engine/tween/motions.h"

namespace KivoGames::CameraSystem {
using namespace engine;

namespace {

Ref<Camera> CachedOrTagged(Ref<Camera>& cached, std::string_view tag) {
    // The tag search runs only while the reference is empty. A search that finds nothing leaves it
    // empty, so the next call tries again.
    if (!cached) {
        const Ref<SceneObject> tagged = Scenes().FindTagged(tag);
        cached = tagged ? tagged->Get<Camera>() : nullptr;
    }
    return cached;
}

} // namespace

Ref<Camera> CameraService::UICamera() {
    return CachedOrTagged(uiCamera, "UICamera");
}

Ref<Camera> CameraService::MainCamera() {
    return CachedOrTagged(mainCamera, "MainCamera");
}

void CameraService::Shake(Ref<Camera> camera, float duration, float strength, int vibrato, int randomness,
                          bool fadeOut) {
    const Ref<Camera> shaken = camera ? camera : MainCamera();
    if (!shaken) {
        return;
    }
    SceneObject* const body = &shaken->Object();
    // Before the pose is noted: finishing an earlier shake puts the camera back where that one found it.
    KillTweensOf(shaken.Get(), Finish::Yes);
    KillTweensOf(body, Finish::Yes);

    const engine::Shake shake{Vec3(strength, strength, 0), vibrato, static_cast<float>(randomness), fadeOut};
    ShakePosition(body, duration, shake)
        .OnComplete(body, [body, position = body->Position(), rotation = body->Rotation()] {
            // This pose was copied when the callback was built, so no offset from the shake
            // carries over into the next one.
            body->SetPosition(position);
            body->SetRotation(rotation);
        });
}

void CameraService::OnEnable() {
    game = GameSystem::GameService::Instance();
    if (game) {
        game->OnGameStateChanged.Add(this, &CameraService::OnGameStateChanged);
    }
}

void CameraService::OnDisable() {
    // The reference kept by OnEnable is used here, so the listener is removed without looking the
    // service up again.
    if (game) {
        game->OnGameStateChanged.Remove(this, &CameraService::OnGameStateChanged);
    }
}

} // namespace KivoGames::CameraSystem
