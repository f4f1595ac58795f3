#pragma once

#include <string>
#include <string_view>

// The form of the settings file: an MS-NRBF object stream whose root, and only object, is one string.

namespace KivoGames::Framework::Config {

std::string EncodeStringStream(std::string_view text);
/// The string, as a view into `bytes`. Throws DataError for anything but exactly such a stream.
std::string_view DecodeStringStream(std::string_view bytes);

} // namespace KivoGames::Framework::Config
