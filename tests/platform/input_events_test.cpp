/*
 * Feeds hand-made SDL events through the window's event translator and checks what the engine's
 * gestures and key state make of them. Each batch is handled in full and then followed by one
 * step, so a batch stands for what arrives within a single frame. Finished gestures are noted as
 * text with their starting point, and pinch factors are multiplied together, so a test can compare
 * both after several batches.
 */
#include "engine/input/gestures.h"
#include "platform/input_events.h"
#include "platform/window.h"
#include "support/test_run.h"

#include <SDL.h>

#include <cmath>

namespace {

using namespace engine;

// The type makes it a press or a release. SDL_TOUCH_MOUSEID as the device marks a mouse event that
// SDL made from a touch.
SDL_Event Button(Uint32 type, Vec2i at, Uint8 button = SDL_BUTTON_LEFT, Uint32 device = 0) {
    SDL_Event event{};
    event.button = {.type = type, .which = device, .button = button, .x = at.x, .y = at.y};
    return event;
}

SDL_Event Motion(Vec2i at, Uint32 device = 0) {
    SDL_Event event{};
    event.motion = {.type = SDL_MOUSEMOTION, .which = device, .x = at.x, .y = at.y};
    return event;
}

// Only preciseY carries the notches; the whole-number y stays zero.
SDL_Event Wheel(Vec2i at, float notches) {
    SDL_Event event{};
    event.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = notches, .mouseX = at.x, .mouseY = at.y};
    return event;
}

// A nonzero repeat marks a key-down that comes from holding the key.
SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event event{};
    event.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = key}};
    return event;
}

/// What a desktop's mouse and keyboard become: touches for the gestures, a pinch, keys.
class InputEventsTest : public support::TestRun {
protected:
    void OnLaunched() override {
        for (const auto& gesture : std::initializer_list<std::shared_ptr<Gesture>>{tap, pinch}) {
            Gestures().Add(gesture);
            gesture->OnStateUpdated.Add(&owner, [this](Gesture& reporting) {
                // Gestures report other states too; noting only Ended gives one entry for each
                // finished gesture.
                if (reporting.State() == GestureState::Ended) {
                    heard.push_back(fmt::format("{} {:.0f} {:.0f}", &reporting == tap.get() ? "tap" : "pinch",
                                                reporting.StartFocus().x, reporting.StartFocus().y));
                }
            });
        }
        // Each update gives a factor, not a total, so the product is the whole zoom.
        pinch->OnStateUpdated.Add(&owner, [this] { zoom *= pinch->ScaleMultiplier(); });
    }

    void Send(std::initializer_list<SDL_Event> sent) {
        for (const SDL_Event& event : sent) {
            events.Handle(event);
        }
        Step();
    }

    // Declared before events, which is built from it.
    platform::Window window{platform::Window::Kind::Offscreen, "", {540, 960}};
    platform::InputEvents events{window};
    Owner owner;
    std::shared_ptr<TapGesture> tap = std::make_shared<TapGesture>();
    std::shared_ptr<PinchGesture> pinch = std::make_shared<PinchGesture>();
    std::vector<std::string> heard;
    float zoom = 1;
};

TEST_F(InputEventsTest, TheLeftButtonIsAFingerAndTheWheelAPinchAtThePointer) {
    // Window points count from the top, the engine's from the bottom.
    Send({Button(SDL_MOUSEBUTTONDOWN, {100, 200}), Motion({101, 201}), Button(SDL_MOUSEBUTTONUP, {101, 201})});
    // The right button must add nothing to what is heard.
    Send({Button(SDL_MOUSEBUTTONDOWN, {10, 10}, SDL_BUTTON_RIGHT),
          Button(SDL_MOUSEBUTTONUP, {10, 10}, SDL_BUTTON_RIGHT)});
    // These stand for a finger, which has been heard as one already.
    Send({Button(SDL_MOUSEBUTTONDOWN, {20, 20}, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
          Button(SDL_MOUSEBUTTONUP, {20, 20}, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)});
    // The release of the first press went to another window.
    Send({Button(SDL_MOUSEBUTTONDOWN, {30, 30})});
    // This press arrives while the one at 30 is still held. It has to start afresh, so the tap is
    // reported at 40 and none at 30.
    Send({Button(SDL_MOUSEBUTTONDOWN, {40, 40}), Button(SDL_MOUSEBUTTONUP, {40, 40})});
    Send({Wheel({300, 400}, 2)});
    // With a height of 960, 200 from the top becomes 760. The first tap keeps x 100, where it was
    // pressed, though it was released at 101.
    EXPECT_THAT(heard, testing::ElementsAre("tap 100 760", "tap 40 920", "pinch 300 560"));
    // Each notch multiplies by 1.15, so two give 1.3225.
    EXPECT_NEAR(zoom, std::pow(1.15f, 2), 1e-4);

    Send({Button(SDL_MOUSEBUTTONDOWN, {50, 50})});
    events.CancelTouches();
    Send({Button(SDL_MOUSEBUTTONUP, {50, 50})});
    EXPECT_EQ(heard.size(), 3) << "a press taken back at once is no tap";
}

TEST_F(InputEventsTest, AKeyIsHeardOnceHoweverLongItIsHeld) {
    Send({Key(SDLK_F1), Key(SDLK_F1, 1)});
    EXPECT_TRUE(Input().WasKeyPressed("F1"));
    // A step has passed, so the first press no longer counts and a repeat alone must not renew it.
    Send({Key(SDLK_F1, 1)});
    EXPECT_FALSE(Input().WasKeyPressed("F1"));
    Send({Key(SDLK_a)});
    EXPECT_TRUE(Input().WasKeyPressed("A"));
}

} // namespace
