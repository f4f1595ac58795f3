#pragma once

#include "template/services/kivo.h"

namespace devtools {

/// The service, or empty. Unlike the registry it logs nothing, since the panel reads its options again and again.
template <class Service>
engine::Ref<Service> FindService() {
    return engine::Scenes().FindComponent<Service>() ? KivoGames::Kivo::GetService<Service>() : nullptr;
}

/// Hands back what an option acts on, and logs why nothing happens when that is missing.
template <class T>
engine::Ref<T> Needed(engine::Ref<T> target) {
    if (!target) {
        engine::LogWarning("The debug option does nothing: there is no {}.", engine::TypeName<T>());
    }
    return target;
}

template <class Service>
engine::Ref<Service> NeededService() {
    return Needed(FindService<Service>());
}

} // namespace devtools
