#pragma once

#include "engine/scene/scene.h"

#include <deque>

namespace engine {

enum class LoadMode { Single, Additive };

/// A load or unload in the background. `co_await` on it ends when it is done, failed or not.
class SceneOperation {
public:
    bool IsDone() const { return state->progress >= 1; }
    float Progress() const { return state->progress; }
    /// Why it failed, or empty.
    const std::string& Error() const { return state->error; }

    bool operator==(const SceneOperation&) const = default;
    auto operator co_await() const {
        return Until([this] { return IsDone(); });
    }

private:
    friend class SceneManager;

    struct State {
        float progress = 0;
        std::string error;
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

/// The open scenes. A scene is named by its path or by the last word of it.
class SceneManager {
public:
    SceneManager();

    const std::vector<std::string>& BuildList() const;
    /// Negative when the build list has no such scene.
    int BuildIndexOf(std::string_view nameOrPath) const;

    /// Loads it within the call. Throws DataError, and has then changed nothing.
    Ref<Scene> Load(std::string_view nameOrPath, LoadMode mode);
    /// Background operations run one after another, in the order asked. A failed load is reported as a fault.
    SceneOperation LoadAsync(std::string nameOrPath, LoadMode mode);
    /// Done at once, with an error, when no such scene is open.
    SceneOperation UnloadAsync(std::string_view nameOrPath);
    void Unload(Ref<Scene> scene);

    /// In the order loaded.
    std::vector<Ref<Scene>> OpenScenes() const;
    Ref<Scene> FindOpen(std::string_view nameOrPath) const;
    bool IsBusy() const { return !pending.empty(); }

    // These search the active objects of all open scenes, then those kept across scenes.

    template <class T>
    Ref<T> FindComponent() const {
        Ref<T> found;
        FindObject([&](SceneObject& object) { return static_cast<bool>(found = object.Get<T>()); });
        return found;
    }
    template <class T>
    std::vector<Ref<T>> FindComponents() const {
        std::vector<Ref<T>> found;
        FindObject([&](SceneObject& object) {
            const auto here = object.GetAll<T>();
            found.insert(found.end(), here.begin(), here.end());
            return false;
        });
        return found;
    }
    Ref<SceneObject> FindNamed(std::string_view name) const;
    Ref<SceneObject> FindTagged(std::string_view tag) const;
    Ref<SceneObject> FindObject(FunctionRef<bool(SceneObject&)> matches) const;

    /// Objects in the open scenes and kept across them, active or not.
    std::size_t ObjectCount() const;

    /// After the scene's components were created, before any has started.
    Event<Scene&> OnSceneLoaded;
    /// After its objects were destroyed.
    Event<Scene&> OnSceneUnloaded;

    /// Where an object without a parent goes.
    Scene& Newest();
    /// Where objects that survive scene loads stand.
    Scene& Persistent() { return persistent; }
    /// Where templates are stored and objects are put together. Nothing in it is ever active.
    Scene& Backstage() { return backstage; }

    void AdvanceOperations();
    void UnloadEverything();

private:
    struct Pending {
        SceneOperation operation;
        Callback run;
    };

    SceneOperation Enqueue(Callback run);

    std::vector<std::shared_ptr<Scene>> open;
    Scene persistent{"(persistent)", -1};
    Scene backstage{"(backstage)", -1};
    std::deque<Pending> pending;
};

SceneManager& Scenes();

} // namespace engine
