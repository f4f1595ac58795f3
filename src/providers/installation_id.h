#pragma once

#include <string>
#include <string_view>

namespace providers {

/// A name for this installation, made up on first use and kept in the preferences under `key`.
std::string InstallationId(std::string_view key);

} // namespace providers
