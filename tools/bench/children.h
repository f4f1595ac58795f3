#pragma once

// What the bench runs in a process of its own. Each reports its figures and returns the exit code.
namespace bench {

struct ChildOptions {
    /// How many frames each timed state lasts.
    int frames = 300;
    /// How many levels to play through, from the first.
    int levels = 0;
    /// The level to measure, counted from zero.
    int level = 0;
};

/// The reference frame as scene objects: "frame" is the median time of one.
void MeasureReferenceScene(const ChildOptions& options);
/// A new player's start: "first-frame" is when the first frame of the game that shows all its pictures had been
/// drawn.
void MeasureLaunch(const ChildOptions& options);
/// Plays through the levels, drawing every frame: "level" with each one's draw calls, lens and memory held after
/// it, and "change" with
/// the longest frame while one level gave way to the next, and the part of it spent before drawing.
void MeasureLevels(const ChildOptions& options);
/// One level zoomed, with the lens out and particles flying, then while the blur comes and goes, then at rest.
/// Without a question that needs the lens, the next level that has one stands in for it.
void MeasureHeavyLevel(const ChildOptions& options);
/// The real loop, in real time, on the advert that ends the first level, on which nothing moves: frames drawn and
/// the share of a core used.
void MeasureStillScreen(const ChildOptions& options);
/// Frames with N and ten times N objects, tweens and routines: for each, the median frame with few and with many,
/// and the median of the ratios of runs made one right after the other.
void MeasureScaling(const ChildOptions& options);

} // namespace bench
