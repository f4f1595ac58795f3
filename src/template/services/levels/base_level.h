#pragma once

#include "engine/assets/asset.h"

namespace KivoGames::LevelSystem {

/// What the level service needs to know about a level of any game.
class ILevel {
public:
    virtual ~ILevel() = default;

    virtual const std::string& ID() const = 0;
    virtual void SetID(std::string value) = 0;
    /// It may be played again once its set has been played through.
    virtual bool CanRepeat() const = 0;
    virtual void SetCanRepeat(bool value) = 0;
};

/// The base of level assets.
class BaseLevel : public engine::Asset, public ILevel {
public:
    static void Describe(engine::Fields<BaseLevel>& fields);

    const std::string& ID() const override { return id; }
    void SetID(std::string value) override { id = std::move(value); }
    bool CanRepeat() const override { return canRepeat; }
    void SetCanRepeat(bool value) override { canRepeat = value; }

    std::string id;
    bool canRepeat = false;
};

/// A named order of levels.
struct LevelSet final : engine::Asset {
    static void Describe(engine::Fields<LevelSet>& fields);

    /// The level that a player with that many wins gets. After the last level come the repeatable ones, round after
    /// round, in an order that depends on the round alone; without any, the set starts over. Throws for an empty set.
    engine::AssetRef<BaseLevel> LevelFor(std::size_t number) const;

    std::string id;
    std::vector<engine::AssetRef<BaseLevel>> levels;
};

} // namespace KivoGames::LevelSystem
