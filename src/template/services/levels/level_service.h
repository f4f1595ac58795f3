#pragma once

#include "template/services/base_service.h"
#include "template/services/levels/base_level_controller.h"

namespace KivoGames::LevelSystem {

/// Turns a level number into a loaded level.
class ILevelService {
public:
    virtual ~ILevelService() = default;

    virtual const engine::AssetRef<LevelSystem::LevelSet>& LevelSet() const = 0;
    /// Counts from zero.
    virtual int CurrentLevelNumber() const = 0;
    virtual void SetCurrentLevelNumber(int number) = 0;
    virtual engine::Ref<ILevelController> CurrentLevelController() const = 0;
    virtual const engine::AssetRef<ILevel>& CurrentLevel() const = 0;
    virtual bool IsLevelReady() const = 0;

    virtual void SetLevelIndex(int levelIndex) = 0;
    /// An unknown id gives the number -1.
    virtual void SetLevelId(std::string_view levelId) = 0;
    /// A negative number becomes zero. A missing or empty set is an error.
    virtual void ChooseLevel() = 0;
    virtual void ChooseLevelController() = 0;
    virtual void LoadLevel() = 0;
    virtual void UnloadLevel() = 0;

    // A controller reports through these. `levelRef` is the object or scene that it made, if any.
    virtual void LevelLoaded(const engine::AssetRef<ILevel>& level, engine::Ref<engine::Owner> levelRef) = 0;
    virtual void LevelUnLoaded(const engine::AssetRef<ILevel>& level) = 0;

    engine::Event<const engine::AssetRef<ILevel>&, engine::Ref<engine::Owner>> OnLevelLoaded;
    engine::Event<const engine::AssetRef<ILevel>&> OnLevelUnLoaded;
};

/// Loads the level for the saved number when it starts, from the set that the framework's settings name.
class LevelService : public BaseService<LevelService>, public ILevelService {
public:
    static constexpr std::string_view LEVEL_NUMBER_KEY = "Kivo.Level.CurrentLevelNumber";

    static void Describe(engine::Fields<LevelService>& fields);

    void SetDefaults() override;
    void Initialize() override;
    void DeInitialize() override { StopAllRoutines(); }

    const engine::AssetRef<LevelSystem::LevelSet>& LevelSet() const override { return levelSet; }
    int CurrentLevelNumber() const override { return currentLevelNumber; }
    void SetCurrentLevelNumber(int number) override { currentLevelNumber = number; }
    engine::Ref<ILevelController> CurrentLevelController() const override { return currentLevelController; }
    const engine::AssetRef<ILevel>& CurrentLevel() const override { return currentLevel; }
    bool IsLevelReady() const override { return isLevelReady; }

    void SetLevelIndex(int levelIndex) override { currentLevelNumber = levelIndex; }
    void SetLevelId(std::string_view levelId) override;
    void ChooseLevel() override;
    void ChooseLevelController() override;
    void LoadLevel() override { currentLevelController->LoadLevel(); }
    void UnloadLevel() override { currentLevelController->UnloadLevel(); }
    void LevelLoaded(const engine::AssetRef<ILevel>& level, engine::Ref<engine::Owner> levelRef = {}) override;
    void LevelUnLoaded(const engine::AssetRef<ILevel>& level) override { OnLevelUnLoaded(level); }

    /// As a player counts: from one.
    std::int64_t DisplayedLevelNumber() const { return std::int64_t{currentLevelNumber} + 1; }

    /// The first controller whose class is exactly `T`.
    template <class T>
    engine::Ref<T> GetController() const {
        for (const engine::Ref<ILevelController>& controller : levelControllers) {
            if (const ILevelController* const live = controller.Get(); live && typeid(*live) == typeid(T)) {
                return controller.As<T>();
            }
        }
        return {};
    }

    int currentLevelNumber = 0;

protected:
    engine::AssetRef<ILevel> currentLevel;
    /// For a game's own service to set; the template does not.
    bool isLevelReady = false;

private:
    std::vector<engine::AssetRef<LevelSystem::LevelSet>> levelSets;
    engine::AssetRef<LevelSystem::LevelSet> levelSet;
    std::vector<engine::Ref<ILevelController>> levelControllers;
    engine::Ref<ILevelController> currentLevelController;
};

} // namespace KivoGames::LevelSystem
