#include "drive/state.h"

#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tween.h"

#include <nlohmann/json.hpp>

namespace drive {
namespace {

using namespace engine;

void AddEngineState(Json& state) {
    state["scenes"] = Json::array();
    for (const Ref<Scene>& scene : Scenes().OpenScenes()) {
        state["scenes"].push_back(scene->Name());
    }
    state["objects"] = Scenes().ObjectCount();
    state["tweens"] = ActiveTweenCount();
    state["errors"] = Log().FaultCount();
}

} // namespace

Json State() {
    Json state;
    AddEngineState(state);
    return state;
}

} // namespace drive
