#pragma once

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/scene/references.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// One behaviour of a scene object. Its routines stop when it is destroyed or its object is deactivated.
/// The engine catches and reports whatever its hooks throw.
class Component : public Owner {
public:
    SceneObject& Object() const { return *object; }
    std::string Whereabouts() const override;

    /// Another component of the same object.
    template <class T>
    Ref<T> Get() const {
        return object->Get<T>();
    }

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return isEnabled && object->IsActive(); }

    /// Removes this component alone, at once.
    void DestroyNow();

    const ClassInfo<Component>& Class() const { return *classInfo; }
    /// The described fields and actions of its own class.
    Described Members() { return {classInfo->describe(), dynamic_cast<void*>(this)}; }

protected:
    /// Among components that become active together, a lower number is created first.
    virtual int CreationOrder() const { return 0; }

    /// When its object is first active, enabled or not. Every field of its whole scene or template is set by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Before its first update, and before it is first drawn.
    virtual void OnStart() {}
    /// Every frame. Here these two only take the component off the frame's calls to them until it next becomes
    /// active, so that a class without its own is called once. An override must not call them.
    virtual void OnUpdate();
    virtual void OnLateUpdate();
    virtual void OnDisable() {}
    /// Only after OnCreate. References into the scene that is going away still work here.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Lifecycle;
    friend class SceneObject;

    enum class Stage { Unborn, Created, Started, Destroyed };

    bool CanRunRoutines() const final;
    /// Calls whichever of OnCreate, OnEnable and OnDisable is due.
    void CatchUp();
    void Retire();

    SceneObject* object = nullptr;
    const ClassInfo<Component>* classInfo = nullptr;
    Stage stage = Stage::Unborn;
    bool isEnabled = true;
    /// Between OnEnable and OnDisable.
    bool isRunning = false;
};

} // namespace engine
