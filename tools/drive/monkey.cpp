/*
 * Picks one random action by weight and plays it through the player. Places come either from the
 * whole screen or from the centres of UI objects that a touch would reach at that moment, so the
 * same seed repeats a run only if the game shows the same things.
 */
#include "drive/monkey.h"

#include "drive/sight.h"
#include "engine/core/device.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/pointer.h"

#include <cmath>

namespace drive {

using namespace engine;

// No call takes two draws as arguments: compilers differ in the order in which they would make them.
void Monkey::Act() {
    const Vec2 point = AnyPoint();
    // Each limit less the one before is a weight: 35 blind taps, 20 taps on a control, 17 drags, 3
    // long presses, 10 pinches, 12 waits and 3 spells in the background.
    const int percent = random.Range(0, 100);
    if (percent < 35) {
        player.Tap(point);
    } else if (percent < 55) {
        player.Tap(AnyControl());
    } else if (percent < 72) {
        const Vec2 end = AnyPoint();
        player.Drag(point, end, random.Range(0.02f, 0.5f));
    } else if (percent < 75) {
        player.Drag(point, point, random.Range(0.3f, 1.0f));
    } else if (percent < 85) {
        // Drawing the exponent makes shrinking as likely as growing: the factor runs from about
        // 0.35 to 2.83, with 1 in the middle.
        player.Pinch(point, std::exp2(random.Range(-1.5f, 1.5f)));
    } else if (percent < 97) {
        player.Wait(random.Range(0.0f, 2.0f));
    } else {
        player.SetInBackground(true);
        player.Wait(random.Range(0.0f, 60.0f));
        player.SetInBackground(false);
    }
}

Vec2 Monkey::AnyPoint() {
    // Braces fix the order of the two draws, x before y; parentheses would leave it to the
    // compiler.
    return Vec2{random.Value(), random.Value()} * Vec2(Device().screenSize);
}

Vec2 Monkey::AnyControl() {
    std::vector<Vec2> centres;
    Scenes().FindObject([&](const SceneObject& object) {
        if (object.Get<IPointerHandler>() && IsWithinReach(object)) {
            centres.push_back(CentreOnScreen(object));
        }
        // Accepting no object keeps the search going, so that it gathers every match instead of
        // stopping at the first.
        return false;
    });
    return centres.empty() ? AnyPoint() : centres[random.Range(0, static_cast<int>(centres.size()))];
}

} // namespace drive
