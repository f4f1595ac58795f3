#pragma once

namespace platform {

/// From now on SIGINT, SIGTERM and SIGHUP (a closed terminal) are noted instead of ending the program, so that it
/// can save first.
void CatchQuitSignals();
bool HasQuitSignalCome();

} // namespace platform
