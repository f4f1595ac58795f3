/*
 * Builds, moves, searches, switches and destroys the objects of the scene trees. An object with a
 * parent is owned by that parent's child list, so a move takes the owning pointer out with Detach
 * and puts it into another place. A scene's top objects hang below an unnamed holder, which
 * Parent, Path and Root leave out. When a new parent, a switch or a destruction may change what is
 * active, RefreshActive first settles the flags and then lets the affected components catch up.
 */
#include "engine/scene/scene_object.h"

#include "engine/core/per_run.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_manager.h"

namespace engine {
namespace {

struct ParentChangeCount {
    std::uint64_t count = 0;
};

} // namespace

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    SceneObject& above = parent ? *parent : Scenes().Newest().Top();
    SceneObject& object = *above.children.emplace_back(std::unique_ptr<SceneObject>(new SceneObject));
    object.name = std::move(name);
    object.parent = &above;
    // No components exist yet, so the flag is simply taken over, without RefreshActive. Below an
    // inactive parent the object starts inactive.
    object.isActive = above.isActive;
    return &object;
}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
    const Ref<SceneObject> above = Parent();
    return above ? above->Path() + '/' + name : name;
}

Scene& SceneObject::GetScene() const {
    if (sceneHeld) {
        return *sceneHeld;
    }
    // An object that has no parent and holds no scene has been detached, and counts as backstage.
    // IsTemplate therefore asks IsAlive as well.
    return parent ? parent->GetScene() : Scenes().Backstage();
}

bool SceneObject::IsTemplate() const {
    return IsAlive() && &GetScene() == &Scenes().Backstage();
}

Ref<SceneObject> SceneObject::Parent() const {
    return parent && !parent->sceneHeld ? parent : nullptr;
}

SceneObject& SceneObject::Root() {
    return Parent() ? parent->Root() : *this;
}

void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep) {
    SceneObject& above = newParent ? *newParent : GetScene().Top();
    if (isBeingDestroyed || &above == parent) {
        return;
    }
    // The walk starts at the new parent itself, so an object is also refused as its own parent. A
    // loop would cut the branch off from its scene and leave GetScene climbing without end.
    for (const SceneObject* ancestor = &above; ancestor; ancestor = ancestor->parent) {
        if (ancestor == this) {
            throw std::logic_error(Path() + " cannot be put below itself.");
        }
    }
    // Read while the old parent is still set, since Detach clears it and these values are worked
    // out through it.
    const Vec3 worldPosition = Position();
    const Quat worldRotation = Rotation();
    const Vec3 worldScale = WorldScale();

    above.children.push_back(Detach());
    parent = &above;
    ++PerRun<ParentChangeCount>().count;
    Invalidate();
    if (keep == Keep::WorldPlacement) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vec3 inherited = above.WorldScale();
        // Under a parent scaled by 4, a world scale of 2 becomes a local 0.5. If an inherited axis
        // is zero, no local scale could restore the old one, and the present one stays.
        if (inherited.x * inherited.y * inherited.z != 0) {
            SetLocalScale(worldScale / inherited);
        }
    }
    RefreshActive();
}

std::uint64_t SceneObject::ParentChanges() {
    return PerRun<ParentChangeCount>().count;
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> refs;
    refs.reserve(children.size());
    for (const auto& child : children) {
        refs.emplace_back(child.get());
    }
    return refs;
}

Ref<SceneObject> SceneObject::Find(std::string_view descendantName) const {
    return FindObject(Search::IncludeInactive,
                      [&](SceneObject& object) { return &object != this && object.name == descendantName; });
}

std::size_t SceneObject::SiblingIndex() const {
    if (!parent) {
        return 0;
    }
    // From the end, where the short-lived objects are.
    std::size_t index = parent->children.size() - 1;
    while (parent->children[index].get() != this) {
        --index;
    }
    return index;
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    if (SceneObject* const above = parent) {
        // Detach clears the parent, hence the copy in `above`. It also shortens the list before
        // the index is limited: of three siblings, index 5 puts the object at 2, the end.
        std::unique_ptr<SceneObject> self = Detach();
        above->children.insert(above->children.begin() + std::min(index, above->children.size()), std::move(self));
        parent = above;
    }
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<std::size_t>::max());
}

