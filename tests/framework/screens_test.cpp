/*
 * Drives the loading screen and the popups as a player would see them, by stepping frames, tapping
 * named objects and reading back the sprites, colours and texts. Loading screen tests open the
 * scene with the framework handler disabled, so that the progress events they raise are the ones
 * that move the bar. Popup tests start the whole framework first, because the popup handler is
 * reached through its instance. Time is part of what is checked, so the length of an Advance() is
 * often chosen to land in the middle of an animation.
 */
#include "engine/assets/asset_store.h"
#include "framework/gdpr/kivo_gdpr_service.h"
#include "framework/gdpr/popup_gdpr.h"
#include "framework/kivo_framework_handler.h"
#include "framework/loading/progress_event.h"
#include "framework/popup/kivo_popup_handler.h"
#include "framework_support/framework_run.h"
#include "support/touches.h"

namespace {

using namespace engine;
using namespace KivoGames::Framework;
using support::Tap;
using testing::ElementsAre;
using UI::Events::ProgressEvent;

class Notice : public Popup::KivoPopup {
    void Init() override {}
};

// Derives from Notice so that a lookup by base type and one by exact type give different answers.
class UrgentNotice final : public Notice {};

class Screens : public support::FrameworkRun {
protected:
    void OnLaunched() override {
        FrameworkRun::OnLaunched();
        Types().Add<Notice, UrgentNotice>();
        // The templates are inactive, so that a popup does not wake before the handler shows it.
        Assets().Define("Notice", R"({"active": false, "components": {"Notice": {}}})");
        Assets().Define("UrgentNotice", R"({"active": false, "components": {"UrgentNotice": {}}})");
    }

    static Popup::KivoPopupHandler& Popups() { return *KivoFrameworkHandler::Instance().PopupHandler; }
    static void ShowTemplate(const char* path, float delay = 0) {
        Popups().Show(LoadTemplate(path)->Get<Popup::KivoPopup>(), delay);
    }
    static Ref<SceneObject> Named(std::string_view name) { return Scenes().FindNamed(name); }

    /// The loading screen with a start-up that announces nothing.
    void OpenIdleLoadingScreen() {
        OpenLoadingScene();
        // The handler would otherwise run the start-up and raise progress events of its own.
        KivoFrameworkHandler::Instance().SetEnabled(false);
        Step();
    }
};

TEST_F(Screens, TheProgressBarGlidesByStepsAndThenFollowsALoad) {
    OpenIdleLoadingScreen();
    const Ref<Image> fill = Named("Fill")->Get<Image>();
    ProgressEvent::Invoke(0.6f);
    Advance(0.25);
    EXPECT_NEAR(fill->fillAmount, 0.3, 0.01);
    // Steps add up and the sum stops at 1. The bar is at 0.3 with a target of 0.6 + 0.6, cut to 1,
    // and starts a new glide of half a second from where it is. After 0.25 seconds it has covered
    // half of the remaining 0.7, which gives 0.65.
    ProgressEvent::Invoke(0.6f);
    Advance(0.25);
    EXPECT_NEAR(fill->fillAmount, 0.65, 0.01);

    // Following a load drops the earlier steps and begins at 0. The load is additive so that the
    // loading screen, and the bar with it, stays open.
    ProgressEvent::Invoke(Scenes().LoadAsync(EMPTY_SCENE, LoadMode::Additive));
    EXPECT_EQ(fill->fillAmount, 0);
    Advance(1);
    EXPECT_EQ(fill->fillAmount, 0.9f);
    // The lower end holds as well: 0.9 - 2 would be negative, but the bar stops at 0. The wait of
    // 0.6 seconds outlasts the glide.
    ProgressEvent::Invoke(-2.0f);
    Advance(0.6);
    EXPECT_EQ(fill->fillAmount, 0);
}

TEST_F(Screens, AProgressBarGivenNoTimeToFillIsFullAtOnce) {
    const auto bar = Make(R"({"components": {"ProgressBar": {"filler": "@Fill", "fillDuration": 0}},
                              "children": [{"name": "Fill", "components": {"Image": {}}}]})");
    const Ref<Image> fill = bar->Find("Fill")->Get<Image>();
    ProgressEvent::Invoke(0.4f);
    // Read before any frame has passed, so the value has to be set within the event itself. The
    // step after it shows that a duration of 0 does not disturb the fill later.
    EXPECT_EQ(fill->fillAmount, 0.4f);
    Step();
    EXPECT_EQ(fill->fillAmount, 0.4f);
}

