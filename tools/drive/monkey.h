#pragma once

#include "drive/player.h"
#include "engine/core/random.h"

namespace drive {

/// Plays at random. It has a generator of its own, so that its choices do not disturb the game's.
class Monkey {
public:
    Monkey(Player& hands, std::uint64_t seed) : player(hands), random(seed) {}

    /// One gesture, wait or spell in the background.
    void Act();

private:
    engine::Vec2 AnyPoint();
    /// Blind taps alone would seldom find a small button.
    engine::Vec2 AnyControl();

    Player& player;
    engine::RandomGenerator random;
};

} // namespace drive
