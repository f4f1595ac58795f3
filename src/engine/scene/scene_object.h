#pragma once

#include "engine/core/function_ref.h"
#include "engine/core/ref.h"
#include "engine/data/type_registry.h"
#include "engine/scene/transform.h"

namespace engine {

class Component;
class Scene;

enum class Search { ActiveOnly, IncludeInactive };
enum class Keep { LocalPlacement, WorldPlacement };

/// A node of a scene: a name, a placement, components and children. Its parent owns it; others hold a Ref.
/// Once destroyed it stays in memory until the frame ends, so a method may destroy its own object and go on.
class SceneObject final : public Owner, public Transform {
public:
    /// A new empty object; without a parent, at the top of the newest open scene.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});
    ~SceneObject() override;

    /// The names from the top of the scene down, joined by "/".
    std::string Path() const;
    std::string Whereabouts() const override { return Path(); }
    Scene& GetScene() const;
    /// It is stored data that stands in no scene and is never active: something to give to Instantiate.
    bool IsTemplate() const;

    /// Empty at the top of a scene.
    Ref<SceneObject> Parent() const;
    /// The top object above this one, or this one.
    SceneObject& Root();
    /// An empty parent means the top of its present scene.
    void SetParent(Ref<SceneObject> newParent, Keep keep = Keep::LocalPlacement);
    /// How many times in this run an object has been put under another parent.
    static std::uint64_t ParentChanges();
    std::size_t ChildCount() const { return children.size(); }
    SceneObject& Child(std::size_t index) const { return *children.at(index); }
    std::vector<Ref<SceneObject>> Children() const;
    /// The first object below this one with that name, depth first, active or not.
    Ref<SceneObject> Find(std::string_view descendantName) const;
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    /// Moves it to the top of a scene that is never unloaded.
    void KeepAcrossScenes();

    bool IsActiveSelf() const { return isActiveSelf; }
    /// It and everything above it is switched on.
    bool IsActive() const { return isActive; }
    void SetActive(bool active);
    /// It, or an object above it, holds a canvas.
    bool IsInCanvas() const { return holdsCanvas || (parent && parent->IsInCanvas()); }

    /// At the end of the frame.
    void Destroy();
    void DestroyNow();

    /// `prepare` sets the new component's fields before its OnCreate.
    template <class T>
    Ref<T> AddComponent(FunctionRef<void(T&)> prepare = [](T&) {}) {
        const auto prepareAsT = [&](Component& added) { prepare(static_cast<T&>(added)); };
        return static_cast<T*>(AddComponent(CLASS_INFO<Component, T>, prepareAsT).Get());
    }
    Ref<Component> AddComponent(const ClassInfo<Component>& info, FunctionRef<void(Component&)> prepare);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // `T` is a component class or an interface. The searches begin with this object and go depth first.

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            if (T* match = Match<T>(*component)) {
                return match;
            }
        }
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }
    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
        Ref<T> found;
        FindObject(search, [&](SceneObject& object) { return static_cast<bool>(found = object.Get<T>()); });
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        ForEachObject(search, [&](SceneObject& object) { object.Collect(found); });
        return found;
    }
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    /// Search::ActiveOnly passes over objects below this one that are switched off. `visit` must not move or
    /// destroy objects.
    void ForEachObject(Search search, FunctionRef<void(SceneObject&)> visit) const;
    SceneObject* FindObject(Search search, FunctionRef<bool(SceneObject&)> matches) const;

    std::string name;
    std::string tag;
    /// From 0 to 31. A camera draws the layers that it is told to.
    int layer = 0;
    /// Kept by the canvas on it. Drawing asks this of every object in every frame, too often for a search.
    bool holdsCanvas = false;

private:
    friend class Component;
    friend class Scene;

    SceneObject() = default;

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : components) {
            if (T* match = Match<T>(*component)) {
                found.emplace_back(match);
            }
        }
    }
    /// The component as a `T`, or null. A component of a final class is that class only if it was made as one,
    /// which is told by a comparison where a cast would compare the names of classes; drawing asks so of every
    /// sprite in every frame.
    template <class T>
    static T* Match(Component& component) {
        if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
            return IsMadeAs(component, CLASS_INFO<Component, std::remove_cv_t<T>>) ? static_cast<T*>(&component)
                                                                                   : nullptr;
        } else {
            return dynamic_cast<T*>(&component);
        }
    }
    static bool IsMadeAs(const Component& component, const ClassInfo<Component>& info);

    std::unique_ptr<SceneObject> Detach();
    void RefreshActive();
    void CollectActivityChanges(std::vector<Ref<Component>>& affected);
    void ExpireAll();

    std::vector<std::unique_ptr<Component>> components;
    /// Set only on the unnamed object that holds a scene's top objects.
    Scene* sceneHeld = nullptr;
    bool isActiveSelf = true;
    bool isActive = false;
    bool isBeingDestroyed = false;
};

} // namespace engine
