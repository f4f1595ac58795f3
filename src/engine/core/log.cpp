/*
 * Writes log lines through one sink and turns exceptions from guarded calls into counted faults.
 * Contain catches what a call throws and hands the text to ReportFault, which logs it through
 * Write and remembers it as the last fault.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace engine {
namespace {

void WriteToStandardError(Severity severity, std::string_view line) {
    const char* prefix = severity == Severity::Error ? "error: " : severity == Severity::Warning ? "warning: " : "";
    std::fputs(fmt::format("{}{}\n", prefix, line).c_str(), stderr);
}

} // namespace

Logger::Logger(Sink output) : sink(output ? std::move(output) : WriteToStandardError) {}

void Logger::Write(Severity severity, std::string_view line) {
    // An error may be the only sign that the player's progress is being lost, so no switch hides it.
    if (IsEnabled() || severity == Severity::Error) {
        // Sink calls are serialised, so a sink need not lock against other calls from this logger.
        const std::scoped_lock lock(mutex);
        sink(severity, line);
    }
}

void Logger::ReportFault(std::string message) {
    // Write locks the same mutex again, which works only because it is recursive. Holding it
    // throughout keeps the count and the last message in step.
    const std::scoped_lock lock(mutex);
    Write(Severity::Error, message);
    ++faultCount;
    lastFault = std::move(message);
}

std::size_t Logger::FaultCount() const {
    const std::scoped_lock lock(mutex);
    return faultCount;
}

std::string Logger::LastFault() const {
    const std::scoped_lock lock(mutex);
    return lastFault;
}

bool Contain(const Owner* owner, FunctionRef<void()> call) {
    // Taken before the call, which may destroy the owner; the report then leaves out its
    // whereabouts instead of touching a dead object.
    const Lifetime life = owner ? owner->Life() : Lifetime{};
    const auto report = [&](const char* what) {
        Log().ReportFault(life.IsAlive() ? fmt::format("{}: {}", owner->Whereabouts(), what) : what);
    };
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        report(error.what());
    } catch (...) {
        report("Something other than an exception was thrown.");
    }
    return false;
}

} // namespace engine
