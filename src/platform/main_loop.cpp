/*
 * Runs the game until the engine or a signal asks it to quit. Each round first handles the waiting
 * events, then, unless paused, runs a frame and sleeps until the next is due. Events can pause or
 * resume the game, so the pause is checked again after them.
 */
#include "platform/main_loop.h"

#include "engine/application.h"
#include "engine/render/renderer.h"
#include "platform/host.h"
#include "platform/quit_signals.h"
#include "platform/window.h"

#include <SDL.h>

#include <thread>

namespace platform {
namespace {

using namespace std::chrono_literals;
using engine::App;

constexpr auto SURVEY_INTERVAL = 5s;
/// How long a signal may go unnoticed in the background.
constexpr int BACKGROUND_WAIT_MILLISECONDS = 200;

} // namespace

void MainLoop::Run() {
    while (!App().IsQuitRequested() && !HasQuitSignalCome()) {
        if (App().IsPaused()) {
            // Given null, SDL leaves the event in the queue for the loop below. The timeout lets
            // the quit signal be checked even when no event comes.
            SDL_WaitEventTimeout(nullptr, BACKGROUND_WAIT_MILLISECONDS);
        }
        for (SDL_Event event; SDL_PollEvent(&event);) {
            Handle(event);
        }
        if (!App().IsPaused()) {
            RunFrame();
            SleepUntilNextFrame();
        }
    }
}

void MainLoop::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        return App().RequestQuit();
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        return SetInBackground(event.type == SDL_APP_WILLENTERBACKGROUND);
    case SDL_WINDOWEVENT:
        return HandleWindowEvent(event.window.event);
    default:
        // While paused, input is dropped, but quit, background and window events still get
        // through.
        if (!App().IsPaused()) {
            input.Handle(event);
        }
    }
}

void MainLoop::HandleWindowEvent(int kind) {
    switch (kind) {
    case SDL_WINDOWEVENT_MINIMIZED:
        return SetInBackground(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        return SetInBackground(false);
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        return engine::Rendering().Invalidate();
    default:
        return;
    }
}

void MainLoop::SetInBackground(bool isInBackground) {
    if (isInBackground) {
        // A release that comes during the pause is not passed on, so touches are ended before it
        // starts.
        input.CancelTouches();
    }
    App().SetPaused(isInBackground);
    engine::Rendering().Invalidate();
}

void MainLoop::RunFrame() {
    const Clock::time_point now = Clock::now();
    // Set before Tick, so that the frame works with the window's present size.
    SetScreenSize(engine::Device(), window.PixelSize());
    if (now - lastSurvey > SURVEY_INTERVAL) {
        SurveyHost(engine::Device());
        lastSurvey = now;
    }

    App().Tick(std::chrono::duration<double>(now - lastFrame).count());
    lastFrame = now;
    (App().keepsScreenAwake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}

void MainLoop::SleepUntilNextFrame() {
    // Time lost in a slow frame is not made up with a burst of quick ones.
    const Clock::duration period = Clock::duration(1s) / std::max(App().targetFrameRate, 1);
    // At 50 frames a second the period is 20 ms: after 5 ms of work this sleeps about 15, and
    // after 50 ms it does not sleep and counts on from now.
    frameDue = std::max(frameDue + period, Clock::now());
    std::this_thread::sleep_until(frameDue);
}

} // namespace platform