TEST_F(Screens, TheLoadingScreenCyclesItsDotsAndShowsTheLogosThatItShould) {
    Settings().CompanySprite = nullptr;
    OpenIdleLoadingScreen();
    EXPECT_TRUE(Named("GameLogo"));
    EXPECT_FALSE(Named("CompanyLogo"));
    const Ref<Label> label = Named("LoadingText")->Get<Label>();
    for (const char* text : {"Loading", "Loading.", "Loading..", "Loading...", "Loading"}) {
        // Each text stays for 0.2 seconds. Advancing by 0.1 before and after the comparison reads
        // it in the middle of its span, away from the moment of change.
        Advance(0.1);
        EXPECT_EQ(label->text, text);
        Advance(0.1);
    }
    // The dots go on after the text that the label had at the start.
    label->text = "Wait";
    Advance(0.2);
    EXPECT_EQ(label->text, "Loading..");

    Relaunch();
    Settings().ShowLogo = false;
    OpenIdleLoadingScreen();
    EXPECT_FALSE(Named("GameLogo"));
    EXPECT_FALSE(Named("CompanyLogo"));
}

TEST_F(Screens, PopupsAreFoundByTheirExactTypeAndClosedOldestFirst) {
    StartFramework();
    // No Notice has been given to the handler yet, so a request by type finds nothing and is
    // logged.
    Popups().Show<Notice>(0);
    EXPECT_TRUE(Logged("Notice cannot be found on the popup list"));

    ShowTemplate("UrgentNotice");
    ShowTemplate("Notice", 1);
    ShowTemplate("Notice");
    // The search by base type finds the UrgentNotice and the Notice without a delay. The delayed
    // one is still waiting and is not among them.
    const std::vector<Ref<Notice>> shown = Scenes().FindComponents<Notice>();
    ASSERT_EQ(shown.size(), 2u);

    // This closes the delayed Notice, which was asked for before the other. The second call closes
    // the visible one, and the third finds nothing, because an UrgentNotice is not exactly a
    // Notice.
    EXPECT_TRUE(Popups().Hide<Notice>());
    Advance(2);
    EXPECT_EQ(Scenes().FindComponents<Notice>(), shown) << "the one closed during its delay is never shown";
    EXPECT_TRUE(Popups().Hide<Notice>());
    EXPECT_FALSE(Popups().Hide<Notice>());
    EXPECT_TRUE(shown[0]);

    ShowTemplate("Notice");
    Popups().CloseAllPopups();
    EXPECT_FALSE(Scenes().FindComponent<Notice>());
}

TEST_F(Screens, APopupOvershootsAndSettlesAsItWasDrawn) {
    StartFramework();
    Popups().Show<PopupGDPR>(0);
    const Ref<Image> dimmer = Named("PopupGDPR")->Find("Background")->Get<Image>();
    EXPECT_LT(dimmer->color.a, 0.2f);
    // The card has to grow past its drawn size within a quarter of a second, and a quarter later
    // it must be back at exactly 1, not just close to it.
    EXPECT_TRUE(StepUntil([&] { return Named("Card")->LocalScale().x > 1.05f; }, 0.25));
    Advance(0.25);
    EXPECT_EQ(Named("Card")->LocalScale(), Vec3(1));
    EXPECT_FLOAT_EQ(dimmer->color.a, 0xBF / 255.0f);
}

TEST_F(Screens, APopupThatWakesInARoutineIsSetUpInTheFrameThatFirstShowsIt) {
    StartFramework();
    Popups().Show<PopupGDPR>(0.1f);
    // StepUntil() stops in the first frame in which the popup can be found. Another step before
    // the checks would hide a frame that still shows the unprepared template.
    ASSERT_TRUE(StepUntil([] { return Named("PopupGDPR"); }, 1));
    EXPECT_EQ(Named("Header")->Get<Label>()->text, "Welcome to Look Closer!");
    EXPECT_EQ(Named("ConsentOk")->Get<Image>()->sprite->Name(), "button_grey");
    EXPECT_FALSE(Named("Warning"));
}

