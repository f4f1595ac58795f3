#pragma once

#include "engine/storage/files.h"
#include "providers/analytics/event_parameters.h"

#include <atomic>
#include <mutex>

namespace providers {

/// The file analytics/NAME.jsonl in the data folder, with one `{"event": NAME, "params": {...}}` a line. When it is
/// full it becomes NAME.old.jsonl, in place of the last such file. Make it on the main thread; write from any.
///
/// Analytics must never cost the player's progress: a journal takes at most twice MAX_BYTES, so the game's half a
/// dozen stay within a few MiB together, and it drops its lines while the disk has less than KEPT_FREE_BYTES left.
class Journal {
public:
    static constexpr std::size_t MAX_BYTES = 256 * 1024;
    /// Room for every file that the game keeps, many times over.
    static constexpr std::uint64_t KEPT_FREE_BYTES = 4 * 1024 * 1024;

    explicit Journal(std::string_view name);

    /// Does not throw: a line that cannot be written is lost, and the first such loss is logged.
    void Write(std::string_view event, const EventParameters& parameters = {});
    /// While it is off, lines are dropped.
    void SetEnabled(bool enabled) { isEnabled = enabled; }

private:
    /// Says what it found in the way, if anything.
    std::string Append(const std::string& line) const;

    engine::FileStore files;
    std::string dataFolder;
    std::string folder;
    std::string pathWithoutExtension;
    std::atomic<bool> isEnabled = true;
    std::mutex mutex;
    bool hasFailed = false;
};

} // namespace providers
