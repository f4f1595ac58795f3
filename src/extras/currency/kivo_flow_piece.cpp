/*
 * Moves one piece to its target, reports its value there and sends it back to the pool. Init must
 * come before the matching movement: DistortedMovement steers the piece frame by frame, while
 * TwoStepMovement leaves the path to a tween sequence, and both end in Land. Land reports before
 * it fades the piece out, and OnDespawn clears what the next use must not inherit.
 */
#include "extras/currency/kivo_flow_piece.h"

#include "engine/core/game_time.h"
#include "engine/core/random.h"
#include "engine/tween/motions.h"
#include "template/extensions/vector_extensions.h"

namespace KivoGames::KivoFlow {

using namespace engine;
using Vector3Extensions::xy;

namespace {

constexpr float LANDING_DISTANCE = 3;
constexpr float BRAKING_DISTANCE = 100;
/// Whatever the real frame time, so that a slow frame cannot carry a piece past its target.
constexpr float STEP_SECONDS = 1.0f / 60;
constexpr float SHORTEST_FADE = 0.1f;

} // namespace

void KivoFlowPiece::Init(Vec2 target, double value, const DistortedMovementSettings& settings) {
    moveTarget = target;
    kivoValue = value;
    distortedMovementSettings = settings;
}

void KivoFlowPiece::Init(Vec2 target, double value, const TwoStepMovementSettings& settings) {
    moveTarget = target;
    kivoValue = value;
    twoStepMovementSettings = settings;
}

void KivoFlowPiece::DistortedMovement() {
    isDrifting = true;
    Start(DistortedFlowRoutine());
}

void KivoFlowPiece::OnEnable() {
    // Hiding its canvas stopped the flight, and the piece would hang in the air for good.
    if (isDrifting) {
        // The routine starts over, delay included, but from the position the piece had reached.
        DistortedMovement();
    }
}

Routine KivoFlowPiece::DistortedFlowRoutine() {
    // A reference, so that the loop below sees the magnitude that DistortionDiminishRoutine lowers
    // meanwhile.
    const DistortedMovementSettings& flight = distortedMovementSettings;
    SceneObject& piece = Object();
    piece.SetLocalScale(0);
    co_await Seconds(flight.Delay);

    Scale(&piece, 1, 0.1f).Eased(Ease::InSine);
    Start(DistortionDiminishRoutine());
    while (true) {
        const Vec2 way = moveTarget - xy(piece.LocalPosition());
        if (glm::length(way) <= LANDING_DISTANCE) {
            break;
        }
        const Vec2 heading = Normalized(way) + Normalized(flight.DistortionDirection) * flight.DistortionMagnitude;
        // At speed 1000 a step is about 16.7 units while far away. Within 100 units it is a sixth
        // of the remaining way, so the pull alone never overshoots.
        const float speed = flight.Speed * Clamp01(glm::length(way) / BRAKING_DISTANCE);
        piece.SetLocalPosition(piece.LocalPosition() + Vec3(heading * speed * STEP_SECONDS, 0));
        co_await NextFrame();
    }
    Land();
}

Routine KivoFlowPiece::DistortionDiminishRoutine() {
    DistortedMovementSettings& flight = distortedMovementSettings;
    if (flight.DistortionFadeTime <= SHORTEST_FADE) {
        co_return;
    }
    // Taken from the current magnitude, so a flight resumed after hiding fades on from what was
    // left.
    const float full = flight.DistortionMagnitude;
    for (float timer = 0; timer < flight.DistortionFadeTime;) {
        flight.DistortionMagnitude = full * (1 - timer / flight.DistortionFadeTime);
        timer += Time().Delta();
        co_await NextFrame();
    }
    flight.DistortionMagnitude = 0;
}

// Only sets up the tweens and ends at once; they carry the piece from there and call Land.
Routine KivoFlowPiece::TwoStepFlowRoutine() {
    const TwoStepMovementSettings& flight = twoStepMovementSettings;
    SceneObject& piece = Object();
    const Vec2 spread =
        Normalized(flight.SpreadDirection) * Random().Range(flight.SpreadMinSpeed, flight.SpreadMaxSpeed);
    piece.SetLocalScale(0);
    Sequence(&piece)
        .Pause(flight.Delay)
        .Append(MoveLocal(&piece, Vec3(xy(piece.LocalPosition()) + spread, piece.Position().z), flight.SpreadTime)
                    .Eased(flight.SpreadEaseType))
        .Join(Scale(&piece, 1, flight.SpreadTime).Eased(flight.SpreadEaseType))
        .Append(MoveLocal(&piece, Vec3(moveTarget, 0), flight.MoveTime).Eased(flight.MoveEaseType))
        .OnComplete(this, [this] { Land(); });
    co_return;
}

void KivoFlowPiece::Land() {
    // Cleared before the report, so that a listener that hides and shows the object does not start
    // the flight again.
    isDrifting = false;
    // A copy, since a listener may empty the pool and with it this callback.
    if (const auto report = OnKivoReach) {
        report(kivoValue);
    }
    // The listener may have destroyed or despawned this piece.
    if (IsAlive() && Object().IsActive()) {
        FadeOut();
    }
}

void KivoFlowPiece::FadeOut() {
    Scale(&Object(), 0, 0.2f).Eased(Ease::OutSine).OnComplete(this, [this] { Pool().Despawn(&Object()); });
}

void KivoFlowPiece::OnDespawn() {
    KillTweensOf(&Object());
    Object().SetLocalScale(1);
    // Lets go of what the callback holds, such as the Burst shared with the other pieces.
    OnKivoReach = nullptr;
    isDrifting = false;
}

} // namespace KivoGames::KivoFlow
