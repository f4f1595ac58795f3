#pragma once

#include "engine/scene/scene_object.h"

// Where things are on the screen, in the engine's pixels from the bottom left.
namespace drive {

/// For UI, the centre of its rectangle; in the world, that of its collider or of what it draws, or else its position.
engine::Vec2 CentreOnScreen(const engine::SceneObject& object);

/// A finger can only come down on the glass, edges included.
bool IsOnScreen(engine::Vec2 point);

/// Whether a touch at its centre would go to this UI object, with nothing in the way.
bool IsWithinReach(const engine::SceneObject& object);

/// The active object of that name; of several, one within reach if there is any. Empty when there is none.
engine::Ref<engine::SceneObject> FindToTap(std::string_view name);

/// Between the engine's points and those of scripts and screenshots, which count from the top. It is its own inverse.
engine::Vec2 FlipVertically(engine::Vec2 point);

} // namespace drive
