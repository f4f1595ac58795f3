#pragma once

#include "engine/assets/asset_reference.h"
#include "gameplay/level/level_step.h"
#include "template/services/levels/base_level.h"

namespace LookCloser {

class CompositionContainerGroup;

/// A layout of frames, the pictures that go into them, and the steps to play on those, of which there is at least one.
class Level final : public KivoGames::LevelSystem::BaseLevel, public EqualByName<Level> {
public:
    static void Describe(engine::Fields<Level>& fields);

    std::string CompleteText() const;
    int StepCount() const { return static_cast<int>(levelSteps.size()); }

    engine::Ref<CompositionContainerGroup> compositionContainerGroup;
    /// One picture a frame.
    std::vector<engine::AssetReference> compositionRef;
    std::string completeText;
    std::vector<LevelStep> levelSteps;
};

} // namespace LookCloser
