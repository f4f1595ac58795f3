/*
 * Keeps the classes that data can name and finds them by that name. Components and assets have
 * separate maps, so one name may stand in both.
 */
#include "engine/data/type_registry.h"

#include "engine/core/per_run.h"

namespace engine {
namespace {

template <class Info>
void InsertOnce(NameMap<const Info*>& classes, std::string name, const Info& info) {
    // Adding the same class again meets the same info address and changes nothing. A different
    // class under that name throws, and the first one stays registered.
    const auto entry = classes.try_emplace(std::move(name), &info).first;
    if (entry->second != &info) {
        throw std::logic_error("Two classes are registered as " + entry->first + ".");
    }
}

template <class Info>
const Info* Find(const NameMap<const Info*>& classes, std::string_view name) {
    const auto entry = classes.find(name);
    return entry == classes.end() ? nullptr : entry->second;
}

} // namespace

const ClassInfo<Component>* TypeRegistry::FindComponent(std::string_view name) const {
    return Find(components, name);
}

const ClassInfo<Asset>* TypeRegistry::FindAsset(std::string_view name) const {
    return Find(assets, name);
}

void TypeRegistry::Insert(std::string name, const ClassInfo<Component>& info) {
    InsertOnce(components, std::move(name), info);
}

void TypeRegistry::Insert(std::string name, const ClassInfo<Asset>& info) {
    InsertOnce(assets, std::move(name), info);
}

TypeRegistry& Types() {
    return PerRun<TypeRegistry>();
}

} // namespace engine
