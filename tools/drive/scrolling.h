#pragma once

#include "drive/player.h"
#include "engine/scene/scene_object.h"

namespace drive {

/// Drags the scroll view that holds an object until the object's centre shows, and waits for it to come to rest.
/// Does nothing when it shows already, or lies in no scroll view.
void ScrollIntoView(Player& player, engine::Ref<engine::SceneObject> object);

} // namespace drive
