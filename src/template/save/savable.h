#pragma once

#include "engine/data/description.h"

namespace KivoGames::SaveSystem {

/// Binds a described field to a key of the save data. The field is a bool, int, float, double or Color.
///     fields.Add("coins", &Purse::coins).Mark(SavedAs("Kivo.Game.Coins"));
struct SavedAsAttribute final : engine::FieldMark {
    explicit SavedAsAttribute(std::string key) : Key(std::move(key)) {}

    std::string Key;
};

using SavedAs = SavedAsAttribute;

/// For components whose marked fields the save service keeps.
class ISavable {
public:
    virtual ~ISavable() = default;
    virtual void Load() = 0;
    virtual void Save() = 0;
    virtual void SetDefaults() = 0;
};

} // namespace KivoGames::SaveSystem
