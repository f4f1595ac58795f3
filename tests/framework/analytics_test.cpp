/*
 * Follows events from the framework's facade through the analytics hub into the journals of the
 * single services, and checks the log beside them. The same event can be read back in several
 * forms: as text for the cloud, with its types for the social service, and as joined levels for
 * the game events. Consent is a switch on the hub. Other tests cover the conversion value, which
 * is worked out from advert counts, and the filter of the log.
 */
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "framework/analytics/kivo_analytics.h"
#include "framework/analytics/sdk_wrappers.h"
#include "framework/date_time_text.h"
#include "framework/kivo_framework_handler.h"
#include "framework_support/framework_run.h"

#include <filesystem>

namespace {

using namespace engine;
using namespace KivoGames::Framework;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class AnalyticsHub : public support::FrameworkRun {
protected:
    static Analytics::KivoAnalytics& Hub() { return *KivoFrameworkHandler::Instance().AnalyticsService; }
    static std::string TextOf(const std::string& journal) {
        return Files().Read(App().DataPath("analytics/" + journal + ".jsonl")).value_or("");
    }
};

TEST_F(AnalyticsHub, AnEventGoesToTheCloudAsTextAndToTheSocialServiceOnceThatHasStarted) {
    OpenLoadingScene();
    KivoFramework::TrackEvent("early");
    Advance(0.1);
    // These are values of several kinds. The cloud turns 3 into "3" and true into "True", while
    // the social journal keeps 3 and true.
    KivoFramework::TrackEvent("found", {{"step", 3}, {"time", 1.5f}, {"hinted", true}, {"name", "cat"}, {"none", {}}});

    EXPECT_THAT(CloudEvents("early"), SizeIs(1));
    EXPECT_THAT(Journal("social", "early"), IsEmpty());
    EXPECT_THAT(TextOf("cloud"),
                EndsWith(R"({"step":"3","time":"1.5","hinted":"True","name":"cat","none":""}})" + std::string("\n")));
    EXPECT_THAT(TextOf("social"), HasSubstr(R"({"step":3,"time":1.5,"hinted":true,"name":"cat","none":""})"));
    EXPECT_TRUE(FrameworkLogged("Tracking Regular Event : found  ***** step : 3  ***** time : 1.5  *****"));

    Hub().SetConsent(false);
    KivoFramework::TrackProgression(ProgressionStatus::Fail, "", "refused", 0, "");
    EXPECT_THAT(TextOf("cloud") + TextOf("game-events"), testing::Not(HasSubstr("refused")));
}

TEST_F(AnalyticsHub, AProgressionLeavesOutWhatIsBlank) {
    StartFramework();
    // A name or value made of spaces is left out like a missing one. For the game events the rest
    // is joined with underscores: level, 1 and Id become level_1_Id, and step and 3 become step_3.
    KivoFramework::TrackProgression(ProgressionStatus::Fail, "   ", "level", 1, "Id", "", 2, "step", 3, " ");
    EXPECT_THAT(TextOf("cloud"), HasSubstr(R"({"progressionStatus":"Fail","progression01":"level",)"
                                           R"("progression01IntValue":"1","progression01StringValue":"Id",)"
                                           R"("progression03":"step","progression03IntValue":"3"})"));
    EXPECT_THAT(TextOf("game-events"),
                HasSubstr(R"({"status":3,"level1":"level_1_Id","level2":"","level3":"step_3"})"));

    KivoFramework::TrackProgression(ProgressionStatus::Start, "0", "", 1, "game", 2, "Id");
    EXPECT_EQ(CloudEvents("progression").back().params["statusValue"], "0");
    EXPECT_THAT(TextOf("game-events"), HasSubstr(R"({"status":1,"level1":"_1","level2":"game_2_Id","level3":""})"));
}

TEST_F(AnalyticsHub, AnImpressionIsReportedUnlessItIsNotJson) {
    Settings().isAdsEnabled = false;
    StartFramework();
    Hub().OnImpressionTrackedEvent("<impression/>");
    EXPECT_TRUE(Logged("An advert impression is dropped"));
    // A null currency is reported as blank and the unknown key "new" is ignored; neither drops the
    // impression.
    Hub().OnImpressionTrackedEvent(R"({"adunit_id": "u", "publisher_revenue": 0.25, "currency": null, "new": []})");

    ASSERT_THAT(CloudEvents("impression_shown"), SizeIs(1));
    EXPECT_THAT(TextOf("cloud"),
                HasSubstr(R"({"adunit_id":"u","adunit_name":"","adunit_format":"","app_version":"",)"
                          R"("currency":"","publisher_revenue":"0.25","network_name":"","precision":""})"));
    EXPECT_THAT(Journal("attribution", "ad_revenue"), SizeIs(1));
}

TEST_F(AnalyticsHub, NoKeyOrTokenReachesAJournalOrALog) {
    // The same word is planted in several keys, so one search at the end covers them all.
    Settings().AttributionKeys.AppToken = Settings().NetworkGAppSignature = {"SECRET"};
    Settings().GameEventsKeys = {{"SECRET"}, {"SECRET"}};
    StartFramework();
    WaitForAdverts();
    Analytics::AttributionWrapper::TrackEvent("SECRET");
    Analytics::SecondAttributionWrapper::TrackCustomEvent("custom");

    std::string written = testing::PrintToString(frameworkLog) + testing::PrintToString(logLines);
    for (const auto& file : std::filesystem::directory_iterator(App().DataPath("analytics"))) {
        written += TextOf(file.path().stem());
    }
    // Shows that the second wrapper has written something; without this the checks below would
    // also pass on empty journals.
    EXPECT_THAT(written, HasSubstr(R"("event":"custom")"));
    EXPECT_THAT(written, testing::Not(HasSubstr("SECRET")));
    EXPECT_THAT(written, testing::Not(HasSubstr(Analytics::SecondAttributionWrapper::ApiKey())));
}

TEST_F(AnalyticsHub, TheConversionValueFollowsTheCountsThroughTheConversionList) {
    StartFramework();
    Settings().AttributionKeys.ConversionList = {{{5}}, {{10}}};
    struct Case {
        int interstitials, banners, rewarded, value, lastSent;
    };
    Analytics::ConversionValueHandler handler;
    // Ten banners alone do not add a whole point, as 4 interstitials with them still give 4. The
    // value stops at 63. A value is sent on reaching a step of the list: 5 at 5, nothing new at 9,
    // and 70, uncapped, after passing 10. At 90 no step is left, so 70 stays.
    for (const Case& step : {Case{2, 10, 1, 4, 0},
                             {4, 10, 0, 4, 0},
                             {5, 0, 0, 5, 5},
                             {9, 0, 0, 9, 5},
                             {70, 0, 0, 63, 70},
                             {90, 0, 0, 63, 70}}) {
        handler.SetInterstitialCount(step.interstitials);
        handler.SetBannerCount(step.banners);
        handler.SetRewardedCount(step.rewarded);
        EXPECT_EQ(handler.CalculateConversionValue(), step.value);
        EXPECT_EQ(handler.LastValueSent(), step.lastSent);
    }
    EXPECT_EQ(CloudEvents("user_property").back().params["conversion_value"], "63");

    // Two and a half days ago, written as local time; the handler counts whole days and answers 2.
    Preferences().SetString("InstallDate", LocalTimeText(Time().UnixSeconds() - 2.5 * 86400));
    EXPECT_EQ(handler.UpdateConversionValueForSkAdNetwork(), 2);
}

TEST_F(AnalyticsHub, TheLogFiltersByLevelButItsHookHearsEverything) {
    // The locale puts the day first with dots, and the offset moves 08:00 UTC to 09:00 in the
    // line.
    Device().locale = "de-DE";
    Device().utcOffsetSeconds = 3600;
    for (const KivoLogLevel level : {KivoLogLevel::ERROR, KivoLogLevel::WARNING, KivoLogLevel::DEBUG}) {
        KivoLog::SetLogLevel(level);
        KivoLog::Log("Tag", "d");
        KivoLog::LogW("Tag", "w");
        KivoLog::LogE("Tag", "e");
    }
    // The hook hears 3 messages at 3 levels, 9 in all. The log prints 1 for ERROR, 2 for WARNING
    // and 3 for DEBUG, 6 in all.
    EXPECT_THAT(frameworkLog, SizeIs(9));
    EXPECT_THAT(logLines, ElementsAre("15.1.2027, 09:00:00 - KivoFramework/Tag: e", EndsWith("w"), EndsWith("e"),
                                      EndsWith("d"), EndsWith("w"), EndsWith("e")));
}

} // namespace
