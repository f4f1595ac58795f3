/*
 * Plays finger gestures into the engine's input, ticking the application once for each phase or
 * movement, so that a gesture is over when the call returns.
 */
#include "support/touches.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "support/test_run.h"

#include <cmath>

namespace support {

using namespace engine;

namespace {

struct Stroke {
    Vec2 from;
    Vec2 to;
};

// All strokes move together, one finger each. With 0 seconds there are two frames, Began and
// Ended; with 0.5 there are 30 moves between them. The last move already reaches the end point.
void Perform(std::initializer_list<Stroke> strokes, double seconds) {
    const auto frame = [&](TouchPhase phase, float progress) {
        int finger = 0;
        for (const Stroke& stroke : strokes) {
            SendTouch(phase, stroke.from + (stroke.to - stroke.from) * progress, finger++);
        }
        App().Tick(FRAME);
    };
    frame(TouchPhase::Began, 0);
    for (long done = 1, frames = std::lround(seconds / FRAME); done <= frames; ++done) {
        frame(TouchPhase::Moved, static_cast<float>(done) / static_cast<float>(frames));
    }
    frame(TouchPhase::Ended, 1);
}

} // namespace

Vec2 ScreenPointOf(Ref<SceneObject> object) {
    // Brings the layout up to date first, or the point could be that of an older one.
    LayOutUi();
    const Vec3 middle = object->PointToWorld({object->LocalRect().Center(), 0});
    const Ref<Canvas> canvas = object->GetInParents<Canvas>();
    return canvas ? canvas->WorldToScreen(middle) : Vec2(Camera::Main()->WorldToScreen(middle));
}

void SendTouch(TouchPhase phase, Vec2 point, int finger) {
    Input().SendTouch({finger, phase, point});
}

void Tap(Vec2 point) {
    Perform({{point, point}}, 0);
}

void Tap(Ref<SceneObject> object) {
    Tap(ScreenPointOf(object));
}

void Drag(Vec2 from, Vec2 to, double seconds) {
    Perform({{from, to}}, seconds);
}

void Pinch(Vec2 center, float factor, double seconds) {
    // Each finger starts 50 from the center: a factor of 2 takes it to 100, 0.5 to 25.
    const Vec2 reach(50, 0);
    Perform({{center - reach, center - reach * factor}, {center + reach, center + reach * factor}}, seconds);
}

} // namespace support
