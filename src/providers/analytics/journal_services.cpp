/*
 * Implements the six analytics services by writing their calls to journals, one for each service.
 * A call becomes an event name with parameters, while the switches for collection, submission and
 * opting in set the journal's own flag, so that lines are dropped while it is off. The crash
 * reporter differs: its switch starts or stops a routine that watches the engine's log.
 */
#include "providers/analytics/journal_services.h"

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "providers/analytics/analytics_services.h"
#include "providers/analytics/journal.h"
#include "providers/installation_id.h"
#include "providers/providers.h"

namespace providers {

using namespace engine;

namespace {

class JournalCloudAnalytics final : public CloudAnalytics {
    void LogEvent(const std::string& name, const TextParameters& parameters) override {
        // The range constructor converts each pair of strings into a name and an EventValue that
        // holds a string.
        journal.Write(name, {parameters.begin(), parameters.end()});
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        journal.Write("user_property", {{name, value}});
    }
    void SetCollectionEnabled(bool isEnabled) override { journal.SetEnabled(isEnabled); }

    Journal journal{"cloud"};
};

class JournalSocialEvents final : public SocialEvents {
    void StartService(Callback onEnded, std::function<void(bool)>) override {
        // Set before the callback runs, so that a callback which asks IsStarted gets true. The
        // start ends within this call.
        isStarted = true;
        onEnded();
    }
    bool IsStarted() const override { return isStarted; }
    void ActivateApp() override { journal.Write("activate_app"); }
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const EventParameters& parameters) override {
        // A copy, since the caller's list is const. The sum goes last, and without one the
        // parameter is absent rather than zero.
        EventParameters all = parameters;
        if (valueToSum) {
            all.emplace_back("valueToSum", *valueToSum);
        }
        journal.Write(name, all);
    }

    Journal journal{"social"};
    bool isStarted = false;
};

class JournalGameEvents final : public GameEvents {
    // A start counts as coming to the foreground and writes session_start. A pause then writes
    // session_end, and the return another session_start.
    void StartService() override { SetInBackground(false); }
    void SetInBackground(bool isInBackground) override {
        journal.Write(isInBackground ? "session_end" : "session_start");
    }
    void SetSubmissionEnabled(bool isEnabled) override { journal.SetEnabled(isEnabled); }
    void AddProgression(Status status, const std::array<std::string, 3>& levels) override {
        // The status is cast because EventValue holds no enumeration: Complete is written as 2.
        // All three levels are written, even empty ones.
        journal.Write("progression", {{"status", static_cast<int>(status)},
                                      {"level1", levels[0]},
                                      {"level2", levels[1]},
                                      {"level3", levels[2]}});
    }

    Journal journal{"game-events"};
};

class JournalAttribution final : public Attribution {
    void StartService(const Configuration& configuration) override {
        const bool isProduction = configuration.environment == Environment::Production;
        journal.Write("start", {{"environment", isProduction ? "production" : "sandbox"}});
    }
    void TrackAdRevenue(std::string_view source, const std::string& payload) override {
        journal.Write("ad_revenue", {{"source", std::string(source)}, {"payload", payload}});
    }
    // The token is not written down, so every event leaves the same line.
    void TrackEvent(const std::string&) override { journal.Write("event"); }
    std::string DeviceId() const override { return InstallationId("Attribution.DeviceId"); }

    Journal journal{"attribution"};
};

class JournalSecondAttribution final : public SecondAttribution {
    void Connect(const std::string&) override { journal.Write("connect"); }
    // Opting out silences the whole journal, the "connect" lines included.
    void SetOptedIn(const std::string&, bool isOptedIn) override { journal.SetEnabled(isOptedIn); }
    void SendEvent(const std::string&, const std::string& name) override { journal.Write(name); }

    Journal journal{"second-attribution"};
};

/// Writes down the faults that the engine caught: the last one of each frame, and how many there were.
class JournalCrashReporter final : public CrashReporter, public Owner {
    void SetCollectionEnabled(bool isEnabled) override {
        // Stopping first keeps a second switch-on from leaving two watchers, which would write
        // each fault twice.
        StopAllRoutines();
        if (isEnabled) {
            Start(CRWatch());
        }
    }

    Routine CRWatch() {
        while (true) {
            // Counted afresh each round, so faults from before the watch began are not written. If
            // the count goes from 4 to 7 during a wait, one line follows, with the last message
            // and a count of 3.
            const std::size_t known = Log().FaultCount();
            // The lambda may refer to `known`, since the coroutine's frame keeps it alive during
            // the wait.
            co_await Until([&] { return Log().FaultCount() > known; });
            const auto count = static_cast<int>(Log().FaultCount() - known);
            journal.Write("fault", {{"message", Log().LastFault()}, {"count", count}});
        }
    }

    Journal journal{"crashes"};
};

} // namespace

// Replaces whatever these six pointers held and leaves the other services alone. It constructs the
// journals, so it belongs on the main thread.
void UseJournalServices(Providers& services) {
    services.cloudAnalytics = std::make_shared<JournalCloudAnalytics>();
    services.socialEvents = std::make_shared<JournalSocialEvents>();
    services.gameEvents = std::make_shared<JournalGameEvents>();
    services.attribution = std::make_shared<JournalAttribution>();
    services.secondAttribution = std::make_shared<JournalSecondAttribution>();
    services.crashReporter = std::make_shared<JournalCrashReporter>();
}

} // namespace providers
