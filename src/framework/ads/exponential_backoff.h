#pragma once

#include "engine/scene/component.h"

namespace KivoGames::Framework::Ads {

/// Runs the retry waits of all advert objects. It stands on the framework's scene object, so it lasts for the run.
class ExponentialBackoff final : public engine::Component {
public:
    static constexpr std::string_view TAG = "ExponentialBackoff";

    /// One series of retries: at once, then after 1, 2, 4 and 8 seconds, then every 16.
    class ExpBackoff {
    public:
        ExpBackoff(engine::Callback retry, std::string logName)
            : callback(std::move(retry)), name(std::move(logName)) {}
        ~ExpBackoff() { Stop(); }
        ExpBackoff(const ExpBackoff&) = delete;
        ExpBackoff& operator=(const ExpBackoff&) = delete;

        /// Does nothing while a retry is pending.
        void Start();
        /// Cancels the pending retry.
        void Stop();
        /// Also begins the series anew.
        void Reset();

    private:
        static constexpr std::array<float, 6> DELAYS{0, 1, 2, 4, 8, 16};

        engine::Callback callback;
        std::string name;
        engine::RoutineHandle pendingWait;
        std::size_t currentDelayIndex = 0;
    };

    static ExpBackoff CreateExpBackoff(engine::Callback callback, std::string name) {
        return {std::move(callback), std::move(name)};
    }

private:
    void OnCreate() override;
    static engine::Routine BackoffRoutine(float delay, engine::Callback callback, std::string name);
};

} // namespace KivoGames::Framework::Ads
