/*
 * Drives an on-screen hand that follows the pointer, by sending touches and hovers and reading the
 * image's alpha, scale, position and sprite. The tests take the overlay from the marketing
 * service, switch it on and let time pass so that its transitions finish. Its settings are kept in
 * the save service, so one test relaunches and then destroys the overlay to see what remains.
 */
#include "extras/hands/marketing_service.h"
#include "extras_run.h"
#include "support/touches.h"
#include "template/save/save_service.h"

namespace KivoGames {
namespace {

using namespace engine;
using namespace MarketingSystem;
using support::IsWithin;
using support::SendTouch;

class Finger : public support::ExtrasRun {
protected:
    void OnLaunched() override {
        ExtrasRun::OnLaunched();
        finger = MarketingService::Instance()->Finger();
        hand = finger->Object().Find("Finger")->Get<Image>();
    }

    Ref<FingerController> finger;
    Ref<Image> hand;
};

TEST_F(Finger, ShowsOnlyWhileThePointerIsDown) {
    EXPECT_FALSE(finger->Object().IsActive());
    finger->SetIsActive(true);
    finger->SetScale(2);
    EXPECT_EQ(hand->color.a, 0);

    SendTouch(TouchPhase::Began, {100, 200});
    Advance(0.4);
    EXPECT_EQ(hand->color.a, 1);
    // Pressed, the hand shrinks to nine tenths of its set scale: 2 * 0.9 = 1.8.
    EXPECT_FLOAT_EQ(hand->Object().LocalScale().x, 1.8f);
    EXPECT_THAT(Vec2(hand->Object().Position()), IsWithin(0.01f, Vec2(100, 200)));
    EXPECT_THAT(hand->Object().AnchoredPosition() - finger->Object().Find("FingerShadow")->AnchoredPosition(),
                IsWithin(0.01f, Vec2(19.8f, 25.2f)));
    SendTouch(TouchPhase::Ended, {100, 200});
    Step();

    support::Tap(Vec2(300, 300));
    // No pointer is down here, so the hover must not move the hand from the place of the last tap.
    Input().SendHover({5, 5});
    Advance(0.4);
    EXPECT_EQ(hand->color.a, 0);
    EXPECT_EQ(hand->Object().LocalScale().x, 2);
    EXPECT_THAT(Vec2(hand->Object().Position()), IsWithin(0.01f, Vec2(300, 300)));
}

TEST_F(Finger, AlwaysActiveItFollowsThePointerAsFarAsTheScreenGoes) {
    finger->SetIsAlwaysActive(true);
    finger->SetIsActive(true);
    EXPECT_EQ(hand->color.a, 1);
    Input().SendHover({-50, 5000});
    Step();
    // The place is clamped to the screen: -50 becomes 0, and 5000 becomes the screen's height.
    EXPECT_THAT(Vec2(hand->Object().Position()), IsWithin(0.01f, Vec2(0, Device().screenSize.y)));
    support::Tap(Vec2(300, 300));
    Advance(0.4);
    EXPECT_EQ(hand->color.a, 1);
}

TEST_F(Finger, SettingsOutlastTheRunAndTheOverlay) {
    finger->SetIsActive(true);
    finger->SetRotation(30);
    finger->SetImageIndex(4);
    App().SetPaused(true);
    Relaunch();
    EXPECT_TRUE(finger->Object().IsActive());
    EXPECT_EQ(hand->sprite->Name(), "finger_tan");
    EXPECT_NEAR(hand->Object().LocalEulerAngles().z, 30, 0.01);

    finger->SetImageIndex(5);
    finger->Object().DestroyNow();
    // This one ends before its first frame, with its settings never loaded.
    Make(R"({"components": {"Image": {}, "FingerController": {"hand": {"handImage": "@", "shadowImage": "@"},
        "screenPosBottomLeft": "@", "screenPosTopRight": "@"}}})")
        ->DestroyNow();
    // The stored index is 2 although 5 was passed, and the short-lived controller above must not
    // have replaced it with a default.
    EXPECT_EQ(SaveSystem::SaveService::Instance()->Get<int>("Kivo.Marketing.FingerController.ImageIndex"), 2);
}

TEST_F(Finger, WithoutAPictureItShowsNoHand) {
    finger->SetIsActive(true);
    // Index -1 selects no picture, and the image stays disabled even through a tap. Index 0
    // enables it again without a new touch.
    finger->SetImageIndex(-1);
    support::Tap(Vec2(300, 300));
    EXPECT_FALSE(hand->IsEnabled());
    finger->SetImageIndex(0);
    EXPECT_TRUE(hand->IsEnabled());

    const auto bare = Make<FingerController>(R"({"components": {"Image": {}, "FingerController": {"isActive": true,
        "hand": {"handImage": "@", "shadowImage": "@"}, "screenPosBottomLeft": "@", "screenPosTopRight": "@"}}})");
    bare->SetImageIndex(3);
    support::Tap(Vec2(300, 300));
    EXPECT_FALSE(bare->Get<Image>()->IsEnabled());
}

} // namespace
} // namespace KivoGames
