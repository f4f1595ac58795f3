#pragma once

#include "framework/kivo_framework.h"
#include "providers/local_providers.h"
#include "support/test_run.h"

namespace support {

/// One line of an analytics file. Every parameter is given as text.
struct JournalEntry {
    std::string event;
    engine::NameMap<std::string> params;
};

/// The fixture of every test that needs the framework: the shipped settings and services, on a device whose browser
/// only takes notes. A subclass that overrides OnLaunched calls this one first.
class FrameworkRun : public TestRun {
protected:
    /// An empty scene that stands in for the game.
    static constexpr const char* EMPTY_SCENE = "Empty";

    void OnLaunched() override;
    /// The place to put fakes in. It runs at every launch.
    virtual void ReplaceProviders(providers::Providers& /*local*/) {}

    /// The record that the framework will use. After a Relaunch the settings file holds over changes made to it
    /// before the start.
    KivoFrameworkSettings& Settings();

    /// Loads the loading scene, whose start-up will load `scene`. It runs no frame.
    void OpenLoadingScene(const std::string& scene = EMPTY_SCENE);
    /// Runs the whole start-up, until `scene` is open and the loading scene gone. That takes about half a second.
    void StartFramework(const std::string& scene = EMPTY_SCENE);
    bool IsStartUpOver() const;

    /// Runs until an interstitial and a rewarded advert are loaded, some five seconds into the run.
    void WaitForAdverts();
    /// Watches the full-screen advert that is up to its end, closes it, and runs until the game has heard of that.
    void WatchAdvert();

    /// The lines of analytics/NAME.jsonl so far; with an `event`, only those of that name.
    std::vector<JournalEntry> Journal(std::string_view name, std::string_view event = {}) const;
    std::vector<JournalEntry> CloudEvents(std::string_view event) const { return Journal("cloud", event); }
    /// Whether a line of the framework log, of any level, held this text.
    bool FrameworkLogged(std::string_view text) const;

    /// Taken at launch.
    providers::ServiceOptions services;
    std::vector<std::string> openedLinks;
    /// "TAG: message".
    std::vector<std::string> frameworkLog;
};

} // namespace support
