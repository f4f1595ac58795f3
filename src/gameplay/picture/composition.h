#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "gameplay/picture/composition_actor.h"

namespace LookCloser {

class CompositionContainer;
class ControlHandler;
class SubStepVisualizer;

/// One picture: its sprites on their layers, its figures and its markers. It zooms and pans within its frame.
class Composition final : public engine::Component {
public:
    static void Describe(engine::Fields<Composition>& fields);

    /// Leaves only the plain picture drawn.
    void ResetLayerEnabled();
    void SetLayerEnabledAll(bool enabled);
    void SetLayerEnabled(std::string_view layerName, bool enabled);

    /// From now on the marker is shown and hidden with its layer.
    void AddHintVisual(engine::Ref<SubStepVisualizer> marker);
    void RemoveHintVisualizer(const SubStepVisualizer& marker);
    void KillHintVisualizers();

    void SaveSpriteOrders();
    /// Lifts the saved orders into the band above `base`.
    void SetOrder(int base);

    /// Figure by figure.
    std::vector<engine::Ref<SubStepArea>> GetAllHintAreas() const;
    void SetHintAreasSortingLayerName(std::string_view layerName);

    // `touched` is the picture under the fingers, which is another one when all pictures move together.

    void LoadControlHandler(ControlHandler& controlHandler);
    void Zoom(Composition& touched, engine::Vec3 position, float factor);
    void Pan(Composition& touched, engine::Vec2 shift);
    void DoubleClickZoom(Composition& touched, engine::Vec3 position);
    void ZoomToWithAnimation(float targetZoom, engine::Vec3 from, engine::Vec3 to);
    void KillZoomSequence();
    void KillGrayScaleAnimation();

    bool IsReverse() const;
    bool AreControlsLocked() const { return areControlsLocked; }
    /// Locking also stops an animated zoom.
    void SetControlsLocked(bool locked);

    std::vector<engine::Ref<CompositionActor>> compositionActors;
    engine::Ref<CompositionContainer> compositionContainer;
    bool isZoomEnabled = true;
    float maxZoomAmount = 3;
    /// One above the picture's highest sprite.
    int safeSpriteSortOrder = std::numeric_limits<int>::min();

private:
    struct AuthoredOrder {
        engine::Ref<engine::SpriteRenderer> sprite;
        int order = 0;
    };

    void OnCreate() override;
    void HintVisualizerAnimationComplete(SubStepVisualizer& marker);
    float CurrentZoom() const { return Object().LocalScale().x; }
    engine::Vec3 FramePosition() const;

    std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;
    std::vector<engine::Ref<SubStepVisualizer>> hintVisualizers;
    std::vector<AuthoredOrder> originalSpriteOrders;
    engine::AssetRef<engine::Material> spriteDefaultMaterial;
    float doubleClickZoomAmount = 2;
    /// Of every animated zoom, in zoom a second.
    float doubleClickZoomSpeed = 1;
    /// How strongly a zoom draws the point between the fingers towards the middle of the frame.
    float zoomPanMultiplier = 0.1f;
    engine::Sequence doubleClickZoomSequence;
    engine::Sequence grayScaleAnimationSequence;
    bool areControlsLocked = true;
};

} // namespace LookCloser
