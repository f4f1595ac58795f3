#pragma once

#include "engine/tween/tween.h"

namespace engine {

/// What a Tween handle points at: the timing that value tweens and sequences share.
class TweenState {
public:
    enum class Status { Running, Nested, Finishing, Over };

    /// One move of a running tween along its time line, as seen by everything nested in it.
    struct Pass {
        /// Any callback may end the tween, after which nothing more may be touched.
        bool GoesOn() const { return root.IsActive(); }

        const TweenState& root;
        bool runsCallbacks;
    };

    /// What a pass reads of a tween lies within this much of its start: a value tween, track and all, is about as long.
    static constexpr std::size_t PREFETCHED_BYTES = 384;

    TweenState(const Owner& animated, float seconds, Ease defaultEase);
    virtual ~TweenState() = default;

    bool IsActive() const { return status != Status::Over && target; }
    bool IsOwnedBy(const Owner& other) const { return target.Life() == other.Life(); }
    /// From its creation to its end; infinite when it loops forever.
    double TotalSeconds() const;

    /// For a running tween.
    void Advance(float seconds);
    void Kill(Finish finish);
    /// Shows the moment `time` seconds after its creation.
    void Seek(double time, const Pass& pass);
    /// Asks for the start of its memory ahead of a pass. A frame's drawing leaves the tweens out of the caches, and
    /// fetching all that a pass will read at once is far quicker than one after another as the pass comes to each.
    void Prefetch() const {
        const char* const bytes = reinterpret_cast<const char*>(this);
        for (std::size_t line = 0; line < PREFETCHED_BYTES; line += 64) {
            __builtin_prefetch(bytes + line);
        }
    }
    /// Lets a nested tween complete again on its sequence's next loop.
    virtual void Rearm() { hasCompleted = false; }
    /// Ends it, and drops whatever its functions hold. Never during a pass.
    virtual void Release();

    // What every frame reads comes first, so that it shares a cache line or two; the options that only a few tweens
    // use and that no frame reads follow.
    Status status = Status::Running;
    float duration;
    float delay = 0;
    int loops = 1;
    Loop loopKind = Loop::Restart;
    Ease ease;
    bool isRelative = false;
    bool isSpeedBased = false;
    bool snaps = false;
    Curve curve;

private:
    bool hasBegun = false;
    bool hasCompleted = false;
    long leg = 0;
    double elapsed = 0;
    Ref<const Owner> target;

public:
    TweenId id;
    Callback onComplete;
    Callback onKill;

protected:
    /// Once, when the delay is over.
    virtual void Begin() = 0;
    /// `progress` is eased, and may lie outside 0..1.
    virtual void Show(float progress, const Pass& pass) = 0;

    void Call(const Callback& callback) const;

private:
    void ShowLeg(float fraction, const Pass& pass);
    void End();
};

} // namespace engine
