#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/texture.h"
#include "engine/scene/event_list.h"

// Events with one argument that scene data can bind.

namespace KivoGames {

using BoolEvent = engine::EventList<bool>;
using IntEvent = engine::EventList<int>;
using FloatEvent = engine::EventList<float>;
using StringEvent = engine::EventList<std::string>;
using Vector2Event = engine::EventList<engine::Vec2>;
using Vector3Event = engine::EventList<engine::Vec3>;
using RotationEvent = engine::EventList<engine::Quat>;
using ColorEvent = engine::EventList<engine::Color>;
using TextureEvent = engine::EventList<engine::AssetRef<engine::Texture>>;
using SceneObjectEvent = engine::EventList<engine::Ref<engine::SceneObject>>;
/// An object is its own transform.
using TransformEvent = SceneObjectEvent;
using SoundClipEvent = engine::EventList<engine::AssetRef<engine::AudioClip>>;

} // namespace KivoGames
