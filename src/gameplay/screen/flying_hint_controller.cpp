/*
 * Moves a hint bubble by two independent tweens: one slow fall down the y axis and a chain of
 * sideways legs, each picking the next when it ends. The state goes from Hidden to Falling to
 * Shrinking and back, and Hide works only while falling, so the shrink starts once per flight.
 * Falling out of view announces OnMoveComplete; a Hide from outside doesn't.
 */
#include "gameplay/screen/flying_hint_controller.h"

#include "engine/core/random.h"
#include "engine/tween/motions.h"
#include "gameplay/screen/ui_handler.h"

namespace LookCloser {

using namespace engine;

namespace {

constexpr const char* FALL_TWEEN = "MoveAnimation";
constexpr float DESTROY_POSITION_Y = -1000;
constexpr float FALL_SECONDS = 20;
constexpr float SIDEWAYS_SPEED = 250;
constexpr float SWING_DEGREES = 20;

} // namespace

void FlyingHintController::Describe(Fields<FlyingHintController>& fields) {
    fields.Add("fallCurve", &FlyingHintController::fallCurve);
    fields.Action("OnButtonClicked", &FlyingHintController::OnButtonClicked);
}

void FlyingHintController::OnCreate() {
    initialPosition = Object().AnchoredPosition();
    Object().SetActive(false);
}

void FlyingHintController::StartMoving() {
    StopTweens();
    state = State::Falling;

    // Picks the side at random by mirroring the saved x: a start of 300 becomes 300 or -300.
    const float side = Random().Range(0, 2) == 0 ? -1.0f : 1.0f;
    Object().SetAnchoredPosition({initialPosition.x * side, initialPosition.y});
    RotateLocal(&Object(), {0, 0, SWING_DEGREES}, 2).Loops(FOREVER, Loop::Yoyo).Eased(Ease::InOutSine).Id(&Object());
    MoveY();
    DecideTarget();
}

void FlyingHintController::MoveY() {
    // Aims one unit below the limit, at -1001, so that the strict comparison in DecideTarget can
    // hold at the end of the fall.
    MoveLocalY(&Object(), DESTROY_POSITION_Y - 1, FALL_SECONDS)
        .Eased(fallCurve)
        .Id(FALL_TWEEN)
        .OnComplete(this, [this] { MoveComplete(); });
}

void FlyingHintController::DecideTarget() {
    const Vec2 position = Object().AnchoredPosition();
    if (position.y < DESTROY_POSITION_Y) {
        MoveComplete();
    }
    const auto distance = static_cast<float>(Random().Range(200, 600));
    // Heads across the centre: from x = 300 a distance of 450 gives a target of -450, a leg of 750
    // that takes 3 seconds at 250 a second.
    MoveX(position.x > 0 ? -distance : distance);
}

void FlyingHintController::MoveX(float target) {
    MoveLocalX(&Object(), target, SIDEWAYS_SPEED)
        .SpeedBased()
        .Eased(Ease::InOutSine)
        .Id(&Object())
        .OnComplete(this, [this] { DecideTarget(); });
}

void FlyingHintController::MoveComplete() {
    // Both the fall and the last leg of the zigzag can get here.
    if (state == State::Falling) {
        Hide();
        OnMoveComplete();
    }
}

void FlyingHintController::Hide() {
    if (state == State::Falling) {
        state = State::Shrinking;
        Scale(&Object(), 0.0f, 0.25f).Eased(Ease::InBack).Id(&Object()).OnComplete(this, [this] { HideComplete(); });
    }
}

void FlyingHintController::HideComplete() {
    StopTweens();
    Object().SetActive(false);
    // The next launch swings to plus 20 degrees, so starting at minus 20 makes the yoyo even about
    // upright.
    Object().SetLocalEulerAngles({0, 0, -SWING_DEGREES});
    state = State::Hidden;
}

void FlyingHintController::StopTweens() {
    // None is finished first: the end of one leg would start the next.
    KillTweens(FALL_TWEEN);
    KillTweens(&Object());
    Object().SetLocalScale(1);
}

void FlyingHintController::OnButtonClicked() {
    UIHandler::Instance()->QuestionHintPressed("flying_hint", {});
}

} // namespace LookCloser
