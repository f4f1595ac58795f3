/*
 * Picks an index by subtracting the weights in turn from a random number until nothing is left.
 */
#include "template/extensions/sequence_extensions.h"

#include <limits>
#include <numeric>

namespace KivoGames::SequenceExtensions {

int GetPriorityRandomIndex(std::span<const int> weights) {
    if (weights.empty()) {
        return -1;
    }
    const std::int64_t sum = std::accumulate(weights.begin(), weights.end(), std::int64_t{0});
    // The 64-bit sum and the clamp keep large weights from overflowing the int limit.
    const int chances = static_cast<int>(std::clamp<std::int64_t>(sum + 1, 0, std::numeric_limits<int>::max()));
    std::int64_t left = engine::Random().Range(0, chances);
    // Weights 2 and 3 allow draws from 0 to 5: up to 2 picks the first, the others the second.
    const auto hit = std::ranges::find_if(weights, [&](int weight) { return (left -= weight) <= 0; });
    return hit != weights.end() ? static_cast<int>(hit - weights.begin()) : -1;
}

} // namespace KivoGames::SequenceExtensions
