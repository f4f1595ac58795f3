#pragma once

#include "platform/input_events.h"

#include <chrono>

namespace platform {

/// Runs the application in its window, in real time. Between frames it sleeps, and in the background it runs none.
class MainLoop {
public:
    explicit MainLoop(Window& gameWindow) : window(gameWindow), input(gameWindow) {}

    /// Returns when the window is closed, a quit signal comes or the application asks to end.
    void Run();

private:
    using Clock = std::chrono::steady_clock;

    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void SetInBackground(bool isInBackground);
    void RunFrame();
    void SleepUntilNextFrame();

    Window& window;
    InputEvents input;
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point frameDue = lastFrame;
    Clock::time_point lastSurvey = lastFrame;
};

} // namespace platform
