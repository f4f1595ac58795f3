#include "engine/engine_types.h"

#include "engine/engine_settings.h"
#include "engine/inject/scene_context.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<EngineSettings, SceneContext>();
}

} // namespace engine
