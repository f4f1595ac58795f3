#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The type's name with its namespaces, as it is written in source.
std::string FullTypeName(const std::type_info& type);
/// The type's name without its namespaces.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

} // namespace engine
