#pragma once

namespace engine {
class TypeRegistry;
}

namespace LookCloser {

/// Adds the components of the gameplay screen and of its popups.
void RegisterScreenTypes(engine::TypeRegistry& types);

} // namespace LookCloser
