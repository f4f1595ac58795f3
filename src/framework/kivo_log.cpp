/*
 * Sends each line two ways: first to the OnLog listeners, unfiltered, then to the engine log if
 * the run's level and the engine's own switch allow it. Log, LogW and LogE differ only in the
 * threshold and severity that they hand to Write.
 */
#include "framework/kivo_log.h"

#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "framework/date_time_text.h"

namespace KivoGames::Framework {

using namespace engine;

namespace {

struct LogState {
    // Until SetLogLevel is called, only errors reach the engine log.
    KivoLogLevel level = KivoLogLevel::ERROR;
    Event<std::string_view, std::string_view> onLog;
};

void Write(KivoLogLevel threshold, Severity severity, std::string_view tag, std::string_view message) {
    KivoLog::OnLog()(tag, message);
    // Levels compare by their order in the enum. At WARNING (1), LogW passes with 1 >= 1, while
    // Log needs DEBUG (2) and is held back. A line that is held back is not formatted either.
    if (PerRun<LogState>().level >= threshold && Log().IsEnabled()) {
        Log().Write(severity, KivoLog::Format(tag, message));
    }
}

} // namespace

void KivoLog::Log(std::string_view tag, std::string_view message) {
    Write(KivoLogLevel::DEBUG, Severity::Info, tag, message);
}

void KivoLog::LogW(std::string_view tag, std::string_view message) {
    Write(KivoLogLevel::WARNING, Severity::Warning, tag, message);
}

void KivoLog::LogE(std::string_view tag, std::string_view message) {
    Write(KivoLogLevel::ERROR, Severity::Error, tag, message);
}

void KivoLog::SetLogLevel(KivoLogLevel level) {
    PerRun<LogState>().level = level;
}

std::string KivoLog::Format(std::string_view tag, std::string_view message) {
    return fmt::format("{} - {}/{}: {}", LocalTimeText(Time().UnixSeconds()), TAG, tag, message);
}

Event<std::string_view, std::string_view>& KivoLog::OnLog() {
    return PerRun<LogState>().onLog;
}

} // namespace KivoGames::Framework
