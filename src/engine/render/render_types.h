#pragma once

namespace engine {

class TypeRegistry;

/// Adds cameras, sprites, meshes and what they are made of.
void RegisterRenderTypes(TypeRegistry& types);

} // namespace engine
