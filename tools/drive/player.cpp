/*
 * Turns gestures, keys and waits into input events with frames of 1/60 s between them. Whatever
 * takes time goes through Step, which counts the time, runs a frame unless the app is paused, and
 * throws on a failure. Taps, drags and pinches are all strokes given to Touch, which reports every
 * finger before it lets a frame pass.
 */
#include "drive/player.h"

#include "engine/application.h"

#include <cmath>
#include <locale>
#include <utility>

namespace drive {
namespace {

using engine::App;
using engine::Input;
using engine::TouchPhase;
using engine::Vec2;

constexpr double TAP_SECONDS = 0.05;
constexpr double PINCH_SECONDS = 0.4;
/// Between the fingers of a pinch, when they are closest.
constexpr float PINCH_GAP_INCHES = 0.5f;

// Rounds up to whole frames: 0.02 s is 1.2 frames and gives 2. The tolerance comes off first, so
// that a rounding error cannot add a frame to a time such as 0.05 s, which is 3.
long FramesIn(double seconds) {
    return std::lround(std::ceil((seconds - engine::TIME_TOLERANCE) / Player::FRAME_SECONDS));
}

} // namespace

void Player::Step() {
    secondsPlayed += FRAME_SECONDS;
    secondsSinceFrame += FRAME_SECONDS;
    if (!App().IsPaused()) {
        // Time gathers here while the app is paused: after 60 paused steps the next frame is given
        // 61/60 s.
        const double seconds = std::exchange(secondsSinceFrame, 0);
        runFrame ? runFrame(seconds) : App().Tick(seconds);
    }
    ThrowIfFailed();
}

void Player::Wait(double seconds) {
    for (long left = FramesIn(seconds); left > 0; --left) {
        Step();
    }
}

bool Player::WaitUntil(engine::FunctionRef<bool()> condition, double seconds) {
    // The condition is tested before each step and once after the last, so zero seconds still
    // means one test, with no time passing.
    for (long left = FramesIn(seconds); !condition(); --left) {
        if (left <= 0) {
            return false;
        }
        Step();
    }
    return true;
}

void Player::Tap(Vec2 point) {
    // Takes five steps: one for the touch, three at rest and one for the lift.
    Touch({{point, point}}, TAP_SECONDS);
}

void Player::Drag(Vec2 from, Vec2 to, double seconds) {
    Touch({{from, to}}, seconds);
}

void Player::Pinch(Vec2 centre, float factor) {
    // Half the distance between the fingers, which lie on a level line. Dividing by a factor below
    // 1 starts them wider, so that they end at the gap: 0.5 goes from 1 inch to 0.5, and 2 from
    // 0.5 to 1. The factor must be above zero.
    const Vec2 before(PINCH_GAP_INCHES * engine::Device().dpi / 2 / std::min(factor, 1.0f), 0);
    const Vec2 after = before * factor;
    Touch({{centre - before, centre - after}, {centre + before, centre + after}}, PINCH_SECONDS);
}

void Player::PressKey(const std::string& name) {
    const bool isCharacter = name.size() == 1;
    // Keys go by what is printed on them, which is a capital.
    const std::string key = isCharacter ? std::string(1, std::toupper(name[0], std::locale::classic())) : name;
    for (const bool isDown : {true, false}) {
        // In the background the key is dropped, but its two steps still pass.
        if (!App().IsPaused()) {
            Input().SendKey(key, isDown);
            Input().SendText(isDown && isCharacter ? name : "");
        }
        Step();
    }
}

void Player::SetInBackground(bool isInBackground) {
    App().SetPaused(isInBackground);
    ThrowIfFailed();
}

void Player::ThrowIfFailed() const {
    // Nothing here clears either sign of failure, so a caller that catches the exception will meet
    // it again at the next step.
    if (engine::Log().FaultCount() > 0) {
        throw std::runtime_error(engine::Log().LastFault());
    }
    if (!App().Failure().empty()) {
        throw std::runtime_error(App().Failure());
    }
}

void Player::Touch(std::initializer_list<Stroke> strokes, double seconds) {
    // Each finger of each gesture gets a number of its own: a pinch that starts at 4 uses 4 and 5
    // and leaves 6 for the next.
    const int firstId = std::exchange(nextTouchId, nextTouchId + static_cast<int>(strokes.size()));
    const auto report = [&](TouchPhase phase, float progress) {
        for (int id = firstId; const Stroke& stroke : strokes) {
            // A finger that stays put sends no moves, yet its frames still pass, which is what
            // makes a long press.
            const bool isAtRest = phase == TouchPhase::Moved && stroke.from == stroke.to;
            if (!App().IsPaused() && !isAtRest) {
                Input().SendTouch({id, phase, glm::mix(stroke.from, stroke.to, progress)});
            }
            ++id;
        }
        Step();
    };
    report(TouchPhase::Began, 0);
    // At least one move is made, so that even a drag of no duration reaches its end before the
    // lift. Three frames give a progress of 1/3, 2/3 and 1.
    for (long frame = 1, frames = std::max(FramesIn(seconds), 1L); frame <= frames; ++frame) {
        report(TouchPhase::Moved, static_cast<float>(frame) / static_cast<float>(frames));
    }
    report(TouchPhase::Ended, 1);
}

} // namespace drive
