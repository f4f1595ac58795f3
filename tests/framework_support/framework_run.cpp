/*
 * Starts the framework on local providers and drives it through start-up, adverts and analytics
 * for the tests. OnLaunched has to come first, since it registers the types, defines the empty
 * scene and installs the providers that the later helpers rely on. The helpers step the run until
 * a condition holds, and a failed ASSERT ends only the helper that it stands in, not the test that
 * called it.
 */
#include "framework_support/framework_run.h"

#include "engine/assets/asset_store.h"
#include "engine/storage/files.h"
#include "framework/framework_types.h"
#include "providers/adverts/full_screen_advert.h"
#include "support/touches.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace support {

using namespace engine;
using namespace KivoGames::Framework;

void FrameworkRun::OnLaunched() {
    providers::RegisterProviderTypes(Types());
    RegisterFrameworkTypes(Types());
    DefineScene(EMPTY_SCENE, R"({"objects": []})");

    providers::Providers local =
        providers::MakeLocalProviders(services, {.openLink = [this](auto& url) { openedLinks.push_back(url); }});
    // Fakes go in before Install, because the set is moved away there and `local` is of no use
    // afterwards.
    ReplaceProviders(local);
    providers::Install(std::move(local));

    KivoLog::OnLog().Add(&App(), [this](std::string_view tag, std::string_view message) {
        frameworkLog.push_back(fmt::format("{}: {}", tag, message));
    });
}

KivoFrameworkSettings& FrameworkRun::Settings() {
    // Loaded on first use and then shared, so a change that a test makes before the start is seen
    // by the framework.
    auto& record = PerRun<AssetRef<KivoFrameworkSettings>>();
    if (!record) {
        record = Assets().LoadResource<KivoFrameworkSettings>(KivoFrameworkSettings::RESOURCE_NAME);
    }
    return *record;
}

void FrameworkRun::OpenLoadingScene(const std::string& scene) {
    // Set before the load, so that the start-up finds the scene name in place.
    Settings().SceneToLoadOnReady = scene;
    Scenes().Load("Loading", LoadMode::Single);
}

void FrameworkRun::StartFramework(const std::string& scene) {
    OpenLoadingScene(scene);
    ASSERT_TRUE(StepUntil([&] { return IsStartUpOver(); }, 15)) << App().Failure();
}

bool FrameworkRun::IsStartUpOver() const {
    return !Scenes().FindOpen("Loading");
}

void FrameworkRun::WaitForAdverts() {
    ASSERT_TRUE(StepUntil([] { return KivoFramework::HasInterstitial() && KivoFramework::HasRewardedVideo(); }));
}

void FrameworkRun::WatchAdvert() {
    const Ref<providers::FullScreenAdvert> advert = providers::FullScreenAdvert::Current();
    ASSERT_TRUE(advert) << "no advert is up";
    ASSERT_TRUE(StepUntil([&] { return advert->IsWatched(); }));
    // The tap must close the advert at once: the reference has to be empty before the next frame
    // is run.
    Tap(advert->Object().Find("AdvertClose"));
    ASSERT_FALSE(advert);
    Step();
}

std::vector<JournalEntry> FrameworkRun::Journal(std::string_view name, std::string_view event) const {
    // A journal that does not exist yet reads as empty text and so gives no entries.
    std::istringstream lines(Files().Read(App().DataPath(fmt::format("analytics/{}.jsonl", name))).value_or(""));
    std::vector<JournalEntry> entries;
    // Another thread may be halfway through the last line.
    for (std::string line; std::getline(lines, line) && !lines.eof();) {
        const Json record = Json::parse(line);
        JournalEntry entry{record.at("event")};
        for (const auto& [key, value] : record.at("params").items()) {
            // Text is taken without its quotes and other values as JSON, so "x" becomes x and 3
            // becomes 3.
            entry.params[key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
        if (event.empty() || entry.event == event) {
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

bool FrameworkRun::FrameworkLogged(std::string_view text) const {
    return std::ranges::any_of(frameworkLog, [&](const std::string& line) { return line.find(text) != line.npos; });
}

} // namespace support
