#pragma once

#include "engine/core/function_ref.h"
#include "engine/tween/tween_state.h"

#include <memory_resource>

namespace engine {

/// Advances the run's tweens in the order in which they were made.
class TweenRunner {
public:
    /// Makes a tween in the runner's own memory and starts it.
    template <class State, class... Arguments>
    Tween Start(Arguments&&... arguments) {
        return Add(std::allocate_shared<State>(Pooled<State>(memory), std::forward<Arguments>(arguments)...));
    }
    /// Where a tween keeps what it reads in every frame beside itself.
    std::pmr::memory_resource* Memory() const { return memory.get(); }

    Tween Add(std::shared_ptr<TweenState> tween);
    void Advance(float seconds);
    /// Tweens that the callbacks of the killed ones make are spared.
    int KillWhere(FunctionRef<bool(const TweenState&)> matches, Finish finish);
    void Reserve(std::size_t count) { tweens.reserve(count); }
    std::size_t ActiveCount() const;
    /// Tweens and sequences added since the run began.
    std::uint64_t AddedCount() const { return added; }

private:
    /// Hands out memory from the runner's pool, on the main thread only, and keeps the pool for as long as anything
    /// made from it lives, so that a handle may outlast the run.
    template <class T>
    struct Pooled {
        using value_type = T;

        explicit Pooled(std::shared_ptr<std::pmr::memory_resource> from) : pool(std::move(from)) {}
        template <class U>
        Pooled(const Pooled<U>& other) : pool(other.pool) {}

        T* allocate(std::size_t count) { return static_cast<T*>(pool->allocate(count * sizeof(T), alignof(T))); }
        void deallocate(T* block, std::size_t count) { pool->deallocate(block, count * sizeof(T), alignof(T)); }
        bool operator==(const Pooled& other) const { return pool == other.pool; }

        std::shared_ptr<std::pmr::memory_resource> pool;
    };

    /// Tweens made one after another lie side by side, as a frame walks them, rather than wherever the heap has room.
    std::shared_ptr<std::pmr::memory_resource> memory = std::make_shared<std::pmr::unsynchronized_pool_resource>();
    /// Entries leave only at the end of Advance, so a walk by index survives any callback.
    std::vector<std::shared_ptr<TweenState>> tweens;
    std::uint64_t added = 0;
};

} // namespace engine
