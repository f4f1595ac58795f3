/*
 * Runs the whole start-up on a simulated clock, from the loading scene to the game scene, with a
 * fake remote service and adverts whose timing each test chooses. The steps under way are a
 * dependency check and fetch, the start of the adverts and the question for consent, and the cloud
 * events show in which order they began and ended. Options for the adverts are set before
 * Relaunch(), while the settings and the fake are set after it. Further tests cover what is
 * remembered between runs, a handler that is doubled or lost, and the reminders.
 */
#include "engine/storage/preferences.h"
#include "framework/kivo_framework_handler.h"
#include "framework_support/fake_remote_values.h"
#include "framework_support/framework_run.h"
#include "support/touches.h"

#include <fmt/ranges.h>

namespace {

using namespace engine;
using namespace KivoGames::Framework;
using testing::HasSubstr;
using testing::SizeIs;

class StartUp : public support::FrameworkRun {
protected:
    void ReplaceProviders(providers::Providers& local) override {
        local.remoteValues = remote = std::make_shared<support::FakeRemoteValues>();
    }

    /// "+" is a start and "-" a completion.
    std::string Progressions() const {
        std::vector<std::string> steps;
        for (support::JournalEntry& entry : CloudEvents("progression")) {
            steps.push_back((entry.params["progressionStatus"] == "Start" ? "+" : "-") + entry.params["progression01"]);
        }
        return fmt::format("{}", fmt::join(steps, " "));
    }

    bool IsAskedForConsent() {
        OpenLoadingScene();
        // Stops at whichever comes first, the popup or the end of the start-up. The expectation
        // fails if neither arrives, so the answer is not a mere time-out.
        EXPECT_TRUE(StepUntil([&] { return IsStartUpOver() || Scenes().FindNamed("PopupGDPR"); }));
        return !IsStartUpOver();
    }

