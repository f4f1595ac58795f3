/*
 * Taps the shipped button templates as a player would and checks the events, pulses, sprites and
 * movements that follow. A helper puts one template at a time on the screen and records its events
 * in order, so a test reads as taps followed by an expected list. The music and haptic switches
 * act on the real services, which makes their state visible in other templates and after a
 * restart. Time is moved on by hand wherever a tween or a timer has to finish.
 */
#include "engine/tween/tween.h"
#include "support/touches.h"
#include "template/sample_game.h"
#include "template/services/haptic_service.h"
#include "template/services/music_service.h"
#include "template/ui/buttons/custom_toggle_button_behaviour.h"

namespace {

using namespace engine;
using namespace KivoGames;
using support::Tap;
using testing::ElementsAre;

class Buttons : public support::OpenSampleGame {
protected:
    /// Puts a shipped template in the middle of the screen, in place of the last, and notes its button's events.
    Ref<SceneObject> Place(std::string_view name) {
        // The last template goes first, so that it cannot lie in the way of taps meant for the new
        // one.
        if (placed) {
            placed->DestroyNow();
        }
        // Doubled braces come out of the formatting as single ones, so the result is a JSON object
        // with just the template's path.
        placed = MakeUi(fmt::format(R"({{"template": "templates/ui/{}"}})", name));
        // Not every template has its button on the root, so a missing one is passed over and the
        // test attaches its own listeners.
        if (const auto button = placed->Get<BaseButton>()) {
            Note(button->OnPointerClickEvent(), "click");
        }
        if (const auto toggle = placed->Get<BaseToggleButton>()) {
            Note(toggle->OnToggleOnEvent(), "on");
            Note(toggle->OnToggleOffEvent(), "off");
        }
        Step();
        return placed;
    }

    void Note(Event<>& event, const char* name) {
        event.Add(&App(), [this, name] { events.emplace_back(name); });
    }

    Ref<SceneObject> placed;
    std::vector<std::string> events;
};

TEST_F(Buttons, AButtonThatIsNotInteractableOnlyWarns) {
    const Ref<BaseButton> button = Place("default_button")->Get<BaseButton>();
    Note(button->OnPointerDownEvent(), "down");
    Note(button->OnPointerUpEvent(), "up");
    button->SetInteractable(false);
    Tap(placed);
    EXPECT_FALSE(Logged("Button DefaultButton"));

    Advance(0.1);
    button->SetInteractable();
    Tap(placed);
    // The refused tap gives the first down and up, and the accepted one gives the rest. Only the
    // second is a click, and the refused one answers with a Warning pulse.
    EXPECT_THAT(events, ElementsAre("down", "up", "down", "up", "click"));
    EXPECT_THAT(haptics->TakePulses(), ElementsAre("Warning", "Selection"));
    EXPECT_TRUE(Logged("Button DefaultButton"));
}

TEST_F(Buttons, AToggleShowsItsStateAndFlipsEvenWhenNotInteractable) {
    const auto look = [&] {
        return std::pair{placed->Find("Caption")->Get<Label>()->text, placed->Find("Icon")->Get<Image>()->color.a};
    };
    Place("default_toggle");
    EXPECT_THAT(look(), testing::Pair("OFF", 0.2f));
    Tap(placed);
    EXPECT_THAT(look(), testing::Pair("ON", 1));
    // Without interaction the tap raises no click but still flips the toggle, so "off" stands
    // alone at the end of the list.
    placed->Get<BaseButton>()->SetInteractable(false);
    Tap(placed);
    EXPECT_THAT(events, ElementsAre("click", "on", "off"));

    events.clear();
    Tap(Place("sound_toggle"));
    Tap(placed);
    // Here both taps report off and the icon stays on its off picture, unlike the default toggle,
    // which changes sides.
    EXPECT_THAT(events, ElementsAre("click", "off", "click", "off"));
    EXPECT_EQ(placed->Find("Icon")->Get<Image>()->sprite->Name(), "icon_sound_off");
}

TEST_F(Buttons, InitializeShowsOnlyThePartsInUse) {
    // With scene objects in use the toggle shows Yes or No instead of an icon, so Initialize has
    // to hide the icon as well as the part for the other state.
    const Ref<SceneObject> made = MakeUi(R"({"components": {"Button": {}, "DefaultToggleButton": {
        "buttonIcon": "@Icon", "useSceneObject": true, "enabledSceneObject": "@Yes", "disabledSceneObject": "@No"}},
        "children": [{"name": "Icon", "components": {"Image": {}}}, {"name": "Yes"}, {"name": "No"}]})");
    made->Get<BaseToggleButton>()->Initialize(true);
    EXPECT_TRUE(made->Find("Yes")->IsActive());
    EXPECT_FALSE(made->Find("No")->IsActive());
    EXPECT_FALSE(made->Find("Icon")->IsActive());
}

