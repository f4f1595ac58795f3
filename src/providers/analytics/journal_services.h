#pragma once

namespace providers {

struct Providers;

/// Fills in the six analytics services with ones that each write a Journal. They send nothing anywhere, and never
/// write down a key or a token.
void UseJournalServices(Providers& services);

} // namespace providers
