/*
 * Runs the music, haptic, camera and input services inside an opened sample game and checks what
 * comes out of them: the state of an audio source, the list of recorded pulses, the position of a
 * camera, the vectors sent to listeners. The tests reach a service through its instance, act on
 * it, and let game time pass with Advance or Step before looking. The music and haptic switches
 * are flipped rather than set, so the number of Toggle calls so far decides what the next one
 * means. Reloading and restarting the game happen in the middle of a test to show which state
 * outlives them.
 */
#include "engine/ui/canvas.h"
#include "support/touches.h"
#include "template/sample_game.h"
#include "template/services/camera_service.h"
#include "template/services/haptic_service.h"
#include "template/services/input_service.h"
#include "template/services/music_service.h"

namespace {

using namespace engine;
using namespace KivoGames;
using HapticSystem::HapticType;
using MusicSystem::MusicType;
using testing::ElementsAre;

class DeviceServices : public support::OpenSampleGame {
protected:
    static MusicSystem::MusicService& Music() { return *MusicSystem::MusicService::Instance(); }
    // The source is looked up anew on each call, so the tests compare whatever source is current
    // after a reload or restart instead of holding on to an earlier one.
    static AudioSource& Theme() { return *Music().Get(MusicType::Music1)->AudioSource(); }
};

TEST_F(DeviceServices, TheThemePlaysOnThroughReloadsAndObeysTheSavedSwitch) {
    ASSERT_TRUE(Theme().IsPlaying());
    const float before = Theme().Position();
    ReloadGame();
    // The reload has to add more than 2 to the play position, which a theme that stood still while
    // the scenes changed would not reach.
    EXPECT_GT(Theme().Position(), before + 2);

    Music().Toggle();
    // Taken while paused and compared exactly further down. No time passes between switching on
    // again and that comparison, so a difference would mean that the reload moved or rewound the
    // theme.
    const float pausedAt = Theme().Position();
    ReloadGame();
    EXPECT_FALSE(Theme().IsPlaying());
    Music().Toggle();
    EXPECT_TRUE(Theme().IsPlaying());
    EXPECT_EQ(Theme().Position(), pausedAt);

    // This third flip leaves the switch off when the game restarts. If the restart forgot it, the
    // theme would be playing, and the flip after it would silence the theme instead of starting
    // it.
    Music().Toggle();
    RestartGame();
    EXPECT_FALSE(Theme().IsPlaying());
    Music().Toggle();
    EXPECT_TRUE(Theme().IsPlaying());
}

TEST_F(DeviceServices, AOneShotFollowsTheSwitchUntilItHasFinished) {
    // The name carries a no-break space in front and a plain space behind, and Play is given one
    // with an em space behind. Both must come down to "Jingle" for the lookup to match.
    const auto jingle = Make<MusicSystem::MusicComponent>(R"({"components": {"MusicComponent": {
        "name": "\u00A0Jingle ", "loop": false, "clip": {"type": "AudioClip", "name": "short", "file": "x", "length": 2}}}})");
    Music().Play("Jingle\u2003");
    Advance(0.2);
    Music().Toggle();
    EXPECT_FALSE(jingle->AudioSource()->IsPlaying());
    Music().Toggle();
    EXPECT_TRUE(jingle->AudioSource()->IsPlaying());

    // About 0.2 of the clip's 2 seconds had been played, so another 3.1 is well past its end.
    // Flipping the switch off and on must resume only what was interrupted, not replay a finished
    // clip.
    Advance(3.1);
    Music().Toggle();
    Music().Toggle();
    EXPECT_FALSE(jingle->AudioSource()->IsPlaying());

    Music().Play(jingle);
    // Disabling the component has to stop its sound and also take it out of the lookup, so the Get
    // below comes back empty and logs the name.
    jingle->SetEnabled(false);
    EXPECT_FALSE(jingle->AudioSource()->IsPlaying());
    EXPECT_FALSE(Music().Get("Jingle"));
    EXPECT_TRUE(Logged("Can't find music: Jingle"));
}

TEST_F(DeviceServices, DataNamesMusicByObjectNameOrTypeAndMeansTheFirstOfTwins) {
    // Theme already answers to Music1, so this adds a second holder of that type. The last text in
    // the loop below asks by type and must still get Theme, the one that came first.
    Make(R"({"components": {"MusicComponent": {"type": "Music1", "name": "Twin"}}})");
    EXPECT_TRUE(Logged("Multiple music items added: Twin"));

    const ReadContext context{.origin = "test", .object = Named("Music").Get()};
    for (const char* text : {R"("@Theme")", R"(" Theme")", R"({"type": "Music1"})"}) {
        const auto key = ReadValue<MusicSystem::MusicKey>(Reader(*ParseJson(text, "test"), context));
        EXPECT_EQ(Music().Get(key), Named("Theme")->Get<MusicSystem::IMusic>()) << text;
    }
}

