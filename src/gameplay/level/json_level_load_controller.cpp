/*
 * Keeps the two saved cursors, currentLevelStep and currentHintStep, in line with the current
 * level, and turns a pair of cursors into a count of dots. The cursors live in DataService and the
 * level number in LevelService, so the checks change state that other code shares.
 */
#include "gameplay/level/json_level_load_controller.h"

#include "engine/core/math.h"
#include "template/save/data_service.h"
#include "template/services/levels/level_service.h"

namespace LookCloser {

using KivoGames::DataSystem::DataService;
using KivoGames::LevelSystem::LevelService;

// The level check must come first, because the hint check indexes levelSteps with
// currentLevelStep, and at() throws when that is past the end. Once the level check has moved on,
// both cursors are 0 and the hint check is not needed.
void JsonLevelLoadController::LoadLevel() {
    DataService& data = *DataService::Instance();
    data.currentLevelStep = std::max(data.currentLevelStep, 0);
    data.currentHintStep = std::max(data.currentHintStep, 0);
    if (!VerifyLevelStepData()) {
        VerifyHintStepData();
    }
}

// In a level of 3 steps the cursors 0 to 2 stay, and 3 opens the next level at its first step.
bool JsonLevelLoadController::VerifyLevelStepData() {
    DataService& data = *DataService::Instance();
    if (data.currentLevelStep < CurrentLevel()->StepCount()) {
        return false;
    }
    LevelService& levels = *LevelService::Instance();
    levels.currentLevelNumber = engine::OneMore(levels.currentLevelNumber);
    data.currentLevelStep = 0;
    data.currentHintStep = 0;
    levels.ChooseLevel();
    Initialize(levels.CurrentLevel());
    return true;
}

// Needs currentLevelStep to lie within the level. It moves on by one step at most.
bool JsonLevelLoadController::VerifyHintStepData() {
    DataService& data = *DataService::Instance();
    if (data.currentHintStep < CurrentLevel()->levelSteps.at(data.currentLevelStep).SubStepCount()) {
        return false;
    }
    ++data.currentLevelStep;
    data.currentHintStep = 0;
    return true;
}

int JsonLevelLoadController::GetProgression(int levelStep, int hintStep) const {
    // Every step has one dot. A single question's is completed by its find, a search's only once it is left behind.
    const int step = std::min(levelStep, CurrentLevel()->StepCount() - 1);
    return step + (CurrentLevel()->levelSteps.at(step).IsMultiple() ? 0 : hintStep);
}

// With 3 steps this is 3 whatever the kind of the last one: a search adds nothing to step 2, a
// single question adds hint step 0, and the 1 completes the count.
int JsonLevelLoadController::GetProgressionCount() const {
    const int lastStep = CurrentLevel()->StepCount() - 1;
    return GetProgression(lastStep, CurrentLevel()->levelSteps.at(lastStep).SubStepCount() - 1) + 1;
}

void JsonLevelLoadController::FillStateDictionary(providers::EventParameters& parameters) const {
    const LevelService& levels = *LevelService::Instance();
    parameters.emplace_back("levelOrderName", levels.LevelSet()->id);
    parameters.emplace_back("levelNumber", levels.currentLevelNumber);
    parameters.emplace_back("levelName", std::string(CurrentLevel()->Name()));
}

} // namespace LookCloser
