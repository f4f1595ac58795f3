/*
 * Keeps one stored object for each template path, and makes copies of objects. Loading and copying
 * both work below the backstage scene, where nothing is active, so the components' hooks wait.
 * Instantiate copies the tree, then the fields, lets the caller prepare the result, and only then
 * moves it below its real parent.
 */
#include "engine/scene/templates.h"

#include "engine/core/per_run.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/scene_manager.h"

namespace engine {
namespace {

struct LoadedTemplates {
    NameMap<Ref<SceneObject>> byPath;
};

/// Copies objects first and fields afterwards, when every reference has its new target.
class Copier {
public:
    Ref<SceneObject> CopyObject(const SceneObject& original, SceneObject& parent) {
        const Ref<SceneObject> copy = SceneObject::Create(original.name, &parent);
        copy->tag = original.tag;
        copy->layer = original.layer;
        copy->CopyPlacement(original);
        copy->SetActive(original.IsActiveSelf());
        copies.Add(original, *copy);
        for (const auto& component : original.Components()) {
            Component& added = *copy->AddComponent(component->Class(), [](Component&) {});
            added.SetEnabled(component->IsEnabled());
            copies.Add(*component, added);
            components.emplace_back(component.get(), &added);
        }
        for (std::size_t i = 0; i < original.ChildCount(); ++i) {
            CopyObject(original.Child(i), *copy);
        }
        return copy;
    }

    // Must follow the whole of CopyObject: a parent's component may refer to a child, whose copy
    // is entered in `copies` only after the parent's components are made.
    void CopyFields() const {
        for (const auto& [original, copy] : components) {
            const Described members = copy->Members();
            members.description.Copy(members.object, original->Members().object, copies);
        }
    }

private:
    CopyMap copies;
    std::vector<std::pair<Component*, Component*>> components;
};

} // namespace

Ref<SceneObject> LoadTemplate(std::string_view path) {
    // It is listed before its fields are read, so that templates may refer to each other.
    Ref<SceneObject>& stored = PerRun<LoadedTemplates>().byPath[std::string(path)];
    // An entry whose AddTemplate threw is still empty, so the next call tries again.
    if (!stored) {
        ObjectBuilder builder;
        stored = builder.AddTemplate(path, Scenes().Backstage().Top());
        try {
            builder.ReadFields();
        } catch (...) {
            stored->DestroyNow();
            throw;
        }
    }
    return stored;
}

std::string TemplatePath(const SceneObject& object) {
    for (const auto& [path, stored] : PerRun<LoadedTemplates>().byPath) {
        // Compared by identity, so a copy of a template has no path.
        if (stored.Get() == &object) {
            return path;
        }
    }
    return {};
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent,
                             FunctionRef<void(SceneObject&)> prepare) {
    Copier copier;
    const Ref<SceneObject> copy = copier.CopyObject(*original, Scenes().Backstage().Top());
    try {
        copier.CopyFields();
        prepare(*copy);
    } catch (...) {
        copy->DestroyNow();
        throw;
    }
    // The move is what wakes the copy, through RefreshActive in SetParent. If it or its new parent
    // is switched off, it stays asleep.
    copy->SetParent(parent ? parent : &Scenes().Newest().Top());
    return copy;
}

} // namespace engine
