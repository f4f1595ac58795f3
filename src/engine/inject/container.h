#pragma once

#include "engine/scene/templates.h"

#include <typeindex>

namespace engine {

class Container;

/// For components that are handed their dependencies, before their OnCreate.
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void Inject(Container& container) = 0;
};

/// Knows how to make one shared instance of each bound type, and makes it when it is first asked for.
/// Whoever holds an instance keeps it alive, also beyond the container. Hold a container by shared_ptr.
class Container : public std::enable_shared_from_this<Container> {
public:
    /// A second binding of a type is an error.
    template <class T>
    void Bind(std::function<std::shared_ptr<T>(Container&)> make) {
        Add(typeid(T), std::move(make));
    }

    /// Made with its constructor from `Container&` if it has one, else with its plain one.
    template <class T, class Implementation = T>
    void Bind() {
        Bind<T>([]([[maybe_unused]] Container& container) {
            if constexpr (std::constructible_from<Implementation, Container&>) {
                return std::make_shared<Implementation>(container);
            } else {
                return std::make_shared<Implementation>();
            }
        });
    }

    template <class T>
    void BindInstance(std::shared_ptr<T> instance) {
        Bind<T>([instance = std::move(instance)](Container&) { return instance; });
    }

    template <class T>
    bool Has() const {
        return bindings.contains(typeid(T));
    }

    /// A type that is not bound, or that needs itself, is an error.
    template <class T>
    std::shared_ptr<T> Resolve() {
        return std::static_pointer_cast<T>(Resolve(typeid(T)));
    }

    bool IsEmpty() const { return bindings.empty(); }

    /// Injects every IInjectable on the object and below it, active or not.
    void Inject(SceneObject& object);

    /// Copies a template, given as its object or one of its components, and injects the copy.
    template <class T>
    Ref<T> Instantiate(Ref<T> original, Ref<SceneObject> parent = {}) {
        return engine::Instantiate(original, parent, [this](SceneObject& copy) { Inject(copy); });
    }

private:
    using Maker = std::function<std::shared_ptr<void>(Container&)>;

    struct Binding {
        Maker make;
        std::shared_ptr<void> instance;
        bool isBeingMade = false;
    };

    void Add(const std::type_info& type, Maker make);
    std::shared_ptr<void> Resolve(const std::type_info& type);

    std::map<std::type_index, Binding> bindings;
};

/// Makes injected copies of one template. It does not keep its container alive: a container lasts until the run
/// ends once a SceneContext has run it.
template <class T>
class TemplateFactory {
public:
    TemplateFactory(Container& source, Ref<T> copied) : container(source.weak_from_this()), original(copied) {}

    Ref<T> Create(Ref<SceneObject> parent = {}) const {
        return std::shared_ptr(container)->Instantiate(original, parent);
    }

private:
    std::weak_ptr<Container> container;
    Ref<T> original;
};

} // namespace engine
