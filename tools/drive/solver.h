#pragma once

#include "drive/player.h"

#include <string_view>

namespace drive {

/// A player who knows the answers. It reads the game to see where to touch, and acts only by touch.
/// Each operation throws, naming the level and step, when it gets nowhere for a minute.
class Solver {
public:
    explicit Solver(Player& hands) : player(hands) {}

    /// Gets past whatever stands in the way, until a tap on a picture would be judged.
    void Settle();
    /// Settles and finds the next answer, bringing it into view and the lens over it if need be.
    void Find();
    /// Finishes that many levels and settles in the next.
    void Solve(int levels);

private:
    void Repeat(engine::FunctionRef<void()> attempt, engine::FunctionRef<bool()> isDone);
    void ClearOneObstacle();
    void ApproachNextAnswer();
    /// False when there is no such button, or something lies in front of it.
    bool TryTap(std::string_view buttonName);

    Player& player;
};

} // namespace drive
