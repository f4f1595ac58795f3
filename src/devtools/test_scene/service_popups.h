#pragma once

#include "devtools/test_scene/popup_tests.h"
#include "devtools/testers/remote_config_tester.h"

/// Sends test events, and mirrors the framework's log while it is enabled.
class PopupAnalytics final : public PopupTestItem {
public:
    /// A record to send as a parameter.
    struct TestClass {
        static void Describe(engine::Fields<TestClass>& fields);

        int TestInt = 0;
        std::string TestString;
    };

    static void Describe(engine::Fields<PopupAnalytics>& fields);

    void TestAttribution(const std::string& eventName);
    void TestCloudAnalytics(const std::string& eventName);
    void TestKivoAnalytics();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Mirror(std::string_view tag, std::string_view message);

    engine::Ref<engine::Label> response;
};

/// Opens the consent popup over itself.
class PopupGDPRTest final : public PopupTestItem {
private:
    void Init() override;
};

/// Sends a progression of each status.
class PopupMisc final : public PopupTestItem {
public:
    static void Describe(engine::Fields<PopupMisc>& fields);

    void TestGameStart();
    void TestGameFail();
    void TestGameComplete();
};

/// Schedules a reminder, with a different text each time.
class PopupNotification final : public PopupTestItem {
public:
    static void Describe(engine::Fields<PopupNotification>& fields);

    void ScheduleNow();

private:
    void Init() override;

    engine::Ref<engine::Label> notificationText;
    std::vector<KivoGames::Framework::NotificationText> notificationSettings;
};

/// Fetches the remote values and lists them.
class PopupRemote final : public PopupTestItem {
public:
    static void Describe(engine::Fields<PopupRemote>& fields);

    void Fetch();

private:
    void Init() override;
    void OnDestroy() override { testRemoteConfig.reset(); }

    engine::Ref<engine::Label> remoteDataText;
    std::optional<KivoGames::Framework::Testing::RemoteConfigTester> testRemoteConfig;
};
