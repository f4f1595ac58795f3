#pragma once

#include <string>

// These work on the source of the framework's settings, in the content folder `sources`. They need a running
// application with the framework's types, say what they find in its log, and throw when the source cannot be read.

namespace editing {

bool ValidateSettings(const std::string& sources);
/// Rewrites the values that the table changes, and leaves the others as they are written. Comments are not kept.
bool ImportKeys(const std::string& sources, const std::string& tablePath);

} // namespace editing
