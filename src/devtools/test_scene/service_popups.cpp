/*
 * Holds the test popups for analytics, consent, progression, notifications and remote values.
 * Their buttons reach the public methods through the actions named in Describe, and each method
 * passes fixed or typed-in test data to a framework service. The popups that override Init call
 * PopupTestItem::Init first, which closes the menu, and then set up their own state. Results come
 * back as text on a label where the popup has one: the log, a notice or the remote values.
 */
#include "devtools/test_scene/service_popups.h"

#include "engine/core/game_time.h"
#include "framework/analytics/kivo_analytics.h"
#include "framework/analytics/sdk_wrappers.h"
#include "framework/gdpr/popup_gdpr.h"
#include "framework/kivo_framework.h"
#include "framework/kivo_framework_handler.h"
#include "framework/notification/notification_service.h"

using namespace engine;
using namespace KivoGames::Framework;

namespace {

// The message in ScheduleNow spells this number out, so the two have to be changed together.
constexpr double NOTIFICATION_DELAY_SECONDS = 5;

// The arguments are the same for each call, so the start, fail and complete events differ in
// status alone and describe the same level, minigame and step.
void TrackTestProgression(ProgressionStatus status) {
    KivoFramework::TrackProgression(status, "0",                 //
                                    "level", 1, "LevelId",       //
                                    "minigame", 2, "MiniGameId", //
                                    "step", 0, "stepId");
}

} // namespace

void PopupAnalytics::TestClass::Describe(Fields<TestClass>& fields) {
    fields.Add("TestInt", &TestClass::TestInt);
    fields.Add("TestString", &TestClass::TestString);
}

void PopupAnalytics::Describe(Fields<PopupAnalytics>& fields) {
    fields.Base<PopupTestItem>();
    fields.Add("response", &PopupAnalytics::response).Required();
    fields.Action("TestAttribution", &PopupAnalytics::TestAttribution);
    fields.Action("TestCloudAnalytics", &PopupAnalytics::TestCloudAnalytics);
    fields.Action("TestKivoAnalytics", &PopupAnalytics::TestKivoAnalytics);
}

void PopupAnalytics::TestAttribution(const std::string& eventName) {
    Analytics::AttributionWrapper::TrackEvent(eventName);
}

void PopupAnalytics::TestCloudAnalytics(const std::string& eventName) {
    CloudAnalyticsWrapper::LogAppEvent(eventName);
}

// Sends one parameter of each kind: a float, an integer, a string and a record turned into JSON.
// The record is filled in declaration order, so 5 becomes TestInt and "teststring" becomes
// TestString.
void PopupAnalytics::TestKivoAnalytics() {
    KivoAnalytics->TrackEvent("test_event", {{"testfloat", 5.0f},
                                             {"testint", 6},
                                             {"teststring", "test"},
                                             {"testclass", ToJson(TestClass{5, "teststring"})}});
}

void PopupAnalytics::OnEnable() {
    KivoLog::OnLog().Add(this, &PopupAnalytics::Mirror);
}

// Must name the same object and method as OnEnable, so that a disabled popup no longer writes to
// its label.
void PopupAnalytics::OnDisable() {
    KivoLog::OnLog().Remove(this, &PopupAnalytics::Mirror);
}

// Drops the tag and puts each message on its own line. The text is only ever added to here, so it
// grows for as long as the popup listens.
void PopupAnalytics::Mirror(std::string_view /*tag*/, std::string_view message) {
    response->text.append(message).push_back('\n');
}

// The base call closes the menu before the consent popup opens. No listener is added here, so the
// menu returns through this popup's own Close and not when the consent popup closes.
void PopupGDPRTest::Init() {
    PopupTestItem::Init();
    kivoPopupHandler->Show<PopupGDPR>(0);
}

void PopupMisc::Describe(Fields<PopupMisc>& fields) {
    fields.Base<PopupTestItem>();
    fields.Action("TestGameStart", &PopupMisc::TestGameStart);
    fields.Action("TestGameFail", &PopupMisc::TestGameFail);
    fields.Action("TestGameComplete", &PopupMisc::TestGameComplete);
}

void PopupMisc::TestGameStart() {
    TrackTestProgression(ProgressionStatus::Start);
}

void PopupMisc::TestGameFail() {
    TrackTestProgression(ProgressionStatus::Fail);
}

void PopupMisc::TestGameComplete() {
    TrackTestProgression(ProgressionStatus::Complete);
}

void PopupNotification::Describe(Fields<PopupNotification>& fields) {
    fields.Base<PopupTestItem>();
    fields.Add("notificationText", &PopupNotification::notificationText).Required();
    fields.Action("ScheduleNow", &PopupNotification::ScheduleNow);
}

void PopupNotification::Init() {
    PopupTestItem::Init();
    // The list is copied into the popup, so a later change to the framework's settings does not
    // show until Init runs again.
    notificationSettings = KivoFramework::Settings().NotificationTexts;
}

void PopupNotification::ScheduleNow() {
    notificationText->text = "Expect a notification 5 seconds from now..";
    // The service gets a point in time and not a delay: pressed at Unix time 1000, this asks for
    // 1005. Each press makes a new request.
    NotificationService->ScheduleRandomNotification(notificationSettings,
                                                    Time().UnixSeconds() + NOTIFICATION_DELAY_SECONDS);
}

void PopupRemote::Describe(Fields<PopupRemote>& fields) {
    fields.Base<PopupTestItem>();
    fields.Add("remoteDataText", &PopupRemote::remoteDataText).Required();
    fields.Action("Fetch", &PopupRemote::Fetch);
}

void PopupRemote::Init() {
    PopupTestItem::Init();
    // The tester is built inside the optional because its Init stores a callback that captures its
    // address; a tester made elsewhere and moved in would leave that callback pointing at the old
    // object.
    testRemoteConfig.emplace(KivoFrameworkHandler::Instance().FrameworkSettings);
    testRemoteConfig->Init(remoteDataText);
}

void PopupRemote::Fetch() {
    if (!testRemoteConfig) {
        return; // not yet initialised, or already destroyed
    }
    // Written before the request, so that a completion, however early, replaces this text and is
    // not overwritten by it.
    remoteDataText->text = "Fetching...";
    // Clears the initialised flag and registers the listing callback before the new fetch starts.
    testRemoteConfig->Reset();
    testRemoteConfig->FetchDataAsync();
}
