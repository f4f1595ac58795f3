/*
 * Opens and closes scenes, directly or through a queue that AdvanceOperations works off. A load
 * builds the new scene while it is dormant, closes the others if asked to, and only then awakens
 * it. An unload takes the scene off the open list, buries it and destroys its objects. Searches
 * and counts go through the open scenes in load order and then the persistent one, leaving out the
 * backstage.
 */
#include "engine/scene/scene_manager.h"

#include "engine/application.h"
#include "engine/engine_settings.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/object_builder.h"

namespace engine {

SceneManager::SceneManager() {
    // The backstage is left dormant, which is what keeps its objects inactive.
    persistent.Awaken();
}

const std::vector<std::string>& SceneManager::BuildList() const {
    return App().Settings().scenes;
}

int SceneManager::BuildIndexOf(std::string_view nameOrPath) const {
    const std::vector<std::string>& paths = BuildList();
    // The first match in list order wins, so of two scenes with the same last word the later one
    // can be reached only by its full path.
    const auto match = std::ranges::find_if(
        paths, [&](const std::string& path) { return path == nameOrPath || Scene::NameOf(path) == nameOrPath; });
    return match == paths.end() ? -1 : static_cast<int>(match - paths.begin());
}

Ref<Scene> SceneManager::Load(std::string_view nameOrPath, LoadMode mode) {
    const int index = BuildIndexOf(nameOrPath);
    if (index < 0) {
        throw DataError(fmt::format("The build list has no scene \"{}\".", nameOrPath));
    }
    const auto scene = std::make_shared<Scene>(BuildList()[index], index);
    ObjectBuilder builder;
    builder.AddScene(scene->Path(), scene->Top());
    // Everything that can throw DataError for bad scene data is done by here, before any open
    // scene is touched.
    builder.ReadFields();

    // Closes the newest first and looks at the list afresh each time, since hooks run by Unload
    // may change it.
    while (mode == LoadMode::Single && !open.empty()) {
        Unload(open.back().get());
    }
    // Listed before it awakens, so hooks that run during activation already find it open and as
    // the newest.
    open.push_back(scene);
    scene->Awaken();
    Contain(nullptr, [&] { OnSceneLoaded(*scene); });
    return scene.get();
}

SceneOperation SceneManager::LoadAsync(std::string nameOrPath, LoadMode mode) {
    return Enqueue([this, name = std::move(nameOrPath), mode] { Load(name, mode); });
}

SceneOperation SceneManager::UnloadAsync(std::string_view nameOrPath) {
    // The name is resolved now, not when the operation runs. A scene whose own LoadAsync is still
    // waiting is therefore refused, and one that has closed by the time its turn comes is passed
    // over by Unload.
    if (const Ref<Scene> scene = FindOpen(nameOrPath)) {
        return Enqueue([this, scene] { Unload(scene); });
    }
    SceneOperation refused;
    *refused.state = {1, fmt::format("The scene \"{}\" is not open.", nameOrPath)};
    return refused;
}

void SceneManager::Unload(Ref<Scene> scene) {
    const auto place = std::ranges::find(open, scene.Get(), &std::shared_ptr<Scene>::get);
    if (place == open.end()) {
        return;
    }
    // Off the list before its objects go, so their hooks no longer find it open and a nested
    // Unload of it does nothing. Burying it keeps the scene in memory until FinishDestruction, as
    // the call may come from one of its own components.
    const std::shared_ptr<Scene> closing = std::move(*place);
    open.erase(place);
    PerRun<Lifecycle>().Bury(closing);
    closing->DestroyObjects();
    Contain(nullptr, [&] { OnSceneUnloaded(*closing); });
}

std::vector<Ref<Scene>> SceneManager::OpenScenes() const {
    std::vector<Ref<Scene>> scenes;
    scenes.reserve(open.size());
    for (const auto& scene : open) {
        scenes.emplace_back(scene.get());
    }
    return scenes;
}

Ref<Scene> SceneManager::FindOpen(std::string_view nameOrPath) const {
    const auto match = std::ranges::find_if(open, [&](const auto& scene) { return scene->IsCalled(nameOrPath); });
    return match == open.end() ? nullptr : match->get();
}

Ref<SceneObject> SceneManager::FindNamed(std::string_view name) const {
    return FindObject([&](SceneObject& object) { return object.name == name; });
}

Ref<SceneObject> SceneManager::FindTagged(std::string_view tag) const {
    return FindObject([&](SceneObject& object) { return object.tag == tag; });
}

Ref<SceneObject> SceneManager::FindObject(FunctionRef<bool(SceneObject&)> matches) const {
    const auto searchIn = [&](const Scene& scene) {
        return scene.Top().FindObject(Search::ActiveOnly, [&](SceneObject& object) {
            // The top object is only the scene's unnamed root and is never offered to the caller.
            // A test that returns false throughout visits every active object, which
            // FindComponents relies on.
            return &object != &scene.Top() && object.IsActive() && matches(object);
        });
    };
    for (const auto& scene : open) {
        if (SceneObject* const found = searchIn(*scene)) {
            return found;
        }
    }
    return searchIn(persistent);
}

std::size_t SceneManager::ObjectCount() const {
    std::size_t count = 0;
    const auto countIn = [&](const Scene& scene) {
        scene.Top().ForEachObject(Search::IncludeInactive,
                                  [&](SceneObject& object) { count += &object != &scene.Top(); });
    };
    for (const auto& scene : open) {
        countIn(*scene);
    }
    countIn(persistent);
    return count;
}

Scene& SceneManager::Newest() {
    return open.empty() ? persistent : *open.back();
}

/// An operation takes two frames, so that whoever shows progress gets to draw before the work stalls a frame.
void SceneManager::AdvanceOperations() {
    if (pending.empty()) {
        return;
    }
    // The first call for an operation only moves it from 0 to 0.9; the next call finds 0.9 and
    // does the work.
    if (float& progress = pending.front().operation.state->progress; progress == 0) {
        progress = 0.9f;
        return;
    }
    // Taken off the queue before it runs, because the work may queue further operations or clear
    // the queue.
    const Pending next = std::move(pending.front());
    pending.pop_front();
    if (!Contain(nullptr, next.run)) {
        next.operation.state->error = Log().LastFault();
    }
    // Set last, so that whoever sees the operation done also sees its error.
    next.operation.state->progress = 1;
}

void SceneManager::UnloadEverything() {
    while (!open.empty()) {
        Unload(open.back().get());
    }
    persistent.DestroyObjects();
    backstage.DestroyObjects();
    // Cleared at the end to drop also what hooks queued during the unloading. Dropped operations
    // never become done.
    pending.clear();
}

SceneOperation SceneManager::Enqueue(Callback run) {
    // The returned operation shares its state with the queued one, which is how the caller sees
    // progress and error.
    return pending.emplace_back(SceneOperation(), std::move(run)).operation;
}

SceneManager& Scenes() {
    return PerRun<SceneManager>();
}

} // namespace engine
