#pragma once

namespace engine {
class TypeRegistry;
}

namespace devtools {

void RegisterDevToolsTypes(engine::TypeRegistry& types);

} // namespace devtools