void SceneObject::KeepAcrossScenes() {
    SetParent(&Scenes().Persistent().Top(), Keep::WorldPlacement);
}

void SceneObject::SetActive(bool active) {
    isActiveSelf = active;
    RefreshActive();
}

void SceneObject::Destroy() {
    PerRun<Lifecycle>().DestroyLater(this);
}

void SceneObject::DestroyNow() {
    if (isBeingDestroyed) {
        return;
    }
    // Marked before the hooks run: from here on SetParent leaves these objects where they are,
    // AddComponent refuses them and a nested DestroyNow returns at once.
    ForEachObject(Search::IncludeInactive, [](SceneObject& object) { object.isBeingDestroyed = true; });
    const auto dying = GetAllInChildren<Component>(Search::IncludeInactive);
    RefreshActive();
    for (const Ref<Component>& component : dying) {
        if (component) {
            component->Retire();
        }
    }
    ExpireAll();
    if (parent) {
        // The lifecycle takes over the ownership, so the object is not freed while one of its own
        // methods may still be running.
        PerRun<Lifecycle>().Bury(Detach());
    }
}

bool SceneObject::IsMadeAs(const Component& component, const ClassInfo<Component>& info) {
    return component.classInfo == &info;
}

Ref<Component> SceneObject::AddComponent(const ClassInfo<Component>& info, FunctionRef<void(Component&)> prepare) {
    if (isBeingDestroyed) {
        throw std::logic_error(Path() + " is destroyed and takes no more components.");
    }
    Component& component = *components.emplace_back(info.make());
    component.object = this;
    component.classInfo = &info;
    prepare(component);
    component.CatchUp();
    return &component;
}

void SceneObject::ForEachObject(Search search, FunctionRef<void(SceneObject&)> visit) const {
    FindObject(search, [&](SceneObject& object) {
        visit(object);
        return false;
    });
}

SceneObject* SceneObject::FindObject(Search search, FunctionRef<bool(SceneObject&)> matches) const {
    auto* const self = const_cast<SceneObject*>(this);
    // The start is tried whether or not it is switched on. ActiveOnly leaves out just the children
    // that are off, with all below them.
    if (matches(*self)) {
        return self;
    }
    for (const auto& child : children) {
        if (search == Search::IncludeInactive || child->isActiveSelf) {
            if (SceneObject* const found = child->FindObject(search, matches)) {
                return found;
            }
        }
    }
    return nullptr;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    parent->children.erase(place);
    parent = nullptr;
    return self;
}

/// Every flag is settled before any component hears of it, and each then catches up with however things stand by its
/// turn. So a hook may freely activate, move or destroy anything.
void SceneObject::RefreshActive() {
    std::vector<Ref<Component>> affected;
    CollectActivityChanges(affected);
    if (isActive) {
        // Waking goes by creation order, whichever branch a component is in. Switching off keeps
        // the order of the tree.
        std::ranges::stable_sort(affected, {}, [](const auto& component) { return component->CreationOrder(); });
    }
    for (const Ref<Component>& component : affected) {
        if (component) {
            component->CatchUp();
        }
    }
}

void SceneObject::CollectActivityChanges(std::vector<Ref<Component>>& affected) {
    const bool isAllowed = sceneHeld ? !sceneHeld->IsDormant() : parent && parent->isActive;
    const bool shouldBeActive = isAllowed && isActiveSelf && !isBeingDestroyed;
    // Nothing below can differ either, so the branch is skipped: a child that was itself switched
    // off is not told when its parent goes off.
    if (isActive == shouldBeActive) {
        return;
    }
    isActive = shouldBeActive;
    for (const auto& component : components) {
        affected.emplace_back(component.get());
    }
    for (const auto& child : children) {
        child->CollectActivityChanges(affected);
    }
}

void SceneObject::ExpireAll() {
    ForEachObject(Search::IncludeInactive, [](SceneObject& object) {
        // Set again for objects that a hook has put below since DestroyNow made its first pass.
        object.isBeingDestroyed = true;
        for (const auto& component : object.components) {
            component->Expire();
        }
        object.Expire();
    });
}

} // namespace engine
