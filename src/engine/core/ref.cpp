/*
 * Builds the messages for failed uses of a Ref and throws them as std::logic_error.
 */
#include "engine/core/ref.h"

#include "engine/core/type_name.h"

#include <stdexcept>

namespace engine {

void ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    // The name is that of a pointer type, so this drops the asterisk: Door* becomes Door.
    name.pop_back();
    throw std::logic_error("The " + name + " in use is missing or has been destroyed.");
}

void ThrowBadCast(const std::type_info& from, const std::type_info& to) {
    throw std::logic_error("Invalid cast from " + TypeName(from) + " to " + TypeName(to) + ".");
}

} // namespace engine
