#pragma once

#include "engine/render/camera.h"
#include "extras/currency/kivo_flow_piece.h"

#include <variant>

namespace KivoGames::KivoFlow {

/// Flies a value across the screen as a burst of pieces, and reports each one's share as it lands.
/// Its root object is a canvas of the UI camera: the pieces fly on it, and points are measured from its centre.
class KivoFlowHandler final : public engine::Component {
public:
    /// A point, or wherever an object is seen.
    using Place = std::variant<engine::Vec2, engine::Ref<engine::SceneObject>>;

    void SetKivoPiece(engine::Ref<KivoFlowPiece> piece) { kivoFlowPiece = piece; }

    // `onComplete` runs just before the last landing is reported; never, unless there are pieces and all land.

    /// One piece for each `kivoPerPoint` of the value: at least one, but at most `maxKivo`.
    void SpawnKivoFlow(double totalValue, double kivoPerPoint, unsigned maxKivo, const Place& pos, const Place& target,
                       engine::Callback onComplete = {});
    void SpawnKivoFlow(double totalValue, unsigned kivoAmount, const Place& pos, const Place& target,
                       engine::Callback onComplete = {});
    void SpawnKivoFlowDistorted(double totalValue, double kivoPerPoint, unsigned maxKivo, engine::Vec2 pos,
                                engine::Vec2 target, engine::Callback onComplete = {});
    /// The shares are whole numbers, the larger ones first, that add up to the total without its fraction.
    void SpawnKivoFlowDistorted(double totalValue, unsigned amount, engine::Vec2 pos, engine::Vec2 target,
                                engine::Callback onComplete = {});

    /// The shares that are still to be reported.
    double ValueInFlight() const { return valueInFlight; }

    static double VariableKivoAmount(double totalValue, double kivoPerPoint);
    engine::Vec2 TransformToScreenPosition(const engine::Transform& transform) const;
    /// `rate` is a fraction of the screen, from its centre.
    engine::Vec2 RateToPosition(engine::Vec2 rate) const { return rootRect->Size() * rate; }

    engine::Event<double> OnKivoReach;

private:
    class Burst;

    void OnCreate() override;
    engine::Vec2 PointOf(const Place& place) const;

    engine::Ref<engine::SceneObject> rootRect;
    engine::Ref<KivoFlowPiece> kivoFlowPiece;
    engine::Ref<engine::Camera> referenceCamera;
    double valueInFlight = 0;

    // The same for every burst.

    /// The pieces of a burst set off evenly over this many seconds.
    float time = 0.5f;
    /// Seconds in which a piece's drift fades away.
    float distortionFadeTime = 0.5f;
    /// UI units in 60 frames, while far from the target.
    float speed = 1000;
    /// The drift, against the pull of the target.
    float distortionMagnitude = 0.5f;
};

} // namespace KivoGames::KivoFlow
