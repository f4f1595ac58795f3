#pragma once

#include <cstddef>

namespace bench {

/// How many times this thread has called `operator new` so far. The bench replaces the global one to count.
std::size_t AllocationCount();

} // namespace bench
