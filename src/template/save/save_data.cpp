/*
 * Supplies a starting value for each type that a save can hold. OneOfEach builds one SaveValue per
 * alternative in the variant's order, so a type's position doubles as its index into that table.
 */
#include "template/save/save_data.h"

namespace KivoGames::SaveSystem {
namespace {

template <std::size_t... Positions>
constexpr std::array<SaveValue, sizeof...(Positions)> OneOfEach(std::index_sequence<Positions...>) {
    return {SaveValue(std::in_place_index<Positions>)...};
}

} // namespace

SaveValue BlankValue(std::size_t typePosition) {
    constexpr auto BLANKS = OneOfEach(std::make_index_sequence<std::variant_size_v<SaveValue>>());
    // With five types, positions 0 to 4 pass. The position may come straight from a file, so it is
    // checked before it is used as an index.
    if (typePosition >= BLANKS.size()) {
        throw engine::DataError("a saved value is of an unknown type");
    }
    return BLANKS[typePosition];
}

} // namespace KivoGames::SaveSystem
