#pragma once

namespace engine {

/// The only clock that code above the platform reads. It stands still during a frame.
class GameTime {
public:
    explicit GameTime(double unixSecondsAtStart) : unixSeconds(unixSecondsAtStart) {}

    /// Begins a frame. Game time skips a long stall, so that animations do not jump; unscaled time does not.
    void Advance(double realSeconds);

    int FrameCount() const { return frameCount; }
    float Delta() const { return delta; }
    float UnscaledDelta() const { return unscaledDelta; }
    /// Seconds since the run began.
    double Now() const { return now; }
    double UnscaledNow() const { return unscaledNow; }
    /// Seconds since 1970-01-01 00:00 UTC.
    double UnixSeconds() const { return unixSeconds + unscaledNow; }

    float scale = 1;

private:
    double unixSeconds;
    double now = 0;
    double unscaledNow = 0;
    float delta = 0;
    float unscaledDelta = 0;
    int frameCount = 0;
};

/// The running application's clock.
GameTime& Time();

/// Sums of frame times fall a hair short of the round numbers that they should reach; comparisons allow for it.
constexpr double TIME_TOLERANCE = 1e-5;

} // namespace engine
