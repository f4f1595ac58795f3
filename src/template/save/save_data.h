#pragma once

#include "engine/data/codec.h"

#include <variant>

namespace KivoGames::SaveSystem {

/// The binary form stores the position of a value's type in this list, so new types go at its end.
using SaveValue = std::variant<bool, int, float, double, engine::Color>;
using SaveData = engine::NameMap<SaveValue>;

template <class T>
concept SaveType = requires(T value) {
    SaveValue(std::in_place_type<T>, value);
};

enum class SaveFormat { Binary, JSON };

constexpr auto EnumNames(SaveFormat) {
    return engine::Names("Binary", "JSON");
}

/// "bool", "int", "float", "double" or "color".
std::string_view TypeNameOf(const SaveValue& value);

// Both forms give every value back with its exact type. The readers take any bytes at all, and throw
// engine::DataError for those that are not a whole save of their form.

/// {"Kivo.Game.GamesWon": {"int": 3}, ...}
std::string WriteJsonSave(const SaveData& data);
SaveData ReadJsonSave(std::string_view bytes);

/// A signature and a count, then each key with its length, its type and its value, all little-endian.
std::string WriteBinarySave(const SaveData& data);
SaveData ReadBinarySave(std::string_view bytes);

} // namespace KivoGames::SaveSystem
