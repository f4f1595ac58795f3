/*
 * Runs one picture: it switches sprites on and off by layer, lifts their sorting orders into a
 * band, keeps the markers of finds, and answers zoom and pan gestures. The layer methods and the
 * order methods work on the one list spriteRenderers, which OnCreate fills and the marker methods
 * extend and shrink. Gestures arrive through the handlers that LoadControlHandler adds, and move
 * the picture's own local scale and position.
 */
#include "gameplay/picture/composition.h"

#include "engine/tween/motions.h"
#include "framework/kivo_framework.h"
#include "gameplay/effects/sub_step_visualizer.h"
#include "gameplay/picture/composition_container.h"
#include "gameplay/picture/control_handler.h"

namespace LookCloser {

using namespace engine;
using KivoGames::Framework::KivoFramework;

void Composition::Describe(Fields<Composition>& fields) {
    fields.Add("compositionActors", &Composition::compositionActors);
    fields.Add("isZoomEnabled", &Composition::isZoomEnabled);
    fields.Add("maxZoomAmount", &Composition::maxZoomAmount);
    fields.Add("doubleClickZoomAmount", &Composition::doubleClickZoomAmount);
    fields.Add("doubleClickZoomSpeed", &Composition::doubleClickZoomSpeed);
    fields.Add("spriteDefaultMaterial", &Composition::spriteDefaultMaterial);
    fields.Add("zoomPanMultiplier", &Composition::zoomPanMultiplier);
}

void Composition::OnCreate() {
    // Sprites are collected once, here. A sprite that joins later follows the layer switches only
    // if it is put into this list, as AddHintVisual does.
    spriteRenderers = Object().GetAllInChildren<SpriteRenderer>();
    for (const Ref<SpriteRenderer>& sprite : spriteRenderers) {
        // A hidden layer meets two inverse masks, the frame's and the lens's, and so shows where their shapes overlap.
        const bool isPlain = sprite->sortingLayer.Name() == UncoverLayer::DEFAULT_NAME;
        sprite->masking = isPlain ? Masking::Inside : Masking::Outside;
        sprite->material = spriteDefaultMaterial;
    }
    ResetLayerEnabled();
}

// Everything goes off first, because SetLayerEnabled leaves sprites of other layers as they are.
void Composition::ResetLayerEnabled() {
    SetLayerEnabledAll(false);
    SetLayerEnabled(UncoverLayer::DEFAULT_NAME, true);
}

void Composition::SetLayerEnabledAll(bool enabled) {
    for (const Ref<SpriteRenderer>& sprite : spriteRenderers) {
        sprite->SetEnabled(enabled);
    }
}

void Composition::SetLayerEnabled(std::string_view layerName, bool enabled) {
    for (const Ref<SpriteRenderer>& sprite : spriteRenderers) {
        if (sprite->sortingLayer.Name() == layerName) {
            sprite->SetEnabled(enabled);
        }
    }
}

void Composition::AddHintVisual(Ref<SubStepVisualizer> marker) {
    hintVisualizers.push_back(marker);
    spriteRenderers.push_back(marker->spriteRenderer);
    marker->OnComplete.Add(this, &Composition::HintVisualizerAnimationComplete);
}

// Only the sprite is dropped here. The marker's entry in hintVisualizers stays until
// KillHintVisualizers, which skips references that test false.
void Composition::HintVisualizerAnimationComplete(SubStepVisualizer& marker) {
    if (marker.shouldDestroyAtEnd) {
        RemoveHintVisualizer(marker);
    }
}

void Composition::RemoveHintVisualizer(const SubStepVisualizer& marker) {
    std::erase(spriteRenderers, marker.spriteRenderer);
}

void Composition::KillHintVisualizers() {
    // The exchange empties the member before the first marker is destroyed, so the loop runs over
    // a list of its own. Each sprite leaves spriteRenderers before its object goes.
    for (const Ref<SubStepVisualizer>& marker : std::exchange(hintVisualizers, {})) {
        if (marker) {
            RemoveHintVisualizer(*marker);
            marker->Object().Destroy();
        }
    }
}

// Call this before SetOrder: saving afterwards would take the lifted orders for the authored ones,
// and the next lift would add to them.
void Composition::SaveSpriteOrders() {
    originalSpriteOrders.clear();
    for (const Ref<SpriteRenderer>& sprite : spriteRenderers) {
        originalSpriteOrders.push_back({sprite, sprite->sortingOrder});
    }
}

// With base 100, saved orders 0 and 5 become 101 and 106, and safeSpriteSortOrder becomes 107.
// Each call starts from the saved orders, so repeated calls do not add up.
void Composition::SetOrder(int base) {
    for (const auto& [sprite, order] : originalSpriteOrders) {
        sprite->sortingOrder = base + order + 1;
        safeSpriteSortOrder = std::max(safeSpriteSortOrder, sprite->sortingOrder + 1);
    }
}

std::vector<Ref<SubStepArea>> Composition::GetAllHintAreas() const {
    std::vector<Ref<SubStepArea>> areas;
    for (const Ref<CompositionActor>& actor : compositionActors) {
        areas.insert(areas.end(), actor->hintAreas.begin(), actor->hintAreas.end());
    }
    return areas;
}

void Composition::SetHintAreasSortingLayerName(std::string_view layerName) {
    for (const Ref<SubStepArea>& area : GetAllHintAreas()) {
        area->hintSortingLayerName = layerName;
    }
}

void Composition::LoadControlHandler(ControlHandler& controlHandler) {
    // The setting is read once, when the handlers are made. If it is on, this picture follows
    // every gesture, otherwise only those on itself. The parameter pack lets one wrapper serve
    // gestures with different arguments.
    const auto follow = [this, followsAll = KivoFramework::Settings().AreControlsSynchronous](auto gesture) {
        return [this, followsAll, gesture](Composition& touched, auto... details) {
            if (followsAll || &touched == this) {
                (this->*gesture)(touched, details...);
            }
        };
    };
    controlHandler.OnGameAreaZoom.Add(this, follow(&Composition::Zoom));
    controlHandler.OnGameAreaPan.Add(this, follow(&Composition::Pan));
    controlHandler.OnGameAreaDoubleClick.Add(this, follow(&Composition::DoubleClickZoom));
}

void Composition::Zoom(Composition& touched, Vec3 position, float factor) {
    if (areControlsLocked || !isZoomEnabled) {
        return;
    }
    KillZoomSequence();
    Object().SetLocalScale(std::clamp(CurrentZoom() * factor, 1.0f, maxZoomAmount));
    // With the frame at x 0, fingers at x 2, factor 1.5 and multiplier 0.1, the shift is -2 * 0.5
    // * 0.1 = -0.1, towards the middle. A factor below 1 turns the direction round.
    Pan(touched, (touched.FramePosition() - position) * (factor - 1) * zoomPanMultiplier);
}

void Composition::Pan(Composition& touched, Vec2 shift) {
    if (areControlsLocked) {
        return;
    }
    // A running zoom animates the position too and would work against the shift.
    KillZoomSequence();
    // For a reversed frame the shift gets a quarter turn, (1, 0) becoming (0, -1). The touched
    // picture's frame decides, not this one's.
    const Vec2 inFrame = touched.IsReverse() ? Vec2(shift.y, -shift.x) : shift;
    Object().SetLocalPosition(Object().LocalPosition() + Vec3(inFrame, 0));
}

void Composition::DoubleClickZoom(Composition& touched, Vec3 position) {
    if (!areControlsLocked) {
        // The threshold lies halfway between 1 and the double-click zoom: with an amount of 2, a
        // zoom above 1.5 goes back to 1, and 1.5 or less goes to 2.
        const bool isZoomedIn = CurrentZoom() > (doubleClickZoomAmount + 1) / 2;
        ZoomToWithAnimation(isZoomedIn ? 1 : doubleClickZoomAmount, touched.FramePosition(), position);
    }
}

void Composition::ZoomToWithAnimation(float targetZoom, Vec3 from, Vec3 to) {
    KillZoomSequence();
    // A constant speed, so the time grows with the distance: from 2.5 to 1 at speed 1 takes 1.5
    // seconds. The speed must not be 0.
    const float duration = std::abs(CurrentZoom() - targetZoom) / doubleClickZoomSpeed;
    // A target of 1 makes the factor 0, so zooming out fully also brings the picture back to its
    // local origin.
    const Vec3 destination = (Object().LocalPosition() + from - to) * (targetZoom - 1) * zoomPanMultiplier;
    doubleClickZoomSequence =
        Sequence(this).Append(Scale(&Object(), targetZoom, duration)).Join(MoveLocal(&Object(), destination, duration));
}

void Composition::KillZoomSequence() {
    std::exchange(doubleClickZoomSequence, {}).Kill();
}

void Composition::KillGrayScaleAnimation() {
    std::exchange(grayScaleAnimationSequence, {}).Kill();
}

// The container is read unchecked here and in FramePosition. Describe does not list it, so it must
// be set before gestures arrive.
bool Composition::IsReverse() const {
    return compositionContainer->isReverse;
}

// Pictures start out locked, so gestures do nothing until this is called with false.
void Composition::SetControlsLocked(bool locked) {
    areControlsLocked = locked;
    if (locked) {
        KillZoomSequence();
    }
}

Vec3 Composition::FramePosition() const {
    return compositionContainer->Object().Position();
}

} // namespace LookCloser
