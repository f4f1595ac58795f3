#pragma once

#include "engine/core/event.h"
#include "engine/data/codec.h"

namespace KivoGames::Framework {

/// A later level lets more through.
enum class KivoLogLevel { ERROR, WARNING, DEBUG };

constexpr auto EnumNames(KivoLogLevel) {
    return engine::Names("ERROR", "WARNING", "DEBUG");
}

/// The framework's logger, which writes to the engine log. Main thread only.
class KivoLog {
public:
    KivoLog() = delete;

    static constexpr std::string_view TAG = "KivoFramework";

    static void Log(std::string_view tag, std::string_view message);
    static void LogW(std::string_view tag, std::string_view message);
    static void LogE(std::string_view tag, std::string_view message);

    static void SetLogLevel(KivoLogLevel level);
    static std::string Format(std::string_view tag, std::string_view message);

    /// Hears the tag and message of every line, whatever the level and even with the engine log off.
    static engine::Event<std::string_view, std::string_view>& OnLog();
};

} // namespace KivoGames::Framework
