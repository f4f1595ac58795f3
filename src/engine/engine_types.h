#pragma once

namespace engine {

class TypeRegistry;

/// Adds the engine's own components and assets.
void RegisterEngineTypes(TypeRegistry& types);

} // namespace engine
