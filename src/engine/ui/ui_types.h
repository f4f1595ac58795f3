#pragma once

namespace engine {

class TypeRegistry;

/// Adds the components of the UI and of touch input.
void RegisterUiTypes(TypeRegistry& types);

} // namespace engine
