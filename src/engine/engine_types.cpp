#include "engine/engine_types.h"

#include "engine/engine_settings.h"
#include "engine/inject/scene_context.h"
#include "engine/render/render_types.h"
#include "engine/ui/ui_types.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<EngineSettings, SceneContext>();
    RegisterRenderTypes(types);
    RegisterUiTypes(types);
}

} // namespace engine
