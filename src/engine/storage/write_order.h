#pragma once

#include <cstdint>
#include <mutex>
#include <utility>

namespace engine {

/// Lets the writes of one file, from any thread, reach it one at a time and in the order in which they were asked
/// for. Each write carries all that the file should hold, so one that a newer write has overtaken is dropped.
class WriteOrder {
public:
    /// Runs `write` as the write numbered `number`, unless one with a higher number has run; says whether it ran.
    /// What `write` throws passes through, and the write counts as run.
    template <class Write>
    bool Run(std::uint64_t number, Write&& write) {
        const std::scoped_lock lock(mutex);
        if (number <= newest) {
            return false;
        }
        newest = number;
        std::forward<Write>(write)();
        return true;
    }

private:
    std::mutex mutex;
    std::uint64_t newest = 0;
};

} // namespace engine
