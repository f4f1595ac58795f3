#pragma once

#include "gameplay/level/level_sub_step.h"
#include "gameplay/level/uncover_layer.h"

namespace LookCloser {

enum class LevelQuestionType { Single, Multiple };
enum class LevelUIType { Single, HiddenWords, HiddenImages };

constexpr auto EnumNames(LevelQuestionType) {
    return engine::Names("Single", "Multiple");
}

/// One question of a level and the things that answer it, of which there is at least one.
struct LevelStep {
    static void Describe(engine::Fields<LevelStep>& fields);

    LevelQuestionType LevelType() const;
    LookCloser::LevelUIType LevelUIType() const;
    std::string LevelQuestion() const;
    std::string_view UncoverLayerName() const { return UncoverLayer::UncoverLayerToString(uncoverLayerType); }

    bool IsMultiple() const { return LevelType() == LevelQuestionType::Multiple; }
    int SubStepCount() const { return static_cast<int>(predefinedLevelSubSteps.size()); }

    std::string levelQuestion;
    UncoverLayer::Type uncoverLayerType = UncoverLayer::Type::Default;
    SubStepList predefinedLevelSubSteps;
};

} // namespace LookCloser
