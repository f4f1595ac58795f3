/*
 * Lays tweens and callbacks out on a time line and plays it as if it were one tween. Append, Join,
 * Pause and Call file items under a time, with `place` and `end` tracking where the next one goes.
 * When the sequence begins, Begin sorts the items; Show then turns progress into a position and
 * seeks the tweens that the move from the last position touched.
 */
#include "engine/core/game_time.h"
#include "engine/core/per_run.h"
#include "engine/tween/tween_runner.h"

namespace engine {
namespace {

class SequenceState final : public TweenState {
public:
    SequenceState(const Owner& owner, std::pmr::memory_resource* memory)
        : TweenState(owner, 0, Ease::Linear), items(memory) {}

    /// Moves the place of the next addition to the end.
    void NextPlace() { place = end; }

    // A tween that is over or already nested is passed over. The Nested status makes the runner
    // drop it from its own list, so that from here on only the sequence moves it.
    void Add(const std::shared_ptr<TweenState>& tween) {
        if (!tween || tween->status != Status::Running) {
            return;
        }
        if (tween->loops == FOREVER || tween->isSpeedBased || tween.get() == this) {
            throw std::logic_error("A tween in a sequence must have a known length.");
        }
        tween->status = Status::Nested;
        // With 2 s appended and 3 s joined, both have place 0 and `end` becomes 3, where the next
        // Append goes.
        items.push_back({place, place + tween->delay, place + tween->TotalSeconds(), tween});
        EndAt(std::max(end, items.back().end));
    }

    void Add(Callback callback) { items.push_back({place, place, place, nullptr, std::move(callback)}); }

    // After a 4 s item, -0.5 brings `end` to 3.5, yet `duration` stays 4, since EndAt does not
    // shorten it.
    void Pause(float seconds) { EndAt(std::max(0.0, end + seconds)); }

    void Rearm() override {
        TweenState::Rearm();
        for (Item& item : items) {
            item.hasRun = false;
            if (item.tween) {
                item.tween->Rearm();
            }
        }
    }

    void Release() override {
        // The items are taken out first, as a nested tween's `onKill` may run during the walk.
        for (const Item& item : std::exchange(items, {})) {
            if (item.tween) {
                item.tween->Release();
            }
        }
        TweenState::Release();
    }

private:
    struct Item {
        double place;
        /// After its delay.
        double start;
        /// Known when it is added, as the sequence's own length is. Kept here, so that a frame need not look at
        /// what is over.
        double end;
        std::shared_ptr<TweenState> tween;
        Callback callback;
        bool hasRun = false;
    };

    void EndAt(double time) {
        end = time;
        duration = std::max(duration, static_cast<float>(end));
    }

    // Stable, so that items with the same start keep the order in which they were added.
    void Begin() override { std::ranges::stable_sort(items, {}, &Item::start); }

    /// Items go in the order of travel, so that each reads its start value after those before it have written theirs.
    void Show(float progress, const Pass& pass) override {
        const double from = position;
        // Far enough beyond the end for every item, however its length was rounded.
        position = progress >= 1 ? duration + 1.0 : std::max(0.0f, progress) * double{duration};
        const bool isForward = position >= from;
        // Tolerance aside, a move from 0.9 to 1.2 over items at 0..1 and 1..3 seeks the first to
        // 1.2, which shows its end, and the second to 0.2. The next move forward skips the first.
        const double earliest = std::min(from, position) - TIME_TOLERANCE;
        const double latest = std::max(from, position) + TIME_TOLERANCE;

        for (const Item& item : items) {
            if (item.tween && item.start <= latest && item.end >= earliest) {
                item.tween->Prefetch();
            }
        }
        for (std::size_t i = 0; i < items.size() && pass.GoesOn(); ++i) {
            Item& item = items[isForward ? i : items.size() - 1 - i];
            // No break here: on the way back the latest items come first.
            if (item.start > latest) {
                continue;
            }
            if (item.tween) {
                if (item.end >= earliest) {
                    item.tween->Seek(position - item.place, pass);
                }
            } else if (isForward && pass.runsCallbacks && !std::exchange(item.hasRun, true)) {
                Call(item.callback);
            }
        }
    }

    std::pmr::vector<Item> items;
    double place = 0;
    double end = 0;
    double position = 0;
};

Tween StartSequence(const Owner& owner) {
    TweenRunner& runner = PerRun<TweenRunner>();
    return runner.Start<SequenceState>(owner, runner.Memory());
}

// The cast holds because a Sequence gets its state only from StartSequence or from another
// Sequence.
SequenceState& Building(const std::shared_ptr<TweenState>& state) {
    if (!state) {
        throw std::logic_error("There is no sequence to add to.");
    }
    return static_cast<SequenceState&>(*state);
}

} // namespace

Sequence::Sequence(const Owner* owner) : Tween(StartSequence(*owner)) {}

Sequence Sequence::Append(const Tween& tween) const {
    Building(state).NextPlace();
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    Building(state).Add(tween.state);
    return *this;
}

// A Join right after this still goes to the old end; the shifted one counts from the next
// NextPlace.
Sequence Sequence::Pause(float seconds) const {
    Building(state).NextPlace();
    Building(state).Pause(seconds);
    return *this;
}

Sequence Sequence::Call(Callback callback) const {
    Building(state).NextPlace();
    Building(state).Add(std::move(callback));
    return *this;
}

} // namespace engine