TEST_F(Screens, ConsentNeedsBothSwitchesAndIsReportedOnce) {
    StartFramework();
    int reports = 0;
    KivoFrameworkHandler::Instance().GDPRService->Init([&] { ++reports; }, true);
    Advance(0.3);
    const auto okLook = [] { return Named("ConsentOk")->Get<Image>()->sprite->Name(); };
    EXPECT_EQ(Named("Header")->Get<Label>()->text, "Welcome to Look Closer!");
    // Another popup that opens and closes on top must leave the consent popup and its pending
    // report alone.
    ShowTemplate("Notice");
    Popups().Hide<Notice>();

    Tap(Named("ConsentAge"));
    Tap(Named("ConsentOk"));
    EXPECT_TRUE(Named("Warning"));
    Tap(Named("ConsentAgree"));
    EXPECT_EQ(okLook(), "button_green");
    // Switching the age off again makes the button grey but does not bring the warning back; that
    // takes a tap on the button. With one switch missing, a tap must not report anything.
    Tap(Named("ConsentAge"));
    EXPECT_EQ(okLook(), "button_grey");
    EXPECT_FALSE(Named("Warning"));
    Tap(Named("ConsentOk"));
    EXPECT_EQ(reports, 0);

    Tap(Named("ConsentAge"));
    Tap(Named("ConsentOk"));
    EXPECT_FALSE(Named("PopupGDPR"));
    // Opening the popup again by hand and closing it must not repeat the report.
    KivoFrameworkHandler::Instance().ShowGDPRPopup();
    EXPECT_TRUE(Popups().Hide<PopupGDPR>());
    EXPECT_EQ(reports, 1);
}

TEST_F(Screens, ASwitchTicksAtOnceAndItsColourFollowsAfterAPause) {
    StartFramework();
    Popups().Show<PopupGDPR>(0);
    Advance(0.3);
    const Ref<SceneObject> row = Named("ConsentAge");
    const Ref<CustomUIToggle> toggle = row->Get<CustomUIToggle>();
    const auto look = [&] { return row->Find("Box")->Get<Image>()->sprite->Name(); };
    const Color off = *Color::FromHex("#F9E3BD");
    const Color on = *Color::FromHex("#DDEFC4");
    // The share of the way from off to on, read from the red channel. Red falls from 249 to 221,
    // so both differences are negative: at 235 it is -14 / -28 = 0.5.
    const auto progress = [&] { return (row->Get<Image>()->color.r - off.r) / (on.r - off.r); };
    std::vector<bool> changes;
    toggle->OnValueChanged.Add(&App(), [&](bool isOn) { changes.push_back(isOn); });

    Tap(row);
    const double tapped = Time().Now();
    EXPECT_EQ(look(), "checkbox_on");
    ASSERT_TRUE(StepUntil([&] { return progress() > 0; }, 1));
    EXPECT_NEAR(Time().Now() - tapped, 0.05, 0.02);
    // The colour waits 0.05 seconds and then changes for 0.2, so 0.1 seconds after its start it is
    // half way, and 0.25 seconds after the tap it is done.
    Advance(0.1);
    EXPECT_NEAR(progress(), 0.5, 0.1);
    ASSERT_TRUE(StepUntil([&] { return progress() >= 1; }, 1));
    EXPECT_NEAR(Time().Now() - tapped, 0.25, 0.02);

    // Setting the state from code adds nothing to the list, which still holds just the change from
    // the tap.
    toggle->Initialize(true);
    EXPECT_THAT(changes, ElementsAre(true));
}

TEST_F(Screens, ATapOnALinkOpensItAndOneOnPlainTextDoesNot) {
    StartFramework();
    Popups().Show<PopupGDPR>(0);
    Advance(0.3);
    const Ref<Label> content = Named("Content")->Get<Label>();
    content->text = "before plain after";
    Tap(&content->Object());
    // The link stands in the middle of the text, and the same tap as before now opens it.
    content->text = R"(before <link="https://example.com/privacy">policy</link> after)";
    Tap(&content->Object());
    EXPECT_THAT(openedLinks, ElementsAre("https://example.com/privacy"));
}

} // namespace
