#pragma once

namespace engine {
class TypeRegistry;
}

namespace KivoGames {

/// Adds the components and assets of the currency, the feedback pop-ups and the hands.
void RegisterExtrasTypes(engine::TypeRegistry& types);

} // namespace KivoGames
