#pragma once

namespace engine {
class TypeRegistry;
}

namespace KivoGames::Framework {

/// Adds the framework's components and assets.
void RegisterFrameworkTypes(engine::TypeRegistry& types);

} // namespace KivoGames::Framework
