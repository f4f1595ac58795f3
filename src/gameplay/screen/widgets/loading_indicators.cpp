/*
 * Animates two loading signs on each update: a label driven by the clock and an object turned by a
 * fixed step.
 */
#include "gameplay/screen/widgets/loading_indicators.h"

#include "engine/core/game_time.h"
#include "engine/ui/label.h"

#include <cmath>

namespace LookCloser {

using namespace engine;

void LoadingText::Describe(Fields<LoadingText>& fields) {
    fields.Add("animationInterval", &LoadingText::animationInterval);
}

void LoadingText::OnUpdate() {
    // Unscaled time keeps the dots counting while game time is slowed or stopped. With an interval
    // of 0.3 a cycle lasts 0.9: at 1.3 the remainder is 0.4, which gives two dots.
    const double time = std::fmod(Time().UnscaledNow(), 3 * animationInterval);
    Get<Label>()->text = time < animationInterval ? "." : time < 2 * animationInterval ? ".." : "...";
}

void LoadingRotator::Describe(Fields<LoadingRotator>& fields) {
    fields.Add("rotateSpeed", &LoadingRotator::rotateSpeed);
}

void LoadingRotator::OnUpdate() {
    Object().SetLocalEulerAngles(Object().LocalEulerAngles() - Vec3(0, 0, rotateSpeed));
}

} // namespace LookCloser
