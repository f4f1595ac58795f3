/*
 * Splits a value into whole shares, gives each to a pooled piece and keeps count of what has not
 * landed. The SpawnKivoFlow calls turn places into points, and every path ends in the last
 * SpawnKivoFlowDistorted, which launches the pieces. The pieces of a burst share one Burst through
 * their landing callbacks, and it lives until the last of these is dropped. OnCreate must have run
 * first, since it finds the root and the camera.
 */
#include "extras/currency/kivo_flow_handler.h"

#include "engine/core/device.h"
#include "engine/core/random.h"
#include "template/extensions/vector_extensions.h"
#include "template/services/camera_service.h"

#include <cmath>

namespace KivoGames::KivoFlow {

using namespace engine;

/// What the pieces of one burst share. It ends with the last of them, whether that lands or is taken away.
class KivoFlowHandler::Burst {
public:
    Burst(Ref<KivoFlowHandler> sender, unsigned pieces, Callback completion)
        : handler(sender), piecesLeft(pieces), onComplete(std::move(completion)) {}
    Burst(const Burst&) = delete;
    // The shares of pieces taken away before landing leave the handler's total here, without being
    // reported.
    ~Burst() { AddInFlight(-valueLeft); }

    void AddInFlight(double value) {
        valueLeft += value;
        if (handler) {
            handler->valueInFlight += value;
        }
    }

    void Land(double value) {
        if (--piecesLeft == 0 && onComplete) {
            onComplete();
        }
        // Deducted before the report, so that a listener that reads ValueInFlight no longer finds
        // this share in it.
        AddInFlight(-value);
        if (handler) {
            handler->OnKivoReach(value);
        }
    }

private:
    Ref<KivoFlowHandler> handler;
    unsigned piecesLeft;
    double valueLeft = 0;
    Callback onComplete;
};

void KivoFlowHandler::OnCreate() {
    referenceCamera = Kivo::GetService<CameraSystem::CameraService>()->UICamera();
    rootRect = &Object().Root();
}

void KivoFlowHandler::SpawnKivoFlow(double totalValue, double kivoPerPoint, unsigned maxKivo, const Place& pos,
                                    const Place& target, Callback onComplete) {
    SpawnKivoFlowDistorted(totalValue, kivoPerPoint, maxKivo, PointOf(pos), PointOf(target), std::move(onComplete));
}

void KivoFlowHandler::SpawnKivoFlow(double totalValue, unsigned kivoAmount, const Place& pos, const Place& target,
                                    Callback onComplete) {
    SpawnKivoFlowDistorted(totalValue, kivoAmount, PointOf(pos), PointOf(target), std::move(onComplete));
}

void KivoFlowHandler::SpawnKivoFlowDistorted(double totalValue, double kivoPerPoint, unsigned maxKivo, Vec2 pos,
                                             Vec2 target, Callback onComplete) {
    // Limited while still a double, since converting an oversized quotient to unsigned would be
    // undefined.
    const double amount = std::min<double>(maxKivo, VariableKivoAmount(totalValue, kivoPerPoint));
    SpawnKivoFlowDistorted(totalValue, static_cast<unsigned>(amount), pos, target, std::move(onComplete));
}

void KivoFlowHandler::SpawnKivoFlowDistorted(double totalValue, unsigned amount, Vec2 pos, Vec2 target,
                                             Callback onComplete) {
    const auto burst = std::make_shared<Burst>(this, amount, std::move(onComplete));
    const double whole = std::trunc(std::abs(totalValue));
    for (unsigned i = 0, launched = 0; i < amount; ++i) {
        const Ref<KivoFlowPiece> piece = kivoFlowPiece ? Pool().Spawn(kivoFlowPiece, rootRect) : nullptr;
        if (!piece) {
            continue;
        }
        piece->Object().SetLocalPosition(Vec3(pos, 0));
        piece->Object().SetLocalEulerAngles(Vec3(0));

        // For 107 over 10 pieces, each gets 10 and the first 7 get one more: 7 * 11 + 3 * 10 =
        // 107. The sign is put back last, so a loss splits the same way.
        const double share =
            std::copysign(std::trunc(whole / amount) + (i < std::fmod(whole, amount) ? 1 : 0), totalValue);
        // The delay counts only pieces that did spawn, so a failed one leaves no gap. With 10
        // pieces over 0.5 seconds they start 0.05 seconds apart.
        piece->Init(target, share,
                    {.DistortionDirection = Random().InsideUnitCircle(),
                     .DistortionMagnitude = distortionMagnitude,
                     .DistortionFadeTime = distortionFadeTime,
                     .Speed = speed,
                     .Delay = time * launched++ / amount});
        burst->AddInFlight(share);
        piece->OnKivoReach = std::bind_front(&Burst::Land, burst);
        piece->DistortedMovement();
    }
}

double KivoFlowHandler::VariableKivoAmount(double totalValue, double kivoPerPoint) {
    // The caller cuts off the fraction, so 1.1 means one piece. A total of 5 at 10 per piece gives
    // 0.5 and is raised to that, as is a negative total.
    return std::max(1.1, totalValue / kivoPerPoint);
}

Vec2 KivoFlowHandler::TransformToScreenPosition(const Transform& transform) const {
    // Pixel 1440 on a screen 1920 wide is 0.75, or 0.25 from the centre. On a root 1000 wide that
    // is x = 250.
    const Vec2 onScreen = Vector3Extensions::xy(referenceCamera->WorldToScreen(transform.Position()));
    return RateToPosition(onScreen / Vec2(Device().screenSize) - 0.5f);
}

Vec2 KivoFlowHandler::PointOf(const Place& place) const {
    const Vec2* point = std::get_if<Vec2>(&place);
    // An object's position is taken once, at launch, so the pieces do not follow it if it moves.
    return point ? *point : TransformToScreenPosition(*std::get<Ref<SceneObject>>(place));
}

} // namespace KivoGames::KivoFlow
