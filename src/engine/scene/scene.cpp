/*
 * Moves a scene from dormant through loading to loaded and at last to unloading, with activation
 * and destruction passed down from its top object.
 */
#include "engine/scene/scene.h"

#include "engine/scene/scene_manager.h"

namespace engine {

Scene::Scene(std::string scenePath, int index) : path(std::move(scenePath)), buildIndex(index), top(new SceneObject) {
    top->sceneHeld = this;
}

Scene::~Scene() = default;

std::string_view Scene::Name() const {
    return NameOf(path);
}

std::string_view Scene::NameOf(std::string_view scenePath) {
    return scenePath.substr(scenePath.rfind('/') + 1);
}

void Scene::Awaken() {
    state = State::Loading;
    top->RefreshActive();
    // Activation runs component hooks, which may unload this very scene; its state is then
    // Unloading and must not go back to Loaded.
    if (state == State::Loading) {
        state = State::Loaded;
    }
}

void Scene::DestroyObjects() {
    state = State::Unloading;
    top->DestroyNow();
    Expire();
}

void Codec<SceneReference>::Read(SceneReference& scene, const Reader& reader) {
    scene.path.clear();
    if (reader.IsNull()) {
        return;
    }
    const int index = Scenes().BuildIndexOf(reader.String());
    if (index < 0) {
        reader.Fail("the build list has no scene " + reader.String());
    }
    // Keeps the full path even if the data has the short name: "Game" is stored as "scenes/Game".
    scene.path = Scenes().BuildList()[index];
}

} // namespace engine
