/*
 * Checks how popups take input, how the service creates, finds and closes them, and what the
 * colour picker remembers. Taps go through the same touch path as the game's gestures, so a tap
 * counter shows whether a popup let one through. Closing a popup destroys it, which is why the
 * tests expect empty references and an empty list once time has passed.
 */
#include "engine/input/gestures.h"
#include "support/touches.h"
#include "template/sample_game.h"
#include "template/ui/popups/color_picker_popup.h"
#include "template/ui/popups/popup_service.h"

namespace {

using namespace engine;
using namespace KivoGames::PopupSystem;
using support::Tap;

constexpr Vec2 BESIDE_CARD{20, 500};

class Popups : public support::OpenSampleGame {
protected:
    static PopupService& Service() { return *PopupService::Instance(); }
};

TEST_F(Popups, APopupTakesAllInputFromItsCreationAndClosesOnlyOnceItIsThere) {
    int taps = 0;
    const auto tap = std::make_shared<TapGesture>();
    tap->OnStateUpdated.Add(&App(), [&] { ++taps; });
    Gestures().Add(tap);

    // This touch begins before the popup exists and ends after it was created, and still must not
    // count as a tap.
    support::SendTouch(TouchPhase::Began, BESIDE_CARD);
    Step();
    const Ref<PausePopup> popup = Service().Create<PausePopup>();
    support::SendTouch(TouchPhase::Ended, BESIDE_CARD);
    Tap(BESIDE_CARD);
    popup->Appear();
    // The popup is not yet visible, so this tap must not close it: a second later it is there.
    Tap(BESIDE_CARD);
    EXPECT_FALSE(Service().IsAnyVisible());
    Advance(1);
    EXPECT_TRUE(Service().IsAnyVisible());
    Tap(Named("Title"));
    EXPECT_FALSE(popup->IsDisappearing());

    Tap(BESIDE_CARD);
    Advance(1);
    EXPECT_FALSE(popup);
    EXPECT_EQ(taps, 0);
    // With the popup gone, taps reach the game's gesture again.
    Tap(BESIDE_CARD);
    EXPECT_EQ(taps, 1);
}

TEST_F(Popups, EveryShowMakesANewOneAndHideMeansTheNewest) {
    Service().Show<HiddenPopup>();
    const Ref<HiddenPopup> older = Service().Get<HiddenPopup>();
    Service().Show<HiddenPopup>();
    Service().Show<TransitionPopup>();
    // A popup that cannot be found is logged and skipped, so the list holds just the two hidden
    // ones.
    EXPECT_TRUE(Logged("TransitionPopup is missing"));
    EXPECT_EQ(Service().Popups().size(), 2);

    Advance(1);
    Service().Hide<HiddenPopup>();
    Advance(1);
    EXPECT_EQ(Service().Get<HiddenPopup>(), older);

    // A copy of a template of another kind is no `T`.
    const Ref<IPopup> transition = LoadTemplate("templates/popups/transition")->Get<IPopup>();
    EXPECT_FALSE(Service().Create<PausePopup>({}, transition));
    EXPECT_TRUE(Service().Create<TransitionPopup>({}, transition));
    // The transition popup was created but never shown, and has to go as well.
    Service().HideAll();
    Advance(1);
    EXPECT_TRUE(Service().Popups().empty());
}

TEST_F(Popups, TheColourPickerStartsFromTheColourAppliedLast) {
    std::vector<Color> applied;
    const auto open = [&] {
        Service().Show<ColorPickerPopup>();
        // Each show makes a new popup, so the listener has to be added again every time.
        Service().Get<ColorPickerPopup>()->OnColorApply.Add(&App(), [&](Color color) { applied.push_back(color); });
        Advance(1);
        return Scenes().FindComponent<ColorPicker>()->CurrentColor();
    };
    const auto pickAndLeave = [&](const char* control, const char* button) {
        // Tapping beside the card must leave the picker open, or the control tapped next would be
        // gone.
        Tap(BESIDE_CARD);
        Tap(Named(control));
        Tap(Named(button));
        Advance(1);
        EXPECT_TRUE(Service().Popups().empty());
    };
    EXPECT_EQ(open(), (Color{0, 0, 0, 0}));
    pickAndLeave("Shades", "ApplyButton");
    ASSERT_EQ(applied.size(), 1);
    EXPECT_NEAR(applied[0].r, 0.5, 0.01);
    EXPECT_EQ(applied[0].a, 1);

    EXPECT_EQ(open(), applied[0]);
    // The hue picked here is cancelled, so the colour applied earlier must come back, even after a
    // restart.
    pickAndLeave("Hues", "CancelButton");
    RestartGame();
    EXPECT_EQ(open(), applied[0]);
    EXPECT_EQ(applied.size(), 1);
}

} // namespace
