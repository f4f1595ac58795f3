#pragma once

#include "engine/data/codec.h"

#include <variant>

namespace KivoGames::SaveSystem {

/// The binary form stores the position of a value's type in this list, so new types go at its end.
using SaveValue = std::variant<bool, int, float, double, engine::Color>;
using SaveData = engine::NameMap<SaveValue>;

template <class T>
concept SaveType = std::constructible_from<SaveValue, std::in_place_type_t<T>>;

enum class SaveFormat { Binary, JSON };

constexpr auto EnumNames(SaveFormat) {
    return engine::Names("Binary", "JSON");
}

constexpr auto SAVE_TYPE_NAMES = engine::Names("bool", "int", "float", "double", "color");
static_assert(SAVE_TYPE_NAMES.size() == std::variant_size_v<SaveValue>);

constexpr std::string_view TypeNameOf(const SaveValue& value) {
    return SAVE_TYPE_NAMES[value.index()];
}

/// Some value of the type at that position. Throws engine::DataError when there is no such type.
SaveValue BlankValue(std::size_t typePosition);

// Both forms give every value back with its exact type. The readers take any bytes at all, and throw
// engine::DataError for those that are not a whole save of their form.

/// {"Kivo.Game.GamesWon": {"int": 3}, ...}
std::string WriteJsonSave(const SaveData& data);
SaveData ReadJsonSave(std::string_view bytes);

/// A signature and a count, then each key with its length, its type and its value, all little-endian.
std::string WriteBinarySave(const SaveData& data);
SaveData ReadBinarySave(std::string_view bytes);

} // namespace KivoGames::SaveSystem
