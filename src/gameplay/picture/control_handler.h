#pragma once

#include "engine/input/gesture.h"
#include "engine/render/camera.h"
#include "gameplay/picture/composition_handler.h"

namespace LookCloser {

class UncoverToolMovement;

/// Turns touches on the pictures into taps, zooms and pans, and drags the lens. It judges nothing.
class ControlHandler final : public engine::Component {
public:
    static void Describe(engine::Fields<ControlHandler>& fields);

    /// A tap on a picture: its screen position, the answer areas under it, `force` and `withDelay`.
    engine::Event<engine::Vec2, const HitSubStepAreas&, bool, bool> OnCompositionClicked;
    engine::Event<const HitActor&> OnActorClicked;
    // These give the picture touched, and positions and distances in the world.
    engine::Event<Composition&, engine::Vec3> OnGameAreaDoubleClick;
    engine::Event<Composition&, engine::Vec3, float> OnGameAreaZoom;
    engine::Event<Composition&, engine::Vec2> OnGameAreaPan;

    engine::Ref<Composition> RaycastComposition(engine::Vec2 screenPoint) const;
    /// On a lens, the areas of that lens's layer; elsewhere, those of the plain picture.
    HitSubStepAreas RaycastHint(engine::Vec2 screenPoint) const;
    std::optional<HitActor> RaycastActor(engine::Vec2 screenPoint) const;

    /// How many times as much of the world the screen shows across as one of 9:16 or narrower does.
    static float GetScreenSizeDeltaMultiplier();

    void DoubleTapGesture_StateUpdated(engine::Gesture& gesture);

private:
    void OnEnable() override;
    void OnDisable() override;

    void TapGesture_StateUpdated(engine::Gesture& gesture);
    void ZoomGesture_StateUpdated(engine::Gesture& gesture);
    void PanGesture_StateUpdated(engine::Gesture& gesture);
    void PanPicture(const engine::Gesture& gesture);
    void CheckHintTouch(const engine::Gesture& gesture);
    void CheckActorTouch(const engine::Gesture& gesture);

    /// Within the box around the layout's frames.
    bool IsAmongFrames(engine::Vec3 worldPoint) const;
    engine::Vec3 ToWorld(engine::Vec2 screenPoint) const;
    Hits HitsAt(engine::Vec2 screenPoint) const;

    engine::Ref<engine::Camera> raycastCamera;
    engine::Ref<CompositionHandler> compositionHandler;
    // Distances are inches on the glass.
    float tapThresholdSeconds = 0.05f;
    float tapThresholdUnits = 0.05f;
    float gestureZoomThreshold = 0.05f;
    float gestureZoomSpeed = 1;
    float panThreshold = 0.01f;
    float panThresholdSpeed = 0.01f;
    /// World units a screen width. The width of the view keeps a picture under the finger.
    float panSpeed = 1;
    float panTimeToRestart = 0.05f;
    float doubleTapThresholdSeconds = 0.1f;
    float creaZoomFactor = 0.1f;

    std::shared_ptr<engine::TapGesture> tapGesture;
    std::shared_ptr<engine::PinchGesture> zoomGesture;
    std::shared_ptr<engine::PanGesture> panGesture;
    /// The lens being dragged.
    engine::Ref<UncoverToolMovement> activeUncoverToolMovement;
};

} // namespace LookCloser