TEST_F(Buttons, TheMusicAndHapticSwitchesFlipTheirServicesAndAppearInTheSavedState) {
    // Compares positions exactly, so it gives a sound answer only when the knob is not moving. It
    // also checks that the off text is hidden when on and opaque when off.
    const auto showsOn = [&] {
        const bool isOn = placed->Find("Knob")->LocalPosition() == placed->Find("OnPlace")->LocalPosition();
        EXPECT_EQ(placed->Find("OffText")->Get<Label>()->color.a, isOn ? 0 : 1);
        return isOn;
    };
    for (const char* name : {"music_switch", "haptic_switch"}) {
        Place(name);
        EXPECT_TRUE(showsOn());
        const auto skin = placed->Get<CustomToggleButtonBehaviour>();
        // Enabling the skin twice over would double its listeners if disabling did not remove
        // them. It ends enabled, ready for the taps.
        for (const bool isEnabled : {false, true, false, true}) {
            skin->SetEnabled(isEnabled);
        }
        // Off, on and off again: each way has its own listener, which a disabled skin must not leave behind.
        for (const bool isOn : {false, true, false}) {
            const std::size_t tweensBefore = ActiveTweenCount();
            Tap(placed);
            // One tap starts four tweens. A listener left over from an earlier enabling would
            // start more, though the final look might be the same.
            EXPECT_EQ(ActiveTweenCount(), tweensBefore + 4) << name << (isOn ? " on" : " off");
            // Long enough for the tweens to end, so the knob stands exactly on its place.
            Advance(0.3);
            EXPECT_EQ(showsOn(), isOn);
        }
    }
    // The taps left both switches off, and the restart must bring that back in the services as
    // well as in newly placed switches.
    RestartGame();
    EXPECT_FALSE(MusicSystem::MusicService::Instance()->IsMusicEnabled());
    EXPECT_FALSE(HapticSystem::HapticService::Instance()->IsHapticEnabled());
    for (const char* name : {"music_switch", "haptic_switch"}) {
        Place(name);
        EXPECT_FALSE(showsOn());
    }
    EXPECT_EQ(Place("music_toggle")->Find("Icon")->Get<Image>()->sprite->Name(), "icon_music_off");
}

TEST_F(Buttons, TheSettingsStripClosesByItselfFiveSecondsAfterItLastOpened) {
    // The strip's toggle sits on a child, so Place did not listen to it and the two events are
    // noted here.
    const Ref<SceneObject> gear = Place("settings_strip")->Find("StripButton");
    const float closedHeight = placed->SizeDelta().y;
    Note(gear->Get<BaseToggleButton>()->OnToggleOnEvent(), "on");
    Note(gear->Get<BaseToggleButton>()->OnToggleOffEvent(), "off");
    Tap(gear);
    Advance(3);
    Tap(gear);
    Tap(gear);
    // The strip was reopened 3 seconds after it first opened. At 7.5 seconds the first timer would
    // long have closed it, but only 4.5 have passed since the reopening. One more second makes 5.5
    // and closes it.
    Advance(4.5);
    EXPECT_GT(placed->SizeDelta().y, closedHeight);

    Advance(1);
    EXPECT_EQ(placed->SizeDelta().y, closedHeight);
    // The icon has turned back along with the strip; the small tolerance allows for rounding in
    // the angle.
    EXPECT_NEAR(gear->Find("Icon")->LocalEulerAngles().z, 0, 0.01);
    EXPECT_THAT(events, ElementsAre("on", "off", "on"));
}

TEST_F(Buttons, AHapticButtonPulsesOnArrivalAndOnRelease) {
    // The haptic component is added on top of the template. One tap gives two light pulses, one
    // when the finger arrives and one when it leaves.
    Tap(MakeUi(R"({"template": "templates/ui/icon_button", "components": {"KivoButtonHaptic": {}}})"));
    EXPECT_THAT(haptics->TakePulses(), ElementsAre("LightImpact", "LightImpact"));
}

} // namespace
