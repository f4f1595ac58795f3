/*
 * Turns an analytics value into text, by the type it holds.
 */
#include "providers/analytics/event_parameters.h"

#include <fmt/core.h>

namespace providers {

std::string TextOf(const EventValue& value) {
    return std::visit(
        []<class T>(const T& held) -> std::string {
            if constexpr (std::same_as<T, std::monostate>) {
                return {};
            } else if constexpr (std::same_as<T, bool>) {
                // Handled apart, since fmt would write "true" in small letters.
                return held ? "True" : "False";
            } else {
                // Here 3 gives "3" and 0.5f gives "0.5".
                return fmt::format("{}", held);
            }
        },
        value);
}

} // namespace providers
