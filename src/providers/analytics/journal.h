#pragma once

#include "engine/storage/files.h"
#include "providers/analytics/event_parameters.h"

#include <atomic>
#include <mutex>

namespace providers {

/// The file analytics/NAME.jsonl in the data folder, with one `{"event": NAME, "params": {...}}` a line. When it is
/// full it becomes NAME.old.jsonl, in place of the last such file. Make it on the main thread; write from any.
class Journal {
public:
    static constexpr std::size_t MAX_BYTES = 1024 * 1024;

    explicit Journal(std::string_view name);

    /// Does not throw: a line that cannot be written is lost, and the first such loss is logged.
    void Write(std::string_view event, const EventParameters& parameters = {});
    /// While it is off, lines are dropped.
    void SetEnabled(bool enabled) { isEnabled = enabled; }

private:
    void Append(const std::string& line) const;

    engine::FileStore files;
    std::string folder;
    std::string pathWithoutExtension;
    std::atomic<bool> isEnabled = true;
    std::mutex mutex;
    bool hasFailed = false;
};

} // namespace providers
