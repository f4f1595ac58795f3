/*
 * Enters the engine's own component and asset classes in a registry, under the names by which data
 * finds them, and leaves render and UI classes to their own functions. Two different components,
 * or assets, of one name make this throw.
 */
#include "engine/engine_types.h"

#include "engine/animation/animator.h"
#include "engine/animation/particle_effect.h"
#include "engine/assets/resource_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/engine_settings.h"
#include "engine/inject/scene_context.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/render_types.h"
#include "engine/ui/ui_types.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<EngineSettings, SceneContext, ResourceCatalog>();
    types.Add<AnimationClip, Animator, ParticleEffect>();
    types.Add<AudioClip, AudioSource, MixerGroup>();
    types.Add<Body, BoxCollider, CircleCollider, PolygonCollider>();
    RegisterRenderTypes(types);
    RegisterUiTypes(types);
}

} // namespace engine
