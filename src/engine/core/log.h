#pragma once

#include "engine/core/function_ref.h"
#include "engine/core/owner.h"

#include <fmt/core.h>

#include <atomic>
#include <mutex>
#include <string_view>

namespace engine {

enum class Severity { Info, Warning, Error };

/// The engine log, and the count of exceptions that the engine caught. Safe from any thread.
class Logger {
public:
    using Sink = std::function<void(Severity, std::string_view)>;

    /// An empty sink writes to standard error.
    explicit Logger(Sink output);

    /// Errors are written while the log is off too.
    void Write(Severity severity, std::string_view line);
    bool IsEnabled() const { return isEnabled || isKeptOn; }
    void SetEnabled(bool enabled) { isEnabled = enabled; }
    /// From now on the switch is ignored.
    void KeepOn() { isKeptOn = true; }

    /// Logs and counts a fault that the run survives, as an error.
    void ReportFault(std::string message);
    std::size_t FaultCount() const;
    std::string LastFault() const;

private:
    Sink sink;
    std::atomic<bool> isEnabled = true;
    std::atomic<bool> isKeptOn = false;
    mutable std::recursive_mutex mutex;
    std::size_t faultCount = 0;
    std::string lastFault;
};

/// The running application's log.
Logger& Log();

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    if (Log().IsEnabled()) {
        Log().Write(Severity::Info, fmt::format(format, std::forward<Args>(args)...));
    }
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log().Write(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log().Write(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// How the engine calls into a game: an exception is reported as a fault of `owner` and goes no further.
/// Returns whether the call came back normally.
bool Contain(const Owner* owner, FunctionRef<void()> call);

} // namespace engine
