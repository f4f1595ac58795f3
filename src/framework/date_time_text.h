#pragma once

#include <optional>
#include <string>

// Moments, given as seconds since 1970, in the form that the device's culture prefers: the date, then the time.

namespace KivoGames::Framework {

std::string UtcText(double unixSeconds);
std::string LocalTimeText(double unixSeconds);
/// The inverse of LocalTimeText; empty for any other text.
std::optional<double> ParseLocalTime(const std::string& text);

} // namespace KivoGames::Framework
