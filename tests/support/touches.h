#pragma once

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"

// A player's hand, for tests. The gestures run frames, and return after the one in which the finger lifts.

namespace support {

/// The middle of an object's rectangle, as its canvas or else the main camera shows it.
engine::Vec2 ScreenPointOf(engine::Ref<engine::SceneObject> object);

/// Runs no frame.
void SendTouch(engine::TouchPhase phase, engine::Vec2 point, int finger = 0);

void Tap(engine::Vec2 point);
/// Whatever lies in front of the object gets the tap instead.
void Tap(engine::Ref<engine::SceneObject> object);
void Drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.3);
/// Two fingers that start 100 pixels apart.
void Pinch(engine::Vec2 center, float factor, double seconds = 0.3);

} // namespace support
