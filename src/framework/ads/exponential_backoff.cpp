/*
 * Spaces out retries. Waits run as coroutines on the one component that Host holds, so a step with
 * a delay needs that component to exist. Start takes the next step, Stop drops the wait but keeps
 * the place in the series, and Reset gives up both.
 */
#include "framework/ads/exponential_backoff.h"

#include "engine/core/per_run.h"
#include "framework/kivo_log.h"

#include <fmt/core.h>

namespace KivoGames::Framework::Ads {

using namespace engine;

namespace {

Ref<ExponentialBackoff>& Host() {
    return PerRun<Ref<ExponentialBackoff>>();
}

} // namespace

void ExponentialBackoff::OnCreate() {
    // A second framework object is not kept across scenes, and would take the waits with it.
    if (!Host()) {
        Host() = this;
    }
}

Routine ExponentialBackoff::BackoffRoutine(float delay, Callback callback, std::string name) {
    KivoLog::Log(TAG, fmt::format("{} will wait: {} seconds before callback", name, delay));
    co_await Seconds(delay);
    KivoLog::Log(TAG, fmt::format("{} calling callback...", name));
    callback();
}

void ExponentialBackoff::ExpBackoff::Start() {
    if (pendingWait.IsRunning()) {
        return;
    }
    const float delay = DELAYS[currentDelayIndex];
    // Moves on before the retry can fail and call Start again. The last step repeats: min(5 + 1,
    // 5) stays 5.
    currentDelayIndex = std::min(currentDelayIndex + 1, DELAYS.size() - 1);
    const Callback retry = [this] {
        // Clears the handle first, so a Start from inside callback is not turned away.
        Stop();
        callback();
    };
    if (delay > 0) {
        pendingWait = Host()->Start(BackoffRoutine(delay, retry, name));
    } else {
        retry();
    }
}

void ExponentialBackoff::ExpBackoff::Stop() {
    std::exchange(pendingWait, {}).Stop();
}

void ExponentialBackoff::ExpBackoff::Reset() {
    currentDelayIndex = 0;
    Stop();
}

} // namespace KivoGames::Framework::Ads
