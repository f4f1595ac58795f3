#pragma once

#include "engine/data/codec.h"

namespace KivoGames::Framework {

enum class ProgressionStatus { Start, Complete, Fail };

constexpr auto EnumNames(ProgressionStatus) {
    return engine::Names("Start", "Complete", "Fail");
}

/// One step of the player's or the program's progress, placed in up to three nested levels.
struct ProgressionData {
    std::string ToString() const;

    ProgressionStatus progressionStatus = ProgressionStatus::Start;
    std::string statusValue;
    std::string progression01;
    int progression01IntValue = 0;
    std::string progression01StringValue;
    std::string progression02;
    int progression02IntValue = 0;
    std::string progression02StringValue;
    std::string progression03;
    int progression03IntValue = 0;
    std::string progression03StringValue;
};

} // namespace KivoGames::Framework
