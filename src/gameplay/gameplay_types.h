#pragma once

namespace engine {
class TypeRegistry;
}

namespace LookCloser {

/// Adds the game's own components and assets.
void RegisterGameplayTypes(engine::TypeRegistry& types);

} // namespace LookCloser