TEST_F(DeviceServices, HapticsAreThrottledAndObeyTheSwitch) {
    HapticSystem::HapticService& service = *HapticSystem::HapticService::Instance();
    // The rounds fall on frames 0, 2 and 4. Selection passes at 0, is dropped at 2 and passes
    // again at 4, while Success passes in each round, which gives the five pulses expected below.
    for (const int framesLater : {0, 2, 2}) {
        Step(framesLater);
        service.TriggerHaptic(HapticType::Selection);
        service.TriggerSuccess();
    }
    EXPECT_THAT(haptics->TakePulses(), ElementsAre("Selection", "Success", "Success", "Selection", "Success"));

    const auto triggerEveryKind = [&] {
        Advance(1);
        service.TriggerHaptic();
        service.TriggerHeavy();
        service.TriggerDefault();
        service.TriggerVibrate();
        service.TriggerAndroid(30);
        service.TriggerAndroid(std::array<std::int64_t, 2>{0, 30}, -1);
        service.TriggeriOS(HapticType::Success);
        // The extra true lets this pulse through while the switch is off, so Warning is the only
        // one heard in the first run.
        service.TriggerHaptic(HapticType::Warning, true);
    };
    service.Toggle();
    triggerEveryKind();
    EXPECT_THAT(haptics->TakePulses(), ElementsAre("Warning"));

    // Switching on gives a MediumImpact of its own. It is taken out here so that the list after
    // the next run holds only what that run triggered.
    service.Toggle();
    EXPECT_THAT(haptics->TakePulses(), ElementsAre("MediumImpact"));
    triggerEveryKind();
    EXPECT_THAT(haptics->TakePulses(), ElementsAre("MediumImpact", "HeavyImpact", "default", "plain", "30 ms",
                                                   "pattern", "engine", "Warning"));
}

TEST_F(DeviceServices, AShakeDuringAShakeEndsWhereTheCameraFirstStood) {
    CameraSystem::CameraService& cameras = *CameraSystem::CameraService::Instance();
    const Vec3 home = Named("Camera")->Position();
    // The second shake starts 0.3 seconds into the first, when the camera is displaced. Had it
    // taken that spot as its resting place, the camera would not return exactly to home.
    for (int i = 0; i < 2; ++i) {
        cameras.Shake();
        Advance(0.3);
        EXPECT_NE(Named("Camera")->Position(), home);
    }
    Advance(0.8);
    EXPECT_EQ(Named("Camera")->Position(), home);
}

TEST_F(DeviceServices, ACanvasGetsTheUiCameraWhichIsLookedForAgainOnceDestroyed) {
    // Asking before any such camera exists must not fix the empty answer for good. In the second
    // round the camera found earlier is gone, so the canvas has to receive the new one.
    EXPECT_FALSE(CameraSystem::CameraService::Instance()->UICamera());
    for (int i = 0; i < 2; ++i) {
        const auto camera = Make<Camera>(R"({"tag": "UICamera", "components": {"Camera": {}}})");
        EXPECT_EQ(Make<Canvas>(R"({"components": {"Canvas": {}, "CanvasCameraHandler": {}}})")->worldCamera, camera);
        camera->Object().DestroyNow();
    }
}

TEST_F(DeviceServices, GesturesBecomeEventsWhileTheInputIsEnabled) {
    const auto input = Make<InputService::InputService>(R"({"components": {"InputService": {}},
        "children": [{"components": {"LongPressGestureComponent": {"minimumSeconds": 2}}}]})");
    std::map<std::string, Vec2> heard;
    for (const auto& [event, name] : {std::pair{&input->OnTap, "tap"},
                                      {&input->OnPanEnded, "pan"},
                                      {&input->OnLongPressBegan, "press"},
                                      {&input->OnSwipeRight, "right"},
                                      {&input->OnSwipeUp, "up"}}) {
        event->Add(&App(), [&heard, key = name](Vec2 vector) { heard[key] = vector; });
    }
    input->Disable();
    support::Tap(Vec2(50, 500));
    input->Enable();
    // Held still for 1.5 seconds, this is too long for a tap and short of the 2 seconds set for a
    // long press, so nothing is heard although the input is enabled again.
    support::Drag({200, 200}, {200, 200}, 1.5);
    EXPECT_THAT(heard, ElementsAre());

    support::Tap(Vec2(60, 70));
    support::Drag({100, 300}, {400, 310}, 0.15);
    support::Drag({200, 200}, {200, 200}, 2.5);
    // The quick drag counts as both a pan and a swipe. The pan reports where it ended, {400, 310},
    // and the swipe reports the way covered, 400 - 100 = 300 and 310 - 300 = 10. No "up" entry may
    // appear.
    const decltype(heard) expected{{"tap", {60, 70}}, {"pan", {400, 310}}, {"right", {300, 10}}, {"press", {200, 200}}};
    EXPECT_EQ(heard, expected);
    EXPECT_TRUE(Logged("OnSwipeRight(300.0, 10.0)"));
}

} // namespace
