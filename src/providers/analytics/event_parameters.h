#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace providers {

/// The value of an analytics parameter, or none. An enumeration or a record goes as its text.
using EventValue = std::variant<std::monostate, bool, int, float, double, std::string>;

/// In the order given: `{{"levelNumber", 3}, {"levelName", "Bakery"}}`.
using EventParameters = std::vector<std::pair<std::string, EventValue>>;
using TextParameters = std::vector<std::pair<std::string, std::string>>;

/// Empty for none; "True" or "False" for a flag.
std::string TextOf(const EventValue& value);

} // namespace providers
