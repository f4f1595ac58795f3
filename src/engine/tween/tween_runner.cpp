/*
 * Keeps the list of a run's tweens, moves them frame by frame and drops those that are over.
 * Callbacks may add to the list while it is walked, so those walks go by index.
 */
#include "engine/tween/tween_runner.h"

namespace engine {
namespace {

bool IsRunning(const TweenState& tween) {
    return tween.status == TweenState::Status::Running && tween.IsActive();
}

} // namespace

Tween TweenRunner::Add(std::shared_ptr<TweenState> tween) {
    ++added;
    return Tween(tweens.emplace_back(std::move(tween)));
}

void TweenRunner::Advance(float seconds) {
    for (const auto& tween : tweens) {
        tween->Prefetch();
    }
    // The count is taken beforehand, so a tween made by a callback first moves in the next
    // Advance.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        tweens[i]->Advance(seconds);
    }
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        if (tweens[i]->status == TweenState::Status::Over) {
            tweens[i]->Release();
        }
    }
    // Nested tweens leave here too; their sequence keeps them alive.
    std::erase_if(tweens, [](const auto& tween) { return tween->status != TweenState::Status::Running; });
}

int TweenRunner::KillWhere(FunctionRef<bool(const TweenState&)> matches, Finish finish) {
    int killed = 0;
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        // Checked at each step, since an earlier kill's callback may have ended this one.
        if (IsRunning(*tweens[i]) && matches(*tweens[i])) {
            tweens[i]->Kill(finish);
            ++killed;
        }
    }
    return killed;
}

std::size_t TweenRunner::ActiveCount() const {
    return std::ranges::count_if(tweens, [](const auto& tween) { return IsRunning(*tween); });
}

} // namespace engine
