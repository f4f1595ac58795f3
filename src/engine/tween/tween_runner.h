#pragma once

#include "engine/core/function_ref.h"
#include "engine/tween/tween_state.h"

namespace engine {

/// Advances the run's tweens in the order in which they were made.
class TweenRunner {
public:
    Tween Add(std::shared_ptr<TweenState> tween);
    void Advance(float seconds);
    /// Tweens that the callbacks of the killed ones make are spared.
    int KillWhere(FunctionRef<bool(const TweenState&)> matches, Finish finish);
    void Reserve(std::size_t count) { tweens.reserve(count); }
    std::size_t ActiveCount() const;
    /// Tweens and sequences added since the run began.
    std::uint64_t AddedCount() const { return added; }

private:
    /// Entries leave only at the end of Advance, so a walk by index survives any callback.
    std::vector<std::shared_ptr<TweenState>> tweens;
    std::uint64_t added = 0;
};

} // namespace engine
