/*
 * Checks the services that work on the device itself: journals, crash reports, links, vibration,
 * the installation id and the rating dialog. Tests set `options`, relaunch over the same data
 * folder where a new run matters, and then read back journal entries, log lines, opened links or
 * scene objects.
 */
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "framework_support/framework_run.h"
#include "providers/analytics/analytics_services.h"
#include "providers/analytics/journal.h"
#include "providers/device/browser.h"
#include "providers/device/rumble_haptics.h"
#include "providers/installation_id.h"
#include "providers/rating/rating_prompt.h"
#include "support/failing_disk.h"
#include "support/touches.h"

#include <set>
#include <thread>

namespace {

using namespace engine;
using namespace providers;
using testing::ElementsAre;
using testing::SizeIs;

using LocalServices = support::FrameworkRun;

TEST_F(LocalServices, AJournalKeepsWholeLinesFromManyThreadsAndRotates) {
    // Inside the fixture the bare name Journal is a function that reads entries back, so the class
    // has to be qualified.
    providers::Journal journal("busy");
    // 200 lines, each over 1/150 of the limit, come to more than 4/3 of it. So the file has to
    // rotate, and fewer than 150 lines fit in the old one.
    const std::string filler(providers::Journal::MAX_BYTES / 150, 'x');
    {
        // Each jthread joins when the vector goes, so the files are read only after the last
        // write.
        std::vector<std::jthread> writers;
        for (int i = 0; i < 4; ++i) {
            writers.emplace_back([&] {
                for (int line = 0; line < 50; ++line) {
                    // Written as they are, the quote and the line break would spoil the line, and
                    // the last byte is not UTF-8.
                    journal.Write("line", {{"filler", filler}, {"odd", "\"\n\xFF"}});
                }
            });
        }
    }
    EXPECT_EQ(Journal("busy", "line").size() + Journal("busy.old", "line").size(), 200u);
    EXPECT_LE(Files().System().SizeOf(App().DataPath("analytics/busy.old.jsonl")), providers::Journal::MAX_BYTES);
    EXPECT_THAT(Journal("busy.old"), SizeIs(testing::Gt(100u)));
}

TEST_F(LocalServices, AJournalThatCannotBeWrittenSaysSoOnce) {
    Files().Replace(App().DataPath("analytics"), "a file in the way");
    Outside().cloudAnalytics->LogEvent("one", {});
    Outside().cloudAnalytics->LogEvent("two", {});
    EXPECT_THAT(logLines, ElementsAre(testing::HasSubstr("Analytics are being lost")));
}

TEST_F(LocalServices, AJournalLeavesTheLastOfTheDiskToTheSave) {
    support::FailingDisk disk;
    options.files = &disk;
    Relaunch();
    // Set after the launch, which still sees the real free space. Exactly the reserve is already
    // too little to write.
    disk.freeBytes = providers::Journal::KEPT_FREE_BYTES;
    logLines.clear();
    Outside().cloudAnalytics->LogEvent("one", {});
    Outside().cloudAnalytics->LogEvent("two", {});
    EXPECT_THAT(Journal("cloud", "one"), testing::IsEmpty());
    EXPECT_THAT(logLines, ElementsAre(testing::HasSubstr("kept for the game's progress")));

    disk.freeBytes = providers::Journal::KEPT_FREE_BYTES * 2;
    Outside().cloudAnalytics->LogEvent("three", {});
    EXPECT_THAT(Journal("cloud", "three"), SizeIs(1));
    // The run was given a pointer to `disk`, which ends with this body, before TearDown. The last
    // run must be back on the real disk by then.
    options.files = nullptr;
    Relaunch();
}

TEST_F(LocalServices, TheCrashReporterWritesDownFaultsWhileItIsOn) {
    for (const bool isOn : {true, false}) {
        Outside().crashReporter->SetCollectionEnabled(isOn);
        Log().ReportFault("it broke");
        ExpectFault("it broke");
        Step(2);
    }
    ASSERT_THAT(Journal("crashes"), SizeIs(1));
    EXPECT_EQ(Journal("crashes")[0].params["message"], "it broke");
}

TEST_F(LocalServices, TheBrowserOpensOnlyWebLinks) {
    for (const char* url : {"https://example.com/a?b=c", "file:///etc/passwd", "javascript:alert(1)", "--help",
                            "https://example.com/a b", "https://example.com/\n", "", "http://example.com"}) {
        Outside().browser->Open(url, "title");
    }
    EXPECT_THAT(openedLinks, ElementsAre("https://example.com/a?b=c", "http://example.com"));
}

TEST_F(LocalServices, ARumblePatternRepeatsUntilAnotherVibrationReplacesIt) {
    std::vector<float> strengths;
    RumbleHaptics haptics([&](float strength, float) { strengths.push_back(strength); });
    // Steps of 100 ms with strengths 0, 1 and 51/255 = 0.2, repeating from index 1. After 0.45
    // seconds five have begun: 0, 1, 0.2, 1, 0.2. None adds nothing, VibrateFor adds the last 1,
    // and the second that follows would show any further step of the pattern.
    haptics.VibratePattern(std::array<std::int64_t, 3>{100, 100, 100}, std::array{0, 255, 51}, 1);
    Advance(0.45);
    haptics.Play(HapticType::None, true);
    haptics.VibrateFor(10, 255);
    Advance(1);
    EXPECT_THAT(strengths, ElementsAre(0, 1, 0.2f, 1, 0.2f, 1));
}

TEST_F(LocalServices, AnInstallationIdIsMadeOnceAtAnyClock) {
    std::set<std::string> ids;
    for (const double moment : {-2e9, -0.5, 0.0, 1.8e9}) {
        options.unixSecondsAtStart = moment;
        Relaunch();
        // Clears the id of the previous moment so that a new one is made. The relaunch further
        // down shows that it was stored.
        Preferences().DeleteAll();
        const std::string id = InstallationId("Test.InstallationId");
        EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}")) << moment;
        ids.insert(id);
        Relaunch();
        EXPECT_EQ(InstallationId("Test.InstallationId"), id) << moment;
    }
    EXPECT_THAT(ids, SizeIs(4));
}

