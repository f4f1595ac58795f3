/*
 * Picks the level for a given number. LevelFor goes through the set once in its own order, then
 * has ShuffleForCycle reorder the repeatable levels by a seed made from the round. No position is
 * stored between calls.
 */
#include "template/services/levels/base_level.h"

#include "engine/core/random.h"
#include "template/extensions/sequence_extensions.h"

#include <fmt/core.h>

#include <utility>

namespace KivoGames::LevelSystem {
using namespace engine;

namespace {

constexpr std::uint64_t FIRST_CYCLE_SEED = 23454;
constexpr std::uint64_t SEED_STEP = 17;

/// Each half is shuffled by itself, so the later levels still come later.
/// The game's other random draws go on as if this had not happened.
void ShuffleForCycle(std::span<AssetRef<BaseLevel>> levels, std::size_t cycle) {
    const RandomGenerator before = std::exchange(Random(), RandomGenerator(FIRST_CYCLE_SEED + cycle * SEED_STEP));
    // Five levels split into two and three; a single one falls into the second half.
    for (std::span half : {levels.first(levels.size() / 2), levels.subspan(levels.size() / 2)}) {
        SequenceExtensions::Shuffle(half);
    }
    Random() = before;
}

} // namespace

void BaseLevel::Describe(Fields<BaseLevel>& fields) {
    fields.Add("id", &BaseLevel::id);
    fields.Add("canRepeat", &BaseLevel::canRepeat);
}

void LevelSet::Describe(Fields<LevelSet>& fields) {
    fields.Add("id", &LevelSet::id);
    fields.Add("levels", &LevelSet::levels);
}

AssetRef<BaseLevel> LevelSet::LevelFor(std::size_t number) const {
    // Must come first: an empty set would mean a division by zero below, and an empty place would
    // be dereferenced by copy_if.
    if (levels.empty() || std::ranges::count(levels, nullptr) > 0) {
        throw DataError(fmt::format("The level set \"{}\" is empty or has an empty place.", id));
    }
    std::vector<AssetRef<BaseLevel>> repeatable;
    std::ranges::copy_if(levels, std::back_inserter(repeatable), &BaseLevel::canRepeat);
    if (number < levels.size() || repeatable.empty()) {
        return levels[number % levels.size()];
    }
    // With 10 levels, 4 of them repeatable, number 17 gives an excess of 7: round 1, place 3.
    const std::size_t excess = number - levels.size();
    ShuffleForCycle(repeatable, excess / repeatable.size());
    return repeatable[excess % repeatable.size()];
}

} // namespace KivoGames::LevelSystem
