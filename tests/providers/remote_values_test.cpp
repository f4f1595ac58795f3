/*
 * Fetches remote values over real HTTP from a local server, or from a file, and checks what comes
 * into force, what is refused and what the cache saves. Most tests go through HintsFrom, which
 * does a whole run: launch, defaults, fetch, activate, look up.
 */
#include "engine/storage/files.h"
#include "framework_support/framework_run.h"
#include "providers/loopback_server.h"

namespace {

using namespace engine;
using namespace providers;
using namespace std::chrono_literals;
using support::LoopbackServer;

class RemoteValuesOverTheWeb : public support::FrameworkRun {
protected:
    /// Fetches in a new run, and gives the value of "hints" afterwards.
    std::string HintsFrom(const std::string& url) {
        services.remoteConfig.url = url;
        // Lines of an earlier fetch would otherwise satisfy a later check with Logged.
        logLines.clear();
        Relaunch();
        RemoteValues& remote = *Outside().remoteValues;
        remote.SetDefaults({{"hints", "default"}});
        bool hasEnded = false;
        remote.Fetch(3 * 3600, &App(), [&] { hasEnded = true; });
        EXPECT_FALSE(hasEnded);
        EXPECT_TRUE(StepUntil([&] { return hasEnded; }));
        EXPECT_EQ(remote.Find("hints"), "default") << "in force before it was activated";
        remote.Activate();
        EXPECT_FALSE(Logged("hush")) << "the address was logged";
        // The default set above guarantees a value, even when the fetch brought none.
        return *remote.Find("hints");
    }
};

TEST_F(RemoteValuesOverTheWeb, TakesPlainValuesAsTextAndPassesOverTheRest) {
    const LoopbackServer server(LoopbackServer::Answer(R"({"hints": 7, "on": true, "name": "B", "deep": {"a": 1}})"));
    EXPECT_EQ(HintsFrom(server.Url()), "7");
    EXPECT_EQ(Outside().remoteValues->Find("on"), "true");
    EXPECT_EQ(Outside().remoteValues->Find("name"), "B");
    EXPECT_EQ(Outside().remoteValues->Find("deep"), std::nullopt);
    EXPECT_TRUE(Logged("\"deep\" is ignored"));
}

TEST_F(RemoteValuesOverTheWeb, AnAnswerThatCannotBeUsedChangesNothingAndSaysWhy) {
    const std::string local = dataFolder.Path() + "/local.json";
    // The target of the redirect below. If it were followed, "hints" would be 1 and not "default".
    Files().Replace(local, R"({"hints": 1})");
    // The 90,000 brackets stay under the size limit, so they reach the parser and test its depth.
    // The padded object is valid JSON of 100,012 bytes, so its size alone rules it out. The empty
    // answer stalls until the one second is over.
    services.remoteConfig.limits = {.timeout = 1s, .maxBytes = 100'000};
    const std::pair<std::string, std::string> cases[] = {
        {LoopbackServer::Answer("<html>\xFF"), "not a JSON object"},
        {LoopbackServer::Answer(std::string(90'000, '[')), "not a JSON object"},
        {LoopbackServer::Answer(R"([{"hints": 1}])"), "not a JSON object"},
        {LoopbackServer::Answer(R"({"hints": 1})", "503 Busy"), "503"},
        {LoopbackServer::Answer(R"({"hints": 1})" + std::string(100'000, ' ')), "too large"},
        {LoopbackServer::Answer("", "302 Found\r\nLocation: " + FileUrl(local)), "Unsupported protocol"},
        {"no HTTP at all", "could not be fetched"},
        {"", "Timeout"},
    };
    for (const auto& [answer, reason] : cases) {
        const LoopbackServer server(answer);
        EXPECT_EQ(HintsFrom(server.Url()), "default") << reason;
        EXPECT_TRUE(Logged(reason)) << reason << ": " << testing::PrintToString(logLines);
    }
    EXPECT_EQ(HintsFrom("ftp://127.0.0.1/values"), "default");
    EXPECT_TRUE(Logged("Unsupported protocol"));
}

TEST_F(RemoteValuesOverTheWeb, TheCacheServesOneAddressForThreeHours) {
    const LoopbackServer server(LoopbackServer::Answer(R"({"hints": 7})"));
    const double start = options.unixSecondsAtStart;
    // Each pair holds the hour and the requests so far. At 2.9 the first answer still serves; at
    // 3.1 it is too old and is fetched again, so at 3.2 it is only 0.1 hours old. At 1.0 the clock
    // is behind the stored answer, which is then not used.
    for (const auto& [hours, requests] : {std::pair{0.0, 1}, {2.9, 1}, {3.1, 2}, {3.2, 2}, {1.0, 3}}) {
        options.unixSecondsAtStart = start + hours * 3600;
        EXPECT_EQ(HintsFrom(server.Url()), "7");
        EXPECT_EQ(server.RequestCount(), requests) << "after " << hours << " hours";
    }

    // A space, "#" and "?" have to be escaped in an address, or the path would end early.
    const std::string path = dataFolder.Path() + "/odd name #1?.json";
    Files().Replace(path, R"({"hints": 8})");
    EXPECT_EQ(HintsFrom(FileUrl(path)), "8");
    Files().Replace(App().DataPath("remote-values-cache.json"), "{torn");
    EXPECT_EQ(HintsFrom(FileUrl(path)), "8");
}

TEST_F(RemoteValuesOverTheWeb, AStalledServerHoldsUpNeitherTheStartNorTheEnd) {
    const LoopbackServer server("");
    // With a timeout of 24 hours, neither the start nor Quit can get through by waiting for the
    // fetch to give up.
    services.remoteConfig = {server.Url(), {.timeout = 24h}};
    options.isFixedStep = false;
    Relaunch();
    StartFramework();
    EXPECT_NEAR(Time().Now(), 4.3, 0.2);
    Quit();
}

} // namespace
