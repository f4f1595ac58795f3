#pragma once

#include "engine/core/function_ref.h"
#include "engine/core/math.h"
#include "engine/input/input.h"

#include <functional>

namespace drive {

/// The hands of a scripted player, and the time that passes while they move. Points are the engine's: pixels from
/// the bottom left. Everything here throws once the engine has caught an exception or the game has given up.
class Player {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60;

    /// Lets one frame's time pass. In the background no frame runs, and the next one finds the time gone.
    void Step();
    void Wait(double seconds);
    /// False if the condition does not come to hold within that time.
    [[nodiscard]] bool WaitUntil(engine::FunctionRef<bool()> condition, double seconds);

    /// In the background too.
    double SecondsPlayed() const { return secondsPlayed; }

    void Tap(engine::Vec2 point);
    void Drag(engine::Vec2 from, engine::Vec2 to, double seconds);
    /// Two fingers on either side of `centre` end `factor` times as far apart as they began.
    void Pinch(engine::Vec2 centre, float factor);
    /// A key of one character types it too.
    void PressKey(const std::string& name);
    void SetInBackground(bool isInBackground);

    void ThrowIfFailed() const;

    /// Runs one frame of so many seconds; `App().Tick` when empty. A benchmark puts timing or drawing around it.
    std::function<void(double seconds)> runFrame;

private:
    struct Stroke {
        engine::Vec2 from;
        engine::Vec2 to;
    };

    /// Puts a finger on each stroke, moves them all evenly and lifts them.
    void Touch(std::initializer_list<Stroke> strokes, double seconds);

    double secondsPlayed = 0;
    double secondsSinceFrame = 0;
    int nextTouchId = 0;
};

} // namespace drive
