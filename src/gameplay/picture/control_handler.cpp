/*
 * Registers tap, pinch and pan gestures while enabled and turns their state changes into events
 * that carry what was touched. Screen points pass through ToWorld and HitsAt to the colliders
 * there, and compositionHandler sorts those into pictures, areas and figures. A tap on a picture
 * raises OnCompositionClicked and, if a figure was hit, OnActorClicked after it. A pan moves the
 * lens if it took hold of one at its start, and otherwise shifts the picture. The tap and pan
 * handlers share activeUncoverToolMovement, which the pan sets and the beginning of a tap clears.
 */
#include "gameplay/picture/control_handler.h"

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/input/gestures.h"
#include "gameplay/tools/uncover_tool.h"
#include "gameplay/tools/uncover_tool_movement.h"

namespace LookCloser {

using namespace engine;

void ControlHandler::Describe(Fields<ControlHandler>& fields) {
    fields.Add("raycastCamera", &ControlHandler::raycastCamera).Required();
    fields.Add("compositionHandler", &ControlHandler::compositionHandler).Required();
    fields.Add("tapThresholdSeconds", &ControlHandler::tapThresholdSeconds);
    fields.Add("tapThresholdUnits", &ControlHandler::tapThresholdUnits);
    fields.Add("gestureZoomThreshold", &ControlHandler::gestureZoomThreshold);
    fields.Add("gestureZoomSpeed", &ControlHandler::gestureZoomSpeed);
    fields.Add("panThreshold", &ControlHandler::panThreshold);
    fields.Add("panThresholdSpeed", &ControlHandler::panThresholdSpeed);
    fields.Add("panSpeed", &ControlHandler::panSpeed);
    fields.Add("panTimeToRestart", &ControlHandler::panTimeToRestart);
    fields.Add("doubleTapThresholdSeconds", &ControlHandler::doubleTapThresholdSeconds);
    fields.Add("creaZoomFactor", &ControlHandler::creaZoomFactor);
}

// The thresholds and speeds are copied into the gestures here, so a later change to those fields
// has no effect until the component is enabled again.
void ControlHandler::OnEnable() {
    tapGesture = std::make_shared<TapGesture>();
    tapGesture->maxTouches = 1;
    tapGesture->thresholdSeconds = tapThresholdSeconds;
    tapGesture->thresholdUnits = tapThresholdUnits;
    // TapGesture_StateUpdated needs the Began state to let go of the lens.
    tapGesture->reportsBegin = true;
    tapGesture->OnStateUpdated.Add(this, &ControlHandler::TapGesture_StateUpdated);
    Gestures().Add(tapGesture);

    zoomGesture = std::make_shared<PinchGesture>();
    zoomGesture->maxTouches = 10;
    zoomGesture->zoomSpeed = gestureZoomSpeed;
    zoomGesture->thresholdUnits = gestureZoomThreshold;
    // Zoom and pan both allow others to run beside them, so two fingers can scale and shift a
    // picture in one movement.
    zoomGesture->runsWithOthers = true;
    zoomGesture->OnStateUpdated.Add(this, &ControlHandler::ZoomGesture_StateUpdated);
    // The tap waits until the pinch, and below the pan, has failed, so a touch that turns into
    // either is not also taken as a click.
    tapGesture->RequireToFail(zoomGesture);
    Gestures().Add(zoomGesture);

    panGesture = std::make_shared<PanGesture>();
    panGesture->maxTouches = 2;
    panGesture->thresholdUnits = panThreshold;
    panGesture->restartSeconds = panTimeToRestart;
    panGesture->restartSpeed = panThresholdSpeed;
    panGesture->runsWithOthers = true;
    panGesture->OnStateUpdated.Add(this, &ControlHandler::PanGesture_StateUpdated);
    tapGesture->RequireToFail(panGesture);
    Gestures().Add(panGesture);
}

void ControlHandler::OnDisable() {
    // The exchange empties each member as its gesture is removed, and OnEnable makes new ones.
    Gestures().Remove(std::exchange(tapGesture, {}));
    Gestures().Remove(std::exchange(zoomGesture, {}));
    Gestures().Remove(std::exchange(panGesture, {}));
    Gestures().Reset();
}

void ControlHandler::TapGesture_StateUpdated(Gesture& gesture) {
    if (gesture.State() == GestureState::Began) {
        // The end of a pan does not clear this, so the hold on a lens lasts until here. Without
        // it, the next pan would move the old lens even when it began on a picture.
        activeUncoverToolMovement = nullptr;
    } else if (gesture.State() == GestureState::Ended && RaycastComposition(gesture.StartFocus())) {
        // A tap that hits no area still raises OnCompositionClicked, with an empty list, so
        // listeners learn of misses too.
        CheckHintTouch(gesture);
        CheckActorTouch(gesture);
    }
}

void ControlHandler::CheckHintTouch(const Gesture& gesture) {
    OnCompositionClicked(gesture.StartFocus(), RaycastHint(gesture.StartFocus()), false, true);
}

void ControlHandler::CheckActorTouch(const Gesture& gesture) {
    if (const std::optional<HitActor> hit = RaycastActor(gesture.StartFocus())) {
        OnActorClicked(*hit);
        LogInfo("Actor touched: {}", hit->composition->Object().name);
    }
}

void ControlHandler::ZoomGesture_StateUpdated(Gesture& gesture) {
    if (gesture.State() != GestureState::Executing || gesture.TouchCount() == 0) {
        return;
    }
    // The start of the gesture chooses the picture, so fingers that drift over a neighbouring
    // frame go on zooming the same one.
    if (const Ref<Composition> picture = RaycastComposition(gesture.StartFocus())) {
        const float factor = zoomGesture->ScaleMultiplier();
        OnGameAreaZoom(*picture, ToWorld(gesture.StartFocus()), factor);
        LogInfo("Composition Zoomed: {} Value: {}", picture->Object().name, factor);
    }
}

void ControlHandler::PanGesture_StateUpdated(Gesture& gesture) {
    const Vec2 lensWay = gesture.Delta() * GetScreenSizeDeltaMultiplier();
    if (gesture.State() == GestureState::Began) {
        // The lens is drawn only within the frames, and a finger takes hold of it only where it is seen.
        const auto lens =
            IsAmongFrames(ToWorld(gesture.Focus())) ? FirstHit<UncoverToolMovement>(HitsAt(gesture.Focus())) : nullptr;
        if (lens) {
            // The movement that came with Began is applied at once, or the lens would lag behind
            // the finger by that much.
            lens->Move(lensWay);
            activeUncoverToolMovement = lens;
        }
    } else if (gesture.State() == GestureState::Executing) {
        // Once held, the lens follows the finger wherever it goes. The test for the frames applies
        // only when taking hold.
        if (activeUncoverToolMovement) {
            activeUncoverToolMovement->Move(lensWay);
        } else {
            PanPicture(gesture);
        }
    }
}

void ControlHandler::PanPicture(const Gesture& gesture) {
    if (const Ref<Composition> picture = RaycastComposition(gesture.StartFocus())) {
        // Both axes are divided by the width, so a slanting drag keeps its direction. With
        // panSpeed 1, a drag of 108 pixels on a screen 1080 wide gives 0.1, which the multiplier
        // then widens on broader screens.
        const Vec2 shift = gesture.Delta() / static_cast<float>(Device().screenSize.x) * panSpeed;
        OnGameAreaPan(*picture, shift * GetScreenSizeDeltaMultiplier());
        LogInfo("Composition Panned: {} Value: ({:.2f}, {:.2f})", picture->Object().name, shift.x, shift.y);
    }
}

void ControlHandler::DoubleTapGesture_StateUpdated(Gesture& gesture) {
    if (gesture.State() != GestureState::Ended) {
        return;
    }
    if (const Ref<Composition> picture = RaycastComposition(gesture.StartFocus())) {
        OnGameAreaDoubleClick(*picture, ToWorld(gesture.StartFocus()));
        LogInfo("Composition double touched: {}", picture->Object().name);
    }
}

Ref<Composition> ControlHandler::RaycastComposition(Vec2 screenPoint) const {
    return compositionHandler->CheckCompositionHit(HitsAt(screenPoint));
}

HitSubStepAreas ControlHandler::RaycastHint(Vec2 screenPoint) const {
    const Hits hits = HitsAt(screenPoint);
    const Ref<UncoverTool> lens = FirstHit<UncoverTool>(hits);
    // The lens under the point decides which layer can be hit, so areas of the plain picture do
    // not answer through it.
    HitSubStepAreas areas =
        compositionHandler->CheckSubStepAreaHit(hits, lens ? lens->uncoverSortingName : UncoverLayer::DEFAULT_NAME);
    // A zoomed picture reaches, unseen, under its neighbour's frame.
    const Ref<Composition> seen = compositionHandler->CheckCompositionHit(hits);
    // If picture A overhangs into the frame of picture B, a tap there keeps B's areas and drops
    // A's.
    std::erase_if(areas, [&](const HitSubStepArea& area) { return area.composition != seen; });
    return areas;
}

std::optional<HitActor> ControlHandler::RaycastActor(Vec2 screenPoint) const {
    return compositionHandler->CheckActorHit(HitsAt(screenPoint));
}

bool ControlHandler::IsAmongFrames(Vec3 worldPoint) const {
    const Ref<CompositionContainerGroup>& layout = compositionHandler->compositionContainerGroup;
    // The box below starts from the first frame, so an absent or empty layout has to be turned
    // away here.
    if (!layout || layout->compositionContainers.empty()) {
        return false;
    }
    // Their box: the narrow gaps between frames lie under the rims, which the lens's middle may cross.
    Bounds frames = layout->compositionContainers.front()->Get<BoxCollider>()->WorldBounds();
    for (const Ref<CompositionContainer>& frame : layout->compositionContainers) {
        frames.Include(frame->Get<BoxCollider>()->WorldBounds());
    }
    return Rect::Between(Vec2(frames.min), Vec2(frames.max)).Contains(Vec2(worldPoint));
}

float ControlHandler::GetScreenSizeDeltaMultiplier() {
    constexpr float DESIGN_ASPECT = 9.0f / 16;
    const Vec2 screen = Device().screenSize;
    // A screen of 1536 by 2048 has an aspect of 0.75, and 0.75 / 0.5625 gives 1.33. One of 1080 by
    // 2400 would give 0.8 and is held at 1.
    return std::max(1.0f, screen.x / screen.y / DESIGN_ASPECT);
}

Vec3 ControlHandler::ToWorld(Vec2 screenPoint) const {
    // The camera's depth is dropped, so every touch is tested and reported on the plane z = 0.
    return {Vec2(raycastCamera->ScreenToWorld(Vec3(screenPoint, 0))), 0};
}

Hits ControlHandler::HitsAt(Vec2 screenPoint) const {
    return CollidersAt(ToWorld(screenPoint));
}

} // namespace LookCloser