class RatingPrompt : public support::FrameworkRun {
protected:
    // `seconds` counts from the previous call, not from the first, since the start time adds up
    // over the runs. A negative value sets the clock back.
    bool AsksAfter(double seconds) {
        options.unixSecondsAtStart += seconds;
        Relaunch();
        Outside().ratingPrompt->Initialize({.appleStoreId = "42",
                                            .requiresNetwork = true,
                                            .postponeCooldownSeconds = 1000,
                                            .rateButton = "Rate",
                                            .postponeButton = "Later"});
        Outside().ratingPrompt->Show();
        Advance(0.5);
        return static_cast<bool>(Scenes().FindNamed("RatingDialog"));
    }
};

TEST_F(RatingPrompt, KeepsToItsConditionsAcrossRuns) {
    options.device.hasNetwork = false;
    EXPECT_FALSE(AsksAfter(0));
    options.device.hasNetwork = true;
    ASSERT_TRUE(AsksAfter(0));
    EXPECT_FALSE(Scenes().FindNamed("RatingReject"));
    support::Tap(Scenes().FindNamed("RatingLater"));
    EXPECT_FALSE(Scenes().FindNamed("RatingDialog"));

    // 990 is inside the cooldown of 1000; 20 more make 1010.
    EXPECT_FALSE(AsksAfter(990));
    ASSERT_TRUE(AsksAfter(20));
    support::Tap(Scenes().FindNamed("RatingRate"));
    EXPECT_THAT(openedLinks, ElementsAre(testing::EndsWith("/42")));

    EXPECT_FALSE(AsksAfter(1e6));
    Outside().ratingPrompt->ForceShow();
    EXPECT_TRUE(Scenes().FindNamed("RatingDialog"));
}

TEST_F(RatingPrompt, CountsAPostponementAfterAClockSetBackAsNow) {
    options.device.hasNetwork = true;
    ASSERT_TRUE(AsksAfter(0));
    support::Tap(Scenes().FindNamed("RatingLater"));

    // The postponement now lies ahead of the clock. It has to be counted from this run on, and
    // remembered so: 990 seconds later is too early, 1010 is enough.
    EXPECT_FALSE(AsksAfter(-1e7));
    EXPECT_FALSE(AsksAfter(990));
    EXPECT_TRUE(AsksAfter(20));
}

} // namespace
