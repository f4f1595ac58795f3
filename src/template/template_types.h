#pragma once

namespace engine {
class TypeRegistry;
}

namespace KivoGames {

/// Adds the game template's components and assets.
void RegisterTemplateTypes(engine::TypeRegistry& types);

} // namespace KivoGames
