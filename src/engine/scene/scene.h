#pragma once

#include "engine/scene/component.h"

namespace engine {

/// A tree of objects that is loaded and unloaded as one.
class Scene final : public Owner {
public:
    enum class State { Dormant, Loading, Loaded, Unloading };

    /// A scene begins dormant: nothing in it is active.
    Scene(std::string path, int buildIndex);
    ~Scene() override;

    /// As in the build list: "scenes/Game".
    const std::string& Path() const { return path; }
    std::string_view Name() const;
    static std::string_view NameOf(std::string_view scenePath);
    bool IsCalled(std::string_view nameOrPath) const { return nameOrPath == path || nameOrPath == Name(); }
    /// Negative for a scene that is not in the build list.
    int BuildIndex() const { return buildIndex; }
    bool IsLoaded() const { return state == State::Loaded; }
    bool IsDormant() const { return state == State::Dormant; }

    /// The unnamed object whose children are the scene's top objects.
    SceneObject& Top() const { return *top; }

private:
    friend class SceneManager;

    void Awaken();
    void DestroyObjects();

    std::string path;
    int buildIndex;
    State state = State::Dormant;
    std::unique_ptr<SceneObject> top;
};

/// A scene's path in data, checked against the build list. Null gives an empty path.
struct SceneReference {
    std::string path;
};

template <>
struct Codec<SceneReference> {
    static void Read(SceneReference& scene, const Reader& reader);
    static void Write(const SceneReference& scene, Writer writer) { writer.String(scene.path); }
};

} // namespace engine
