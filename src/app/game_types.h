#pragma once

namespace engine {
class TypeRegistry;
}

namespace app {

/// Adds the components and assets of every layer above the engine.
void RegisterGameTypes(engine::TypeRegistry& types);

} // namespace app
