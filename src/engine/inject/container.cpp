/*
 * Makes one shared instance of a bound type on the first request, and hands the container to
 * injectable components so that they can ask for theirs. A maker gets the container too and may
 * resolve further types while it runs.
 */
#include "engine/inject/container.h"

#include "engine/core/log.h"

namespace engine {

void Container::Inject(SceneObject& object) {
    for (const Ref<IInjectable>& component : object.GetAllInChildren<IInjectable>(Search::IncludeInactive)) {
        if (component) {
            Contain(component.As<Component>().Get(), [&] { component->Inject(*this); });
        }
    }
}

void Container::Add(const std::type_info& type, Maker make) {
    if (!bindings.try_emplace(type, Binding{std::move(make)}).second) {
        throw std::logic_error(TypeName(type) + " is bound twice.");
    }
}

std::shared_ptr<void> Container::Resolve(const std::type_info& type) {
    const auto entry = bindings.find(type);
    if (entry == bindings.end()) {
        throw std::logic_error(TypeName(type) + " is not bound.");
    }
    // Entries of a std::map stay in place, so this reference holds even if the maker binds more
    // types.
    Binding& binding = entry->second;
    if (binding.instance) {
        return binding.instance;
    }
    // If making A resolves B and making B resolves A, the mark is already set on the second visit
    // to A, and the endless recursion becomes an error.
    if (std::exchange(binding.isBeingMade, true)) {
        throw std::logic_error(TypeName(type) + " needs itself to be made.");
    }
    try {
        binding.instance = binding.make(*this);
    } catch (...) {
        // Without this, a later attempt would be mistaken for a type that needs itself.
        binding.isBeingMade = false;
        throw;
    }
    binding.isBeingMade = false;
    return binding.instance;
}

} // namespace engine