    std::shared_ptr<support::FakeRemoteValues> remote;
};

// One timing of the start-up and what must come of it. A negative advertSeconds means that the
// adverts do not start at all.
struct Order {
    const char* name;
    bool isConsentEnabled;
    float checkSeconds;
    float fetchSeconds;
    float advertSeconds;
    float readySeconds;
    const char* progressions;
};

class StartUpOrder : public StartUp, public testing::WithParamInterface<Order> {};

TEST_P(StartUpOrder, ReachesTheGameOnceAndGetsItsAdverts) {
    const Order& order = GetParam();
    services.adverts.startSeconds = order.advertSeconds;
    // The adverts read their delay in the new launch, and that launch also brings the fake which
    // the lines below set up.
    Relaunch();
    Settings().IsGDPREnabled = order.isConsentEnabled;
    remote->checkSeconds = order.checkSeconds;
    remote->fetchSeconds = order.fetchSeconds;
    remote->values = {{"FreeHintCount", "9"}};

    StartFramework();
    EXPECT_NEAR(Time().Now(), order.readySeconds + 0.3, 0.1);
    // Long enough for the slowest case, adverts after 10 seconds, and for a fetch that ends after
    // the game has opened. Neither may load the game scene a second time, and the late values must
    // still arrive.
    Advance(15);
    EXPECT_EQ(Progressions(), std::string(order.progressions) + " +sceneload -sceneload");
    EXPECT_THAT(Scenes().OpenScenes(), SizeIs(1));
    EXPECT_EQ(KivoFramework::Settings().FreeHintCount, 9);

    const bool hasAdverts = order.advertSeconds >= 0;
    EXPECT_EQ(KivoFramework::IsBannerLoaded(), hasAdverts);
    EXPECT_EQ(KivoFramework::HasInterstitial(), hasAdverts);
    EXPECT_EQ(KivoFramework::HasRewardedVideo(), hasAdverts);
}

constexpr const char* FETCH_FIRST = "+remotefetch +adsinit -remotefetch -adsinit +gdpr -gdpr";
constexpr const char* CONSENT_FIRST = "+remotefetch +adsinit -adsinit +gdpr -gdpr -remotefetch";

// With consent enabled, the slower of fetch and adverts decides: 1 and 2 give 2, as do 2 and 1.
// The fetch is waited for until 4 and the adverts until 8, and their steps are then closed even
// without a result. A check of 5 seconds begins its fetch after that time-out, hence
// "-remotefetch" before "+remotefetch"; the adverts follow and take 1 more, which gives 6. Without
// consent the game does not wait for the adverts: ready at 1, though they need 3.
INSTANTIATE_TEST_SUITE_P(, StartUpOrder,
                         testing::Values(Order{"FetchFirst", true, 0, 1, 2, 2, FETCH_FIRST},
                                         Order{"ConsentFirst", true, 0, 2, 1, 2, CONSENT_FIRST},
                                         Order{"FetchAfterTheTimeOut", true, 0, 6, 1, 4, CONSENT_FIRST},
                                         Order{"CheckAfterTheTimeOut", true, 5, 0, 1, 6,
                                               "-remotefetch +remotefetch +adsinit -adsinit +gdpr -gdpr"},
                                         Order{"AdvertsLate", true, 0, 0, 10, 8, FETCH_FIRST},
                                         Order{"AdvertsNever", true, 0, 0, -1, 8, FETCH_FIRST},
                                         Order{"WithoutConsent", false, 0, 1, 3, 1,
                                               "+remotefetch +adsinit -gdpr -remotefetch"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(StartUp, WithoutItsDependenciesNothingIsFetched) {
    remote->isAvailable = false;
    remote->values = {{"FreeHintCount", "9"}};
    StartFramework();
    // The start-up has waited out the 4 seconds for the remote values before it went on with the
    // shipped ones.
    EXPECT_GT(Time().Now(), 4);
    EXPECT_EQ(Settings().FreeHintCount, 3);
}

TEST_F(StartUp, WaitsForConsentWhichIsAskedOnlyOnce) {
    services.adverts.consentRequired = true;
    Relaunch();
    ASSERT_TRUE(IsAskedForConsent());
    // Well past the 8 seconds after which missing adverts are given up. The question itself has no
    // time-out, and until it is answered neither the game nor a banner appears.
    Advance(20);
    EXPECT_FALSE(Scenes().FindOpen(EMPTY_SCENE));
    EXPECT_FALSE(KivoFramework::IsBannerLoaded());

    for (const char* name : {"ConsentAge", "ConsentAgree", "ConsentOk"}) {
        support::Tap(Scenes().FindNamed(name));
    }
    EXPECT_TRUE(StepUntil([&] { return IsStartUpOver(); }));
    // The fallback of 1 makes a missing entry fail as well, so the answer must really be stored.
    EXPECT_EQ(Preferences().GetInt("ShouldAskForConsent", 1), 0);

    Relaunch();
    EXPECT_FALSE(IsAskedForConsent());
}

TEST_F(StartUp, AConsentThatWasNeverAskedForIsNotHandedOver) {
    // Two ways to get through without a question: adverts that start at 9, after the wait of 8
    // seconds has ended, and adverts that need no consent. Neither may be stored as an answer, so
    // a later run that needs consent must ask. That question is left open, which keeps the second
    // round independent of the first.
    for (const providers::HouseAdOptions unasked :
         {providers::HouseAdOptions{.startSeconds = 9, .consentRequired = true}, {.consentRequired = false}}) {
        services.adverts = unasked;
        Relaunch();
        EXPECT_FALSE(IsAskedForConsent());
        WaitForAdverts();

        services.adverts = {.consentRequired = true};
        Relaunch();
        EXPECT_TRUE(IsAskedForConsent());
    }
}

TEST_F(StartUp, OnlyTheFirstRunReportsItsOpeningAndItsGroup) {
    for (int run = 0; run < 2; ++run) {
        remote->values = {{"ABTestKey", "group_b"}};
        StartFramework();
        // The events add up over both runs, so a count of 1 in the second round means that nothing
        // new was sent. The stored time stays the same too, although the second run starts 500
        // seconds later.
        EXPECT_THAT(CloudEvents("custom_first_open"), SizeIs(1));
        EXPECT_THAT(CloudEvents("group_b"), SizeIs(1));
        EXPECT_EQ(Preferences().GetString("KivoGames.Framework.Config.FirstOpenTime"), "1800000000");
        options.unixSecondsAtStart += 500;
        Relaunch();
    }
}

TEST_F(StartUp, EndsTheProgramWhenTheGameCannotBeLoaded) {
    OpenLoadingScene("Nowhere");
    ASSERT_TRUE(StepUntil([] { return App().IsQuitRequested(); }));
    EXPECT_THAT(App().Failure(), HasSubstr("\"Nowhere\", but the game has no such scene"));

    Relaunch();
    // The scene now exists but contains an unknown component, so the failure comes from building
    // it and not from looking it up.
    DefineScene("Nowhere", R"({"objects": [{"components": {"Nonsense": {}}}]})");
    OpenLoadingScene("Nowhere");
    ASSERT_TRUE(StepUntil([] { return App().IsQuitRequested(); }));
    EXPECT_THAT(App().Failure(), HasSubstr("Nonsense"));
    ExpectFault("Nonsense");
}

TEST_F(StartUp, AnInjectorInstallsTheFrameworkOnlyWhereThereIsNone) {
    // Asking for the settings before any handler has existed is an error. The call does not
    // install one, which is left to the injector in the scene.
    EXPECT_THROW(KivoFramework::Settings(), std::logic_error);
    Settings().SceneToLoadOnReady = EMPTY_SCENE;
    DefineScene("Alone", R"({"objects": [{"template": "templates/framework/injector"}]})");

    Scenes().Load("Alone", LoadMode::Single);
    const Ref<KivoFrameworkHandler> first = Scenes().FindComponent<KivoFrameworkHandler>();
    ASSERT_TRUE(first);
    EXPECT_TRUE(Logged("Scene does not have a KivoFramework."));
    WaitForAdverts();

    // The handler outlives the change of scene, so the injector of the second load finds it and
    // adds nothing.
    Scenes().Load("Alone", LoadMode::Single);
    EXPECT_THAT(Scenes().FindComponents<KivoFrameworkHandler>(), testing::ElementsAre(first));
}

TEST_F(StartUp, ASecondHandlerRemovesItselfAndALostOneIsRebuilt) {
    StartFramework();
    const Ref<KivoFrameworkHandler> first = &KivoFrameworkHandler::Instance();
    // The loading scene brings a handler of its own, and it is the newcomer that has to go.
    Scenes().Load("Loading", LoadMode::Additive);
    EXPECT_TRUE(Logged("Another instance of KivoGames::Framework::KivoFrameworkHandler is already exist!"));
    EXPECT_THAT(Scenes().FindComponents<KivoFrameworkHandler>(), testing::ElementsAre(first));

    first->Object().DestroyNow();
    EXPECT_FALSE(KivoFrameworkHandler::HasInstance());
    // This call is what rebuilds the handler, so the check that there is none has to come before
    // it.
    EXPECT_EQ(KivoFramework::Settings().FreeHintCount, 3);
    EXPECT_TRUE(Logged("Instance of KivoFramework can not be found."));
    EXPECT_TRUE(KivoFrameworkHandler::HasInstance());
    Advance(1);
}

TEST_F(StartUp, GoingToTheBackgroundChoosesThreeDifferentReminders) {
    StartFramework();
    frameworkLog.clear();
    App().SetPaused(true);
    App().SetPaused(false);
    // The clock starts at 1800000000, which is 15 January 2027, 8:00 UTC. The reminders fall one,
    // three and five days later at the same time of day. Coming back from the pause adds no line.
    EXPECT_THAT(frameworkLog, testing::ElementsAre(HasSubstr("at 1/16/2027, 8:00"), HasSubstr("at 1/18/2027, 8:00"),
                                                   HasSubstr("at 1/20/2027, 8:00")));

    // Two texts are not enough for three different reminders. The log then has two lines, and the
    // second ends with the setting concerned.
    Settings().NotificationTexts.resize(2);
    frameworkLog.clear();
    App().SetPaused(true);
    EXPECT_THAT(frameworkLog, testing::ElementsAre(testing::_, testing::EndsWith("the notification setting 0")));
}

} // namespace
