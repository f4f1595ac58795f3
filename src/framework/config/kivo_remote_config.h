#pragma once

#include "engine/core/routine.h"
#include "framework/config/kivo_framework_settings.h"

namespace KivoGames::Framework::Config {

/// Brings the settings record up to date: first from the settings file, then from the remote service. It completes
/// once, on the fetch or after four seconds. A fetch that comes later still changes the record and the file.
class KivoRemoteConfig : public engine::Owner {
public:
    static constexpr std::string_view TAG = "KivoRemoteConfig";

    explicit KivoRemoteConfig(std::shared_ptr<KivoFrameworkSettings> record)
        : kivoFrameworkSettings(std::move(record)) {}

    /// No run has recorded a first-open time yet.
    static bool IsNewUser();
    /// Whole seconds since 1970, as text.
    static std::string FirstOpenTime();

    /// `onDependencyCheck` runs as soon as the outside services can be used. Either callback may be empty.
    virtual void Init(bool consent, engine::Callback onDependencyCheck, engine::Callback onCompleteParam);
    void FetchDataAsync();

    /// The player's A/B group, or empty.
    std::string GetABKeyValue() const;
    bool WasFirstLogin() const { return wasFirstLogin; }
    void DebugLog(std::string_view message) const { KivoLog::Log(TAG, message); }

protected:
    std::shared_ptr<KivoFrameworkSettings> kivoFrameworkSettings;
    /// It has completed.
    bool isInitialized = false;
    /// Its listeners are for one completion.
    engine::Event<> onComplete;

private:
    void OnDependenciesChecked(bool areAvailable, const engine::Callback& onDependencyCheck);
    void FetchComplete();
    engine::Routine CompleteTimeout(float duration);
    void Complete();

    bool wasFirstLogin = false;
};

} // namespace KivoGames::Framework::Config
