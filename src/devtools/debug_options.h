#pragma once

namespace devtools {

/// Puts the debug panel on the screen for the rest of the run, with every container of options in it.
void InstallDebugOptions();

} // namespace devtools
