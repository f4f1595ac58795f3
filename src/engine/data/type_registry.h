#pragma once

#include "engine/core/type_name.h"
#include "engine/data/fields.h"

namespace engine {

class Asset;
class Component;

/// How to make and fill one concrete class below `Base`.
template <class Base>
struct ClassInfo {
    std::unique_ptr<Base> (*make)();
    const Description& (*describe)();
};

template <class Base, class T>
inline constexpr ClassInfo<Base> CLASS_INFO{[]() -> std::unique_ptr<Base> { return std::make_unique<T>(); },
                                            &DescriptionOf<T>};

/// The component and asset classes that data may name. Each layer has one function that adds its own.
class TypeRegistry {
public:
    /// Adds each class under its name without namespaces.
    template <class... Classes>
    void Add() {
        (AddAs<Classes>(TypeName<Classes>()), ...);
    }

    template <class T>
    void AddAs(std::string name) {
        if constexpr (std::derived_from<T, Asset>) {
            Insert(std::move(name), CLASS_INFO<Asset, T>);
        } else {
            Insert(std::move(name), CLASS_INFO<Component, T>);
        }
    }

    const ClassInfo<Component>* FindComponent(std::string_view name) const;
    const ClassInfo<Asset>* FindAsset(std::string_view name) const;

private:
    void Insert(std::string name, const ClassInfo<Component>& info);
    void Insert(std::string name, const ClassInfo<Asset>& info);

    NameMap<const ClassInfo<Component>*> components;
    NameMap<const ClassInfo<Asset>*> assets;
};

/// The running application's registry, in which the engine's own classes already stand.
TypeRegistry& Types();

} // namespace engine
