#include "template/services/levels/level_service.h"

#include "engine/core/per_run.h"
#include "engine/storage/preferences.h"
#include "framework/kivo_framework.h"

namespace KivoGames::LevelSystem {
using namespace engine;

namespace {

AssetRef<LevelSet> NamedOrFirst(const std::vector<AssetRef<LevelSet>>& sets, std::string_view id) {
    const auto named = std::ranges::find_if(sets, [&](const auto& set) { return set && set->id == id; });
    if (named != sets.end()) {
        return *named;
    }
    return sets.empty() ? nullptr : sets.front();
}

/// The sets of the run's last level service. The scene that holds the service is loaded again for every level, and
/// reading all the levels again would take a frame as long as several.
struct KeptSets {
    std::vector<AssetRef<LevelSet>> sets;
};

const LevelSet& Required(const AssetRef<LevelSet>& set) {
    if (!set) {
        throw DataError("The level service has no level set.");
    }
    return *set;
}

} // namespace

void LevelService::Describe(Fields<LevelService>& fields) {
    fields.Add("levelSets", &LevelService::levelSets);
    fields.Add("currentLevelNumber", &LevelService::currentLevelNumber)
        .Mark(SaveSystem::SavedAs(std::string(LEVEL_NUMBER_KEY)));
}

void LevelService::SetDefaults() {
    currentLevelNumber = Preferences().GetInt("CurrentLevel", 0);
}

void LevelService::Initialize() {
    PerRun<KeptSets>().sets = levelSets;
    levelSet = NamedOrFirst(levelSets, Framework::KivoFramework::Settings().LevelOrderKey);
    levelControllers = Object().GetAllInChildren<ILevelController>();
    ChooseLevel();
    ChooseLevelController();
    LoadLevel();
}

void LevelService::SetLevelId(std::string_view levelId) {
    const auto& levels = Required(levelSet).levels;
    const auto match = std::ranges::find(levels, levelId, &BaseLevel::id);
    currentLevelNumber = match == levels.end() ? -1 : static_cast<int>(match - levels.begin());
}

void LevelService::ChooseLevel() {
    // The number itself is put right, or a win would lead to the first level again.
    currentLevelNumber = std::max(currentLevelNumber, 0);
    currentLevel = Required(levelSet).LevelFor(currentLevelNumber);
}

void LevelService::ChooseLevelController() {
    const ILevel* const level = currentLevel.get();
    const auto match = std::ranges::find_if(levelControllers, [&](const Ref<ILevelController>& controller) {
        return level && controller && controller->LevelType() == typeid(*level);
    });
    if (match == levelControllers.end()) {
        throw DataError(fmt::format("The level service has no controller for {}.",
                                    level ? TypeName(typeid(*level)) : "a missing level"));
    }
    currentLevelController = *match;
    currentLevelController->Initialize(currentLevel);
}

void LevelService::LevelLoaded(const AssetRef<ILevel>& level, Ref<Owner> levelRef) {
    OnLevelLoaded(level, levelRef);
}

} // namespace KivoGames::LevelSystem
