/*
 * Plays one flight of a pooled particle as a single sequence of joined motions. Starting a flight
 * clears what the last one left, draws new sizes and durations, and hands the object back to the
 * pool when the sequence completes. The same reset runs on spawn, so a particle is invisible until
 * it grows.
 */
#include "gameplay/effects/flowing_object.h"

#include "engine/core/random.h"
#include "engine/tween/motions.h"

namespace LookCloser {

using namespace engine;

void FlowingObject::Describe(Fields<FlowingObject>& fields) {
    fields.Add("endSize", &FlowingObject::endSize);
    fields.Add("sizeStartDuration", &FlowingObject::sizeStartDuration);
    fields.Add("sizeEndDuration", &FlowingObject::sizeEndDuration);
    fields.Add("travelDuration", &FlowingObject::travelDuration);
    fields.Add("bowDistance", &FlowingObject::bowDistance);
}

float FlowingObject::StartAnim(Vec3 startPos, Vec3 endPos) {
    ResetState();
    const Ref<SceneObject> particle = &Object();
    particle->SetPosition(startPos);

    const auto draw = [](Vec2 range) { return Random().Range(range.x, range.y); };
    const float size = draw(endSize);
    const float growTime = draw(sizeStartDuration);
    const float shrinkTime = draw(sizeEndDuration);
    const float travelTime = draw(travelDuration);
    const float bow = draw(bowDistance);

    const Vec3 way = endPos - startPos;
    // Half way, pushed sideways by the bow. From (0, 0) to (0, 4) with a bow of 1, the turned
    // direction is (-1, 0), so x runs 0, -1, 0. Only this point's x is used; y goes straight to
    // the end.
    const Vec3 bowPoint = (startPos + endPos) / 2.0f + Normalized(Vec3(-way.y, way.x, way.z)) * bow;

    // The shrinking waits so that it ends with the flight: 1 s of travel and 0.3 s of shrinking
    // leave a pause of 0.7 s. The travel must therefore last at least as long as the shrinking.
    animationSequence = Sequence(this)
                            .Append(Scale(particle, size, growTime))
                            .Join(Sequence(this).Pause(travelTime - shrinkTime).Append(Scale(particle, 0, shrinkTime)))
                            .Join(Sequence(this)
                                      .Append(MoveX(particle, bowPoint.x, travelTime / 2))
                                      .Append(MoveX(particle, endPos.x, travelTime / 2)))
                            .Join(MoveY(particle, endPos.y, travelTime));
    animationSequence.OnComplete(this, [particle] { Pool().Despawn(particle); });
    return travelTime;
}

void FlowingObject::ResetState() {
    animationSequence.Kill();
    Object().SetLocalScale(0);
}

} // namespace LookCloser
