#pragma once

#include "engine/scene/component.h"
#include "template/services/levels/base_level.h"

namespace KivoGames::LevelSystem {

/// Loads and unloads the levels of one class. It stands on the level service's object or below it.
class ILevelController {
public:
    virtual ~ILevelController() = default;

    virtual const std::type_info& LevelType() const = 0;
    virtual void Initialize(engine::AssetRef<ILevel> level) = 0;
    virtual void LoadLevel() = 0;
    virtual void UnloadLevel() = 0;
};

/// The base of the controller for levels of class `T`.
template <class T>
class BaseLevelController : public engine::Component, public ILevelController {
public:
    const engine::AssetRef<T>& CurrentLevel() const { return currentLevel; }

    const std::type_info& LevelType() const override { return typeid(T); }

    /// A level of another class is an error.
    void Initialize(engine::AssetRef<ILevel> level) override {
        const ILevel* const given = level.get();
        if (given && !dynamic_cast<const T*>(given)) {
            engine::ThrowBadCast(typeid(*given), typeid(T));
        }
        currentLevel = std::dynamic_pointer_cast<T>(std::move(level));
    }

private:
    engine::AssetRef<T> currentLevel;
};

} // namespace KivoGames::LevelSystem
